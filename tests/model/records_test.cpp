// Model records: a record made by growing a table starts empty, fixed arrays cover their index ranges, and
// assignment copies every field.
#include <gtest/gtest.h>

#include <vector>

#include "model/declaratie_type.h"

namespace {

using qv::TOpening;
using qv::TVlamvlak;

// Samples one coordinate of each point rather than all of them; the polygon pointer must be null
// as well, since a new facet has no polygon.
bool FacetIsEmpty(const TVlamvlak& f) {
    return f.a.X == 0 && f.b.Y == 0 && f.c.Z == 0 && f.normaal.Y == 0 && f.atemp == 0 && f.ctemp == 0 && !f.vierkant &&
           !f.active && f.poly == nullptr && f.polyGL == 0;
}

TEST(Records, GrownOpeningTableHoldsEmptyRecords) {
    std::vector<TOpening> table(1);
    // Dirty the spare memory first so that growing cannot pass by chance.
    table[0].Vlamvlakken[100].active = true;
    table[0].name = "x";
    table.resize(3);
    // Taken after the resize, because growing may move the records and leave earlier references
    // dangling.
    const TOpening& o = table[2];
    EXPECT_TRUE(o.name.empty());
    EXPECT_EQ(o.nrvlamvlak, 0);
    EXPECT_FALSE(o.changed);
    // Runs over the whole array, including element 0 and the elements beyond nrvlamvlak.
    for (const TVlamvlak& f : o.Vlamvlakken) {
        EXPECT_TRUE(FacetIsEmpty(f));
    }
    for (const TVlamvlak& f : o.ConstructieVlakken) {
        EXPECT_TRUE(FacetIsEmpty(f));
    }
    for (const auto& h : o.hoekpunten) {
        EXPECT_EQ(h.temp, 0.0);
        EXPECT_EQ(h.punt.X, 0.0);
    }
    for (const auto& row : o.EC2wind) {
        for (double v : row) {
            EXPECT_EQ(v, 0.0);
        }
    }
    for (double s : o.stap) {
        EXPECT_EQ(s, 0.0);
    }
    EXPECT_TRUE(o.RaamVlakken.empty());
    EXPECT_TRUE(o.posarr.empty());
    EXPECT_TRUE(o.GLpoly.empty());
}

TEST(Records, FixedArraysCoverTheirIndexRanges) {
    TOpening o;
    // Flame and construction facets 0..100, corner points 1..100, wind [1..12][1..3], path steps 0..5.
    EXPECT_EQ(o.Vlamvlakken.size(), 101u);
    EXPECT_EQ(o.ConstructieVlakken.size(), 101u);
    EXPECT_EQ(o.hoekpunten.size(), 101u);
    EXPECT_EQ(o.EC2wind.size(), 13u);
    EXPECT_EQ(o.EC2wind[12].size(), 4u);
    EXPECT_EQ(o.stap.size(), 6u);
}

TEST(Records, AssignmentCopiesEveryFieldIndependently) {
    qv::Tbrandruimte b;
    b.naam = "BR1";
    b.blokgevels = {3, 1, 2, 3, 1};
    b.wanden.resize(4);
    b.wanden[2].gevelnr = 7;
    b.Posarr = {{1, 2, 3}};
    qv::Tbrandruimte copy = b;
    // Writes to the list, a nested record and a point of the copy; if the two records shared
    // storage, the original would change with them.
    copy.blokgevels[1] = 99;
    copy.wanden[2].gevelnr = 8;
    copy.Posarr[0].Y = -1;
    EXPECT_EQ(copy.naam, "BR1");
    // The original still has the second value of its list, 1, and not the 99 written to the copy.
    EXPECT_EQ(b.blokgevels[1], 1);
    EXPECT_EQ(b.wanden[2].gevelnr, 7);
    EXPECT_EQ(b.Posarr[0].Y, 2.0);

    TOpening o;
    // Covers both kinds of storage: Vlamvlakken has a fixed size, while RaamVlakken is resized at
    // run time, and both must be copied by value.
    o.Vlamvlakken[5].atemp = 1000;
    o.RaamVlakken.resize(2);
    o.RaamVlakken[1].ctemp = 500;
    TOpening oc = o;
    oc.Vlamvlakken[5].atemp = 1;
    oc.RaamVlakken[1].ctemp = 2;
    EXPECT_EQ(o.Vlamvlakken[5].atemp, 1000.0);
    EXPECT_EQ(o.RaamVlakken[1].ctemp, 500.0);
    EXPECT_EQ(oc.Vlamvlakken[5].atemp, 1.0);
}

} // namespace
