// Menus: MenuItem (caption, enabled, visible, checked, shortcut, sub-items that can be inserted and deleted at a
// position) and PopupMenu. click() runs the handler whatever the item's state, as code calls it.
#pragma once

#include "platform/ui/control.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::ui {

// A shortcut is a virtual key code combined with these modifier bits; 0 is none.
using ShortCut = int;
constexpr ShortCut scShift = 0x2000;
constexpr ShortCut scCtrl = 0x4000;
constexpr ShortCut scAlt = 0x8000;
constexpr ShortCut MakeShortCut(int key, ShiftState shift) {
    return key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) | ((shift & ssAlt) ? scAlt : 0);
}
// Text form such as "Ctrl+F9", "Shift+Del", "F6" (for the front end).
std::string ShortCutToText(ShortCut sc);

class MenuItem : public Control {
public:
    explicit MenuItem(Form* owner = nullptr, std::string name = {}, std::string caption = {});
    ~MenuItem() override;
    const char* kind() const override { return "MenuItem"; }
    bool isVisual() const override { return false; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    bool radioItem() const { return radioItem_; }
    void setRadioItem(bool r);
    ShortCut shortCut() const { return shortCut_; }
    void setShortCut(ShortCut sc);
    bool isSeparator() const { return caption_ == "-"; }

    // Sub-items. Items added by reference stay owned by the caller (window members); items created here by caption
    // are owned by this item and destroyed when deleted.
    int count() const { return static_cast<int>(items_.size()); }
    MenuItem* item(int i) const; // nullptr outside
    MenuItem* parentItem() const { return parentItem_; }
    int indexOf(const MenuItem* it) const;
    void add(MenuItem& it);
    void insert(int index, MenuItem& it);
    MenuItem& add(std::string caption);
    MenuItem& insert(int index, std::string caption);
    void remove(int index); // detaches (and destroys when owned); ignored outside
    void remove(MenuItem& it);
    void clear();
    MenuItem* find(const std::string& caption) const; // direct sub-item by caption, '&' ignored

    // The item in this tree (this item included) with that shortcut whose own and parents' enabled flags are set;
    // hidden items keep their shortcut working. nullptr when none.
    MenuItem* findShortCut(ShortCut sc);

    // Runs onClick regardless of visible/enabled. A user choice (front end) goes through userClick, which does
    // nothing for disabled or hidden items.
    void click() override;
    bool userClick();

private:
    void attach(int index, MenuItem& it);
    std::string caption_;
    bool checked_ = false;
    bool radioItem_ = false;
    ShortCut shortCut_ = 0;
    std::vector<MenuItem*> items_;
    std::vector<std::unique_ptr<MenuItem>> owned_;
    MenuItem* parentItem_ = nullptr;
};

// A popup menu: a root item whose sub-items are shown at a screen point.
class PopupMenu : public MenuItem {
public:
    using MenuItem::MenuItem;
    const char* kind() const override { return "PopupMenu"; }
    // Fires onPopup, then asks the front end to show the menu at (x, y) (screen pixels).
    void popup(int x, int y);
    int popupX() const { return popupX_; }
    int popupY() const { return popupY_; }
    std::function<void()> onPopup;

private:
    int popupX_ = 0, popupY_ = 0;
};

} // namespace qv::ui
