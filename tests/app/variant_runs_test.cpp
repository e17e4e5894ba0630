// Variant studies: rules read from the variant grid into sets (with the rows it refuses), rules applied at a step,
// the steps of a study and the blocks they write, the sliders, the start of a study and the grid's row keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/demo_model.h"
#include "app/onbewaakt.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/kleurentabelfrm.h"
#include "forms/variantenfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/nprwriter.h"
#include "model/resultatenbestand.h"
#include "model/resultatenvlag.h"
#include "model/variantregels.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/stringgrid.h"

namespace qvtest {
namespace {

using namespace qv;

// The fields of a results line, and a grid row as such a line.
std::vector<std::string> Velden(const std::string& regel) {
    std::vector<std::string> velden(1);
    for (char ch : regel)
        if (ch == ';')
            velden.emplace_back();
        else
            velden.back() += ch;
    return velden;
}

std::string Join(const std::vector<std::string>& cellen) {
    std::string regel;
    for (std::size_t i = 0; i < cellen.size(); ++i)
        regel += (i > 0 ? ";" : "") + cellen[i];
    return regel;
}

class VariantRuns : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        InitDeclaratie();
        TypeDemoModel();
        GridsToModel();
        InitVariantTabel(Grid());
    }
    static ui::StringGrid& Grid() { return variantenform->SessieGrid; }
    // Rule row r: setnr, object, aspect, begin, end, fix, count.
    static void Rule(int r, const std::vector<std::string>& cells) {
        if (Grid().rowCount() <= r) Grid().setRowCount(r + 1);
        for (int c = 0; c < 7; ++c)
            Grid().setCell(c + 1, r, c < static_cast<int>(cells.size()) ? cells[c] : "");
    }
    static void ClearRules() {
        for (int r = 1; r < Grid().rowCount(); ++r)
            for (int c = 0; c < 8; ++c)
                Grid().setCell(c, r, "");
    }
    static TOpening& Opening(const std::string& naam) { return openingen[FindOpeningByName(naam)]; }
    static std::string LastMessage() {
        const auto* m = ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }
    // The "Setpunten: " line of a run block.
    static std::string Punten(const std::vector<std::string>& blok) {
        for (const std::string& r : blok)
            if (r.rfind("Setpunten: ", 0) == 0) return r.substr(11);
        return "?";
    }
};

TEST_F(VariantRuns, InitAndStartGiveNineStepsInOdometerOrder) {
    Grid().setCell(2, 1, "R_BO1");
    Grid().setCell(2, 2, "R_VO1");
    invoerbestand = "/tmp/model.npr";
    variantenform->startvars.click();
    EXPECT_TRUE(Form1->VariantTimer.enabled());
    Form1->VariantTimer.setEnabled(false); // this test walks the steps itself
    EXPECT_EQ(nrsets, 2);
    EXPECT_EQ(nrbatchstappen, 9);
    EXPECT_TRUE(batchloopt);
    EXPECT_TRUE(batchkopschrijven);
    EXPECT_EQ(batchstap, 0);

    const std::vector<std::string> verwacht = {"0;0", "1;0", "2;0", "0;1", "1;1", "2;1", "0;2", "1;2", "2;2"};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(PasVariantStapToe(i), "");
        EXPECT_EQ(Punten(VariantResultaatRegels(false, true, invoerbestand, Form1->StringGrid0, &Grid())),
                  verwacht[i - 1]);
    }
    // Step 9: both openings at their widest fitting width (12 m facade, 0.3 m walls), centred on where they stood
    // (position 2, width 3), and the openings grid shows it.
    EXPECT_NEAR(Opening("R_BO1").breed, 11.39, 1e-9);
    EXPECT_NEAR(Opening("R_BO1").rechts, 2 + (3 - 11.39) / 2, 1e-9);
    const int rij = FindOpeningByName("R_VO1");
    EXPECT_EQ(inputform->StringGrid1.cell(4, rij), "11.390");
    // Step 5 (1;1): halfway, 1 + (11.39 - 1) / 2.
    PasVariantStapToe(5);
    EXPECT_NEAR(Opening("R_VO1").breed, 6.195, 1e-9);
}

TEST_F(VariantRuns, StepsWalkEveryCombinationOnce) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    Rule(2, {"2", "BG_Oost", "reductie", "ja", "", "", "2"});
    Rule(3, {"3", "BG_West", "wbo-eis", "30", "", "", "4"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    ASSERT_EQ(AantalVariantStappen(), 3 * 2 * 4);
    for (int k = 1; k <= nrsets; ++k)
        sets[k].stap = 0;
    for (int i = 1; i <= AantalVariantStappen(); ++i) {
        std::vector<int> gelopen;
        for (int k = 1; k <= nrsets; ++k)
            gelopen.push_back(sets[k].stap);
        ZetSetStappen(i);
        std::vector<int> berekend;
        for (int k = 1; k <= nrsets; ++k)
            berekend.push_back(sets[k].stap);
        EXPECT_EQ(gelopen, berekend) << "step " << i;
        VolgendeSetStappen();
    }
}

TEST_F(VariantRuns, HeaderOnceThenOneBlockPerStep) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "center", "3"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    nrbatchstappen = AantalVariantStappen();
    ASSERT_EQ(nrbatchstappen, 3);
    std::vector<std::string> bestand;
    for (int i = 1; i <= 3; ++i) {
        PasVariantStapToe(i);
        auto blok = VariantResultaatRegels(i == 1, true, "/tmp/model.npr", Form1->StringGrid0, &Grid());
        bestand.insert(bestand.end(), blok.begin(), blok.end());
    }
    int koppen = 0, punten = 0;
    std::vector<std::string> stappen;
    for (const std::string& r : bestand) {
        koppen += r == "Variantentabel";
        if (r.rfind("Setpunten: ", 0) == 0) stappen.push_back(r.substr(11));
    }
    EXPECT_EQ(koppen, 1);
    EXPECT_EQ(stappen, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(bestand[4], "noScenos :12");
    // Each block: an empty line, the steps line and exactly the 12 scenario rows.
    for (std::size_t i = 0; i < bestand.size(); ++i)
        if (bestand[i].rfind("Setpunten: ", 0) == 0) {
            ++punten;
            EXPECT_EQ(bestand[i - 1], "");
            const std::size_t einde = std::min(bestand.size(), i + 13);
            for (std::size_t k = i + 1; k < einde; ++k)
                EXPECT_EQ(bestand[k].rfind("S", 0), 0u) << k; // a scenario row
        }
    EXPECT_EQ(punten, 3);
    EXPECT_EQ(bestand.size(), 8 + 2u + 3 * 14u);
}

TEST_F(VariantRuns, RulesOfOneSetShareItsSteps) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    Rule(2, {"1", "R_BO2", "breed", "1", "5", "min", "5"}); // its count is not the set's
    Rule(3, {"2", "R_BW1", "breed", "1", "2", "min", "2"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    EXPECT_EQ(nrsets, 2);
    EXPECT_EQ(nrregels, 3);
    EXPECT_EQ(sets[1].nosteps, 2);
    EXPECT_EQ(sets[2].nosteps, 1);
    EXPECT_EQ(ZetVariantSet(1, 2), "");
    EXPECT_NEAR(Opening("R_BO1").breed, 3.0, 1e-9);
    EXPECT_NEAR(Opening("R_BO2").breed, 1 + 2 * 4.0 / 4, 1e-9); // step 2 of its own 4 steps
    EXPECT_NEAR(Opening("R_BW1").breed, 3.0, 1e-9);             // set 2 untouched
}

TEST_F(VariantRuns, WidthsEndsAndFixedSides) {
    ClearRules();
    TOpening& o = Opening("R_BO1");
    const int g = FindGevelByName(o.g_name);
    gevels[g].breed = 10.0;
    gevels[g].wanddikte = 0.3;
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "center", "3"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    for (int stap = 0; stap <= 2; ++stap) {
        PasRegelToe(1, stap);
        EXPECT_NEAR(o.breed, 1.0 + stap, 1e-9) << stap;
    }
    Grid().setCell(5, 1, "max");
    GridNaarRegels(Grid());
    PasRegelToe(1, 2);
    EXPECT_NEAR(o.breed, 9.39, 1e-9);
    Grid().setCell(4, 1, "min");
    GridNaarRegels(Grid());
    PasRegelToe(1, 0);
    EXPECT_NEAR(o.breed, 0.3, 1e-9);

    // An opening at position 2, width 1, widened to 3.
    const struct {
        const char* fix;
        double rechts;
    } gevallen[] = {{"center", 1.0}, {"max", 0.0}, {"min", 2.0}, {"anders", 7.5}};
    for (const auto& geval : gevallen) {
        o.rechts = 2.0;
        o.breed = 1.0;
        Rule(1, {"1", "R_BO1", "breed", "1", "3", geval.fix, "3"});
        GridNaarRegels(Grid()); // keeps position 2 and width 1
        o.rechts = 7.5;
        PasRegelToe(1, 2);
        EXPECT_NEAR(o.breed, 3.0, 1e-9) << geval.fix;
        EXPECT_NEAR(o.rechts, geval.rechts, 1e-9) << geval.fix;
    }
}

TEST_F(VariantRuns, ReductionAndRequirementRules) {
    const struct {
        const char* aspect;
        const char* begin;
        bool reductie0, reductieLater;
        double vref0, vrefLater;
    } gevallen[] = {{"reductie", "ja", true, false, 60, 60},
                    {"reductie", "nee", false, true, 60, 60},
                    {"wbo-eis", "30", false, false, 30, 60},
                    {"wbo-eis", "60", false, false, 60, 30}};
    for (const auto& g : gevallen) {
        ClearRules();
        Rule(1, {"1", "BG_Oost", g.aspect, g.begin, "", "", "3"});
        ASSERT_EQ(GridNaarRegels(Grid()), 0);
        bool via = false;
        Tbrandruimte& b = brandruimtes[FindBrandruimteByName("BG_Oost", via)];
        b.reductie = false;
        b.Vref = 60;
        for (int stap : {0, 1, 2}) {
            PasRegelToe(1, stap);
            EXPECT_EQ(b.reductie, stap == 0 ? g.reductie0 : g.reductieLater) << g.aspect << g.begin << stap;
            EXPECT_EQ(b.Vref, stap == 0 ? g.vref0 : g.vrefLater) << g.aspect << g.begin << stap;
        }
    }
}

TEST_F(VariantRuns, RefusedRowsAreNamedAndChangeNothing) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    sets[1].stap = 2;
    const struct {
        std::vector<std::string> regel;
        std::string melding;
    } gevallen[] = {
        {{"1", "R_BO2", "breed", "1", "3", "min", "1"}, "Variantentabel rij 2: nrvarianten moet minstens 2 zijn"},
        {{"1", "R_BO2", "breed", "1", "3", "min", "0"}, "Variantentabel rij 2: nrvarianten moet minstens 2 zijn"},
        {{"1", "R_BO2", "breed", "1", "3", "min", "-2"}, "Variantentabel rij 2: nrvarianten moet minstens 2 zijn"},
        {{"0", "R_BO2", "breed", "1", "3", "min", "3"}, "Variantentabel rij 2: het setnummer moet minstens 1 zijn"},
        {{"3", "R_BO2", "breed", "1", "3", "min", "3"},
         "Variantentabel rij 2: set 3 moet set 2 zijn (sets oplopend nummeren, regels van een set onder elkaar)"},
    };
    for (const auto& g : gevallen) {
        Rule(2, g.regel);
        std::string melding;
        EXPECT_EQ(GridNaarRegels(Grid(), &melding), 2);
        EXPECT_EQ(melding, g.melding);
        EXPECT_EQ(nrregels, 1);
        EXPECT_EQ(nrsets, 1);
        EXPECT_EQ(sets[1].stap, 2);
    }
    // Nine sets are read; a tenth is refused with its row.
    ClearRules();
    for (int s = 1; s <= 10; ++s)
        Rule(s, {std::to_string(s), "R_BO1", "breed", "1", "3", "min", "2"});
    std::string melding;
    EXPECT_EQ(GridNaarRegels(Grid(), &melding), 10);
    EXPECT_EQ(melding, "Variantentabel rij 10: meer dan 9 sets");
    EXPECT_EQ(nrsets, 1);
    Rule(10, {});
    EXPECT_EQ(GridNaarRegels(Grid()), 0);
    EXPECT_EQ(nrsets, 9);
    // The window shows the refusal and leaves its sliders alone.
    Rule(10, {"10", "R_BO1", "breed", "1", "3", "min", "2"});
    variantenform->btnGrid2values.click();
    EXPECT_EQ(LastMessage(), "Variantentabel rij 10: meer dan 9 sets");
}

TEST_F(VariantRuns, ReadingRulesPutsEverySetBackAtStepZero) {
    ClearRules();
    for (int s = 1; s <= 7; ++s)
        Rule(s, {std::to_string(s), "R_BO1", "breed", "1", "3", "min", "3"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    ZetSetStappen(AantalVariantStappen()); // an earlier study left every set at its last step
    ASSERT_EQ(sets[6].stap, 2);
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    for (int k = 1; k <= maxsets; ++k)
        EXPECT_EQ(sets[k].stap, 0) << k;
}

// A study of seven sets written to its results file and read back through "ReadResult": the rules come back into a
// grid that grows to hold them, with their sets and sliders, and every data line keeps the step of every set.
TEST_F(VariantRuns, ReadResultRestoresRulesSetsAndEveryStep) {
    TempDir dir{"qv_varianten"};
    const std::string model = (dir.path() / "demo.npr").string();
    WriteInputFile(model, false);
    invoerbestand = model;
    ClearRules();
    for (int s = 1; s <= 12; ++s)
        Rule(s, {std::to_string(std::min(s, 7)), "R_BO1", "breed", "1", "3", "min", "2"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    ASSERT_EQ(nrsets, 7);
    nrbatchstappen = 1;
    const int stap = 1 + (1 + 32 + 64); // step 1 has every set at 0; sets 1, 6 and 7 at step 1
    ASSERT_EQ(PasVariantStapToe(stap), "");
    ASSERT_EQ(sets[6].stap, 1);
    const std::string file = (dir.path() / "resultaten.csv").string();
    batchkopschrijven = true;
    ASSERT_TRUE(SchrijfVariantResultaat(file, true, true, model, Form1->StringGrid0, &Grid()));

    Grid().setRowCount(3);
    InitVariantTabel(Grid());
    InitVariantRegels();
    bestandgewijzigd = false;
    ui::Headless().scriptFiles({file});
    variantenform->btnReadResult.click();
    EXPECT_EQ(Grid().rowCount(), 13);
    EXPECT_EQ(Grid().cell(1, 12), "7");
    EXPECT_EQ(nrregels, 12);
    EXPECT_EQ(nrsets, 7);
    EXPECT_TRUE(variantenform->TrackBar4.visible());
    ASSERT_EQ(nrdataregels, 12);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(variantdata.dataregels[12].setpunten[k], k == 1 || k >= 6 ? 1 : 0) << k;
}

// A width rule whose value is no number stops its set; the rules applied before it keep their change.
TEST_F(VariantRuns, BadWidthStopsItsSetAndKeepsEarlierChanges) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    Rule(2, {"1", "R_BO2", "breed", "breed", "3", "min", "3"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    EXPECT_NE(ZetVariantSet(1, 2), "");
    EXPECT_NEAR(Opening("R_BO1").breed, 3.0, 1e-9);
    EXPECT_NEAR(Opening("R_BO2").breed, 3.0, 1e-9); // as typed in the demo model
    EXPECT_NE(PasVariantStapToe(3), "");
}

// The hidden list of the results opposite: every read-back line whose number holds "@".
TEST_F(VariantRuns, OppositeResultsAreListed) {
    variantdata.dataregels.assign(4, Tdataregel{});
    const struct {
        const char* nr;
        double kw;
        const char* commentaar;
    } regels[] = {{"@1", 5.25, "Ok"}, {"2", 9.0, "boven"}, {"@3", 12.0, "te hoog"}};
    for (int k = 1; k <= 3; ++k) {
        variantdata.dataregels[k].calc_nr = regels[k - 1].nr;
        variantdata.dataregels[k].kWm2 = regels[k - 1].kw;
        variantdata.dataregels[k].Commentaar = regels[k - 1].commentaar;
    }
    nrdataregels = 3;
    variantenform->Button2.click();
    EXPECT_EQ(LastMessage(), "05.3 Ok\r12.0 te hoog\r");
}

TEST_F(VariantRuns, StudyWithoutModelFileIsRefused) {
    invoerbestand.clear();
    variantenform->startvars.click();
    EXPECT_EQ(LastMessage(), "Sla eerst het invoerbestand op (xxxx.npr) ");
    EXPECT_FALSE(Form1->VariantTimer.enabled());
    EXPECT_FALSE(batchloopt);
}

// A study on one set of three variants, run by the main window's timer on one worker: the results file beside the
// model holds the header block once and one block per step, each with the step's own set step and its calculated
// rows; the window ends on the last variant with its rows, as one undo step.
TEST_F(VariantRuns, StudyWritesHeaderOnceAndEveryStepsOwnBlock) {
    TempDir dir{"qv_studie"};
    const std::string model = dir.file("demo.npr");
    WriteInputFile(model, false);
    invoerbestand = model;
    const int werkers = rekenkernen;
    rekenkernen = 1;
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    const int rij = FindOpeningByName("R_BO1");
    BewaarInvoerStap(true);
    bestandgewijzigd = false;
    variantenform->startvars.click();
    ASSERT_TRUE(batchloopt);
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !batchloopt && !OnbewaaktBezig(); }, 120000));
    rekenkernen = werkers;
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");

    const auto regels = os::DecodeTextLines(ReadAll(dir.file("resultaten.csv")));
    std::vector<std::string> punten;
    int koppen = 0;
    std::vector<std::vector<std::string>> blokken;
    for (const std::string& r : regels) {
        koppen += r == "Variantentabel";
        if (r.rfind("Setpunten: ", 0) == 0) {
            punten.push_back(r.substr(11));
            blokken.emplace_back();
        } else if (!blokken.empty() && !r.empty()) {
            blokken.back().push_back(r);
        }
    }
    EXPECT_EQ(koppen, 1);
    EXPECT_EQ(regels[2], "noBatches:3");
    EXPECT_EQ(punten, (std::vector<std::string>{"0", "1", "2"}));
    ASSERT_EQ(blokken.size(), 3u);
    for (const auto& blok : blokken) {
        ASSERT_EQ(blok.size(), 12u);
        // Calculated: the result column (10) of each row holds a value.
        for (const std::string& r : blok)
            EXPECT_FALSE(Velden(r)[10].empty()) << r;
    }
    // Widening the opening changes what its scenarios receive: the blocks differ.
    EXPECT_NE(blokken[0], blokken[2]);

    // The window: the last variant (width 3), its rows, the slider at its step, one undo step back to the start.
    EXPECT_NEAR(Opening("R_BO1").breed, 3.0, 1e-9);
    EXPECT_EQ(inputform->StringGrid1.cell(4, rij), "3.000");
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(Join(Form1->StringGrid0.rowCells(r)), blokken[2][static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(variantenform->TrackBar1.position(), 2);
    // The rows shown are the results of the variant shown.
    EXPECT_FALSE(resultatenverouderd);
    EXPECT_FALSE(Form1->Label2.visible());
    EXPECT_TRUE(bestandgewijzigd);
    HerstelInvoerStap();
    EXPECT_EQ(inputform->StringGrid1.cell(4, rij), "3");
}

// A step with input errors gives rows whose comment holds the file's separator ("Fouten in invoer; zie 3Dschermp"):
// its lines keep one field per column, so the whole study reads back, the blocks after it too.
TEST_F(VariantRuns, StepWithInputErrorsReadsBackWhole) {
    TempDir dir{"qv_studie"};
    invoerbestand = dir.file("demo.npr");
    const int werkers = rekenkernen;
    rekenkernen = 1;
    ClearRules();
    Rule(1, {"1", "R_VO1", "breed", "1", "max", "center", "3"});
    variantenform->startvars.click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !batchloopt && !OnbewaaktBezig(); }, 120000));
    rekenkernen = werkers;
    ui::StringGrid regels(nullptr);
    ASSERT_TRUE(LeesVariantResultaat(dir.file("resultaten.csv"), regels, [](const std::string&) { return true; }));
    ASSERT_EQ(nrdataregels, 3 * 12);
    int fouten = 0;
    for (int k = 1; k <= nrdataregels; ++k) {
        const Tdataregel& d = variantdata.dataregels[static_cast<std::size_t>(k)];
        EXPECT_EQ(static_cast<int>(Velden(d.tekst).size()), nrvariantkoppen + 1) << d.tekst; // noheaders counts from 0
        EXPECT_GT(d.Tf, 0.0) << k << ": " << d.tekst;
        EXPECT_EQ(d.setpunten[1], (k - 1) / 12) << k;
        fouten += d.Commentaar == "Fouten in invoer, zie 3Dschermp";
    }
    EXPECT_GT(fouten, 0);
}

// Refused at the start, naming the row: a tenth set and a width that is no number. Nothing runs and nothing changes.
TEST_F(VariantRuns, RefusedStudyStartChangesNothing) {
    TempDir dir{"qv_studie"};
    invoerbestand = dir.file("demo.npr");
    const struct {
        std::vector<std::vector<std::string>> regels;
        std::string melding;
    } gevallen[] = {
        {{{"1", "R_BO1", "breed", "1", "3", "min", "2"},
          {"2", "R_BO2", "breed", "1", "3", "min", "2"},
          {"3", "R_BO1", "breed", "1", "3", "min", "2"},
          {"4", "R_BO1", "breed", "1", "3", "min", "2"},
          {"5", "R_BO1", "breed", "1", "3", "min", "2"},
          {"6", "R_BO1", "breed", "1", "3", "min", "2"},
          {"7", "R_BO1", "breed", "1", "3", "min", "2"},
          {"8", "R_BO1", "breed", "1", "3", "min", "2"},
          {"9", "R_BO1", "breed", "1", "3", "min", "2"},
          {"10", "R_BO1", "breed", "1", "3", "min", "2"}},
         "Variantentabel rij 10: meer dan 9 sets"},
        {{{"1", "R_BO1", "breed", "1", "3", "min", "2"}, {"2", "R_BO2", "breed", "1", "drie", "min", "2"}}, ""},
        {{{"1", "R_BO1", "breed", "1", "3", "min", "1"}}, "Variantentabel rij 1: nrvarianten moet minstens 2 zijn"},
    };
    for (const auto& g : gevallen) {
        ClearRules();
        Rule(1, {"1", "R_VO1", "breed", "1", "2", "min", "4"});
        ASSERT_EQ(GridNaarRegels(Grid()), 0);
        ClearRules();
        for (std::size_t i = 0; i < g.regels.size(); ++i)
            Rule(static_cast<int>(i) + 1, g.regels[i]);
        const std::vector<std::string> openingrijen = inputform->StringGrid1.rowCells(FindOpeningByName("R_BO2"));
        const double breed = Opening("R_BO2").breed;
        ui::Headless().reset();
        bestandgewijzigd = false;
        variantenform->startvars.click();
        if (g.melding.empty())
            EXPECT_EQ(LastMessage().rfind("Variantentabel rij 2: ", 0), 0u) << LastMessage();
        else
            EXPECT_EQ(LastMessage(), g.melding);
        EXPECT_FALSE(batchloopt);
        EXPECT_FALSE(Form1->VariantTimer.enabled());
        EXPECT_FALSE(bestandgewijzigd);
        EXPECT_EQ(inputform->StringGrid1.rowCells(FindOpeningByName("R_BO2")), openingrijen);
        EXPECT_EQ(Opening("R_BO2").breed, breed);
        EXPECT_FALSE(std::filesystem::exists(dir.file("resultaten.csv")));
        // The rules read before stay in force, unless the refusal came after reading them (a bad width).
        if (!g.melding.empty()) {
            EXPECT_EQ(nrregels, 1);
            EXPECT_EQ(sets[1].nosteps, 3);
        }
    }
}

TEST_F(VariantRuns, SlidersMoveSetsExceptDuringABatch) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    Rule(2, {"2", "BG_Oost", "reductie", "ja", "", "", "2"});
    variantenform->btnGrid2values.click();
    EXPECT_TRUE(variantenform->TrackBar1.visible());
    EXPECT_TRUE(variantenform->TrackBar2.visible());
    EXPECT_FALSE(variantenform->TrackBar3.visible());
    EXPECT_EQ(variantenform->TrackBar1.max(), 2);
    EXPECT_EQ(variantenform->TrackBar2.max(), 1);

    const int rij = FindOpeningByName("R_BO1");
    const double voor = Opening("R_BO1").breed;
    bestandgewijzigd = false;
    batchloopt = true;
    variantenform->TrackBar1.setPosition(2);
    EXPECT_EQ(Opening("R_BO1").breed, voor);
    EXPECT_FALSE(bestandgewijzigd);
    batchloopt = false;
    BewaarInvoerStap(true);
    bestandgewijzigd = false;
    variantenform->TrackBar1.setPosition(1);
    EXPECT_NEAR(Opening("R_BO1").breed, 2.0, 1e-9);
    EXPECT_EQ(inputform->StringGrid1.cell(4, rij), "2.000");
    // A slider move is one undo step that marks the model changed.
    EXPECT_TRUE(bestandgewijzigd);
    HerstelInvoerStap();
    EXPECT_EQ(inputform->StringGrid1.cell(4, rij), "3");
    BewaarInvoerStap(true);
    variantenform->TrackBar2.setPosition(1);
    bool via = false;
    EXPECT_FALSE(brandruimtes[FindBrandruimteByName("BG_Oost", via)].reductie);
    EXPECT_EQ(inputform->StringGrid3.cell(5, FindBrandruimteByName("BG_Oost", via)), "nee");
}

// A slider move writes the variant back into the grids from the records: while a cell of the input grids cannot be
// read it is refused with the row named, the slider goes back to its set's step, and grids, records, undo ring and
// results flag stay as they were. A move that goes through makes the results stale.
TEST_F(VariantRuns, SliderRefusedWhileACellCannotBeRead) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    variantenform->btnGrid2values.click();
    ui::StringGrid& open = inputform->StringGrid1;
    open.setCell(3, 5, "x"); // Omh of R_BW2
    ZetResultatenVerouderd(false);
    const std::vector<std::string> rij = open.rowCells(1);
    const int stap = undopositie;
    variantenform->TrackBar1.setPosition(2);
    EXPECT_EQ(LastMessage(), "Verkeerd getal ingevuld gegevens van opening R_BW2: verbeter eerst de invoer, de "
                             "opdracht is niet uitgevoerd....");
    EXPECT_EQ(variantenform->TrackBar1.position(), 0);
    EXPECT_EQ(open.rowCells(1), rij);
    EXPECT_EQ(open.cell(3, 5), "x");
    EXPECT_NEAR(Opening("R_BO1").breed, 3.0, 1e-9);
    EXPECT_EQ(undopositie, stap);
    EXPECT_FALSE(resultatenverouderd);

    open.setCell(3, 5, "0.9");
    variantenform->TrackBar1.setPosition(1);
    EXPECT_EQ(open.cell(4, 1), "2.000");
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
}

// "Tabel": the colour scale 0 to 1200 and the colour table shown; "ReadResult" makes the table initialise itself
// again, even when its dialog is cancelled.
TEST_F(VariantRuns, TabelShowsTheColourTableAndReadResultResetsIt) {
    KleurentabelForm->kleurtabelklaar = true; // shown before: the activation leaves the scale alone
    KleurentabelForm->kleurmin = 5;
    KleurentabelForm->kleurmax = 50;
    variantenform->Button1.click();
    EXPECT_TRUE(KleurentabelForm->visible());
    EXPECT_EQ(KleurentabelForm->kleurmin, 0.0);
    EXPECT_EQ(KleurentabelForm->kleurmax, 1200.0);
    ui::Headless().scriptCancel();
    variantenform->btnReadResult.click();
    EXPECT_FALSE(KleurentabelForm->kleurtabelklaar);
}

// While a study runs, the window's commands that would replace its rules, sets or model do nothing.
TEST_F(VariantRuns, CommandsWaitWhileAStudyRuns) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "1", "3", "min", "3"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    Rule(1, {"1", "R_BO2", "breed", "1", "3", "min", "4"});
    invoerbestand = "/tmp/model.npr";
    batchloopt = true;
    nrbatchstappen = 3;
    for (ui::Button* knop : {&variantenform->btnInit, &variantenform->btnGrid2values, &variantenform->startvars,
                             &variantenform->btnReadResult, &variantenform->btnReload}) {
        knop->click();
        EXPECT_EQ(Grid().cell(2, 1), "R_BO2") << knop->caption();
        EXPECT_EQ(regels[1].objectnaam, "R_BO1") << knop->caption();
        EXPECT_EQ(sets[1].nosteps, 2) << knop->caption();
        EXPECT_EQ(nrbatchstappen, 3) << knop->caption();
        EXPECT_FALSE(Form1->VariantTimer.enabled()) << knop->caption();
    }
    EXPECT_TRUE(ui::Headless().calls().empty());
    batchloopt = false;
}

// Rules written back into a grid read back as the same rules: the variant count, not the step count, in column 7;
// a grid too short grows to the rule's row + 10.
TEST_F(VariantRuns, RulesWrittenBackReadTheSame) {
    ClearRules();
    Rule(1, {"1", "R_BO1", "breed", "min", "max", "center", "3"});
    Rule(2, {"1", "R_BO2", "breed", "1", "2", "max", "3"});
    Rule(3, {"2", "BG_Oost", "reductie", "ja", "nee", "", "2"});
    ASSERT_EQ(GridNaarRegels(Grid()), 0);
    ui::StringGrid terug(nullptr);
    terug.setColCount(8);
    terug.setRowCount(2);
    for (int i = 1; i <= nrregels; ++i)
        RegelNaarGrid(i, terug);
    EXPECT_EQ(terug.rowCount(), 12);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(terug.cell(c, r), Grid().cell(c, r)) << c << "," << r;
    ASSERT_EQ(GridNaarRegels(terug), 0);
    EXPECT_EQ(nrregels, 3);
    EXPECT_EQ(sets[1].nosteps, 2);
    EXPECT_EQ(sets[2].nosteps, 1);
}

TEST_F(VariantRuns, ReloadBeforeReadingAsksForTheFile) {
    variantenform->btnReload.click();
    EXPECT_EQ(LastMessage(), "Open eerst het variantBestand");
}

TEST_F(VariantRuns, InsertDoublesTheSelectedRowAndCtrlDeleteRemovesIt) {
    ClearRules();
    for (int r = 1; r <= 3; ++r)
        Rule(r, {"1", "O" + std::to_string(r), "breed", "1", "3", "min", "3"});
    const int rijen = Grid().rowCount();
    Grid().setSelection({1, 2, 1, 2});
    ui::KeyEvent insert{ui::vk::Insert, 0};
    variantenform->SessieGridKeyUp(insert);
    EXPECT_EQ(Grid().rowCount(), rijen + 1);
    EXPECT_EQ(Grid().cell(2, 2), "O2");
    EXPECT_EQ(Grid().cell(2, 3), "O2");
    EXPECT_EQ(Grid().cell(2, 4), "O3");
    ui::KeyEvent wis{ui::vk::Delete, ui::ssCtrl};
    variantenform->SessieGridKeyUp(wis);
    EXPECT_EQ(Grid().rowCount(), rijen + 1);
    EXPECT_EQ(Grid().cell(2, 2), "O2");
    EXPECT_EQ(Grid().cell(2, 3), "O3");
    EXPECT_EQ(Grid().cell(2, 4), "");
}

} // namespace
} // namespace qvtest
