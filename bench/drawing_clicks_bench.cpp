// Benchmark of a committing click in the 3D view, headless: on the model of 100 compartments bounded by ten facades
// each (1,000 facades, two windows per facade), one facade segment drawn by click, from the viewer's mouse-up to the
// rebuilt model (the row written, the undo step, the 3D update).
#include <benchmark/benchmark.h>

#include "app/createforms.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "ruimteraster.h"
#include "view3d/picking.h"

namespace {

using namespace qv;

// Every iteration draws the next segment of a chain along plan y = 20 m, south of the compartments, 2 m long.
void BM_FacadeSegmentClick(benchmark::State& state) {
    qvbench::TypRuimteRaster(true);
    invoergewijzigd = true;
    Tvisualform& v = *visualform;
    v.updatebtn.click();
    v.GLSceneViewer1.viewer().setSize(1920, 1080);
    v.btn_herstelpositieClick();
    const int voor = nrgevels;
    tekenopties.geveltekenen = true;
    tekenniveau = 0.0;
    tekenactief = 1;
    v.sel_line.setNode(0, {-10.0, 0.0, -20.0});
    v.sel_cylinder.setVisible(false);
    gekozengevel.clear();
    v.gdx = 960;
    v.gdy = 540;
    const ui::MouseEvent klik{ui::MouseButton::Left, 0, 960, 540};
    long segmenten = 0;
    for (auto _ : state) {
        const scene::Vec3 s = v.sel_line.node(0);
        v.sel_line.setNode(1, {s.x + 2.0, s.y, s.z});
        v.GLSceneViewer1.mouseUp(klik);
        ++segmenten;
    }
    if (voor != qvbench::kRuimtenPerRij * qvbench::kRuimtenPerRij * 10 || nrgevels != voor + segmenten)
        state.SkipWithError("the clicks did not each add one facade to the model");
    state.counters["facades_before"] = voor;
    state.counters["segments"] = static_cast<double>(segmenten);
    DestroyForms();
}
BENCHMARK(BM_FacadeSegmentClick)->Unit(benchmark::kMillisecond);

} // namespace
