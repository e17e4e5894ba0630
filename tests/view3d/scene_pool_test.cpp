// The reuse pool of scene objects: acquisition by kind with its placeholder and held-back free entries, release of
// records' objects (no ghost flames, no left-over slabs) and the visibility of a record's objects.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/scene_pool.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

// Checks how scene objects are handed out, released and reused. An Ophalen call takes the index
// stored in a record and returns the index of a child in the container for that kind; a Vrijgeven
// call hides the object and puts its index, as text, on a free list for later calls to draw on.
// Index 0 is a hidden placeholder, so a stored 0 can mean that a record has no object. The lists,
// containers and model records are global, and the expected indices depend on the order of the
// calls within a test.
class ScenePool : public SceneTest {};

TEST_F(ScenePool, FirstAcquisitionAddsAHiddenPlaceholderAndHandsOutIndexOne) {
    EXPECT_EQ(GLPolygoonOphalen(0, 4, "poly"), 1);
    EXPECT_EQ(GLPolylijnOphalen(0, 5), 1);
    EXPECT_EQ(GLKegelOphalen(0), 1);
    EXPECT_EQ(GLTekstOphalen(0), 1);
    for (const scene::Group* c : {&V().polycube, &V().polylijncube, &V().conecube, &V().naamcube}) {
        // Two children: the placeholder at 0 and the object just handed out at 1.
        ASSERT_EQ(c->childCount(), 2);
        EXPECT_FALSE(c->child(0).visible());
    }
    EXPECT_EQ(Poly(1).nodeCount(), 4);
    EXPECT_EQ(Lijn(1).nodeCount(), 5);
    EXPECT_EQ(V().conecube.child(1).kind(), scene::NodeKind::Cone);
    EXPECT_EQ(V().naamcube.child(1).kind(), scene::NodeKind::SpaceText);
}

// After the first release the list is {"1"}, yet the next call makes child 2. Once 2 is released
// as well there are two free entries, and the later one, 2, is taken, leaving {"1"}.
TEST_F(ScenePool, ALoneFreePolygonIsHeldBackAndTheLatestOfTwoIsTaken) {
    const int a = GLPolygoonOphalen(0, 4, "vlam");
    GLVlakVrijgeven(a, "vlam");
    const int b = GLPolygoonOphalen(0, 3, "vlam");
    EXPECT_EQ(b, 2); // a new child: the only free one stays on the list
    EXPECT_EQ(glvlakken2, (TStringList{"1"}));
    GLVlakVrijgeven(b, "vlam");
    // A stored index below 1 names no object, so the free list is used. The reused polygon had 3
    // nodes and must come back with the 6 asked for.
    EXPECT_EQ(GLPolygoonOphalen(-3, 6, "vlam"), 2);
    EXPECT_EQ(glvlakken2, (TStringList{"1"}));
    EXPECT_EQ(static_cast<scene::Polygon&>(V().vlamcube.child(2)).nodeCount(), 6);
    EXPECT_FALSE(V().vlamcube.child(2).visible()); // the caller shows it
}

TEST_F(ScenePool, FreeConesFiveAndSevenGiveFiveAndLeaveSeven) {
    for (int i = 0; i < 7; ++i)
        GLKegelOphalen(0);
    // Cones are taken differently from flame polygons: of the free entries 5 and 7 the earlier one
    // is reused. The acquisition also makes the cone visible, which it does not do for a polygon.
    GLKegelVrijgeven(5);
    GLKegelVrijgeven(7);
    EXPECT_FALSE(V().conecube.child(5).visible());
    EXPECT_EQ(GLKegelOphalen(0), 5);
    EXPECT_EQ(glkegels, (TStringList{"7"}));
    EXPECT_TRUE(V().conecube.child(5).visible());
}

// Lines and names have no held-back entry: with a single free object the next call returns index 1
// again instead of making child 2.
TEST_F(ScenePool, LinesAndNamesAreTakenFromAListOfOne) {
    GLPolylijnOphalen(0, 2);
    GLPolylijnVrijgeven(1);
    EXPECT_EQ(GLPolylijnOphalen(0, 2), 1);
    GLTekstOphalen(0);
    GLTekstVrijgeven(1);
    EXPECT_EQ(GLTekstOphalen(0), 1);
    EXPECT_TRUE(Tekst(1).visible()); // a name from the list is shown
    Tekst(1).setVisible(false);
    EXPECT_EQ(GLTekstOphalen(1), 1);
    EXPECT_FALSE(Tekst(1).visible()); // a name kept by its record keeps its visibility
}

TEST_F(ScenePool, StoredIndexInRangeIsKeptOthersGetAFreeOrNewObject) {
    for (int i = 0; i < 3; ++i)
        GLPolygoonOphalen(0, 4, "poly");
    // The rows depend on their order. The pool starts with children 0 to 3, so 1 and 3 are kept,
    // while 0 and -2 add children 4 and 5. Index 6 is then just out of range and gets a new child
    // that happens to be number 6; 99 gets 7.
    struct Case {
        int stored, expected;
    } const cases[] = {{1, 1}, {3, 3}, {0, 4}, {-2, 5}, {6, 6}, {99, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(GLPolygoonOphalen(c.stored, 4, "poly"), c.expected) << c.stored;
    // An unknown kind text yields 0, the value that stands for no object.
    EXPECT_EQ(GLPolygoonOphalen(0, 4, "anders"), 0); // no other kind text
}

TEST_F(ScenePool, ReleasingAShrunkFlameLeavesNoGhostFacets) {
    FillScenePool(30);
    openingen.resize(2);
    nropeningen = 1;
    TOpening& o = openingen[1];
    // The numbers start at 1 because 0 would mean that the facet has no object.
    for (int j = 0; j <= 10; ++j)
        o.Vlamvlakken[static_cast<size_t>(j)].polyGL = j + 1; // drawn with 11 facets
    // Only the count shrinks; the facets beyond it still hold their objects. A release that
    // stopped at nrvlamvlak would leave those visible, so all 11 are expected on the list.
    o.nrvlamvlak = 2;                                         // the flame has shrunk since
    o.ConstructieVlakken[2].polyGL = 20;                      // the slab of a balcony that is gone
    o.RaamVlakken.resize(2);
    o.RaamVlakken[1].polyGL = 4;
    OpeningGLVrijgeven(1);
    EXPECT_EQ(glvlakken2.size(), 11u);
    for (int j = 1; j <= 11; ++j)
        EXPECT_FALSE(ChildVisible(V().vlamcube, j)) << j;
    EXPECT_EQ(glvlakken3, (TStringList{"20"}));
    EXPECT_FALSE(ChildVisible(V().constructiecube, 20));
    // The opening is marked as changed because its objects are gone and have to be made again at
    // the next drawing.
    EXPECT_TRUE(o.changed);
    // The object numbers must be cleared too, or the record would go on pointing at objects that
    // another record may have taken over.
    for (int j = 0; j <= 100; ++j)
        EXPECT_EQ(std::as_const(o).Vlamvlakken[static_cast<size_t>(j)].polyGL, 0);
}

TEST_F(ScenePool, RecordReleaseBelowOneDoesNothing) {
    FillScenePool(5);
    // The filler records get object number 2, so a release that did act on index 0 would show: the
    // sum below would drop under 2 + 2 + 2 = 6 or a free list would fill.
    gevels[0].voorkantGL = 2;
    openingen[0].OmlijningGL = 2;
    scenarios[0].coneGL = 2;
    GevelGLVrijgeven(0);
    OpeningGLVrijgeven(0);
    ScenarioGLVrijgeven(0);
    EXPECT_EQ(gevels[0].voorkantGL + openingen[0].OmlijningGL + scenarios[0].coneGL, 6);
    EXPECT_TRUE(glpolygonen.empty() && glpolylijnen.empty() && glkegels.empty());
}

TEST_F(ScenePool, FacadeVisibilityFollowsItsFlagsAndAVoidShowsOnlyItsOutline) {
    FillScenePool(5);
    gevels.resize(2);
    nrgevels = 1;
    Tgevel& g = gevels[1];
    g.voorkantGL = 1;
    g.achterkantGL = 2;
    g.naamGL = 1;
    g.omlijningGL = 1;
    // The fixture switches facade names off; with them on, the name's visibility depends on the
    // facade's own flags.
    gevelnamenzichtbaar = true;
    struct Case {
        bool schilderen, onzichtbaar, vide, brand;
        // A void shows only its outline while there is a fire, even when the facade is flagged
        // invisible. Without a fire the void in the last row is shown like an ordinary facade.
        bool vlakken, naam, omlijning;
    } const cases[] = {
        {true, false, false, false, true, true, true},    {true, true, false, false, false, false, false},
        {false, false, false, true, false, false, false}, {true, false, true, true, false, false, true},
        {true, true, true, true, false, false, true},     {true, false, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        g.schilderen = c.schilderen;
        g.onzichtbaar = c.onzichtbaar;
        g.VideOfDakGevel = c.vide;
        // The text "geblust" stands for no fire; the other text used here, "K", counts as one.
        brandcombotekst = c.brand ? "K" : "geblust";
        GevelZichtbaarZetten(1);
        EXPECT_EQ(Poly(1).visible(), c.vlakken);
        EXPECT_EQ(Poly(2).visible(), c.vlakken);
        EXPECT_EQ(Tekst(1).visible(), c.naam);
        EXPECT_EQ(Lijn(1).visible(), c.omlijning);
    }
}

TEST_F(ScenePool, HideUnusedHidesTheFreeObjectsOfFacesConesNamesAndLines) {
    FillScenePool(4);
    // The lists are filled by hand instead of through a release, because a release would already
    // have hidden the objects.
    glpolygonen = {"1"};
    glkegels = {"2"};
    glreserve = {"3"};
    glpolylijnen = {"1", "x", "9"}; // texts that name no child are passed over
    glvlakken2 = {"1"};
    V().hide_nietgebruikt3D();
    EXPECT_FALSE(ChildVisible(V().polycube, 1));
    EXPECT_FALSE(ChildVisible(V().conecube, 2));
    EXPECT_FALSE(ChildVisible(V().naamcube, 3));
    EXPECT_FALSE(ChildVisible(V().polylijncube, 1));
    EXPECT_TRUE(ChildVisible(V().vlamcube, 1)); // flame list not visited
    // Hiding does not use up the list: the entries, including those that name no child, stay for
    // later acquisitions.
    EXPECT_EQ(glpolylijnen.size(), 3u);
}

} // namespace
} // namespace qvtest
