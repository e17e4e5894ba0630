// Drawing a new opening on a bare facade: the compartment behind the pointer, the snapped and limited second corner,
// the Ctrl anchor, the preview corners, and the pointer-move steps that show them with their dimensions.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/math.h"
#include "platform/ui/control.h"

namespace qv {

class Tvisualform;
struct Tgevel;
struct Tbrandruimte;

// True when `naam` is one of the blank-separated words of `lijst`: " " + naam + " " occurs in " " + lijst + " ",
// a to z compared without case as names are.
bool NaamInLijst(std::string_view lijst, std::string_view naam);

// The compartments of facade f at a point `omhoog` metres up its slope. Only compartments that list f, are not
// combined (empty `samenstelling`) and have no "#" in their name count. `bindex`: the last of them in table order
// whose storey below the ceiling holds the point (0: none); `laatste`: the last of them (0: none).
struct TRuimteBijMuis {
    int bindex = 0;
    int laatste = 0;
};
TRuimteBijMuis RuimteBijMuis(const Tgevel& f, double omhoog);

// A position on a facade: metres along it from its left edge and up its slope from its bottom edge.
struct TGevelPositie {
    double rechts = 0.0;
    double omhoog = 0.0;
};

// Floor and top of compartment b's storey on facade f, up the facade's slope.
struct TVerdieping {
    double vloer = 0.0;
    double top = 0.0;
};
TVerdieping Verdieping(const Tgevel& f, const Tbrandruimte& b);

// The second corner of a new opening: the pointer's distance from the first corner rounded to the grid, kept within
// the storey, and at least one grid step high: below the first corner unless that crosses the floor, then above.
struct TTweedeHoekInvoer {
    TGevelPositie eerste;   // the first corner
    double rechtsexact = 0; // the pointer along the facade, unsnapped
    double omhoog = 0;      // the pointer up the facade
    double gridstap = 0;    // metres; 0: no grid
    TVerdieping verdieping; // the storey of the first click's compartment
};
TGevelPositie TweedeHoek(const TTweedeHoekInvoer& in);

// With Ctrl the position keeps the anchor's position along the facade when it lies at least as far from the anchor
// up the facade as along it, else the anchor's height.
TGevelPositie LangsAnker(TGevelPositie p, const TGevelPositie& anker);

// Corner points on facade f in model coordinates, `afstand` metres in front of the face that the viewer sees (for
// the back face behind the wall's thickness).
scene::Vec3 GevelPunt(const Tgevel& f, const TGevelPositie& p, bool voorkant, double afstand);

// The preview rectangle between the first corner and the second, in the order first corner, along to the second
// corner's position, the second corner, up to the first corner's position; 0.0125 m in front of the face seen.
std::array<scene::Vec3, 4> VoorbeeldHoeken(const Tgevel& f, const TGevelPositie& eerste, const TGevelPositie& tweede,
                                           bool voorkant);

// The steps of a pointer move over a bare facade in opening drawing mode (handle zone 6): hovering (`slepen` false)
// finds the compartment behind the pointer, shows the pointer's position with two dimension lines and appends the
// status text; dragging the second corner stores it (muisrechtsexact, muisomhoogexact) and shows the preview with
// its width and height. Allocates nothing once the texts exist.
void NieuweOpeningStappen(Tvisualform& v, ui::ShiftState shift, bool slepen, std::string& status);

} // namespace qv
