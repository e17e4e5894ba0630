// Worker thread: Execute runs on its own thread; Terminate asks it to stop (Execute tests Terminated());
// OnTerminate runs on the UI thread after Execute returned; with FreeOnTerminate the object is deleted on the UI
// thread afterwards.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>

namespace qv::ui {

class Thread {
public:
    Thread();
    // When it still runs: asks it to terminate and waits for it (serving the UI queue meanwhile); OnTerminate is
    // then skipped. A thread object that Execute may still use must be deleted with `delete` (which stops it
    // first, see below) or waited for before it leaves its scope.
    virtual ~Thread();
    // `delete` of a thread (of any derived class) asks it to terminate and joins it before any part of the object
    // is destroyed, so a running Execute never sees the derived class's members destroyed under it.
    static void operator delete(Thread* p, std::destroying_delete_t);
    // Allocation paired with the deletes here; the plain delete frees the memory when a constructor throws.
    static void* operator new(std::size_t n) { return ::operator new(n); }
    static void operator delete(void* p) { ::operator delete(p); }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts Execute on a new thread; ignored when already started.
    void Start();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    bool Started() const { return started_; }
    // Execute has returned and OnTerminate has run.
    bool Finished() const { return finished_; }
    // Waits until finished; on the UI thread the queue keeps being served meanwhile (so Synchronize calls of the
    // worker and OnTerminate run). Not for FreeOnTerminate threads.
    void WaitFor();

    bool FreeOnTerminate() const { return freeOnTerminate_; }
    void SetFreeOnTerminate(bool f) { freeOnTerminate_ = f; }
    // Runs on the UI thread after Execute returned (also after a Terminate or an exception).
    std::function<void(Thread&)> OnTerminate;

    // Message of an exception that escaped Execute ("" when none).
    std::string FatalException() const;

    // Runs fn on the UI thread and waits for it (Application::Synchronize).
    static void Synchronize(const std::function<void()>& fn);
    // Threads started and not yet destroyed; a free-on-terminate thread counts until the UI queue has deleted it.
    static int Alive();

protected:
    virtual void Execute() = 0;

private:
    void run();
    // Asks Execute to stop and joins the worker; OnTerminate is skipped. Detaches when called on the worker.
    void stopAndJoin();
    std::thread thread_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> started_{false};
    std::atomic<bool> finished_{false};
    bool destroying_ = false; // UI thread only
    bool freeOnTerminate_ = false;
    mutable std::mutex mutex_;
    std::string fatal_;
};

} // namespace qv::ui
