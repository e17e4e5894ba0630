// Application object: UI-thread queue, Synchronize, timers, forms and activation, modal loop, clock, clipboard.
#include "platform/ui/application.h"

#include "platform/os/process.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace qv::ui {

namespace {

// Runs the process-wide services behind the static Application, Clock and Clipboard methods. Calls
// from other threads enter a locked queue through Enqueue, and RunQueued executes them on the one
// thread whose id is stored here, firing due timers at the end of the round. ProcessMessages,
// ProcessUntil and the headless modal loop all reach the queue that way. Queue, clock and
// clipboard each have their own mutex; AppState has none. Hooks guarded by a mutex are copied out
// under it and called after it is released, so they can call back in without deadlock.
struct QueueState {
    std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::function<void()>> items;
    std::thread::id uiThread = std::this_thread::get_id(); // static initialisation runs on the main thread
    std::function<void()> waker;
};

// A function-local static is built on first use, so another file's static initialiser can queue a
// call whatever the initialisation order.
QueueState& QueueStateOf() {
    static QueueState q;
    return q;
}
// Touch the queue during static initialisation so its UI thread is the main thread.
[[maybe_unused]] const bool queueReady = (QueueStateOf(), true);

// The Form and Timer pointers are not owned; the objects add and remove themselves. Forms stay in
// registration order, which activateNextForm relies on.
struct AppState {
    std::vector<Form*> forms;
    Form* mainForm = nullptr;
    Form* activeForm = nullptr;
    std::function<void(Form&)> modalLoop;
    bool terminated = false;
    std::vector<Timer*> timers;
    std::string title;
    std::function<void()> eventPump;
    std::function<void()> timerHook;
    // Above zero while the event pump runs, which keeps ProcessMessages from entering it again.
    int pumpDepth = 0;
};

AppState& AppStateOf() {
    static AppState a;
    return a;
}

// The item is stored before anyone is signalled, so a woken thread finds it. The waker runs
// outside the lock because one that calls HasPending or Queue would otherwise block on the same
// mutex.
void Enqueue(std::function<void()> fn) {
    std::function<void()> waker;
    {
        std::lock_guard lock(QueueStateOf().mutex);
        QueueStateOf().items.push_back(std::move(fn));
        waker = QueueStateOf().waker;
    }
    // Ends the short sleep in ProcessUntil.
    QueueStateOf().queued.notify_all();
    if (waker) waker();
}

void RunTimers() {
    auto& timers = AppStateOf().timers;
    if (timers.empty()) return;
    // One reading serves the whole round, so all timers are judged against the same moment.
    const std::int64_t now = Clock::tickCount();
    // A handler may create or destroy timers: walk a snapshot and skip those gone meanwhile.
    const std::vector<Timer*> snapshot = timers;
    for (Timer* t : snapshot) {
        // The pointer is only compared until it is found in the live list, so a destroyed timer is
        // not dereferenced. A timer added during the round is not in the snapshot and waits for
        // the next one.
        if (std::find(timers.begin(), timers.end(), t) == timers.end()) continue;
        t->fireIfDue(now);
    }
}

} // namespace

// Calls already queued stay in the queue and will run on the new thread.
void Application::SetUiThread() {
    {
        std::lock_guard lock(QueueStateOf().mutex);
        QueueStateOf().uiThread = std::this_thread::get_id();
    }
    InstallIdleHook();
}

void Application::InstallIdleHook() {
    // Waiting for another program on the UI thread keeps serving the queue; termination ends such a wait.
    os::SetIdleHook([] { ProcessMessages(); });
    os::SetStopWaitingQuery([] { return Terminated(); });
}

bool Application::IsUiThread() {
    std::lock_guard lock(QueueStateOf().mutex);
    return QueueStateOf().uiThread == std::this_thread::get_id();
}

void Application::RunQueued() {
    if (!IsUiThread()) return;
    // One call at a time from the front of the queue: a nested round started by a call goes on with the calls
    // behind it. At most the calls pending at entry run, so a call that queues itself cannot hold the round.
    size_t budget;
    {
        std::lock_guard lock(QueueStateOf().mutex);
        budget = QueueStateOf().items.size();
    }
    for (; budget > 0; --budget) {
        std::function<void()> fn;
        {
            std::lock_guard lock(QueueStateOf().mutex);
            // A nested round may have used up the queue. With A, B and C pending the budget is 3;
            // if A queues D and calls ProcessMessages, the nested round runs B, C and D, and the
            // outer round stops here with budget left.
            if (QueueStateOf().items.empty()) break;
            // The call leaves the queue before it runs and runs without the lock, so it can queue
            // further calls or start a nested round without being run twice.
            fn = std::move(QueueStateOf().items.front());
            QueueStateOf().items.pop_front();
        }
        // A failing call must not stop the calls behind it or the timers. Calls from Synchronize
        // catch their own exceptions and hand them to the waiting worker instead.
        try {
            fn();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Unhandled exception in a queued call: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "Unhandled exception in a queued call\n");
        }
    }
    RunTimers();
}

void Application::ProcessMessages() {
    if (!IsUiThread()) return;
    RunQueued();
    AppState& app = AppStateOf();
    // A ProcessMessages call made from inside the pump has still served the queue and timers by
    // now; only the pump is left out.
    if (!app.eventPump || app.pumpDepth > 0) return;
    ++app.pumpDepth;
    auto pump = app.eventPump; // the pump may replace itself
    pump();
    --app.pumpDepth;
}

void Application::SetEventPump(std::function<void()> pump) {
    AppStateOf().eventPump = std::move(pump);
}

void Application::Synchronize(const std::function<void()>& fn) {
    if (!fn) return;
    if (IsUiThread()) {
        fn();
        return;
    }
    // The worker takes fn's exception out of the shared result under its lock, so that the exception object is
    // released on the worker alone, never by the user-interface thread dropping its share of the result.
    struct Result {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        std::exception_ptr error;
    };
    auto result = std::make_shared<Result>();
    // Capturing fn by reference is valid because the worker stays in this method until done is
    // set. The result is shared because this lambda may still be unlocking the mutex when the
    // worker has already returned.
    Enqueue([&fn, result] {
        std::exception_ptr error;
        try {
            fn();
        } catch (...) {
            error = std::current_exception();
        }
        // Error and done change under one lock, so the worker cannot see done without the error
        // that belongs to it.
        std::lock_guard lock(result->mutex);
        result->error = std::move(error);
        result->done = true;
        result->cv.notify_one();
    });
    std::exception_ptr error;
    {
        std::unique_lock lock(result->mutex);
        // The predicate covers both a call that finished before the wait began and a spurious
        // wake-up. There is no timeout: the UI thread has to keep serving the queue, so if it
        // waits for this worker it should do so through ProcessUntil.
        result->cv.wait(lock, [&result] { return result->done; });
        error = std::move(result->error);
    }
    if (error) std::rethrow_exception(error); // re-throws an exception of fn
}

// An empty function is dropped here, since calling it later would throw std::bad_function_call.
void Application::Queue(std::function<void()> fn) {
    if (fn) Enqueue(std::move(fn));
}

// One round is served and pred tested before the timeout is looked at, so a timeout of 0 means a
// single poll, and a pred that holds at the deadline still counts as success.
bool Application::ProcessUntil(const std::function<bool()>& pred, int timeoutMs) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    for (;;) {
        ProcessMessages();
        if (pred()) return true;
        if (timeoutMs >= 0 && steady_clock::now() - start >= milliseconds(timeoutMs)) return false;
        std::unique_lock lock(QueueStateOf().mutex);
        // A queued call ends the sleep at once. The 2 ms limit is for timers, front end events and
        // pred, which do not signal this condition.
        QueueStateOf().queued.wait_for(lock, milliseconds(2), [] { return !QueueStateOf().items.empty(); });
    }
}

bool Application::HasPending() {
    std::lock_guard lock(QueueStateOf().mutex);
    return !QueueStateOf().items.empty();
}

// A thread that copied the previous waker just before this call may still run it once afterwards.
void Application::SetWaker(std::function<void()> waker) {
    std::lock_guard lock(QueueStateOf().mutex);
    QueueStateOf().waker = std::move(waker);
}

std::string Application::Title() {
    return AppStateOf().title;
}

void Application::SetTitle(std::string title) {
    AppStateOf().title = std::move(title);
}

Form* Application::MainForm() {
    return AppStateOf().mainForm;
}

void Application::SetMainForm(Form* f) {
    AppStateOf().mainForm = f;
}

Form* Application::ActiveForm() {
    return AppStateOf().activeForm;
}

// The new form is stored before either event fires, so handlers already see it as ActiveForm.
void Application::SetActiveForm(Form* f) {
    Form* old = AppStateOf().activeForm;
    if (old == f) return;
    AppStateOf().activeForm = f;
    if (old) old->deactivated();
    // The deactivation handler may have activated another form or destroyed f. Unregistering f
    // clears activeForm, so this test also keeps a destroyed form from being called.
    if (f && AppStateOf().activeForm == f) f->activated();
}

// This is the live list, not a copy: creating or destroying a form while iterating over it
// invalidates the iterators.
const std::vector<Form*>& Application::Forms() {
    return AppStateOf().forms;
}

void Application::registerForm(Form* f) {
    AppStateOf().forms.push_back(f);
}

// The pointers are cleared directly rather than through SetActiveForm, so no event is sent to a
// form that is going away.
void Application::unregisterForm(Form* f) {
    std::erase(AppStateOf().forms, f);
    if (AppStateOf().mainForm == f) AppStateOf().mainForm = nullptr;
    if (AppStateOf().activeForm == f) AppStateOf().activeForm = nullptr;
}

// A visible main form comes first, then the visible form registered last. With a hidden main form
// and visible A and B, leaving B activates A. If none qualifies, SetActiveForm gets null and just
// deactivates the current form.
void Application::activateNextForm(Form* leaving) {
    Form* next = nullptr;
    if (AppStateOf().mainForm && AppStateOf().mainForm != leaving && AppStateOf().mainForm->visible())
        next = AppStateOf().mainForm;
    for (auto it = AppStateOf().forms.rbegin(); !next && it != AppStateOf().forms.rend(); ++it)
        if (*it != leaving && (*it)->visible()) next = *it;
    SetActiveForm(next);
}

void Application::SetModalLoop(std::function<void(Form&)> loop) {
    AppStateOf().modalLoop = std::move(loop);
}

void Application::RunModalLoop(Form& f) {
    if (AppStateOf().modalLoop) {
        auto loop = AppStateOf().modalLoop; // the loop may replace itself
        loop(f);
        return;
    }
    // Headless: serve what is pending; with nothing left to do nobody can end the loop, so stop.
    while (f.modalResult() == mrNone && f.visible() && !AppStateOf().terminated) {
        // Only a delay of 0 keeps an empty queue going. Both -1 (no timer) and 40 (due in 40 ms)
        // end the loop, because it does not wait for time to pass.
        if (!HasPending() && NextTimerDelay() != 0) break;
        ProcessMessages();
    }
}

void Application::Terminate() {
    // Set before the waker runs, so a loop that wakes up already reads it. Nothing is queued for
    // this.
    AppStateOf().terminated = true;
    // Wake the front end's loop so that it sees the end.
    std::function<void()> waker;
    {
        std::lock_guard lock(QueueStateOf().mutex);
        waker = QueueStateOf().waker;
    }
    if (waker) waker();
}

bool Application::Terminated() {
    return AppStateOf().terminated;
}

// A second entry would give the timer two chances to fire in each RunTimers round.
void Application::RegisterTimer(Timer* t) {
    if (std::find(AppStateOf().timers.begin(), AppStateOf().timers.end(), t) == AppStateOf().timers.end())
        AppStateOf().timers.push_back(t);
}

void Application::UnregisterTimer(Timer* t) {
    std::erase(AppStateOf().timers, t);
}

std::int64_t Application::NextTimerDelay() {
    std::int64_t best = -1;
    const std::int64_t now = Clock::tickCount();
    for (Timer* t : AppStateOf().timers) {
        if (!t->running()) continue;
        // An overdue timer counts as 0; unclamped, one that is 1 ms late would give -1, which
        // means no timer. At tick 1000, due times 1040 and 990 give 40 and 0, so the result is 0.
        const std::int64_t d = std::max<std::int64_t>(0, t->nextDue() - now);
        if (best < 0 || d < best) best = d;
    }
    return best;
}

void Application::TimersChanged() {
    if (!IsUiThread()) return;
    // The copy keeps the running hook alive if it installs another one.
    auto hook = AppStateOf().timerHook;
    if (hook) hook();
}

void Application::SetTimerHook(std::function<void()> hook) {
    AppStateOf().timerHook = std::move(hook);
}

void Application::Reset() {
    {
        // Dropped calls never run, so no worker may be waiting in Synchronize at this point:
        // nothing would set its done flag.
        std::lock_guard lock(QueueStateOf().mutex);
        QueueStateOf().items.clear();
        QueueStateOf().waker = nullptr;
    }
    AppStateOf().mainForm = nullptr;
    AppStateOf().activeForm = nullptr;
    AppStateOf().modalLoop = nullptr;
    AppStateOf().terminated = false;
    AppStateOf().title.clear();
    AppStateOf().eventPump = nullptr;
    AppStateOf().timerHook = nullptr;
    // The thread that calls Reset becomes the UI thread.
    SetUiThread();
}

// ---- clock ----

namespace {
// One mutex covers both values, so a reader never meets a half-finished set or advance. Tick and
// now count only while frozen is true.
struct ClockState {
    std::mutex mutex;
    bool frozen = false;
    std::int64_t tick = 0;
    double now = 0;
};
ClockState& ClockStateOf() {
    static ClockState c;
    return c;
}
const auto processStart = std::chrono::steady_clock::now();

constexpr double kUnixEpochDay = 25569.0; // 1 January 1970 as a day number from 30 December 1899
constexpr double kMsPerDay = 86400000.0;
} // namespace

std::int64_t Clock::tickCount() {
    {
        std::lock_guard lock(ClockStateOf().mutex);
        if (ClockStateOf().frozen) return ClockStateOf().tick;
    }
    using namespace std::chrono;
    // The steady clock is unaffected by changes to the system time, so timer intervals survive
    // them.
    return duration_cast<milliseconds>(steady_clock::now() - processStart).count();
}

double Clock::now() {
    {
        std::lock_guard lock(ClockStateOf().mutex);
        if (ClockStateOf().frozen) return ClockStateOf().now;
    }
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    // Seconds and milliseconds come from the same reading t; two readings could fall on either
    // side of a second boundary.
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
    const double localSecs = static_cast<double>(secs) + static_cast<double>(local.tm_gmtoff);
    // For secs 43200, an offset of 21600 and no milliseconds, localSecs is 64800, three quarters
    // of a day, so the result is 25569.75: 18:00 on 1 January 1970.
    return kUnixEpochDay + (localSecs * 1000.0 + static_cast<double>(ms)) / kMsPerDay;
}

void Clock::set(std::int64_t tickMs, double nowDays) {
    std::lock_guard lock(ClockStateOf().mutex);
    ClockStateOf().frozen = true;
    ClockStateOf().tick = tickMs;
    ClockStateOf().now = nowDays;
}

// Does nothing in real time. Both values move together: 43200000 ms adds 0.5 to the day number. No
// timer fires here; that takes the next round of the queue.
void Clock::advance(std::int64_t ms) {
    std::lock_guard lock(ClockStateOf().mutex);
    if (!ClockStateOf().frozen) return;
    ClockStateOf().tick += ms;
    ClockStateOf().now += static_cast<double>(ms) / kMsPerDay;
}

void Clock::useSystem() {
    std::lock_guard lock(ClockStateOf().mutex);
    ClockStateOf().frozen = false;
}

bool Clock::frozen() {
    std::lock_guard lock(ClockStateOf().mutex);
    return ClockStateOf().frozen;
}

// ---- clipboard ----

namespace {
// The stored text and picture serve only while the matching hook is absent. In this built-in
// store, putting one in clears the other.
struct ClipState {
    std::mutex mutex;
    std::string text;
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    Bitmap picture;
    std::function<bool(Bitmap&)> getPicture;
    std::function<void(const Bitmap&)> setPicture;
};
ClipState& ClipboardStateOf() {
    static ClipState c;
    return c;
}
} // namespace

std::string Clipboard::asText() {
    std::function<std::string()> get;
    {
        std::lock_guard lock(ClipboardStateOf().mutex);
        if (!ClipboardStateOf().get) return ClipboardStateOf().text;
        get = ClipboardStateOf().get;
    }
    return get();
}

void Clipboard::setAsText(const std::string& text) {
    std::function<void(const std::string&)> set;
    {
        std::lock_guard lock(ClipboardStateOf().mutex);
        if (!ClipboardStateOf().set) {
            ClipboardStateOf().text = text;
            ClipboardStateOf().picture = Bitmap{};
            return;
        }
        set = ClipboardStateOf().set;
    }
    set(text);
}

// Without a text hook this also drops the stored picture, as setAsText does for any text.
void Clipboard::clear() {
    setAsText({});
}

bool Clipboard::hasText() {
    return !asText().empty();
}

// Reading and writing each test their own hook, so install both or neither; otherwise reads would
// not see what was written.
void Clipboard::SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    std::lock_guard lock(ClipboardStateOf().mutex);
    ClipboardStateOf().get = std::move(get);
    ClipboardStateOf().set = std::move(set);
}

// Fetches the whole picture just to test it; a caller that needs the pixels can call asPicture
// directly.
bool Clipboard::hasPicture() {
    Bitmap b;
    return asPicture(b);
}

bool Clipboard::asPicture(Bitmap& out) {
    std::function<bool(Bitmap&)> get;
    {
        std::lock_guard lock(ClipboardStateOf().mutex);
        if (!ClipboardStateOf().getPicture) {
            out = ClipboardStateOf().picture;
            return !out.empty();
        }
        get = ClipboardStateOf().getPicture;
    }
    // Emptied first, so that a picture the caller left in out cannot pass for the hook's result.
    out = Bitmap{};
    // The hook's word is not enough: a 10 x 10 picture with fewer than 400 bytes counts as empty
    // and is discarded below.
    if (get(out) && !out.empty()) return true;
    out = Bitmap{};
    return false;
}

void Clipboard::setPicture(const Bitmap& picture) {
    std::function<void(const Bitmap&)> set;
    {
        std::lock_guard lock(ClipboardStateOf().mutex);
        if (!ClipboardStateOf().setPicture) {
            ClipboardStateOf().picture = picture;
            ClipboardStateOf().text.clear();
            return;
        }
        set = ClipboardStateOf().setPicture;
    }
    set(picture);
}

void Clipboard::SetPictureBackend(std::function<bool(Bitmap&)> get, std::function<void(const Bitmap&)> set) {
    std::lock_guard lock(ClipboardStateOf().mutex);
    ClipboardStateOf().getPicture = std::move(get);
    ClipboardStateOf().setPicture = std::move(set);
}

} // namespace qv::ui
