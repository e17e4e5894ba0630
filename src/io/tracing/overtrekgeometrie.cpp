// Geometry of the tracing window: conversions, scaling, snapping, zoom and pan steps, the point list and the rows
// it gives, and the DXF drawing fit.
#include "io/tracing/overtrekgeometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

// Does the arithmetic for tracing over a picture, working only on its arguments. A scale, from
// SchaalUitPunten or DxfSchaal, converts clicked pixels to model points and back. Points are kept
// as text lines, newest first; OvertrekLijnen turns them back into lines in tracing order, from
// which the facade segments and opening rectangles are cut. For a DXF drawing BepaalDxfPasvorm has
// to succeed first, since DxfPixel and DxfSchaal both build on its factors. The bitmap routines at
// the end paint the result in plain RGBA memory.
double RondAfOpStap(double v, double step) {
    return step < 1e-12 ? v : RoundToStep(v, step);
}

Punt2 PixelNaarModel(const OvertrekSchaal& s, double px, double py) {
    return {RondAfOpStap((px - s.oorsprong.px) / s.schaalx + s.oorsprong.wx, s.afronden),
            RondAfOpStap((py - s.oorsprong.py) / s.schaaly + s.oorsprong.wy, s.afronden)};
}

namespace {
// The limit of 1e9 also leaves room in an int for the margin DxfPixel adds afterwards.
int RondPixel(double v) {
    // Far outside any picture the position only needs to stay a valid int.
    return static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
}
} // namespace

// Undoes PixelNaarModel apart from its rounding step: a point snapped to that step comes back at
// the snapped place, not at the pixel first clicked.
ui::Point ModelNaarPixel(const OvertrekSchaal& s, Punt2 w) {
    return {RondPixel((w.x - s.oorsprong.wx) * s.schaalx + s.oorsprong.px),
            RondPixel((w.y - s.oorsprong.wy) * s.schaaly + s.oorsprong.py)};
}

// Pixels 100 and 300 for model x 0 and 10 give (300 - 100) / (10 - 0) = 20 pixels per unit. The
// signs are kept, so a model y that grows while the pixel y falls gives a negative schaaly. On
// false both outputs keep their old values.
bool SchaalUitPunten(const Referentiepunt& p1, const Referentiepunt& p2, double& schaalx, double& schaaly) {
    const double dpx = p2.px - p1.px, dpy = p2.py - p1.py;
    const double dwx = p2.wx - p1.wx, dwy = p2.wy - p1.wy;
    // NaN fails every comparison, so test for "large enough" rather than "too small".
    const auto genoeg = [](double d) { return std::fabs(d) >= 1e-12 && std::isfinite(d); };
    if (!genoeg(dpx) || !genoeg(dpy) || !genoeg(dwx) || !genoeg(dwy)) return false;
    schaalx = dpx / dwx;
    schaaly = dpy / dwy;
    return true;
}

// With the last point at (0, 0), (3, 5) becomes (0, 5); an exact diagonal such as (4, 4) is a tie
// and becomes the horizontal (4, 0).
Punt2 Loodrecht(Punt2 w, Punt2 laatste) {
    if (std::fabs(w.y - laatste.y) > std::fabs(w.x - laatste.x))
        w.x = laatste.x;
    else
        w.y = laatste.y;
    return w;
}

bool ZoomStap(int& breed, int& hoog, int delta) {
    if (delta < 0) {
        // The limit looks at the width before the step, so the result may pass it: 7999 still
        // grows to 8799. The height follows along without a limit of its own.
        if (breed >= 8000) return false;
        breed = static_cast<int>(std::lround(breed * 1.1));
        hoog = static_cast<int>(std::lround(hoog * 1.1));
        return true;
    }
    if (breed <= 100) return false;
    breed = static_cast<int>(std::lround(breed / 1.1));
    hoog = static_cast<int>(std::lround(hoog / 1.1));
    return true;
}

int PanPositie(int bewaard, int d, int bereik, int zichtbaar) {
    const int v = bewaard - d;
    if (v <= 0) return 0;
    // With a range of 2000 and 800 visible, the furthest position is 1200. When more is visible
    // than the range holds, that limit turns negative and the outer max brings it back to 0.
    return std::max(0, std::min(v, bereik - zichtbaar));
}

std::string PuntRegel(Punt2 p) {
    return os::FormatFloat("0.0000", p.x) + " " + os::FormatFloat("0.0000", p.y);
}

bool LeesPuntRegel(const std::string& regel, Punt2& p) {
    const size_t blank = regel.find(' ');
    if (blank == std::string::npos || regel.empty() || regel[0] == '>') return false;
    // Parsing goes into a local point, so p stays unchanged when either half fails or is not
    // finite.
    Punt2 q;
    if (!TryParseFloat(regel.substr(0, blank), q.x) || !TryParseFloat(regel.substr(blank + 1), q.y)) return false;
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    p = q;
    return true;
}

std::vector<std::vector<Punt2>> OvertrekLijnen(const std::vector<std::string>& lijst) {
    std::vector<std::vector<Punt2>> lijnen;
    // The list runs newest first, so walking it backwards meets a marker before the points of its
    // line: "3 4", "1 2", ">polylijn" gives one line from (1, 2) to (3, 4).
    for (auto it = lijst.rbegin(); it != lijst.rend(); ++it) {
        if (!it->empty() && (*it)[0] == '>') {
            lijnen.emplace_back();
            continue;
        }
        Punt2 p;
        if (!LeesPuntRegel(*it, p)) continue;
        // Points older than the first marker still need a line to go into; without this, back()
        // would be called on an empty vector.
        if (lijnen.empty()) lijnen.emplace_back();
        lijnen.back().push_back(p);
    }
    return lijnen;
}

std::vector<Lijnstuk> GevelLijnstukken(const std::vector<std::vector<Punt2>>& lijnen) {
    std::vector<Lijnstuk> uit;
    for (const auto& lijn : lijnen)
        for (size_t i = 1; i < lijn.size(); ++i)
            uit.push_back({lijn[i - 1], lijn[i]});
    return uit;
}

OpeningRechthoek RechthoekUitHoeken(Punt2 c1, Punt2 c2) {
    // Corners (5, 4) and (2, 1) give x 2, y 1, width 3 and height 3, in either order.
    return {std::min(c1.x, c2.x), std::min(c1.y, c2.y), std::fabs(c2.x - c1.x), std::fabs(c2.y - c1.y)};
}

std::vector<OpeningRechthoek> OpeningRechthoeken(const std::vector<std::vector<Punt2>>& lijnen) {
    std::vector<OpeningRechthoek> uit;
    for (const auto& lijn : lijnen)
        for (size_t i = 1; i < lijn.size(); ++i)
            uit.push_back(RechthoekUitHoeken(lijn[i - 1], lijn[i]));
    return uit;
}

int VolgendVrijNummer(const std::string& prefix, int k, const std::function<bool(const std::string&)>& bezet) {
    // The search ends only when bezet answers false, so the caller's test must leave some number
    // free.
    while (bezet(prefix + std::to_string(k)))
        ++k;
    return k;
}

bool BepaalDxfPasvorm(double minx, double maxx, double miny, double maxy, DxfPasvorm& out) {
    // The negated comparisons also refuse NaN, along with the inside-out box of a drawing without
    // points.
    if (!(maxx >= minx) || !(maxy >= miny) || !std::isfinite(maxx - minx) || !std::isfinite(maxy - miny)) return false;
    DxfPasvorm v;
    v.minx = minx;
    v.maxx = maxx;
    v.miny = miny;
    v.maxy = maxy;
    // A width of 0.4 rounds to 0 here, which triggers the second try at factor 1000, where it
    // becomes 400. Both directions then switch to that factor together, keeping the proportions.
    v.dx = std::round((maxx - minx) * v.f);
    v.dy = std::round((maxy - miny) * v.f);
    if (v.dx < 1e-12 || v.dy < 1e-12) {
        v.f = 1000.0;
        v.dx = std::round((maxx - minx) * v.f);
        v.dy = std::round((maxy - miny) * v.f);
    }
    if (v.dx < 1e-12 || v.dy < 1e-12 || !std::isfinite(v.dx) || !std::isfinite(v.dy)) return false;
    // The tighter direction decides: a drawing of 100 by 50 gets min(1950 / 100, 1150 / 50) =
    // 19.5.
    v.k = std::min((DxfPlaatjeBreed - 2 * DxfMarge) / v.dx, (DxfPlaatjeHoog - 2 * DxfMarge) / v.dy);
    out = v;
    return true;
}

ui::Point DxfPixel(const DxfPasvorm& v, double x, double y) {
    return {RondPixel((x - v.minx) * v.k * v.f) + DxfMarge, RondPixel((v.maxy - y) * v.k * v.f) + DxfMarge};
}

OvertrekSchaal DxfSchaal(const DxfPasvorm& v) {
    OvertrekSchaal s;
    s.schaalx = v.k;
    s.schaaly = -v.k;
    // Model (0, 0) is tied to the pixel of (minx, miny), the same place DxfPixel gives it before
    // rounding. Model coordinates are therefore offsets from that corner, multiplied by f.
    s.oorsprong = {0.0, 0.0, static_cast<double>(DxfMarge), DxfMarge + (v.maxy - v.miny) * v.f * v.k};
    return s;
}

ui::Bitmap WitPlaatje(int breed, int hoog) {
    ui::Bitmap b;
    b.width = std::max(0, breed);
    b.height = std::max(0, hoog);
    b.rgba.assign(static_cast<size_t>(b.width) * b.height * 4, 255);
    return b;
}

namespace {
void ZetBlok(ui::Bitmap& b, int cx, int cy, int breedte) {
    // Width 3 covers -1 to 1 around the centre; an even width has its extra pixel on the high
    // side, so 4 covers -1 to 2.
    const int lo = -(breedte - 1) / 2, hi = breedte / 2;
    for (int y = std::max(0, cy + lo); y <= std::min(b.height - 1, cy + hi); ++y)
        for (int x = std::max(0, cx + lo); x <= std::min(b.width - 1, cx + hi); ++x) {
            std::uint8_t* p = b.rgba.data() + (static_cast<size_t>(y) * b.width + x) * 4;
            p[0] = p[1] = p[2] = 0;
            p[3] = 255;
        }
}
} // namespace

void TekenLijn(ui::Bitmap& b, ui::Point a, ui::Point c, int breedte) {
    if (b.empty()) return;
    // Clip to the picture with a margin first, so that a far-away point costs nothing.
    const double lim = 4.0 * std::max(b.width, b.height) + breedte;
    double x0 = a.x, y0 = a.y, x1 = c.x, y1 = c.y;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    // Narrows the part t0 to t1 of the segment that lies inside one border: negative p enters
    // there and raises t0, positive p leaves and lowers t1. False means nothing is left.
    const auto klip = [&](double p, double q) {
        // The segment runs parallel to this border, so there is no crossing to divide for; the
        // sign of q tells which side it is on.
        if (std::fabs(p) < 1e-300) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!klip(-dx, x0 + lim) || !klip(dx, lim + b.width - x0) || !klip(-dy, y0 + lim) || !klip(dy, lim + b.height - y0))
        return;
    const int xa = static_cast<int>(std::lround(x0 + t0 * dx)), ya = static_cast<int>(std::lround(y0 + t0 * dy));
    const int xb = static_cast<int>(std::lround(x0 + t1 * dx)), yb = static_cast<int>(std::lround(y0 + t1 * dy));
    // Bresenham with a square pen.
    int x = xa, y = ya;
    const int sx = xb > xa ? 1 : -1, sy = yb > ya ? 1 : -1;
    const int ddx = std::abs(xb - xa), ddy = -std::abs(yb - ya);
    int err = ddx + ddy;
    for (;;) {
        ZetBlok(b, x, y, breedte);
        if (x == xb && y == yb) break;
        // Both tests use the error from before the step, so x and y can move together. From (0, 0)
        // to (3, 1) the pen visits (1, 0), (2, 1) and (3, 1).
        const int e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += sx;
        }
        if (e2 <= ddx) {
            err += ddx;
            y += sy;
        }
    }
}

} // namespace qv
