// The recent-files list on its own: adding, removing and renaming entries, the list file with and without a
// byte-order mark, and the menu items it keeps after its anchor.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/mru.h"
#include "platform/ui/application.h"
#include "platform/ui/menu.h"

namespace qvtest {
namespace {

using qv::TMRUFiles;
using qv::ui::MenuItem;

// Binary mode keeps CR, LF and zero bytes as they are. A file that cannot be opened gives an empty
// string, so a comparison with expected bytes fails instead of throwing.
std::string ReadAll(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back as
// soon as this returns.
void WriteAll(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// A submenu "Open recent" with its anchor "bestanden" and an item after the list's place.
class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        qv::ui::Application::Reset();
        menu.add(anchor);
        menu.add(after);
        mru.SetMaxEntries(30);
        mru.SetMenuItem(&anchor);
    }
    void TearDown() override { qv::ui::Application::Reset(); }
    // Captions of the submenu, in order.
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (int i = 0; i < menu.count(); ++i)
            out.push_back(menu.item(i)->caption());
        return out;
    }
    // Numbers run from 1 and every line, the last included, ends in CR LF: Lines(2, "/p/f") gives
    // "/p/f1.npr\r\n/p/f2.npr\r\n".
    static std::string Lines(int n, const std::string& stem) {
        std::string text;
        for (int i = 1; i <= n; ++i)
            text += stem + std::to_string(i) + ".npr\r\n";
        return text;
    }

    TempDir dir;
    MenuItem menu{nullptr, "openrecent", "Open recent"};
    MenuItem anchor{nullptr, "bestanden1", "bestanden"};
    MenuItem after{nullptr, "na", "na"};
    // Declared last and so destroyed first, while the anchor it was given still exists.
    TMRUFiles mru;
};

TEST_F(RecentFiles, WithoutAFileTheSubmenuHoldsOnlyItsAnchorThenTheFirstAddNumberedOne) {
    EXPECT_FALSE(mru.LoadFromFile(dir.file("missing.txt")));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"bestanden", "na"}));
    mru.Add("/m/a.npr");
    // The separator comes with the first entry. From here on item 0 is the anchor, item 1 the
    // separator and item 2 the newest file.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"bestanden", "-", "&1 /m/a.npr", "na"}));
    EXPECT_EQ(menu.item(2)->hint(), "Opens /m/a.npr");
}

TEST_F(RecentFiles, FortyLinesShowFortyItemsUntilAnAddLeavesThirty) {
    WriteAll(dir.file("list.txt"), Lines(40, "/p/f"));
    ASSERT_TRUE(mru.LoadFromFile(dir.file("list.txt")));
    // Loading a file does not apply the limit of 30 from SetUp; only the Add below cuts the list.
    ASSERT_EQ(mru.Files().size(), 40u);
    EXPECT_EQ(mru.MenuItemCount(), 41); // the separator and 40 files
    // Anchor, separator, 40 files and the item after them: 43.
    EXPECT_EQ(menu.count(), 43);

    mru.Add("/p/new.npr");
    ASSERT_EQ(mru.Files().size(), 30u);
    EXPECT_EQ(mru.Files().front(), "/p/new.npr");
    // The new name takes the first of the 30 places, which leaves 29 for the old ones, f1 to f29.
    EXPECT_EQ(mru.Files().back(), "/p/f29.npr");
    EXPECT_EQ(menu.count(), 33);
    EXPECT_EQ(menu.item(menu.count() - 1), &after);
}

TEST_F(RecentFiles, CaptionsNumberTheFirstTenShowAmpersandsAndIndentTheRest) {
    WriteAll(dir.file("list.txt"), Lines(11, "/p/R&D "));
    ASSERT_TRUE(mru.LoadFromFile(dir.file("list.txt")));
    EXPECT_EQ(menu.item(2)->caption(), "&1 /p/R&&D 1.npr");
    EXPECT_EQ(menu.item(11)->caption(), "&10 /p/R&&D 10.npr");
    // File k sits at item k + 1, so item 12 is the eleventh file, the first without a number. Two
    // spaces stand in its place, and they go too once numbering is off.
    EXPECT_EQ(menu.item(12)->caption(), "  /p/R&&D 11.npr");
    mru.SetFullPath(false);
    EXPECT_EQ(menu.item(2)->caption(), "&1 R&&D 1.npr");
    mru.SetNumbered(false);
    EXPECT_EQ(menu.item(12)->caption(), "R&&D 11.npr");
}

TEST_F(RecentFiles, AChosenItemNamesItsFileWithItsAmpersand) {
    mru.Add("/p/R&D.npr");
    mru.Add("/p/b.npr");
    std::vector<std::string> chosen;
    mru.OnClick = [&chosen](TMRUFiles&, const std::string& f) { chosen.push_back(f); };
    // The later Add put b.npr at item 2, which moved R&D.npr to item 3. The handler must get the
    // plain path, not the caption with its doubled ampersand.
    menu.item(3)->click();
    qv::ui::Application::ProcessMessages();
    EXPECT_EQ(chosen, (std::vector<std::string>{"/p/R&D.npr"}));
}

TEST_F(RecentFiles, PathsCompareWithExactCaseAndOnlyTheFirstDoubleGoes) {
    WriteAll(dir.file("list.txt"), "/p/a.npr\r\n/p/b.npr\r\n/p/a.npr\r\n/p/C.npr\r\n/p/d.npr\r\n");
    ASSERT_TRUE(mru.LoadFromFile(dir.file("list.txt")));
    // Add takes out the first match and puts the name on top. Here that match was already on top,
    // so the order stays and the second double remains at index 2.
    mru.Add("/p/a.npr");
    EXPECT_EQ(mru.Files(), (std::vector<std::string>{"/p/a.npr", "/p/b.npr", "/p/a.npr", "/p/C.npr", "/p/d.npr"}));
    // Differing in case only, it is another file.
    mru.Add("/p/c.npr");
    EXPECT_EQ(mru.Files().size(), 6u);
    EXPECT_EQ(mru.Files()[4], "/p/C.npr");

    mru.Remove("/p/A.npr");
    EXPECT_EQ(mru.Files().size(), 6u);
    mru.Remove("/p/a.npr");
    EXPECT_EQ(mru.Files(), (std::vector<std::string>{"/p/c.npr", "/p/b.npr", "/p/a.npr", "/p/C.npr", "/p/d.npr"}));
    mru.Rename("/p/b.npr", "/q/b.npr");
    EXPECT_EQ(mru.Files()[1], "/q/b.npr");
    // An empty old name works as an add, and an empty new name as a removal. The five files are
    // therefore back at the end, and with the separator make six menu items.
    mru.Rename("", "/z.npr");
    EXPECT_EQ(mru.Files().front(), "/z.npr");
    mru.Rename("/z.npr", "");
    EXPECT_EQ(mru.Files().front(), "/p/c.npr");
    EXPECT_EQ(mru.MenuItemCount(), 6);
}

TEST_F(RecentFiles, TheListFileKeepsItsEncodingAndByteOrderMark) {
    struct Geval {
        const char* naam;
        std::string bytes; // as read, and as written back
        std::string tweede;
    };
    // The UTF-16 texts need their explicit length of 16, since a plain literal would end at its
    // first zero byte. One list object loads all cases in turn, so each load must also replace the
    // encoding remembered from the one before.
    const Geval gevallen[] = {
        {"code page", "/p/caf\xE9.npr\r\n/p/b.npr\r\n", "/p/b.npr"},
        {"UTF-8", "\xEF\xBB\xBF/p/caf\xC3\xA9.npr\r\n/p/b.npr\r\n", "/p/b.npr"},
        {"UTF-16LE", std::string("\xFF\xFE/\0a\0\r\0\n\0\xAC\x20\r\0\n\0", 16), "\xE2\x82\xAC"},
        {"UTF-16BE", std::string("\xFE\xFF\0/\0a\0\r\0\n\x20\xAC\0\r\0\n", 16), "\xE2\x82\xAC"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        WriteAll(dir.file("in.txt"), g.bytes);
        ASSERT_TRUE(mru.LoadFromFile(dir.file("in.txt")));
        ASSERT_EQ(mru.Files().size(), 2u);
        EXPECT_EQ(mru.Files()[1], g.tweede);
        ASSERT_TRUE(mru.SaveToFile(dir.file("out.txt")));
        EXPECT_EQ(ReadAll(dir.file("out.txt")), g.bytes);
    }
    EXPECT_EQ(mru.Files()[0], "/a");
}

TEST_F(RecentFiles, AFailedSaveLeavesThePreviousFile) {
    mru.Add("/p/a.npr");
    EXPECT_FALSE(mru.SaveToFile(dir.file("no/such/folder/list.txt")));
    WriteAll(dir.file("list.txt"), "old\r\n");
    // A path through a regular file cannot be written.
    EXPECT_FALSE(mru.SaveToFile(dir.file("list.txt/x")));
    EXPECT_EQ(ReadAll(dir.file("list.txt")), "old\r\n");
}

TEST_F(RecentFiles, AListCutByMaxEntriesKeepsTheMostRecent) {
    for (int i = 1; i <= 5; ++i)
        mru.Add("/p/" + std::to_string(i));
    mru.SetMaxEntries(2);
    // Unlike a load, lowering the limit cuts at once, and from the oldest end.
    EXPECT_EQ(mru.Files(), (std::vector<std::string>{"/p/5", "/p/4"}));
    EXPECT_EQ(menu.count(), 5);
    mru.SetMenuItem(nullptr);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"bestanden", "na"}));
}

} // namespace
} // namespace qvtest
