// Services on the model tables used across the program: facade look-up, compositions, ring positions, the reset
// of single-sided openings, the scenario of a grid row, the undo snapshot, the release of pooled scene objects and
// the grid pre-check of the input screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/scene_pool.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"
#include "model/modelservices.h"
#include "view3d/scenepool.h"

namespace {

using namespace qv;

class ModelServices : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        CreateForms();
        qvtest::EmptyInputGrids();
    }
    void TearDown() override { DestroyForms(); }

    // The tables get room for 16 records at once, so references to added records stay valid within a test.
    template <typename T, typename A> static void Room(std::vector<T, A>& table, int count) {
        ASSERT_LT(count, 15);
        if (table.size() < 16) {
            table.resize(16);
        }
    }
    static int AddGevel(const std::string& name) {
        Room(gevels, nrgevels);
        gevels[++nrgevels].name = name;
        return nrgevels;
    }
    static int AddBrandruimte(const std::string& naam, double nivo) {
        Room(brandruimtes, nrbrandruimten);
        Tbrandruimte& b = brandruimtes[++nrbrandruimten];
        b.naam = naam;
        b.nivo = nivo;
        return nrbrandruimten;
    }
    static TOpening& AddOpening(const std::string& name, const std::string& b_name) {
        Room(openingen, nropeningen);
        TOpening& o = openingen[++nropeningen];
        o.name = name;
        o.b_name = b_name;
        return o;
    }
};

TEST_F(ModelServices, ZoekGevelIgnoresCaseOfLettersAToZOnly) {
    AddGevel("Gevel1");
    AddGevel("gevel1");
    AddGevel("café");
    struct Case {
        const char* naam;
        int index;
    };
    const Case cases[] = {{"GEVEL1", 1}, {"gevel1", 1}, {"Café", 3}, {"CAFÉ", 0}, {"gevel", 0}, {"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZoekGevel(c.naam), c.index) << c.naam;
    }
    AddGevel("Nieuw"); // appended facades are seen at once
    EXPECT_EQ(ZoekGevel("NIEUW"), 4);
}

TEST_F(ModelServices, SamenstellingOpmakenNormalisesBlanksAndPlus) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"A+B", "A + B"}, {" A +  B+C ", "A + B + C"}, {"", ""}, {"BC 1", "BC1"}, {"A+B:alias", "A + B:alias"}};
    for (const Case& c : cases) {
        std::string uit = "oud";
        SamenstellingOpmaken(c.in, uit);
        EXPECT_EQ(uit, c.out) << c.in;
    }
}

TEST_F(ModelServices, StelSamenstellingInSortsStoreysByLevel) {
    const int a = AddBrandruimte("A", 6.0);
    const int b = AddBrandruimte("B", 0.0);
    const int c = AddBrandruimte("C", 3.0);
    const int d = AddBrandruimte("D", 3.0);
    const int combi = AddBrandruimte("Combi", 0.0);
    brandruimtes[combi].CombiBranden = {0, a, d, b, c};
    brandruimtes[combi].nrCombiBranden = 4;
    StelSamenstellingIn(combi);
    EXPECT_EQ(brandruimtes[combi].CombiBranden, (std::vector<int>{0, b, d, c, a}));
    EXPECT_EQ(brandruimtes[combi].samenstelling, " B + D + C + A ");

    brandruimtes[combi].nrCombiBranden = 0;
    StelSamenstellingIn(combi);
    EXPECT_EQ(brandruimtes[combi].samenstelling, " ");
}

TEST_F(ModelServices, PositieBlokgevelFindsFirstRingPosition) {
    const int b = AddBrandruimte("BC1", 0.0);
    EXPECT_EQ(PositieBlokgevel(b, 5), 0); // empty ring
    brandruimtes[b].blokgevels = {0, 5, 7, 5};
    brandruimtes[b].nrblokgevels = 3;
    EXPECT_EQ(PositieBlokgevel(b, 5), 1);
    EXPECT_EQ(PositieBlokgevel(b, 7), 2);
    EXPECT_EQ(PositieBlokgevel(b, 9), 0);
    EXPECT_EQ(PositieBlokgevel(0, 5), 0);
    EXPECT_EQ(PositieBlokgevel(99, 5), 0);
}

// A single-sided opening 2 wide, 1.5 high at level 1 with real corners and a bottom band of 0.5 m.
TOpening& SingleSided(TOpening& o, double band) {
    o.enkelzijdig = true;
    o.rLO = {0, 1, 0};
    o.rRO = {2, 1, 0};
    o.rLB = {0, 2.5, 0};
    o.rRB = {2, 2.5, 0};
    o.LO = {0, 1.5, 0};
    o.hoogte = o.hi = 1.0;
    o.nivo = 1.5;
    o.omhoog = 1.0; // as typed: the conversion raises the level only
    o.cos_alfa = 1.0;
    o.breed = 1.0;
    o.brandwerend = band;
    return o;
}

TEST_F(ModelServices, ResetSingleSidedOpeningsTakesTheBandOffOnce) {
    TOpening& o = SingleSided(AddOpening("o1", "BC1"), 0.5);
    ResetSingleSidedOpenings("BC1#sub"); // a sub-compartment resets the openings of its main compartment
    EXPECT_DOUBLE_EQ(o.LO.Y, 1.0);
    EXPECT_DOUBLE_EQ(o.RB.Y, 2.5);
    EXPECT_DOUBLE_EQ(o.hoogte, 1.5);
    EXPECT_DOUBLE_EQ(o.warehoogte, 1.5);
    EXPECT_DOUBLE_EQ(o.nivo, 1.0);
    EXPECT_DOUBLE_EQ(o.omhoog, 1.0); // Omhoog stays as typed
    EXPECT_DOUBLE_EQ(o.breed, 1.0);  // the width stays without a band on the right side
    EXPECT_TRUE(o.enkel_aangepast);

    o.LO = {9, 9, 9};
    ResetSingleSidedOpenings("BC1");
    EXPECT_DOUBLE_EQ(o.LO.X, 9.0); // adjusted once: the second call changes nothing
    EXPECT_DOUBLE_EQ(o.nivo, 1.0);
    EXPECT_DOUBLE_EQ(o.omhoog, 1.0);
}

TEST_F(ModelServices, ResetSingleSidedOpeningsSelectsAndWithoutBandRepeats) {
    TOpening& rechts = SingleSided(AddOpening("r", "BC1"), 0.5);
    rechts.rechtsbrandwerend = true;
    TOpening& zonder = SingleSided(AddOpening("z", "BC1"), 0.0);
    TOpening& ander = SingleSided(AddOpening("a", "BC2"), 0.5);
    TOpening& gewoon = SingleSided(AddOpening("g", "BC1"), 0.5);
    gewoon.enkelzijdig = false;
    TOpening& naamloos = SingleSided(AddOpening("", "BC1"), 0.5);

    ResetSingleSidedOpenings("BC1");
    EXPECT_DOUBLE_EQ(rechts.breed, 2.0); // band on the right: width from the real corners
    EXPECT_DOUBLE_EQ(rechts.nivo, 1.5);  // level unchanged
    EXPECT_TRUE(rechts.enkel_aangepast);
    EXPECT_DOUBLE_EQ(zonder.hoogte, 1.5);
    EXPECT_FALSE(zonder.enkel_aangepast); // without a band it is reset at every call
    for (const TOpening* o : {&ander, &gewoon, &naamloos}) {
        EXPECT_DOUBLE_EQ(o->hoogte, 1.0) << o->name;
        EXPECT_FALSE(o->enkel_aangepast) << o->name;
    }
    zonder.hoogte = 7.0;
    ResetSingleSidedOpenings("BC1");
    EXPECT_DOUBLE_EQ(zonder.hoogte, 1.5);
}

TEST_F(ModelServices, ScenarioOfGridRow) {
    scenarios.resize(4);
    nrscenarios = 3;
    scenarios[1].gridindex = 4;
    scenarios[2].gridindex = 2;
    scenarios[3].gridindex = 2;
    EXPECT_EQ(ScenarioOfGridRow(2), 2);
    EXPECT_EQ(ScenarioOfGridRow(4), 1);
    EXPECT_EQ(ScenarioOfGridRow(3), 0);
    nrscenarios = 0;
    EXPECT_EQ(ScenarioOfGridRow(4), 0);
}

TEST_F(ModelServices, BewaarInvoerStapStoresAllFourGrids) {
    inputform->StringGrid2.setCell(1, 3, "gevelX");
    inputform->StringGrid2.setSelection({1, 3, 1, 3});
    Form1->StringGrid0.setCell(1, 1, "BC1");
    undopositie = undooudste = undonieuwste = 1;
    BewaarInvoerStap(false);
    const Tgridsnapshot& g = undogevelgrid[1];
    ASSERT_EQ(static_cast<int>(g.size()), inputform->StringGrid2.rowCount() + 2);
    ASSERT_EQ(static_cast<int>(g[0].size()), inputform->StringGrid2.colCount() + 2);
    EXPECT_EQ(g[0][0], "3");
    EXPECT_EQ(g[4][2], "gevelX");   // cell (1, 3)
    EXPECT_EQ(g[1][2], "Naam");     // the head row is stored too
    EXPECT_EQ(g.back().back(), ""); // the row and column past the end are empty
    EXPECT_EQ(undoscenariogrid[1][2][2], "BC1");
    EXPECT_EQ(undoopeninggrid[1][1][2], "naam");
    EXPECT_EQ(undobrandruimtegrid[1][1][12], "Gekoppelde gevels");
    EXPECT_EQ(undopositie, 1);

    inputform->StringGrid2.setCell(1, 3, "gevelY");
    BewaarInvoerStap(true);
    EXPECT_EQ(undopositie, 2);
    EXPECT_EQ(undonieuwste, 2);
    EXPECT_EQ(undogevelgrid[2][4][2], "gevelY");
    EXPECT_EQ(undogevelgrid[1][4][2], "gevelX");
}

TEST_F(ModelServices, BewaarInvoerStapRingWrapsAndDropsTheOldest) {
    undopositie = undooudste = undonieuwste = 1;
    BewaarInvoerStap(false);
    for (int i = 0; i < 99; ++i) {
        BewaarInvoerStap(true);
    }
    EXPECT_EQ(undopositie, 100);
    EXPECT_EQ(undooudste, 1);
    BewaarInvoerStap(true);
    EXPECT_EQ(undopositie, 1);
    EXPECT_EQ(undooudste, 2);
    EXPECT_EQ(undonieuwste, 1);
}

TEST_F(ModelServices, BewaarInvoerStapWithGeenundoOnlyResetsTheRememberedTexts) {
    undopositie = undooudste = undonieuwste = 1;
    celnieuw0 = celnieuw1 = celnieuw2 = celnieuw3 = "x";
    geenundo = true;
    invoergewijzigd = false;
    BewaarInvoerStap(true);
    EXPECT_EQ(undopositie, 1);
    EXPECT_TRUE(undogevelgrid[1].empty());
    EXPECT_FALSE(invoergewijzigd);
    for (const std::string* c : {&celnieuw0, &celnieuw1, &celnieuw2, &celnieuw3}) {
        EXPECT_EQ(*c, "error");
    }
}

// A step that moves the ring on always marks the model changed (after a file was read the source is empty); the
// source decides whether the results go stale. A step that overwrites the current slot marks only by its source.
TEST_F(ModelServices, BewaarInvoerStapMarksTheModelChangedByItsSource) {
    struct Case {
        const char* bron;
        bool advance;
        bool gewijzigd;
        bool verouderd;
    };
    const Case cases[] = {
        {"input", true, true, true},  {"3D", true, true, true},  {"form1", true, true, false},
        {"", true, true, false},      {"", false, false, false}, {"form1", false, false, false},
        {"input", false, true, true},
    };
    for (const Case& c : cases) {
        stapbron = c.bron;
        bestandgewijzigd = false;
        resultatenverouderd = false;
        invoergewijzigd = false;
        Form1->Label2.hide();
        BewaarInvoerStap(c.advance);
        EXPECT_EQ(bestandgewijzigd, c.gewijzigd) << c.bron << c.advance;
        EXPECT_EQ(resultatenverouderd, c.verouderd) << c.bron << c.advance;
        EXPECT_EQ(Form1->Label2.visible(), c.verouderd) << c.bron << c.advance;
        EXPECT_TRUE(invoergewijzigd) << c.bron << c.advance;
    }
}

// Gives every container of the 3D view n children, all visible.
void PoolWithChildren(int n) {
    qvtest::FillScenePool(n);
}

TEST_F(ModelServices, GevelGLVrijgevenReturnsObjectsToTheirPools) {
    PoolWithChildren(10);
    const int g = AddGevel("g1");
    gevels[g].voorkantGL = 3;
    gevels[g].achterkantGL = 4;
    gevels[g].omlijningGL = 5;
    gevels[g].naamGL = 12; // beyond the container: ignored, still zeroed
    GevelGLVrijgeven(g);
    EXPECT_EQ(glpolygonen, (TStringList{"3", "4"}));
    EXPECT_EQ(glpolylijnen, (TStringList{"5"}));
    EXPECT_TRUE(glreserve.empty());
    EXPECT_FALSE(qvtest::ChildVisible(visualform->polycube, 3));
    EXPECT_FALSE(qvtest::ChildVisible(visualform->polylijncube, 5));
    EXPECT_EQ(gevels[g].voorkantGL + gevels[g].achterkantGL + gevels[g].omlijningGL + gevels[g].naamGL, 0);

    gevels[0].voorkantGL = 6;
    GevelGLVrijgeven(0); // below 1: nothing
    EXPECT_EQ(gevels[0].voorkantGL, 6);
    EXPECT_EQ(glpolygonen.size(), 2u);
}

TEST_F(ModelServices, OpeningGLVrijgevenReleasesPanesFlamesAndConstructions) {
    PoolWithChildren(20);
    TOpening& o = AddOpening("o1", "BC1");
    o.RaamVlakken.resize(2);
    o.RaamVlakken[0].polyGL = 9; // element 0 is not a pane
    o.RaamVlakken[1].polyGL = 1;
    o.nrvlamvlak = 1;
    o.Vlamvlakken[0].polyGL = 2;
    o.Vlamvlakken[1].polyGL = 3;
    o.Vlamvlakken[50].polyGL = 4;       // drawn under an earlier, larger facet count: released too
    o.ConstructieVlakken[1].polyGL = 5; // the slab of a balcony since removed: released too
    o.OmlijningGL = 6;
    o.NaamGL = 7;
    OpeningGLVrijgeven(1);
    EXPECT_TRUE(o.changed);
    EXPECT_EQ(glpolygonen, (TStringList{"1"}));
    EXPECT_EQ(glvlakken2, (TStringList{"2", "3", "4"}));
    EXPECT_EQ(glvlakken3, (TStringList{"5"}));
    EXPECT_FALSE(qvtest::ChildVisible(visualform->vlamcube, 4));
    EXPECT_FALSE(qvtest::ChildVisible(visualform->constructiecube, 5));
    EXPECT_EQ(o.RaamVlakken[1].polyGL + o.OmlijningGL + o.NaamGL, 0);
    EXPECT_EQ(glreserve, (TStringList{"7"}));

    // A second release finds nothing left to give back.
    OpeningGLVrijgeven(1);
    EXPECT_EQ(glvlakken2.size() + glvlakken3.size(), 4u);
}

TEST_F(ModelServices, ScenarioAndCompartmentReleaseAndPoolReset) {
    PoolWithChildren(10);
    scenarios[0].coneGL = 2; // element 0 is the empty placeholder: left alone
    ScenarioGLVrijgeven(0);
    EXPECT_TRUE(glkegels.empty());
    EXPECT_EQ(scenarios[0].coneGL, 2);
    scenarios[0].coneGL = 0;
    scenarios.resize(2);
    nrscenarios = 1;
    scenarios[1].coneGL = 2;
    scenarios[1].naamGL = 3;
    scenarios[1].lijnGL = 6;
    scenarios[1].spiegelnaamGL = 7;
    ScenarioGLVrijgeven(1);
    EXPECT_EQ(glkegels, (TStringList{"2"}));
    EXPECT_EQ(glreserve, (TStringList{"3", "7"}));
    EXPECT_EQ(glpolylijnen, (TStringList{"6"}));
    EXPECT_FALSE(qvtest::ChildVisible(visualform->naamcube, 3));
    EXPECT_FALSE(qvtest::ChildVisible(visualform->polylijncube, 6));
    EXPECT_EQ(scenarios[1].coneGL + scenarios[1].naamGL + scenarios[1].lijnGL + scenarios[1].spiegelnaamGL, 0);

    const int b = AddBrandruimte("BC1", 0.0);
    brandruimtes[b].wanden.resize(2);
    brandruimtes[b].wanden[1].wandvlakGL = 4;
    brandruimtes[b].wanden[1].snijlijnGL = 8;
    brandruimtes[b].vloervlakGL = 5;
    BrandruimteGLVrijgeven(b);
    EXPECT_EQ(glpolygonen, (TStringList{"4", "5"}));
    EXPECT_EQ(glpolylijnen, (TStringList{"6", "8"}));
    EXPECT_EQ(brandruimtes[b].wanden[1].wandvlakGL + brandruimtes[b].vloervlakGL, 0);

    Clear3DLists();
    for (const TStringList* p : {&glpolygonen, &glvlakken2, &glvlakken3, &glpolylijnen, &glreserve, &glkegels}) {
        EXPECT_TRUE(p->empty());
    }
    for (const scene::Group* c : {&visualform->polycube, &visualform->vlamcube, &visualform->constructiecube,
                                  &visualform->polylijncube, &visualform->naamcube, &visualform->conecube}) {
        EXPECT_EQ(c->childCount(), 1);
        EXPECT_FALSE(c->child(0).visible());
    }
}

TEST_F(ModelServices, PrecheckListsEveryColumnFindingAndSetsErnstfout) {
    ui::StringGrid& o = inputform->StringGrid1;
    o.setCell(1, 1, "o1");
    o.setCell(2, 1, "3x");
    o.setCell(6, 1, "dakopening");
    ui::StringGrid& b = inputform->StringGrid3;
    b.setCell(1, 2, "BC1");
    b.setCell(5, 2, "ja");
    b.setCell(7, 2, "kantoor");
    b.setCell(9, 2, "?");

    rekenopties.jaartal = 2020;
    inputform->precheck.click();
    ASSERT_NE(foutform, nullptr);
    const std::vector<std::string> verwacht = {
        "1#1#   o1.Re      3x  is geen correct getal",
        "3#2#   BC1.Soort       kantoor   is niet correct. Maak keuze uit:  industrie brandruimte "
        "brandruimte(2/3laags) vide patio dakopening",
        "3#2#   BC1.d.plafond      ?  is geen correct getal"};
    EXPECT_EQ(foutform->ListBox1.items(), verwacht);
    EXPECT_TRUE(ernstfout);
    ASSERT_EQ(nrfouten, 3);
    EXPECT_EQ(fouten[1].opening, 1);
    EXPECT_EQ(fouten[2].brandruimte, 2);

    // Before the 2008 editions "dakopening" is no accepted type; the check command clears the flags first.
    foutform->ListBox1.clear();
    o.setCell(2, 1, "1");
    b.setCell(7, 2, "vide");
    b.setCell(9, 2, "0");
    rekenopties.jaartal = 2001;
    inputform->check1.click();
    EXPECT_EQ(foutform->ListBox1.items(),
              std::vector<std::string>{"1#1#   o1.opg./type      DAKOPENING is niet correct. Kies uit:  ja nee "});
    EXPECT_TRUE(ernstfout);

    // The dimension checks read the grids as they are: the compartment gets a height.
    foutform->ListBox1.clear();
    rekenopties.jaartal = 2020;
    b.setCell(4, 2, "3");
    ernstbuitennorm = ernstwaarschuwing = true;
    inputform->check1.click();
    EXPECT_EQ(foutform->ListBox1.items(), std::vector<std::string>{});
    EXPECT_FALSE(ernstfout);
    EXPECT_FALSE(ernstbuitennorm);
    EXPECT_FALSE(ernstwaarschuwing);
}

TEST_F(ModelServices, CheckCommandRunsTheDimensionChecksOnlyWithoutInputErrors) {
    const int b = AddBrandruimte("laag", 0.0);
    brandruimtes[b].bH = 0.2; // too low: the compartment dimension check reports it
    // The opening lies on the compartment, which its grid row names, so that the links of the grids are sound.
    inputform->StringGrid3.setCell(1, 1, "laag");
    inputform->StringGrid3.setCell(5, 1, "nee");
    inputform->StringGrid1.setCell(1, 1, "o1");
    inputform->StringGrid1.setCell(2, 1, "3x");
    inputform->StringGrid1.setCell(7, 1, "laag");
    inputform->StringGrid1.setCell(8, 1, "laag");
    inputform->check1.click();
    EXPECT_TRUE(ernstfout);
    EXPECT_FALSE(ernstbuitennorm);

    inputform->StringGrid1.setCell(2, 1, "3");
    inputform->StringGrid1.setCell(6, 1, "ja");
    inputform->check1.click();
    EXPECT_FALSE(ernstfout);
    EXPECT_TRUE(ernstbuitennorm);
}

} // namespace
