// The decisions of the opening clicks of the 3D view, without a window: the cells of a handle edit, the rectangle of
// a new opening, the compartment behind a clicked facade and the rows of a Ctrl-click that adds or copies openings.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv {

struct TOpening;
struct Tgevel;

// One cell of the opening grid: column and text.
struct TOpeningCel {
    int kolom = 0;
    std::string tekst;
};

// Column 9 ("brandw/dicht") of opening o with the fire-resistant dimension bw: "#" when one-sided, "S" when
// semi-open, "R" when right-hand fire-resistant, then bw as "0.000".
std::string BrandwerendKolom(const TOpening& o, double bw);

// The cells that a handle edit of opening o writes into its row: zone 1 top, 2 right, 3 bottom edge, 4 left edge,
// 5 middle, with the drag values (sleeprechts: the new right or left edge, or the horizontal displacement;
// sleepomhoog: the shift of the bottom or top edge, or the vertical displacement). A resize also writes column 9
// with the fire-resistant dimension clamped to the new size. Empty for any other zone.
std::vector<TOpeningCel> GreepCellen(int zone, const TOpening& o, double sleeprechts, double sleepomhoog);

// Position and size of a new opening along and up its facade.
struct TNieuweOpening {
    double rechts = 0.0;
    double omhoog = 0.0;
    double breed = 0.0;
    double hoogte = 0.0;
};

// The new opening between the first corner (eersteRechts, eersteOmhoog) and the second (tweedeRechts, tweedeOmhoog),
// the corner the pointer moves left snapped and limited. The smaller coordinates give the position, whichever corner
// holds them (the minimum-height rule can put the second corner below the first while the pointer is above it);
// width and height are at least 0.05 m.
TNieuweOpening NieuweOpening(double eersteRechts, double eersteOmhoog, double tweedeRechts, double tweedeOmhoog);

// True when naam is a blank-separated word of lijst (names compared with case).
bool NaamInLijst(const std::string& naam, const std::string& lijst);

// The compartment that a first click on the bare facade g (index, named gevelnaam) at omhoog up the facade starts
// a new opening in: the last compartment in table order, not combined, listing the facade, whose storey holds the
// point. 0 when none.
int BrandruimteAchterGevel(int g, const std::string& gevelnaam, double omhoog);

// The compartment that a Ctrl-click on facade g (index, named gevelnaam) at omhoog up the facade adds openings to:
// the first fire compartment, patio or industrial hall in table order (a sub-compartment standing for its main
// compartment) that lists the facade and whose storey holds the point; h is the point's height above its floor.
// 0 when none.
int BrandruimteOpNivo(int g, const std::string& gevelnaam, double omhoog, double& h);

// What a Ctrl-click writes: rows of columns 1..10 ([0] unused) and why selected openings were left out.
struct TKopiePlan {
    std::vector<std::array<std::string, 11>> rijen;
    // Selected openings of another compartment or another facade than the first one, skipped.
    bool andereBrandruimte = false;
    bool andereGevel = false;
    // The reference (first selected) opening's compartment and facade.
    std::string refBrandruimte;
    std::string refGevel;
};

// The rows of a Ctrl-click (or Shift+Ctrl-click, `zelfdePlek`) on facade doelgevel with compartment c at
// muisrechts along the facade and h above c's floor, for the selected openings `selectie` (valid table indices,
// the first the reference), named "O" + nr onwards. With a selection every opening of the reference's compartment
// and facade is copied (Ctrl: the group's layout kept with the reference at the click point; Shift+Ctrl: at the
// openings' own positions), the others are skipped. Without one a 1 x 1 m opening at the click point.
TKopiePlan KopieerPlan(const std::vector<int>& selectie, bool zelfdePlek, const std::string& doelgevel, int c,
                       double muisrechts, double h, int nr);

// Moves the rows of a plan for facade g and compartment c, as one group that keeps its layout, as far down or up and
// left or right as they need to lie inside the facade, within the wall c's ring neighbours leave of it (their inner
// faces) and between c's floor and ceiling, in whole steps of the last decimal their position cells are written
// with. False, the rows untouched, when the group does not fit.
bool PlaatsInGevel(TKopiePlan& plan, int g, int c);

} // namespace qv
