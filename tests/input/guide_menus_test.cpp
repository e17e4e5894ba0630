// The guide names the commands of each menu as the menu captions them: every command it quotes for a menu is a
// visible item of that menu, so that a user who looks for it there finds it. Its chapter on the facade editor
// describes every operation of the editor's list, with the fields that the operation shows.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/editgevel.h"
#include "input/input_screen_fixture.h"

namespace {

using namespace qv;

class GuideMenus : public qvtest::InputScreenTest {};

std::vector<std::string> GuideLines() {
    std::ifstream in(std::string(QV_FIXTURES) + "/../../docs/handleiding.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The guide's list item that begins with `begin`, empty when it has none.
std::string GuideItem(const std::string& begin) {
    for (const std::string& line : GuideLines())
        if (line.rfind("- " + begin, 0) == 0) return line;
    return {};
}

// The lines of the chapter whose heading begins with `heading`, up to the next chapter.
std::vector<std::string> GuideChapter(const std::string& heading) {
    std::vector<std::string> chapter;
    bool in = false;
    for (const std::string& line : GuideLines()) {
        if (line.rfind("## ", 0) == 0) in = line.rfind(heading, 0) == 0;
        if (in) chapter.push_back(line);
    }
    return chapter;
}

// The texts between double quotes in a line.
std::vector<std::string> Quoted(const std::string& line) {
    std::vector<std::string> out;
    for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open)) {
        const size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        out.push_back(line.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return out;
}

bool VisibleItem(const ui::MenuItem& menu, const std::string& caption) {
    for (int i = 0; i < menu.count(); ++i)
        if (menu.item(i)->caption() == caption && menu.item(i)->visible()) return true;
    return false;
}

TEST_F(GuideMenus, EveryCommandTheGuideQuotesForAMenuIsAVisibleItemOfThatMenu) {
    const struct {
        const char* item; // how the guide's list item begins
        const ui::MenuItem& menu;
    } menus[] = {
        {"Het menu Bewerk van het invoerscherm:", inputform->Bewerk1},
        {"Het rechtermuismenu van het rooster Gevelopeningen:", inputform->PopupMenu1},
        {"Het rechtermuismenu van het rooster Gevels:", inputform->PopupMenu2},
        {"Het rechtermuismenu van het rooster Ruimten:", inputform->PopupMenu3},
        {"Het rechtermuismenu van het rooster van de scenario's:", Form1->PopupMenu1},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.item);
        const std::vector<std::string> commands = Quoted(GuideItem(m.item));
        EXPECT_FALSE(commands.empty()) << "the guide lists no commands for this menu";
        for (const std::string& c : commands)
            EXPECT_TRUE(VisibleItem(m.menu, c)) << '"' << c << "\" is not an item of this menu";
    }
}

// The items of a chapter that describe commands: a list item that begins with the quoted command names, the
// first name right after the dash and the names ended by a colon ("- "A" en "B": what they do").
struct CommandItem {
    std::vector<std::string> commands;
    std::string line;
};

std::vector<CommandItem> CommandItems(const std::vector<std::string>& chapter) {
    std::vector<CommandItem> items;
    for (const std::string& line : chapter) {
        if (line.rfind("- \"", 0) != 0) continue;
        const size_t end = line.find("\": ");
        if (end == std::string::npos) continue;
        items.push_back({Quoted(line.substr(0, end + 1)), line});
    }
    return items;
}

// The captions of the editor's labels, check boxes and buttons that are visible.
std::set<std::string> VisibleCaptions(const Teditgevel& editor) {
    std::set<std::string> captions;
    for (const ui::Control* c : editor.controls())
        if (const auto* k = dynamic_cast<const ui::CaptionControl*>(c); k != nullptr && k->visible())
            captions.insert(k->caption());
    return captions;
}

bool Quotes(const std::string& line, const std::string& text) {
    return line.find('"' + text + '"') != std::string::npos;
}

// Every operation of the facade editor's list has an item in the guide's chapter on the editor, and that item
// names the fields and options the operation shows (beyond those every choice shows); every operation the chapter
// describes is one of the list.
TEST_F(GuideMenus, TheFacadeEditorChapterDescribesEveryOperationWithTheFieldsItAsks) {
    const std::vector<CommandItem> items = CommandItems(GuideChapter("## 6."));
    ASSERT_FALSE(items.empty()) << "chapter 6 describes no command";
    Teditgevel& editor = *editgevel;
    const std::vector<std::string> operations = editor.ComboBox1.items();
    for (const CommandItem& item : items)
        for (const std::string& c : item.commands)
            EXPECT_NE(std::find(operations.begin(), operations.end(), c), operations.end())
                << '"' << c << "\" is described in chapter 6 but is no operation of the editor";

    editor.ComboBox1.select(editor.ComboBox1.indexOf("-"));
    const std::set<std::string> always = VisibleCaptions(editor);
    for (int i = 0; i < static_cast<int>(operations.size()); ++i) {
        const std::string& op = operations[static_cast<size_t>(i)];
        if (op == "-") continue;
        SCOPED_TRACE(op);
        const auto item = std::find_if(items.begin(), items.end(), [&op](const CommandItem& it) {
            return std::find(it.commands.begin(), it.commands.end(), op) != it.commands.end();
        });
        if (item == items.end()) {
            ADD_FAILURE() << "chapter 6 has no item that begins with \"" << op << '"';
            continue;
        }
        editor.ComboBox1.select(i);
        ASSERT_EQ(editor.ComboBox1.text(), op);
        for (const std::string& caption : VisibleCaptions(editor)) {
            if (always.count(caption) == 0) {
                EXPECT_TRUE(Quotes(item->line, caption)) << "the item does not name the field \"" << caption << '"';
            }
        }
    }
}

} // namespace
