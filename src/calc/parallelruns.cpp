// The workers of a parallel run and the user-interface thread's collection of their steps in step order.
#include "calc/parallelruns.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "forms/foutfrm.h"
#include "platform/ui/application.h"

namespace qv {

int AantalWerkers(int instelling) {
    if (instelling > 0) return instelling;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// A worker: binds a model of its own to its thread and takes the next step until none is left or a stop request came.
class TParallelleRun::Werker : public ui::Thread {
public:
    Werker(TParallelleRun& run, const TParallelleStappen& stappen) : run_(run), stappen_(stappen) {}

protected:
    void Execute() override {
        auto model = std::make_unique<Tmodel>();
        model->werkkopie = true;
        if (!BindModel(*model)) {
            // Cannot happen on a fresh thread; without a model of its own the worker takes no step.
            --run_.actief_;
            return;
        }
        FoutlijstOpvang() = &model->foutlijst;
        for (;;) {
            if (Terminated() || run_.stop_) break;
            const int stap = run_.volgende_.fetch_add(1);
            if (stap > stappen_.stappen) break;
            TStaprijen rijen;
            bool compleet = false;
            std::string fout;
            try {
                stappen_.voorbereiden(stap, *model);
                compleet = stappen_.rekenen(stap, *model, *this, rijen);
            } catch (const std::exception& e) {
                fout = e.what();
            } catch (...) {
                fout = "onbekende fout";
            }
            std::lock_guard lock(run_.mutex_);
            Slot& slot = run_.slots_[static_cast<std::size_t>(stap)];
            slot.compleet = compleet && fout.empty();
            slot.rijen = std::move(rijen);
            slot.fout = std::move(fout);
            slot.klaar = true;
        }
        FoutlijstOpvang() = nullptr;
        --run_.actief_;
    }

private:
    TParallelleRun& run_;
    const TParallelleStappen& stappen_;
};

TParallelleRun::TParallelleRun(int werkers) : werkers_(AantalWerkers(werkers)) {}

TParallelleRun::~TParallelleRun() = default;

int TParallelleRun::Run(const TParallelleStappen& stappen) {
    stop_ = false;
    vervallen_.clear();
    fouten_.clear();
    if (stappen.stappen <= 0) return 0;
    {
        std::lock_guard lock(mutex_);
        slots_.assign(static_cast<std::size_t>(stappen.stappen) + 1, Slot{});
    }
    volgende_ = 1;
    const int n = std::min(werkers_, stappen.stappen);
    actief_ = n;
    std::vector<std::unique_ptr<Werker>> werkers;
    werkers.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        werkers.push_back(std::make_unique<Werker>(*this, stappen));
        werkers.back()->Start();
    }

    bool beeindigd = false;
    int geleverd = 0;
    for (int stap = 1; stap <= stappen.stappen;) {
        const auto klaar = [this, stap] {
            std::lock_guard lock(mutex_);
            return slots_[static_cast<std::size_t>(stap)].klaar;
        };
        ui::Application::ProcessUntil([&] { return klaar() || actief_ == 0 || (stop_ && !beeindigd); });
        if (stop_ && !beeindigd) {
            for (auto& w : werkers)
                w->Terminate();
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
    for (auto& w : werkers)
        w->WaitFor();
    return geleverd;
}

} // namespace qv
