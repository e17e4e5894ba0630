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
#include <future>
#include <mutex>
#include <thread>

namespace qv::ui {

namespace {

struct QueueState {
    std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::function<void()>> items;
    std::thread::id uiThread = std::this_thread::get_id(); // static initialisation runs on the main thread
    std::function<void()> waker;
};

QueueState& Q() {
    static QueueState q;
    return q;
}
// Touch the queue during static initialisation so its UI thread is the main thread.
[[maybe_unused]] const bool queueReady = (Q(), true);

struct AppState {
    std::vector<Form*> forms;
    Form* mainForm = nullptr;
    Form* activeForm = nullptr;
    std::function<void(Form&)> modalLoop;
    bool terminated = false;
    std::vector<Timer*> timers;
    std::string title;
};

AppState& A() {
    static AppState a;
    return a;
}

void Enqueue(std::function<void()> fn) {
    std::function<void()> waker;
    {
        std::lock_guard lock(Q().mutex);
        Q().items.push_back(std::move(fn));
        waker = Q().waker;
    }
    Q().queued.notify_all();
    if (waker) waker();
}

void RunTimers() {
    auto& timers = A().timers;
    if (timers.empty()) return;
    const std::int64_t now = Clock::tickCount();
    // A handler may create or destroy timers: walk a snapshot and skip those gone meanwhile.
    const std::vector<Timer*> snapshot = timers;
    for (Timer* t : snapshot) {
        if (std::find(timers.begin(), timers.end(), t) == timers.end()) continue;
        t->fireIfDue(now);
    }
}

} // namespace

void Application::SetUiThread() {
    {
        std::lock_guard lock(Q().mutex);
        Q().uiThread = std::this_thread::get_id();
    }
    InstallIdleHook();
}

void Application::InstallIdleHook() {
    // Waiting for another program on the UI thread keeps serving the queue; termination ends such a wait.
    os::SetIdleHook([] { ProcessMessages(); });
    os::SetStopWaitingQuery([] { return Terminated(); });
}

bool Application::IsUiThread() {
    std::lock_guard lock(Q().mutex);
    return Q().uiThread == std::this_thread::get_id();
}

void Application::ProcessMessages() {
    if (!IsUiThread()) return;
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        batch.swap(Q().items);
    }
    for (auto& fn : batch) {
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

void Application::Synchronize(const std::function<void()>& fn) {
    if (!fn) return;
    if (IsUiThread()) {
        fn();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Enqueue([&fn, done] {
        try {
            fn();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    finished.get(); // re-throws an exception of fn
}

void Application::Queue(std::function<void()> fn) {
    if (fn) Enqueue(std::move(fn));
}

bool Application::ProcessUntil(const std::function<bool()>& pred, int timeoutMs) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    for (;;) {
        ProcessMessages();
        if (pred()) return true;
        if (timeoutMs >= 0 && steady_clock::now() - start >= milliseconds(timeoutMs)) return false;
        std::unique_lock lock(Q().mutex);
        Q().queued.wait_for(lock, milliseconds(2), [] { return !Q().items.empty(); });
    }
}

bool Application::HasPending() {
    std::lock_guard lock(Q().mutex);
    return !Q().items.empty();
}

void Application::SetWaker(std::function<void()> waker) {
    std::lock_guard lock(Q().mutex);
    Q().waker = std::move(waker);
}

std::string Application::Title() {
    return A().title;
}

void Application::SetTitle(std::string title) {
    A().title = std::move(title);
}

Form* Application::MainForm() {
    return A().mainForm;
}

void Application::SetMainForm(Form* f) {
    A().mainForm = f;
}

Form* Application::ActiveForm() {
    return A().activeForm;
}

void Application::SetActiveForm(Form* f) {
    Form* old = A().activeForm;
    if (old == f) return;
    A().activeForm = f;
    if (old) old->deactivated();
    if (f && A().activeForm == f) f->activated();
}

const std::vector<Form*>& Application::Forms() {
    return A().forms;
}

void Application::registerForm(Form* f) {
    A().forms.push_back(f);
}

void Application::unregisterForm(Form* f) {
    std::erase(A().forms, f);
    if (A().mainForm == f) A().mainForm = nullptr;
    if (A().activeForm == f) A().activeForm = nullptr;
}

void Application::activateNextForm(Form* leaving) {
    Form* next = nullptr;
    if (A().mainForm && A().mainForm != leaving && A().mainForm->visible()) next = A().mainForm;
    for (auto it = A().forms.rbegin(); !next && it != A().forms.rend(); ++it)
        if (*it != leaving && (*it)->visible()) next = *it;
    SetActiveForm(next);
}

void Application::SetModalLoop(std::function<void(Form&)> loop) {
    A().modalLoop = std::move(loop);
}

void Application::RunModalLoop(Form& f) {
    if (A().modalLoop) {
        auto loop = A().modalLoop; // the loop may replace itself
        loop(f);
        return;
    }
    // Headless: serve what is pending; with nothing left to do nobody can end the loop, so stop.
    while (f.modalResult() == mrNone && f.visible() && !A().terminated) {
        if (!HasPending() && NextTimerDelay() != 0) break;
        ProcessMessages();
    }
}

void Application::Terminate() {
    A().terminated = true;
}

bool Application::Terminated() {
    return A().terminated;
}

void Application::RegisterTimer(Timer* t) {
    if (std::find(A().timers.begin(), A().timers.end(), t) == A().timers.end()) A().timers.push_back(t);
}

void Application::UnregisterTimer(Timer* t) {
    std::erase(A().timers, t);
}

std::int64_t Application::NextTimerDelay() {
    std::int64_t best = -1;
    const std::int64_t now = Clock::tickCount();
    for (Timer* t : A().timers) {
        if (!t->running()) continue;
        const std::int64_t d = std::max<std::int64_t>(0, t->nextDue() - now);
        if (best < 0 || d < best) best = d;
    }
    return best;
}

void Application::Reset() {
    {
        std::lock_guard lock(Q().mutex);
        Q().items.clear();
        Q().waker = nullptr;
    }
    A().mainForm = nullptr;
    A().activeForm = nullptr;
    A().modalLoop = nullptr;
    A().terminated = false;
    A().title.clear();
    SetUiThread();
}

// ---- clock ----

namespace {
struct ClockState {
    std::mutex mutex;
    bool frozen = false;
    std::int64_t tick = 0;
    double now = 0;
};
ClockState& C() {
    static ClockState c;
    return c;
}
const auto processStart = std::chrono::steady_clock::now();

constexpr double kUnixEpochDay = 25569.0; // 1 January 1970 as a day number from 30 December 1899
constexpr double kMsPerDay = 86400000.0;
} // namespace

std::int64_t Clock::tickCount() {
    {
        std::lock_guard lock(C().mutex);
        if (C().frozen) return C().tick;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - processStart).count();
}

double Clock::now() {
    {
        std::lock_guard lock(C().mutex);
        if (C().frozen) return C().now;
    }
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
    const double localSecs = static_cast<double>(secs) + static_cast<double>(local.tm_gmtoff);
    return kUnixEpochDay + (localSecs * 1000.0 + static_cast<double>(ms)) / kMsPerDay;
}

void Clock::set(std::int64_t tickMs, double nowDays) {
    std::lock_guard lock(C().mutex);
    C().frozen = true;
    C().tick = tickMs;
    C().now = nowDays;
}

void Clock::advance(std::int64_t ms) {
    std::lock_guard lock(C().mutex);
    if (!C().frozen) return;
    C().tick += ms;
    C().now += static_cast<double>(ms) / kMsPerDay;
}

void Clock::useSystem() {
    std::lock_guard lock(C().mutex);
    C().frozen = false;
}

bool Clock::frozen() {
    std::lock_guard lock(C().mutex);
    return C().frozen;
}

// ---- clipboard ----

namespace {
struct ClipState {
    std::mutex mutex;
    std::string text;
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};
ClipState& CB() {
    static ClipState c;
    return c;
}
} // namespace

std::string Clipboard::asText() {
    std::function<std::string()> get;
    {
        std::lock_guard lock(CB().mutex);
        if (!CB().get) return CB().text;
        get = CB().get;
    }
    return get();
}

void Clipboard::setAsText(const std::string& text) {
    std::function<void(const std::string&)> set;
    {
        std::lock_guard lock(CB().mutex);
        if (!CB().set) {
            CB().text = text;
            return;
        }
        set = CB().set;
    }
    set(text);
}

void Clipboard::clear() {
    setAsText({});
}

bool Clipboard::hasText() {
    return !asText().empty();
}

void Clipboard::SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    std::lock_guard lock(CB().mutex);
    CB().get = std::move(get);
    CB().set = std::move(set);
}

} // namespace qv::ui
