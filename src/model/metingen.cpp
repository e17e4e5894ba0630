// Facade and opening measurements for "Afstanden" in the 3D window and the facade editor.
#include "model/metingen.h"

#include <algorithm>
#include <numbers>

#include "model/declaratie.h"
#include "model/intersect.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// Measures how two facades or two openings lie relative to each other, picked by index from the
// shared tables gevels and openingen, which are only read. Each measurement first checks both
// indices with Geldig and returns empty text or zero when one fails. Angles come from the normals,
// distances from intersections with the other element's unbounded plane or from corner points.
// Plat drops the height Y where only the plan view counts.
constexpr const char* kRegelMetingen = "\r\n";

double Graden(double radialen) {
    return radialen * 180.0 / std::numbers::pi;
}

TVectorj Plat(const TVectorj& v) {
    return {v.X, 0.0, v.Z};
}

double PlatAfstand(const TVectorj& p, const TVectorj& q) {
    return VecLength(Plat(VecSub(p, q)));
}

// Index 0 is refused, and both the count and the table size must allow i, as the two are kept
// separately.
template <class T, class A> bool Geldig(int i, int aantal, const std::vector<T, A>& tabel) {
    return i >= 1 && i <= aantal && i < static_cast<int>(tabel.size());
}

} // namespace

std::string RapporteerHoekGevels(int ia, int ib) {
    if (!Geldig(ia, nrgevels, gevels) || !Geldig(ib, nrgevels, gevels)) return {};
    const Tgevel& A = gevels[static_cast<size_t>(ia)];
    const Tgevel& B = gevels[static_cast<size_t>(ib)];
    const auto F8 = [](double v) { return os::FormatFloat("0.00000000", v); };
    const auto F7 = [](double v) { return os::FormatFloat("0.0000000", v); };
    const auto F4 = [](double v) { return os::FormatFloat("0.0000", v); };

    const double phi1 = AngleBetween2Pi(A.normaal, B.normaal);
    const double phi2 = AngleBetween2Pi(Plat(A.normaal), Plat(B.normaal));
    // B as a facet gives the 1e-12 parallel bound and the flag; IntersectSegmentGevel uses 1e-99,
    // so rounding in parallel facades could yield a very remote intersection.
    TVlamvlak vlak;
    vlak.a = B.a;
    vlak.b = B.b;
    vlak.c = B.c;
    vlak.normaal = B.normaal;
    // hit = A.b + t * (A.b - A.a) at B.a + s * (B.b - B.a) + w * (B.c - B.a)
    bool parallel = false;
    const TVectorj kruis = IntersectSegmentVlamvlak(A.a, A.b, vlak, parallel);
    const double t = kruis.X;
    const double s = kruis.Y;
    const double dLO = IntersectRayVlamvlak(A.a, A.normaal, vlak).X;
    const double dRO = IntersectRayVlamvlak(A.b, A.normaal, vlak).X;
    // Flattening shortens a tilted normal, so it is normalised again to make the ray parameter a
    // length in metres.
    const double dH = IntersectRayVlamvlak(A.a, VecNormalize(Plat(A.normaal)), vlak).X;

    std::string tekst =
        "Hoek (graden) tussen de normalen op de gevels (0 = evenwijdige gevels) :  " + F8(Graden(phi1)) +
        kRegelMetingen + kRegelMetingen;
    tekst += "Hoek (graden) in horizontaal vlak tussen de gevels (0 = evenwijdige gevels) :  " + F8(Graden(phi2)) +
             kRegelMetingen + kRegelMetingen;
    // Here t and s are only the markers 1 and -1, so no intersection is printed.
    if (parallel) {
        tekst += "Afstand (loodrecht) van " + A.name + " tot " + B.name + " bedraagt (m) : " + F7(dLO) + kRegelMetingen;
        tekst += "Afstand (horloodln) van " + A.name + " tot " + B.name + " bedraagt (m) : " + F7(dH);
    } else {
        // t runs from -1 at A.a to 0 at A.b: with breed 4 and t = -0.25 this prints 3.0000.
        tekst +=
            "Snijpunt op " + A.name + ": rechts van linker gevelzijde : " + F4((1.0 + t) * A.breed) + kRegelMetingen;
        tekst += "Snijpunt op " + B.name + ": rechts van linker gevelzijde : " + F4(s * B.breed) + kRegelMetingen +
                 kRegelMetingen;
        // At a right angle in plan A's normal runs along B's plane, leaving no perpendicular
        // distance to report.
        if (std::abs(std::cos(phi2)) > 1e-12) {
            tekst += "Afstand (loodrecht) van " + A.name + " LO (linksonder)  tot " + B.name +
                     " bedraagt (m) : " + F4(dLO) + kRegelMetingen;
            tekst +=
                "Afstand (loodrecht) van " + A.name + " RO (rechtsonder) tot " + B.name + " bedraagt (m) : " + F4(dRO);
        }
    }
    return tekst;
}

std::string RapporteerAfstandOpeningen(int ia, int ib) {
    if (!Geldig(ia, nropeningen, openingen) || !Geldig(ib, nropeningen, openingen)) return {};
    const TOpening& A = openingen[static_cast<size_t>(ia)];
    const TOpening& B = openingen[static_cast<size_t>(ib)];
    const auto F3 = [](double v) { return os::FormatFloat("0.000", v); };
    const double phi = AngleBetween2Pi(A.normaal, B.normaal);
    // Only corner pairs count, and 9999 caps the result.
    const double h = std::min(
        {9999.0, PlatAfstand(A.LO, B.LO), PlatAfstand(A.LO, B.RO), PlatAfstand(A.RO, B.LO), PlatAfstand(A.RO, B.RO)});
    double v = A.LO.Y - B.LB.Y; // from B's top up to A's bottom
    // Heights 0 to 2 for A and 3 to 5 for B give -5 first, then 3 - 2 = 1; touching or overlapping
    // heights stay at or below 0.
    if (v <= 0.0) v = B.LO.Y - A.LB.Y;
    std::string tekst =
        "Hoek (graden) tussen de normalen op de openingen :  " + F3(Graden(phi)) + kRegelMetingen + kRegelMetingen;
    tekst += "Afstanden tussen " + A.name + " en " + B.name + kRegelMetingen + kRegelMetingen;
    tekst += "Horizontaal [m]                   " + F3(h) + kRegelMetingen;
    tekst +=
        v <= 0.0 ? std::string("Verticaal [m] (borstwering) : overlappend ") : "Verticaal [m] (borstwering)  " + F3(v);
    return tekst;
}

double HorizontaleAfstandOpeningen(int ia, int ib) {
    if (!Geldig(ia, nropeningen, openingen) || !Geldig(ib, nropeningen, openingen)) return 0.0;
    const TOpening& A = openingen[static_cast<size_t>(ia)];
    const TOpening& B = openingen[static_cast<size_t>(ib)];
    const double d = IntersectRayOpening(A.LO, A.normaal, B).X;
    const TVectorj P = VecSub(Plat(B.MO), VecScale(A.normaal, d));
    const double dL = PlatAfstand(P, A.LO);
    const double dR = PlatAfstand(P, A.RO);
    // Signed offset from the middle of A, positive towards RO: with breed 4, dL = 5 and dR = 1
    // give 3, while dL = 1 and dR = 3 give -1.
    return dL > dR ? dL - A.breed / 2.0 : A.breed / 2.0 - dR;
}

} // namespace qv
