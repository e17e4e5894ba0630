// Geometry of the tracing window without a window: picture pixels and model points, the two-click scaling, the
// right-angle snap, zoom and pan steps, the traced point list and the facades and openings it gives, and the fit of
// a DXF drawing into the tracing picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/morecontrols.h"

namespace qv {

// A reference point of the scaling: model coordinates and picture pixels.
struct Referentiepunt {
    double wx = 0.0;
    double wy = 0.0;
    double px = 0.0;
    double py = 0.0;
};

// The conversion between picture pixels and model coordinates.
struct OvertrekSchaal {
    double schaalx = 1.0; // picture pixels per model unit
    double schaaly = 1.0; // negative when the model y runs up the picture
    Referentiepunt oorsprong;
    double afronden = 0.0; // rounding step of model coordinates; below 1e-12 no rounding
};

struct Punt2 {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Punt2&) const = default;
};

// Rounds to the nearest multiple of step; no rounding while step < 1e-12.
double RondAfOpStap(double v, double step);
// The model point of a picture pixel position, rounded to the step.
Punt2 PixelNaarModel(const OvertrekSchaal& s, double px, double py);
// The picture pixel of a model point.
ui::Point ModelNaarPixel(const OvertrekSchaal& s, Punt2 w);

// The scales from two reference points: false when the points do not differ in both directions, on the picture
// and in the model.
bool SchaalUitPunten(const Referentiepunt& p1, const Referentiepunt& p2, double& schaalx, double& schaaly);

// Right-angle snap to the last point: the segment becomes vertical when it rises more than it runs, else horizontal.
Punt2 Loodrecht(Punt2 w, Punt2 laatste);

// One wheel step of the picture's size: towards the user (delta < 0) 1.1 times larger while narrower than 8000
// pixels, away 1.1 times smaller while wider than 100. False when the size stays.
bool ZoomStap(int& breed, int& hoog, int delta);
// A scroll position after a pan of d pixels from the stored one, kept within 0 .. range - visible.
int PanPositie(int bewaard, int d, int bereik, int zichtbaar);

// The point list: newest entries first; a marker starts a traced line, a point is "x y" in "0.0000".
inline constexpr const char* PolylijnMarker = ">polylijn";
std::string PuntRegel(Punt2 p);
bool LeesPuntRegel(const std::string& regel, Punt2& p);
// The traced lines of the list, oldest first, each with its points oldest first. Entries that are no point and no
// marker are passed over.
std::vector<std::vector<Punt2>> OvertrekLijnen(const std::vector<std::string>& lijst);

// The facades of the traced lines: one per pair of successive points of a line (a one-point line gives none).
struct Lijnstuk {
    Punt2 a;
    Punt2 b;
};
std::vector<Lijnstuk> GevelLijnstukken(const std::vector<std::vector<Punt2>>& lijnen);

// The openings of the traced lines: one per pair of successive points of a line, as the lower-left corner and a
// positive width and height whichever corner was traced first.
struct OpeningRechthoek {
    double x = 0.0;
    double y = 0.0;
    double breed = 0.0;
    double hoog = 0.0;
};
OpeningRechthoek RechthoekUitHoeken(Punt2 c1, Punt2 c2);
std::vector<OpeningRechthoek> OpeningRechthoeken(const std::vector<std::vector<Punt2>>& lijnen);

// The next free number from k on: the first n >= k for which prefix + n is not taken.
int VolgendVrijNummer(const std::string& prefix, int k, const std::function<bool(const std::string&)>& bezet);

// The fit of a DXF drawing into the 2000 x 1200 tracing picture with a margin of 25 pixels.
struct DxfPasvorm {
    double f = 1.0;            // drawing unit factor: 1, or 1000 for a drawing under a unit wide or high
    double dx = 0.0, dy = 0.0; // rounded width and height times f
    double k = 0.0;            // picture pixels per model unit
    double minx = 0.0, maxy = 0.0, miny = 0.0, maxx = 0.0;
};
inline constexpr int DxfPlaatjeBreed = 2000;
inline constexpr int DxfPlaatjeHoog = 1200;
inline constexpr int DxfMarge = 25;
// False when the drawing has no points or no width or height even at factor 1000.
bool BepaalDxfPasvorm(double minx, double maxx, double miny, double maxy, DxfPasvorm& out);
ui::Point DxfPixel(const DxfPasvorm& v, double x, double y);
// The scaling of a fitted drawing: model (0, 0) at the drawing's lowest-left point, the model running up.
OvertrekSchaal DxfSchaal(const DxfPasvorm& v);

// A blank (white) picture, and a black line drawn into it `breedte` pixels wide (clipped at the edges).
ui::Bitmap WitPlaatje(int breed, int hoog);
void TekenLijn(ui::Bitmap& b, ui::Point a, ui::Point c, int breedte);

} // namespace qv
