// The project file reader: old layouts and their upgrades, the check line, underlays, insert mode with a prefix,
// the round trip with the writer, and broken files that must leave the previous model as it was.
#include "model/nprreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "app/form1.h"
#include "common/tempdir.h"
#include "input/inputfrm.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/kolommen.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "view3d/bmpfrm.h"
#include "view3d/driedopties.h"
#include "view3d/snelbuttonfrm.h"

namespace {

namespace fs = std::filesystem;
using qv::Form1;
using qv::inputform;

const std::string kMislukt = "openen van het bestand is mislukt......";
const std::string kBeschadigd = "Bestand is beschadigd!";

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Writes a small model file with a correct check line: the given version line (none when empty), the scenario rows
// (every row of the same length), one empty row in each input grid. cel turns a cell's text into what the file
// holds.
template <typename Cel>
void SchrijfModel(const fs::path& p, const std::string& versie, const std::vector<std::vector<std::string>>& rijen,
                  Cel cel) {
    qv::crctekst.clear();
    qv::TextFileOut f(p.string());
    if (!versie.empty()) qv::WriteLineChecked(f, versie);
    for (const char* veld : {"Project", "Nummer", "Variant"})
        qv::WriteLineChecked(f, veld);
    qv::WriteIntChecked(f, static_cast<int>(rijen.size()));
    qv::WriteIntChecked(f, static_cast<int>(rijen[0].size()) - 1);
    for (const std::vector<std::string>& rij : rijen)
        for (const std::string& v : rij)
            qv::WriteLineChecked(f, cel(v));
    for (const int kolommen : {11, 10, 12}) {
        qv::WriteIntChecked(f, 1);
        qv::WriteIntChecked(f, kolommen);
        for (int k = 0; k < kolommen; ++k)
            qv::WriteLineChecked(f, cel(""));
    }
    qv::WriteLineChecked(f, "nee");
    if (versie > "versie:V33m") qv::WriteLineChecked(f, "180");
    f.WriteLine(qv::CrcHexText(qv::crctekst));
    f.Commit();
}

// Everything a read may change, to show that a failed read changed nothing.
struct ModelSnapshot {
    std::vector<std::vector<std::string>> cells;
    std::vector<int> counts;
    std::vector<std::string> texts;

    static ModelSnapshot Take() {
        ModelSnapshot s;
        for (const qv::ui::StringGrid* g :
             {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3}) {
            s.counts.push_back(g->rowCount());
            s.counts.push_back(g->colCount());
            for (int r = 0; r < g->rowCount(); ++r)
                s.cells.push_back(g->rowCells(r));
        }
        for (int n : {qv::nrgevels, qv::nropeningen, qv::nrbrandruimten, qv::nrscenarios, qv::nrfiguren})
            s.counts.push_back(n);
        s.texts = {qv::invoerbestand,
                   qv::bestandsversie,
                   Form1->Edit12.text(),
                   Form1->Edit13.text(),
                   Form1->Edit2.text(),
                   Form1->Projectmemo.text(),
                   qv::os::FloatToStr(qv::noordhoek),
                   qv::kolomkoppen[7][9]};
        return s;
    }
    bool operator==(const ModelSnapshot&) const = default;
};

class NprReader : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        qv::os::SetDecimalSeparator('.');
        qv::CreateForms();
        qv::ui::Headless().reset();
    }
    void TearDown() override {
        qv::DestroyForms();
        qv::os::SetDecimalSeparator('.');
    }

    // A fixture copied into the temporary folder (the reader looks for underlay pictures beside the model).
    fs::path Fixture(const std::string& name) {
        const fs::path p = dir_ / name;
        fs::copy_file(fs::path(QV_FIXTURES) / "npr-reader" / name, p, fs::copy_options::overwrite_existing);
        return p;
    }
    // A variant of a fixture: its bytes changed by fn.
    template <typename Fn> fs::path Variant(const std::string& name, const std::string& newName, Fn fn) {
        const fs::path p = dir_ / newName;
        WriteBytes(p, fn(ReadBytes(fs::path(QV_FIXTURES) / "npr-reader" / name)));
        return p;
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (const auto& c : qv::ui::Headless().calls())
            if (c.kind == qv::ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    static std::string Cell0(int c, int r) { return Form1->StringGrid0.cell(c, r); }

    qvtest::TempDir tmp_{"qv_nprreader"};
    const fs::path dir_ = tmp_.path();
};

TEST_F(NprReader, CurrentFileFillsFieldsGridsAndModel) {
    const fs::path p = Fixture("huidig.npr");
    qv::read_inputfile(p.string(), false);
    EXPECT_TRUE(Messages().empty());
    // The recent-files list belongs to the main window's file commands.
    EXPECT_EQ(Form1->ListBox2.count(), 0);
    EXPECT_EQ(qv::bestandsversie, "versie:V7.6");
    EXPECT_EQ(qv::invoerbestand, p.string());
    EXPECT_EQ(Form1->Edit12.text(), p.string());
    EXPECT_EQ(Form1->Projectmemo.lines(), (std::vector<std::string>{"Eerste regel memo", "Tweede regël, met komma"}));
    EXPECT_EQ(Form1->Edit13.text(), "Kantoor Noord");
    EXPECT_EQ(Form1->Edit14.text(), "P-2024-17");
    EXPECT_EQ(Form1->Edit15.text(), "Variant B");
    EXPECT_EQ(qv::bmp_form->Edit3.text(), "Kantoor Noord");
    EXPECT_EQ(qv::bmp_form->Edit2.text(), "P-2024-17");
    EXPECT_EQ(qv::bmp_form->Edit4.text(), "Variant B");
    EXPECT_EQ(Form1->Edit2.text(), "49ad43c3");

    EXPECT_EQ(Form1->StringGrid0.rowCount(), 3);
    EXPECT_EQ(Form1->StringGrid0.rowCells(1),
              (std::vector<std::string>{"1", "K1", "R1", "Middenmidden", "0.5", "1", "2", "0", "NEN6068_2020", "12.34",
                                        "zie NEN6068 bijlage", "800", "60", "3.5", "1.2", "4", "toelichting"}));
    EXPECT_EQ(inputform->StringGrid1.rowCount(), 2);
    EXPECT_EQ(inputform->StringGrid2.rowCount(), 6);
    EXPECT_EQ(inputform->StringGrid3.rowCount(), 3);
    EXPECT_EQ(inputform->StringGrid3.cell(11, 1), "G1 G2 G3 G4");

    EXPECT_EQ(qv::nrgevels, 4);
    EXPECT_EQ(qv::nrbrandruimten, 1);
    EXPECT_EQ(qv::nropeningen, 1);
    EXPECT_EQ(qv::nrscenarios, 1);
    EXPECT_EQ(qv::brandruimtes[1].nrblokgevels, 4);
    EXPECT_NEAR(qv::gevels[1].wanddikte, 0.2, 1e-12);
    EXPECT_EQ(qv::gevels[2].cutb.X, qv::gevels[2].b.X);
    EXPECT_TRUE(qv::gevels[1].changed && qv::brandruimtes[1].changed && qv::openingen[1].changed &&
                qv::scenarios[1].changed);
    EXPECT_NEAR(qv::noordhoek, 202.5, 1e-12);
    EXPECT_EQ(qv::drieD_opties->Edit1.text(), "22");
    EXPECT_TRUE(qv::resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
    EXPECT_FALSE(qv::bestandgewijzigd);
    EXPECT_EQ(qv::undopositie, 1);
    EXPECT_EQ(qv::laatstegrid, "stringgrid3");
    EXPECT_EQ(qv::celnieuw2, "error");
    EXPECT_EQ(Form1->OpenDialog1.initialDir, dir_.string());

    ASSERT_EQ(qv::nrfiguren, 1);
    const qv::Tfiguur3D& f = qv::figuren[1];
    EXPECT_EQ(f.bitmapnaam, (dir_ / "plan.png").string());
    EXPECT_NEAR(f.bitmap_xsize, 1000, 1e-9);
    EXPECT_NEAR(f.pos.X, -2.5, 1e-12);
    EXPECT_NEAR(f.hoek, 90, 1e-12);
    EXPECT_EQ(f.naam, "Begane grond");
    EXPECT_EQ(f.gevelnaam, "G1");
    EXPECT_FALSE(f.IsPlattegrond);
    const qv::ui::ComboBox& sel = qv::snelbuttonform->combo_plattegrond;
    ASSERT_GE(sel.count(), 1);
    EXPECT_EQ(sel.item(sel.count() - 1), "Begane grond");
}

TEST_F(NprReader, FileWithoutVersionLineUsesTheOldestLayout) {
    qv::read_inputfile(Fixture("zonder_versie.npr").string(), false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(qv::bestandsversie, "");
    EXPECT_EQ(Form1->Edit13.text(), "Oud project");
    EXPECT_TRUE(Form1->Projectmemo.lines().empty());
    // Seven values: calc_nr .. omhoog, then kW/m2 into column 9; the edition becomes the 2001 one.
    EXPECT_EQ(Form1->StringGrid0.rowCells(1),
              (std::vector<std::string>{"1", "K1", "R1", "Middenmidden", "0.5", "1", "", "", "NEN6068_2001", "12.3", "",
                                        "", "", "", "", "", ""}));
    EXPECT_NEAR(qv::noordhoek, 180, 1e-12);
    EXPECT_EQ(qv::drieD_opties->Edit1.text(), "0");
    EXPECT_EQ(inputform->StringGrid1.cell(6, 1), "ja");          // "TRUE" is a yes-word
    EXPECT_EQ(inputform->StringGrid2.cell(9, 1), "");            // a wall thickness that is no number
    EXPECT_EQ(inputform->StringGrid3.cell(5, 1), "ja");          // "Ja"
    EXPECT_EQ(inputform->StringGrid3.cell(7, 1), "brandruimte"); // old "nee"
    EXPECT_EQ(qv::nrfiguren, 0);
    EXPECT_EQ(qv::scenarios[1].versie, "NEN6068_2001");
}

TEST_F(NprReader, V33jFileUpgradesItsNinthValue) {
    qv::read_inputfile(Fixture("v33j.npr").string(), false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Form1->Projectmemo.lines(), std::vector<std::string>{"memo regel"});
    // Nine values up to "kW/m2": the ninth value is upgraded by its position, whatever column it fills.
    EXPECT_EQ(Form1->StringGrid0.rowCells(1),
              (std::vector<std::string>{"1", "K1", "R1", "Linksboven", "0", "0.5", "1", "15", "NEN6068_2001",
                                        "NEN6068_2008", "", "", "", "", "", "", ""}));
    EXPECT_NEAR(qv::noordhoek, 180, 1e-12);
    EXPECT_EQ(qv::nrfiguren, 0);
}

TEST_F(NprReader, CellsOfV33fToV33hAreDescrambled) {
    // Layout of the V33 files: calc_nr .. terug, kW/m2, Commentaar.
    const std::vector<std::string> rij = {"1", "K1", "R1", "Tegenover", "0.5", "1", "2", "12.3", "opmerking"};
    for (const auto& [versie, verhaspeld] : std::vector<std::pair<std::string, bool>>{
             {"versie:V33e", false}, {"versie:V33f", true}, {"versie:V33h", true}, {"versie:V33i", false}}) {
        qv::ui::Headless().reset();
        const fs::path p = dir_ / "oud.npr";
        SchrijfModel(p, versie, {rij}, [verhaspeld](const std::string& v) {
            if (!verhaspeld) return v;
            const std::string s = qv::ScrambleText(v);
            // The scrambled cell must stay one printable line for this test to mean anything.
            EXPECT_EQ(qv::ScrambleText(s), v);
            EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return c >= ' ' && c <= '~'; })) << v;
            return s;
        });
        qv::read_inputfile(p.string(), false);
        EXPECT_TRUE(Messages().empty()) << versie;
        EXPECT_EQ(Form1->StringGrid0.rowCells(1),
                  (std::vector<std::string>{"1", "K1", "R1", "Tegenover", "0.5", "1", "2", "", "NEN6068_2001", "12.3",
                                            "opmerking", "", "", "", "", "", ""}))
            << versie;
    }
}

TEST_F(NprReader, EditionValuesAreUpgradedCaseSensitively) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2008", "NEN6068_2008"},
        {"2001", "NEN6068_2001"},
        {"6068_2020", "NEN6068_2020"},
        {"NEN6068_2020", "NEN6068_2020"},
        {"6068_2004_industry", "NEN6068_2004_industrie"},
        {"NEN6060_INDUSTRY", "NEN6060_INDUSTRIE"},
        {"nen6068_2016", "nenNEN6068_2016"},
    };
    std::vector<std::vector<std::string>> rijen;
    for (const auto& c : cases) {
        std::vector<std::string> rij(18);
        rij[1] = "K1";
        rij[8] = c.first;
        rijen.push_back(rij);
    }
    const fs::path p = dir_ / "edities.npr";
    SchrijfModel(p, "versie:V7.6", rijen, [](const std::string& v) { return v; });
    qv::read_inputfile(p.string(), false);
    EXPECT_TRUE(Messages().empty());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Cell0(8, static_cast<int>(i) + 1), cases[i].second) << cases[i].first;
}

TEST_F(NprReader, NorthAngleSavedWithACommaReadsUnderEitherLocale) {
    for (const char sep : {'.', ','}) {
        qv::os::SetDecimalSeparator(sep);
        qv::ui::Headless().reset();
        qv::read_inputfile(Fixture("noord_komma.npr").string(), false);
        EXPECT_TRUE(Messages().empty()) << sep;
        EXPECT_NEAR(qv::noordhoek, 202.5, 1e-12) << sep;
        EXPECT_EQ(inputform->StringGrid2.cell(9, 1), std::string("0") + sep + "2");
    }
}

TEST_F(NprReader, WriterOutputReadsBackAndWritesIdentically) {
    const fs::path a = Fixture("huidig.npr");
    qv::read_inputfile(a.string(), false);
    const fs::path b = dir_ / "opnieuw.npr";
    qv::WriteInputFile(b.string(), false);
    ASSERT_EQ(ReadBytes(b), ReadBytes(a));

    qv::DestroyForms();
    qv::CreateForms();
    qv::read_inputfile(b.string(), false);
    const fs::path c = dir_ / "nogmaals.npr";
    qv::WriteInputFile(c.string(), false);
    EXPECT_EQ(ReadBytes(c), ReadBytes(b));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NprReader, WriterGoldenFileRoundTripsUnderACommaLocale) {
    // The writer's own golden file, saved under a locale with the decimal comma.
    qv::os::SetDecimalSeparator(',');
    const fs::path a = dir_ / "model.npr";
    fs::copy_file(fs::path(QV_FIXTURES) / "npr" / "model.npr", a);
    qv::read_inputfile(a.string(), false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Form1->StringGrid0.cell(4, 1), "0,5");
    const fs::path b = dir_ / "terug.npr";
    qv::WriteInputFile(b.string(), false);
    EXPECT_EQ(ReadBytes(b), ReadBytes(a));
}

TEST_F(NprReader, InsertAppendsRowsWithThePrefix) {
    qv::read_inputfile(Fixture("huidig.npr").string(), false);
    inputform->StringGrid3.setRowCount(11);
    const int scenRows = Form1->StringGrid0.rowCount();
    const int openRows = inputform->StringGrid1.rowCount();
    const int gevelRows = inputform->StringGrid2.rowCount();
    qv::invoegprefix = "A_";
    qv::read_inputfile(Fixture("huidig.npr").string(), true);
    EXPECT_EQ(qv::invoegprefix, "A_");
    const qv::ui::StringGrid& k = inputform->StringGrid3;
    EXPECT_EQ(k.rowCount(), 11 + 2 + 1);
    EXPECT_EQ(k.cell(1, 1), "K1");
    EXPECT_EQ(k.cell(1, 11), "");
    EXPECT_EQ(k.cell(1, 12), "A_K1");
    EXPECT_EQ(k.cell(11, 12), "A_G1 A_G2 A_G3 A_G4");
    EXPECT_EQ(inputform->StringGrid2.cell(1, gevelRows + 1), "A_G1");
    const qv::ui::StringGrid& o = inputform->StringGrid1;
    EXPECT_EQ(o.cell(1, openRows + 1), "A_R1");
    EXPECT_EQ(o.cell(7, openRows + 1), "A_G1");
    EXPECT_EQ(o.cell(8, openRows + 1), "A_K1");
    EXPECT_EQ(Cell0(1, scenRows + 1), "A_K1");
    EXPECT_EQ(Cell0(2, scenRows + 1), "A_R1");
    EXPECT_EQ(Cell0(3, scenRows + 1), "Middenmidden");
    EXPECT_EQ(Cell0(1, 1), "K1");
    EXPECT_EQ(qv::nrbrandruimten, 2);
    EXPECT_EQ(qv::nrgevels, 8);
    // Reading without insert clears the prefix.
    qv::read_inputfile(Fixture("huidig.npr").string(), false);
    EXPECT_EQ(qv::invoegprefix, "");
    EXPECT_EQ(k.rowCount(), 3);
}

TEST_F(NprReader, FileCutBeforeItsCheckLineLoadsAndWarns) {
    const fs::path p = Variant("huidig.npr", "kort.npr", [](std::string s) { return s.substr(0, s.find("49ad43c3")); });
    qv::read_inputfile(p.string(), false);
    EXPECT_EQ(Messages(), std::vector<std::string>{kBeschadigd});
    EXPECT_EQ(Form1->StringGrid0.cell(8, 1), "NEN6068_2020");
    EXPECT_EQ(inputform->StringGrid3.cell(11, 1), "G1 G2 G3 G4");
    EXPECT_EQ(qv::nrgevels, 4);
    EXPECT_NEAR(qv::noordhoek, 202.5, 1e-12);
    EXPECT_EQ(Form1->Edit2.text(), "49ad43c3");
    EXPECT_TRUE(Form1->Label2.visible());
    EXPECT_FALSE(qv::bestandgewijzigd);
}

TEST_F(NprReader, ChangedByteInACoveredLineWarns) {
    for (const std::string& van : {std::string("Kantoor Noord"), std::string("G2\r\n5\r\n0\r\n5\r\n4")}) {
        qv::ui::Headless().reset();
        const fs::path p = Variant("huidig.npr", "gewijzigd.npr", [&van](std::string s) {
            const std::size_t at = s.find(van);
            s[at + 1] = static_cast<char>(s[at + 1] + 1);
            return s;
        });
        qv::read_inputfile(p.string(), false);
        EXPECT_EQ(Messages(), std::vector<std::string>{kBeschadigd}) << van;
        EXPECT_NE(Form1->Edit2.text(), "49ad43c3");
    }
    EXPECT_EQ(inputform->StringGrid2.cell(1, 2), "G3");
}

struct BrokenCase {
    std::string naam;
    std::string (*maak)(std::string);
};

TEST_F(NprReader, BrokenFilesLeaveThePreviousModelUntouched) {
    const std::vector<BrokenCase> cases = {
        {"absurd_rijen.npr",
         [](std::string s) { return s.replace(s.find("Variant B\r\n2\r\n"), 14, "Variant B\r\n999999999\r\n"); }},
        {"negatief.npr", [](std::string s) { return s.replace(s.find("\r\n5\r\n10\r\n"), 9, "\r\n-5\r\n10\r\n"); }},
        {"te_veel_kolommen.npr",
         [](std::string s) { return s.replace(s.find("\r\n5\r\n10\r\n"), 9, "\r\n5\r\n11\r\n"); }},
        {"kolommen_absurd.npr",
         [](std::string s) { return s.replace(s.find("\r\n2\r\n17\r\n"), 10, "\r\n2\r\n2147483647\r\n"); }},
        {"afgebroken.npr", [](std::string s) { return s.substr(0, s.find("G3\r\n")); }},
        {"geen_getal.npr", [](std::string s) { return s.replace(s.find("\r\n2\r\n12\r\n"), 9, "\r\n2\r\nx\r\n"); }},
        {"memo_zonder_einde.npr", [](std::string s) { return s.replace(s.find("##memostop"), 10, "##memo"); }},
        // Files that end between their blocks: the blocks left out are no empty grids.
        {"na_scenarios.npr", [](std::string s) { return s.substr(0, s.find("\r\n1\r\n11\r\nR1\r\n") + 2); }},
        {"na_openingen.npr", [](std::string s) { return s.substr(0, s.find("\r\n5\r\n10\r\n") + 2); }},
        {"leeg.npr", [](std::string) { return std::string(); }},
    };
    qv::read_inputfile(Fixture("v33j.npr").string(), false);
    qv::ui::Headless().reset();
    const ModelSnapshot voor = ModelSnapshot::Take();
    for (const BrokenCase& c : cases) {
        qv::ui::Headless().reset();
        qv::read_inputfile(Variant("huidig.npr", c.naam, c.maak).string(), false);
        EXPECT_EQ(Messages(), std::vector<std::string>{kMislukt}) << c.naam;
        EXPECT_TRUE(ModelSnapshot::Take() == voor) << c.naam;
    }
}

TEST_F(NprReader, BrokenUnderlaysKeepTheRestOfTheFile) {
    // More underlays announced than the file holds, absurdly many, or a count that is no number.
    for (const std::string aantal : {"3", "2147483647", "x"}) {
        qv::ui::Headless().reset();
        const fs::path p = Variant("huidig.npr", "plattegrond.npr", [&aantal](std::string s) {
            return s.replace(s.find("49ad43c3\r\n1\r\n"), 13, "49ad43c3\r\n" + aantal + "\r\n");
        });
        qv::read_inputfile(p.string(), false);
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"openen van plattegronden is mislukt; rest van het bestand ingeladen."})
            << aantal;
        EXPECT_EQ(qv::nrfiguren, aantal == "x" ? 0 : 1) << aantal;
        if (qv::nrfiguren == 1) {
            EXPECT_EQ(qv::figuren[1].naam, "Begane grond");
        }
        EXPECT_EQ(qv::nrgevels, 4);
        EXPECT_EQ(qv::invoerbestand, p.string());
    }
}

TEST_F(NprReader, PositionsBeyondTheLastColumnAreDropped) {
    // A scenario grid narrower than the columns the file's positions map to: those values are read and dropped.
    Form1->StringGrid0.setColCount(8);
    qv::read_inputfile(Fixture("zonder_versie.npr").string(), false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Form1->StringGrid0.colCount(), 8);
    EXPECT_EQ(Form1->StringGrid0.rowCells(1),
              (std::vector<std::string>{"1", "K1", "R1", "Middenmidden", "0.5", "1", "", ""}));
    EXPECT_EQ(inputform->StringGrid3.cell(1, 1), "K1");
}

TEST_F(NprReader, MissingFileIsReportedAndChangesNothing) {
    const fs::path p = dir_ / "bestaat_niet.npr";
    const ModelSnapshot voor = ModelSnapshot::Take();
    qv::read_inputfile(p.string(), false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Bestand " + p.string() +
                                                   "is niet bereikbaar. Check netwerkverbinding/mappings "});
    EXPECT_TRUE(ModelSnapshot::Take() == voor);

    qv::ui::Headless().reset();
    qv::read_inputfile(dir_.string(), false);
    EXPECT_EQ(Messages(), std::vector<std::string>{kMislukt});
}

} // namespace
