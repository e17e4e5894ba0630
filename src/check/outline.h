// The plan outlines of a compartment (inner Posarr, inner and outer PosarrIn/PosarrOut) made of the corners of its
// facade ring at floor level, and their orientation.
#pragma once

namespace qv {

// Posarr[1..n] := the inner corners (both planes moved inwards) at floor level; PosarrNr := n. Corners of facades
// that do not meet are stored as computed.
void MaakPosarr(int brandruimte);
// PosarrOut := the corners on the facade planes, PosarrIn := the inner corners, PosarrNrOut := n; gesloten tells
// whether all of them were found.
void MaakPosarrInUit(int brandruimte);
// Posarr runs counter-clockwise in the plan view (X to the right, -Z upwards); sets concaaf when some corner turns
// left or goes straight.
bool IsLinksom(int brandruimte);
// The scratch polygon tesspunten[1..nrblokgevels of the compartment] runs counter-clockwise in the plan view.
bool IsLinksomPolygoon(int brandruimte);

} // namespace qv
