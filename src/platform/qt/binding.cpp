// Control-widget binding: common state in both directions and key delivery.
#include "platform/qt/binding.h"

#include "platform/qt/keys.h"

#include "platform/ui/form.h"
#include <QFont>
#include <QPalette>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace qv::qtfe {

namespace {
// Dynamic property under which a bound widget carries its binding, so that Binding::of can find it
// from any QObject without a separate table.
constexpr const char* kBindingProperty = "qvBinding";

// The form whose key dispatch a control's keys go through: its owner, or the control itself when it is a form.
ui::Form* FormOf(ui::Control& c) {
    // The result is null for a control that has no owner and is no form itself; the callers then
    // send the key straight to the control.
    ui::Form* form = c.owner();
    return form ? form : dynamic_cast<ui::Form*>(&c);
}
} // namespace

Binding::Binding(ui::Control& control, QWidget* widget) : QObject(widget), control_(&control), widget_(widget) {
    widget->setProperty(kBindingProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    // On Destroyed the pointer and observer number are cleared first, so that neither controlGone
    // nor the destructor reaches for the dying control. The widget goes through deleteLater
    // because it may still be in the middle of handling an event; the binding, its child, goes
    // with it.
    observer_ = control.addObserver([this](ui::Control&, const ui::Change& c) {
        if (c.prop == ui::Prop::Destroyed) {
            control_ = nullptr;
            observer_ = 0;
            controlGone();
            if (widget_) widget_->deleteLater();
            return;
        }
        changed(c);
    });
}

// Unregisters only when the widget goes first; otherwise the control would later call into a
// deleted binding.
Binding::~Binding() {
    if (control_ && observer_) control_->removeObserver(observer_);
}

Binding* Binding::of(QObject* o) {
    for (; o; o = o->parent()) {
        const QVariant v = o->property(kBindingProperty);
        if (v.isValid()) return static_cast<Binding*>(v.value<QObject*>());
        // The window itself is still looked up before the walk ends, but its parent is not: a
        // dialog without a binding does not resolve to the window it belongs to.
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
    }
    return nullptr;
}

QWidget* Binding::ContainerOf(QWidget* w) {
    const Binding* b = w ? of(w) : nullptr;
    // Only a widget with a binding of its own has a child area; one that merely lies inside a
    // bound widget is returned as it is, and null stays null.
    return b && b->widget() == w ? b->childArea() : w;
}

// In a scrolling widget the viewport receives the mouse events, so it needs the same filter and
// the same tracking of moves without a button held.
void Binding::watchViewport(QWidget* viewport) {
    viewport_ = viewport;
    viewport->installEventFilter(this);
    viewport->setMouseTracking(true);
}

void Binding::applyFont() {
    if (!control_ || !widget_) return;
    const ui::Font& f = control_->font();
    // Starts from the parent widget's font, so that an empty name or a size of 0 keeps the family
    // or size of the surroundings; bold and italic are set either way.
    QFont font = widget_->parentWidget() ? widget_->parentWidget()->font() : QFont();
    if (!f.name.empty()) font.setFamily(QString::fromStdString(f.name));
    if (f.size > 0) font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    widget_->setFont(font);
    if (f.color != ui::clDefault) {
        QPalette p = widget_->palette();
        const QColor c(ui::RedOf(f.color), ui::GreenOf(f.color), ui::BlueOf(f.color));
        // Widgets draw their text with different palette roles, so the colour goes into all three.
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::ButtonText, c);
        p.setColor(QPalette::Text, c);
        widget_->setPalette(p);
    }
}

void Binding::applyCursor() {
    if (!control_ || !widget_) return;
    QWidget* target = viewport_ ? viewport_.data() : widget_.data();
    switch (control_->cursor()) {
    case ui::Cursor::Default:
        target->unsetCursor();
        break;
    case ui::Cursor::Arrow:
        target->setCursor(Qt::ArrowCursor);
        break;
    case ui::Cursor::SizeWE:
        target->setCursor(Qt::SizeHorCursor);
        break;
    case ui::Cursor::SizeNS:
        target->setCursor(Qt::SizeVerCursor);
        break;
    case ui::Cursor::SizeAll:
        target->setCursor(Qt::SizeAllCursor);
        break;
    case ui::Cursor::Cross:
        target->setCursor(Qt::CrossCursor);
        break;
    }
}

void Binding::applyCommon() {
    if (!control_ || !widget_) return;
    const Syncing s(syncing_);
    widget_->setEnabled(control_->enabled());
    // A control without a positive width and height, such as 120 x 0, leaves the widget's geometry
    // alone. Windows are left out here and for visibility below.
    if (control_->width() > 0 && control_->height() > 0 && !widget_->isWindow())
        widget_->setGeometry(control_->left(), control_->top(), control_->width(), control_->height());
    widget_->setToolTip(QString::fromStdString(control_->hint()));
    if (!widget_->isWindow()) widget_->setVisible(control_->visible());
}

void Binding::refresh() {
    applyCommon();
    // A default font or cursor is not applied, which keeps what the widget set for itself.
    if (control_->font() != ui::Font{}) applyFont();
    if (control_->cursor() != ui::Cursor::Default) applyCursor();
}

void Binding::changed(const ui::Change& c) {
    if (!control_ || !widget_) return;
    switch (c.prop) {
    case ui::Prop::Visible:
    case ui::Prop::Enabled:
    case ui::Prop::Bounds:
    case ui::Prop::Hint:
        applyCommon();
        break;
    case ui::Prop::Font:
        applyFont();
        break;
    case ui::Prop::Cursor:
        applyCursor();
        break;
    case ui::Prop::Focus:
        // Focus is only given here, never taken away. The guard keeps the resulting FocusIn from
        // calling the control's setFocus again in eventFilter.
        if (control_->focused() && !widget_->hasFocus()) {
            const Syncing s(syncing_);
            widget_->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
}

bool Binding::mouseEvent(QWidget* from, QEvent* event) {
    ui::Control& c = *control_;
    const auto type = event->type();
    if (type == QEvent::Wheel) {
        const auto& w = static_cast<QWheelEvent&>(*event);
        // A wheel a control did not use travels up to its window, whose form heard of it already.
        static const QEvent* seenEvent = nullptr;
        // Static because the control and its form have different bindings. The time is compared as
        // well as the address, since a later event can lie at the same address.
        static quint64 seenTime = 0;
        const bool isForm = dynamic_cast<ui::Form*>(&c) != nullptr;
        if (isForm && seenEvent == event && seenTime == w.timestamp()) return false;
        if (!isForm) {
            seenEvent = event;
            seenTime = w.timestamp();
        }
        const QPoint p = from->mapTo(widget_, w.position().toPoint());
        ui::MouseWheelEvent m{w.angleDelta().y(), ShiftOf(w.modifiers(), w.buttons()), p.x(), p.y(), false};
        return c.mouseWheel(m);
    }
    const auto& e = static_cast<QMouseEvent&>(*event);
    const QPoint p = from->mapTo(widget_, e.position().toPoint());
    // On a release, buttons() no longer holds the released button; adding button() reports it in
    // the shift state too.
    ui::MouseEvent m{ButtonOf(e.button()), ShiftOf(e.modifiers(), e.buttons() | e.button()), p.x(), p.y()};
    // A handler may destroy the control or this binding, so `alive` is tested before any member is
    // read again.
    const QPointer<QObject> alive(this);
    switch (type) {
    case QEvent::MouseButtonPress:
        // Every press overwrites this: a right press while the left button is held cancels the
        // click.
        pressed_ = e.button() == Qt::LeftButton;
        c.mouseDown(m);
        break;
    case QEvent::MouseMove:
        c.mouseMove(m);
        break;
    case QEvent::MouseButtonRelease: {
        const bool click = pressed_ && e.button() == Qt::LeftButton && widget_->rect().contains(p);
        pressed_ = false;
        c.mouseUp(m);
        if (click && alive && control_ && clickOnRelease_ && control_->enabled()) control_->click();
        break;
    }
    // pressed_ stays false here, so the release that ends a double click does not run a second
    // click.
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: the double-click event, then a mouse-down marked as double.
        c.dblClick();
        // True makes eventFilter return at once, without touching the binding again.
        if (!alive || !control_) return true;
        m.shift |= ui::ssDouble;
        control_->mouseDown(m);
        break;
    default:
        break;
    }
    // Button and move events still go on to the widget, which keeps its own behaviour.
    return false;
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    if (!control_ || (watched != widget_ && watched != viewport_)) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (filterMouse_ && mouseEvent(static_cast<QWidget*>(watched), event)) return true;
        break;
    default:
        break;
    }
    // The viewport is watched for mouse input alone; focus and keys are taken from the widget
    // itself.
    if (watched != widget_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!syncing_ && !control_->focused()) control_->setFocus();
        break;
    case QEvent::KeyPress:
        if (!filterKeys_ || keyFromDescendant()) break;
        // Handled keys stop here; the others go on to the widget.
        if (DeliverKeyPress(*control_, static_cast<QKeyEvent&>(*event))) return true;
        break;
    case QEvent::KeyRelease:
        // The result is not used: the widget receives the release even when the control handled
        // it.
        if (filterKeys_ && !keyFromDescendant()) DeliverKeyRelease(*control_, static_cast<QKeyEvent&>(*event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool Binding::keyFromDescendant() const {
    // A key that a bound child (an edit in a panel) left unused travels up through its parents: that control has
    // seen it already, and the container must not take it (nor the focus) a second time.
    const Binding* focused = Binding::of(QApplication::focusWidget());
    // Focus on an unbound inner part of this widget resolves to this binding, so such keys are
    // still delivered.
    return focused != nullptr && focused != this;
}

bool DeliverKeyPress(ui::Control& c, const QKeyEvent& e) {
    ui::Form* form = FormOf(c);
    if (form && &c != form && form->activeControl() != &c) c.setFocus();
    const ui::KeyEvent typed = ToKeyEvent(e);
    // A working copy for the dispatch; the character below is derived from `typed`, whatever
    // happens to `k`.
    ui::KeyEvent k = typed;
    if (k.key != 0) {
        if (form)
            form->dispatchKeyDown(k);
        else
            c.keyDown(k);
        if (k.handled()) return true;
    }
    // The typed character; Ctrl with a letter types the control character 1..26 (Ctrl+C is 3), whatever text the
    // platform attaches to the event.
    char32_t ch = 0;
    // Ctrl together with Alt falls through to the event's text, as such combinations can type
    // ordinary characters. Shift is not looked at: Ctrl+Z and Ctrl+Shift+Z both give 90 - 65 + 1 =
    // 26.
    const bool ctrlOnly = (typed.shift & (ui::ssCtrl | ui::ssAlt)) == ui::ssCtrl;
    if (ctrlOnly && typed.key >= 'A' && typed.key <= 'Z') {
        ch = static_cast<char32_t>(typed.key - 'A' + 1);
    } else {
        // Conversion to UCS-4 joins surrogate pairs, so a character beyond 16 bits arrives whole.
        // Only the first one is delivered; keys without text, such as the arrows, end here.
        const auto ucs = e.text().toUcs4();
        if (ucs.isEmpty()) return false;
        ch = static_cast<char32_t>(ucs.front());
    }
    ui::KeyPressEvent p{ch, false};
    if (form)
        form->dispatchKeyPress(p);
    else
        c.keyPress(p);
    return p.handled();
}

bool DeliverKeyRelease(ui::Control& c, const QKeyEvent& e) {
    ui::KeyEvent k = ToKeyEvent(e);
    // Unlike a press, a release has no character step, so a key without a code has nothing to
    // deliver.
    if (k.key == 0) return false;
    ui::Form* form = FormOf(c);
    if (form)
        form->dispatchKeyUp(k);
    else
        c.keyUp(k);
    return k.handled();
}

} // namespace qv::qtfe
