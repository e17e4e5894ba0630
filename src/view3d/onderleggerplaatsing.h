// The arithmetic of an underlay's placement: the scale it is brought to from the paper's diagonal and the scale 1:N,
// where its plane goes so that the clicked reference point lands on the typed model coordinates, and its turn keys.
#pragma once

#include "forms/vectorj.h"

namespace qv {

// The scale 1:N an underlay accepts: 10 to 1000, both included.
bool SchaalToegestaan(double n);

// What the Ok of a placement computes from the plane as it lay while the reference point was clicked.
struct OnderleggerMaat {
    double scx = 0, scy = 0;      // plane units per model metre, across and up
    double Ox = 0, Oy = 0;        // the reference point on the scaled plane, from its centre (Oy up the picture)
    double width = 0, height = 0; // the plane's size in metres
    double posX = 0, posZ = 0;    // the plane's centre: floor-plan X and Z, or along and (minus) up the facade
};

// W and H: the plane's size while clicking; diagonaal: the paper's diagonal in metres; schaal: N of 1:N; (w1x, w1y):
// the clicked point (X and -Z); (b1x, b1y): its typed grid coordinates; cosAlfa: cos of the facade's slope (1 for a
// floor plan); (px, pz): the plane's X and Z position while clicking.
OnderleggerMaat BerekenOnderleggerMaat(double W, double H, double diagonaal, double schaal, double w1x, double w1y,
                                       double b1x, double b1y, double cosAlfa, double px, double pz);

// The centre of an elevation's plane: along the facade from its corner `a` by posX, up it by -posZ, and 8 mm in front
// of it along its normal.
TVectorj AanzichtPositie(const TVectorj& a, const TVectorj& vRechts, const TVectorj& up, const TVectorj& normaal,
                         double posX, double posZ);

// The turning step after a key is released: 0.05 less, never below 0.01.
double FiguurstapNaLos(double stap);

} // namespace qv
