// The desktop front end: connects the window layer to Qt (UI queue drained from the event loop, timers, modal
// loop, dialogs, clipboard) and makes a real window for every form, with widgets for its controls.
#pragma once

#include "platform/qt/binding.h"
#include "platform/qt/menus.h"
#include "platform/ui/form.h"

#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>

namespace qv::qtfe {

class QtDialogBackend;

// The window of one form: menu bar from its main menu, widgets for its controls, popup menus.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(ui::Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;
    ui::Form* form() const { return form_; }
    QWidget* widgetOf(const ui::Control& c) const;
    MenuMirror* menuMirror() const { return menu_; }
    // Applies the form's caption, visibility, window state and flags.
    void refresh();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    class FormBinding;
    void onChange(const ui::Change& c);
    void addControl(ui::Control& c);
    void showPopup(ui::PopupMenu& p);
    // After the window was hidden: the keyboard goes back to the window that owns it.
    void giveUpFocus();
    bool keyReachedControl() const;
    // Height the menu bar takes above the client area.
    int menuHeight() const;
    // Gives the window the form's client size (within the screen) / reports the real client area to the form.
    void applySize();
    void reportGeometry();
    // Puts the window where the form's position says, at its first showing.
    void placeOnFirstShow();
    void applyFrame();
    // The window stays above the others: the form asks for it, or it is shown modally.
    bool keptOnTop() const;
    // The window of the form's popup parent, when the form has one and its window exists.
    QWidget* ownerWindow() const;

    ui::Form* form_;
    QWidget* central_;
    MenuMirror* menu_;
    std::map<const ui::Control*, QPointer<QWidget>> widgets_;
    std::map<const ui::PopupMenu*, QPointer<QMenu>> popups_;
    std::map<const ui::PopupMenu*, int> popupObservers_;
    bool syncing_ = false;
    bool placed_ = false;
    bool reporting_ = false;
    int nextTop_ = 4; // where a control without bounds goes
};

class FrontEnd {
public:
    // Needs a QApplication. Installs the hooks of the window layer; the destructor removes them.
    FrontEnd();
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Makes the window of a form (once) / of every form the application knows.
    FormWindow* attach(ui::Form& f);
    void attachAll();
    FormWindow* windowOf(const ui::Form& f) const;
    QWidget* widgetOf(const ui::Control& c) const;
    // Runs the Qt event loop until the application terminates; returns its exit code.
    int exec();

    // How often the front end has served the UI queue since it started (each is one wake-up of the program).
    int wakeUps() const { return wakeUps_; }

private:
    // Serves the UI queue and the due timers, re-arms the timer wake-up, and ends the loop on termination.
    void pump();
    void armTimers();
    std::unique_ptr<QtDialogBackend> dialogs_;
    std::map<const ui::Form*, QPointer<FormWindow>> windows_;
    QObject context_;  // target of the queued wake-ups: they die with the front end
    QTimer timerWake_; // single shot at the next due timer
    int wakeUps_ = 0;
};

// Installs Qt's own Dutch translations in the running application (once; nothing when they are not installed).
void LoadDutchTranslations();

} // namespace qv::qtfe
