// Link between one window-layer control and its Qt widget: observes the control, mirrors the common state
// (visible, enabled, geometry, focus) and feeds key input and focus back into the control and its form.
#pragma once

#include "platform/ui/control.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace qv::qtfe {

class Binding : public QObject {
public:
    // The binding becomes a child of the widget; it is destroyed with it.
    Binding(ui::Control& control, QWidget* widget);
    ~Binding() override;

    ui::Control* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The binding of a widget or of its nearest bound ancestor (nullptr when none).
    static Binding* of(QObject* o);
    // Applies the whole state of the control to the widget.
    virtual void refresh();
    // The widget that holds the widgets of this control's children.
    static QWidget* ContainerOf(QWidget* w);

protected:
    virtual void changed(const ui::Change& c);
    // The control is being destroyed: drop every reference to it (models over its data).
    virtual void controlGone() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    // While set, widget signals caused by mirroring are not fed back into the control.
    bool syncing_ = false;
    // Keys of the widget go through the control (off for widgets that deliver keys themselves).
    bool filterKeys_ = true;
    // Mouse input of the widget (and of its viewport) goes to the control (off for the grid, which maps cells).
    bool filterMouse_ = true;
    // A press and release of the left button over the widget runs the control's click (labels, panels, pictures:
    // widgets without a click of their own).
    bool clickOnRelease_ = false;
    // Where the control's children go (a scroll box: its scrolled area).
    virtual QWidget* childArea() const { return widget_; }
    // Watches the viewport of a scrolling widget too, so that its mouse input reaches the control.
    void watchViewport(QWidget* viewport);

private:
    // True while the focus lies in another bound widget (a child whose unused key is travelling up).
    bool keyFromDescendant() const;
    void applyCommon();
    void applyFont();
    void applyCursor();
    bool mouseEvent(QWidget* from, QEvent* event);
    bool pressed_ = false;
    QPointer<QWidget> viewport_;
    ui::Control* control_;
    QPointer<QWidget> widget_;
    int observer_ = 0;
};

// Delivers a key press to a control, through its form when it has one (shortcuts, key preview, the control's
// handlers and its own key handling); then the typed character as a key press event. True when consumed.
bool DeliverKeyPress(ui::Control& c, const QKeyEvent& e);
bool DeliverKeyRelease(ui::Control& c, const QKeyEvent& e);

// Scoped flag setter for syncing_.
class Syncing {
public:
    explicit Syncing(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Syncing() { flag_ = old_; }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

private:
    bool& flag_;
    bool old_;
};

} // namespace qv::qtfe
