// The steel structure of the steel-heating tool: the node table and the bar record and table, filled by the steel
// file readers and used as observation points by scenarios that name a bar instead of an opening.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/vectorj.h"

namespace qv {

// One steel bar; temperatures in degrees Celsius, radiation in kW/m2; positions 1 end 1, 2 middle, 3 end 2.
// p1, p2 are copies of the points of its end nodes knoop1, knoop2.
struct Tstaalstaaf {
    TVectorj p1;
    TVectorj p2;
    int knoop1 = 0;
    int knoop2 = 0;
    std::array<std::array<double, 9>, 4> waarden{}; // [1..3][1..8]: per position the values of the eight angle steps
    std::array<double, 4> waardengem{};             // [1..3]: their mean
    double waardenmax = 0.0;
    double Tgas = 0.0;      // flame (gas) temperature of the bar as a whole
    double Tpluim = 0.0;    // largest plume temperature of the bar
    double Tstaal = 0.0;    // steel temperature of the bar as a whole
    double knooptemp = 0.0; // node temperature of the bar, from the result file
    double Tstaaleind1 = 0.0;
    double Tstaalmidden = 0.0;
    double Tstaaleind2 = 0.0;
    double Tgaseind1 = 0.0;
    double Tgasmidden = 0.0;
    double Tgaseind2 = 0.0;
    double Tpluimeind1 = 0.0;
    double Tpluimmidden = 0.0;
    double Tpluimeind2 = 0.0;
    double qeind1 = 0.0;
    double qmidden = 0.0;
    double qeind2 = 0.0;
    bool vlamdoorsneden = false; // a flame facet crosses the bar's line
};

// Highest node number of the node table.
inline constexpr int maxstaalknoop = 5000;
// The nodes, entries 0..5000 by node number; nrstaalknopen counts the node lines read.
inline std::array<TVectorj, maxstaalknoop + 1> staalknopen{};
inline int nrstaalknopen = 0;
// The temperature of each node (degrees Celsius), by node number.
inline std::array<double, maxstaalknoop + 1> staalknooptemp{};

// Highest bar number of the table.
inline constexpr int maxstaalstaaf = 3000;
// The bars, entries 0..3000, used from 1 to nrstaalregels.
inline std::array<Tstaalstaaf, maxstaalstaaf + 1> staalstaven{};
inline int nrstaalregels = 0;

// The last bar of the table: nrstaalregels counts the bar lines read, which a file may hold more of than the table.
inline int LaatsteStaaf() {
    return nrstaalregels < 0 ? 0 : (nrstaalregels > maxstaalstaaf ? maxstaalstaaf : nrstaalregels);
}

// The main window's bar loop: every bar at three observation positions and eight angle steps, one calculation per
// step. Set by "Init", advanced by "Start".
struct Tstaallus {
    int eerstestaaf = 0; // the first bar of the loop (0 before any "Init")
    int staaf = 0;       // the current bar
    int positie = 1;     // 1..aantalposities
    int hoekstap = -1;   // -1..aantalhoekstappen - 1; -1: the bar's steps have not started
    int aantalhoekstappen = 8;
    int aantalposities = 3;
    std::array<std::string, 4> staalposities{"", "Middenonder", "Middenmidden", "Middenboven"};
    std::int64_t starttick = 0; // the monotonic clock at "Init", milliseconds
};
inline Tstaallus staallus{};
// "staalaray": the end of each calculation starts the loop's next step.
inline bool staalrijmodus = false;

} // namespace qv
