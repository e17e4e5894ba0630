// Error table: the caps of its two add operations, the case rules of the name look-ups, and the error list
// window's display list and raw-line helper.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/tempdir.h"
#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "platform/ui/application.h"

namespace {

// The error table, the name tables and the error window are globals shared by all tests here, so
// each test starts by initialising them again and emptying both list boxes.
class ErrorTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Keep the user data folder that InitDeclaratie creates out of the home folder.
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        qv::InitDeclaratie();
        qv::ui::Application::Reset();
        qv::EnsureFoutform();
        qv::foutform->ListBox1.clear();
        qv::foutform->ListBox2.clear();
    }
    // A member and not a local of SetUp, so the folder that XDG_DATA_HOME points to still exists
    // while the test body runs.
    qvtest::TempDir data_;
};

// A fault met again, by another row or check, keeps its first entry and the objects that entry names.
TEST_F(ErrorTable, AddFoutRecordStoresBothIndexSetsOncePerText) {
    // Eight different values, so that two swapped arguments would show. Each first index is
    // followed directly by its second one, while AddFoutTextOnce takes only the four first
    // indices.
    qv::AddFoutRecord("dubbel", 1, 2, 3, 4, 5, 6, 7, 8);
    // An entry in between shows that a repeat is looked for in the whole table and not just in the
    // last entry.
    qv::AddFoutTextOnce("tussendoor", 0, 0, 0, 0);
    qv::AddFoutRecord("dubbel", 0, 0, 0, 0, 0, 0, 0, 0);
    // Both add operations fill the same table, so a text stored by one is also a repeat for the
    // other.
    qv::AddFoutTextOnce("dubbel", 9, 9, 9, 9);
    qv::AddFoutRecord("Dubbel", 0, 0, 0, 0, 0, 0, 0, 0); // case counts
    ASSERT_EQ(qv::nrfouten, 3);
    EXPECT_EQ(qv::fouten[3].tekst, "Dubbel");
    const qv::Tfout& f = qv::fouten[1];
    EXPECT_EQ(f.tekst, "dubbel");
    EXPECT_EQ(f.scenario, 1);
    EXPECT_EQ(f.scenario2, 2);
    EXPECT_EQ(f.opening, 3);
    EXPECT_EQ(f.opening2, 4);
    EXPECT_EQ(f.gevel, 5);
    EXPECT_EQ(f.gevel2, 6);
    EXPECT_EQ(f.brandruimte, 7);
    EXPECT_EQ(f.brandruimte2, 8);
}

TEST_F(ErrorTable, AddFoutTextOnceKeepsOneEntryPerTextAndZeroesTheSecondSet) {
    qv::AddFoutRecord("oud", 9, 9, 9, 9, 9, 9, 9, 9);
    qv::nrfouten = 0; // entry 1 still holds old indices: the new entry must overwrite all of them
    qv::AddFoutTextOnce("Melding A", 1, 2, 3, 4);
    qv::AddFoutRecord("tussendoor", 0, 0, 0, 0, 0, 0, 0, 0);
    // The repeat brings other indices, 5 to 8, and these are dropped: the first entry keeps 1 to
    // 4.
    qv::AddFoutTextOnce("Melding A", 5, 6, 7, 8);
    qv::AddFoutTextOnce("melding A", 0, 0, 0, 0); // case counts
    ASSERT_EQ(qv::nrfouten, 3);
    const qv::Tfout& f = qv::fouten[1];
    EXPECT_EQ(f.tekst, "Melding A");
    EXPECT_EQ(f.scenario, 1);
    EXPECT_EQ(f.opening, 2);
    EXPECT_EQ(f.gevel, 3);
    EXPECT_EQ(f.brandruimte, 4);
    // Indices left over from "oud" would make this sum 36.
    EXPECT_EQ(f.scenario2 + f.opening2 + f.gevel2 + f.brandruimte2, 0);
    EXPECT_EQ(qv::fouten[3].tekst, "melding A");
}

// The two operations share one counter but stop at different heights: AddFoutRecord adds nothing
// from 998 entries on, while AddFoutTextOnce goes on up to 1001.
TEST_F(ErrorTable, CapsAt998RecordsAnd1001Entries) {
    for (int i = 1; i <= 998; ++i) {
        qv::AddFoutRecord("fout " + std::to_string(i), 0, 0, 0, 0, 0, 0, 0, 0);
    }
    ASSERT_EQ(qv::nrfouten, 998);
    qv::AddFoutRecord("te veel", 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(qv::nrfouten, 998);
    EXPECT_EQ(qv::fouten[999].tekst, "");
    // Five attempts for three places: 999, 1000 and 1001 are stored, 1002 and 1003 are dropped
    // without an error.
    for (int i = 999; i <= 1003; ++i) {
        qv::AddFoutTextOnce("eenmalig " + std::to_string(i), 0, 0, 0, 0);
    }
    EXPECT_EQ(qv::nrfouten, 1001);
    EXPECT_EQ(qv::fouten[999].tekst, "eenmalig 999");
    EXPECT_EQ(qv::fouten[1001].tekst, "eenmalig 1001");
    qv::AddFoutRecord("nog een", 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(qv::nrfouten, 1001);
}

// Entries count from 1, hence the extra element for the unused entry 0. Filling starts at entry 1
// on each call, so a second call replaces the names instead of adding to them.
void AddOpenings(std::initializer_list<const char*> names) {
    qv::openingen.resize(names.size() + 1);
    int i = 0;
    for (const char* n : names) {
        qv::openingen[++i].name = n;
    }
    qv::nropeningen = i;
}

TEST_F(ErrorTable, FindOpeningByNameFoldsOnlyLettersAToZ) {
    EXPECT_EQ(qv::FindOpeningByName("RAAM1"), -1); // no openings
    AddOpenings({"DEUR", "RAAM1", "raam1", "RAAMË"});
    struct Case {
        const char* name;
        int want;
    } cases[] = {{"raam1", 2}, {"Raam1", 2}, {"deur", 1}, {"raamë", -1}, {"RAAMË", 4}, {"", -1}, {"raam", -1}};
    // "raam1" fits entries 2 and 3, and the lowest one wins. "raamë" misses "RAAMË" because ë is
    // not folded, and "raam" misses because the whole name must match.
    for (const Case& c : cases) {
        EXPECT_EQ(qv::FindOpeningByName(c.name), c.want) << c.name;
    }
    // Entry 4 is still in the vector, but it now lies beyond the count.
    qv::nropeningen = 2; // only live entries are searched
    EXPECT_EQ(qv::FindOpeningByName("RAAMË"), -1);
}

// Facade names compare as every name does: the letters a to z without case, other characters as they are.
TEST_F(ErrorTable, FindGevelByNameIgnoresTheCaseOfAToZ) {
    EXPECT_EQ(qv::FindGevelByName("Gevel1"), -1);
    qv::gevels.resize(4);
    qv::gevels[1].name = "Gevel1";
    qv::gevels[2].name = "gevel2";
    qv::gevels[3].name = "GEVELË";
    qv::nrgevels = 3;
    EXPECT_EQ(qv::FindGevelByName("gevel1"), 1);
    EXPECT_EQ(qv::FindGevelByName("Gevel1"), 1);
    EXPECT_EQ(qv::FindGevelByName("GEVEL2"), 2);
    // The letters a to z fold and the Ë is the same on both sides, so this matches; the next line
    // differs in the ë itself and does not.
    EXPECT_EQ(qv::FindGevelByName("gevelË"), 3);
    EXPECT_EQ(qv::FindGevelByName("gevelë"), -1);
    EXPECT_EQ(qv::FindGevelByName("gevel"), -1);
    EXPECT_EQ(qv::FindGevelByName(""), -1);
}

TEST_F(ErrorTable, FindBrandruimteByNameMatchesNameOrAlias) {
    bool viaAlias = true;
    // Not found is 0 here, against -1 in the other two look-ups, so callers cannot share one
    // check.
    EXPECT_EQ(qv::FindBrandruimteByName("BR1", viaAlias), 0);
    EXPECT_FALSE(viaAlias);
    qv::brandruimtes.resize(4);
    qv::brandruimtes[1].naam = "Hal";
    qv::brandruimtes[2].naam = "BR1";
    qv::brandruimtes[2].alias = "Woning";
    qv::brandruimtes[3].naam = "BR2";
    qv::brandruimtes[3].alias = "woning";
    qv::nrbrandruimten = 3;
    // "WONING" equals the alias of both 2 and 3, and the first is returned. The empty name finds
    // nothing, although entry 1 was given no alias.
    struct Case {
        const char* name;
        int want;
        bool alias;
    } cases[] = {{"br1", 2, false}, {"WONING", 2, true}, {"hal", 1, false}, {"zolder", 0, false}, {"", 0, false}};
    for (const Case& c : cases) {
        // Starts at the opposite of the expected value, so the check passes only if the look-up
        // sets the flag itself, also when nothing is found.
        viaAlias = !c.alias;
        EXPECT_EQ(qv::FindBrandruimteByName(c.name, viaAlias), c.want) << c.name;
        EXPECT_EQ(viaAlias, c.alias) << c.name;
    }
}

TEST_F(ErrorTable, LookUpsStayInsideTheTableWhenTheCountIsTooLarge) {
    AddOpenings({"A"});
    // The vector holds two elements, so a search that trusted the count of 50 would read past its
    // end.
    qv::nropeningen = 50;
    qv::nrgevels = 50;
    qv::nrbrandruimten = 50;
    bool viaAlias = false;
    EXPECT_EQ(qv::FindOpeningByName("B"), -1);
    EXPECT_EQ(qv::FindGevelByName("B"), -1);
    EXPECT_EQ(qv::FindBrandruimteByName("B", viaAlias), 0);
}

TEST_F(ErrorTable, ExtractFolderOrEmpty) {
    // The folder comes back without its closing slash, and a bare file name gives an empty text.
    EXPECT_EQ(qv::ExtractFolderOrEmpty("/home/u/b.npr"), "/home/u");
    EXPECT_EQ(qv::ExtractFolderOrEmpty("a/b/c.npr"), "a/b");
    EXPECT_EQ(qv::ExtractFolderOrEmpty("b.npr"), "");
    EXPECT_EQ(qv::ExtractFolderOrEmpty(""), "");
}

TEST_F(ErrorTable, FillButtonListsTheTableOnceWithALeadingBlank) {
    qv::AddFoutTextOnce("Eerste", 0, 0, 0, 0);
    qv::AddFoutTextOnce("Tweede", 0, 0, 0, 0);
    qv::foutform->bt_vullijst.click();
    ASSERT_EQ(qv::foutform->ListBox2.count(), 2);
    EXPECT_EQ(qv::foutform->ListBox2.item(0), " Eerste");
    EXPECT_EQ(qv::foutform->ListBox2.item(1), " Tweede");
    EXPECT_EQ(qv::foutform->ListBox2.itemIndex(), 0);
    EXPECT_FALSE(qv::foutform->Label3.visible());

    // Same number of lines: the list stays as it is; another number: it is refilled.
    qv::fouten[1].tekst = "Gewijzigd";
    // Table and list both have two lines, so the changed text is not picked up; only the third
    // entry below forces a refill, which then shows it.
    qv::foutform->bt_vullijst.click();
    EXPECT_EQ(qv::foutform->ListBox2.item(0), " Eerste");
    qv::AddFoutTextOnce("Derde", 0, 0, 0, 0);
    qv::foutform->bt_vullijst.click();
    ASSERT_EQ(qv::foutform->ListBox2.count(), 3);
    EXPECT_EQ(qv::foutform->ListBox2.item(0), " Gewijzigd");
}

TEST_F(ErrorTable, FillButtonStopsTheRunWhenTheRawListIsFull) {
    // The raw lines in ListBox1 are what counts for this stop; the error table itself stays empty.
    for (int i = 0; i < 9999; ++i) {
        qv::foutform->ListBox1.add("r");
    }
    // Cleared first, so that the true found afterwards must come from the click.
    qv::invoergewijzigd = false;
    qv::foutform->bt_vullijst.click();
    EXPECT_TRUE(qv::foutform->Label3.visible());
    EXPECT_EQ(qv::foutform->Label3.caption(), "Meer dan 10000 fouten geconstateerd: berekening afgebroken....");
    EXPECT_TRUE(qv::ernstfout);
    EXPECT_TRUE(qv::invoergewijzigd);
    EXPECT_FALSE(qv::foutform->ListBox1.visible());
}

// Each line once, however often it is met; a series stops at the first new line without room and counts the lines
// the list holds, so that its caller records exactly those.
TEST_F(ErrorTable, RawLinesAreListedOnce) {
    struct Geval {
        const char* naam;
        bool eigenLijst; // a worker thread's own list instead of the window's
    };
    for (const Geval& g : {Geval{"venster", false}, Geval{"eigen lijst", true}}) {
        SCOPED_TRACE(g.naam);
        qv::foutform->ListBox1.clear();
        std::vector<std::string> eigen;
        // While this pointer is set, added lines go to the vector it points to instead of to
        // ListBox1.
        if (g.eigenLijst) qv::FoutlijstOpvang() = &eigen;
        qv::FoutLijstToevoegen("A", 0);
        qv::FoutLijstToevoegen("B", 0);
        qv::FoutLijstToevoegen("A", 0);
        qv::FoutLijstToevoegen("a", 0); // case counts
        // The list holds A, B and a. B is present, C is added, the second C and A are present, and
        // D takes the fifth place, which makes five lines handled; E finds no room.
        EXPECT_EQ(qv::FoutLijstToevoegenReeks({"B", "C", "C", "A", "D", "E"}, 5), 5);
        // D is already listed and counts although the list is full; E is new and ends the series,
        // so the result is 1.
        EXPECT_EQ(qv::FoutLijstToevoegenReeks({"D", "E"}, 5), 1);
        const std::vector<std::string> lijst = g.eigenLijst ? eigen : qv::foutform->ListBox1.items();
        EXPECT_EQ(lijst, (std::vector<std::string>{"A", "B", "a", "C", "D"}));
        // Must be reset before eigen goes out of scope, or later lines would be written to a
        // destroyed vector.
        qv::FoutlijstOpvang() = nullptr;
    }
}

// The second argument is the number of lines at which adding stops: with 2, "derde" is dropped.
// Zero means no limit.
TEST_F(ErrorTable, RawLinesRespectTheLimitAndArriveOnTheUiThread) {
    qv::FoutLijstToevoegen("2#14#eerste", 2);
    qv::FoutLijstToevoegen("tweede", 2);
    qv::FoutLijstToevoegen("derde", 2);
    EXPECT_EQ(qv::FoutLijstAantal(), 2);
    qv::FoutLijstToevoegen("zonder grens", 0);
    EXPECT_EQ(qv::foutform->ListBox1.item(2), "zonder grens");

    std::atomic<bool> done{false};
    std::thread worker([&done] {
        qv::FoutLijstToevoegen("uit de rekenthread", 10000);
        done = true;
    });
    // Events are processed before the join, so that a line handed over by the worker can reach the
    // list box while this thread waits.
    const bool arrived = qv::ui::Application::ProcessUntil([&done] { return done.load(); }, 10000);
    // The join comes before the assertion: a failed ASSERT_TRUE leaves the function, and
    // destroying a thread that is still joinable ends the whole program.
    worker.join();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(qv::foutform->ListBox1.item(3), "uit de rekenthread");
}

} // namespace
