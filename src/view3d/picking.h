// What lies under the pointer in the 3D view: the line of sight through a pixel in model coordinates, the first
// facade or opening it hits, and the pick state that the status line, the tools and the keys read.
#pragma once

#include <string>

#include "forms/vectorj.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace scene {
class Viewer;
struct Group;
} // namespace scene

// ---- the pick state, written by every press and move over the viewer
// Name of the object under the pointer: the opening's name, else the facade's, else empty.
extern std::string gekozengevel;
extern bool muisisopening;
// Index of the opening under the pointer (0: none) and of the facade (for an opening its facade; 0: none).
extern int muisopening;
extern int muisgevel;
// Position of the hit along and up the nearest hit facade, in metres (snapped in a drawing mode), and the unsnapped
// position along it.
extern double muisrechts;
extern double muisrechtsexact;
extern double muisomhoog;
// (voorkantzichtbaar, the camera on the front side of the facade under the pointer, lives in view3dstate.h.)
// The hovered scenario cone (-1: none); every move resets it.
extern int muisscenario;

// ---- click information and selection (klikinfo.cpp)
// The facade that openings were last copied into by Shift+Ctrl-click; a plain left click on an object clears it.
extern std::string objecttekst;

// The result of a hit test.
struct TGeraakt {
    bool isopening = false;
    int openingindex = 0;
    int gevelindex = 0;
    double rechts = 0.0;
    double rechts2 = 0.0;
    double omhoog = 0.0;
    std::string naam;
};

// The first facade or opening hit by the line from p (the camera) through q (a point further along the line of
// sight), both in model coordinates. Facades and openings count only in front of the camera, past q's side of p.
void ZoekGeraaktObject(const TVectorj& p, const TVectorj& q, TGeraakt& geraakt);

// The camera position p and the pointer's point q on the near plane under pixel (x, y), in model coordinates (the
// model root's position subtracted, divided by its scale). False, with both at the origin, when the viewer has no
// camera or the conversion gives no finite point.
bool Zichtlijn(const scene::Viewer& viewer, const scene::Group& modelwortel, double x, double y, TVectorj& p,
               TVectorj& q);

// Stores a hit test's result in the pick state, snapping the positions to the drawing grid in a drawing mode.
void BewaarKeuze(const TGeraakt& geraakt);

} // namespace qv
