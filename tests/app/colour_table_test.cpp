// The colour table of a variant study: cell colours and automatic scales as tables, the filling of the table, and
// the window on a study written and read back: its choices, a cell click choosing the variant and the fire in 3D,
// the scale texts, the vertical axis titles and the picture "Print" makes of the whole window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/demo_model.h"
#include "app/kleurschaal.h"
#include "app/variantresultaat.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/kleurentabelfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/nprwriter.h"
#include "model/resultatenbestand.h"
#include "model/resultatenvlag.h"
#include "model/variantregels.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"
#include "platform/ui/morecontrols.h"
#include "platform/ui/stringgrid.h"

namespace qvtest {
namespace {

using namespace qv;

TEST(ColourTable, CellColoursOnTheScale) {
    struct Geval {
        const char* tekst;
        double min, max;
        int rood, groen, blauw;
        ui::Color tekstkleur;
    };
    const ui::Color geel = ui::RGB(255, 255, 0), grijs = ui::RGB(128, 128, 128), zwart = ui::RGB(0, 0, 0);
    const Geval gevallen[] = {
        {"10", 0, 20, 255, 0, 127, geel},     // purple in the middle
        {"20", 0, 20, 255, 255, 0, grijs},    // yellow at the top
        {"0", 0, 20, 0, 0, 255, geel},        // blue at the bottom
        {"-5", 0, 20, 0, 0, 255, geel},       // below the scale: pure blue
        {"14", 0, 20, 255, 101, 76, zwart},   // t = 0.7: black text (0.2 x 510 truncates to 101)
        {"17.2", 0, 20, 255, 183, 35, grijs}, // t = 0.86
        {"3/4", 0, 20, 0, 0, 255, geel},      // two values joined count as 0
        {"veel", 0, 20, 0, 0, 255, geel},     // no number counts as 0
        {"5", 5, 5, 0, 0, 0, geel},           // an empty range counts as 1
        {"1e300", 0, 20, 255, 255, 0, grijs}, // far above: limited, no overflow
        {"0", 10000, -9999, 0, 0, 0, geel},   // the scale of no data: range counts as 1
    };
    for (const Geval& g : gevallen) {
        const Celkleur k = CelKleur(g.tekst, g.min, g.max);
        EXPECT_EQ(k.rood, g.rood) << g.tekst;
        EXPECT_EQ(k.groen, g.groen) << g.tekst;
        EXPECT_EQ(k.blauw, g.blauw) << g.tekst;
        EXPECT_EQ(k.tekst, g.tekstkleur) << g.tekst;
        EXPECT_EQ(k.vlak(), ui::RGB(g.rood, g.groen, g.blauw));
    }
}

TEST(ColourTable, AutomaticScales) {
    struct Geval {
        double min, max, onder, boven;
    };
    const Geval gevallen[] = {
        {3.2, 8.7, 3, 9},  {12, 85, 10, 90}, {120, 1300, 100, 1400}, {0, 2000, 0, 2001}, {10000, -10000, 10000, -9999},
        {5, 14.99, 5, 15}, {5, 15, 0, 20},   {7, 7, 7, 8},           {-3.5, 2, -3, 3}};
    for (const Geval& g : gevallen) {
        double onder = 0, boven = 0;
        AutoSchaal(g.min, g.max, onder, boven);
        EXPECT_DOUBLE_EQ(onder, g.onder) << g.min << " " << g.max;
        EXPECT_DOUBLE_EQ(boven, g.boven) << g.min << " " << g.max;
    }
}

TEST(ColourTable, NumberTextsOfTheCells) {
    struct Geval {
        const char* signaal;
        const char* tekst;
        bool getal;
    };
    const Geval gevallen[] = {{"3.14159", "3.14", true}, {"9.999", "10.00", true}, {"12.345", "12.3", true},
                              {"123.5", "124", true},    {"-2.5", "-2.50", true},  {"", "0.00", true},
                              {"veel", "veel", false}};
    for (const Geval& g : gevallen) {
        bool getal = false;
        double v = 0;
        EXPECT_EQ(CelTekst(g.signaal, getal, v), g.tekst) << g.signaal;
        EXPECT_EQ(getal, g.getal) << g.signaal;
    }
}

// Two sets of 3 variants: step numbers 1 to 3 along both axes and nine data cells; two lines in one cell joined.
class ColourTableData : public ::testing::Test {
protected:
    void SetUp() override {
        InitDeclaratie();
        nrsets = 2;
        sets[1].nosteps = 2;
        sets[2].nosteps = 2;
        nrvariantkoppen = 10;
        variantdata.dataregels.assign(1, {});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Regel("@1", "B1", "O1", std::to_string(10 * y + x), x, y);
    }
    void Regel(const std::string& calc, const std::string& b, const std::string& o, const std::string& waarde, int x,
               int y) {
        Tdataregel d;
        d.calc_nr = calc;
        d.BrandruimteNaam = b;
        d.openingNaam = o;
        d.signalen.assign(11, "");
        d.signalen[10] = waarde;
        d.setpunten[1] = x;
        d.setpunten[2] = y;
        variantdata.dataregels.push_back(d);
        nrdataregels = static_cast<int>(variantdata.dataregels.size()) - 1;
    }
    Tabelkeuze Keuze() const {
        Tabelkeuze k;
        k.brandruimte = "B1";
        k.opening = "O1";
        k.signaalindex = 10;
        return k;
    }
    ui::StringGrid tabel_;
    double min_ = 0, max_ = 0;
};

TEST_F(ColourTableData, TwoSetsOfThreeVariantsGiveFourByFourCells) {
    VulTabel(tabel_, Keuze(), min_, max_);
    ASSERT_EQ(tabel_.rowCount(), 4);
    ASSERT_EQ(tabel_.colCount(), 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(tabel_.cell(i, 0), std::to_string(i));
        EXPECT_EQ(tabel_.cell(0, i), std::to_string(i));
    }
    EXPECT_EQ(tabel_.cell(0, 0), "");
    EXPECT_EQ(tabel_.cell(1, 1), "0.00");
    EXPECT_EQ(tabel_.cell(3, 1), "2.00");
    EXPECT_EQ(tabel_.cell(1, 3), "20.0");
    EXPECT_EQ(tabel_.cell(3, 3), "22.0");
    EXPECT_DOUBLE_EQ(min_, 0);
    EXPECT_DOUBLE_EQ(max_, 22);
}

TEST_F(ColourTableData, OnlyTheChosenLinesCountAndSharedCellsJoin) {
    Regel("@2", "B1", "O1", "7.5", 1, 1);  // same cell as (x 1, y 1)
    Regel("*3", "B1", "O1", "99", 2, 2);   // another search sign
    Regel("@4", "B2", "O1", "98", 0, 0);   // another compartment
    Regel("@5", "B1", "O2", "97", 0, 0);   // another opening
    Regel("@6", "B1", "O1", "veel", 0, 2); // no number: shown as it is
    Regel("@7", "B1", "O1", "1", -1, 40);  // steps outside the table: no cell
    Regel("@8", "b1", "o1", "5", 0, 1);    // the same compartment and opening typed in another case
    VulTabel(tabel_, Keuze(), min_, max_);
    EXPECT_EQ(tabel_.cell(1, 2), "10.0/5.00");
    EXPECT_EQ(tabel_.cell(2, 2), "11.0/7.50");
    EXPECT_EQ(tabel_.cell(3, 3), "22.0");
    EXPECT_EQ(tabel_.cell(1, 1), "0.00");
    EXPECT_EQ(tabel_.cell(1, 3), "20.0/veel");
    EXPECT_EQ(tabel_.cell(0, 0), "");
    EXPECT_DOUBLE_EQ(max_, 22);
    EXPECT_EQ(CelKleur(tabel_.cell(2, 2), 0, 20).blauw, 255); // coloured as 0

    Tabelkeuze omhoog = Keuze();
    omhoog.zoekteken = "*";
    VulTabel(tabel_, omhoog, min_, max_);
    EXPECT_EQ(tabel_.cell(3, 3), "99.0");
    EXPECT_EQ(tabel_.cell(1, 1), "");
    EXPECT_DOUBLE_EQ(min_, 99);
}

TEST_F(ColourTableData, WithoutLinesOnlyTheStepNumbersStay) {
    nrdataregels = 0;
    VulTabel(tabel_, Keuze(), min_, max_);
    EXPECT_EQ(tabel_.cell(1, 1), "");
    EXPECT_EQ(tabel_.cell(3, 0), "3");
    EXPECT_DOUBLE_EQ(min_, 10000);
    EXPECT_DOUBLE_EQ(max_, -10000);
}

// A study of the demo model: set 1 widens opening R_BO1 from 1 to 3 m (centred), set 2 opening R_BO2 from 1 to 2 m;
// scenario S01 searches upward ("*") with its step number as the "omhoog" value.
// The middle of the table's last cell in window coordinates: the grid's columns and rows with one-pixel lines.
ui::Point LaatsteCelMidden(const TKleurentabelForm& f) {
    int x = f.tabel.left(), y = f.tabel.top();
    for (int c = 0; c + 1 < f.tabel.colCount(); ++c)
        x += f.tabel.colWidth(c) + 1;
    for (int r = 0; r + 1 < f.tabel.rowCount(); ++r)
        y += f.tabel.rowHeight(r) + 1;
    return {x + f.tabel.colWidth(f.tabel.colCount() - 1) / 2, y + f.tabel.rowHeight(f.tabel.rowCount() - 1) / 2};
}

class ColourTableWindow : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        TypeDemoModel();
        GridsToModel();
        model_ = dir_.file("demo.npr");
        WriteInputFile(model_, false);
        varianten_.setColCount(8);
        varianten_.setRowCount(10);
        const std::vector<std::vector<std::string>> rijen = {
            {"", "setnr", "object", "aspect", "beginwaarde", "eindwaarde", "fixeren", "nrvarianten"},
            {"", "1", "R_BO1", "breed", "1", "3", "center", "3"},
            {"", "2", "R_BO2", "breed", "1", "2", "min", "3"}};
        for (int r = 0; r < 3; ++r)
            varianten_.setRowCells(r, rijen[r]);
        ASSERT_EQ(GridNaarRegels(varianten_), 0);
        ASSERT_EQ(nrsets, 2);
        nrbatchstappen = 9;
        batchkopschrijven = true;
        const std::string file = dir_.file("resultaten.csv");
        ui::StringGrid& g = Form1->StringGrid0;
        g.setCell(0, 1, "*S01");
        for (int s = 0; s < 9; ++s) {
            sets[1].stap = s % 3;
            sets[2].stap = s / 3;
            g.setCell(5, 1, std::to_string(s));
            ASSERT_TRUE(SchrijfVariantResultaat(file, batchkopschrijven, true, model_, g, &varianten_));
            batchkopschrijven = false;
        }
        InitResultatenState();
        ui::Headless().scriptResult(ui::mrNo);
        ASSERT_TRUE(LeesVariantResultaatInVenster(file, varianten_));
        GridNaarRegels(varianten_);
        ui::Headless().reset();
    }
    static double Breedte(const char* opening) { return openingen[FindOpeningByName(opening)].breed; }

    std::string model_;
    ui::StringGrid varianten_;
    TempDir dir_{"qv_colours"};
};

TEST_F(ColourTableWindow, ActivationFillsTheChoicesAndTheTable) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.ToonTabel();
    f.FormActivate();
    EXPECT_TRUE(f.kleurtabelklaar);
    EXPECT_EQ(f.comboBrandruimte.item(0), "BG_Oost");
    EXPECT_EQ(f.comboBrandruimte.itemIndex(), 0);
    EXPECT_EQ(f.ComboObsOpening.items(), (std::vector<std::string>{"R_BO1", "R_BO2", "R_BO3"}));
    EXPECT_EQ(f.comboSignaal.text(), "omhoog");
    EXPECT_EQ(f.zoekteken, "*");
    EXPECT_EQ(f.comboSetXas.items(), (std::vector<std::string>{"Set:1", "Set:2"}));
    EXPECT_EQ(f.comboSetYas.itemIndex(), 1);
    ASSERT_EQ(f.tabel.colCount(), 4);
    ASSERT_EQ(f.tabel.rowCount(), 4);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(f.tabel.cell(x + 1, y + 1), std::to_string(x + 3 * y) + ".00");
    // The automatic scale of 0..8.
    EXPECT_EQ(f.comboKleurMin.text(), "0");
    EXPECT_EQ(f.comboKleurMax.text(), "9");
    EXPECT_DOUBLE_EQ(f.kleurmax, 9);
    EXPECT_EQ(f.xtitel1, "Opening: R_BO1: breed  van [1 - 3] in 2 stappen");
    EXPECT_EQ(f.ytitel1, "Opening: R_BO2: breed  van [1 - 2] in 2 stappen");
    EXPECT_EQ(f.lblXastitel1.caption(), f.xtitel1);
    EXPECT_EQ(f.lblBestand.caption(), "resultaten");
    // A data cell is drawn in its colour: 8 at the top of 0..9.
    const ui::CellStyle st = f.tabel.drawStyle(3, 3);
    EXPECT_EQ(st.brushColor, CelKleur("8.00", 0, 9).vlak());
    EXPECT_EQ(st.fontColor, ui::RGB(128, 128, 128));
    // A second activation leaves the table as it is.
    f.tabel.setCell(1, 1, "x");
    f.FormActivate();
    EXPECT_EQ(f.tabel.cell(1, 1), "x");
}

TEST_F(ColourTableWindow, ACellClickPutsTheModelInThatVariantAndChoosesTheFireIn3D) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    // Step 2 of both sets is where the initialisation left the model.
    EXPECT_NEAR(Breedte("R_BO2"), 2.0, 1e-9);
    batchloopt = true;
    ASSERT_TRUE(f.tabel.focusCell(3, 2));
    f.tabel.click();
    batchloopt = false;
    EXPECT_NEAR(Breedte("R_BO2"), 2.0, 1e-9); // nothing while a batch runs

    visualform->vfBrandcombo.setItemIndex(0);
    f.tabel.click();
    EXPECT_NEAR(Breedte("R_BO1"), 3.0, 1e-9);
    EXPECT_NEAR(openingen[FindOpeningByName("R_BO1")].rechts, 2.0, 1e-9);
    EXPECT_NEAR(Breedte("R_BO2"), 1.5, 1e-9);
    EXPECT_NEAR(openingen[FindOpeningByName("R_BO2")].rechts, 7.0, 1e-9);
    EXPECT_EQ(visualform->vfBrandcombo.text(), "BG_Oost");
    EXPECT_EQ(visualform->vfBrandcombo.item(brandcomboindex), "BG_Oost");

    ASSERT_TRUE(f.tabel.focusCell(1, 3));
    f.tabel.click();
    EXPECT_NEAR(Breedte("R_BO1"), 1.0, 1e-9);
    EXPECT_NEAR(openingen[FindOpeningByName("R_BO1")].rechts, 3.0, 1e-9);
    EXPECT_NEAR(Breedte("R_BO2"), 2.0, 1e-9);
}

// A study whose scenario typed the fire in another case than the compartment: the table shows its rows with the
// titles of the compartment's rules, and a click chooses that compartment as the fire of the 3D view.
TEST_F(ColourTableWindow, AFireTypedInAnotherCaseIsThatCompartment) {
    for (int k = 1; k <= nrdataregels; ++k) {
        Tdataregel& d = variantdata.dataregels[static_cast<size_t>(k)];
        ASSERT_GT(d.signalen.size(), 2u);
        d.BrandruimteNaam = d.signalen[2] = "bg_oost";
    }
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    ASSERT_EQ(f.kleurbrandruimte, "bg_oost");
    EXPECT_EQ(f.tabel.cell(3, 3), "8.00");
    EXPECT_EQ(f.xtitel1, "Opening: R_BO1: breed  van [1 - 3] in 2 stappen");
    visualform->vfBrandcombo.setItemIndex(0);
    ASSERT_TRUE(f.tabel.focusCell(3, 2));
    f.tabel.click();
    EXPECT_EQ(visualform->vfBrandcombo.text(), "BG_Oost");
}

// The set table holds nine sets: a grid with a tenth is refused at that row, and the rules read before stay.
// Every cell of the three input grids.
std::vector<std::vector<std::string>> InvoerCellenKleurentabel() {
    std::vector<std::vector<std::string>> uit;
    for (const ui::StringGrid* g : {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
        for (int r = 0; r < g->rowCount(); ++r)
            uit.push_back(g->rowCells(r));
    return uit;
}

// A click that puts the model into another variant is one undo step and makes the results stale. While a cell of
// the input grids cannot be read the click is refused with the row named: the grids would be written back from
// records that lack it. Grids, records, undo ring and results flag then stay as they were.
TEST_F(ColourTableWindow, ACellClickIsOneUndoStepAndIsRefusedWhileACellCannotBeRead) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    ui::StringGrid& open = inputform->StringGrid1;
    const int rij = FindOpeningByName("R_BO1");
    const std::string breed = open.cell(4, rij);
    BewaarInvoerStap(true);
    ZetResultatenVerouderd(false);
    stapbron.clear();
    const int stap = undopositie;
    ASSERT_TRUE(f.tabel.focusCell(1, 1));
    f.tabel.click();
    EXPECT_EQ(open.cell(4, rij), "1.000");
    EXPECT_EQ(undopositie, stap % 100 + 1);
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
    HerstelInvoerStap();
    EXPECT_EQ(open.cell(4, rij), breed);

    open.setCell(3, 2, "x"); // Omh of R_BO2
    ZetResultatenVerouderd(false);
    const auto cellen = InvoerCellenKleurentabel();
    const int terug = undopositie;
    ui::Headless().reset();
    ASSERT_TRUE(f.tabel.focusCell(3, 3));
    f.tabel.click();
    const ui::MessageRequest* m = ui::Headless().lastMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "Verkeerd getal ingevuld gegevens van opening R_BO2: verbeter eerst de invoer, de opdracht is "
                       "niet uitgevoerd....");
    EXPECT_EQ(InvoerCellenKleurentabel(), cellen);
    EXPECT_NEAR(Breedte("R_BO1"), 3.0, 1e-9);
    EXPECT_EQ(undopositie, terug);
    EXPECT_FALSE(resultatenverouderd);
}

TEST_F(ColourTableWindow, ATenthSetIsRefusedAndTheRulesStay) {
    ui::StringGrid g;
    g.setColCount(8);
    g.setRowCount(12);
    for (int r = 1; r <= 10; ++r)
        g.setRowCells(r, {"", std::to_string(r), "R_BO1", "breed", "1", "2", "min", "2"});
    sets[7].stap = 1;
    const int regelsVoor = nrregels;
    const int setsVoor = nrsets;
    EXPECT_EQ(GridNaarRegels(g), 10);
    EXPECT_EQ(nrsets, setsVoor);
    EXPECT_EQ(nrregels, regelsVoor);
    EXPECT_EQ(sets[7].stap, 1);
}

TEST_F(ColourTableWindow, AScaleTextThatIsNoNumberIsRefused) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    f.comboKleurMin.userEditText("laag");
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Kleurminval is geen getal!");
    EXPECT_DOUBLE_EQ(f.kleurmin, 0);
    f.comboKleurMax.userEditText("");
    EXPECT_DOUBLE_EQ(f.kleurmax, 0); // an empty text reads as 0
    f.comboKleurMax.userEditText("x");
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Kleurmaxval is geen getal!");
    f.comboKleurMax.userEditText("200");
    EXPECT_DOUBLE_EQ(f.kleurmax, 200);
}

TEST_F(ColourTableWindow, PrintAsksWhereToSaveItsJpeg) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    const std::string jpg = dir_.file("tabel.jpg");
    ui::Headless().scriptCancel();
    f.btnPrintForm.click();
    EXPECT_FALSE(std::filesystem::exists(jpg));
    ui::Headless().scriptFiles({jpg});
    f.btnPrintForm.click();
    ASSERT_EQ(ui::Headless().calls().size(), 2u);
    EXPECT_EQ(ui::Headless().calls()[1].file.filter, "JPEG (*.jpg)|*.jpg");
    scene::Image beeld;
    ASSERT_TRUE(picture::ReadPicture(jpg, beeld));
    EXPECT_GT(beeld.width, 4 * f.tabel.colWidth(1));
    // The last cell is yellow-grey at the top of the scale: much red and green, little blue.
    const ui::Point m = LaatsteCelMidden(f);
    const std::uint8_t* p = beeld.pixel(m.x, m.y);
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 150);
    EXPECT_LT(p[2], 80);
}

// The vertical axis titles and the picture "Print" makes of the whole window.
class ColourTableAxes : public ColourTableWindow {};

TEST_F(ColourTableAxes, VerticalTitlesRunDownTheStripLeftOfTheTable) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    // The vertical axis is set 2: opening R_BO2 of the chosen compartment.
    ASSERT_EQ(f.ytitel1, "Opening: R_BO2: breed  van [1 - 2] in 2 stappen");
    EXPECT_LE(f.pbYtitels.left() + f.pbYtitels.width(), f.tabel.left());
    EXPECT_GE(f.pbYtitels.top() + f.pbYtitels.height(), f.tabel.top() + f.tabel.height());
    const auto titels = [&f] {
        std::vector<ui::DrawOp> t;
        for (const ui::DrawOp& op : f.pbYtitels.paint())
            if (op.kind == ui::DrawOp::Kind::Text) t.push_back(op);
        return t;
    };
    std::vector<ui::DrawOp> t = titels();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, f.ytitel1);
    EXPECT_EQ(t[0].points[0], (ui::Point{50, 60}));
    EXPECT_EQ(t[1].text, f.ytitel2);
    EXPECT_EQ(t[1].points[0], (ui::Point{25, 60}));
    for (const ui::DrawOp& op : t) {
        EXPECT_EQ(op.font.orientation, -900); // running downward
        EXPECT_EQ(op.font.name, "Arial");
        EXPECT_EQ(op.font.size, 14);
    }
    // Another vertical set: the strip shows the new title at its next paint.
    f.comboSetYas.setItemIndex(0);
    f.comboSetYasChange();
    EXPECT_EQ(f.ytitel1, "Opening: R_BO1: breed  van [1 - 3] in 2 stappen");
    t = titels();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, f.ytitel1);
}

TEST_F(ColourTableAxes, PrintPicturesTheWholeWindowWithItsTitlesAndPutsItOnTheClipboard) {
    TKleurentabelForm& f = *KleurentabelForm;
    f.FormActivate();
    ui::Clipboard::setAsText("oud");
    ui::Headless().scriptCancel();
    f.btnPrintForm.click();
    ui::Bitmap bord;
    ASSERT_TRUE(ui::Clipboard::asPicture(bord));
    EXPECT_EQ(bord.width, f.width());
    EXPECT_EQ(bord.height, f.height());
    scene::Image beeld;
    ASSERT_TRUE(f.Afdruk(beeld));
    EXPECT_EQ(bord.rgba, beeld.rgba);
    // The last table cell in its colour at its place in the window; the title strip in the window's face.
    const ui::Point m = LaatsteCelMidden(f);
    const std::uint8_t* p = beeld.pixel(m.x, m.y);
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 150);
    EXPECT_LT(p[2], 80);
    const std::uint8_t* strook = beeld.pixel(5, f.height() - 5);
    EXPECT_EQ(strook[0], 0xF0);
    EXPECT_EQ(strook[2], 0xF0);
    // The picture holds both title kinds: the vertical ones turned downward, the horizontal ones as they stand.
    const ui::Canvas c = f.Vensterbeeld();
    bool ytitel = false, xtitel = false, paneel = false;
    for (const ui::DrawOp& op : c.ops()) {
        if (op.kind != ui::DrawOp::Kind::Text) continue;
        ytitel |= op.text == f.ytitel1 && op.font.orientation == -900;
        xtitel |= op.text == f.xtitel1 && op.font.orientation == 0 && op.points[0].x == f.lblXastitel1.left();
        paneel |= op.text == "AutoScale";
    }
    EXPECT_TRUE(ytitel);
    EXPECT_TRUE(xtitel);
    EXPECT_TRUE(paneel);
}

} // namespace
} // namespace qvtest
