// Menu items and popup menus: captions, states, shortcuts and the item tree.
#include "platform/ui/menu.h"

#include <algorithm>

namespace qv::ui {

// Turns shortcuts into text and keeps the tree of menu items that is searched and clicked. The
// child list holds plain pointers in display order, while a second list owns just the items
// created from a caption. Items enter through attach() and leave through remove(), attach() or
// their destructor, which keep child list and parent pointer in step and notify the parent.
// Shortcut searches go down the tree, and user clicks check the way up.
std::string ShortCutToText(ShortCut sc) {
    if (sc == 0) return {};
    std::string out;
    if (sc & scShift) out += "Shift+";
    if (sc & scCtrl) out += "Ctrl+";
    if (sc & scAlt) out += "Alt+";
    // The low byte is the key code, so scCtrl combined with 'S' gives "Ctrl+S".
    const int key = sc & 0xFF;
    if (key >= vk::F1 && key <= vk::F12) {
        // Counts from F1: vk::F1 + 4 gives "F5".
        out += "F" + std::to_string(key - vk::F1 + 1);
    } else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        out += static_cast<char>(key);
    } else {
        switch (key) {
        case vk::Back:
            out += "BkSp";
            break;
        case vk::Tab:
            out += "Tab";
            break;
        case vk::Return:
            out += "Enter";
            break;
        case vk::Escape:
            out += "Esc";
            break;
        case vk::Space:
            out += "Space";
            break;
        case vk::Prior:
            out += "PgUp";
            break;
        case vk::Next:
            out += "PgDn";
            break;
        case vk::End:
            out += "End";
            break;
        case vk::Home:
            out += "Home";
            break;
        case vk::Left:
            out += "Left";
            break;
        case vk::Up:
            out += "Up";
            break;
        case vk::Right:
            out += "Right";
            break;
        case vk::Down:
            out += "Down";
            break;
        case vk::Insert:
            out += "Ins";
            break;
        case vk::Delete:
            out += "Del";
            break;
        default:
            // A key without a name is shown by its decimal code, so no shortcut ends in a bare
            // "Ctrl+".
            out += "#" + std::to_string(key);
            break;
        }
    }
    return out;
}

MenuItem::MenuItem(Form* owner, std::string name, std::string caption)
    : Control(owner, std::move(name)), caption_(std::move(caption)) {}

MenuItem::~MenuItem() {
    // Children are cut loose first. Owned ones are destroyed after this body, and with no parent
    // set their destructors do not reach back into this half-destroyed item.
    for (MenuItem* it : items_)
        it->parentItem_ = nullptr;
    items_.clear();
    if (parentItem_) {
        MenuItem* parent = parentItem_;
        parentItem_ = nullptr;
        const int i = parent->indexOf(this);
        if (i >= 0) {
            parent->items_.erase(parent->items_.begin() + i);
            parent->notify(Prop::Children);
        }
    }
}

void MenuItem::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    notify(Prop::Caption);
}

void MenuItem::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    notify(Prop::Checked);
}

void MenuItem::setRadioItem(bool r) {
    if (r == radioItem_) return;
    radioItem_ = r;
    notify(Prop::Checked);
}

void MenuItem::setShortCut(ShortCut sc) {
    if (sc == shortCut_) return;
    shortCut_ = sc;
    notify(Prop::Shortcut);
}

// An index out of range gives nullptr; remove() relies on this.
MenuItem* MenuItem::item(int i) const {
    return i >= 0 && i < count() ? items_[static_cast<size_t>(i)] : nullptr;
}

int MenuItem::indexOf(const MenuItem* it) const {
    const auto pos = std::find(items_.begin(), items_.end(), it);
    return pos == items_.end() ? -1 : static_cast<int>(pos - items_.begin());
}

void MenuItem::attach(int index, MenuItem& it) {
    if (&it == this) return;
    // An item has one parent: move it when it hangs elsewhere.
    if (it.parentItem_) {
        // Only the position in the tree moves. An item created from a caption stays owned by the
        // item that created it, and is destroyed with it.
        MenuItem* old = it.parentItem_;
        const int i = old->indexOf(&it);
        if (i >= 0) old->items_.erase(old->items_.begin() + i);
        it.parentItem_ = nullptr;
        old->notify(Prop::Children);
    }
    // Clamped after the removal above, so a move within one parent counts on the shortened list:
    // moving A to index 3 in A, B, C clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, count());
    items_.insert(items_.begin() + index, &it);
    it.parentItem_ = this;
    notify(Prop::Children, index);
}

void MenuItem::add(MenuItem& it) {
    attach(count(), it);
}

void MenuItem::insert(int index, MenuItem& it) {
    attach(index, it);
}

MenuItem& MenuItem::add(std::string caption) {
    return insert(count(), std::move(caption));
}

MenuItem& MenuItem::insert(int index, std::string caption) {
    // Held by unique_ptr, so the returned reference stays valid while more items are added, until
    // this item is removed or its owner destroyed.
    owned_.push_back(std::make_unique<MenuItem>(nullptr, std::string(), std::move(caption)));
    MenuItem& it = *owned_.back();
    attach(index, it);
    return it;
}

void MenuItem::remove(int index) {
    MenuItem* it = item(index);
    if (!it) return;
    items_.erase(items_.begin() + index);
    // Cleared before the item may be deleted below, so that its destructor does not look for
    // itself here and notify a second time.
    it->parentItem_ = nullptr;
    const auto own = std::find_if(owned_.begin(), owned_.end(), [it](const auto& p) { return p.get() == it; });
    // An item created from a caption is destroyed here and references to it end; one added by
    // reference is merely detached.
    if (own != owned_.end()) owned_.erase(own);
    notify(Prop::Children);
}

void MenuItem::remove(MenuItem& it) {
    // For an item that is not a child the index is -1, and nothing happens.
    remove(indexOf(&it));
}

void MenuItem::clear() {
    // Removes from the back, so no remaining item shifts; each removal notifies separately.
    while (count() > 0)
        remove(count() - 1);
}

MenuItem* MenuItem::find(const std::string& caption) const {
    // Drops the '&' marks on both sides, so "File" finds "&File". Case still counts, and only
    // direct children are compared.
    auto strip = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != '&') out += c;
        return out;
    };
    const std::string want = strip(caption);
    for (MenuItem* it : items_)
        if (strip(it->caption_) == want) return it;
    return nullptr;
}

MenuItem* MenuItem::findShortCut(ShortCut sc) {
    // Zero means no shortcut and would otherwise match the first item without one. A disabled item
    // hides its whole submenu from the search.
    if (sc == 0 || !enabled()) return nullptr;
    if (shortCut_ == sc) return this;
    for (MenuItem* it : items_)
        if (MenuItem* found = it->findShortCut(sc)) return found;
    return nullptr;
}

void MenuItem::click() {
    Control::click();
}

bool MenuItem::userClick() {
    // One disabled or hidden ancestor is enough to block the click, even when the item itself is
    // enabled.
    for (const MenuItem* p = this; p; p = p->parentItem_)
        if (!p->enabled() || !p->visible()) return false;
    click();
    return true;
}

void PopupMenu::popup(int x, int y) {
    popupX_ = x;
    popupY_ = y;
    // Runs before the notification, so the handler can still change the items; the position is
    // already stored for it to read.
    if (onPopup) onPopup();
    notify(Prop::Popup, x, y);
}

} // namespace qv::ui
