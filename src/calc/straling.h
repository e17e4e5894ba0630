// Heat radiation of the flame facets at an observation point: the integration of one facet and the sum over every
// facet of every flaming opening. All state of a calculation lives in a StralingsContext, so that several contexts
// can calculate at once.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "calc/vlakkern.h"
#include "model/declaratie_type.h"
#include "model/rekenmodel.h"

namespace qv::ui {
class Thread;
}

namespace qv {

// What the radiation takes from the edition a calculation runs under (its version text and year).
struct StralingsRegels {
    // The rules of 2020 on: the flame's temperature profile, the factor 0.75 and the overhang path search.
    bool vanaf2020 = false;
    // The editions of a fixed emissivity with atmospheric transmission (version texts naming 6058 or INFO).
    bool transmissieregels = false;
    // Version texts naming 6068: a roof opening's flame radiates with emissivity 0.7 under those rules.
    bool dakopeningNaar6068 = false;
};

StralingsRegels RegelsVoor(const std::string& versie, int jaartal);
StralingsRegels RegelsVoor(const Trekenopties& opties);

// An axis-aligned box.
struct Doos {
    TVectorj lo{1e300, 1e300, 1e300};
    TVectorj hi{-1e300, -1e300, -1e300};
};

// One sample along a strip between the two passes of a refinement: view factor (0: no radiation), the exponent
// of the flame's transmission and the emissive power.
struct StrookMonster {
    double F = 0.0;
    double x = 0.0;
    double Es = 0.0;
};

// State of one calculation: what the caller sets before a sum, the cursors and counters of the integration.
struct StralingsContext {
    // The model whose facades and scenarios the calculation reads; null: the calling thread's (GebondenModel).
    const Tmodel* model = nullptr;
    // Normal of the observation surface (the scenario's normaal).
    TVectorj waarneemnormaal;
    // Observation point as used for the burning opening being summed.
    TVectorj waarneempunt;
    // 1, or 0.75 for an upward-facing observation surface under the 2020 rules.
    double stralingsfactor = 1.0;
    // Atmospheric transmission and the plan distance it was taken from.
    double transmissie = 1.0;
    double transmissieafstand = 0.0;
    // Facades that hide part of the facet being integrated (entries 1..nrgevelstraling).
    std::vector<int> gevelstraling;
    int nrgevelstraling = 0;
    // Start facet of the path-length search; 1 at each burning opening.
    int vlakcursor = 1;
    // Position in the visit order where the overhang search of the 2020 rules last stopped; 1 at each strip.
    int pos = 1;
    // Number of samples across facets (strips) evaluated.
    long long stralingsevaluaties = 0;
    // Number of samples along strips evaluated.
    long long strookevaluaties = 0;
    // Counters shown during a run: burning opening, facet, strip count and strip sample.
    int actual = 0;
    int vpunt = 0;
    int kpunt = 0;
    int xpunt = 0;

    // The thread whose stop request ends the calculation; null: never stops.
    const ui::Thread* draad = nullptr;
    // Set when a stop request ended the integration or the sum; their results are then meaningless.
    bool gestopt = false;
    // Called every 30 samples across a facet when set (the counter line of a one-row run).
    std::function<void()> toonTellers;
    // Called before each burning opening of a sum when set (progress).
    std::function<void()> voortgangsstap;

    // Integrate with the model's own intersection primitives instead of the prepared facets below: the same
    // results, slower; for checking the prepared form.
    bool onvoorbereid = false;
    // Per integration: the facets of the opening and the hiding facades, prepared for the sight-line tests.
    std::array<VlakKern, 101> vlakkern;
    std::vector<VlakKern> gevelkern;
    // Per strip: its number, the sight line to its start (d0) and its direction (ab), and per facet the window of the
    // strip's samples whose sight line can cross the facet, found when the facet is first tried in the strip.
    long long strook = 0;
    TVectorj strookbegin;
    TVectorj strookrichting;
    StrookMaat strookmaat;
    mutable std::array<long long, 101> vensterstrook{};
    mutable std::array<StrookVenster, 101> venster{};
    // Per strip, for the search behind facet 0: the facets 2..nr whose window is open somewhere on the strip, in
    // order (entries 0..nrstrookvlakken-1), made when the strip's first sample searches.
    mutable long long strookvlakkenstrook = 0;
    mutable std::array<int, 101> strookvlakken{};
    mutable int nrstrookvlakken = 0;
    // The samples of a strip's refinement between its two passes.
    std::vector<StrookMonster> strookmonsters;
    // Per sum: whether the point lies in the plane of facade g (such a facade hides nothing); -1 not yet known.
    std::vector<signed char> inGevelvlak;
    // Per burning opening: the facades whose box meets the box around the point and the opening's facets, the only
    // ones that can hide part of a facet (entries 0..nrkandidaten-1).
    std::vector<int> kandidaten;
    std::vector<Doos> kandidaatdozen;
    int nrkandidaten = 0;
    // Each facade's box and whether it is bounded (1) or must always be tested (0), made by the first sum that needs
    // them after gevelDozenGeldig was cleared. They hold as long as the facades do: a sum over all openings clears
    // the flag itself; whoever sums over a list of flaming openings clears it whenever the facades may have changed
    // (a row clears it before its first sum, so a rebuild between rows never leaves stale boxes).
    std::vector<Doos> gevelDozen;
    std::vector<signed char> gevelBegrensd;
    bool gevelDozenGeldig = false;
    // The facades whose inGevelvlak entry the last sum set, so that the next sum resets only those.
    std::vector<int> inGevelvlakGezet;
};

// The model a calculation reads.
inline const Tmodel& ModelVan(const StralingsContext& ctx) {
    return ctx.model != nullptr ? *ctx.model : GebondenModel();
}

// Makes the window of prepared facet f on the current strip.
void MaakVenster(const StralingsContext& ctx, int f);

// The window of prepared facet f on the current strip, made when the facet is first tried in the strip.
inline const StrookVenster& VensterVan(const StralingsContext& ctx, int f) {
    if (ctx.vensterstrook[f] != ctx.strook) MaakVenster(ctx, f);
    return ctx.venster[f];
}

// Irradiance (W/m2) at punt from facet k of opening o under the rules regels; 0 with ctx.gestopt set when the stop
// request came during the integration.
double IntegrateRadiation(StralingsContext& ctx, const StralingsRegels& regels, const TOpening& o, int k, double tol,
                          const TVectorj& punt);

// IntegrateRadiation as the single-compartment calculation integrates across the facet: refined while (n < 7000 and
// the change exceeds tol) or n < 80, without the early stop for a tiny sum and without raising the sum to 1e-12 (a
// sum of at most 1e-12 counts as a change of 1e-12). W/m2; 0 with ctx.gestopt set when a stop request came.
double NprFacetRadiation(StralingsContext& ctx, const StralingsRegels& regels, const TOpening& o, int k, double tol,
                         const TVectorj& punt);

// What the sum at one observation point reports besides its value.
struct StralingsSomUitkomst {
    double zoekwaarde = 0.0;       // kW/m2
    bool vlamwaarneempunt = false; // the point lies inside a flame
    std::string scenariomelding;   // "Observatiepunt ligt in een vlam !" or empty
    bool gestopt = false;          // a stop request ended the sum; the value is meaningless
};

// Radiation (kW/m2) at P0 of every facet of every flaming opening of opening table ops (element 0 the placeholder,
// the live openings 1..size-1) under the rules regels, for scenario sc whose opening (or steel bar) is opi; achter:
// the scenario's terug < -0.1. ctx.waarneemnormaal must hold the scenario's normal.
StralingsSomUitkomst StralingsSom(StralingsContext& ctx, const StralingsRegels& regels, std::span<const TOpening> ops,
                                  const TVectorj& P0, int sc, int opi, bool achter, double tol);

// StralingsSom over the openings vlammend of ops only: the ascending indices of every flaming opening of ops, made
// by VlammendeOpeningen from the same table. Reuses the facade boxes while ctx.gevelDozenGeldig is set.
StralingsSomUitkomst StralingsSom(StralingsContext& ctx, const StralingsRegels& regels, std::span<const TOpening> ops,
                                  std::span<const int> vlammend, const TVectorj& P0, int sc, int opi, bool achter,
                                  double tol);

// The ascending indices 1..size-1 of the flaming openings of ops, into lijst (cleared first).
void VlammendeOpeningen(std::span<const TOpening> ops, std::vector<int>& lijst);

} // namespace qv
