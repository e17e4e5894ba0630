// The application object: the UI thread's queue (ProcessMessages, Synchronize, Queue), timers, forms, the modal
// loop, the application clock that tests can set, and the text clipboard.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"

namespace qv::ui {

class Form;
class Timer;

class Application {
public:
    // The UI thread is the thread that called SetUiThread(), by default the program's main thread. SetUiThread also
    // installs ProcessMessages as the idle hook of the OS layer's waits.
    static void SetUiThread();
    static void InstallIdleHook();
    static bool IsUiThread();

    // Runs the queued calls pending at entry, in the order they were queued, and the due timers; then, with the
    // desktop front end attached, lets it handle its pending events once (painting, input), so that a window stays
    // painted during long work on the UI thread. Entered again from inside a queued call, it goes on with the calls
    // queued after that one, so the first-in-first-out order holds. On another thread it does nothing.
    static void ProcessMessages();
    // The same without the front end's events: what the front end's event loop itself calls.
    static void RunQueued();
    // The front end's hook that handles its pending events once (empty: none; headless).
    static void SetEventPump(std::function<void()> pump);
    // Runs fn on the UI thread and returns after it ran (an exception from fn is re-thrown here). On the UI
    // thread itself it runs fn at once.
    static void Synchronize(const std::function<void()>& fn);
    // Queues fn for the UI thread without waiting.
    static void Queue(std::function<void()> fn);
    // Serves the queue until pred() holds or the timeout (milliseconds, <0: none) passed; true when pred held.
    // Sleeps briefly between rounds. For waiting on the UI thread without blocking workers.
    static bool ProcessUntil(const std::function<bool()>& pred, int timeoutMs = -1);
    static bool HasPending();

    // The front end's hook, called (from any thread) when something is queued, so its event loop drains the
    // queue soon. Empty: nobody is woken (headless tests pump themselves).
    static void SetWaker(std::function<void()> waker);

    // The program's title (caption of message boxes without one of their own).
    static std::string Title();
    static void SetTitle(std::string title);

    // Forms.
    static Form* MainForm();
    static void SetMainForm(Form* f);
    static Form* ActiveForm();
    static void SetActiveForm(Form* f); // fires the deactivation/activation events
    static const std::vector<Form*>& Forms();

    // The modal loop of Form::showModal. Default: serve the queue until the form has a modal result or is hidden;
    // when nothing is left to do the loop ends (headless: no hang) - tests set a handler that plays the user.
    // The Qt front end installs a real event loop.
    static void SetModalLoop(std::function<void(Form&)> loop);
    static void RunModalLoop(Form& f);

    // Termination (closing the main form).
    static void Terminate();
    static bool Terminated();

    // Timers register themselves; ProcessMessages fires due ones.
    static void RegisterTimer(Timer* t);
    static void UnregisterTimer(Timer* t);
    // Milliseconds until the next enabled timer is due (0: now), -1 when none.
    static std::int64_t NextTimerDelay();
    // Timers call this when they start, stop or change interval; the front end's hook re-arms its one wake-up
    // for the next due timer, so an idle program with no running timer is never woken.
    static void TimersChanged();
    static void SetTimerHook(std::function<void()> hook);

    // Forms register themselves (for Forms() and activation).
    static void registerForm(Form* f);
    static void unregisterForm(Form* f);
    static void activateNextForm(Form* leaving); // the next visible form, or none

    // Puts the application back into its start state (queue emptied, no forms, no hooks); for tests.
    static void Reset();
};

// Application clock. Real time by default; tests freeze and advance it.
class Clock {
public:
    // Milliseconds, monotonic (for timers and elapsed times).
    static std::int64_t tickCount();
    // Current date and time as a day number with fraction (days since 30 December 1899, local time).
    static double now();
    // Freeze the clock at the given values / advance it; useSystem() returns to real time.
    static void set(std::int64_t tickMs, double nowDays);
    static void advance(std::int64_t ms);
    static void useSystem();
    static bool frozen();
};

// Text clipboard. Headless it is a process-wide text; the front end installs the system clipboard.
class Clipboard {
public:
    static std::string asText();
    static void setAsText(const std::string& text);
    static void clear();
    static bool hasText();
    static void SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);

    // Picture on the clipboard. Headless it is a process-wide picture that a text put on the clipboard removes.
    static bool hasPicture();
    // False (and `out` emptied) when the clipboard holds no picture.
    static bool asPicture(Bitmap& out);
    static void setPicture(const Bitmap& picture);
    static void SetPictureBackend(std::function<bool(Bitmap&)> get, std::function<void(const Bitmap&)> set);
};

} // namespace qv::ui
