// Opening handles of the 3D view in opening drawing mode: the handle zone under the pointer with its cursor, the
// limited and snapped values of a resize or move, and the pointer-move steps that show them.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace qv {

class Tvisualform;
struct TOpening;

// Handle zones (muiszone).
constexpr int ZoneBoven = 1;   // top edge
constexpr int ZoneRechts = 2;  // right edge
constexpr int ZoneOnder = 3;   // bottom edge
constexpr int ZoneLinks = 4;   // left edge
constexpr int ZoneMidden = 5;  // middle: move
constexpr int ZoneGevel = 6;   // bare facade: a new opening
constexpr int ZoneGeen = -999; // none

// A handle band is this fraction of the opening's width or height.
constexpr double GreepFractie = 0.2;
// An opening is never made narrower or lower than this (m).
constexpr double MinimumMaat = 0.1;

// The handle of opening o under the pointer at r along and h up the facade (metres, as the pick gives them), with
// its cursor: left and right bands first, then bottom and top, then the middle. False, leaving zone and cursor as
// they are, for a roof opening and for a pointer exactly on a band's inner edge.
bool GreepZone(const TOpening& o, double r, double h, int& zone, ui::Cursor& cursor);

// What a drag computes from.
struct TSleepInvoer {
    int zone = ZoneGeen;
    // The opening: left edge along the facade, width, bottom above the floor, height and bottom along the slope,
    // inclination.
    double rechts = 0.0;
    double breed = 0.0;
    double omhoog = 0.0;
    double warehoogte = 0.0;
    double alfa = 0.0;
    double gevelbreed = 0.0; // its facade's width
    double nivo = 0.0;       // its compartment's floor level
    double bH = 0.0;         // its compartment's storey height
    // The pointer (snapped) and the grab offsets of the first click.
    double muisrechts = 0.0;
    double muisomhoog = 0.0;
    double klik_rechts = 0.0;
    double klik_omhoog = 0.0;
    double gridstap = 0.0;
    bool ctrl = false; // Ctrl is the only modifier held
};

// The result of a drag: the horizontal value (zone 2 the new width, zone 4 the shift of the left edge, zone 5 the
// horizontal displacement) and the vertical one (zones 1 and 3 the shift of the edge, zone 5 the vertical
// displacement), each limited so that the opening keeps 0.1 m and stays within its storey and facade.
struct TSleepWaarden {
    double horizontaal = 0.0;
    double verticaal = 0.0;
};
TSleepWaarden SleepWaarden(const TSleepInvoer& in);

// "0.00" with the decimal separator, rounded as the number formats round, into buf (at least 32 characters);
// a blank before the number when `blankVoor`, after it when `blankNa`. Returns buf.
const char* TweeDecimalen(char* buf, double x, bool blankVoor, bool blankNa);

// The handle steps of a pointer move (after the pick and the facade drawing steps): in opening drawing mode the
// handle zone and cursor while no edit is in progress, and during a handle edit the drag values (sleeprechts,
// sleepomhoog), the preview `raamselectie` and the dimension lines and texts. Returns the status text composed (empty
// outside opening drawing mode); the text lives until the next call.
const std::string& OpeningGrepenNaBeweging(Tvisualform& v, ui::ShiftState shift);

// The steps of zone 6 (a new opening on a bare facade), run after the handle steps: `slepen` tells the drag of the
// second corner from a hover. They may append to the status text. NieuweOpeningStappen (nieuweopening.h) unless a
// test puts another in its place.
using NieuweOpeningStap = void (*)(Tvisualform& v, ui::ShiftState shift, bool slepen, std::string& status);
extern NieuweOpeningStap nieuweopeningstap;

} // namespace qv
