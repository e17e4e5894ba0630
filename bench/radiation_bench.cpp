// Benchmark of the radiation integration: a facet of the 2020 window flame seen from 3 m in front of the window (a
// side facet, and facet 0, whose path runs through the whole flame), also with a screen 1.5 m in front of the facade
// that hides the right part of the flame, against a floor loop per facet that evaluates only the view factor and the
// emissive power at as many sample points. The counter s_per_sample of each gives the time per along-strip sample
// (seconds, e.g. 26n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/intersect.h"
#include "model/vectors.h"
#include "window_flame.h"

namespace {

using namespace qv;

using qvbench::IntegreerRaamfacet;
using qvbench::kRaamFacet;
using qvbench::kRaamNormaal;
using qvbench::kRaamPunt;

// The flame, on a model whose data folder is a folder of its own.
bool BouwVlam() {
    static std::string map = [] {
        char sjabloon[] = "/tmp/qv_benchXXXXXX";
        const char* m = ::mkdtemp(sjabloon);
        return std::string(m != nullptr ? m : "/tmp");
    }();
    ::setenv("XDG_DATA_HOME", map.c_str(), 1);
    return qvbench::BouwRaamvlam();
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
    const int scherm = state.range(1) != 0 ? qvbench::BouwRaamscherm() : 0;
    long long monsters = 0;
    for (auto _ : state) {
        const double q = IntegreerRaamfacet(k, scherm, monsters);
        benchmark::DoNotOptimize(q);
    }
    TijdPerMonster(state, monsters);
    state.counters["W_per_m2"] = IntegreerRaamfacet(k, scherm, monsters);
}
BENCHMARK(BM_IntegrateRadiationWindowFacet)
    ->ArgNames({"facet", "screen"})
    ->Args({kRaamFacet, 0})
    ->Args({0, 0})
    ->Args({kRaamFacet, 1})
    ->Unit(benchmark::kMicrosecond);

// The floor of facet k: the view factor times the emissive power at as many points of the same facet as its
// integration samples, the points and their temperatures computed beforehand. Each facet's integration is
// compared with the floor of its own facet; the one behind the screen with the floor of facet 5.
void BM_ViewFactorFloor(benchmark::State& state) {
    if (!BouwVlam()) {
        state.SkipWithError("the window flame was not built");
        return;
    }
    const int k = static_cast<int>(state.range(0));
    long long monsters = 0;
    IntegreerRaamfacet(k, 0, monsters);
    const TOpening& o = openingen[1];
    const TVlamvlak& v = o.Vlamvlakken[k];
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
        temperaturen.push_back(k <= 1 ? o.Tf : o.Toi - (P.Y - o.VlamStartY) * o.dTdH);
    }
    for (auto _ : state) {
        double som = 0.0;
        for (std::size_t i = 0; i < punten.size(); ++i) {
            const double T = temperaturen[i];
            som += PointViewFactor(kRaamPunt, kRaamNormaal, punten[i], v.normaal) * 5.67e-8 * T * T * T * T;
        }
        benchmark::DoNotOptimize(som);
    }
    TijdPerMonster(state, monsters);
}
BENCHMARK(BM_ViewFactorFloor)->ArgName("facet")->Arg(kRaamFacet)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
