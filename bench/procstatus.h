// Memory figures of the running process for the benchmarks' counters, read from /proc/self/status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace qvbench {

// A line "Name:   123 kB" of /proc/self/status ("VmRSS", "VmHWM"), in bytes; -1 when the line is missing.
inline double StatusBytes(const std::string& naam) {
    std::ifstream f("/proc/self/status");
    const std::string sleutel = naam + ":";
    for (std::string regel; std::getline(f, regel);)
        if (regel.rfind(sleutel, 0) == 0) return std::strtod(regel.c_str() + sleutel.size(), nullptr) * 1024.0;
    return -1.0;
}

// Runs voorbereiden and then werk in a forked child, with its peak reset between the two, and answers how many bytes
// the child's peak rose above what it held at the start; -1 when no child could be made. The child's start holds what
// the parent holds, so a parent that already keeps the tables resident reads low: run such a benchmark alone.
template <class Voorbereiden, class Werk> double PiekExtraInKind(Voorbereiden voorbereiden, Werk werk) {
    int pijp[2];
    if (::pipe(pijp) != 0) return -1.0;
    const pid_t kind = ::fork();
    if (kind == 0) {
        voorbereiden();
        std::ofstream("/proc/self/clear_refs") << "5";
        const double voor = StatusBytes("VmRSS");
        werk();
        const double extra = StatusBytes("VmHWM") - voor;
        (void)!::write(pijp[1], &extra, sizeof extra);
        ::_exit(0);
    }
    ::close(pijp[1]);
    double extra = -1.0;
    if (kind > 0 && ::read(pijp[0], &extra, sizeof extra) != sizeof extra) extra = -1.0;
    ::close(pijp[0]);
    if (kind > 0) ::waitpid(kind, nullptr, 0);
    return extra;
}

template <class Werk> double PiekExtraInKind(Werk werk) {
    return PiekExtraInKind([] {}, werk);
}

} // namespace qvbench
