// Drawing facades by rubber band: the snapping of the band's end on the drawing plane, the end zones of a facade,
// the band's angle to the previous segment, and the facade steps of a pointer move over the 3D view.
#pragma once

#include "forms/vectorj.h"

#include <array>
#include <string>

namespace qv {

class Tvisualform;

// Width of the end zones of a facade `breed` metres wide: a tenth of it, at most 0.25 m.
double GevelEindzone(double breed);

// Where the band's end goes for a pointer `rechts` metres from corner a of a facade `breed` wide: onto corner a or
// corner b inside their end zones, else onto a split point.
enum class TGevelPunt { HoekA, HoekB, Splitspunt };
TGevelPunt GevelPuntBijMuis(double rechts, double breed);

// The snap settings and the drawing state the band reads while the pointer is over the drawing plane.
struct TBandInstelling {
    double gridstap = 0.0;            // metres; 0: no grid
    double hoeksnap = 0.0;            // sine of the snap angle; 0: no angle snapping
    bool ctrl = false;                // Ctrl held: the band runs along X or Z through ctrlpunt
    TVectorj ctrlpunt;                // the Ctrl anchor
    bool tekenactief = false;         // a start point is fixed
    TVectorj vorigerichting{1, 0, 0}; // unit direction of the last committed segment
};

// The band's end for the pointer v on the drawing plane and the band's start s.
struct TBandEinde {
    TVectorj v;               // the pointer after the snapping steps
    TVectorj punt;            // the end of the band (the end marker), at v's height
    bool langsVorige = false; // along or square to the previous segment, a grid multiple long (a blue band)
};
TBandEinde SnapBandEinde(TVectorj v, const TVectorj& s, const TBandInstelling& in);

// The angle in degrees from the band d to the previous segment's direction r, in (-180, 180]; exactly 0 or 180 when
// they are parallel within a sine of 0.0001.
double Gevelhoek(const TVectorj& d, const TVectorj& r);

// The point where the line of sight from the eye p through q meets the horizontal plane at height `niveau`. False
// when the line runs parallel to the plane or meets it behind the eye (then `punt` is left alone).
bool SnijTekenvlak(const TVectorj& p, const TVectorj& q, double niveau, TVectorj& punt);

// The facade steps of a pointer move in facade drawing mode, after the pick: the band's end on the facade under the
// pointer or snapped on the drawing plane, its markers, the dimension lines and texts and the status line. `oog` is
// the eye of the line of sight through the pointer (v.v2 the pointer's point on it); where that line misses the
// drawing plane the band stays as it was. `ctrl`: the Ctrl key is held.
void GevelTekenStappen(Tvisualform& v, const TVectorj& oog, bool ctrl);

// The anchors (baseline centres) of the band's three length texts, dx, dy and l, on the drawing plane, laid out so
// that none covers another: texts `hoogte` high (capital height) reading upright along `omhoog` (a horizontal unit
// vector), each as wide as its text is long. A text that would cover one lower down on the screen moves up along
// `omhoog` until it clears it.
std::array<TVectorj, 3> SchikMaatteksten(std::array<TVectorj, 3> plek, const std::array<std::string, 3>& tekst,
                                          double hoogte, const TVectorj& omhoog);

// The band's length texts and its second pair of dimension lines hidden, as when no band is drawn.
void VerbergMaten(Tvisualform& v);

} // namespace qv
