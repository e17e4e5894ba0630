// The indexes that speed up the grid conversion give the answers of the plain searches they stand in for: the
// facade name index those of ZoekGevel, the indexed row matching that of a search from record 1 for every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/random_names.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/grids_fixture.h"
#include "model/links.h"
#include "model/modelservices.h"
#include "model/rowmatch.h"

namespace {

using namespace qv;

class LookupIndexes : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        CreateForms();
        qvtest::EmptyInputGrids();
    }
    void TearDown() override { DestroyForms(); }

    static void Facades(const std::vector<std::string>& names, int count) {
        gevels.assign(names.size() + 1, Tgevel{});
        for (size_t i = 0; i < names.size(); ++i)
            gevels[i + 1].name = names[i];
        nrgevels = count;
    }
};

TEST_F(LookupIndexes, FacadeNameIndexAnswersAsZoekGevel) {
    struct Case {
        std::vector<std::string> names;
        int count; // nrgevels; may lie below or above the table's length
        std::vector<std::string> queries;
    };
    const std::vector<Case> cases = {
        // The first of equal names wins, also when they differ in case only; "g1" finds "G1".
        {{"G1", "g1", "G1", "G2"}, 4, {"G1", "g1", "G2", "g2", "G3", ""}},
        // Only a to z are compared without case: "é"/"É", "[" (after "Z") and "{" (after "z") are not letters.
        {{"café", "x[1", "x{1", "_a"}, 4, {"CAFé", "CAFÉ", "X[1", "x{1", "X{1", "_A", "x[1"}},
        // Facades past nrgevels are not seen; a count above the table's length stops at its end.
        {{"A", "B", "C"}, 2, {"A", "b", "c"}},
        {{"A", "B"}, 9, {"a", "B", "C"}},
        {{"", "A"}, 2, {"", "a"}},
        {{}, 0, {"A", ""}},
    };
    for (const Case& c : cases) {
        Facades(c.names, c.count);
        const GevelNaamIndex index;
        for (const std::string& q : c.queries)
            EXPECT_EQ(index.Zoek(q), ZoekGevel(q)) << q;
    }
    Facades({"G1", "g1"}, 2);
    EXPECT_EQ(GevelNaamIndex().Zoek("g1"), 1);

    // Many names of few letters: long collision chains and many equal names.
    std::mt19937 rng(7);
    const std::string letters = "aAbB_\xc3\xa9";
    const auto randomName = [&rng, &letters] {
        std::string s;
        const int n = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < n; ++i)
            s += letters[rng() % letters.size()];
        return s;
    };
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i)
        names.push_back(randomName());
    Facades(names, 300);
    const GevelNaamIndex index;
    for (int i = 0; i < 500; ++i) {
        const std::string q = randomName();
        ASSERT_EQ(index.Zoek(q), ZoekGevel(q)) << q;
    }
}

TEST_F(LookupIndexes, RoomLinksThroughTheIndexMatchThePlainLookUp) {
    Facades({"W1", "w1", "W2"}, 3);
    brandruimtes.assign(3, Tbrandruimte{});
    nrbrandruimten = 2;
    for (int k = 1; k <= 2; ++k) {
        brandruimtes[static_cast<size_t>(k)].naam = "K";
        brandruimtes[static_cast<size_t>(k)].bloknaam = " w1  W2 w3 W1 ";
    }
    LinkRoomFacades(1);
    LinkRoomFacades(2, GevelNaamIndex());
    EXPECT_EQ(brandruimtes[2].nrblokgevels, 4);
    EXPECT_EQ(brandruimtes[2].blokgevels, brandruimtes[1].blokgevels);
    EXPECT_EQ(brandruimtes[2].blokgevels[1], 1);
    EXPECT_EQ(brandruimtes[2].blokgevels[3], 0);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(brandruimtes[2].wanden[static_cast<size_t>(j)].gevelnr,
                  brandruimtes[1].wanden[static_cast<size_t>(j)].gevelnr);
}

TEST_F(LookupIndexes, CompartmentAndOpeningIndexAnswerAsTheirSearches) {
    // Names of few letters, so that names, aliases and opening names repeat and differ in case only.
    std::mt19937 rng(5);
    const std::vector<std::string> woorden = {"", "k", "K", "k1", "K1", "x\xc3\xa9", "X\xc3\xa9", "k#1"};
    for (int ronde = 0; ronde < 200; ++ronde) {
        qvtest::VulWillekeurigeNamen(rng, woorden, 0, false); // counts also above the tables' lengths

        const NaamOpzoeker zoek;
        for (const std::string& q : woorden) {
            bool viaIndex = true;
            bool viaScan = true;
            ASSERT_EQ(zoek.Brandruimte(q, viaIndex), FindBrandruimteByName(q, viaScan)) << "round " << ronde << q;
            ASSERT_EQ(viaIndex, viaScan) << "round " << ronde << " " << q;
            ASSERT_EQ(zoek.Opening(q), FindOpeningByName(q)) << "round " << ronde << " " << q;
        }
    }
}

// The matching rule written out plainly: for each filled row in turn, the first record 1..min(count, length - 1)
// holding its text, searched anew, goes to the row's place j.
struct Rec {
    std::string id;
    std::string text;
    bool ok = false;
};

std::vector<Rec> PlainMatch(std::vector<Rec> t, int count, const std::vector<std::string>& rowTexts) {
    const auto last = [&t, count] { return std::min(count, static_cast<int>(t.size()) - 1); };
    const int current = last();
    for (int i = 1; i <= current; ++i)
        t[static_cast<size_t>(i)].ok = false;
    int j = 0;
    for (const std::string& text : rowTexts) {
        if (text.empty()) continue; // an empty name cell: no row
        ++j;
        int k = 0;
        for (int i = 1; i <= last() && k == 0; ++i)
            if (t[static_cast<size_t>(i)].text == text) k = i;
        if (k == 0) continue;
        if (static_cast<int>(t.size()) <= j) t.resize(static_cast<size_t>(j) + 1);
        std::swap(t[static_cast<size_t>(j)], t[static_cast<size_t>(k)]);
        t[static_cast<size_t>(j)].ok = true;
    }
    for (int i = 1; i <= current; ++i)
        if (!t[static_cast<size_t>(i)].ok) t[static_cast<size_t>(i)].text.clear();
    return t;
}

TEST_F(LookupIndexes, IndexedRowMatchingMovesRecordsAsTheSearchFromRecordOne) {
    // Rows of a two-column facade grid: a name ("" for an empty row) and a value; few distinct texts, so that rows
    // repeat, records hold texts twice, texts move between records and records past the count hold texts too.
    std::mt19937 rng(11);
    const std::vector<std::string> namen = {"", "A", "B", "a", "C"};
    const std::vector<std::string> waarden = {"0", "1"};
    ui::StringGrid& grid = inputform->StringGrid2;
    grid.setColCount(3);
    for (int ronde = 0; ronde < 400; ++ronde) {
        const int rows = static_cast<int>(rng() % 9);
        grid.setRowCount(rows + 2); // the facade grid's last row is never searched
        std::vector<std::string> rowTexts;
        for (int r = 1; r <= rows; ++r) {
            const std::string& naam = namen[rng() % namen.size()];
            const std::string& waarde = waarden[rng() % waarden.size()];
            grid.setCell(1, r, naam);
            grid.setCell(2, r, waarde);
            rowTexts.push_back(naam.empty() ? std::string() : naam + waarde);
        }
        grid.setCell(1, rows + 1, "A");
        grid.setCell(2, rows + 1, "0");

        const int length = 1 + static_cast<int>(rng() % 8);
        const int count = static_cast<int>(rng() % static_cast<unsigned>(length + 3));
        std::vector<Rec> start(static_cast<size_t>(length));
        gevels.assign(static_cast<size_t>(length), Tgevel{});
        for (int i = 1; i < length; ++i) {
            Rec& rec = start[static_cast<size_t>(i)];
            rec.id = "r" + std::to_string(i);
            if (rng() % 4 != 0) rec.text = namen[1 + rng() % (namen.size() - 1)] + waarden[rng() % waarden.size()];
            rec.ok = rng() % 2 == 0;
            Tgevel& g = gevels[static_cast<size_t>(i)];
            g.name = rec.id;
            g.MemGridTekst = rec.text;
            g.MemOk = rec.ok;
        }
        nrgevels = count;
        const std::vector<Rec> expected = PlainMatch(start, count, rowTexts);

        MatchFacadeRows();
        ASSERT_EQ(gevels.size(), expected.size()) << "round " << ronde;
        for (size_t i = 1; i < expected.size(); ++i) {
            ASSERT_EQ(gevels[i].name, expected[i].id) << "round " << ronde << " record " << i;
            ASSERT_EQ(gevels[i].MemGridTekst, expected[i].text) << "round " << ronde << " record " << i;
            ASSERT_EQ(gevels[i].MemOk, expected[i].ok) << "round " << ronde << " record " << i;
        }
    }
}

} // namespace
