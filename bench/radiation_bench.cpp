// Benchmark of the radiation integration: a facet of the 2020 window flame seen from 3 m in front of the window (a
// side facet, and facet 0, whose path runs through the whole flame), also with a screen 1.5 m in front of the facade
// that hides the right part of the flame, against a floor loop that evaluates only the view factor and the emissive
// power at as many sample points. The counter s_per_sample of each gives the time per along-strip sample (seconds,
// e.g. 26n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/straling.h"
#include "calc/vlamgevel.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/normversie.h"
#include "model/vectors.h"

namespace {

using namespace qv;

constexpr int kFacet = 5;
const TVectorj kPunt{3.0, 2.0, 3.0};
const TVectorj kNormaal{0.0, 0.0, -1.0};

// Facade G along +X (normal +Z), compartment K 3 m high at 1100 K, and window "o" 2 x 2 m, 2 m along the facade and
// 1 m above the floor, with its 2020 flame. Returns false when the flame was not built.
bool BouwVlam() {
    static std::string map = [] {
        char sjabloon[] = "/tmp/qv_benchXXXXXX";
        const char* m = ::mkdtemp(sjabloon);
        return std::string(m != nullptr ? m : "/tmp");
    }();
    ::setenv("XDG_DATA_HOME", map.c_str(), 1);
    InitDeclaratie();
    SelectNormVersion("NEN6068_2020", false);
    rekenopties.calc_neutraal = false;
    rekenopties.hin_max3 = false;

    nrgevels = 1;
    gevels.resize(2);
    Tgevel& G = gevels[1];
    G.name = "G";
    G.a = {0, 0, 0};
    G.b = {10, 0, 0};
    G.c = {0, 6, 0};
    G.d = {10, 6, 0};
    G.hoogte = 6.0;
    G.breed = 10.0;
    G.normaal = PlaneNormal(G.a, G.b, G.c);
    G.v_rechts = {1, 0, 0};
    G.v_omhoog = {0, 1, 0};

    nrbrandruimten = 1;
    brandruimtes.resize(2);
    Tbrandruimte& K = brandruimtes[1];
    K.naam = "K";
    K.soort = "brandruimte";
    K.bH = 3.0;
    K.topnivo = 3.0;
    K.R = 1.0;
    K.awh = 4.0;
    K.red_factor = 1.0;
    K.Tf = 1100.0;
    K.wbtot = 10.0;

    nropeningen = 1;
    openingen.resize(2);
    TOpening& o = openingen[1];
    o.name = "o";
    o.g_name = "G";
    o.b_name = "K";
    o.g_index = 1;
    o.b_index = 1;
    o.Oindex = 1;
    o.rechts = 2.0;
    o.omhoog = 1.0;
    o.breed = o.wi = o.wi_ori = o.bi = 2.0;
    o.hi = o.hoogte = o.gridhoogte = o.warehoogte = 2.0;
    o.cos_alfa = 1.0;
    o.nivo = o.rnivo = 1.0;
    o.topnivo = o.rtopnivo = 3.0;
    o.btopnivo = 3.0;
    o.LO = {2, 1, 0};
    o.RO = {4, 1, 0};
    o.LB = {2, 3, 0};
    o.RB = {4, 3, 0};
    o.MO = {3, 1, 0};
    o.MM = {3, 2, 0};
    o.normaal = {0, 0, 1};
    o.normaalHor = {0, 0, 1};
    o.v_rechts = {1, 0, 0};
    o.v_omhoog = {0, 1, 0};
    o.rLO = o.LO;
    o.rRO = o.RO;
    o.rLB = o.LB;
    o.rRB = o.RB;
    o.AwH = 4.0;
    o.nfrac = 0.5;
    MaakVlamGevel2020(1, o);
    return o.nrvlamvlak == 14 && o.Zi > 0.01001 && o.Vlamvlakken[kFacet].active;
}

// Adds facade "scherm" at z = 1.5 from x = 3 to 12, 6 m high, facing +Z; returns its index.
int BouwScherm() {
    nrgevels = 2;
    gevels.resize(3);
    Tgevel& S = gevels[2];
    S.name = "scherm";
    S.a = {3, 0, 1.5};
    S.b = {12, 0, 1.5};
    S.c = {3, 6, 1.5};
    S.d = {12, 6, 1.5};
    S.hoogte = 6.0;
    S.breed = 9.0;
    S.normaal = PlaneNormal(S.a, S.b, S.c);
    S.v_rechts = {1, 0, 0};
    S.v_omhoog = {0, 1, 0};
    return 2;
}

// One integration of facet k, behind the screen when scherm > 0, as the sum lists a facade that hides part of a
// facet; sets the number of along-strip samples it evaluated.
double Integreer(int k, int scherm, long long& monsters) {
    StralingsContext ctx;
    ctx.waarneemnormaal = kNormaal;
    if (scherm > 0) {
        ctx.gevelstraling = {0, scherm};
        ctx.nrgevelstraling = 1;
    }
    const double q = IntegrateRadiation(ctx, RegelsVoor(rekenopties), openingen[1], k, 0.01, kPunt);
    monsters = ctx.strookevaluaties;
    return q;
}

void TijdPerMonster(benchmark::State& state, long long monsters) {
    state.counters["samples"] = static_cast<double>(monsters);
    state.counters["s_per_sample"] =
        benchmark::Counter(static_cast<double>(monsters) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_IntegrateRadiationWindowFacet(benchmark::State& state) {
    if (!BouwVlam()) {
        state.SkipWithError("the window flame was not built");
        return;
    }
    const int k = static_cast<int>(state.range(0));
    const int scherm = state.range(1) != 0 ? BouwScherm() : 0;
    long long monsters = 0;
    for (auto _ : state) {
        const double q = Integreer(k, scherm, monsters);
        benchmark::DoNotOptimize(q);
    }
    TijdPerMonster(state, monsters);
    state.counters["W_per_m2"] = Integreer(k, scherm, monsters);
}
BENCHMARK(BM_IntegrateRadiationWindowFacet)
    ->ArgNames({"facet", "screen"})
    ->Args({kFacet, 0})
    ->Args({0, 0})
    ->Args({kFacet, 1})
    ->Unit(benchmark::kMicrosecond);

// The floor: the view factor times the emissive power at as many points of the same facet as the integration
// samples, the points and their temperatures computed beforehand.
void BM_ViewFactorFloor(benchmark::State& state) {
    if (!BouwVlam()) {
        state.SkipWithError("the window flame was not built");
        return;
    }
    long long monsters = 0;
    Integreer(kFacet, 0, monsters);
    const TOpening& o = openingen[1];
    const TVlamvlak& v = o.Vlamvlakken[kFacet];
    const int zijde = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(monsters))));
    std::vector<TVectorj> punten;
    std::vector<double> temperaturen;
    punten.reserve(static_cast<std::size_t>(monsters));
    temperaturen.reserve(static_cast<std::size_t>(monsters));
    for (long long i = 0; i < monsters; ++i) {
        const double f = (static_cast<double>(i / zijde) + 0.5) / zijde;
        const double g = (static_cast<double>(i % zijde) + 0.5) / zijde;
        const TVectorj P = VecAdd(VecAdd(v.a, VecScale(VecSub(v.b, v.a), g)), VecScale(VecSub(v.c, v.a), f));
        punten.push_back(P);
        temperaturen.push_back(o.Toi - (P.Y - o.VlamStartY) * o.dTdH);
    }
    for (auto _ : state) {
        double som = 0.0;
        for (std::size_t i = 0; i < punten.size(); ++i) {
            const double T = temperaturen[i];
            som += PointViewFactor(kPunt, kNormaal, punten[i], v.normaal) * 5.67e-8 * T * T * T * T;
        }
        benchmark::DoNotOptimize(som);
    }
    TijdPerMonster(state, monsters);
}
BENCHMARK(BM_ViewFactorFloor)->Unit(benchmark::kMicrosecond);

} // namespace
