// Base control: observers, focus, input events.
#include "platform/ui/control.h"

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

#include <algorithm>

namespace qv::ui {

// Stores a control's state, reports changes to observers and lays out children. Property setters
// ignore an unchanged value, otherwise store it and then notify, so observers read the new state
// and setting the same value again ends the chain. Size, dock and visibility changes also drive
// layout: setBounds adjusts the children, then a docked control asks its container to realign,
// with aligning_ stopping the recursion. Key events go to the user's handler first and then to the
// default handling. A control with an owner is registered with that form from construction to
// destruction.
Control::Control(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    if (owner_) owner_->registerControl(this);
}

Control::~Control() {
    // Observers hear of the end while the control is still registered with its form.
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
    // Hidden controls take no space in realign, so the docked neighbours have to close or reopen
    // the gap.
    if (align_ != Align::None) realignContainer();
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    notify(Prop::Enabled);
}

void Control::setBounds(int left, int top, int width, int height) {
    // Clamped before the comparison, so asking for width -5 when it is already 0 counts as no
    // change.
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const int oldWidth = width_, oldHeight = height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    boundsChanged();
    notify(Prop::Bounds);
    // Child positions are relative to this control, so a pure move leaves them alone.
    if (width_ != oldWidth || height_ != oldHeight) {
        containerResized(oldWidth, oldHeight);
        sizeChanged();
    }
    // When the container's own realign made this call, its aligning_ flag makes this return at
    // once. Otherwise a docked control that grew pushes its neighbours.
    if (align_ != Align::None) realignContainer();
}

void Control::setAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    notify(Prop::Layout);
    // Needed for Align::None too: the edge the control occupied goes back to the others.
    realignContainer();
}

// Nothing moves now; anchors take effect when the container is next resized.
void Control::setAnchors(Anchors a) {
    if (a == anchors_) return;
    anchors_ = a;
    notify(Prop::Layout);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    notify(Prop::Font);
}

void Control::setCursor(Cursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    notify(Prop::Cursor);
}

std::vector<Control*> Control::children() const {
    std::vector<Control*> out;
    const Form* form = owner_ ? owner_ : dynamic_cast<const Form*>(this);
    if (!form) return out;
    // A form looks for controls with no parent, any other control for those that name it as
    // parent. The result keeps the order of the form's list, which decides docking order.
    const Control* container = form == this ? nullptr : this;
    for (Control* c : form->controls())
        if (c->parentControl() == container && c->isVisual()) out.push_back(c);
    return out;
}

void Control::realignContainer() {
    Control* container = parent_ ? parent_ : static_cast<Control*>(owner_);
    if (container) container->realign();
}

void Control::containerResized(int oldWidth, int oldHeight) {
    // The new size must already be stored here. Growing from 200 to 260 gives dw 60: a control
    // anchored right moves by 60, one anchored left and right widens by 60, and one anchored to
    // neither moves by 30.
    const int dw = clientWidth() - oldWidth, dh = clientHeight() - oldHeight;
    for (Control* c : children()) {
        // Docked controls are placed by the realign at the end.
        if (c->align_ != Align::None) continue;
        const Anchors a = c->anchors_;
        int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
        if ((a & akLeft) && (a & akRight))
            w += dw;
        else if (a & akRight)
            l += dw;
        else if (!(a & akLeft))
            l += dw / 2;
        if ((a & akTop) && (a & akBottom))
            h += dh;
        else if (a & akBottom)
            t += dh;
        else if (!(a & akTop))
            t += dh / 2;
        // A child whose size changes here adjusts its own children in the same way.
        c->setBounds(l, t, w, h);
    }
    realign();
}

void Control::realign() {
    // The setBounds calls below lead back here through realignContainer; without this guard they
    // would recurse.
    if (aligning_) return;
    aligning_ = true;
    const std::vector<Control*> kids = children();
    // The rectangle still free, which each docked control shrinks. In a 300 x 200 container, a top
    // control 30 high and a left one 80 wide leave the client control at 80, 30 with size 220 x
    // 170. Top and bottom go first and so span the full width.
    int l = 0, t = 0, r = clientWidth(), b = clientHeight();
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (Control* c : kids) {
            if (c->align_ != pass || !c->visible_) continue;
            const int w = c->width_, h = c->height_;
            switch (pass) {
            case Align::Top:
                c->setBounds(l, t, r - l, h);
                // Read back rather than taken from h, as boundsChanged or an observer may have
                // altered the height during setBounds.
                t += c->height_;
                break;
            case Align::Bottom:
                c->setBounds(l, b - h, r - l, h);
                b -= c->height_;
                break;
            case Align::Left:
                c->setBounds(l, t, w, b - t);
                l += c->width_;
                break;
            case Align::Right:
                c->setBounds(r - w, t, w, b - t);
                r -= c->width_;
                break;
            default:
                // The rectangle is not reduced, so several client-docked controls share the same
                // area. If the edges used up all the space, setBounds clamps the negative size to
                // 0.
                c->setBounds(l, t, r - l, b - t);
                break;
            }
        }
    }
    aligning_ = false;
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
    Control* old = parent_;
    parent_ = p;
    // The bounds are unchanged in number but now count from another container.
    notify(Prop::Bounds);
    if (align_ != Align::None) {
        if (old) old->realign();
        realignContainer();
    }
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

// True means the control was enabled and got the key, not that something used it. A handler may
// change e.key, and the default handling then sees the changed key.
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

bool Control::mouseWheel(MouseWheelEvent& e) {
    if (!enabled_) return false;
    if (onMouseWheel) onMouseWheel(e);
    // The form's handler is called directly with the same event, so x and y stay relative to this
    // control. The test against this keeps a handler from running twice.
    if (!e.handled && owner_ && owner_ != this && owner_->enabled() && owner_->onMouseWheel) owner_->onMouseWheel(e);
    return e.handled;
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
            // During a notification the slot is only marked, as its function may be the one
            // running; the outermost notify erases it. The live count drops at once.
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
        // Taken before the call because an observer that adds another can reallocate the vector;
        // the slot itself does not move.
        ObserverSlot* slot = observers_[i].get();
        slot->fn(*this, change);
    }
    if (--notifyDepth_ == 0) std::erase_if(observers_, [](const auto& s) { return s->removed; });
}

} // namespace qv::ui
