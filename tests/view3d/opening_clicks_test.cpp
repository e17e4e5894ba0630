// Openings by click on a small typed model: the new opening's rectangle, handle edits with their fire-resistant
// column, the refusals of the first and second click, and the Ctrl and Shift+Ctrl clicks that add or copy openings,
// each read back through grids and model and taken back by one Ctrl+Z.
#include "view3d/openingkliks.h"

#include <functional>
#include <string>
#include <vector>

#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/services.h"
#include "platform/os/numformat.h"
#include "view3d/openinggrepen.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"
#include "view3d/toetsen.h"

namespace {

using namespace qv;
using RijenOpeningClicks = std::vector<std::vector<std::string>>;

constexpr double EpsOpeningClicks = 1e-9; // values written with three decimals and read back

// The rectangle of a new opening, from either corner first.
TEST(OpeningClickRules, NewOpeningTakesTheSmallerCornerAndAtLeastFiveCentimetres) {
    struct Geval {
        const char* wat;
        double r1, h1, r2, h2; // first and second corner
        TNieuweOpening verwacht;
    };
    const Geval gevallen[] = {
        {"left to right, bottom up", 1.5, 1.0, 3.0, 2.2, {1.5, 1.0, 1.5, 1.2}},
        {"right to left", 3.0, 1.0, 1.5, 2.2, {1.5, 1.0, 1.5, 1.2}},
        {"top down", 1.5, 2.2, 3.0, 1.0, {1.5, 1.0, 1.5, 1.2}},
        {"right to left and top down", 3.0, 2.2, 1.5, 1.0, {1.5, 1.0, 1.5, 1.2}},
        {"1 cm apart", 2.0, 1.0, 2.01, 1.01, {2.0, 1.0, 0.05, 0.05}},
        {"1 cm apart the other way", 2.0, 1.0, 1.99, 0.99, {1.99, 0.99, 0.05, 0.05}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const TNieuweOpening n = NieuweOpening(g.r1, g.h1, g.r2, g.h2);
        EXPECT_NEAR(n.rechts, g.verwacht.rechts, EpsOpeningClicks);
        EXPECT_NEAR(n.omhoog, g.verwacht.omhoog, EpsOpeningClicks);
        EXPECT_NEAR(n.breed, g.verwacht.breed, EpsOpeningClicks);
        EXPECT_NEAR(n.hoogte, g.verwacht.hoogte, EpsOpeningClicks);
    }
}

// The compartment behind a clicked facade G (bottom at 1 m): the first click takes the last compartment listing G
// whose storey holds the point, combined ones left out; the Ctrl-click the first fire compartment, patio or
// industrial hall, a sub-compartment standing for its main compartment.
TEST(OpeningClickRules, CompartmentBehindTheClickedFacade) {
    InitDeclaratie();
    gevels.assign(2, Tgevel{});
    gevels[1].name = "G";
    gevels[1].omhoog = 1.0;
    nrgevels = 1;
    const auto ruimte = [](std::string naam, std::string soort, std::string samenstelling, std::string bloknaam,
                           double nivo) {
        Tbrandruimte b;
        b.naam = std::move(naam);
        b.soort = std::move(soort);
        b.samenstelling = std::move(samenstelling);
        b.bloknaam = std::move(bloknaam);
        b.nivo = nivo;
        b.bH = 3.0;
        return b;
    };
    brandruimtes = {Tbrandruimte{},
                    ruimte("A", "brandruimte", "", "F G", 1.0), // 1: storey 1..4
                    ruimte("W", "brandruimte", "", "g", 1.0),   // 2: another facade (case counts)
                    ruimte("V", "vide", "", "G", 1.0),          // 3: a void, not for Ctrl-clicks
                    ruimte("S", "gestapeld", "A B", "G", 1.0),  // 4: combined, not for the first click
                    ruimte("B#1", "industrie", "", "G", 4.0),   // 5: stands for B with Ctrl
                    ruimte("B", "brandruimte", "", "H", 4.0),   // 6: storey 4..7
                    ruimte("P", "patio", "", "G", 7.0)};        // 7: storey 7..10
    nrbrandruimten = 7;
    struct Geval {
        double omhoog; // up the facade from its bottom
        int eerste, ctrl;
        double h; // above the Ctrl-click compartment's floor
    };
    const Geval gevallen[] = {
        {1.0, 3, 1, 1.0},  // A, V and S hold it: the last one not combined for the first click; A for Ctrl
        {4.5, 5, 6, 1.5},  // the sub-compartment B#1; for Ctrl its main compartment B, listing G only through it
        {7.5, 7, 7, 1.5},  // the patio
        {-0.5, 0, 0, 0.0}, // below every floor
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omhoog);
        EXPECT_EQ(BrandruimteAchterGevel(1, "G", g.omhoog), g.eerste);
        double h = -1.0;
        EXPECT_EQ(BrandruimteOpNivo(1, "G", g.omhoog, h), g.ctrl);
        EXPECT_NEAR(h, g.h, EpsOpeningClicks);
    }
    InitDeclaratie();
}

// Model: compartment K (floor 0, 3 m) with facades K1..K4 and opening OK on K1 (Re 2, Omh 0.5, 2 x 1.5 m);
// compartment L stacked on it (floor 3 m) on the same facades, 6 m high to hold both; facade V belongs to no
// compartment.
class OpeningClicks : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
        SquareRoom(1, 1, 1, "K");
        for (int r = 1; r <= 4; ++r)
            Facades().setCell(6, r, "6");
        Room(2, {"L", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
        Facade(5, {"V", "30", "0", "40", "0", "3", "90", "0", ""});
        const std::function<void()> update = V().updatebtn.onClick;
        V().updatebtn.onClick = [this, update] {
            ++updates;
            selectieBijUpdate = selectieactief;
            update();
        };
        tekenopties.ramentekenen = true;
        gridstap = 0.1;
        objecttekst.clear();
    }

    // Stores the typed grids as the first undo step and builds the model from them.
    void Begin() {
        StoreInputStep(true);
        Update();
        ui::Headless().reset();
        updates = 0;
        positie = undopositie;
        voor = Tekst();
    }
    // A click at the press position; the Ctrl-clicks are taken outside opening drawing mode (the mode takes
    // every left click).
    void Klik(ui::ShiftState shift = 0) {
        tekenopties.ramentekenen = shift == 0;
        V().gdx = 50;
        V().gdy = 50;
        V().GLSceneViewer1.mouseUp({ui::MouseButton::Left, shift, 51, 49});
    }
    // The pick state of a pointer on the bare facade at r along and h up it, as the pointer moves leave it in
    // opening drawing mode (zone 6).
    static void OpGevel(const std::string& naam, double r, double h) {
        gekozengevel = naam;
        muisisopening = false;
        muisopening = 0;
        muisgevel = ZoekGevel(naam);
        muisrechts = muisrechtsexact = r;
        muisomhoog = muisomhoogexact = h;
        if (tekenactief == 0) muiszone = ZoneGevel;
    }
    // The pick state of a pointer on opening o in handle zone `zone`.
    static void OpOpening(int o, int zone, double r, double h) {
        gekozengevel = openingen[static_cast<size_t>(o)].name;
        muisisopening = true;
        muisopening = o;
        muisgevel = ZoekGevel(openingen[static_cast<size_t>(o)].g_name);
        muisrechts = muisrechtsexact = r;
        muisomhoog = h;
        if (tekenactief == 0) muiszone = zone;
    }
    static void CtrlZ() {
        ui::KeyPressEvent e{qv::CtrlZ, false};
        V2().dispatchKeyPress(e);
    }
    static Tvisualform& V2() { return *visualform; }
    // Columns 1..10 of the opening grid's first 12 rows.
    RijenOpeningClicks Tekst() {
        RijenOpeningClicks t;
        for (int r = 1; r <= 12; ++r) {
            t.emplace_back();
            for (int c = 1; c <= 10; ++c)
                t.back().push_back(Openings().cell(c, r));
        }
        return t;
    }
    std::vector<std::string> Rij(int r) { return Tekst()[static_cast<size_t>(r - 1)]; }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> m;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    static std::vector<std::string> Namen() {
        std::vector<std::string> n;
        for (int i = 1; i <= nropeningen; ++i)
            n.push_back(openingen[i].name);
        return n;
    }
    static int Index(const std::string& naam) {
        for (int i = 1; i <= nropeningen; ++i)
            if (openingen[i].name == naam) return i;
        return 0;
    }
    // Nothing written: grid, undo ring and model as before, no rebuild.
    void NietsGeschreven(const std::vector<std::string>& namen) {
        EXPECT_EQ(Tekst(), voor);
        EXPECT_EQ(undopositie, positie);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(Namen(), namen);
    }
    // One Ctrl+Z: the grid and the model as before the action.
    void Terug(const std::vector<std::string>& namen) {
        CtrlZ();
        EXPECT_EQ(Tekst(), voor);
        EXPECT_EQ(undopositie, positie);
        EXPECT_EQ(Namen(), namen);
    }

    int updates = 0;
    bool selectieBijUpdate = false; // the update was asked to keep the selection
    int positie = 0;
    RijenOpeningClicks voor;
};

// Two clicks on the bare facade write one opening row in the compartment whose storey holds the first corner,
// whichever way the rectangle was drawn; one undo step, one rebuild.
TEST_F(OpeningClicks, NewOpeningDrawnInAnyDirection) {
    struct Geval {
        const char* wat;
        double r1, h1, r2, h2;
        std::vector<std::string> rij; // columns 1..10 of the new row
    };
    const Geval gevallen[] = {
        {"right to left, top down",
         3.0,
         2.2,
         1.5,
         1.0,
         {"to_0", "1.500", "1.000", "1.500", "1.200", "ja", "K1", "K", "0.000", "0.000"}},
        {"left to right, bottom up",
         1.5,
         1.0,
         3.0,
         2.2,
         {"to_0", "1.500", "1.000", "1.500", "1.200", "ja", "K1", "K", "0.000", "0.000"}},
        {"clicks 1 cm apart",
         6.0,
         1.0,
         6.01,
         1.01,
         {"to_0", "6.000", "1.000", "0.050", "0.050", "ja", "K1", "K", "0.000", "0.000"}},
        // In the storey above, its height measured from that storey's floor.
        {"upper storey",
         6.0,
         4.5,
         7.0,
         3.5,
         {"to_0", "6.000", "0.500", "1.000", "1.000", "ja", "K1", "L", "0.000", "0.000"}},
    };
    Begin();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        updates = 0;
        OpGevel("K1", g.r1, g.h1);
        Klik();
        EXPECT_EQ(tekenactief, 1);
        EXPECT_EQ(tekenbrandruimte, g.rij[7] == "K" ? 1 : 2);
        EXPECT_EQ(undopositie, positie);
        OpGevel("K1", g.r2, g.h2);
        Klik();
        EXPECT_EQ(tekenactief, 0);
        EXPECT_EQ(Rij(2), g.rij);
        EXPECT_EQ(undopositie, positie + 1);
        EXPECT_EQ(updates, 1);
        ASSERT_EQ(Namen(), (std::vector<std::string>{"OK", "to_0"}));
        EXPECT_EQ(openingen[2].b_name, g.rij[7]);
        EXPECT_NEAR(openingen[2].breed, std::stod(g.rij[3]), EpsOpeningClicks);
        EXPECT_NEAR(openingen[2].warehoogte, std::stod(g.rij[4]), EpsOpeningClicks);
        EXPECT_FALSE(V().raamselectie.visible());
        EXPECT_TRUE(Meldingen().empty());
        Terug({"OK"});
    }
}

// The second click writes the corner the pointer moves left, snapped and limited, also when the minimum-height rule
// put it one grid step below the first corner while the pointer stands just above it.
TEST_F(OpeningClicks, NewOpeningTakesTheStoredSecondCorner) {
    Begin();
    OpGevel("K1", 2.0, 1.0);
    Klik();
    ASSERT_EQ(tekenactief, 1);
    OpGevel("K1", 3.0, 1.02);
    muisomhoogexact = 0.9;
    Klik();
    EXPECT_EQ(Rij(2), (std::vector<std::string>{"to_0", "2.000", "0.900", "1.000", "0.100", "ja", "K1", "K", "0.000",
                                                "0.000"}));
}

// A handle edit writes its columns into the opening's row; a resize clamps the fire-resistant dimension to the new
// size and keeps its letters; a move writes columns 2 and 3 only.
TEST_F(OpeningClicks, HandleEditsWriteTheirColumns) {
    struct Geval {
        const char* wat;
        std::string hoogte, band; // columns 5 and 9 of OK before
        int zone;
        double sleeprechts, sleepomhoog;
        std::vector<std::pair<int, std::string>> cellen; // the cells that change
        double breed, warehoogte, brandwerend;           // the model after the update
    };
    const Geval gevallen[] = {
        {"right edge of an R band of 1.2 to width 1.0",
         "1.5",
         "R1.2",
         ZoneRechts,
         3.0,
         0.0,
         {{4, "1.000"}, {9, "R0.999"}},
         1.0,
         1.5,
         0.999},
        {"the same, one-sided and semi-open",
         "1.5",
         "#SR1.2",
         ZoneRechts,
         3.0,
         0.0,
         {{4, "1.000"}, {9, "#SR0.999"}},
         1.0,
         1.5,
         0.999},
        {"left edge of an R band to width 1.0",
         "1.5",
         "R1.2",
         ZoneLinks,
         3.0,
         0.0,
         {{2, "3.000"}, {4, "1.000"}, {9, "R0.999"}},
         1.0,
         1.5,
         0.999},
        {"right edge wider: the band stays",
         "1.5",
         "R1.2",
         ZoneRechts,
         4.5,
         0.0,
         {{4, "2.500"}, {9, "R1.200"}},
         2.5,
         1.5,
         1.2},
        {"top edge: a band of 2.0 at a new height of 1.5",
         "2.5",
         "2.0",
         ZoneBoven,
         0.0,
         -1.0,
         {{5, "1.500"}, {9, "1.500"}},
         2.0,
         1.5,
         1.5},
        {"bottom edge raised: the band clamped likewise",
         "2.5",
         "2.0",
         ZoneOnder,
         0.0,
         1.0,
         {{3, "1.500"}, {5, "1.500"}, {9, "1.500"}},
         2.0,
         1.5,
         1.5},
        {"top edge, a band hanging from the top",
         "2.5",
         "-2.0",
         ZoneBoven,
         0.0,
         -1.0,
         {{5, "1.500"}, {9, "-1.500"}},
         2.0,
         1.5,
         -1.5},
        {"top edge of an R band: clamped to the width",
         "2.5",
         "R2.4",
         ZoneBoven,
         0.0,
         -1.0,
         {{5, "1.500"}, {9, "R2.000"}},
         2.0,
         1.5,
         2.0},
        {"move", "1.5", "S0.3", ZoneMidden, 1.0, 0.2, {{2, "3.000"}, {3, "0.700"}}, 2.0, 1.5, 0.3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Openings().setCell(5, 1, g.hoogte);
        Openings().setCell(9, 1, g.band);
        Begin();
        OpOpening(1, g.zone, 3.0, 1.0);
        Klik();
        ASSERT_EQ(tekenactief, 1);
        EXPECT_EQ(bewerkopening, 1);
        EXPECT_EQ(bewerkgevel, ZoekGevel("K1"));
        EXPECT_EQ(V().bewaar_bindex, 0);
        EXPECT_NEAR(V().klik_rechts, 1.0, EpsOpeningClicks);
        EXPECT_NEAR(V().klik_omhoog, 0.5, EpsOpeningClicks);
        sleeprechts = g.sleeprechts;
        sleepomhoog = g.sleepomhoog;
        V().raamselectie.setVisible(true);
        OpGevel("K1", 3.0, 1.0); // the second click may land on the bare facade
        Klik();
        EXPECT_EQ(tekenactief, 0);
        RijenOpeningClicks na = voor;
        for (const auto& [kolom, tekst] : g.cellen)
            na[0][static_cast<size_t>(kolom - 1)] = tekst;
        EXPECT_EQ(Tekst(), na);
        EXPECT_EQ(undopositie, positie + 1);
        EXPECT_EQ(updates, 1);
        EXPECT_FALSE(V().raamselectie.visible());
        ASSERT_EQ(nropeningen, 1);
        EXPECT_NEAR(openingen[1].breed, g.breed, EpsOpeningClicks);
        EXPECT_NEAR(openingen[1].warehoogte, g.warehoogte, EpsOpeningClicks);
        EXPECT_NEAR(openingen[1].brandwerend, g.brandwerend, EpsOpeningClicks);
        Terug({"OK"});
        EXPECT_EQ(openingen[1].gridhoogte, std::stod(g.hoogte));
        EXPECT_NEAR(openingen[1].rechts, 2.0, EpsOpeningClicks);
    }
}

// A window whose single-sided strip its own fire took back (as a run or the 3D view's fire does) keeps its typed
// "Omh" and "H": a handle edit writes them moved by the drag only.
TEST_F(OpeningClicks, HandleEditsOfAWindowItsFireTookBackWriteItAsTyped) {
    struct Geval {
        const char* band;
        int zone;
        double sleepomhoog;
        std::vector<TOpeningCel> cellen;
    };
    const Geval gevallen[] = {
        {"#0.5", ZoneOnder, 0.2, {{3, "0.700"}, {5, "1.300"}, {9, "#0.500"}}},
        {"#1.5", ZoneBoven, 0.0, {{5, "1.500"}, {9, "#1.500"}}},
        {"#1.5", ZoneOnder, 0.0, {{3, "0.500"}, {5, "1.500"}, {9, "#1.500"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.band) + " zone " + std::to_string(g.zone));
        Openings().setCell(9, 1, g.band);
        Begin();
        ResetSingleSidedOpenings("K");
        const std::vector<TOpeningCel> cellen = GreepCellen(g.zone, openingen[1], 0.0, g.sleepomhoog);
        ASSERT_EQ(cellen.size(), g.cellen.size());
        for (std::size_t i = 0; i < cellen.size(); ++i) {
            EXPECT_EQ(cellen[i].kolom, g.cellen[i].kolom);
            EXPECT_EQ(cellen[i].tekst, g.cellen[i].tekst);
        }
    }
}

// Refusals: a first click on a facade of no compartment or above every storey shows why and starts nothing; a first
// click on nothing starts nothing; a second click on another facade waits; a new opening without a compartment
// ends the edit with its message.
TEST_F(OpeningClicks, RefusedClicksWriteNothing) {
    const std::string geenBrandruimte = "Gevel is niet gekoppeld aan een brandruimte \rOm openingen in deze gevel te "
                                        "tekenen moet u deze gevel eerst aan een brandruimte koppelen";
    Begin();
    struct Geval {
        const char* wat;
        std::string gevel;
        double h;
        std::vector<std::string> meldingen;
    };
    const Geval eerste[] = {
        {"facade of no compartment", "V", 1.0, {geenBrandruimte}},
        {"above both storeys", "K1", 6.5, {geenBrandruimte}},
        {"no facade", "", 1.0, {}},
    };
    for (const Geval& g : eerste) {
        SCOPED_TRACE(g.wat);
        ui::Headless().reset();
        OpGevel(g.gevel, 1.0, g.h);
        Klik();
        EXPECT_EQ(tekenactief, 0);
        EXPECT_EQ(Meldingen(), g.meldingen);
        NietsGeschreven({"OK"});
    }

    ui::Headless().reset();
    OpGevel("K1", 6.0, 1.0);
    Klik();
    ASSERT_EQ(tekenactief, 1);
    OpGevel("K2", 7.0, 2.0);
    Klik();
    EXPECT_EQ(tekenactief, 1);
    NietsGeschreven({"OK"});
    OpGevel("K1", 7.0, 2.0); // back on the facade of the first click
    Klik();
    EXPECT_EQ(tekenactief, 0);
    EXPECT_EQ(Rij(2)[0], "to_0");
    EXPECT_EQ(undopositie, positie + 1);
    Terug({"OK"});

    // Zone 6 without the compartment of the first click.
    ui::Headless().reset();
    updates = 0;
    tekenactief = 1;
    muiszone = ZoneGevel;
    bewerkgevel = ZoekGevel("K1");
    V().bewaar_bindex = 0;
    V().raamselectie.setVisible(true);
    OpGevel("K1", 7.0, 2.0);
    Klik();
    EXPECT_EQ(tekenactief, 0);
    EXPECT_FALSE(V().raamselectie.visible());
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Gevel is niet aan een brandruimte gekoppeld; koppel de gevel "
                                                     "eerst aan de gewenste brandruimte"}));
    NietsGeschreven({"OK"});
}

// Ctrl-clicks: without a selection a 1 x 1 m opening at the click point; with three selected openings of one facade
// three copies named on from the last "O" number, the first at the click point, the others at their distances; on a
// window that is not semi-open nothing; on a semi-open one a new opening in the facade behind it; on a facade with no
// compartment at that height its message.
TEST_F(OpeningClicks, CtrlClicksAddOrCopyOpenings) {
    Opening(2, {"O7", "5", "0.5", "1", "1", "ja", "K1", "K", "S0.5", ""});
    Opening(3, {"O8", "7", "1.0", "1.2", "1.4", "nee", "K1", "K", "#0.4", "0.8"});
    Begin();
    const std::vector<std::string> start{"OK", "O7", "O8"};

    struct Geval {
        const char* wat;
        std::vector<std::string> selectie;
        std::string gevel;
        int opening; // opening under the pointer (0: the bare facade)
        double r, h;
        RijenOpeningClicks rijen; // the rows written from row 4 on
        std::vector<std::string> meldingen;
    };
    const std::string nietGekoppeld = "De geselecteerde gevel V is op dit nivo niet aan een brandruimte gekoppeld.\r"
                                      "Koppel eerst deze gevel aan de gewenste brandruimte op dit nivo, en voeg daarna "
                                      "ramen toe !";
    const Geval gevallen[] = {
        {"none selected",
         {},
         "K3",
         0,
         4.0,
         1.2,
         {{"O9", "4.000", "1.200", "1.000", "1.000", "ja", "K3", "K", "0.000", ""}},
         {}},
        {"three selected",
         {"000001", "000002", "000003"},
         "K3",
         0,
         1.0,
         0.8,
         {{"O9", "1.00", "0.80", "2.000", "1.500", "nee", "K3", "K", "0.000", ""},
          {"O10", "4.00", "0.80", "1.000", "1.000", "ja", "K3", "K", "S0.500", ""},
          {"O11", "6.00", "1.30", "1.200", "1.400", "nee", "K3", "K", "#0.400", "0.800"}},
         {}},
        {"upper storey",
         {},
         "K2",
         0,
         1.0,
         3.5,
         {{"O9", "1.000", "0.500", "1.000", "1.000", "ja", "K2", "L", "0.000", ""}},
         {}},
        {"a closed window", {}, "K1", 1, 2.5, 1.0, {}, {}},
        {"a semi-open window",
         {},
         "K1",
         2,
         5.5,
         0.7,
         {{"O9", "5.500", "0.700", "1.000", "1.000", "ja", "K1", "K", "0.000", ""}},
         {}},
        {"no compartment at that height", {"000001"}, "V", 0, 1.0, 1.0, {}, {nietGekoppeld}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ui::Headless().reset();
        updates = 0;
        objectomschrijving.clear();
        V().ListBox1.setItems(g.selectie);
        const int rijen = Openings().rowCount();
        if (g.opening > 0)
            OpOpening(g.opening, ZoneMidden, g.r, g.h);
        else
            OpGevel(g.gevel, g.r, g.h);
        Klik(ui::ssCtrl);
        EXPECT_EQ(Meldingen(), g.meldingen);
        if (g.rijen.empty()) {
            NietsGeschreven(start);
            EXPECT_EQ(Openings().rowCount(), rijen);
            continue;
        }
        RijenOpeningClicks na = voor;
        std::vector<std::string> namen = start;
        std::string omschrijving;
        for (size_t j = 0; j < g.rijen.size(); ++j) {
            na[3 + j] = g.rijen[j];
            namen.push_back(g.rijen[j][0]);
            omschrijving += g.rijen[j][0] + " ";
        }
        EXPECT_EQ(Tekst(), na);
        EXPECT_EQ(undopositie, positie + 1);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(Namen(), namen);
        EXPECT_EQ(objecttekst, g.opening > 0 ? "K1" : g.gevel);
        EXPECT_EQ(gekozenobject, g.rijen[0][7]);
        EXPECT_EQ(objectomschrijving, omschrijving);
        EXPECT_EQ(selectieaantal, static_cast<int>(g.selectie.size()));
        EXPECT_TRUE(selectieBijUpdate);
        const TOpening& o = openingen[static_cast<size_t>(Index(g.rijen[0][0]))];
        EXPECT_EQ(o.g_name, g.rijen[0][6]);
        EXPECT_NEAR(o.rechts, std::stod(g.rijen[0][1]), EpsOpeningClicks);
        Terug(start);
    }
}

// Shift+Ctrl copies the selection to the same positions in the clicked facade; the same copy once more is refused
// and writes nothing; a Ctrl copy after it is taken.
TEST_F(OpeningClicks, ShiftCtrlTwiceIsRefusedTheSecondTime) {
    Begin();
    V().ListBox1.setItems({"000001"});
    OpGevel("K3", 6.0, 2.0);
    Klik(ui::ssShift | ui::ssCtrl);
    EXPECT_EQ(Rij(2),
              (std::vector<std::string>{"O1", "2.000", "0.500", "2.000", "1.500", "nee", "K3", "K", "0.000", ""}));
    EXPECT_EQ(undopositie, positie + 1);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"OK", "O1"}));

    voor = Tekst();
    positie = undopositie;
    updates = 0;
    ui::Headless().reset();
    V().ListBox1.setItems({"000001"});
    Klik(ui::ssShift | ui::ssCtrl);
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"U heeft deze selectie aan ramen eerder in deze gevel "
                                                     "gecopieerd!\rramen niet toegevoegd"}));
    NietsGeschreven({"OK", "O1"});

    V().ListBox1.setItems({"000001"});
    Klik(ui::ssCtrl);
    EXPECT_EQ(Rij(3)[0], "O2");
    EXPECT_EQ(Rij(3)[1], "6.00");
    EXPECT_EQ(undopositie, positie + 1);
    Terug({"OK", "O1"});
}

// A selection over two compartments and two facades: every opening of the first one's compartment and facade is
// copied, the others skipped, and the messages say so.
TEST_F(OpeningClicks, CopyTakesAllOpeningsOfTheReferenceAndSkipsTheOthers) {
    Opening(2, {"P", "6", "0.5", "1", "1", "nee", "K2", "K", "", ""});
    Opening(3, {"Q", "5", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(4, {"R", "7", "0.5", "1", "1", "nee", "K1", "L", "", ""});
    Opening(5, {"T", "8", "0.2", "1", "1", "nee", "K1", "K", "", ""});
    Begin();
    // OK (reference), P on another facade, Q, R of another compartment, T.
    V().ListBox1.setItems({"1", "2", "3", "4", "5"});
    OpGevel("K3", 1.0, 1.0);
    Klik(ui::ssCtrl);
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{
                               "De te copieren ramen zijn gekoppeld aan verschillende brandruimten \ralleen de "
                               "ramen behorend by brandruimte K zijn gecopieerd!",
                               "De te copieren ramen zitten in verschillende gevels\ralleen de ramen behorend "
                               "by gevel K1 zijn gecopieerd!"}));
    const RijenOpeningClicks verwacht{{"O1", "1.00", "1.00", "2.000", "1.500", "nee", "K3", "K", "0.000", ""},
                                      {"O2", "4.00", "1.00", "1.000", "1.000", "nee", "K3", "K", "0.000", ""},
                                      {"O3", "7.00", "0.70", "1.000", "1.000", "nee", "K3", "K", "0.000", ""}};
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Rij(6 + j), verwacht[static_cast<size_t>(j)]);
    EXPECT_EQ(Rij(9)[0], "");
    EXPECT_EQ(undopositie, positie + 1);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"OK", "P", "Q", "R", "T", "O1", "O2", "O3"}));
    Terug({"OK", "P", "Q", "R", "T"});
}

// The overlap check after a copy tests the rows it added: a copy onto an opening is reported, a source that
// overlaps another opening is not (that is no news of this copy).
TEST_F(OpeningClicks, OverlapCheckTestsTheAddedRows) {
    Opening(2, {"P", "4", "1", "1", "1", "nee", "K2", "K", "", ""});
    Opening(3, {"Q", "3", "1", "1", "1", "nee", "K1", "K", "", ""}); // overlaps OK
    Begin();
    const auto VfRegels = [] {
        std::vector<std::string> r;
        for (const std::string& s : qvtest::ErrorLines())
            if (s.find("(vf)") != std::string::npos) r.push_back(s);
        return r;
    };

    // OK copied with its reference point at 4.2 / 1.2 on K2 covers P.
    V().ListBox1.setItems({"1"});
    OpGevel("K2", 4.2, 1.2);
    Klik(ui::ssCtrl);
    ASSERT_EQ(Rij(4)[0], "O1");
    EXPECT_EQ(VfRegels(), (std::vector<std::string>{"O1 en P zijn overlappend (vf)"}));
    EXPECT_TRUE(qvtest::HasErrorEntry("O1 en P zijn overlappend (vf)"));
    EXPECT_TRUE(ernstfout);
    EXPECT_TRUE(foutform->visible());
    Terug({"OK", "P", "Q"});

    // OK copied onto the empty facade K3: nothing to report, though OK overlaps Q.
    V().ListBox1.setItems({"1"});
    OpGevel("K3", 4.0, 1.0);
    Klik(ui::ssCtrl);
    ASSERT_EQ(Rij(4)[0], "O1");
    EXPECT_TRUE(VfRegels().empty());
    Terug({"OK", "P", "Q"});
}

// A handle edit and a copy write cells from the records of the last update: while the opening's row was changed since
// that update, or could not be read by it, both are refused with the line that says so, and the row keeps its text.
TEST_F(OpeningClicks, HandleEditAndCopyAreRefusedWhileTheRowChangedOrWasUnread) {
    const std::string gewijzigd = "Gegevens van opening OK zijn gewijzigd na de laatste update van het 3D-beeld: "
                                  "update eerst (toets U), de opdracht is niet uitgevoerd....";
    const std::string onleesbaar = "Verkeerd getal ingevuld gegevens van opening OK: verbeter eerst de invoer, de "
                                   "opdracht is niet uitgevoerd....";
    struct Geval {
        const char* wat;
        int kolom;
        std::string tekst;
        bool bijgewerkt; // the update ran after the edit
        std::string melding;
    };
    const Geval gevallen[] = {
        {"Re edited since the update", 2, "2.5", false, gewijzigd},
        {"brandw/dicht edited since the update", 9, "0.3", false, gewijzigd},
        {"B made unreadable since the update", 4, "2x", false, gewijzigd},
        {"B unreadable at the update", 4, "2x", true, onleesbaar},
    };
    const std::vector<std::string> rijOK = Rij(1);
    for (const bool kopie : {false, true}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.wat) + (kopie ? ", copy" : ", handle edit"));
            Openings().setCell(g.kolom, 1, rijOK[static_cast<size_t>(g.kolom - 1)]);
            Begin();
            Openings().setCell(g.kolom, 1, g.tekst);
            if (g.bijgewerkt) Update();
            ui::Headless().reset();
            updates = 0;
            voor = Tekst();
            positie = undopositie;
            if (kopie) {
                V().ListBox1.setItems({"000001"});
                OpGevel("K3", 4.0, 1.0);
                Klik(ui::ssCtrl);
            } else {
                OpOpening(1, ZoneRechts, 3.0, 1.0);
                Klik();
                ASSERT_EQ(tekenactief, 1);
                sleeprechts = 3.0;
                OpGevel("K1", 3.0, 1.0);
                Klik();
                EXPECT_EQ(tekenactief, 0);
            }
            EXPECT_EQ(Meldingen(), std::vector<std::string>{g.melding});
            EXPECT_EQ(Openings().cell(g.kolom, 1), g.tekst);
            NietsGeschreven({"OK"});
        }
    }
}

// A cell typed into another row and left open is a step of its own before a handle edit: Ctrl+Z takes back the
// handle edit alone.
TEST_F(OpeningClicks, AnOpenCellEditIsAStepOfItsOwnBeforeAHandleEdit) {
    Opening(2, {"P", "6", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Begin();
    Openings().focusCell(2, 2);
    Openings().setEditorMode(true);
    Openings().userSetEditText(2, 2, "7");
    OpOpening(1, ZoneRechts, 3.0, 1.0);
    Klik();
    sleeprechts = 3.0;
    OpGevel("K1", 3.0, 1.0);
    Klik();
    EXPECT_EQ(Openings().cell(4, 1), "1.000");
    EXPECT_EQ(undopositie, positie + 2);
    EXPECT_FALSE(Openings().editorMode());
    CtrlZ();
    EXPECT_EQ(Openings().cell(4, 1), "2");
    EXPECT_EQ(Openings().cell(2, 2), "7");
}

} // namespace
