// Memory of the facet and corner tables of an opening: the lazily allocated fixed-size array, and when an opening
// gives its flame, construction and corner tables back (no burning mark, no scene object, no balcony or dormer).
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "calc/worldtransforms.h"
#include "common/scene_pool.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/facetstorage.h"
#include "model/grids_fixture.h"
#include "model/lazyarray.h"
#include "view3d/scenepool.h"

namespace qvtest {
namespace {

using namespace qv;

struct Element {
    int waarde = 7;
};
using Tabel = LazyArray<Element, 101>;

TEST(LazyArray, ReadsAsDefaultsUntilWrittenAndCopiesDeeply) {
    Tabel t;
    const Tabel& ct = t;
    EXPECT_EQ(ct.size(), 101u);
    EXPECT_EQ(ct[100].waarde, 7);
    int aantal = 0;
    for (const Element& e : ct) {
        EXPECT_EQ(e.waarde, 7);
        ++aantal;
    }
    EXPECT_EQ(aantal, 101);
    EXPECT_FALSE(t.allocated()); // reading takes no memory

    t[3].waarde = 1;
    EXPECT_TRUE(t.allocated());
    EXPECT_EQ(ct[3].waarde, 1);
    EXPECT_EQ(ct[4].waarde, 7);

    // A copy is independent of its source; a copy of an empty table is empty.
    Tabel kopie = t;
    kopie[3].waarde = 2;
    EXPECT_EQ(ct[3].waarde, 1);
    const Tabel leeg;
    Tabel kopieLeeg = leeg;
    EXPECT_FALSE(kopieLeeg.allocated());

    // Assigning an empty table gives the memory back; assigning a full one into a full one copies the elements.
    kopie = leeg;
    EXPECT_FALSE(kopie.allocated());
    Tabel doel;
    doel[0].waarde = 5;
    doel = t;
    EXPECT_EQ(doel[0].waarde, 7);
    EXPECT_EQ(doel[3].waarde, 1);

    // A move hands the elements over and leaves the source empty.
    const Element* elementen = &t[0];
    Tabel verplaatst = std::move(t);
    EXPECT_EQ(&verplaatst[0], elementen);
    EXPECT_FALSE(t.allocated());

    verplaatst.fill(Element{4});
    EXPECT_EQ(verplaatst.at(100).waarde, 4);
    EXPECT_THROW(verplaatst.at(101), std::out_of_range);
    EXPECT_THROW(std::as_const(kopie).at(101), std::out_of_range);
    EXPECT_FALSE(kopie.allocated());

    verplaatst.release();
    EXPECT_FALSE(verplaatst.allocated());
    EXPECT_EQ(std::as_const(verplaatst)[3].waarde, 7);
}

class FacetStorage : public GridsTest {};

TEST_F(FacetStorage, AnOpeningWithoutFlameTakesNoFacetMemory) {
    // The three tables once took 32 KB in every opening; now they are a pointer each.
    EXPECT_LT(sizeof(TOpening), 4096u);
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    ASSERT_EQ(nropeningen, 1);
    const TOpening& o = openingen[1];
    EXPECT_FALSE(o.Vlamvlakken.allocated());
    EXPECT_FALSE(o.ConstructieVlakken.allocated());
    EXPECT_FALSE(o.hoekpunten.allocated());
    // The scene release of an opening without flame does not create its tables.
    OpeningGLVrijgeven(1);
    EXPECT_FALSE(o.Vlamvlakken.allocated());
    EXPECT_FALSE(o.ConstructieVlakken.allocated());
}

TEST_F(FacetStorage, ReleaseKeepsWhatTheOpeningStillHasOrShows) {
    struct Case {
        const char* wat;
        bool brandend, flaming;
        int vlamGL;
        bool balkon, dakkapel;
        int constructieGL;
        bool vlamBlijft, constructieBlijft;
    } const cases[] = {
        {"nothing", false, false, 0, false, false, 0, false, false},
        {"burning", true, false, 0, false, false, 0, true, false},
        {"flaming", false, true, 0, false, false, 0, true, false},
        {"flame shown", false, false, 4, false, false, 0, true, false},
        {"balcony", false, false, 0, true, false, 0, false, true},
        {"dormer", false, false, 0, false, true, 0, false, true},
        {"construction shown", false, false, 0, false, false, 5, false, true},
    };
    for (const Case& c : cases) {
        TOpening o;
        o.brandend = c.brandend;
        o.flaming = c.flaming;
        o.balkon = c.balkon ? 1.0 : 0.0;
        o.dakkapel = c.dakkapel;
        o.Vlamvlakken[60].polyGL = c.vlamGL;
        o.hoekpunten[18].temp = 813.0;
        o.ConstructieVlakken[3].polyGL = c.constructieGL;
        ReleaseFacetStorage(o);
        EXPECT_EQ(o.Vlamvlakken.allocated(), c.vlamBlijft) << c.wat;
        EXPECT_EQ(o.hoekpunten.allocated(), c.vlamBlijft) << c.wat;
        EXPECT_EQ(o.ConstructieVlakken.allocated(), c.constructieBlijft) << c.wat;
    }
}

TEST_F(FacetStorage, FlameGoesWhenTheOpeningStopsBurningOrLosesItsSceneObjects) {
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    TOpening& o = openingen[1];
    o.brandend = true;
    o.nrvlamvlak = 1;
    o.Vlamvlakken[1].atemp = 900.0;
    o.Vlamvlakken[1].polyGL = 3; // shown in the 3D view
    qvtest::FillScenePool(10);

    // Not burning any more, but still shown: the facets stay until the scene lets go of them.
    WisBrandendeOpeningen();
    EXPECT_TRUE(o.Vlamvlakken.allocated());
    EXPECT_EQ(o.Vlamvlakken[1].atemp, 900.0);
    OpeningGLVrijgeven(1);
    EXPECT_EQ(glvlakken2, (TStringList{"3"}));
    EXPECT_FALSE(o.Vlamvlakken.allocated());
    EXPECT_EQ(std::as_const(o).Vlamvlakken[1].atemp, 0.0);

    // Not shown: the burning mark alone keeps the flame, and clearing it lets the flame go.
    o.brandend = true;
    o.Vlamvlakken[1].atemp = 900.0;
    OpeningGLVrijgeven(1);
    EXPECT_TRUE(o.Vlamvlakken.allocated());
    WisBrandendeOpeningen();
    EXPECT_FALSE(o.Vlamvlakken.allocated());
}

TEST_F(FacetStorage, ConstructionFacetsGoWithTheBalcony) {
    SquareRoom(1, 1, 1, "K");
    Openings().setCell(10, 1, "1.5");
    GridsToModel();
    TOpening& o = openingen[1];
    ASSERT_GT(o.balkon, 0.0);
    o.ConstructieVlakken[1].active = true; // as the 3D view builds the slab
    GridsToModel();
    EXPECT_TRUE(o.ConstructieVlakken.allocated());
    Openings().setCell(10, 1, "");
    GridsToModel();
    EXPECT_EQ(openingen[1].balkon, 0.0);
    EXPECT_FALSE(openingen[1].ConstructieVlakken.allocated());
}

} // namespace
} // namespace qvtest
