// What a click on an object of the 3D view puts into the tool window: the texts of an opening, its compartment and a
// facade, the compartment lists, and where the display options window goes; pure functions of the model tables.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct TOpening;
struct Tgevel;

// The compartment whose values the texts of opening o show: for a flaming opening the one of the active fire it
// belongs to (brandcombotekst: the fire combo's text; with several active fires the first whose name before "#"
// is the opening's compartment), otherwise or when none, its own compartment; 0 when none is found. With several
// active fires, actievebrand is left at the last name examined.
int InfoBrandruimte(const TOpening& o, const std::string& brandcombotekst);

// The opening text (lines begin with CR) with the values of compartment b (0: none, its values count as 0).
std::string OpeningInfoTekst(const TOpening& o, int b);
// The compartment text of compartment b for opening o (lines end with CR).
std::string BrandruimteInfoTekst(const TOpening& o, int b, const std::string& brandcombotekst);
// The facade text (lines begin with CR).
std::string GevelInfoTekst(const Tgevel& g);

// The fire chooser's items for opening o: "-", its compartment, the sub-compartments whose wall spans it (a patio,
// vide or roof-opening sub-compartment by its main compartment), the multi-storey compartments on its facade with
// their aliases, for a roof opening of a sub-compartment the other sub-compartments, its compartment's alias.
// Each name at most once.
std::vector<std::string> BrandkeuzeItems(const TOpening& o);
// Whether a sub-compartment of the opening's compartment has the opening's facade in its facade list.
bool SubruimteOpGevel(const TOpening& o);

// The compartments that touch an object (memo lines, in the order found) and the compartment chooser's items:
// an empty item, the found ones in reverse order, "-", every compartment name sorted (and for a roof opening of a
// sub-compartment its main compartment).
struct KoppelLijsten {
    std::vector<std::string> memo;
    std::vector<std::string> keuze;
};
KoppelLijsten OpeningKoppelingen(const TOpening& o);
KoppelLijsten GevelKoppelingen(int gevel);

// Left (or top) edge of a window `maat` pixels wide (high) placed at the pointer, which lies `pos` pixels from the
// left (top) of a window that begins at `begin` on the screen and is `ruimte` pixels wide (high): at the pointer,
// or 20 pixels inside the far edge when it would cross it, never before the window's start.
int OptiesPlek(int begin, int ruimte, int pos, int maat);

} // namespace qv
