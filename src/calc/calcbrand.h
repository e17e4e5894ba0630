// The scenario calculation thread: works through the selected rows of the scenario grid, rebuilds the fire model
// when compartment or edition change, sums the radiation at the observation point (moving it in search rows until
// the radiation just reaches a target) and writes results, verdicts and progress to the main window.
#pragma once

#include <functional>
#include <string>

#include "calc/straling.h"
#include "forms/vectorj.h"
#include "model/rekenmodel.h"
#include "platform/ui/controls.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/thread.h"

namespace qv {

// State of one run, beside the thread's own fields.
struct TRekenstand {
    int rijentotaal = 0;            // selected rows whose scenario names a compartment
    int rijengestart = 0;           // rows whose scenario exists and that have started
    int rijenklaar = 0;             // rows whose passes have ended
    double zoekdoel = 0.0;          // target radiation of the search, kW/m2
    double zoekwaarde = 0.0;        // radiation of the current pass, kW/m2
    double zoekverschil = 0.0;      // displacement of the observation point for the current pass, m
    double zoekstap = 10.0;         // displacement of the pass just evaluated, m
    std::string scenariocommentaar; // comment composed for the current pass
    std::string scenariomelding;    // message of the current pass
    bool vlamwaarneempunt = false;  // the observation point lies inside a flame in this pass
    bool npreindeok = false;        // the radiation reached zoekdoel in some pass
    int herbouwingen = 0;           // compartment rebuilds of this run
    // Observation point, cursors, factors and counters of the radiation sum.
    StralingsContext straling;
};

// Column 9 text of a result (kW/m2): two decimals when the scenario's edition text contains "6058" or "INFOMIL",
// one otherwise.
std::string ResultaatTekst(double zoekwaarde, const std::string& scenarioversie);

// Verdict of a result (kW/m2) under the rules text regels: passes up to 15.05 inclusive; under NEN 6060 rules the
// distance contribution Ca.
std::string StralingsOordeel(double zoekwaarde, const std::string& regels);

class calcbrand : public ui::Thread {
public:
    // Passes of a search row at most; a search that has not converged by then keeps its last value.
    static constexpr int maxzoekpassen = 100;
    // Comment of a search row that ended at the pass limit of `passen` passes.
    static std::string NietGeconvergeerd(int passen);

    // Stores the controls (pnprveilig, pnprwaarde, pnprstatus and pedit0 may be null), frees itself when it ends.
    // pstringgrid3 is not used. Start() runs the rows beginrij..eindrij and leaves the severity flags at the worst of
    // every row's and of the flags it started with.
    calcbrand(ui::StringGrid* pstringgrid3, ui::StringGrid* pstringgrid0, ui::Edit* pedit12, ui::Edit* pedit0,
              ui::Edit* pnprveilig, ui::Edit* pnprwaarde, ui::Edit* pnprstatus, ui::Gauge* pgauge1, ui::Edit* pedit1);

    // Another pass limit of the searches (before Start).
    void setMaxZoekpassen(int passen) { maxpassen_ = passen; }

    // The run state (for reading after the run; the thread writes it while it runs).
    const TRekenstand& stand() const { return stand_; }

    // The rows beginrij..eindrij run at once on the calling thread, without windows: on model m (the thread's), whose
    // scenario grid (`scenariogrid`) the rows are read from and their results written to; `stop` is the thread
    // whose stop request ends the run (null: none). False when a stop request ended it or no row names a
    // compartment.
    bool RekenZonderScherm(Tmodel& m, int beginrij, int eindrij, const ui::Thread* stop);

protected:
    void Execute() override;

private:
    // The rows beginrij_..eindrij_; false when a stop request ended them or no row names a compartment.
    bool RekenRijen();
    // One row; false when a stop request ended the thread.
    bool RekenRij(int rij);
    bool Gestopt() const { return stopper_ != nullptr && stopper_->Terminated(); }
    // Runs an output: on the user-interface thread, waiting for it; at once when the run has no windows.
    void Uitvoer(const std::function<void()>& fn);
    // The passes of the row: false when a stop request ended the thread.
    bool RekenPassen(int sc, int opi, bool achter);
    void HerbouwBrandruimte(const std::string& versie);
    // The active fire has no fire: one of its compartments (or of the storeys of a fire over several storeys) has a
    // ring that does not close, a patio or void whose ring does not close, or a facade with an opening turned against
    // its ring (reported, with the severity flag).
    bool BrandZonderVuur();
    bool RuimteZonderVuur(int brandruimte);
    // The observation opening of scenario sc stands on a facade that runs against the ring of the compartment it
    // belongs to (reported, with the severity flag).
    bool WaarneemgevelOmgekeerd(int sc);
    // An opening of the row's fire, or its observed opening, names a combined compartment or one over several
    // storeys (SamengesteldGekoppeld): reported once, and the row gets the verdict without numbers.
    bool OpeningSamengesteldGekoppeld(int sc);
    // Reports the facade at ring position pos of compartment brandruimte, turned with the opening in it, once.
    void MeldOmgekeerdeGevel(int brandruimte, int pos, int opening);
    // Sets the severity flag and lists tekst once, in the error list and the error table.
    void MeldEenmaal(const std::string& tekst, int opening, int gevel, int brandruimte);
    TVectorj PuntVanPas(int sc, int opi) const;

    // Synchronised outputs: each runs its body on the user-interface thread and waits for it. FinishScenario also
    // writes the compartment columns when they are due.
    void UpdateProgress();
    void ShowCounters();
    void ShowSearchStep();
    void FinishScenario();
    void DoUpdateProgress();
    void DoShowCounters();
    void DoShowSearchStep();
    void DoWriteCompartmentColumns();
    void DoFinishScenario();
    void SetCel(int kolom, int rij, const std::string& tekst);
    std::string ReeksTekst() const;

    Tmodel* m_ = &Hoofdmodel();        // the model the run calculates on
    const ui::Thread* stopper_ = this; // the thread whose stop request ends the run
    bool zonderScherm_ = false;        // a run without windows on the thread's own model
    int beginrij_ = 0;                 // first and last grid row of the run
    int eindrij_ = 0;
    std::string loopveilig; // search mode: "*" height, "@" distance, "~" slanted distance
    ui::StringGrid* gstringgrid0;
    ui::Edit* gedit12;
    ui::Edit* gedit0;
    ui::Edit* nprveilig;
    ui::Edit* nprwaarde;
    ui::Edit* nprstatus;
    ui::Edit* gedit1;
    ui::Gauge* gauge1;
    int einde = 0;              // progress denominator
    int voortgang = 0;          // progress numerator
    int gpunt = 0;              // scenario being calculated
    int gpuntRij = 0;           // its grid row
    int gbrand = 0;             // compartment whose figures go to columns 11-15
    bool kolommenopen_ = false; // columns 11-15 of the row are still to be written
    bool zonderbrand_ = false;  // the row's fire has no fire, or its observation point looks inwards: no numbers
    std::string brandgevels_;   // the facade lists of the fire the compartments are built for
    double gstartomhoog = 0.0;
    double gstartterug = 0.0;
    double gstartrechts = 0.0;
    double gtanhoek = 0.0;
    int maxpassen_ = maxzoekpassen;
    TRekenstand stand_;
};

// The scenario rows beginrij..eindrij of worker's copy m (m.werkkopie; bound to the calling thread with BindModel)
// calculated on the calling thread, without windows, by the same steps as the calculation thread: the rows are read
// from m.scenariogrid and their results (columns 4-6 and 9-15) written back into it, the error list's messages go
// to m.foutlijst, the error table and severity flags are m's. stop: the thread whose stop request ends the run (null:
// none). False when a stop request ended it or no row names a compartment; throws std::logic_error when m is not the
// calling thread's worker copy. stand (when given) receives the run's state at its end (the search values of the last
// row), without its radiation context.
bool RekenScenarioRijen(Tmodel& m, int beginrij, int eindrij, const ui::Thread* stop,
                        int maxpassen = calcbrand::maxzoekpassen, TRekenstand* stand = nullptr);

} // namespace qv
