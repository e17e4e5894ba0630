// The workers of a parallel run and the user-interface thread's collection of their steps in step order.
#include "calc/parallelruns.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "forms/foutfrm.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// Wakes the user-interface thread where it waits for the workers (Run, WaitFor), so that it looks again at once
// rather than at its next round.
void WekUiParallelRuns() {
    ui::Application::Queue([] {});
}

// Copies the run's model shape into m; a copy that fails leaves m empty (the first step then allocates).
void NeemVormParallelRuns(const Tmodel* vorm, Tmodel& m) {
    if (vorm != nullptr) {
        try {
            m = *vorm;
        } catch (...) {
            m = Tmodel();
        }
    }
    m.werkkopie = true;
}

// The number of workers at and below worker i of a start tree of n workers (worker i starts 2i+1 and 2i+2).
std::size_t BoomgrootteParallelRuns(std::size_t i, std::size_t n) {
    std::size_t grootte = 0;
    for (std::size_t lo = i, hi = i; lo < n; lo = 2 * lo + 1, hi = 2 * hi + 2)
        grootte += std::min(hi, n - 1) - lo + 1;
    return grootte;
}

} // namespace

int AantalWerkers(int instelling) {
    if (instelling > 0) return instelling;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// A worker: binds a model of its own to its thread and takes the next step until none is left or a stop request came.
class TParallelleRun::Werker : public ui::Thread {
public:
    Werker(TParallelleRun& run, const TParallelleStappen& stappen, std::size_t index)
        : run_(run), stappen_(stappen), index_(index) {}

    // Set by whoever started the worker once its thread runs.
    std::atomic<bool> gestart{false};

protected:
    void Execute() override {
        run_.StartWerker(2 * index_ + 1);
        run_.StartWerker(2 * index_ + 2);
        // However the worker ends, the run learns that it takes no more steps.
        struct Afmelding {
            Werker& werker;
            ~Afmelding() {
                werker.MeldVormAf();
                --werker.run_.actief_;
                WekUiParallelRuns();
            }
        } afmelding{*this};
        auto model = std::make_unique<Tmodel>();
        model->werkkopie = true;
        if (!BindModel(*model)) {
            // Cannot happen on a fresh thread; without a model of its own the worker takes no step.
            return;
        }
        FoutlijstOpvang() = &model->foutlijst;
        const bool opUi = static_cast<bool>(stappen_.voorbereidenOpUi);
        // The worker's own model gave its buffers to a spare and holds none (until the first step is swapped in).
        bool eigenLeeg = false;
        if (!Terminated() && !run_.stop_) {
            // The buffers of the steps' models, made by all workers at once, before the first step. With steps
            // prepared on the user-interface thread, they go to that thread at once as a spare, so that every worker
            // has a step prepared for it as soon as it has copied the shape; the first workers make one spare more.
            const Tmodel* vorm = run_.WachtOpVorm(*this);
            NeemVormParallelRuns(vorm, *model);
            if (opUi) {
                auto eigen = std::make_unique<Tmodel>();
                std::swap(*eigen, *model);
                model->werkkopie = true;
                eigenLeeg = true;
                run_.GeefReserve(std::move(eigen));
                if (index_ < run_.reservemakers_) {
                    auto reserve = std::make_unique<Tmodel>();
                    NeemVormParallelRuns(vorm, *reserve);
                    run_.GeefReserve(std::move(reserve));
                }
            }
        }
        MeldVormAf();
        for (;;) {
            if (Terminated() || run_.stop_) break;
            int stap = 0;
            Klaargezet klaargezet;
            if (opUi) {
                klaargezet = run_.NeemKlaargezet(*this);
                if (!klaargezet.model) break;
                stap = klaargezet.stap;
            } else {
                stap = run_.volgende_.fetch_add(1);
                if (stap > stappen_.stappen) break;
            }
            TStaprijen rijen;
            bool compleet = false;
            std::string fout = std::move(klaargezet.fout);
            if (opUi) {
                // The prepared model becomes the worker's own; the worker's previous one is the next spare, unless it
                // held no buffers (filling an empty spare would cost the user-interface thread more than a copy).
                if (fout.empty()) {
                    std::swap(*model, *klaargezet.model);
                    model->werkkopie = true;
                    if (eigenLeeg) klaargezet.model.reset();
                    eigenLeeg = false;
                }
                if (klaargezet.model) run_.GeefReserve(std::move(klaargezet.model));
            }
            if (fout.empty()) {
                try {
                    if (!opUi) stappen_.voorbereiden(stap, *model);
                    compleet = stappen_.rekenen(stap, *model, *this, rijen);
                } catch (const std::exception& e) {
                    fout = e.what();
                } catch (...) {
                    fout = "onbekende fout";
                }
            }
            {
                std::lock_guard lock(run_.mutex_);
                Slot& slot = run_.slots_[static_cast<std::size_t>(stap)];
                slot.compleet = compleet && fout.empty();
                slot.rijen = std::move(rijen);
                slot.fout = std::move(fout);
                slot.klaar = true;
            }
            WekUiParallelRuns();
        }
        FoutlijstOpvang() = nullptr;
    }

private:
    // Once per worker: the run learns that this worker no longer reads the shape.
    void MeldVormAf() {
        if (vormAfgemeld_) return;
        vormAfgemeld_ = true;
        run_.VormGekopieerd(1);
    }

    TParallelleRun& run_;
    const TParallelleStappen& stappen_;
    std::size_t index_;
    bool vormAfgemeld_ = false;
};

TParallelleRun::TParallelleRun(int werkers) : werkers_(AantalWerkers(werkers)) {}

TParallelleRun::~TParallelleRun() = default;

void TParallelleRun::Stop() {
    stop_ = true;
    // Under the lock, so that a worker between its look at stop_ and its wait does not miss the wake-up.
    { std::lock_guard lock(mutex_); }
    klaargezetCv_.notify_all();
}

void TParallelleRun::GeefReserve(std::unique_ptr<Tmodel> model) {
    {
        std::lock_guard lock(mutex_);
        reserves_.push_back(std::move(model));
    }
    WekUiParallelRuns();
}

void TParallelleRun::StartWerker(std::size_t i) {
    const std::size_t n = werkerlijst_.size();
    if (i >= n) return;
    std::size_t pogingen = 1;
    try {
        werkerlijst_[i]->Start();
        werkerlijst_[i]->gestart = true;
    } catch (...) {
        // Neither this worker nor the ones it would start take steps.
        pogingen = BoomgrootteParallelRuns(i, n);
        actief_ -= static_cast<int>(pogingen);
        VormGekopieerd(static_cast<int>(pogingen));
    }
    startpogingen_ += pogingen;
    WekUiParallelRuns();
}

void TParallelleRun::VormGekopieerd(int k) {
    bool reserve = false;
    {
        std::lock_guard lock(mutex_);
        vormTeKopieren_ -= k;
        if (vormTeKopieren_ == 0 && eigenVorm_) {
            vorm_ = nullptr;
            reserves_.push_back(std::move(eigenVorm_));
            reserve = true;
        }
    }
    if (reserve) WekUiParallelRuns();
}

const Tmodel* TParallelleRun::WachtOpVorm(const ui::Thread& werker) {
    std::unique_lock lock(mutex_);
    klaargezetCv_.wait(lock, [&] { return vormKlaar_ || stop_ || werker.Terminated(); });
    return vormKlaar_ ? vorm_ : nullptr;
}

TParallelleRun::Klaargezet TParallelleRun::NeemKlaargezet(const ui::Thread& werker) {
    std::unique_lock lock(mutex_);
    klaargezetCv_.wait(lock,
                       [&] { return !klaargezet_.empty() || voorbereidingKlaar_ || stop_ || werker.Terminated(); });
    if (stop_ || werker.Terminated() || klaargezet_.empty()) return {};
    Klaargezet k = std::move(klaargezet_.front());
    klaargezet_.pop_front();
    return k;
}

void TParallelleRun::VulVoorraad(const TParallelleStappen& stappen) {
    if (!stappen.voorbereidenOpUi) return;
    for (;;) {
        std::unique_ptr<Tmodel> model;
        {
            std::lock_guard lock(mutex_);
            if (voorbereidingKlaar_) return;
            if (stop_ || voorbereid_ > stappen.stappen) {
                voorbereidingKlaar_ = true;
            } else {
                if (reserves_.empty()) return;
                model = std::move(reserves_.back());
                reserves_.pop_back();
            }
        }
        if (!model) {
            // Nothing more comes: workers waiting for a step end.
            klaargezetCv_.notify_all();
            return;
        }
        Klaargezet k;
        k.stap = voorbereid_++;
        try {
            stappen.voorbereidenOpUi(k.stap, *model);
        } catch (const std::exception& e) {
            k.fout = e.what();
        } catch (...) {
            k.fout = "onbekende fout";
        }
        k.model = std::move(model);
        {
            std::lock_guard lock(mutex_);
            klaargezet_.push_back(std::move(k));
        }
        klaargezetCv_.notify_one();
    }
}

int TParallelleRun::Run(const TParallelleStappen& stappen) {
    stop_ = false;
    vervallen_.clear();
    fouten_.clear();
    if (stappen.stappen <= 0) return 0;
    {
        std::lock_guard lock(mutex_);
        slots_.assign(static_cast<std::size_t>(stappen.stappen) + 1, Slot{});
        reserves_.clear();
        klaargezet_.clear();
        voorbereidingKlaar_ = false;
        // A spare of the user-interface thread's own: the first step is prepared while the workers start. A shape
        // made here becomes the first spare instead.
        if (stappen.voorbereidenOpUi && !stappen.vormOpUi) reserves_.push_back(std::make_unique<Tmodel>());
    }
    voorbereid_ = 1;
    volgende_ = 1;
    const int n = std::min(werkers_, stappen.stappen);
    actief_ = n;
    startpogingen_ = 0;
    reservemakers_ = stappen.vormOpUi ? 2 : static_cast<std::size_t>(n);
    {
        std::lock_guard lock(mutex_);
        vorm_ = stappen.vormOpUi ? nullptr : stappen.vorm;
        vormKlaar_ = !stappen.vormOpUi;
        vormTeKopieren_ = n;
        eigenVorm_.reset();
    }
    werkerlijst_.clear();
    werkerlijst_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        werkerlijst_.push_back(std::make_unique<Werker>(*this, stappen, static_cast<std::size_t>(i)));
    StartWerker(0);
    if (stappen.vormOpUi) {
        // Made while the workers start; they copy it once it is there.
        auto vorm = std::make_unique<Tmodel>();
        bool gemaakt = true;
        try {
            stappen.vormOpUi(*vorm);
        } catch (...) {
            gemaakt = false;
        }
        {
            // When every worker ended already (a stop), no one copies it and it is not needed.
            std::lock_guard lock(mutex_);
            if (vormTeKopieren_ > 0) {
                eigenVorm_ = std::move(vorm);
                vorm_ = gemaakt ? eigenVorm_.get() : nullptr;
            }
            vormKlaar_ = true;
        }
        klaargezetCv_.notify_all();
    }

    bool beeindigd = false;
    int geleverd = 0;
    for (int stap = 1; stap <= stappen.stappen;) {
        const auto klaar = [this, stap] {
            std::lock_guard lock(mutex_);
            return slots_[static_cast<std::size_t>(stap)].klaar;
        };
        // Meanwhile the steps ahead are prepared as spare models come free.
        ui::Application::ProcessUntil([&] {
            VulVoorraad(stappen);
            return klaar() || actief_ == 0 || (stop_ && !beeindigd);
        });
        if (stop_ && !beeindigd) {
            for (auto& w : werkerlijst_)
                w->Terminate();
            Stop(); // wakes the workers that wait for a prepared step
            beeindigd = true;
        }
        Slot slot;
        {
            std::lock_guard lock(mutex_);
            Slot& s = slots_[static_cast<std::size_t>(stap)];
            if (!s.klaar) {
                // No worker takes steps any more: this one was never started.
                if (actief_ != 0) continue;
            } else {
                slot = std::move(s);
                s = Slot{};
            }
        }
        if (!slot.fout.empty()) fouten_.push_back("stap " + std::to_string(stap) + ": " + slot.fout);
        if (slot.compleet) {
            if (stappen.afleveren) stappen.afleveren(stap, slot.rijen);
            ++geleverd;
        } else {
            vervallen_.push_back(stap);
        }
        ++stap;
    }
    // Every worker's start has been tried before the workers are waited for.
    ui::Application::ProcessUntil([this] { return startpogingen_ >= werkerlijst_.size(); });
    for (auto& w : werkerlijst_)
        if (w->gestart) w->WaitFor();
    werkerlijst_.clear();
    {
        std::lock_guard lock(mutex_);
        reserves_.clear();
        klaargezet_.clear();
        vorm_ = nullptr;
        eigenVorm_.reset();
    }
    return geleverd;
}

} // namespace qv
