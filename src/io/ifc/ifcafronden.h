// The end of an IFC import: facades moved to their walls' outer faces, walls joined, windows made into openings;
// and the abort that removes the import's facades again. Plain functions over the IFC tables and the input grids.
#pragma once

#include "io/ifc/ifcwanden.h"

#include <string>
#include <vector>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// False while an import waits for its completion; the completion sets it just before its window closes.
extern bool ifcbezig;
// What the conversion of the pending import wrote (the control window's Button1 sets it).
extern IfcWandenUitkomst ifcuitkomst;

// The facade names of the import's walls that became rows: the walls' VeltroGevelNaam, skipped walls left out.
std::vector<std::string> IfcImportGevelnamen(const IfcWandenUitkomst& uitkomst);

// Moves every facade of the import from its wall's axis to the wall face its normal points at, along the normal's
// horizontal part: by where the faces lie from the axis when the file tells it (profile, body, material layers),
// else by half the wall thickness measured square to the wall. Walls sloping less than 1 degree and walls thinner
// than 1 mm then stay, and so does a row the model could not read (a number beyond the grids' range, or the row
// renamed). Returns the number of rows moved.
int IfcGevelsNaarBuitenvlak(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid);

// Joins the import's walls at the crossing of their facade lines: walls read by their axis by the file's path
// connections (a wall met along its path stays whole and the other moves the end the connection names onto its
// facade line; of three walls meeting at a point, the two in one line stay), such walls that no connection names
// by the nearness of their facade ends (0.5 m), and walls without an axis by that nearness to any wall of the
// import. A join moves a facade end along the facade's own line only, so that every facade stays straight on the
// wall face it lies on; a curved wall joins by the ends of its first and last facades that lie at its ends, its
// facades keep meeting each other. Facades parallel within 1 degree are never joined, nor is a join that would turn
// a facade around. A join moves an end no farther than the thicker wall's thickness plus 0.1 m from where it stood
// before the joins, except one that a path connection asks for between walls that touch there: it reaches the faces'
// meeting point however sharp the angle, unless that point lies beyond one wall's end and within the other (faces
// offset rather than meeting, as of walls nearly in line, or a curved wall's last chord along the face of the wall it
// continues), also where one of the walls stays whole. Returns the pairs of facade names whose join was skipped
// ("IFC12 - IFC14").
std::vector<std::string> IfcWandenAansluiten(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid,
                                             ui::StringGrid& openinggrid);

// Shown once after a completion whose joins skipped pairs of walls, followed by the pairs.
inline constexpr const char* IFCNietAangeslotenTekst =
    "Niet aangesloten, want de aansluiting zou een gevel te ver verplaatsen:";
std::string IfcNietAangeslotenMelding(const std::vector<std::string>& paren);

// Writes an opening row for every window of the import on the facade it lies in, linked to the import's
// compartment. Returns the number of rows written.
int IfcRamenNaarOpeningen(const IfcWandenUitkomst& uitkomst, ui::StringGrid& openinggrid);

// Rebuilds the model from the grids and notes in the outcome the windows that would give no opening row on the
// facades as they now stand, each with its name in the file and why (the opening grid is only read).
void IfcRamenZonderPlek(IfcWandenUitkomst& uitkomst, ui::StringGrid& openinggrid);

// The whole completion on the grids and the model: facades to outer faces, joins, windows, the model rebuilt from
// the grids and one undo step. Returns the pairs whose join was skipped, for the message the caller shows once the
// model is drawn.
std::vector<std::string> IfcImportAfronden(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid,
                                           ui::StringGrid& openinggrid);

// The abort: empties the rows of the import's facades (its compartment row stays), rebuilds the model from the
// grids, stores one undo step and empties the IFC tables.
void IfcImportAfbreken(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid);

} // namespace qv
