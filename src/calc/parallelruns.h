// Runs of many steps (files, variants, series rows) on one worker per core: each worker calculates on its own copy
// of the model, and the steps' results reach the user-interface thread in step order, as one worker would give them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/rekenmodel.h"
#include "platform/ui/thread.h"

namespace qv {

// The texts a step gives back, as rows of cells (e.g. the scenario grid rows it calculated).
using TStaprijen = TGridrijen;

// The work of a run of steps 1..stappen.
struct TParallelleStappen {
    int stappen = 0;
    // On a worker: puts the model of step `stap` into m, the worker's own model (bound to the worker's thread), e.g.
    // by copying a prepared model into it and changing what the step varies.
    std::function<void(int stap, Tmodel& m)> voorbereiden;
    // Instead of voorbereiden, for steps whose models only the user-interface thread can make: on that thread, in
    // step order and ahead of the workers, puts the model of step `stap` into m, a spare model of the run that holds
    // an earlier step's model (or the shape below). A worker takes the prepared models in step order, so a worker
    // never waits for the user-interface thread while that thread keeps up.
    std::function<void(int stap, Tmodel& m)> voorbereidenOpUi;
    // On a worker: calculates step `stap` on m and puts its rows into rijen. werker is the thread whose stop request
    // must end the step (pass it on as the calculation's stop thread). False: a stop request cut the step short.
    std::function<bool(int stap, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen)> rekenen;
    // On the user-interface thread, in step order: the rows of a step that finished.
    std::function<void(int stap, TStaprijen& rijen)> afleveren;
    // Optional, read by every worker during the run: a model shaped as the steps' models (the same tables). Each
    // worker copies it into its own model (and its spare one) before its first step, all workers at once, so that the
    // step models copied in later reuse those buffers instead of allocating them one worker after the other.
    const Tmodel* vorm = nullptr;
    // Instead of vorm, for shapes only the user-interface thread can make (e.g. a step's model): on that thread, once
    // at the start of the run while the workers start, puts the shape into m; the workers wait for it and copy it
    // into their own models, after which it becomes a spare model for voorbereidenOpUi. With it, only the first two
    // workers make one more spare each, so that fewer fresh models are filled while the others calculate.
    std::function<void(Tmodel& m)> vormOpUi;
};

// The number of workers of a setting: 0 or less one per core, otherwise the setting.
int AantalWerkers(int instelling);

class TParallelleRun {
public:
    // werkers: 0 or less one per core; 1 every step on one worker.
    explicit TParallelleRun(int werkers);
    ~TParallelleRun();
    TParallelleRun(const TParallelleRun&) = delete;
    TParallelleRun& operator=(const TParallelleRun&) = delete;

    // Runs the steps on min(workers, steps) workers and delivers every finished step in step order; returns when
    // every step has been delivered or dropped. Call on the user-interface thread, which keeps being served
    // meanwhile. Returns the number of steps delivered.
    int Run(const TParallelleStappen& stappen);

    // Asks the running run to stop (from any thread, also from afleveren): steps not yet started are not started, a
    // step a worker is calculating is cut short and dropped; every step that had finished is still delivered.
    void Stop();
    bool StopGevraagd() const { return stop_; }

    int werkers() const { return werkers_; }
    // The steps dropped by the last run (cut short, not started or failed), in step order.
    const std::vector<int>& vervallen() const { return vervallen_; }
    // The messages of the steps that failed with an exception (empty when none).
    const std::vector<std::string>& fouten() const { return fouten_; }

private:
    class Werker;
    struct Slot {
        bool klaar = false; // the worker has ended the step
        bool compleet = false;
        TStaprijen rijen;
        std::string fout;
    };
    // A step model prepared on the user-interface thread, waiting for a worker.
    struct Klaargezet {
        int stap = 0;
        std::unique_ptr<Tmodel> model;
        std::string fout; // the preparation failed with this message
    };

    // On the user-interface thread: prepares steps ahead into the spare models while there are spares.
    void VulVoorraad(const TParallelleStappen& stappen);
    // On a worker: the next prepared step (model null when none will come); waits while the user-interface thread
    // prepares it.
    Klaargezet NeemKlaargezet(const ui::Thread& werker);
    void GeefReserve(std::unique_ptr<Tmodel> model);
    // Starts worker i of the run (from the user-interface thread or from the worker above it, so that the workers
    // start each other in a tree rather than one after the other on the user-interface thread). A worker that cannot
    // be started counts as ended, with the workers below it.
    void StartWerker(std::size_t i);
    // On a worker: the shape its models take before the first step (null when none); waits while the
    // user-interface thread makes it.
    const Tmodel* WachtOpVorm(const ui::Thread& werker);
    // k workers have copied the shape or will not copy it; when none is left, the run's own shape becomes a spare.
    void VormGekopieerd(int k);

    int werkers_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Slot> slots_;      // 1..stappen, under mutex_
    std::atomic<int> volgende_{1}; // next step to start
    std::atomic<int> actief_{0};   // workers still taking steps
    // Steps prepared on the user-interface thread (voorbereidenOpUi), under mutex_: the spare models free for
    // preparation, the prepared ones in step order, and whether every step has been prepared or no more will be.
    std::condition_variable klaargezetCv_;
    std::vector<std::unique_ptr<Tmodel>> reserves_;
    std::deque<Klaargezet> klaargezet_;
    bool voorbereidingKlaar_ = false;
    int voorbereid_ = 1; // the next step to prepare, user-interface thread only
    // The workers of the running run; worker i starts workers 2i+1 and 2i+2. startpogingen_ counts the workers whose
    // start has been tried (or given up with a worker above them).
    std::vector<std::unique_ptr<Werker>> werkerlijst_;
    std::atomic<std::size_t> startpogingen_{0};
    // The shape the workers copy, under mutex_ until vormKlaar_ (then read-only); eigenVorm_ holds one made by
    // vormOpUi.
    const Tmodel* vorm_ = nullptr;
    bool vormKlaar_ = true;
    std::unique_ptr<Tmodel> eigenVorm_;
    int vormTeKopieren_ = 0;         // workers still to copy the shape, under mutex_
    std::size_t reservemakers_ = 0;  // workers 0..reservemakers_-1 make one spare model more for voorbereidenOpUi
    std::vector<int> vervallen_;
    std::vector<std::string> fouten_;
};

} // namespace qv
