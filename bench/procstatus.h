// Memory figures of the running process for the benchmarks' counters, read from /proc/self/status.
#pragma once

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

} // namespace qvbench
