// Reading a model of 10,000 openings: the read time and the peak resident memory of a fresh process that does
// nothing but open the model, so that other benchmarks cannot raise its peak.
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
};

// Runs the helper with the given arguments and reads the one line it prints.
Uitkomst Helper(const std::string& opdracht, const std::string& bestand) {
    Uitkomst u;
    int pijp[2];
    if (::pipe(pijp) != 0) return u;
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, pijp[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acties, pijp[0]);
    std::string programma = QV_BENCH_READ;
    std::vector<char*> args = {programma.data(), const_cast<char*>(opdracht.c_str()),
                               const_cast<char*>(bestand.c_str()), nullptr};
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
    u.ok = std::sscanf(uitvoer.c_str(), "%lf %ld %ld %d", &u.seconden, &u.piekVoorKb, &u.piekNaKb, &u.openingen) == 4;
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

// The model file, written once per run into a temporary folder that also serves as the user data folder.
const std::string& Modelbestand() {
    static const std::string bestand = [] {
        char sjabloon[] = "/tmp/qv_readbenchXXXXXX";
        const char* map = ::mkdtemp(sjabloon);
        if (map == nullptr) return std::string();
        Map() = map;
        std::atexit(RuimOp);
        ::setenv("XDG_DATA_HOME", map, 1);
        const std::string pad = std::string(map) + "/groot.npr";
        return Helper("write", pad).ok ? pad : std::string();
    }();
    return bestand;
}

void BM_ReadModel10000Openings(benchmark::State& state) {
    const std::string& bestand = Modelbestand();
    if (bestand.empty()) {
        state.SkipWithError("the model file could not be written");
        return;
    }
    long piek = 0;
    long basis = 0;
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
        openingen = u.openingen;
    }
    state.counters["openings"] = openingen;
    state.counters["peak_MB"] = static_cast<double>(piek) / 1024.0;
    state.counters["start_MB"] = static_cast<double>(basis) / 1024.0;
}
BENCHMARK(BM_ReadModel10000Openings)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
