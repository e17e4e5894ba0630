// The guide names the commands of each menu as the menu captions them: every command it quotes for a menu is a
// visible item of that menu, so that a user who looks for it there finds it.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_screen_fixture.h"

namespace {

using namespace qv;

class GuideMenus : public qvtest::InputScreenTest {};

// The guide's list item that begins with `begin`, empty when it has none.
std::string GuideItem(const std::string& begin) {
    std::ifstream in(std::string(QV_FIXTURES) + "/../../docs/handleiding.txt");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("- " + begin, 0) == 0) return line;
    return {};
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

} // namespace
