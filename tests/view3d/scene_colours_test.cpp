// Scene colours: the facet colour table per column and kind of opening, roof openings, dormers, constructions,
// facades by selection and highlight, and walls by the facades they stand on.
#include <gtest/gtest.h>

#include "common/scene_pool.h"
#include "view3d/scene_fixture.h"
#include "view3d/scenecolours.h"

namespace qvtest {
namespace {

using namespace qv;
using scene::Color;

// Checks the colours that the colouring functions leave on pooled scene objects. The set-up
// provides one opening, number 1, and objects to paint. A test then sets fields of that opening,
// or builds facades and walls of its own, calls a colouring function and reads the emission colour
// back from the object. Records are counted from 1, with index 0 as filler. The calculation year
// in rekenopties.jaartal is global, so the overhang cases set it just before they colour.
class SceneColours : public SceneTest {
protected:
    // The base set-up resets the model and the 3D state, so the pool and the opening have to be
    // made after it.
    void SetUp() override {
        SceneTest::SetUp();
        FillScenePool(4);
        openingen.resize(2);
        nropeningen = 1;
    }
    // Looks the opening up anew on each call, so it stays valid after openingen is resized, which
    // a kept reference would not.
    TOpening& O() { return openingen[1]; }
    // Paints child 1 of the flame container for the given facet number and returns its emission
    // colour. Successive calls repaint the same object, so a colour has to be read before the next
    // call.
    Color Vlam(int facet) {
        KleurVlamvlak(1, facet, 1);
        return Kleur(V().vlamcube.child(1));
    }
    // Works as Vlam does, but on child 1 of polycube, where the panes are drawn.
    Color Raam(int facet) {
        KleurRaamvlak(1, facet, 1);
        return Kleur(V().polycube.child(1));
    }
    Color Constructie(int facet) {
        KleurConstructievlak(1, facet, 1);
        return Kleur(V().constructiecube.child(1));
    }
};

// The colour expected for quite unrelated facet numbers, among them Balkon 101, Gewoon 31 and
// construction facet 7.
constexpr Color kAnders{0.6f, 0.6f, 0.0f, 1.0f};

// The facet number alone does not fix the colour: facet 6 gives kAnders under Balkon, {0.7, 0.25,
// 0} under Overstek2020 and {1, 0.2, 0} under OverstekVoor2020.
TEST_F(SceneColours, FacetTableGivesEachColumnItsColours) {
    struct Case {
        FacetKolom kolom;
        int facet;
        Color kleur;
    } const cases[] = {
        {FacetKolom::Gewoon, 0, {1, 0.1f, 0, 1}},
        {FacetKolom::Gewoon, 3, {1, 0.3f, 0, 1}},
        {FacetKolom::Gewoon, 16, kAnders},
        {FacetKolom::Gewoon, 86, {0.52f, 0.37f, 0.26f, 1}},
        {FacetKolom::Balkon, 4, {1, 0.1f, 0, 1}},
        {FacetKolom::Balkon, 6, kAnders},
        {FacetKolom::Balkon, 23, {0.7f, 0.25f, 0, 1}},
        {FacetKolom::Balkon, 30, {1, 1, 0, 1}},
        {FacetKolom::Overstek2020, 6, {0.7f, 0.25f, 0, 1}},
        {FacetKolom::Overstek2020, 28, {0.1843f, 0.3098f, 0.1843f, 1}},
        {FacetKolom::OverstekVoor2020, 6, {1, 0.2f, 0, 1}},
        {FacetKolom::OverstekVoor2020, 19, kAnders},
        {FacetKolom::OverstekVoor2020, 99, {0, 0, 0, 1}},
        {FacetKolom::Balkon, 101, kAnders},
        {FacetKolom::Gewoon, 31, kAnders},
        {FacetKolom::Overstek2020, 36, {0.4353f, 0.2588f, 0.2588f, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacetTabelKleur(c.kolom, c.facet), c.kleur) << static_cast<int>(c.kolom) << " " << c.facet;
}

TEST_F(SceneColours, OpeningKindPicksTheColumnAndOverhangWinsOverBalcony) {
    EXPECT_EQ(Vlam(2), (Color{1, 0.15f, 0, 1})); // plain
    O().balkon = 1.0;
    EXPECT_EQ(Vlam(2), (Color{1, 0.1f, 0, 1}));
    // The balcony depth stays at 1.0 on purpose, so both kinds apply to the opening at once.
    O().overstek = 0.5; // balcony and overhang: the overhang column
    rekenopties.jaartal = 2020;
    EXPECT_EQ(Vlam(9), (Color{1, 0.15f, 0, 1}));
    // Only the year changes here: the green part for facet 9 goes from 0.15 to 0.2, so the two
    // overhang columns are told apart by the year.
    rekenopties.jaartal = 2016;
    EXPECT_EQ(Vlam(9), (Color{1, 0.2f, 0, 1}));
    // Front ambient and emission both carry the colour with alpha 1.
    const scene::MaterialSide& m = V().vlamcube.child(1).material().front;
    // Kleur reads the emission only, so this equality is what extends the colour check to the
    // ambient part.
    EXPECT_EQ(m.ambient, m.emission);
}

TEST_F(SceneColours, RoofOpeningColoursFollowFireAndFireResistanceNotTheTable) {
    O().dakopening = true;
    // With four facades, facet 4 equals the count, facet 3 lies below it and facet 5 above it; the
    // three get different colours while the opening is flaming.
    O().AantalGevels = 4;
    O().flaming = true;
    EXPECT_EQ(Vlam(4), (Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(Vlam(3), (Color{0.7f, 0.25f, 0, 1}));
    EXPECT_EQ(Vlam(5), (Color{1, 1, 0, 1}));
    O().flaming = false;
    EXPECT_EQ(Vlam(3), (Color{0.6235f, 0.6235f, 0.3725f, 1}));
    // The semi-open flag stays set when brandwerend becomes 0.5 below, so the second pane colour
    // shows that fire resistance goes before semi-open.
    O().semiopening = true;
    EXPECT_EQ(Raam(88), (Color{0.4353f, 0.2588f, 0.2588f, 1}));
    O().brandwerend = 0.5;
    EXPECT_EQ(Raam(88), (Color{0.1961f, 0.1961f, 0.8f, 1}));
}

TEST_F(SceneColours, DormerFacetsAndConstructionsHaveTheirOwnColours) {
    O().dakkapel = true;
    EXPECT_EQ(Vlam(27), (Color{0.71f, 0.65f, 0.26f, 1}));
    EXPECT_EQ(Vlam(36), (Color{0.8f, 0.5f, 0.4f, 1}));
    EXPECT_EQ(Raam(36), (Color{0.4353f, 0.2588f, 0.2588f, 1})); // panes: no dormer case for 36
    EXPECT_EQ(Constructie(3), (Color{0.15f, 0.15f, 0.15f, 1}));
    EXPECT_EQ(Constructie(5), (Color{0.35f, 0.35f, 0.35f, 1}));
    // The same opening turns from a dormer into an overhang. Construction facet 4 then follows the
    // year: dark green for 2020, yellow for 2008.
    O().dakkapel = false;
    O().overstek = 1.0;
    rekenopties.jaartal = 2020;
    EXPECT_EQ(Constructie(4), (Color{0.1843f, 0.3098f, 0.1843f, 1}));
    EXPECT_EQ(Constructie(7), kAnders);
    rekenopties.jaartal = 2008;
    EXPECT_EQ(Constructie(4), (Color{1, 1, 0, 1}));
}

// The front and back faces are separate objects in polycube and the outline is a line object in
// polylijncube, so the three are read back one by one. A selected facade gets a lighter brown in
// front than behind.
TEST_F(SceneColours, FacadeSelectionAndHighlightColourFacesAndOutline) {
    gevels.resize(2);
    nrgevels = 1;
    Tgevel& g = gevels[1];
    g.voorkantGL = 1;
    g.achterkantGL = 2;
    g.omlijningGL = 3;
    g.selected = true;
    KleurGevel3D(1, 2);
    EXPECT_EQ(Kleur(Poly(1)), (Color{0.52f, 0.37f, 0.26f, 1}));
    EXPECT_EQ(Kleur(Poly(2)), (Color{0.36f, 0.20f, 0.09f, 1}));
    EXPECT_EQ(Lijn(3).lineColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(Lijn(3).lineWidth(), 5.0);
    g.selected = false;
    // The same objects are painted again, which shows that the colours and line width of the
    // selected state do not linger.
    KleurGevel3D(1, 1);
    EXPECT_EQ(Kleur(Poly(1)), (Color{0.35f, 0.35f, 0.35f, 1}));
    EXPECT_EQ(Lijn(3).lineColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(Lijn(3).lineWidth(), 0.5);
    // Nothing is read back after this call; it only has to return normally for an index beyond the
    // pool.
    KleurPolygoon(9, Color{1, 0, 0, 1}, "poly"); // no such child: ignored
}

TEST_F(SceneColours, WallsAreColouredByTheFacadesNamedInTheList) {
    // Wall j uses object j for its face and j + 4 for its top, so three walls need indices up to
    // 7.
    FillScenePool(8);
    gevels.resize(13);
    nrgevels = 12;
    brandruimtes.resize(2);
    nrbrandruimten = 1;
    Tbrandruimte& b = brandruimtes[1];
    b.nrpos = 4;
    b.schilderen = true;
    b.nrblokgevels = 3;
    // Entry 0 is filler; walls 1 to 3 stand on facades 1, 2 and 12. The number 12 is there because
    // its digits also name the other two facades.
    b.blokgevels = {0, 1, 2, 12};
    b.wanden.resize(4);
    for (int j = 1; j <= 3; ++j) {
        TWand& w = b.wanden[static_cast<size_t>(j)];
        w.gevelnr = b.blokgevels[static_cast<size_t>(j)];
        w.tekenen = true;
        w.wandvlakGL = j;
        w.topvlakGL = j + 4;
        Tgevel& g = gevels[static_cast<size_t>(w.gevelnr)];
        g.wanddikte = 0.3;
        g.changed = true;
    }
    // Selection shows in the wall colour: {0.2, 0.2, 0} here against {0.3, 0.3, 0} for the
    // unselected facade 1 further on.
    gevels[12].selected = true;
    KleurWandenVanGevels(" 12 ");
    EXPECT_EQ(Kleur(Poly(3)), (Color{0.2f, 0.2f, 0, 1}));
    EXPECT_EQ(Kleur(Poly(7)), (Color{0.2f, 0.2f, 0, 1}));
    EXPECT_EQ(Kleur(Poly(1)), (Color{0, 0, 0, 1})); // walls on facades 1 and 2 untouched
    EXPECT_EQ(Kleur(Poly(2)), (Color{0, 0, 0, 1}));
    // Facade 1 keeps its thickness of 0.3, so wall 1 proves that the next call does colour walls
    // while wall 2 stays black.
    gevels[2].wanddikte = 0.0; // no thickness: no wall to colour
    KleurWandenVanGevels("");
    EXPECT_EQ(Kleur(Poly(1)), (Color{0.3f, 0.3f, 0, 1}));
    EXPECT_EQ(Kleur(Poly(2)), (Color{0, 0, 0, 1}));
}

// Which walls a list or one facade colours: a number counts only between blanks, and one facade only its own walls.
TEST_F(SceneColours, WallsOfOneFacadeOrANumberBetweenBlanks) {
    struct Case {
        std::string lijst; // "" : KleurGevel3D of facade `gevel`
        int gevel;
        std::vector<int> gekleurd; // walls 1..3 lie on facades 1, 2 and 12
    };
    // " 2" lacks the blank after the number and "12 " the one before it, so neither matches. " 012
    // " and " 112 " contain "12 " but not " 12 ". In "  12  1 " both numbers match, giving walls 3
    // and 1, listed in wall order as {1, 3}.
    const Case cases[] = {
        {"", 2, {2}},   {"", 12, {3}},    {"", 1, {1}},     {" 1 2 ", 0, {1, 2}},    {" 2", 0, {}},
        {"12 ", 0, {}}, {" 012 ", 0, {}}, {" 112 ", 0, {}}, {"  12  1 ", 0, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lijst + "/" + std::to_string(c.gevel));
        FillScenePool(8);
        // assign replaces the records, where resize would keep those of the previous case with
        // their object numbers and flags.
        gevels.assign(13, Tgevel{});
        nrgevels = 12;
        brandruimtes.assign(2, Tbrandruimte{});
        nrbrandruimten = 1;
        Tbrandruimte& b = brandruimtes[1];
        b.nrpos = 4;
        b.schilderen = true;
        b.nrblokgevels = 3;
        b.blokgevels = {0, 1, 2, 12};
        b.wanden.resize(4);
        for (int j = 1; j <= 3; ++j) {
            TWand& w = b.wanden[static_cast<size_t>(j)];
            w.gevelnr = b.blokgevels[static_cast<size_t>(j)];
            w.tekenen = true;
            w.wandvlakGL = j;
            w.topvlakGL = j + 4;
            gevels[static_cast<size_t>(w.gevelnr)].wanddikte = 0.3;
            gevels[static_cast<size_t>(w.gevelnr)].changed = true;
        }
        if (c.lijst.empty())
            KleurGevel3D(c.gevel, 0);
        else
            KleurWandenVanGevels(c.lijst);
        std::vector<int> gekleurd;
        // A wall counts only when both its face and its top have the colour, so a half-painted
        // wall is missing from the result.
        for (int j = 1; j <= 3; ++j)
            if (Kleur(Poly(j)) == (Color{0.3f, 0.3f, 0, 1}) && Kleur(Poly(j + 4)) == (Color{0.3f, 0.3f, 0, 1}))
                gekleurd.push_back(j);
        // Comparing the whole list catches a wall coloured too many as well as one left out.
        EXPECT_EQ(gekleurd, c.gekleurd);
    }
}

} // namespace
} // namespace qvtest
