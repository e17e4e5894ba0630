// The meshes of the 3D PDF export's IDTF scene: per exported compartment its walls over the storey height, floor,
// a box before each burning opening, a slab per balcony and a wedge per dormer, and the whole scene text.
#pragma once

#include <string>

namespace qv {

// Marks the facades of compartment i's ring that are written as walls (not dummies; a facade listed twice counts
// twice) and sets its u3d_g_count. Without an outline nothing is marked and the count is 0.
void CountU3dFacades(int i);
// Marks the openings written for compartment i (drawn, in a drawn facade, burning in the fire just prepared) and
// sets u3d_o_count, u3d_balkon_count and u3d_dakkapel_count. Without an outline all are 0.
void CountU3dOpenings(int i);

// The position index of the bottom corner that floor corner p stands on, among g walls: 2p + 1, or 1 past the
// last wall (the ring closes on the first wall's corner).
int IdtfVloerIndex(int p, int g);

// The RESOURCE block of compartment i as k-th model resource, from its counts and marks and the shared
// triangulation as they stand.
std::string IdtfMeshResource(int i, int k);

// The model resource list: an empty line, then for every exported compartment in index order its preparation
// (fire marks, outline, floor triangles, counts) and RESOURCE block. Shows "Busy res: " + i on the 3D screen's
// busy label and counts u3dteller.
std::string IdtfMeshResources();

// The whole IDTF text in file order. False, with nothing built and the message naming it, when an exported
// compartment's name cannot go into the file (IdtfNamenBruikbaar).
bool IdtfSceneText(std::string& tekst, std::string& melding);

} // namespace qv
