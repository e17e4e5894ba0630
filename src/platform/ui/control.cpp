// Base control: observers, focus, input events.
#include "platform/ui/control.h"

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

#include <algorithm>

namespace qv::ui {

Control::Control(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    if (owner_) owner_->registerControl(this);
}

Control::~Control() {
    notify(Prop::Destroyed);
    if (owner_) owner_->unregisterControl(this);
}

void Control::setName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    notify(Prop::Name);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    notify(Prop::Visible);
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    notify(Prop::Enabled);
}

void Control::setBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    boundsChanged();
    notify(Prop::Bounds);
}

void Control::setHint(std::string h) {
    if (h == hint_) return;
    hint_ = std::move(h);
    notify(Prop::Hint);
}

void Control::setTag(int t) {
    if (t == tag_) return;
    tag_ = t;
    notify(Prop::Tag);
}

void Control::setParentControl(Control* p) {
    if (p == this || p == parent_) return;
    parent_ = p;
    notify(Prop::Bounds);
}

void Control::setPopupMenu(PopupMenu* m) {
    if (m == popup_) return;
    popup_ = m;
    notify(Prop::Options);
}

void Control::setFocus() {
    if (owner_) owner_->setActiveControl(this);
}

bool Control::focused() const {
    return owner_ && owner_->activeControl() == this;
}

void Control::click() {
    if (onClick) onClick();
}

bool Control::keyDown(KeyEvent& e) {
    if (!enabled_) return false;
    if (onKeyDown) onKeyDown(e);
    if (!e.handled()) defaultKeyDown(e);
    return true;
}

bool Control::keyUp(KeyEvent& e) {
    if (!enabled_) return false;
    if (onKeyUp) onKeyUp(e);
    return true;
}

bool Control::keyPress(KeyPressEvent& e) {
    if (!enabled_) return false;
    if (onKeyPress) onKeyPress(e);
    if (!e.handled()) defaultKeyPress(e);
    return true;
}

void Control::mouseDown(const MouseEvent& e) {
    if (enabled_ && onMouseDown) onMouseDown(e);
}

void Control::mouseMove(const MouseEvent& e) {
    if (enabled_ && onMouseMove) onMouseMove(e);
}

void Control::mouseUp(const MouseEvent& e) {
    if (enabled_ && onMouseUp) onMouseUp(e);
}

void Control::dblClick() {
    if (enabled_ && onDblClick) onDblClick();
}

int Control::addObserver(Observer fn) {
    int id = nextObserverId_++;
    observers_.push_back(std::make_unique<ObserverSlot>(ObserverSlot{id, std::move(fn), false}));
    ++liveObservers_;
    return id;
}

void Control::removeObserver(int id) {
    for (auto& slot : observers_) {
        if (slot->id == id && !slot->removed) {
            slot->removed = true;
            --liveObservers_;
        }
    }
    if (notifyDepth_ == 0) std::erase_if(observers_, [](const auto& s) { return s->removed; });
}

void Control::notify(Prop p, int col, int row) {
    if (liveObservers_ == 0) return;
    const Change change{p, col, row};
    ++notifyDepth_;
    // Observers added during the round are not called in it; removed ones are skipped.
    const size_t n = observers_.size();
    // Removed slots stay in place until the outermost round ends, so a running observer is never destroyed.
    for (size_t i = 0; i < n; ++i) {
        if (observers_[i]->removed) continue;
        ObserverSlot* slot = observers_[i].get();
        slot->fn(*this, change);
    }
    if (--notifyDepth_ == 0) std::erase_if(observers_, [](const auto& s) { return s->removed; });
}

} // namespace qv::ui
