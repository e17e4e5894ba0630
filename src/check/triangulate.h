// Triangulation of plan polygons by recursive splitting along diagonals, into the one shared triangle list that the
// areas, the depth, the point-in-floor tests and the mesh export read after the call.
#pragma once

#include <vector>

#include "model/declaratie_type.h"

namespace qv {

// The shared triangulation state: one set for the whole program, overwritten by the next triangulation.
struct TTesselatie {
    // The polygon to triangulate, points from 1; filled by the polygon builders.
    std::vector<TVectorj> tesspunten;
    // The triangles, from 1; grows by 100 entries when full.
    std::vector<Tdrieindex> driehoeken;
    // Number of triangles; callers set it to 0 before a triangulation.
    int nrdriehoeken = 0;
    // Success mark; callers set it before a triangulation; cleared when the triangle list cannot grow.
    bool tesselok = true;
};

extern TTesselatie tesselatie;

// The members under the names the geometry code uses.
inline std::vector<TVectorj>& tesspunten = tesselatie.tesspunten;
inline std::vector<Tdrieindex>& driehoeken = tesselatie.driehoeken;
inline int& nrdriehoeken = tesselatie.nrdriehoeken;
inline bool& tesselok = tesselatie.tesselok;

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
