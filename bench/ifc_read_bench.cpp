// Reading a generated IFC building of 2,000 walls and 4,000 windows: speed of the whole import reading (lines,
// classification, placements, properties and faces) and its peak memory against the file size. And two walls whose
// axis is a quarter circle made of 64 arcs, each against its twin with a straight axis: one whose body lists a
// surface model of 200,000 points 64 times, one of sixteen stacked slabs that share a profile of 16,000 points.
#include "ifc_generator.h"
#include "ifc_import.h"
#include "procstatus.h"

#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "model/declaratie.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& gebouwBestand() {
    static const std::string pad = [] {
        qvbench::IfcGebouw g;
        g.muren = 2000;
        g.ramen = 4000;
        const std::string p =
            (std::filesystem::path(qv::os::tempFolder()) / ("qv_bench_gebouw_" + std::to_string(::getpid()) + ".ifc"))
                .string();
        std::ofstream(p, std::ios::binary) << qvbench::MaakIfcGebouw(g);
        std::atexit([] { std::filesystem::remove(gebouwBestand()); });
        return p;
    }();
    return pad;
}

// Peak memory of one import in a process of its own, against the file size: the child resets its peak resident
// size, reads the file, and reports its peak minus the resident size it had before reading.
void BM_IfcReadPeakMemory(benchmark::State& state) {
    const std::string& pad = gebouwBestand();
    const auto grootte = static_cast<double>(std::filesystem::file_size(pad));
    double verhouding = 0, extra = 0;
    for (auto _ : state) {
        extra = qvbench::PiekExtraInKind([&] {
            if (qv::ReadIFCbestand(pad)) qv::AnalyseIFCbestand();
        });
        if (extra < 0) state.SkipWithError("no child process");
        verhouding = extra / grootte;
    }
    state.counters["peak_extra_MB"] = extra / 1e6;
    state.counters["peak_per_file_size"] = verhouding;
}
BENCHMARK(BM_IfcReadPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IfcRead(benchmark::State& state) {
    const std::string& pad = gebouwBestand();
    const auto grootte = static_cast<double>(std::filesystem::file_size(pad));
    for (auto _ : state) {
        if (!qv::ReadIFCbestand(pad)) state.SkipWithError("not read");
        qv::AnalyseIFCbestand();
        benchmark::DoNotOptimize(qv::nrIFCObjects);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * grootte));
    state.counters["walls"] = 0;
    for (int i = 1; i <= qv::nrIFCObjects; ++i)
        state.counters["walls"] += qv::IFCObjects[static_cast<size_t>(i)].IFCObjectType == "ifcwall";
    state.counters["file_MB"] = grootte / 1e6;
    qv::InitIFC();
    qv::ui::Headless().reset();
}
BENCHMARK(BM_IfcRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- a wall along 64 arcs -----------------------------------------------------------------------------------------

// The axis: a quarter circle of radius BoogStraal about the origin, as 64 trimmed arcs of one circle; the straight
// twin's axis is the chord between the same ends. The wall is 300 mm thick and 3 m high.
constexpr double BoogStraal = 20000.0;
constexpr int BoogStukken = 64;
constexpr double BoogZwaai = 1.5707963267948966;

struct BoogSchrijver {
    std::string tekst;
    int nr = 100;
    int regel(const std::string& waarde) {
        tekst += "#" + std::to_string(++nr) + "=" + waarde + ";\n";
        return nr;
    }
    static std::string ref(int n) { return "#" + std::to_string(n); }
    static std::string getal(double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.6f", v);
        return buf;
    }
    int punt(double x, double y, double z) {
        return regel("IFCCARTESIANPOINT((" + getal(x) + "," + getal(y) + "," + getal(z) + "))");
    }
    int punt2(double x, double y) { return regel("IFCCARTESIANPOINT((" + getal(x) + "," + getal(y) + "))"); }
};

// A file with one IFCWALL (#40) whose axis is curved (64 arcs) or straight, and whose body representation
// `lichaam` writes (it answers the representation's number).
template <class Lichaam> std::string boogwandBestand(bool gebogen, Lichaam lichaam) {
    BoogSchrijver w;
    int as = 0;
    if (gebogen) {
        const int midden = w.punt2(0.0, 0.0);
        const int plaats = w.regel("IFCAXIS2PLACEMENT2D(" + BoogSchrijver::ref(midden) + ",#25)");
        const int cirkel =
            w.regel("IFCCIRCLE(" + BoogSchrijver::ref(plaats) + "," + BoogSchrijver::getal(BoogStraal) + ")");
        std::string segmenten;
        for (int k = 0; k < BoogStukken; ++k) {
            const double a0 = BoogZwaai * k / BoogStukken, a1 = BoogZwaai * (k + 1) / BoogStukken;
            const int boog = w.regel("IFCTRIMMEDCURVE(" + BoogSchrijver::ref(cirkel) + ",(IFCPARAMETERVALUE(" +
                                     BoogSchrijver::getal(a0) + ")),(IFCPARAMETERVALUE(" + BoogSchrijver::getal(a1) +
                                     ")),.T.,.PARAMETER.)");
            segmenten += (k ? "," : "") + BoogSchrijver::ref(w.regel("IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.," +
                                                                     BoogSchrijver::ref(boog) + ")"));
        }
        as = w.regel("IFCCOMPOSITECURVE((" + segmenten + "),.F.)");
    } else {
        const int a = w.punt2(BoogStraal, 0.0), b = w.punt2(0.0, BoogStraal);
        as = w.regel("IFCPOLYLINE((" + BoogSchrijver::ref(a) + "," + BoogSchrijver::ref(b) + "))");
    }
    const int asRep = w.regel("IFCSHAPEREPRESENTATION(#20,'Axis','Curve2D',(" + BoogSchrijver::ref(as) + "))");
    const int body = lichaam(w);
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('t'),'2;1');\nFILE_NAME('t.ifc','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('p',$,'p',$,$,$,$,(#20),#7);\n#7=IFCUNITASSIGNMENT((#8,#9));\n"
           "#8=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#9=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
           "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#27,$);\n"
           "#22=IFCDIRECTION((1.,0.,0.));\n#24=IFCDIRECTION((0.,0.,1.));\n#25=IFCDIRECTION((1.,0.));\n"
           "#26=IFCCARTESIANPOINT((0.,0.,0.));\n#27=IFCAXIS2PLACEMENT3D(#26,#24,#22);\n"
           "#30=IFCLOCALPLACEMENT($,#27);\n#40=IFCWALL('w',$,'Boogwand',$,$,#30,#50,$);\n"
           "#50=IFCPRODUCTDEFINITIONSHAPE($,$,(" +
           BoogSchrijver::ref(asRep) + "," + BoogSchrijver::ref(body) + "));\n" + w.tekst +
           "ENDSEC;\nEND-ISO-10303-21;\n";
}

// The body: one shell-based surface model of 200,000 points (the wall's two faces, 100 rows of 1,000 points each,
// a face per row), listed 64 times.
int oppervlakLichaam(BoogSchrijver& w) {
    constexpr int kolommen = 1000, rijen = 100;
    std::string vlakken;
    for (int zijde = 0; zijde < 2; ++zijde) {
        const double r = BoogStraal + (zijde ? 150.0 : -150.0);
        for (int rij = 0; rij < rijen; ++rij) {
            std::string lus;
            for (int k = 0; k < kolommen; ++k) {
                const double a = BoogZwaai * k / (kolommen - 1);
                lus += (k ? "," : "") +
                       BoogSchrijver::ref(w.punt(r * std::cos(a), r * std::sin(a), 3000.0 * rij / (rijen - 1)));
            }
            const int l = w.regel("IFCPOLYLOOP((" + lus + "))");
            const int rand = w.regel("IFCFACEOUTERBOUND(" + BoogSchrijver::ref(l) + ",.T.)");
            vlakken += (vlakken.empty() ? "" : ",") +
                       BoogSchrijver::ref(w.regel("IFCFACE((" + BoogSchrijver::ref(rand) + "))"));
        }
    }
    const int schil = w.regel("IFCOPENSHELL((" + vlakken + "))");
    const int model = w.regel("IFCSHELLBASEDSURFACEMODEL((" + BoogSchrijver::ref(schil) + "))");
    std::string items;
    for (int k = 0; k < BoogStukken; ++k)
        items += (k ? "," : "") + BoogSchrijver::ref(model);
    return w.regel("IFCSHAPEREPRESENTATION(#20,'Body','SurfaceModel',(" + items + "))");
}

// The body: sixteen slabs of 200 mm stacked to 3.2 m, extruded from one profile of 16,000 points (the wall's plan,
// its outer arc out and its inner arc back).
int plakkenLichaam(BoogSchrijver& w) {
    constexpr int half = 8000;
    std::string punten;
    for (int zijde = 0; zijde < 2; ++zijde)
        for (int k = 0; k < half; ++k) {
            const double a = BoogZwaai * (zijde ? half - 1 - k : k) / (half - 1);
            const double r = BoogStraal + (zijde ? -150.0 : 150.0);
            punten += (punten.empty() ? "" : ",") + BoogSchrijver::ref(w.punt2(r * std::cos(a), r * std::sin(a)));
        }
    const int lijn = w.regel("IFCPOLYLINE((" + punten + "))");
    const int profiel = w.regel("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$," + BoogSchrijver::ref(lijn) + ")");
    std::string items;
    for (int k = 0; k < 16; ++k) {
        const int o = w.punt(0.0, 0.0, 200.0 * k);
        const int plaats = w.regel("IFCAXIS2PLACEMENT3D(" + BoogSchrijver::ref(o) + ",#24,#22)");
        items += (k ? "," : "") + BoogSchrijver::ref(w.regel("IFCEXTRUDEDAREASOLID(" + BoogSchrijver::ref(profiel) +
                                                             "," + BoogSchrijver::ref(plaats) + ",#24,200.)"));
    }
    return w.regel("IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(" + items + "))");
}

// The files, written once per process: [shape][curved].
const std::string& boogwandPad(int vorm, bool gebogen) {
    static std::string paden[2][2];
    std::string& pad = paden[vorm][gebogen ? 1 : 0];
    if (pad.empty()) {
        pad = (std::filesystem::path(qv::os::tempFolder()) /
               ("qv_bench_boogwand_" + std::to_string(vorm) + (gebogen ? "b_" : "r_") + std::to_string(::getpid()) +
                ".ifc"))
                  .string();
        std::ofstream(pad, std::ios::binary)
            << (vorm == 0 ? boogwandBestand(gebogen, oppervlakLichaam) : boogwandBestand(gebogen, plakkenLichaam));
        static bool opruimen = [] {
            std::atexit([] {
                for (auto& rij : paden)
                    for (const std::string& p : rij)
                        if (!p.empty()) std::filesystem::remove(p);
            });
            return true;
        }();
        (void)opruimen;
    }
    return pad;
}

// Reads the file and converts its wall: the facade rows it gave; 0 when the file did not read, or the wall was
// skipped or read short of work.
int leesBoogwand(const std::string& pad) {
    const std::optional<qv::IfcWandenUitkomst> u = qvbench::LeesIfcWanden(pad);
    if (!u || !u->overgeslagen.empty() || !u->nietBijgesneden.empty() || u->gevelrijen != 1) return 0;
    return u->boogwanden > 0 ? u->booggevels : 1;
}

// Arg 0: the surface model listed 64 times; 1: the sixteen slabs. Arg 1: curved (1) or straight (0) axis. A wall
// that was not read in full is labelled so (its time still counts).
void BM_IfcBoogwand(benchmark::State& state) {
    const std::string& pad = boogwandPad(static_cast<int>(state.range(0)), state.range(1) != 0);
    int gevels = 0;
    for (auto _ : state)
        gevels = leesBoogwand(pad);
    if (gevels < 1) state.SetLabel("wall NOT read in full");
    state.counters["facades"] = gevels;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(pad)) / 1e6;
    qv::InitIFC();
    qv::InitDeclaratie();
    qv::ui::Headless().reset();
}
BENCHMARK(BM_IfcBoogwand)
    ->ArgNames({"slabs", "curved"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
