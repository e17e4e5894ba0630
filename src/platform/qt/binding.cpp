// Control-widget binding: common state in both directions and key delivery.
#include "platform/qt/binding.h"

#include "platform/qt/keys.h"
#include "platform/ui/form.h"

#include <QEvent>
#include <QKeyEvent>

namespace qv::qtfe {

namespace {
constexpr const char* kBindingProperty = "qvBinding";

// The form whose key dispatch a control's keys go through: its owner, or the control itself when it is a form.
ui::Form* FormOf(ui::Control& c) {
    ui::Form* form = c.owner();
    return form ? form : dynamic_cast<ui::Form*>(&c);
}
} // namespace

Binding::Binding(ui::Control& control, QWidget* widget) : QObject(widget), control_(&control), widget_(widget) {
    widget->setProperty(kBindingProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    widget->installEventFilter(this);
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

Binding::~Binding() {
    if (control_ && observer_) control_->removeObserver(observer_);
}

Binding* Binding::of(QObject* o) {
    for (; o; o = o->parent()) {
        const QVariant v = o->property(kBindingProperty);
        if (v.isValid()) return static_cast<Binding*>(v.value<QObject*>());
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
    }
    return nullptr;
}

void Binding::applyCommon() {
    if (!control_ || !widget_) return;
    const Syncing s(syncing_);
    widget_->setEnabled(control_->enabled());
    if (control_->width() > 0 && control_->height() > 0 && !widget_->isWindow())
        widget_->setGeometry(control_->left(), control_->top(), control_->width(), control_->height());
    widget_->setToolTip(QString::fromStdString(control_->hint()));
    if (!widget_->isWindow()) widget_->setVisible(control_->visible());
}

void Binding::refresh() {
    applyCommon();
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
    case ui::Prop::Focus:
        if (control_->focused() && !widget_->hasFocus()) {
            const Syncing s(syncing_);
            widget_->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    if (!control_ || watched != widget_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!syncing_ && !control_->focused()) control_->setFocus();
        break;
    case QEvent::KeyPress:
        if (!filterKeys_) break;
        // Handled keys stop here; the others go on to the widget.
        if (DeliverKeyPress(*control_, static_cast<QKeyEvent&>(*event))) return true;
        break;
    case QEvent::KeyRelease:
        if (filterKeys_) DeliverKeyRelease(*control_, static_cast<QKeyEvent&>(*event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool DeliverKeyPress(ui::Control& c, const QKeyEvent& e) {
    ui::Form* form = FormOf(c);
    if (form && &c != form && form->activeControl() != &c) c.setFocus();
    const ui::KeyEvent typed = ToKeyEvent(e);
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
    const bool ctrlOnly = (typed.shift & (ui::ssCtrl | ui::ssAlt)) == ui::ssCtrl;
    if (ctrlOnly && typed.key >= 'A' && typed.key <= 'Z') {
        ch = static_cast<char32_t>(typed.key - 'A' + 1);
    } else {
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
    if (k.key == 0) return false;
    ui::Form* form = FormOf(c);
    if (form)
        form->dispatchKeyUp(k);
    else
        c.keyUp(k);
    return k.handled();
}

} // namespace qv::qtfe
