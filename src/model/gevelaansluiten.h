// Joining two facades so that their ends meet, with the corner cells written back into the facade grid, and the
// shift of a facade's openings along it.
#pragma once

#include "forms/vectorj.h"

#include <string>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// Snaps the end of facade B nearest to an end of facade A onto that end of A.
void SluitGevelsAanXY(const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
                      ui::StringGrid& openinggrid, bool openingenvast);

// Moves the nearer end of A and the nearer end of B to the point where A's bottom line meets B's plane.
void SluitGevelsAanOpSnijpunt(const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
                              ui::StringGrid& openinggrid, bool openingenvast);

// As SluitGevelsAanOpSnijpunt, but A only grows.
void SluitGevelsEnkelzijdigAan(const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
                               ui::StringGrid& openinggrid, bool openingenvast);

// Gives facade `gevel` the bottom corners a and b (plan X and Z; each keeps its level), writes them into its grid
// row, and keeps its openings in place when its left end moved.
void ZetGevelHoeken(int gevel, const TVectorj& a, const TVectorj& b, ui::StringGrid& gevelgrid,
                    ui::StringGrid& openinggrid);

// Column 2 (Re) of the row of every opening of the facade := its rechts + afstand; the records stay as they are.
void OpeningenInGevelVerschuiven(int gevel, ui::StringGrid& openinggrid, double afstand);

} // namespace qv
