// The text files of the steel-heating tool (element, temperature and result file): plain readers over the lines of
// a file, which fill staging tables that the caller puts in place.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "forms/vectorj.h"
#include "model/staal.h"

namespace qv {

// The messages of the steel readers for a file that cannot be read, and for one line that cannot be converted.
inline constexpr const char* StaalElementenFout =
    "fout (102) opgetreden bij de invoer van het bestand, zie help-bestand";
inline constexpr const char* StaalTemperatuurFout = "fout (102) opgetreden bij de invoer van de file, zie help-file";
inline constexpr const char* StaalResultaatFout = "fout (102) opgetreden bij de invoer van het bestand, zie help-file";
inline constexpr const char* StaalTemperatuurRegelFout = "lezen temperatuur bestand mislukt....";
inline constexpr const char* StaalResultaatRegelFout = "lezen resultaat bestand mislukt....";

// A copy of the node and bar tables with their counts, read into before it replaces the global tables, so that a
// file that fails leaves those as they were. About 1.7 MB: keep it on the heap.
struct StaalTabellen {
    std::array<TVectorj, maxstaalknoop + 1> knopen{};
    int nrknopen = 0;
    std::array<Tstaalstaaf, maxstaalstaaf + 1> staven{};
    int nrregels = 0;
};

// The global tables as a copy, and the copy put in place of them.
void HaalStaalTabellen(StaalTabellen& t);
void ZetStaalTabellen(const StaalTabellen& t);

// Called with the 1-based line number of a line that cannot be converted.
using StaalRegelFout = std::function<void(int regel)>;

// Element file: empties t, then reads the node lines (line 6 up to the line holding "Staven") and the bar lines
// (from the fourth line after it up to the line holding "Excent"). Numbers are read with "." as the decimal
// separator; a line that cannot be converted (a field missing, no number, a number out of range) is passed over.
void LeesStaalElementen(const std::vector<std::string>& regels, StaalTabellen& t);

// Temperature file: from line 2 on, bar number, position 1..3, eight values (into waarden[p][1..8]) and the flame
// temperature per line, into the bars of t. A line that cannot be converted is reported to `fout` and changes nothing.
void LeesStaalTemperaturen(const std::vector<std::string>& regels, StaalTabellen& t, const StaalRegelFout& fout);

// Result file: from line 3 on, bar number and the flame, plume, steel and node temperatures per line, into Tgas,
// Tpluim, Tstaal and knooptemp of the bars of t. A line that cannot be converted is reported to `fout` and changes nothing.
void LeesStaalResultaten(const std::vector<std::string>& regels, StaalTabellen& t, const StaalRegelFout& fout);

} // namespace qv
