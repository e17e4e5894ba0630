// The project file reader: old layouts and their upgrades, the check line, underlays, insert mode with a prefix,
// the round trip with the writer, and broken files that must leave the previous model as it was.
#include "model/nprreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/bmpfrm.h"
#include "forms/driedopties.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/kolommen.h"
#include "model/modelservices.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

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

// A small model file: every block row holds its cells from the first value on and is padded with empty values to
// the block's width; an empty input block is written as one empty row.
struct Bestand {
    std::string versie = "versie:V7.6"; // no version line when empty
    std::vector<std::vector<std::string>> scenarios = {std::vector<std::string>(18)};
    std::vector<std::vector<std::string>> openingen, gevels, brandruimtes;
    std::string vlag = "nee";
    std::string noord = "180";       // written only when the version line asks for it
    std::vector<std::string> staart; // lines after the check line: the underlays
};

// Writes the file with a correct check line; cel turns a cell's text into what the file holds.
template <typename Cel> void SchrijfBestand(const fs::path& p, const Bestand& b, Cel cel) {
    qv::crctekst.clear();
    qv::TextFileOut f(p.string());
    if (!b.versie.empty()) qv::WriteLineChecked(f, b.versie);
    for (const char* veld : {"Project", "Nummer", "Variant"})
        qv::WriteLineChecked(f, veld);
    qv::WriteIntChecked(f, static_cast<int>(b.scenarios.size()));
    qv::WriteIntChecked(f, static_cast<int>(b.scenarios[0].size()) - 1);
    for (const std::vector<std::string>& rij : b.scenarios)
        for (const std::string& v : rij)
            qv::WriteLineChecked(f, cel(v));
    const std::pair<const std::vector<std::vector<std::string>>*, int> blokken[] = {
        {&b.openingen, 11}, {&b.gevels, 10}, {&b.brandruimtes, 12}};
    for (const auto& [rijen, kolommen] : blokken) {
        const int aantal = std::max<int>(1, static_cast<int>(rijen->size()));
        qv::WriteIntChecked(f, aantal);
        qv::WriteIntChecked(f, kolommen);
        for (int r = 0; r < aantal; ++r)
            for (int k = 0; k < kolommen; ++k) {
                const bool gevuld = r < static_cast<int>(rijen->size()) && k < static_cast<int>((*rijen)[r].size());
                qv::WriteLineChecked(f, cel(gevuld ? (*rijen)[r][k] : std::string()));
            }
    }
    qv::WriteLineChecked(f, b.vlag);
    if (b.versie > "versie:V33m") qv::WriteLineChecked(f, b.noord);
    f.WriteLine(qv::CrcHexText(qv::crctekst));
    for (const std::string& regel : b.staart)
        f.WriteLine(regel);
    f.Commit();
}

void SchrijfBestand(const fs::path& p, const Bestand& b) {
    SchrijfBestand(p, b, [](const std::string& v) { return v; });
}

// A file with the given version line (none when empty) and scenario rows (every row of the same length), and one
// empty row in each input grid.
template <typename Cel>
void SchrijfModel(const fs::path& p, const std::string& versie, const std::vector<std::vector<std::string>>& rijen,
                  Cel cel) {
    Bestand b;
    b.versie = versie;
    b.scenarios = rijen;
    SchrijfBestand(p, b, cel);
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
    // The file read heads the main window's hidden list of recent model files.
    EXPECT_EQ(Form1->ListBox2.items(), (std::vector<std::string>{p.string()}));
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
    for (int i = 1; i <= qv::nrgevels; ++i)
        qv::gevels[static_cast<std::size_t>(i)].onzichtbaar = true;
    qv::openingen[1].onzichtbaar = true;
    qv::invoegprefix = "A_";
    qv::read_inputfile(Fixture("huidig.npr").string(), true);
    EXPECT_EQ(qv::invoegprefix, "A_");
    // The memo is added to, and every facade and opening is shown again.
    EXPECT_EQ(Form1->Projectmemo.lines(), (std::vector<std::string>{"Eerste regel memo", "Tweede regël, met komma",
                                                                    "Eerste regel memo", "Tweede regël, met komma"}));
    for (int i = 1; i <= qv::nrgevels; ++i)
        EXPECT_FALSE(qv::gevels[static_cast<std::size_t>(i)].onzichtbaar) << i;
    for (int i = 1; i <= qv::nropeningen; ++i)
        EXPECT_FALSE(qv::openingen[static_cast<std::size_t>(i)].onzichtbaar) << i;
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

// The composition cell names storeys and an alias, which scenarios may name as their fire: an insert puts the prefix
// before each of them, in every form the cell takes, and a read without insert leaves the cell as it was.
TEST_F(NprReader, InsertPrefixesTheStoreysAndTheAliasOfTheCompositionCell) {
    const std::pair<std::string, std::string> cellen[] = {
        {"A+B", "XA + XB"},          {"A + B:Hal", "XA + XB:XHal"},         {"Hal", "XHal"},
        {"A+B+C:", "XA + XB + XC:"}, {"A+B:Hal:rest", "XA + XB:XHal:rest"}, {"", ""},
        {":Hal", ":XHal"}, // an alias after a colon alone
    };
    Bestand b;
    for (const auto& cel : cellen)
        b.brandruimtes.push_back({"K" + std::to_string(b.brandruimtes.size() + 1), "10", "10", "3", "nee", "0",
                                  "brandruimte", "60", "0", cel.first, ""});
    const fs::path p = dir_ / "samen.npr";
    SchrijfBestand(p, b);
    for (const bool invoegen : {false, true}) {
        SCOPED_TRACE(invoegen);
        qv::invoegprefix = "X";
        const int eerste = invoegen ? inputform->StringGrid3.rowCount() : 0;
        qv::read_inputfile(p.string(), invoegen);
        for (std::size_t i = 0; i < std::size(cellen); ++i) {
            const int rij = eerste + static_cast<int>(i) + 1;
            EXPECT_EQ(inputform->StringGrid3.cell(1, rij), (invoegen ? "XK" : "K") + std::to_string(i + 1));
            // The conversion writes the cell without blanks, each "+" between two.
            std::string zonder;
            qv::SamenstellingOpmaken(cellen[i].first, zonder);
            EXPECT_EQ(inputform->StringGrid3.cell(10, rij), invoegen ? cellen[i].second : zonder) << cellen[i].first;
        }
    }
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
    std::string reden; // the line of the message that says why
};

const std::string kTeKort = "het bestand is te kort voor het aantal rijen dat het noemt";
const std::string kOnmogelijk = "een aantal in het bestand is onmogelijk";
const std::string kEindigt = "het bestand houdt op voor het einde van de gegevens";

// The failure message: the fixed first line, the file, and why.
std::string Mislukt(const std::string& pad, const std::string& reden) {
    return kMislukt + "\r" + pad + "\r" + reden;
}

TEST_F(NprReader, BrokenFilesLeaveThePreviousModelUntouched) {
    const std::vector<BrokenCase> cases = {
        {"absurd_rijen.npr",
         [](std::string s) { return s.replace(s.find("Variant B\r\n2\r\n"), 14, "Variant B\r\n999999999\r\n"); },
         kTeKort},
        {"negatief.npr", [](std::string s) { return s.replace(s.find("\r\n5\r\n10\r\n"), 9, "\r\n-5\r\n10\r\n"); },
         kOnmogelijk},
        {"te_veel_kolommen.npr",
         [](std::string s) { return s.replace(s.find("\r\n5\r\n10\r\n"), 9, "\r\n5\r\n11\r\n"); }, kOnmogelijk},
        {"kolommen_absurd.npr",
         [](std::string s) { return s.replace(s.find("\r\n2\r\n17\r\n"), 10, "\r\n2\r\n2147483647\r\n"); },
         kOnmogelijk},
        {"afgebroken.npr", [](std::string s) { return s.substr(0, s.find("G3\r\n")); }, kTeKort},
        {"geen_getal.npr", [](std::string s) { return s.replace(s.find("\r\n2\r\n12\r\n"), 9, "\r\n2\r\nx\r\n"); },
         "het bestand bevat een onleesbaar getal"},
        {"memo_zonder_einde.npr", [](std::string s) { return s.replace(s.find("##memostop"), 10, "##memo"); },
         "de projectnotitie heeft geen einde"},
        // Files that end between their blocks: the blocks left out are no empty grids.
        {"na_scenarios.npr", [](std::string s) { return s.substr(0, s.find("\r\n1\r\n11\r\nR1\r\n") + 2); }, kEindigt},
        {"na_openingen.npr", [](std::string s) { return s.substr(0, s.find("\r\n5\r\n10\r\n") + 2); }, kEindigt},
        {"leeg.npr", [](std::string) { return std::string(); }, kEindigt},
    };
    ASSERT_TRUE(qv::read_inputfile(Fixture("v33j.npr").string(), false));
    qv::ui::Headless().reset();
    const ModelSnapshot voor = ModelSnapshot::Take();
    for (const BrokenCase& c : cases) {
        qv::ui::Headless().reset();
        const std::string pad = Variant("huidig.npr", c.naam, c.maak).string();
        EXPECT_FALSE(qv::read_inputfile(pad, false)) << c.naam;
        EXPECT_EQ(Messages(), std::vector<std::string>{Mislukt(pad, c.reden)}) << c.naam;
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
    EXPECT_EQ(Messages(), std::vector<std::string>{Mislukt(dir_.string(), "het bestand kan niet worden gelezen")});
}

// Four facades of a 10 x 10 m square at X x0..x0 + 10, named n1..n4 counter-clockwise, each facade drawn that way
// round or the other.
std::vector<std::vector<std::string>> Vierkant(const std::string& n, int x0, bool omgekeerd) {
    const std::string a = std::to_string(x0), b = std::to_string(x0 + 10);
    std::vector<std::vector<std::string>> ring = {
        {n + "1", a, "0", b, "0", "3", "90", "0", ""},
        {n + "2", b, "0", b, "10", "3", "90", "0", ""},
        {n + "3", b, "10", a, "10", "3", "90", "0", ""},
        {n + "4", a, "10", a, "0", "3", "90", "0", ""},
    };
    if (omgekeerd) {
        for (std::vector<std::string>& g : ring) {
            std::swap(g[1], g[3]);
            std::swap(g[2], g[4]);
        }
    }
    return ring;
}

// After reading, a vide or patio runs counter-clockwise: its outline is built and a ring entered the other way is
// reversed, in the model and in the grid. Other kinds keep their ring as typed.
TEST_F(NprReader, VideAndPatioRingsAreTurnedCounterClockwise) {
    struct Ruimte {
        std::string naam, soort;
        bool rechtsom;             // the facades and their ring run clockwise
        std::string getypt, wordt; // the ring in the file and after reading
        int hoeken;                // outline corners after reading
    };
    const Ruimte ruimtes[] = {
        {"K", "brandruimte", true, "K1 K4 K3 K2", "K1 K4 K3 K2", 0},
        {"V", "vide", true, "V1 V4 V3 V2", "V1 V2 V3 V4", 4},
        {"P", "Patio", true, "P1 P4 P3 P2", "P1 P2 P3 P4", 4},
        {"W", "vide", false, "W1 W2 W3 W4", "W1 W2 W3 W4", 4},
        {"L", "vide", false, "", "", 0}, // no facades linked: nothing to turn
    };
    Bestand b;
    int x0 = 0;
    for (const Ruimte& r : ruimtes) {
        for (const std::vector<std::string>& g : Vierkant(r.naam, x0, r.rechtsom))
            b.gevels.push_back(g);
        b.brandruimtes.push_back({r.naam, "10", "10", "3", "nee", "0", r.soort, "60", "0", "", r.getypt});
        x0 += 20;
    }
    const fs::path p = dir_ / "ringen.npr";
    SchrijfBestand(p, b);
    qv::read_inputfile(p.string(), false);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(qv::nrbrandruimten, 5);
    x0 = 0;
    for (int i = 1; i <= 5; ++i, x0 += 20) {
        const Ruimte& r = ruimtes[i - 1];
        const qv::Tbrandruimte& k = qv::brandruimtes[static_cast<std::size_t>(i)];
        SCOPED_TRACE(r.naam);
        EXPECT_EQ(k.bloknaam, r.wordt);
        EXPECT_EQ(inputform->StringGrid3.cell(11, i), r.wordt);
        ASSERT_EQ(k.PosarrNr, r.hoeken);
        // The outline's corners are the square's, whatever way round.
        for (int j = 1; j <= r.hoeken; ++j) {
            const qv::TVectorj& c = k.Posarr[static_cast<std::size_t>(j)];
            EXPECT_NEAR(std::min(std::abs(c.X - x0), std::abs(c.X - x0 - 10)), 0, 1e-6) << j;
            EXPECT_NEAR(std::min(std::abs(c.Z), std::abs(c.Z + 10)), 0, 1e-6) << j;
        }
    }
}

// The kind of opening and the kind of compartment are normalised in rows that have a name; other rows keep the
// text as read.
TEST_F(NprReader, KindCellsAreNormalisedOnlyInRowsWithAName) {
    struct Soort {
        std::string naam, gelezen, wordt;
    };
    const Soort openingen[] = {
        {"O1", "DAKOPENING", "dakopening"},
        {"O2", "DakKapel", "dakkapel"},
        {"O3", "TRUE", "ja"},
        {"O4", "dakraam", "nee"},
        {"", "DAKOPENING", "DAKOPENING"},
        {"", "DAKKAPEL", "DAKKAPEL"},
        {"", "TRUE", "TRUE"},
    };
    const Soort ruimtes[] = {
        {"K1", "ja", "industrie"}, {"K2", "nee", "brandruimte"}, {"K3", "Ja", "Ja"}, {"K4", "vide", "vide"},
        {"", "ja", "ja"},          {"", "nee", "nee"},
    };
    Bestand b;
    for (const auto& o : openingen)
        b.openingen.push_back({o.naam, "1", "0.5", "1", "1", o.gelezen, "", "", "", ""});
    for (const auto& r : ruimtes)
        b.brandruimtes.push_back({r.naam, "4", "4", "3", "nee", "0", r.gelezen, "60", "0", "", ""});
    const fs::path p = dir_ / "soorten.npr";
    SchrijfBestand(p, b);
    qv::read_inputfile(p.string(), false);
    EXPECT_TRUE(Messages().empty());
    int rij = 1;
    for (const auto& o : openingen)
        EXPECT_EQ(inputform->StringGrid1.cell(6, rij++), o.wordt) << o.naam << " " << o.gelezen;
    rij = 1;
    for (const auto& r : ruimtes)
        EXPECT_EQ(inputform->StringGrid3.cell(7, rij++), r.wordt) << r.naam << " " << r.gelezen;
}

// The results flag of the file becomes the model's, and the label shows it, whatever the undo step of the rebuild
// makes of an edit's source; a file merged into the model makes the results stale.
TEST_F(NprReader, ResultsFlagOfTheFileIsKeptAndShown) {
    for (const bool invoegen : {false, true}) {
        for (const auto& [vlag, verouderd] :
             std::vector<std::pair<std::string, bool>>{{"ja", true}, {"TRUE", true}, {"nee", false}, {"", false}}) {
            SCOPED_TRACE(vlag + (invoegen ? " invoegen" : ""));
            qv::ui::Headless().reset();
            const bool wordt = verouderd || invoegen;
            Form1->Label2.setVisible(!wordt);
            qv::resultatenverouderd = !wordt;
            qv::stapbron = "3D";
            Bestand b;
            b.vlag = vlag;
            const fs::path p = dir_ / "vlag.npr";
            SchrijfBestand(p, b);
            ASSERT_TRUE(qv::read_inputfile(p.string(), invoegen));
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Form1->Label2.visible(), wordt);
            EXPECT_EQ(qv::resultatenverouderd, wordt);
        }
    }
    qv::stapbron.clear();
}

// A picture name without a folder is taken from the model's folder; a facade name makes an underlay an elevation,
// an empty one or a file without facade lines a floor plan.
TEST_F(NprReader, UnderlayPicturesAndFacades) {
    const std::vector<std::string> getallen = {"1000", "800", "0.01", "0.01", "0"};
    const std::vector<std::string> plaats = {"10", "8", "0", "0", "0", "0"};
    const struct {
        std::string bestand, naam, gevel;
        std::string wordt; // the picture file after reading, relative to the model's folder when it starts with "+"
    } onderleggers[] = {
        {"foto.jpg", "Begane grond", "", "+foto.jpg"},
        {"/elders/gevel.jpg", "Gevel noord", "G1", "/elders/gevel.jpg"},
        {"oud\\plan.jpg", "", "G2", "oud\\plan.jpg"},
    };
    for (const bool metGevels : {true, false}) {
        SCOPED_TRACE(metGevels);
        qv::ui::Headless().reset();
        Bestand b;
        b.staart = {"3"};
        for (const auto& o : onderleggers) {
            b.staart.push_back(o.bestand);
            b.staart.insert(b.staart.end(), getallen.begin(), getallen.end());
            b.staart.push_back(o.naam);
            b.staart.insert(b.staart.end(), plaats.begin(), plaats.end());
        }
        if (metGevels)
            for (const auto& o : onderleggers)
                b.staart.push_back(o.gevel);
        const fs::path p = dir_ / "onderleggers.npr";
        SchrijfBestand(p, b);
        qv::read_inputfile(p.string(), false);
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(qv::nrfiguren, 3);
        for (int i = 1; i <= 3; ++i) {
            const auto& o = onderleggers[i - 1];
            const qv::Tfiguur3D& f = qv::figuren[static_cast<std::size_t>(i)];
            const std::string wordt = o.wordt[0] == '+' ? (dir_ / o.wordt.substr(1)).string() : o.wordt;
            EXPECT_EQ(f.bitmapnaam, wordt) << i;
            EXPECT_EQ(f.naam, o.naam) << i;
            EXPECT_EQ(f.gevelnaam, metGevels ? o.gevel : "") << i;
            EXPECT_EQ(f.IsPlattegrond, !metGevels || o.gevel.empty()) << i;
        }
    }
}

// The north line comes with files later than V33m; files before V33s get the 2001 edition in every scenario with a
// compartment.
TEST_F(NprReader, VersionBoundariesOfTheNorthLineAndTheEdition) {
    // calc_nr .. hoek, kW/m2 (V33j to V33r); with "Versie NEN6068" before kW/m2 and a comment after it (V33s).
    const std::vector<std::string> oud = {"1", "K1", "R1", "Linksboven", "0", "0.5", "1", "15", "12.3"};
    const std::vector<std::string> oudLeeg = {"2", "", "", "Linksboven", "0", "0.5", "1", "15", "4.5"};
    const std::vector<std::string> nieuw = {"1", "K1", "R1",           "Linksboven", "0", "0.5",
                                            "1", "15", "NEN6068_2016", "12.3",       "c"};
    const std::vector<std::string> nieuwLeeg = {"2", "", "", "Linksboven", "0", "0.5", "1", "15", "", "4.5", "c"};
    const struct {
        std::string versie;
        bool nieuweIndeling;
        double noordhoek;
        std::string editie;
    } cases[] = {
        {"versie:V33n", false, 200, "NEN6068_2001"},
        {"versie:V33m", false, 180, "NEN6068_2001"},
        {"versie:V33s", true, 200, "NEN6068_2016"},
        {"versie:V33r", false, 200, "NEN6068_2001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versie);
        qv::ui::Headless().reset();
        Bestand b;
        b.versie = c.versie;
        b.scenarios = c.nieuweIndeling ? std::vector<std::vector<std::string>>{nieuw, nieuwLeeg}
                                       : std::vector<std::vector<std::string>>{oud, oudLeeg};
        b.noord = "200";
        const fs::path p = dir_ / "grens.npr";
        SchrijfBestand(p, b);
        qv::read_inputfile(p.string(), false);
        EXPECT_TRUE(Messages().empty());
        EXPECT_NEAR(qv::noordhoek, c.noordhoek, 1e-12);
        EXPECT_EQ(Cell0(8, 1), c.editie);
        EXPECT_EQ(Cell0(9, 1), "12.3");
        // Without a compartment the edition stays as read.
        EXPECT_EQ(Cell0(8, 2), "");
        EXPECT_EQ(Cell0(9, 2), "4.5");
    }
}

} // namespace
