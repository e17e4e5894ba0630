// Application queue and threads: Synchronize, OnTerminate, termination requests, free on terminate, clipboard.
#include "platform/os/process.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

using namespace qv::ui;

namespace {

class UiThreads : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

// A worker that reports through Synchronize, as the calculation thread does.
class Worker : public Thread {
public:
    std::thread::id syncRanOn;
    bool syncDoneBeforeReturn = false;
    std::atomic<int> loops{0};
    bool loopUntilTerminated = false;
    std::atomic<bool> executeReturned{false};

protected:
    void Execute() override {
        bool ran = false;
        Synchronize([&] {
            syncRanOn = std::this_thread::get_id();
            ran = true;
        });
        syncDoneBeforeReturn = ran; // Synchronize returned only after the UI thread ran the call
        while (loopUntilTerminated && !Terminated()) {
            ++loops;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        executeReturned = true;
    }
};

TEST_F(UiThreads, SynchronizeFromAWorkerRunsOnTheUiThreadAndReturnsAfterIt) {
    Worker w;
    w.Start();
    w.WaitFor();
    EXPECT_EQ(w.syncRanOn, std::this_thread::get_id());
    EXPECT_TRUE(w.syncDoneBeforeReturn);
    // On the UI thread itself the call runs at once.
    bool now = false;
    Application::Synchronize([&] { now = true; });
    EXPECT_TRUE(now);
}

TEST_F(UiThreads, OnTerminateRunsOnTheUiThreadAfterExecute) {
    Worker w;
    std::thread::id terminateOn;
    bool executeDone = false;
    w.OnTerminate = [&](Thread& t) {
        terminateOn = std::this_thread::get_id();
        executeDone = static_cast<Worker&>(t).executeReturned;
    };
    w.Start();
    EXPECT_TRUE(Application::ProcessUntil([&] { return w.Finished(); }, 10000));
    EXPECT_EQ(terminateOn, std::this_thread::get_id());
    EXPECT_TRUE(executeDone);
}

TEST_F(UiThreads, TerminateIsSeenByExecute) {
    Worker w;
    w.loopUntilTerminated = true;
    w.Start();
    EXPECT_TRUE(Application::ProcessUntil([&] { return w.loops > 2; }, 10000));
    EXPECT_FALSE(w.Finished());
    w.Terminate();
    w.WaitFor();
    EXPECT_TRUE(w.Finished());
    EXPECT_TRUE(w.Terminated());
}

class Flagged : public Thread {
public:
    explicit Flagged(std::atomic<bool>* destroyed) : destroyed_(destroyed) {}
    ~Flagged() override { *destroyed_ = true; }

protected:
    void Execute() override {}

private:
    std::atomic<bool>* destroyed_;
};

TEST_F(UiThreads, FreeOnTerminateDeletesTheThreadOnTheUiThreadAfterOnTerminate) {
    std::atomic<bool> destroyed{false};
    bool terminated = false;
    auto* t = new Flagged(&destroyed);
    t->SetFreeOnTerminate(true);
    t->OnTerminate = [&](Thread&) {
        EXPECT_FALSE(destroyed);
        terminated = true;
    };
    t->Start();
    EXPECT_TRUE(Application::ProcessUntil([&] { return destroyed.load(); }, 10000));
    EXPECT_TRUE(terminated);
}

class Throwing : public Thread {
protected:
    void Execute() override {
        Synchronize([] { throw std::runtime_error("ui side"); });
    }
};

TEST_F(UiThreads, AnExceptionInSynchronizeReachesTheWorkerAndIsKept) {
    Throwing t;
    bool terminated = false;
    t.OnTerminate = [&](Thread&) { terminated = true; };
    t.Start();
    t.WaitFor();
    EXPECT_EQ(t.FatalException(), "ui side");
    EXPECT_TRUE(terminated);
}

class UiThreadLifetime : public UiThreads {};

// Execute works on a member that owns heap memory until it is asked to stop, as the calculation thread does with
// its model copies. Its destructor lingers a little, so that a worker still running meanwhile would notice.
class StringWorker : public Thread {
public:
    StringWorker(std::atomic<bool>* destroyed, std::atomic<bool>* sawDestroyed)
        : destroyed_(destroyed), sawDestroyed_(sawDestroyed) {}
    ~StringWorker() override {
        *destroyed_ = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::atomic<int> rounds{0};

protected:
    void Execute() override {
        Synchronize([this] { text_.push_back('y'); });
        while (!Terminated()) {
            if (*destroyed_) *sawDestroyed_ = true;
            text_.assign(200, 'x');
            text_ += std::to_string(rounds.load());
            ++rounds;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        text_.clear();
    }

private:
    std::string text_ = std::string(100, 'a');
    std::atomic<bool>* destroyed_;
    std::atomic<bool>* sawDestroyed_;
};

// Made out of line: g++ 12 takes a `delete` that it sees paired with its `new` in one function for a mismatched
// pair when the class deletes through a destroying operator delete.
[[gnu::noinline]] StringWorker* NewStringWorker(std::atomic<bool>* destroyed, std::atomic<bool>* sawDestroyed) {
    return new StringWorker(destroyed, sawDestroyed);
}

TEST_F(UiThreadLifetime, DeletingARunningThreadStopsItBeforeItsMembersAreDestroyed) {
    std::atomic<bool> destroyed{false};
    std::atomic<bool> sawDestroyed{false};
    auto* t = NewStringWorker(&destroyed, &sawDestroyed);
    bool terminateRan = false;
    t->OnTerminate = [&](Thread&) { terminateRan = true; };
    t->Start();
    ASSERT_TRUE(Application::ProcessUntil([&] { return t->rounds > 3; }, 10000));
    delete t; // under AddressSanitizer a member used after its destruction also stops the test
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(sawDestroyed);
    EXPECT_FALSE(terminateRan); // the owner discarded the thread: its handler is not run
}

TEST_F(UiThreadLifetime, DeletingThroughTheBaseAfterTheEndOrUnstartedIsSafe) {
    std::atomic<bool> destroyed{false};
    std::atomic<bool> sawDestroyed{false};
    auto* running = NewStringWorker(&destroyed, &sawDestroyed);
    running->Start();
    ASSERT_TRUE(Application::ProcessUntil([&] { return running->rounds > 1; }, 10000));
    Thread* base = running;
    delete base;
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(sawDestroyed);

    destroyed = false;
    auto* done = NewStringWorker(&destroyed, &sawDestroyed);
    done->Start();
    done->Terminate();
    done->WaitFor();
    delete done;
    EXPECT_TRUE(destroyed);

    destroyed = false;
    delete NewStringWorker(&destroyed, &sawDestroyed);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(sawDestroyed);
}

TEST_F(UiThreads, QueuedCallsRunInOrderOnlyWhenTheUiThreadServesTheQueue) {
    std::vector<int> order;
    std::thread worker([&] {
        Application::Queue([&] { order.push_back(1); });
        Application::Queue([&] { order.push_back(2); });
        Application::ProcessMessages(); // not the UI thread: does nothing
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(Application::HasPending());
    Application::ProcessMessages();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(UiThreads, WaitingForAProgramKeepsServingTheQueue) {
    bool ran = false;
    std::thread worker([&] { Application::Synchronize([&] { ran = true; }); });
    // The worker blocks in Synchronize until the UI thread serves the queue from the wait's idle hook.
    const auto r = qv::os::RunProgram({"/bin/sh", "-c", "sleep 0.2; exit 3"});
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_EQ(r.exitCode, 3);
}

TEST_F(UiThreads, ClipboardKeepsTextAndClockCanBeFrozen) {
    Clipboard::setAsText("a\tb\r\n");
    EXPECT_EQ(Clipboard::asText(), "a\tb\r\n");
    EXPECT_TRUE(Clipboard::hasText());
    Clipboard::clear();
    EXPECT_FALSE(Clipboard::hasText());
    Clock::set(500, 44000.5);
    Clock::advance(3000);
    EXPECT_EQ(Clock::tickCount(), 3500);
    EXPECT_NEAR(Clock::now(), 44000.5 + 3.0 / 86400.0, 1e-9);
    Clock::useSystem();
    const double now = Clock::now();
    EXPECT_GT(now, 45000.0); // after 2023
    EXPECT_LT(now, 80000.0);
}

} // namespace
