// Triangulation of plan polygons by recursive splitting along diagonals, into the one shared triangle list that the
// areas, the depth, the point-in-floor tests and the mesh export read after the call.
#pragma once

#include <vector>

#include "model/rekenmodel.h"

namespace qv {

// The triangulation of the calling thread's model (TTesselatie, model/rekenmodel.h).
extern thread_local TTesselatie& tesselatie;

// The members under the names the geometry code uses.
extern thread_local std::vector<TVectorj>& tesspunten;
extern thread_local std::vector<Tdrieindex>& driehoeken;
extern thread_local int& nrdriehoeken;
extern thread_local bool& tesselok;

// Empties the shared state (no polygon, no triangles, tesselok set).
void InitTesselatie();

// Appends the triangle of the point numbers p1, p2, p3 (growing the list when full).
void VoegDriehoekToe(int p1, int p2, int p3);

// Triangulates the polygon punten[eerste..laatste] (closed from laatste back to eerste, counter-clockwise in the
// plan view, X to the right and -Z upwards) and appends its triangles; hoogste is the highest index of punten.
// Does nothing while tesselok is clear, for fewer than 3 points or for a range outside the array. A complete
// triangulation gives laatste - eerste - 1 triangles.
void Tesselleer(const std::vector<TVectorj>& punten, int hoogste, int eerste, int laatste);

// Tesselleer of the shared polygon tesspunten[1..n]; false when it raised an exception.
bool TesselleerVeilig(int n);

} // namespace qv
