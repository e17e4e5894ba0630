// Benchmarks of the hot geometry kernels: the point-to-point view factor and the segment-facet intersection.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "model/intersect.h"

namespace {

using qv::TVectorj;

// Points spread over a few metres, as sample points of a flame and observation points are.
std::vector<TVectorj> RandomPoints(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> d(-5.0, 5.0);
    std::vector<TVectorj> pts(n);
    for (auto& p : pts)
        p = {d(gen), d(gen), d(gen)};
    return pts;
}

constexpr std::size_t kN = 1024; // a power of two: the index wraps with a mask

void BM_PointViewFactor(benchmark::State& state) {
    const auto p1 = RandomPoints(kN, 1);
    const auto p2 = RandomPoints(kN, 2);
    const TVectorj m1 = qv::VecNormalize({0.3, 0.2, 1.0});
    const TVectorj m2 = qv::VecNormalize({-0.2, 0.1, -1.0});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::PointViewFactor(p1[i], m1, p2[i], m2));
        i = (i + 1) & (kN - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointViewFactor);

void BM_IntersectSegmentVlamvlak(benchmark::State& state) {
    const auto p = RandomPoints(kN, 3);
    const auto q = RandomPoints(kN, 4);
    qv::TVlamvlak facet;
    facet.a = {-1, 0, 0.2};
    facet.b = {1, 0, -0.1};
    facet.c = {-1, 2, 0.3};
    facet.normaal = qv::PlaneNormal(facet.a, facet.b, facet.c);
    facet.vierkant = true;
    facet.active = true;
    std::size_t i = 0;
    for (auto _ : state) {
        bool parallel;
        benchmark::DoNotOptimize(qv::IntersectSegmentVlamvlak(p[i], q[i], facet, parallel));
        benchmark::DoNotOptimize(parallel);
        i = (i + 1) & (kN - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntersectSegmentVlamvlak);

} // namespace
