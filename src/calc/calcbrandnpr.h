// The single-compartment calculation: one rectangular compartment with a row of equal openings, built as a small
// model of its own, and the radiation at one point above or opposite its middle opening, on a thread of its own.
#pragma once

#include <memory>
#include <string>

#include "model/declaratie_type.h"
#include "model/rekenmodel.h"
#include "platform/ui/thread.h"

namespace qv {

// Why npr cannot be built: "" when it can. An opening width of 0 or less (or not a number) is refused, since the
// opening count divides by the width plus the spacing; so is a width plus spacing of 0 or less, and more than 1000
// openings along the facade.
std::string NprWeigering(const TNPRinvoer& npr);

// Replaces the tables of m by the model of npr (the grids are not touched): compartment "BC1" with the four facades
// "gevel1".."gevel4" linked to it, the openings "O_1".. on gevel1 (and with two-sided ventilation as many on gevel3)
// with their facade and compartment indexes set, and one scenario above or opposite the middle opening of gevel1.
// m.rekenopties.calc_neutraal and hin_max3 follow the edition 2003; the other rules stay. False, m untouched, when
// NprWeigering refuses npr.
bool BuildNprModel(Tmodel& m, const TNPRinvoer& npr);

class calcbrandNPR : public ui::Thread {
public:
    // Copies npr1 and the rules in force of the main window's model (its options and edition limits) into a model of
    // the thread's own; the main window's model and grids are never touched. Start() runs it.
    explicit calcbrandNPR(const TNPRinvoer& npr1);
    ~calcbrandNPR() override;

    // After the thread ended: whether a result was reached (no refusal, no stop, a known position) and the radiation
    // (kW/m2) of scenario 1, at least 1e-12.
    bool rekenklaar() const { return rekenklaar_; }
    double resultaat() const;
    // The refusal of the input ("" when none).
    const std::string& weigering() const { return weigering_; }
    // The thread's model, to be read after the thread ended.
    const Tmodel& model() const { return *model_; }

    // Progress counters, written by the thread (read them after its end): openings done, current opening, facet
    // and sample, evaluations.
    int voortgang = 0;
    int actual = 0;
    int vpunt = 0;
    int xpunt = 0;
    long long iter = 0;

protected:
    void Execute() override;

private:
    // The fire of the built model and the radiation sum into scenario 1; false when stopped or the position is
    // unknown.
    bool Reken(Tmodel& m);

    std::string loopveilig;
    TNPRinvoer pnpr1;
    std::unique_ptr<Tmodel> model_;
    std::string weigering_;
    bool rekenklaar_ = false;
};

} // namespace qv
