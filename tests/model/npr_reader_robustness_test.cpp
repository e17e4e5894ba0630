// The project file reader on awkward input: a north angle far beyond the range of whole numbers, and reads that
// must not depend on what earlier reads left behind (outside insert mode every read starts from a clean model).
#include "model/nprreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/driedopties.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/checkedlines.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace {

namespace fs = std::filesystem;
using qv::Form1;
using qv::inputform;

// Where two reads first differ, or empty when they do not.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(nothing)";
        const std::string y = i < b.size() ? b[i] : "(nothing)";
        if (x != y) return x + "  instead of  " + y;
    }
    return {};
}

// Writes the lines as a model file whose check line covers them all.
void WriteModel(const fs::path& p, const std::vector<std::string>& lines) {
    qv::crctekst.clear();
    std::ofstream out(p, std::ios::binary);
    for (const std::string& line : lines) {
        qv::AppendCheckText(line);
        out << line << "\r\n";
    }
    out << qv::CrcHexText(qv::crctekst) << "\r\n";
    qv::crctekst.clear();
}

// A small current model (one scenario, opening, facade and compartment) with the given north line.
std::vector<std::string> ModelWithNorth(const std::string& north) {
    std::vector<std::string> lines = {"versie:V7.6", "P", "N", "V"};
    const auto add = [&lines](std::initializer_list<const char*> values) {
        lines.insert(lines.end(), values.begin(), values.end());
    };
    add({"1", "17", "1", "K1", "R1", "Middenmidden"});
    lines.resize(lines.size() + 14); // the rest of the scenario row: 18 values in all
    add({"1", "11", "R1", "1", "0.5", "1.2", "1.5", "nee", "G1", "K1", "0", "0", ""});
    add({"1", "10", "G1", "0", "0", "5", "0", "3", "90", "0", "0.2", ""});
    add({"1", "12", "K1", "5", "4", "3", "nee", "0", "brandruimte", "60", "0.2", "", "G1", ""});
    lines.push_back("nee");
    lines.push_back(north);
    return lines;
}

std::string Vec(const qv::TVectorj& v) {
    std::ostringstream s;
    s.precision(17);
    s << v.X << ',' << v.Y << ',' << v.Z;
    return s.str();
}

template <typename T> std::string Num(T v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// What a read leaves in the model: the grids, the window fields, the live records of every table, the error table
// and the messages shown.
struct ReadResult {
    std::vector<std::string> lines;

    void Add(const std::string& key, const std::string& value) { lines.push_back(key + "=" + value); }

    static ReadResult Take(const std::vector<std::string>& messages) {
        ReadResult r;
        for (const std::string& m : messages)
            r.Add("message", m);
        int g = 0;
        for (const qv::ui::StringGrid* grid :
             {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3}) {
            const std::string k = "grid" + std::to_string(g++);
            r.Add(k + ".size", Num(grid->rowCount()) + "x" + Num(grid->colCount()));
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->colCount(); ++col)
                    r.Add(k + "[" + Num(col) + "," + Num(row) + "]", grid->cell(col, row));
        }
        r.Add("memo", Form1->Projectmemo.text());
        for (const auto* e : {&Form1->Edit2, &Form1->Edit12, &Form1->Edit13, &Form1->Edit14, &Form1->Edit15})
            r.Add("edit", e->text());
        r.Add("label2", Num(Form1->Label2.visible()));
        r.Add("north", Num(qv::noordhoek) + " " + qv::drieD_opties->Edit1.text());
        r.Add("versie", qv::bestandsversie);
        r.Add("flags", Num(qv::ernstfout) + Num(qv::ernstbuitennorm) + Num(qv::ernstwaarschuwing) +
                           Num(qv::resultatenverouderd) + Num(qv::bestandgewijzigd) + Num(qv::invoergewijzigd));
        r.Add("sizes", Num(qv::gevels.size()) + " " + Num(qv::openingen.size()) + " " + Num(qv::brandruimtes.size()) +
                           " " + Num(qv::scenarios.size()) + " " + Num(qv::brandruimtes2.size()));
        r.Add("counts", Num(qv::nrgevels) + " " + Num(qv::nropeningen) + " " + Num(qv::nrbrandruimten) + " " +
                            Num(qv::nrscenarios) + " " + Num(qv::nrfiguren) + " " + Num(qv::nrfouten));
        for (int i = 1; i <= qv::nrfouten; ++i) {
            const qv::Tfout& f = qv::fouten[i];
            r.Add("fout", f.tekst + " " + Num(f.opening) + " " + Num(f.gevel) + " " + Num(f.brandruimte) + " " +
                              Num(f.scenario));
        }
        for (int i = 1; i <= qv::nrgevels; ++i) {
            const qv::Tgevel& v = qv::gevels[i];
            r.Add("gevel", v.name + " " + Num(v.gridindex) + " " + Vec(v.a) + " " + Vec(v.b) + " " + Vec(v.c) + " " +
                               Vec(v.d) + " " + Vec(v.cuta) + " " + Vec(v.normaal) + " " + Num(v.breed) + " " +
                               Num(v.hoogte) + " " + Num(v.alfa) + " " + v.bloknaam + " " + Num(v.wanddikte) + " " +
                               Num(v.changed) + Num(v.onzichtbaar) + Num(v.selected) + Num(v.dubbel) +
                               Num(v.schuingerekend) + Num(v.flaming) + " " + v.MemGridTekst + " " +
                               Num(v.zichtnivomin) + " " + Num(v.zichtnivomax) + " " + Num(v.voorkantGL) + " " +
                               Num(v.VideOfDakGevel));
        }
        for (int i = 1; i <= qv::nropeningen; ++i) {
            const qv::TOpening& o = qv::openingen[i];
            r.Add("opening", o.name + " " + o.g_name + " " + o.b_name + " " + Num(o.g_index) + " " + Num(o.b_index) +
                                 " " + Num(o.gridindex) + " " + Num(o.changed) + Num(o.onzichtbaar) + Num(o.selected) +
                                 Num(o.dakopening) + Num(o.dakkapel) + Num(o.dakraam) + " " + Num(o.rechts) + " " +
                                 Num(o.breed) + " " + Num(o.nivo) + " " + Num(o.topnivo) + " " + Num(o.hoogte) + " " +
                                 Num(o.brandwerend) + " " + Num(o.balkon) + " " + Num(o.nrvlamvlak) + " " + Vec(o.LO) +
                                 " " + o.MemGridTekst + " " + o.ActieveBrand + " " + Num(o.schilderen) +
                                 Num(o.doorlopend) + Num(o.semiopening) + Num(o.DakopeningB_index));
        }
        for (int i = 1; i <= qv::nrbrandruimten; ++i) {
            const qv::Tbrandruimte& b = qv::brandruimtes[i];
            std::string ring;
            for (int j = 1; j <= b.nrblokgevels && j < static_cast<int>(b.blokgevels.size()); ++j)
                ring += Num(b.blokgevels[j]) + ",";
            std::string pos;
            for (int j = 0; j < b.PosarrNr && j < static_cast<int>(b.Posarr.size()); ++j)
                pos += Vec(b.Posarr[j]) + ";";
            r.Add("ruimte", b.naam + " " + b.soort + " " + b.bloknaam + " " + ring + " " + pos + " " + Num(b.bd) + " " +
                                Num(b.bb) + " " + Num(b.bH) + " " + Num(b.nivo) + " " + Num(b.topnivo) + " " +
                                Num(b.changed) + Num(b.onzichtbaar) + " " + Num(b.nrVides) + Num(b.nrWintertuinen) +
                                Num(b.nrCombiBranden) + " " + b.alias + " " + b.samenstelling + " " + b.MemGridtekst);
        }
        for (int i = 1; i <= qv::nrscenarios; ++i) {
            const qv::Tbrandscenario& s = qv::scenarios[i];
            r.Add("scenario", s.naam + " " + s.brandruimte + " " + s.opening + " " + s.positie + " " + s.versie + " " +
                                  Num(s.rechts) + " " + Num(s.omhoog) + " " + Num(s.terug) + " " + Num(s.hoek) + " " +
                                  Num(s.changed) + " " + Num(s.gridindex) + " " + s.MemGridTekst);
        }
        for (int i = 1; i <= qv::nrfiguren; ++i)
            r.Add("figuur", qv::figuren[i].naam + " " + qv::figuren[i].gevelnaam);
        const qv::ui::ComboBox& sel = qv::snelbuttonform->combo_plattegrond;
        for (int i = 0; i < sel.count(); ++i)
            r.Add("onderlegger", sel.item(i));
        const qv::ui::ComboBox& brand = qv::visualform->vfBrandcombo;
        for (int i = 0; i < brand.count(); ++i)
            r.Add("brand", brand.item(i));
        for (const std::string& s : qv::visualform->ListBox1.items())
            r.Add("selectie1", s);
        for (const std::string& s : qv::visualform->ListBox2.items())
            r.Add("selectie2", s);
        for (const std::string& s :
             qv::foutform != nullptr ? qv::foutform->ListBox1.items() : std::vector<std::string>{})
            r.Add("foutlijst", s);
        for (const std::string& s :
             qv::foutform != nullptr ? qv::foutform->ListBox2.items() : std::vector<std::string>{})
            r.Add("foutweergave", s);
        r.Add("foutvenster", Num(qv::foutform != nullptr && qv::foutform->visible()));
        r.Add("brandkeuze", qv::gekozenbrand + "|" + qv::actievenamen + "|" + qv::actievebrand);
        r.Add("undo", Num(qv::undopositie) + Num(qv::undooudste) + Num(qv::undonieuwste) + " " + qv::stapbron);
        return r;
    }
};

class NprReaderRobustness : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        qv::os::SetDecimalSeparator('.');
        qv::CreateForms();
        qv::ui::Headless().reset();
    }
    void TearDown() override { qv::DestroyForms(); }

    // A fixture copied into the temporary folder (the reader looks for underlay pictures beside the model).
    fs::path Fixture(const std::string& name) {
        const fs::path p = dir_ / name;
        fs::copy_file(fs::path(QV_FIXTURES) / "npr-robust" / name, p, fs::copy_options::overwrite_existing);
        return p;
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (const auto& c : qv::ui::Headless().calls())
            if (c.kind == qv::ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    // The program as just started: the windows made anew, which puts every table in its start-up state.
    static void FreshStart() {
        qv::DestroyForms();
        qv::CreateForms();
        qv::ui::Headless().reset();
    }

    qvtest::TempDir tmp_{"qv_nprrobust"};
    const fs::path dir_ = tmp_.path();
};

// An angle beyond the range of 64-bit whole numbers is taken modulo a full turn and the model loads; an angle within
// that range stays exactly as written. Expected values: the written angle modulo 360 in exact rational arithmetic.
TEST_F(NprReaderRobustness, NorthAngleBeyondWholeNumbersIsTakenModuloAFullTurn) {
    qv::read_inputfile(Fixture("noord_groot.npr").string(), false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(qv::nrgevels, 4);
    EXPECT_EQ(qv::nrscenarios, 1);
    EXPECT_EQ(qv::noordhoek, 0.0); // 1e300 is a whole multiple of 360
    EXPECT_EQ(qv::drieD_opties->Edit1.text(), "-180");

    struct Case {
        std::string line;
        double noordhoek;
        std::string veld;
    };
    for (const Case& c : std::vector<Case>{
             {"9.3e18", 120.0, "-60"},                     // just past 2^63
             {"-1e300", 0.0, "-180"},                      //
             {"1e18", 1e18, "999999999999999872"},         // within range: as written, 1e18 - 180 rounded
             {"-9.2e18", -9.2e18, "-9200000000000000000"}, // within range, near its end
             {"202.5", 202.5, "22"},                       //
         }) {
        qv::ui::Headless().reset();
        const fs::path p = dir_ / "noord.npr";
        WriteModel(p, ModelWithNorth(c.line));
        qv::read_inputfile(p.string(), false);
        EXPECT_TRUE(Messages().empty()) << c.line;
        EXPECT_EQ(qv::noordhoek, c.noordhoek) << c.line;
        EXPECT_EQ(qv::drieD_opties->Edit1.text(), c.veld) << c.line;
        EXPECT_EQ(inputform->StringGrid2.cell(1, 1), "G1") << c.line;
    }
}

// A roof opening read beside an opening row that cannot be converted: the input error skips the roof opening's
// triangulation, and the opening is left without triangles. The file is also a seed of the fuzz test, whose clang
// build reports the empty triangle list being indexed (the sanitizer of the gcc builds does not see that).
TEST_F(NprReaderRobustness, RoofOpeningBesideAnUnreadableOpeningRowLoads) {
    qv::read_inputfile(Fixture("dakopening_na_fout.npr").string(), false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(qv::ernstfout);
    ASSERT_GE(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].tekst, "Verkeerd getal ingevuld gegevens van opening X1");
    ASSERT_EQ(qv::nropeningen, 2);
    EXPECT_TRUE(qv::openingen[1].dakopening);
    EXPECT_EQ(qv::openingen[1].nrTriangle, 0);
    EXPECT_EQ(qv::nrgevels, 8);
}

// What comes before a read: another read, an insert under the prefix "A_", a file that cannot be read, or edits
// (a memo line, a selection, an active fire, an error message, an undo step).
enum class Voor { Lees, VoegIn, Kapot, Bewerk };
struct Stap {
    Voor soort;
    std::string bestand;
};
struct ReadSequence {
    std::string naam;
    std::vector<Stap> voor;
    std::string laatste;
};

// Outside insert mode a read gives the same grids, fields, tables and messages whatever was read or done before.
TEST_F(NprReaderRobustness, ReadAfterReadEqualsTheReadAlone) {
    const std::vector<ReadSequence> cases = {
        {"wide_then_narrow", {{Voor::Lees, "eerste.npr"}}, "tweede.npr"},
        {"narrow_then_wide", {{Voor::Lees, "tweede.npr"}}, "eerste.npr"},
        {"same_file_twice", {{Voor::Lees, "eerste.npr"}}, "eerste.npr"},
        {"after_insert", {{Voor::Lees, "tweede.npr"}, {Voor::VoegIn, "eerste.npr"}}, "tweede.npr"},
        {"after_broken", {{Voor::Lees, "eerste.npr"}, {Voor::Kapot, "eerste.npr"}}, "tweede.npr"},
        {"after_edits", {{Voor::Lees, "eerste.npr"}, {Voor::Bewerk, ""}}, "eerste.npr"},
    };
    for (const ReadSequence& c : cases) {
        FreshStart();
        for (const Stap& stap : c.voor) {
            switch (stap.soort) {
            case Voor::Lees:
                qv::read_inputfile(Fixture(stap.bestand).string(), false);
                break;
            case Voor::VoegIn:
                qv::invoegprefix = "A_";
                qv::read_inputfile(Fixture(stap.bestand).string(), true);
                break;
            case Voor::Kapot: {
                const fs::path p = Fixture(stap.bestand);
                fs::resize_file(p, fs::file_size(p) / 2);
                qv::read_inputfile(p.string(), false);
                break;
            }
            case Voor::Bewerk:
                Form1->Projectmemo.addLine("getypt");
                qv::gevels[1].selected = true;
                qv::visualform->ListBox2.add("00001");
                qv::gekozenbrand = "K1";
                qv::MeldTekstOnce("een melding", 500, 0, 0, 1, 0);
                qv::ernstfout = true;
                qv::stapbron = "inputform";
                qv::BewaarInvoerStap(true);
                break;
            }
        }
        qv::ui::Headless().reset();
        qv::read_inputfile(Fixture(c.laatste).string(), false);
        const ReadResult na = ReadResult::Take(Messages());

        FreshStart();
        qv::read_inputfile(Fixture(c.laatste).string(), false);
        const ReadResult alleen = ReadResult::Take(Messages());
        EXPECT_EQ(FirstDifference(na.lines, alleen.lines), "") << c.naam;
    }
}

// The files of the comparison differ where earlier reads could leave something behind.
TEST_F(NprReaderRobustness, TheComparedFilesDifferWhereStateCouldLinger) {
    qv::read_inputfile(Fixture("eerste.npr").string(), false);
    EXPECT_EQ(Form1->StringGrid0.colCount(), 20);
    EXPECT_EQ(Form1->Projectmemo.lines(), std::vector<std::string>{"memo van het eerste model"});
    EXPECT_TRUE(qv::ernstbuitennorm);
    ASSERT_EQ(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].tekst, "Gevel G9 in de aan brandruimte K1 gekoppelde gevel bestaat niet ..");
    EXPECT_EQ(qv::nrfiguren, 1);

    FreshStart();
    qv::read_inputfile(Fixture("tweede.npr").string(), false);
    EXPECT_EQ(Form1->StringGrid0.colCount(), 17);
    EXPECT_EQ(Form1->Projectmemo.lines(), std::vector<std::string>{"memo van het tweede model"});
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(qv::nrfiguren, 0);
    EXPECT_EQ(qv::nrgevels, 4);
}

} // namespace
