// Worker thread with termination request, OnTerminate on the UI thread and free-on-terminate.
#include "platform/ui/thread.h"

#include "platform/ui/application.h"

#include <chrono>
#include <exception>

namespace qv::ui {

namespace {
std::atomic<int> levend{0};
} // namespace

Thread::Thread() = default;

Thread::~Thread() {
    stopAndJoin();
    if (started_) --levend;
}

int Thread::Alive() {
    return levend.load();
}

void Thread::operator delete(Thread* p, std::destroying_delete_t) {
    // The worker is stopped while the whole object still exists; only then is it destroyed and freed.
    p->stopAndJoin();
    void* whole = dynamic_cast<void*>(p);
    p->~Thread();
    ::operator delete(whole);
}

void Thread::stopAndJoin() {
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
        return;
    }
    terminated_ = true;
    destroying_ = true;
    if (Application::IsUiThread()) Application::ProcessUntil([this] { return finished_.load(); });
    thread_.join();
}

void Thread::Start() {
    bool expected = false;
    if (!started_.compare_exchange_strong(expected, true)) return;
    ++levend;
    thread_ = std::thread([this] { run(); });
}

void Thread::run() {
    try {
        Execute();
    } catch (const std::exception& e) {
        std::lock_guard lock(mutex_);
        fatal_ = e.what();
    } catch (...) {
        std::lock_guard lock(mutex_);
        fatal_ = "unknown exception";
    }
    try {
        Application::Synchronize([this] {
            if (!destroying_ && OnTerminate) OnTerminate(*this);
        });
    } catch (const std::exception& e) {
        std::lock_guard lock(mutex_);
        if (fatal_.empty()) fatal_ = e.what();
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (fatal_.empty()) fatal_ = "unknown exception";
    }
    const bool freeIt = freeOnTerminate_;
    finished_ = true;
    // Deleted on the UI thread; after queueing, this thread touches the object no more. Otherwise the queue is woken
    // so that a WaitFor on the UI thread sees the end at once.
    if (freeIt)
        Application::Queue([this] { delete this; });
    else
        Application::Queue([] {});
}

void Thread::WaitFor() {
    if (!started_ || freeOnTerminate_) return;
    if (Application::IsUiThread()) {
        Application::ProcessUntil([this] { return finished_.load(); });
    } else {
        while (!finished_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::lock_guard lock(mutex_);
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

std::string Thread::FatalException() const {
    std::lock_guard lock(mutex_);
    return fatal_;
}

void Thread::Synchronize(const std::function<void()>& fn) {
    Application::Synchronize(fn);
}

} // namespace qv::ui
