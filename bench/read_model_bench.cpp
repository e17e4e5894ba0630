// Reading a model of 10,000 and of 910,000 openings, and refusing a 200 MB file whose scenario block declares
// 2,000,000,000 rows: the read time and the peak resident memory of a fresh process that does nothing but open the
// file, so that other benchmarks cannot raise its peak.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

struct Uitkomst {
    bool ok = false;
    double seconden = 0.0;
    long piekVoorKb = 0;
    long piekNaKb = 0;
    int openingen = 0;
    long naKb = 0; // resident after the read: the filled grids and tables
};

// Runs the helper with the given arguments and reads the one line it prints.
Uitkomst Helper(const std::string& opdracht, const std::string& bestand, const std::string& extra = {}) {
    Uitkomst u;
    int pijp[2];
    if (::pipe(pijp) != 0) return u;
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, pijp[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acties, pijp[0]);
    std::string programma = QV_BENCH_READ;
    std::vector<char*> args = {programma.data(), const_cast<char*>(opdracht.c_str()),
                               const_cast<char*>(bestand.c_str())};
    if (!extra.empty()) args.push_back(const_cast<char*>(extra.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int fout = posix_spawn(&pid, programma.c_str(), &acties, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    ::close(pijp[1]);
    std::string uitvoer;
    if (fout == 0) {
        char buf[256];
        ssize_t n = 0;
        while ((n = ::read(pijp[0], buf, sizeof buf)) > 0)
            uitvoer.append(buf, static_cast<size_t>(n));
    }
    ::close(pijp[0]);
    int status = 1;
    if (fout != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return u;
    if (opdracht != "read") {
        u.ok = true;
        return u;
    }
    u.ok = std::sscanf(uitvoer.c_str(), "%lf %ld %ld %d %ld", &u.seconden, &u.piekVoorKb, &u.piekNaKb, &u.openingen,
                       &u.naKb) == 5;
    return u;
}

// The temporary folder of the run, removed when the benchmark ends.
std::string& Map() {
    static std::string map;
    return map;
}

void RuimOp() {
    std::error_code fout;
    if (!Map().empty()) std::filesystem::remove_all(Map(), fout);
}

// The temporary folder of the run (also the user data folder), made once and removed when the benchmark ends.
const std::string& RunMap() {
    static const std::string map = [] {
        char sjabloon[] = "/tmp/qv_readbenchXXXXXX";
        const char* m = ::mkdtemp(sjabloon);
        if (m == nullptr) return std::string();
        Map() = m;
        std::atexit(RuimOp);
        ::setenv("XDG_DATA_HOME", m, 1);
        return std::string(m);
    }();
    return map;
}

// A file written by the helper into the run's folder on first use; empty when that failed.
std::string Bestand(const std::string& naam, const std::string& opdracht, const std::string& extra) {
    if (RunMap().empty()) return {};
    const std::string pad = RunMap() + "/" + naam;
    return Helper(opdracht, pad, extra).ok ? pad : std::string();
}

// Reads the file in a fresh process per iteration; the counters give the peak, the resident memory after the read
// (the filled grids and tables) and the file's size.
void LeesBench(benchmark::State& state, const std::string& bestand) {
    if (bestand.empty()) {
        state.SkipWithError("the model file could not be written");
        return;
    }
    long piek = 0;
    long basis = 0;
    long na = 0;
    int openingen = 0;
    for (auto _ : state) {
        const Uitkomst u = Helper("read", bestand);
        if (!u.ok) {
            state.SkipWithError("the helper did not read the model");
            return;
        }
        state.SetIterationTime(u.seconden);
        piek = std::max(piek, u.piekNaKb);
        basis = std::max(basis, u.piekVoorKb);
        na = std::max(na, u.naKb);
        openingen = u.openingen;
    }
    std::error_code fout;
    const auto grootte = std::filesystem::file_size(bestand, fout);
    state.counters["openings"] = openingen;
    state.counters["peak_MB"] = static_cast<double>(piek) / 1024.0;
    state.counters["start_MB"] = static_cast<double>(basis) / 1024.0;
    state.counters["after_MB"] = static_cast<double>(na) / 1024.0;
    state.counters["file_MB"] = fout ? -1.0 : static_cast<double>(grootte) / (1024.0 * 1024.0);
}

void BM_ReadModel10000Openings(benchmark::State& state) {
    static const std::string bestand = Bestand("groot.npr", "write", "100");
    LeesBench(state, bestand);
}
BENCHMARK(BM_ReadModel10000Openings)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 9,100 compartments of 100 openings, written by the program itself. Goal: at most 5 s, with a peak of at most
// after_MB + 2 x file_MB.
void BM_ReadModel910000Openings(benchmark::State& state) {
    static const std::string bestand = Bestand("zeergroot.npr", "write", "9100");
    LeesBench(state, bestand);
}
BENCHMARK(BM_ReadModel910000Openings)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Goal: refused within 2 s with a peak of at most 500 MB.
void BM_ReadImpossibleCount200MB(benchmark::State& state) {
    static const std::string bestand = Bestand("onmogelijk.npr", "impossible", "200");
    LeesBench(state, bestand);
}
BENCHMARK(BM_ReadImpossibleCount200MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
