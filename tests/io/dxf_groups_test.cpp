// The DXF group reader: polylines, vertices and lines, entity ends, the driver and hostile files.
#include "io/dxf/dxfgroepen.h"

#include "common/tempdir.h"
#include "platform/os/numformat.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace qv;

// Builds DXF text from (code, value) groups, with the given line end.
struct Dxf {
    // Read by every g() call, so a test that wants bare LF must set it before it adds the first
    // group.
    std::string eol = "\r\n";
    std::ostringstream s;
    // Returning the builder lets calls be chained. The code is written with leading spaces, so the
    // reader has to accept an indented number.
    Dxf& g(int code, const std::string& value) {
        s << "  " << code << eol << value << eol;
        return *this;
    }
    // Kept apart from the entity methods so that loose fragments, built without begin() or end(),
    // can be joined between the two as plain strings.
    Dxf& begin() { return g(0, "SECTION").g(2, "ENTITIES"); }
    Dxf& end() { return g(0, "ENDSEC").g(0, "EOF"); }
    // A negative vlag leaves group 70 out altogether, which is different from writing 0. With
    // bulge each vertex gets a group 42 after its 20, so the next vertex's 10 no longer follows a
    // 20 directly.
    Dxf& lw(int vlag, const std::vector<std::pair<double, double>>& pts, bool bulge = false) {
        g(0, "LWPOLYLINE").g(8, "0").g(90, std::to_string(pts.size()));
        if (vlag >= 0) g(70, std::to_string(vlag));
        for (auto [x, y] : pts) {
            g(10, num(x)).g(20, num(y));
            if (bulge) g(42, "0.5");
        }
        return *this;
    }
    // The 10, 20 and 30 in the POLYLINE's own head are not a vertex: two points passed in must
    // give two points read. No group 70 is written, so these polylines read as open. Without
    // seqend the next entity has to end the vertex list.
    Dxf& poly(const std::vector<std::array<double, 3>>& pts, bool seqend = true) {
        g(0, "POLYLINE").g(8, "0").g(66, "1").g(10, "0.0").g(20, "0.0").g(30, "0.0");
        for (auto p : pts)
            g(0, "VERTEX").g(8, "0").g(10, num(p[0])).g(20, num(p[1])).g(30, num(p[2]));
        if (seqend) g(0, "SEQEND");
        return *this;
    }
    Dxf& line() { return g(0, "LINE").g(8, "0").g(10, "1").g(20, "2").g(30, "0").g(11, "3").g(21, "4").g(31, "0"); }
    // A default stream keeps six significant digits, which is exact for the values used here
    // (1.25, -250, 780). A value that needs more digits would be rounded in the text, and the
    // comparisons after reading would fail.
    static std::string num(double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
    std::string str() const { return s.str(); }
};

// Holds a copy of the points, because the reader hands every polyline over in the shared dxfpunten
// and the next one is stored from the same first index.
struct Polyline {
    bool gesloten;
    std::vector<punt> pts;
};

class DxfGroups : public ::testing::Test {
protected:
    qvtest::TempDir dir{"qv_dxf"};
    // Binary mode keeps the line ends exactly as built. The temporary stream closes at the end of
    // its statement, so the text is on disk before the reader opens the file. A second write under
    // the same name replaces the first.
    std::string write(const std::string& text, const std::string& name = "t.dxf") {
        const std::string p = dir.file(name);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Gathers each polyline the reader reports. The counters nrdxfobjecten and nrdxflijnen are
    // globals that tests inspect after this returns, so they tell about the latest reading only. A
    // DxfError passes through to the caller, and the polylines gathered so far are then lost.
    std::vector<Polyline> readAll(const std::string& text, bool lijnen = false) {
        std::vector<Polyline> uit;
        ReadDxfTekening(
            write(text),
            [&](bool gesloten, int aantal) {
                // Points are stored from index 1: with aantal 4 the copy takes dxfpunten[1] to
                // dxfpunten[4], which become pts[0] to pts[3].
                uit.push_back({gesloten, std::vector<punt>(dxfpunten.begin() + 1, dxfpunten.begin() + 1 + aantal)});
                return true;
            },
            lijnen);
        return uit;
    }
};

TEST_F(DxfGroups, ClosedLwPolylineWithAndWithoutBulges) {
    for (bool bulge : {false, true}) {
        const auto p = readAll(Dxf().begin().lw(1, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, bulge).end().str());
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0].gesloten);
        ASSERT_EQ(p[0].pts.size(), 4u);
        EXPECT_DOUBLE_EQ(p[0].pts[2].x, 4);
        EXPECT_DOUBLE_EQ(p[0].pts[2].y, 3);
        // The LWPOLYLINE written here has no height group, so z must come out as 0 and not as
        // something left from an earlier reading.
        for (const punt& q : p[0].pts)
            EXPECT_EQ(q.z, 0.0);
        // The counter ends one above the number of polylines: one polyline gives 2. The other
        // tests rely on the same offset.
        EXPECT_EQ(nrdxfobjecten, 2);
    }
}

// Closed is bit 1 of group 70 (128 marks a linetype pattern), in an LWPOLYLINE and a POLYLINE alike; a vertex's
// own group 70 does not count.
TEST_F(DxfGroups, ClosedIsBitOneOfTheFlag) {
    const struct {
        int vlag;
        // 129 is 128 + 1 and so closed, while 128 and 2 lack bit 1 and stay open. A test for "not
        // zero" would get both of those wrong.
        bool gesloten;
    } cases[] = {{0, false}, {1, true}, {128, false}, {129, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vlag);
        Dxf d;
        d.begin().lw(c.vlag, {{0, 0}, {1, 0}}).g(0, "POLYLINE").g(66, "1").g(70, std::to_string(c.vlag));
        // The first vertex carries a 70 of 1. With a polyline flag of 0 the result must still be
        // open, which shows that the vertex flag is not taken for the polyline's.
        d.g(0, "VERTEX").g(10, "0").g(20, "0").g(30, "0").g(70, "1").g(0, "VERTEX").g(10, "1").g(20, "0").g(30, "0");
        const auto p = readAll(d.g(0, "SEQEND").end().str());
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].gesloten, c.gesloten);
        EXPECT_EQ(p[1].gesloten, c.gesloten);
        EXPECT_EQ(p[1].pts.size(), 2u);
    }
}

// Of 300 vertices the first 250 stay, so the last point is (250, -250). The other 50 are read past
// without being stored, and the closed polyline behind them must still be found whole.
TEST_F(DxfGroups, LwPolylineKeepsFirst250AndReaderReachesNextEntity) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 1; i <= 300; ++i)
        pts.emplace_back(i, -i);
    const auto p = readAll(Dxf().begin().lw(0, pts).lw(1, {{7, 8}, {9, 10}}).end().str());
    ASSERT_EQ(p.size(), 2u);
    ASSERT_EQ(p[0].pts.size(), 250u);
    EXPECT_DOUBLE_EQ(p[0].pts[249].x, 250);
    EXPECT_DOUBLE_EQ(p[0].pts[249].y, -250);
    ASSERT_EQ(p[1].pts.size(), 2u);
    EXPECT_DOUBLE_EQ(p[1].pts[0].x, 7);
    EXPECT_EQ(nrdxfobjecten, 3);
}

// Unlike an LWPOLYLINE, which drops the surplus, a POLYLINE keeps writing into its last place. Of
// 260 vertices point 249 keeps x 249, and point 250 ends up as vertex 260, with z 3 * 260 = 780.
TEST_F(DxfGroups, PolylineOverflowOverwritesPoint250) {
    std::vector<std::array<double, 3>> pts;
    for (int i = 1; i <= 260; ++i)
        pts.push_back({double(i), 2.0 * i, 3.0 * i});
    const auto p = readAll(Dxf().begin().poly(pts).end().str());
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].pts.size(), 250u);
    EXPECT_DOUBLE_EQ(p[0].pts[248].x, 249);
    EXPECT_DOUBLE_EQ(p[0].pts[249].x, 260);
    EXPECT_DOUBLE_EQ(p[0].pts[249].z, 780);
    EXPECT_FALSE(p[0].gesloten);
}

TEST_F(DxfGroups, VertexCoordinatesFollowGroup10WhateverTheirCodes) {
    Dxf d;
    d.begin().g(0, "POLYLINE").g(66, "1");
    d.g(0, "VERTEX").g(8, "0").g(10, "1.5").g(20, "2.5").g(30, "3.5");
    // No group 20 here: the two groups after 10 are taken by position, so the 30 gives y = 6 and
    // the 70 gives z = 32.
    d.g(0, "VERTEX").g(8, "0").g(10, "4").g(30, "6").g(70, "32");
    d.g(0, "SEQEND").end();
    const auto p = readAll(d.str());
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].pts.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].pts[0].y, 2.5);
    EXPECT_DOUBLE_EQ(p[0].pts[0].z, 3.5);
    EXPECT_DOUBLE_EQ(p[0].pts[1].x, 4);
    EXPECT_DOUBLE_EQ(p[0].pts[1].y, 6); // the group after 10 is 30: its value is y
    EXPECT_DOUBLE_EQ(p[0].pts[1].z, 32);
}

// The handler is called for the polyline alone. Lines only raise nrdxflijnen, here with the
// reader's last argument true.
TEST_F(DxfGroups, LineIsCountedAndAddsNoPoints) {
    const auto p = readAll(Dxf().begin().line().line().lw(0, {{1, 1}, {2, 2}}).end().str(), true);
    EXPECT_EQ(nrdxflijnen, 2);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].pts.size(), 2u);
}

// Each entity lacks the group its reader looks for: the reader stops at the entity's end and the next polyline
// is still read.
TEST_F(DxfGroups, MissingGroupsStopAtTheEntityEnd) {
    struct Case {
        const char* wat;
        std::string entiteit;
        size_t polylijnen; // before the next one
    };
    // Closed, with three points and a last y of 12, so it cannot be mistaken for the incomplete
    // entity placed before it.
    const Dxf next = [] {
        Dxf d;
        d.lw(1, {{7, 8}, {9, 10}, {11, 12}});
        return d;
    }();
    Dxf geen70;
    geen70.lw(-1, {{1, 2}, {3, 4}});
    Dxf geen10;
    // The first VERTEX ends without a 10. The second one, at (5, 6), must not be lost or merged
    // with it.
    geen10.g(0, "POLYLINE").g(66, "1").g(0, "VERTEX").g(8, "0").g(0, "VERTEX").g(10, "5").g(20, "6").g(30, "0");
    geen10.g(0, "SEQEND");
    Dxf geen31;
    geen31.g(0, "LINE").g(8, "0").g(10, "1").g(20, "2").g(30, "0").g(11, "3").g(21, "4");
    Dxf geenSeqend;
    geenSeqend.poly({{1, 2, 0}, {3, 4, 0}}, false);
    const Case cases[] = {{"no 70", geen70.str(), 1},
                          {"no 10", geen10.str(), 1},
                          {"no 31", geen31.str(), 0},
                          {"no SEQEND", geenSeqend.str(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        Dxf d;
        d.begin();
        // Order matters: the incomplete entity comes directly before the good one, so a reader
        // that searched on for the absent group would eat into the next polyline.
        const auto p = readAll(d.str() + c.entiteit + next.str() + Dxf().end().str(), true);
        ASSERT_EQ(p.size(), c.polylijnen + 1);
        const Polyline& laatste = p.back();
        EXPECT_TRUE(laatste.gesloten);
        ASSERT_EQ(laatste.pts.size(), 3u);
        EXPECT_DOUBLE_EQ(laatste.pts[2].y, 12);
    }
    // Without 70 the polyline is open and keeps its vertices; the vertex without 10 is left out.
    Dxf d;
    d.begin();
    // The loop above looks only at the last polyline, so this second reading checks what the
    // incomplete ones themselves deliver.
    auto p = readAll(d.str() + geen70.str() + geen10.str() + Dxf().end().str());
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FALSE(p[0].gesloten);
    ASSERT_EQ(p[0].pts.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].pts[1].y, 4);
    ASSERT_EQ(p[1].pts.size(), 1u);
    EXPECT_DOUBLE_EQ(p[1].pts[0].x, 5);
}

// Only a group 0 starts an entity or a section: texts, layer and block names that read "POLYLINE", "VERTEX",
// "SEQEND", "LINE", "SECTION" or "ENTITIES" are values like any other.
TEST_F(DxfGroups, OnlyAGroupZeroStartsAnEntity) {
    struct Case {
        const char* wat;
        std::string tekst;
        size_t polylijnen;
        size_t punten; // of the last polyline
        int lijnen;
    };
    // The text entity has its own 10, 20 and 30, so a reader that took its value for an entity
    // name would find coordinates to store and report a polyline or point too many.
    const auto tekst = [](const std::string& waarde) {
        Dxf d;
        d.g(0, "TEXT").g(8, "0").g(10, "4").g(20, "5").g(30, "0").g(40, "2.5").g(1, waarde);
        return d.str();
    };
    Dxf laag; // a polyline on a layer named SEQEND whose vertices lie on a layer named VERTEX
    laag.g(0, "POLYLINE").g(8, "SEQEND").g(66, "1").g(10, "0").g(20, "0").g(30, "0");
    for (int k = 1; k <= 3; ++k)
        laag.g(0, "VERTEX").g(8, "VERTEX").g(10, std::to_string(k)).g(20, "1").g(30, "0");
    laag.g(0, "SEQEND").g(8, "0");
    Dxf kop; // a header whose texts name the markers before the real sections
    kop.g(0, "SECTION").g(2, "HEADER").g(9, "$MENU").g(1, "ENTITIES").g(9, "$X").g(1, "POLYLINE").g(0, "ENDSEC");
    kop.g(0, "SECTION").g(2, "BLOCKS").g(0, "BLOCK").g(2, "ENTITIES").g(0, "ENDBLK").g(0, "ENDSEC");
    Dxf poly;
    poly.poly({{1, 2, 0}, {3, 4, 0}});
    const std::string lw = Dxf().lw(1, {{1, 1}, {2, 2}, {3, 3}}).str();
    const std::string begin = Dxf().begin().str();
    const std::string end = Dxf().end().str();
    const Case cases[] = {
        {"text POLYLINE", begin + tekst("POLYLINE") + lw + end, 1, 3, 0},
        {"text LWPOLYLINE", begin + tekst("LWPOLYLINE") + lw + end, 1, 3, 0},
        {"text LINE", begin + tekst("LINE") + lw + end, 1, 3, 0},
        {"layers named SEQEND and VERTEX", begin + laag.str() + end, 1, 3, 0},
        {"text after a polyline", begin + poly.str() + tekst("POLYLINE") + end, 1, 2, 0},
        {"markers in the header and block names", kop.str() + begin + tekst("POLYLINE") + lw + end, 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const auto p = readAll(c.tekst, true);
        EXPECT_EQ(p.size(), c.polylijnen);
        // EXPECT_EQ does not end the test, and back() on an empty vector is undefined, so a case
        // without polylines stops here.
        if (p.empty()) continue;
        EXPECT_EQ(p.back().pts.size(), c.punten);
        EXPECT_EQ(nrdxflijnen, c.lijnen);
        EXPECT_EQ(nrdxfobjecten, static_cast<int>(c.polylijnen) + 1);
    }
}

TEST_F(DxfGroups, LineEndsLfAndCrLfReadAlike) {
    for (const char* eol : {"\n", "\r\n"}) {
        Dxf d;
        d.eol = eol;
        // A whole HEADER section comes first, so the line ends are also tried on groups that are
        // skipped. A carriage return left on a value would spoil both the section names and the
        // numbers.
        const auto p =
            readAll(d.g(0, "SECTION").g(2, "HEADER").g(0, "ENDSEC").begin().lw(1, {{0.5, 1}, {2, 3}}).end().str());
        ASSERT_EQ(p.size(), 1u);
        EXPECT_DOUBLE_EQ(p[0].pts[0].x, 0.5);
    }
}

TEST_F(DxfGroups, NumbersReadWithThePointWhateverTheLocale) {
    // The file always uses the point. With the comma as the program's separator, 1.25 must still
    // read as 1.25, and the check at the end shows that reading leaves the setting at the comma.
    os::ScopedDecimalSeparator komma(',');
    const auto p = readAll(Dxf().begin().lw(0, {{1.25, 2}, {3, 4}}).end().str());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].pts[0].x, 1.25);
    EXPECT_EQ(os::DecimalSeparator(), ',');
}

TEST_F(DxfGroups, HandlerStopsTheReading) {
    int gezien = 0;
    // The handler returns true for the first polyline (1 < 2) and false for the second, so the
    // third is never offered. Stopping early must close the file just as reaching the end does.
    ReadDxfTekening(write(Dxf().begin().lw(0, {{1, 1}}).lw(0, {{2, 2}}).lw(0, {{3, 3}}).end().str()),
                    [&](bool, int) { return ++gezien < 2; });
    EXPECT_EQ(gezien, 2);
    EXPECT_FALSE(dxfbestand.isOpen());
}

TEST_F(DxfGroups, FailuresThrowAndCloseTheFile) {
    struct Case {
        const char* wat;
        std::string tekst;
    };
    // In turn a group code, a coordinate and a flag that are not numbers. "1,2.3" starts with a
    // digit, so reading only the leading part would wrongly accept it.
    const Case cases[] = {
        {"code no number", Dxf().begin().str() + "  A1\r\nLWPOLYLINE\r\n"},
        {"value no number", Dxf().begin().lw(0, {}).g(10, "1,2.3").str()},
        {"flag no number", Dxf().begin().g(0, "LWPOLYLINE").g(70, "dicht").str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        EXPECT_THROW(readAll(c.tekst), DxfError);
        // dxfbestand is a global that outlives the exception, so it has to be closed on the way
        // out.
        EXPECT_FALSE(dxfbestand.isOpen());
    }
    // The very first line is no group code, so this fails before a section is found. The next two
    // cases fail on the path itself: a file that does not exist and a directory.
    EXPECT_THROW(readAll("x", true), DxfError);
    EXPECT_THROW(ReadDxfTekening(dir.file("missing.dxf"), [](bool, int) { return true; }), DxfError);
    EXPECT_THROW(ReadDxfTekening(dir.path().string(), [](bool, int) { return true; }), DxfError);
}

TEST_F(DxfGroups, EveryPrefixOfASampleEndsCleanly) {
    Dxf d;
    d.begin().lw(1, {{0, 0}, {4, 0}, {4, 3}}).poly({{1, 2, 3}, {4, 5, 6}}).line().lw(0, {{1, 1}, {2, 2}}).end();
    const std::string all = d.str();
    // Cuts the text after every byte, from empty up to and including the whole, so it breaks off
    // inside codes, values and line ends. Both a normal end and a DxfError are accepted; another
    // exception fails the test.
    for (size_t n = 0; n <= all.size(); ++n) {
        try {
            readAll(all.substr(0, n), true);
        } catch (const DxfError&) {
        }
        ASSERT_FALSE(dxfbestand.isOpen()) << n;
        // Three polylines plus one is the most the full text can give; the LINE is not counted
        // here.
        ASSERT_LE(nrdxfobjecten, 4) << n;
    }
}

// Each ends with at most one line's worth of value kept; a reader that did not end would be stopped by the test run's
// case time-out.
TEST_F(DxfGroups, LargeHostileFilesEndWithBoundedValues) {
    const size_t groot = 100u << 20;
    std::string bytes(groot, '\n');
    const std::string leeg = write(bytes, "eol.dxf");
    // The fixed seed makes the noise the same in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (char& c : bytes)
        c = static_cast<char>(rng());
    const std::string ruis = write(bytes, "rnd.dxf");
    bytes.clear();
    // clear() keeps the capacity, so this asks for the 100 MiB to be given back before the next
    // string of that size is made.
    bytes.shrink_to_fit();
    std::string lang(groot, '1'); // a group code that never ends
    const std::string cijfers = write(lang, "digits.dxf");
    for (const std::string& p : {leeg, ruis, cijfers}) {
        try {
            ReadDxfTekening(
                p, [](bool, int) { return true; }, true);
        } catch (const DxfError&) {
        }
        // Checked after a normal end as well as after an error, since dxfwaarde keeps its last
        // value either way.
        EXPECT_LE(dxfwaarde.size(), MaxDxfRegel);
    }
}

// Drawings as written by an old (R12: POLYLINE, LF) and a recent (R2013: LWPOLYLINE with handles, CR LF) program.
TEST_F(DxfGroups, R12AndR2013Drawings) {
    std::vector<Polyline> p;
    const auto neem = [&](bool gesloten, int aantal) {
        p.push_back({gesloten, std::vector<punt>(dxfpunten.begin() + 1, dxfpunten.begin() + 1 + aantal)});
        return true;
    };
    ReadDxfTekening(std::string(QV_FIXTURES) + "/io/plattegrond_r12.dxf", neem, true);
    EXPECT_EQ(nrdxflijnen, 1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].gesloten); // its group 70 is 1
    ASSERT_EQ(p[0].pts.size(), 4u);
    EXPECT_DOUBLE_EQ(p[0].pts[2].x, 10);
    EXPECT_DOUBLE_EQ(p[0].pts[2].y, 5);
    // neem appends to p by reference, so the first drawing's polyline must go before the second is
    // read.
    p.clear();
    ReadDxfTekening(std::string(QV_FIXTURES) + "/io/gevel_r2013.dxf", neem);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0].gesloten);
    ASSERT_EQ(p[0].pts.size(), 4u);
    EXPECT_DOUBLE_EQ(p[0].pts[2].y, 8000);
    ASSERT_EQ(p[1].pts.size(), 2u);
    EXPECT_DOUBLE_EQ(p[1].pts[0].x, 1000.5);
    EXPECT_EQ(nrdxfobjecten, 3);
}

// Equal arguments and negative numbers are the cases where a wrong comparison would show.
TEST(DxfComparisons, MaxAndMin) {
    EXPECT_EQ(MaxFloat(2, 2), 2);
    EXPECT_EQ(MinFloat(2, 2), 2);
    EXPECT_EQ(MaxFloat(-1, 3), 3);
    EXPECT_EQ(MinFloat(-1, 3), -1);
    EXPECT_EQ(MinInteger(-3, 5), -3);
    EXPECT_EQ(MaxInteger(-3, 5), 5);
}

} // namespace
