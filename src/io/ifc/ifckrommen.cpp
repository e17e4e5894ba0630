// Profile outlines made of curves, read as points in order along the curve, and a wall extruded sideways read as
// its elevation.
#include "io/ifc/ifckrommen.h"

#include "io/ifc/ifcklippen.h"
#include "io/ifc/ifctekst.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace qv {

double IFCHoekFactor = 1.0;

namespace {

using std::string_view;

// Composite curves within composite curves are followed this deep.
constexpr int MaxKrommeDiepte = 8;
// An arc is followed in steps whose chord lies at most this far (millimetres) inside the arc, and in at most this
// many steps.
constexpr double BoogTolerantie = 0.05;
constexpr int MaxBoogStappen = 4096;

const TIFCline& regelIfckrommen(int nr) {
    return IFCLines[static_cast<std::size_t>(IFCIndex[nr])];
}

bool eindigIfckrommen(const TIFCcoords& c) {
    return std::isfinite(c.X) && std::isfinite(c.Y) && std::isfinite(c.Z);
}

// A cartesian point of the file; false when the number names none or it is not finite.
bool puntIfckrommen(int nr, TIFCcoords& p) {
    const int i = ZoekIFCCartesianPoint(nr);
    if (i == 0) return false;
    p = IFCcartesianpoints[static_cast<std::size_t>(i)];
    p.IFCnr = 0;
    return eindigIfckrommen(p);
}

// A direction as a unit vector; false when the number names none or it has no length.
bool richtingIfckrommen(int nr, TIFCcoords& r) {
    const int i = ZoekIFCDirection(nr);
    if (i == 0) return false;
    r = IFCcoordsNormeer(IFCDirections[static_cast<std::size_t>(i)]);
    r.IFCnr = 0;
    return IFCcoordsLengte(r) > 0.5;
}

// The number inside the brackets of a typed value ("ifcparametervalue(90.)").
bool getalTussenHaakjes(string_view tekst, double& v) {
    const std::size_t open = tekst.find('('), dicht = tekst.rfind(')');
    if (open == string_view::npos || dicht == string_view::npos || dicht <= open + 1) return false;
    const string_view binnen = ifc::TrimBlanks(tekst.substr(open + 1, dicht - open - 1));
    return !binnen.empty() && ifc::LeesGetal(binnen, v) && std::isfinite(v);
}

// The plane of a circle: its centre and unit axes (a 2D or 3D axis placement).
struct Cirkelvlak {
    TIFCcoords O, X{1, 0, 0, 0}, Y{0, 1, 0, 0};
};

bool cirkelvlakVan(int nr, Cirkelvlak& c) {
    const TIFCline& r = regelIfckrommen(nr);
    const string_view soort = r.IFCObjectType(), w = r.IFCObjectValue();
    if (!puntIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 1)), c.O)) return false;
    if (soort == "ifcaxis2placement2d") {
        TIFCcoords x;
        if (richtingIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 2)), x)) {
            x.Z = 0.0;
            x = IFCcoordsNormeer(x);
            if (IFCcoordsLengte(x) > 0.5) c.X = x;
        }
        c.Y = {-c.X.Y, c.X.X, 0.0, 0};
        return true;
    }
    if (soort == "ifcaxis2placement3d") {
        TIFCcoords z, x, Z;
        const bool metAs = richtingIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 2)), z);
        const bool metRef = richtingIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 3)), x);
        IFCAssenUitRichtingen(z, x, metAs, metRef, c.X, c.Y, Z);
        return eindigIfckrommen(c.X) && eindigIfckrommen(c.Y);
    }
    return false;
}

// A trimming select: a cartesian point, a parameter value, or both.
struct Trimming {
    bool metPunt = false, metParameter = false;
    TIFCcoords punt;
    double parameter = 0.0;
};

bool leesTrimming(string_view veld, Trimming& t) {
    veld = ifc::TrimBlanks(veld);
    if (veld.size() < 2 || veld.front() != '(' || veld.back() != ')') return false;
    const string_view binnen = veld.substr(1, veld.size() - 2);
    for (int k = 1; k <= 2; ++k) {
        const string_view v = ifc::StepVeld(binnen, k);
        int nr = 0;
        if (v.starts_with("#")) {
            if (ifc::LeesVerwijzing(v, nr) && puntIfckrommen(nr, t.punt)) t.metPunt = true;
        } else if (v.starts_with("ifcparametervalue(") && getalTussenHaakjes(v, t.parameter)) {
            t.metParameter = true;
        }
    }
    return t.metPunt || t.metParameter;
}

bool volKromme(const std::vector<TIFCcoords>& uit, std::size_t max, long long werk) {
    return uit.size() >= max || werk <= 0;
}

// An arc of a circle of radius r from angle a0, through `zwaai` radians (0 < zwaai <= 2 pi), anticlockwise in the
// circle's axes when `oplopend`, else clockwise: its ends, its quarter points and enough points between.
bool boogPunten(const Cirkelvlak& c, double r, double a0, double zwaai, bool oplopend, std::vector<TIFCcoords>& uit,
                long long& werk, std::size_t max) {
    constexpr double tweePi = 2.0 * std::numbers::pi, kwart = std::numbers::pi / 2.0;
    if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(a0) || !(zwaai > 0.0) || !(zwaai <= tweePi)) return false;
    const double stap =
        r > BoogTolerantie ? 2.0 * std::acos(1.0 - BoogTolerantie / r) : std::numbers::pi / 2.0; // chord's sagitta
    const double n = std::clamp(std::ceil(zwaai / std::max(stap, 1e-9)), 1.0, double{MaxBoogStappen});
    std::vector<double> voortgang; // along the arc from a0, radians
    voortgang.reserve(static_cast<std::size_t>(n) + 6);
    for (int i = 0; i <= static_cast<int>(n); ++i)
        voortgang.push_back(zwaai * i / n);
    for (int k = 0; k < 4; ++k) {
        double q = std::fmod(oplopend ? k * kwart - a0 : a0 - k * kwart, tweePi);
        if (q < 0.0) q += tweePi;
        if (q > 0.0 && q < zwaai) voortgang.push_back(q);
    }
    std::sort(voortgang.begin(), voortgang.end());
    if (uit.size() + voortgang.size() > max) return false;
    werk -= static_cast<long long>(voortgang.size());
    for (double u : voortgang) {
        const double a = oplopend ? a0 + u : a0 - u;
        uit.push_back(IFCcoordsPlus(
            c.O, IFCcoordsPlus(IFCcoordsMaal(c.X, r * std::cos(a)), IFCcoordsMaal(c.Y, r * std::sin(a)))));
        if (!eindigIfckrommen(uit.back())) return false;
    }
    return werk > 0;
}

bool polylijnIfckrommen(string_view w, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max) {
    std::string kaal;
    ifc::ZonderHaakjes(w, kaal);
    ifc::Velden velden(kaal);
    string_view v;
    int nr = 0, punten = 0;
    while (velden.volgende(v)) {
        TIFCcoords p;
        if (volKromme(uit, max, --werk) || !ifc::LeesVerwijzing(v, nr) || !puntIfckrommen(nr, p)) return false;
        uit.push_back(p);
        ++punten;
    }
    return punten >= 2;
}

// The arc of a trimmed circle: its plane and radius, the angle of its first trim, the angle it turns through
// (0 < zwaai <= 2 pi; equal trims give the whole circle) and whether it turns anticlockwise in the circle's axes.
struct Boog {
    Cirkelvlak c;
    double r = 0.0, a0 = 0.0, zwaai = 0.0;
    bool oplopend = true;
};

// Whether a trim is taken by its point: a point trim is taken before a parameter unless the curve names the parameter
// as its master representation.
bool doorPuntIfckrommen(const Trimming& t, bool parameterEerst) {
    return t.metPunt && (!t.metParameter || !parameterEerst);
}

// The arc of a trimmed curve whose basis is a circle (w: the trimmed curve's value); parameters are angles in the
// file's plane angle unit.
bool getrimdeBoog(string_view w, Boog& b) {
    Trimming t1, t2;
    if (!leesTrimming(ifc::StepVeld(w, 2), t1) || !leesTrimming(ifc::StepVeld(w, 3), t2)) return false;
    const string_view zin = ifc::StepVeld(w, 4);
    if (zin != ".t." && zin != ".f.") return false;
    const bool parameterEerst = ifc::StepVeld(w, 5) == ".parameter.";
    const TIFCline& basis = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 1)));
    const string_view bw = basis.IFCObjectValue();
    if (basis.IFCObjectType() != "ifccircle") return false;
    if (!cirkelvlakVan(ifc::Verwijzing(ifc::StepVeld(bw, 1)), b.c) || !IFCLengteInMm(ifc::StepVeld(bw, 2), b.r))
        return false;
    const auto hoek = [&](const Trimming& t) {
        if (!doorPuntIfckrommen(t, parameterEerst)) return t.parameter * IFCHoekFactor;
        const TIFCcoords v = IFCcoordsMin(t.punt, b.c.O);
        return std::atan2(IFCcoordsInproduct(v, b.c.Y), IFCcoordsInproduct(v, b.c.X));
    };
    const double a0 = hoek(t1), a1 = hoek(t2);
    if (!std::isfinite(a0) || !std::isfinite(a1)) return false;
    b.oplopend = zin == ".t.";
    constexpr double tweePi = 2.0 * std::numbers::pi;
    double zwaai = std::fmod(b.oplopend ? a1 - a0 : a0 - a1, tweePi);
    if (zwaai < 0.0) zwaai += tweePi;
    if (zwaai < 1e-12) zwaai = tweePi; // equal trims: the whole circle
    b.a0 = std::fmod(a0, tweePi);
    b.zwaai = zwaai;
    return true;
}

// A trimmed line or circle, from its first trim to its second.
bool getrimdeKromme(string_view w, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max) {
    Trimming t1, t2;
    if (!leesTrimming(ifc::StepVeld(w, 2), t1) || !leesTrimming(ifc::StepVeld(w, 3), t2)) return false;
    const string_view zin = ifc::StepVeld(w, 4);
    if (zin != ".t." && zin != ".f.") return false;
    const bool parameterEerst = ifc::StepVeld(w, 5) == ".parameter.";
    const auto doorPunt = [&](const Trimming& t) { return doorPuntIfckrommen(t, parameterEerst); };
    const TIFCline& basis = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 1)));
    const string_view bw = basis.IFCObjectValue();
    if (basis.IFCObjectType() == "ifcline") {
        TIFCcoords O, r;
        double grootte = 0.0;
        const TIFCline& vec = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(bw, 2)));
        const bool lijn = puntIfckrommen(ifc::Verwijzing(ifc::StepVeld(bw, 1)), O) &&
                          vec.IFCObjectType() == "ifcvector" &&
                          richtingIfckrommen(ifc::Verwijzing(ifc::StepVeld(vec.IFCObjectValue(), 1)), r) &&
                          IFCLengteInMm(ifc::StepVeld(vec.IFCObjectValue(), 2), grootte);
        for (const Trimming* t : {&t1, &t2}) {
            TIFCcoords p = t->punt;
            if (!doorPunt(*t)) {
                if (!lijn) return false;
                p = IFCcoordsPlus(O, IFCcoordsMaal(r, grootte * t->parameter));
            }
            if (!eindigIfckrommen(p) || volKromme(uit, max, --werk)) return false;
            uit.push_back(p);
        }
        return true;
    }
    Boog b;
    return getrimdeBoog(w, b) && boogPunten(b.c, b.r, b.a0, b.zwaai, b.oplopend, uit, werk, max);
}

// The segments of a composite curve `w` in order: `elk`(curve, reversed) for each, false to stop. False when a
// segment does not read, `elk` refuses one, the work runs out or there is none.
template <class Elk> bool segmentenVan(string_view w, long long& werk, Elk&& elk) {
    std::string kaal;
    ifc::ZonderHaakjes(ifc::StepVeld(w, 1), kaal);
    ifc::Velden velden(kaal);
    string_view v;
    int segNr = 0, segmenten = 0;
    while (velden.volgende(v)) {
        if (--werk <= 0 || !ifc::LeesVerwijzing(v, segNr)) return false;
        const TIFCline& seg = regelIfckrommen(segNr);
        if (seg.IFCObjectType() != "ifccompositecurvesegment") return false;
        const string_view zelfdeZin = ifc::StepVeld(seg.IFCObjectValue(), 2);
        if (zelfdeZin != ".t." && zelfdeZin != ".f.") return false;
        if (!elk(ifc::Verwijzing(ifc::StepVeld(seg.IFCObjectValue(), 3)), zelfdeZin == ".f.")) return false;
        ++segmenten;
    }
    return segmenten > 0;
}

bool krommePunten(int nr, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max, int diepte) {
    if (diepte > MaxKrommeDiepte || werk <= 0) return false;
    const TIFCline& r = regelIfckrommen(nr);
    werk -= 1 + static_cast<long long>(r.lengte / 16);
    const string_view soort = r.IFCObjectType(), w = r.IFCObjectValue();
    if (soort == "ifcpolyline") return polylijnIfckrommen(w, uit, werk, max);
    if (soort == "ifctrimmedcurve") return getrimdeKromme(w, uit, werk, max);
    if (soort == "ifccircle") {
        Cirkelvlak c;
        double straal = 0.0;
        return cirkelvlakVan(ifc::Verwijzing(ifc::StepVeld(w, 1)), c) && IFCLengteInMm(ifc::StepVeld(w, 2), straal) &&
               boogPunten(c, straal, 0.0, 2.0 * std::numbers::pi, true, uit, werk, max);
    }
    if (soort != "ifccompositecurve" && soort != "ifc2dcompositecurve") return false;
    return segmentenVan(w, werk, [&](int kromme, bool omgekeerd) {
        const std::size_t begin = uit.size();
        if (!krommePunten(kromme, uit, werk, max, diepte + 1)) return false;
        if (omgekeerd) std::reverse(uit.begin() + static_cast<std::ptrdiff_t>(begin), uit.end());
        return true;
    });
}

// --- axis curves as pieces ------------------------------------------------------------------------------------------

// An axis holds at most this many pieces.
constexpr std::size_t MaxAsStukken = 64;

bool rechtStuk(const TIFCcoords& a, const TIFCcoords& b, std::vector<TIFCAsStuk>& uit) {
    if (!IfcBinnenMaat(a) || !IfcBinnenMaat(b) || uit.size() >= MaxAsStukken) return false;
    TIFCAsStuk s;
    s.begin = a;
    s.eind = b;
    uit.push_back(s);
    return true;
}

// An arc as a piece: its plane must lie flat (within about 2.5 degrees), so that it turns about the up axis.
bool boogStuk(const Boog& b, std::vector<TIFCAsStuk>& uit) {
    const TIFCcoords n = IFCcoordsKruis(b.c.X, b.c.Y);
    if (!(std::fabs(n.Z) > 0.999) || !(b.r > 0.0) || !(b.r <= IfcMaxMaat) || uit.size() >= MaxAsStukken) return false;
    const auto op = [&](double a) {
        return IFCcoordsPlus(
            b.c.O, IFCcoordsPlus(IFCcoordsMaal(b.c.X, b.r * std::cos(a)), IFCcoordsMaal(b.c.Y, b.r * std::sin(a))));
    };
    TIFCAsStuk s;
    s.midden = b.c.O;
    s.straal = b.r;
    s.begin = op(b.a0);
    s.eind = op(b.oplopend ? b.a0 + b.zwaai : b.a0 - b.zwaai);
    s.zwaai = (b.oplopend ? b.zwaai : -b.zwaai) * (n.Z > 0.0 ? 1.0 : -1.0);
    if (!IfcBinnenMaat(s.begin) || !IfcBinnenMaat(s.eind) || !IfcBinnenMaat(s.midden)) return false;
    uit.push_back(s);
    return true;
}

bool asStukken(int nr, std::vector<TIFCAsStuk>& uit, long long& werk, int diepte) {
    if (diepte > MaxKrommeDiepte || werk <= 0) return false;
    const TIFCline& r = regelIfckrommen(nr);
    werk -= 1 + static_cast<long long>(r.lengte / 16);
    const string_view soort = r.IFCObjectType(), w = r.IFCObjectValue();
    if (soort == "ifcpolyline") {
        std::vector<TIFCcoords> punten;
        if (!polylijnIfckrommen(w, punten, werk, MaxAsStukken + 1)) return false;
        for (std::size_t i = 1; i < punten.size(); ++i)
            if (!rechtStuk(punten[i - 1], punten[i], uit)) return false;
        return true;
    }
    if (soort == "ifctrimmedcurve") {
        Boog b;
        if (getrimdeBoog(w, b)) return boogStuk(b, uit);
        std::vector<TIFCcoords> ends;
        return getrimdeKromme(w, ends, werk, 2) && ends.size() == 2 && rechtStuk(ends[0], ends[1], uit);
    }
    if (soort == "ifccircle") {
        Boog b;
        b.zwaai = 2.0 * std::numbers::pi;
        return cirkelvlakVan(ifc::Verwijzing(ifc::StepVeld(w, 1)), b.c) && IFCLengteInMm(ifc::StepVeld(w, 2), b.r) &&
               boogStuk(b, uit);
    }
    if (soort != "ifccompositecurve" && soort != "ifc2dcompositecurve") return false;
    return segmentenVan(w, werk, [&](int kromme, bool omgekeerd) {
        const std::size_t begin = uit.size();
        if (!asStukken(kromme, uit, werk, diepte + 1)) return false;
        if (omgekeerd) {
            std::reverse(uit.begin() + static_cast<std::ptrdiff_t>(begin), uit.end());
            for (std::size_t i = begin; i < uit.size(); ++i) {
                std::swap(uit[i].begin, uit[i].eind);
                uit[i].zwaai = -uit[i].zwaai;
            }
        }
        return true;
    });
}

// The plan length of a piece.
double stukLengte(const TIFCAsStuk& s) {
    if (s.zwaai != 0.0) return s.straal * std::fabs(s.zwaai);
    return std::hypot(s.eind.X - s.begin.X, s.eind.Y - s.begin.Y);
}

// The point of a piece `u` along it (millimetres from its start), and the unit vector left of it there.
TIFCcoords stukPunt(const TIFCAsStuk& s, double u, TIFCcoords* links = nullptr) {
    const double L = stukLengte(s);
    if (s.zwaai == 0.0) {
        const double f = L > 0.0 ? std::clamp(u / L, 0.0, 1.0) : 0.0;
        if (links != nullptr)
            *links = L > 0.0 ? TIFCcoords{-(s.eind.Y - s.begin.Y) / L, (s.eind.X - s.begin.X) / L, 0.0, 0}
                             : TIFCcoords{0.0, 1.0, 0.0, 0};
        return IFCcoordsPlus(s.begin, IFCcoordsMaal(IFCcoordsMin(s.eind, s.begin), f));
    }
    const double a0 = std::atan2(s.begin.Y - s.midden.Y, s.begin.X - s.midden.X);
    const double a = a0 + (s.zwaai > 0.0 ? 1.0 : -1.0) * std::clamp(u, 0.0, L) / s.straal;
    const TIFCcoords straal{std::cos(a), std::sin(a), 0.0, 0};
    // Left of an anticlockwise arc lies its centre.
    if (links != nullptr) *links = IFCcoordsMaal(straal, s.zwaai > 0.0 ? -1.0 : 1.0);
    return {s.midden.X + s.straal * straal.X, s.midden.Y + s.straal * straal.Y, s.begin.Z, 0};
}

// The place along a piece (millimetres from its start) of the piece's point nearest to p in plan.
double opStuk(const TIFCAsStuk& s, const TIFCcoords& p) {
    const double L = stukLengte(s);
    if (s.zwaai == 0.0) {
        if (!(L > 0.0)) return 0.0;
        const double t = ((p.X - s.begin.X) * (s.eind.X - s.begin.X) + (p.Y - s.begin.Y) * (s.eind.Y - s.begin.Y)) / L;
        return std::clamp(t, 0.0, L);
    }
    constexpr double tweePi = 2.0 * std::numbers::pi;
    const double a0 = std::atan2(s.begin.Y - s.midden.Y, s.begin.X - s.midden.X);
    const double a = std::atan2(p.Y - s.midden.Y, p.X - s.midden.X);
    double d = std::fmod((s.zwaai > 0.0 ? a - a0 : a0 - a), tweePi);
    if (d < 0.0) d += tweePi;
    if (!std::isfinite(d)) return 0.0;
    if (d <= std::fabs(s.zwaai)) return s.straal * d;
    // Beyond the arc: the nearer of its ends.
    const double totBegin = std::hypot(p.X - s.begin.X, p.Y - s.begin.Y);
    const double totEind = std::hypot(p.X - s.eind.X, p.Y - s.eind.Y);
    return totBegin <= totEind ? 0.0 : L;
}

// The number of equal chords that follow an arc of radius r through the angle `hoek` (radians) within the limits, at
// most `max`; none shorter than IfcMinKoorde unless the arc is.
std::size_t boogKoorden(double r, double hoek, std::size_t max) {
    constexpr double graad = std::numbers::pi / 180.0;
    double n = std::ceil(hoek / (IfcMaxBoogHoek * graad) - 1e-9);
    // A chord spanning the angle d lies at most 2 r sin^2(d / 4) from its arc.
    if (IfcBoogAfwijking < 2.0 * r)
        n = std::max(n, std::ceil(hoek / (4.0 * std::asin(std::sqrt(IfcBoogAfwijking / (2.0 * r)))) - 1e-9));
    std::size_t k = static_cast<std::size_t>(std::clamp(n, 1.0, static_cast<double>(std::max<std::size_t>(max, 1))));
    while (k > 1 && 2.0 * r * std::sin(hoek / (2.0 * static_cast<double>(k))) < IfcMinKoorde)
        --k;
    return k;
}

// A point's distance along a unit direction.
double langsAs(const TIFCcoords& p, const TIFCcoords& as) {
    return IFCcoordsInproduct(p, as);
}

} // namespace

double IFCBepaalHoekFactor() {
    const TIFCline* eenheid = IFCProjectEenheid([](const TIFCline& e) {
        return ifc::StepVeld(e.IFCObjectValue(), 2) == ".planeangleunit." &&
               (e.IFCObjectType() == "ifcsiunit" || e.IFCObjectType() == "ifcconversionbasedunit");
    });
    if (eenheid == nullptr || eenheid->IFCObjectType() == "ifcsiunit") return 1.0; // the radian
    const string_view w = eenheid->IFCObjectValue();
    const TIFCline& maat = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 4)));
    double f = 0.0;
    if (maat.IFCObjectType() == "ifcmeasurewithunit" &&
        getalTussenHaakjes(ifc::StepVeld(maat.IFCObjectValue(), 1), f) && f > 1e-9 && f < 1e3)
        return f;
    const string_view naam = ifc::StepVeld(w, 3);
    if (naam == "'degree'") return std::numbers::pi / 180.0;
    if (naam == "'grad'" || naam == "'gon'") return std::numbers::pi / 200.0;
    return 1.0;
}

bool IfcKrommePunten(int nr, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max) {
    const std::size_t voor = uit.size();
    if (krommePunten(nr, uit, werk, max, 0)) return true;
    uit.resize(voor);
    return false;
}

bool IfcAsKromme(int nr, std::vector<TIFCAsStuk>& uit, long long& werk) {
    uit.clear();
    if (asStukken(nr, uit, werk, 0) && !uit.empty()) return true;
    uit.clear();
    return false;
}

bool IfcAsGebogen(const std::vector<TIFCAsStuk>& as) {
    return std::any_of(as.begin(), as.end(), [](const TIFCAsStuk& s) { return s.zwaai != 0.0; });
}

double IfcAsLengte(const std::vector<TIFCAsStuk>& as) {
    double L = 0.0;
    for (const TIFCAsStuk& s : as)
        L += stukLengte(s);
    return L;
}

namespace {

// A point measured against one piece of an axis: its distance in plan to the piece's nearest point, that point's place
// along the piece, and how far the point lies left of the piece there.
struct StukMaatAs {
    double afstand, langs, links;
};

StukMaatAs maatOpStuk(const TIFCAsStuk& s, const TIFCcoords& p) {
    const double u = opStuk(s, p);
    TIFCcoords l;
    const TIFCcoords q = stukPunt(s, u, &l);
    return {std::hypot(p.X - q.X, p.Y - q.Y), u, (p.X - q.X) * l.X + (p.Y - q.Y) * l.Y};
}

} // namespace

double IfcOpAs(const std::vector<TIFCAsStuk>& as, const TIFCcoords& p, double* links) {
    double beste = 1e300, plek = 0.0, voor = 0.0, zij = 0.0;
    for (const TIFCAsStuk& s : as) {
        const StukMaatAs m = maatOpStuk(s, p);
        if (m.afstand < beste) {
            beste = m.afstand;
            plek = voor + m.langs;
            zij = m.links;
        }
        voor += stukLengte(s);
    }
    if (links != nullptr) *links = zij;
    return plek;
}

namespace {

// An axis of more segments than this gets a grid for its look-ups; fewer are looked at box by box.
constexpr std::size_t ZoekerMinStukken = 4;
// Points beyond this (millimetres) are looked up along every segment, as IfcOpAs does.
constexpr double ZoekerVerste = 1e15;

// The distance in plan from (x, y) to a box.
double zoekerKaderAfstand(double x0, double y0, double x1, double y1, double x, double y) {
    const double dx = x < x0 ? x0 - x : (x > x1 ? x - x1 : 0.0);
    const double dy = y < y0 ? y0 - y : (y > y1 ? y - y1 : 0.0);
    return std::sqrt(dx * dx + dy * dy);
}

// The distance in plan between two boxes.
double zoekerKadersTussen(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1,
                          double by1) {
    const double dx = std::max({0.0, bx0 - ax1, ax0 - bx1}), dy = std::max({0.0, by0 - ay1, ay0 - by1});
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

long long IfcAsZoeker::zet(const std::vector<TIFCAsStuk>& as) {
    constexpr double tweePi = 2.0 * std::numbers::pi, kwart = std::numbers::pi / 2.0;
    as_ = &as;
    const std::size_t n = as.size();
    voor_.assign(n, 0.0);
    kaders_.assign(n, Kader{});
    alle_.resize(n);
    celBegin_.clear();
    celStukken_.clear();
    nx_ = ny_ = 0;
    // The places along the axis added up as IfcOpAs adds them, so that they come out the same to the last bit.
    double voor = 0.0, schaal = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const TIFCAsStuk& s = as[k];
        voor_[k] = voor;
        voor += stukLengte(s);
        alle_[k] = static_cast<std::uint32_t>(k);
        schaal = std::max({schaal, std::fabs(s.begin.X), std::fabs(s.begin.Y), std::fabs(s.eind.X), std::fabs(s.eind.Y),
                           std::fabs(s.midden.X) + s.straal, std::fabs(s.midden.Y) + s.straal});
    }
    // Rounding moves the points and distances IfcOpAs computes by far less than this.
    marge_ = 1e-9 * schaal + 1e-9;
    if (!std::isfinite(marge_)) return static_cast<long long>(n);
    for (std::size_t k = 0; k < n; ++k) {
        const TIFCAsStuk& s = as[k];
        Kader& kd = kaders_[k];
        double x0 = std::min(s.begin.X, s.eind.X), x1 = std::max(s.begin.X, s.eind.X);
        double y0 = std::min(s.begin.Y, s.eind.Y), y1 = std::max(s.begin.Y, s.eind.Y);
        const auto neem = [&](double x, double y) {
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        };
        kd.px[0] = s.begin.X, kd.py[0] = s.begin.Y;
        kd.px[1] = s.eind.X, kd.py[1] = s.eind.Y;
        kd.punten = 2;
        if (s.zwaai != 0.0) {
            // The arc as stukPunt follows it: its ends and middle, and each quarter point within its sweep.
            const double L = stukLengte(s);
            for (const double u : {0.0, L, L / 2.0}) {
                const TIFCcoords q = stukPunt(s, u);
                neem(q.X, q.Y);
            }
            const TIFCcoords m = stukPunt(s, L / 2.0);
            kd.px[2] = m.X, kd.py[2] = m.Y;
            kd.punten = 3;
            const double a0 = std::atan2(s.begin.Y - s.midden.Y, s.begin.X - s.midden.X);
            for (int q = 0; q < 4; ++q) {
                double d = std::fmod(s.zwaai > 0.0 ? q * kwart - a0 : a0 - q * kwart, tweePi);
                if (d < 0.0) d += tweePi;
                if (!(d <= std::fabs(s.zwaai) + 1e-9) && !(d >= tweePi - 1e-9)) continue;
                const double cx[4] = {1, 0, -1, 0}, cy[4] = {0, 1, 0, -1};
                neem(s.midden.X + cx[q] * s.straal, s.midden.Y + cy[q] * s.straal);
            }
        }
        kd.x0 = x0 - marge_, kd.x1 = x1 + marge_, kd.y0 = y0 - marge_, kd.y1 = y1 + marge_;
    }
    if (n <= ZoekerMinStukken) return static_cast<long long>(n);

    // The grid: over the boxes of all segments with room around them, in about 8 cells per segment.
    double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
    for (const Kader& kd : kaders_) {
        bx0 = std::min(bx0, kd.x0), by0 = std::min(by0, kd.y0);
        bx1 = std::max(bx1, kd.x1), by1 = std::max(by1, kd.y1);
    }
    const double rand = std::max(1000.0, 0.25 * std::max(bx1 - bx0, by1 - by0));
    const double W = bx1 - bx0 + 2.0 * rand, H = by1 - by0 + 2.0 * rand;
    const double doel = std::clamp(8.0 * static_cast<double>(n), 16.0, 2048.0);
    const double cel = std::sqrt(W * H / doel);
    if (!std::isfinite(W * H) || !(cel > 0.0) || !std::isfinite(cel)) return static_cast<long long>(n);
    gx0_ = bx0 - rand;
    gy0_ = by0 - rand;
    cel_ = cel;
    nx_ = static_cast<int>(std::clamp(std::ceil(W / cel), 1.0, 256.0));
    ny_ = static_cast<int>(std::clamp(std::ceil(H / cel), 1.0, 256.0));
    celBegin_.reserve(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_) + 1);
    celBegin_.push_back(0);
    for (int j = 0; j < ny_; ++j)
        for (int i = 0; i < nx_; ++i) {
            // The cell, a little larger so that a point that rounding puts in it lies within.
            const double e = 1e-9 * cel + marge_;
            const double cx0 = gx0_ + i * cel - e, cx1 = gx0_ + (i + 1) * cel + e;
            const double cy0 = gy0_ + j * cel - e, cy1 = gy0_ + (j + 1) * cel + e;
            const double mx = (cx0 + cx1) / 2.0, my = (cy0 + cy1) / 2.0;
            const double half = std::hypot(cx1 - cx0, cy1 - cy0) / 2.0;
            const double eps = marge_ + 1e-9 * (std::fabs(mx) + std::fabs(my) + 2.0 * half);
            // No point of the cell lies farther from its nearest segment than this.
            double U = 1e300;
            for (const Kader& kd : kaders_)
                for (int q = 0; q < kd.punten; ++q) {
                    const double dx = kd.px[q] - mx, dy = kd.py[q] - my;
                    U = std::min(U, std::sqrt(dx * dx + dy * dy));
                }
            U += half + 2.0 * eps;
            for (std::size_t k = 0; k < n; ++k) {
                const Kader& kd = kaders_[k];
                if (zoekerKadersTussen(cx0, cy0, cx1, cy1, kd.x0, kd.y0, kd.x1, kd.y1) <= U + eps)
                    celStukken_.push_back(static_cast<std::uint32_t>(k));
            }
            celBegin_.push_back(static_cast<std::uint32_t>(celStukken_.size()));
        }
    return static_cast<long long>(n) * nx_ * ny_;
}

double IfcAsZoeker::opLijst(const TIFCcoords& p, const std::uint32_t* lijst, std::size_t n, double* links) const {
    const std::vector<TIFCAsStuk>& as = *as_;
    const double eps = marge_ + 1e-9 * (std::fabs(p.X) + std::fabs(p.Y));
    // The nearest segment lies no farther than the nearest of the segments' own points.
    double U = 1e300;
    for (std::size_t i = 0; i < n; ++i) {
        const Kader& kd = kaders_[lijst[i]];
        for (int q = 0; q < kd.punten; ++q) {
            const double dx = p.X - kd.px[q], dy = p.Y - kd.py[q];
            U = std::min(U, std::sqrt(dx * dx + dy * dy));
        }
    }
    U += eps;
    // The segments that may lie that near, in the axis's order and measured as IfcOpAs measures them: the first of
    // the least distance wins, as there.
    double beste = 1e300, plek = 0.0, zij = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = lijst[i];
        const Kader& kd = kaders_[k];
        if (zoekerKaderAfstand(kd.x0, kd.y0, kd.x1, kd.y1, p.X, p.Y) - eps > U) continue;
        const StukMaatAs m = maatOpStuk(as[k], p);
        if (m.afstand < beste) {
            beste = m.afstand;
            plek = voor_[k] + m.langs;
            zij = m.links;
        }
    }
    if (links != nullptr) *links = zij;
    return plek;
}

double IfcAsZoeker::op(const TIFCcoords& p, double* links, long long& werk) const {
    const std::size_t n = as_ == nullptr ? 0 : as_->size();
    if (n == 0 || !std::isfinite(marge_) || !(std::fabs(p.X) <= ZoekerVerste) || !(std::fabs(p.Y) <= ZoekerVerste)) {
        werk -= static_cast<long long>(std::max<std::size_t>(n, 1));
        if (n == 0) {
            if (links != nullptr) *links = 0.0;
            return 0.0;
        }
        return IfcOpAs(*as_, p, links);
    }
    if (nx_ > 0) {
        const double fx = std::floor((p.X - gx0_) / cel_), fy = std::floor((p.Y - gy0_) / cel_);
        if (fx >= 0.0 && fx < nx_ && fy >= 0.0 && fy < ny_) {
            const std::size_t c =
                static_cast<std::size_t>(fy) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(fx);
            const std::size_t van = celBegin_[c], tot = celBegin_[c + 1];
            werk -= static_cast<long long>(std::max<std::size_t>(tot - van, 1));
            return opLijst(p, celStukken_.data() + van, tot - van, links);
        }
    }
    werk -= static_cast<long long>(n);
    return opLijst(p, alle_.data(), n, links);
}

bool IfcVolgAs(const std::vector<TIFCAsStuk>& as, const std::vector<IfcAsRaam>& ramen, double binnenLinks,
               double binnenRechts, std::size_t max, std::vector<TIFCcoords>& punten, std::vector<TIFCcoords>& links) {
    punten.clear();
    links.clear();
    if (as.empty() || max < 1) return false;
    // Each piece as stretches along it (millimetres from its start): a window's stretch to be carried by one chord
    // (vast), or a free stretch followed by `n` equal chords.
    struct Stuk {
        std::size_t stuk;
        double van, tot;
        bool vast;
        std::size_t n = 1;
    };
    std::vector<Stuk> delen;
    std::vector<std::pair<double, double>> vakken;
    double voor = 0.0;
    std::size_t vrij = 0, vastAantal = 0;
    for (std::size_t k = 0; k < as.size(); ++k) {
        const TIFCAsStuk& s = as[k];
        const double L = stukLengte(s);
        if (!std::isfinite(L)) return false;
        if (s.zwaai == 0.0) {
            delen.push_back({k, 0.0, L, true});
            ++vastAantal;
            voor += L;
            continue;
        }
        // The windows whose middle lies on this arc: a chord across the angle that holds the window's width (on the
        // face nearer the centre) and the opening's extent.
        vakken.clear();
        const double binnen = s.zwaai > 0.0 ? binnenLinks : binnenRechts;
        const double r = std::max(s.straal - std::max(binnen, 0.0), s.straal * 0.01);
        for (const IfcAsRaam& raam : ramen) {
            const double midden = (raam.van + raam.tot) / 2.0 - voor;
            if (!std::isfinite(midden) || midden < 0.0 || midden > L || vakken.size() >= max) continue;
            const double breed = raam.breedte > 0.0 ? raam.breedte : raam.tot - raam.van;
            const double half = s.straal * std::asin(std::min(1.0, (breed / 2.0 + IfcRaamMarge) / r));
            const double van = std::max(0.0, std::min(raam.van - voor, midden - half));
            const double tot = std::min(L, std::max(raam.tot - voor, midden + half));
            if (std::isfinite(van) && std::isfinite(tot)) vakken.emplace_back(van, tot);
        }
        std::sort(vakken.begin(), vakken.end());
        double u = 0.0;
        for (std::size_t i = 0; i < vakken.size(); ++i) {
            auto [van, tot] = vakken[i];
            // Windows whose stretches overlap or nearly touch share one chord.
            while (i + 1 < vakken.size() && vakken[i + 1].first <= tot + IfcMinKoorde)
                tot = std::max(tot, vakken[++i].second);
            if (van - u < IfcMinKoorde) van = u;
            if (L - tot < IfcMinKoorde) tot = L;
            if (van > u) {
                delen.push_back({k, u, van, false});
                ++vrij;
            }
            delen.push_back({k, van, tot, true});
            ++vastAantal;
            u = tot;
        }
        if (u < L) {
            delen.push_back({k, u, L, false});
            ++vrij;
        }
        voor += L;
    }
    if (vastAantal + vrij > max) return false;
    // The free stretches' chords by the limits; beyond `max` in all, each gets its share.
    std::size_t gewenst = 0;
    for (Stuk& d : delen)
        if (!d.vast) {
            const TIFCAsStuk& s = as[d.stuk];
            d.n = boogKoorden(s.straal, (d.tot - d.van) / s.straal, max);
            gewenst += d.n;
        }
    if (vastAantal + gewenst > max) {
        const double deel = static_cast<double>(max - vastAantal) / static_cast<double>(gewenst);
        for (Stuk& d : delen)
            if (!d.vast) d.n = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(d.n * deel)));
    }
    TIFCcoords l;
    punten.push_back(stukPunt(as.front(), 0.0, &l));
    links.push_back(l);
    for (std::size_t di = 0; di < delen.size(); ++di) {
        const Stuk& d = delen[di];
        const TIFCAsStuk& s = as[d.stuk];
        // Where two pieces meet at an angle, the vector left of the axis is their mitre: the same offset along it
        // lies on the offsets of both pieces, so that faces moved along it still meet.
        const bool hoek = d.stuk + 1 < as.size() && (di + 1 == delen.size() || delen[di + 1].stuk != d.stuk);
        for (std::size_t j = 1; j <= d.n; ++j) {
            const TIFCcoords p =
                stukPunt(s, d.van + (d.tot - d.van) * static_cast<double>(j) / static_cast<double>(d.n), &l);
            if (!IfcBinnenMaat(p)) return false;
            if (hoek && j == d.n) {
                TIFCcoords l2;
                stukPunt(as[d.stuk + 1], 0.0, &l2);
                const double c = IFCcoordsInproduct(l, l2);
                if (c < std::cos(0.5 * std::numbers::pi / 180.0) && c > -0.8)
                    l = IFCcoordsMaal(IFCcoordsPlus(l, l2), 1.0 / (1.0 + c));
            }
            // Ends closer than the shortest chord are one point.
            if (std::hypot(p.X - punten.back().X, p.Y - punten.back().Y) < IfcMinKoorde) {
                if (punten.size() > 1) {
                    punten.back() = p;
                    links.back() = l;
                }
                continue;
            }
            punten.push_back(p);
            links.push_back(l);
        }
    }
    return punten.size() >= 2 && punten.size() <= max + 1;
}

bool IfcAlsAanzicht(const std::vector<TIFCcoords>& omtrek, const TIFCcoords& O, const TIFCcoords& X,
                    const TIFCcoords& Y, const TIFCcoords& Z, const TIFCcoords& richting, double diepte,
                    const TIFCcoords& omhoog, IfcAanzicht& uit) {
    const TIFCcoords op = IFCcoordsNormeer(omhoog), d = IFCcoordsNormeer(richting), n = IFCcoordsNormeer(Z);
    if (omtrek.size() < 2 || !(diepte > 0.0) || !std::isfinite(diepte) || !(IFCcoordsLengte(op) > 0.5) ||
        !(IFCcoordsLengte(d) > 0.5) || !(IFCcoordsLengte(n) > 0.5))
        return false;
    // Within 1 degree of horizontal, and leaving the profile's plane (an extrusion along the plane is no wall).
    if (!(std::fabs(IFCcoordsInproduct(d, op)) <= std::sin(std::numbers::pi / 180.0))) return false;
    if (!(std::fabs(IFCcoordsInproduct(d, n)) >= 0.1)) return false;
    const TIFCcoords h = IFCcoordsNormeer(IFCcoordsKruis(op, n)); // the plane's horizontal line
    if (!(IFCcoordsLengte(h) > 0.5)) return false;
    const TIFCcoords links = IFCcoordsKruis(op, h);
    double smin = 1e300, smax = -1e300, zmin = 1e300, zmax = -1e300;
    for (const TIFCcoords& p : omtrek) {
        const TIFCcoords q = IFCcoordsPlus(O, IFCcoordsPlus(IFCcoordsMaal(X, p.X), IFCcoordsMaal(Y, p.Y)));
        smin = std::min(smin, langsAs(q, h));
        smax = std::max(smax, langsAs(q, h));
        zmin = std::min(zmin, langsAs(q, op));
        zmax = std::max(zmax, langsAs(q, op));
    }
    if (!std::isfinite(smax - smin) || !std::isfinite(zmax - zmin) || !(smax > smin) || !(zmax > zmin)) return false;
    // The profile's origin brought down to the lowest level, then along the horizontal line to both extremes.
    const TIFCcoords basis = IFCcoordsPlus(O, IFCcoordsMaal(op, zmin - langsAs(O, op)));
    uit.begin = IFCcoordsPlus(basis, IFCcoordsMaal(h, smin - langsAs(basis, h)));
    uit.eind = IFCcoordsPlus(basis, IFCcoordsMaal(h, smax - langsAs(basis, h)));
    uit.links = links;
    uit.hoogte = zmax - zmin;
    const double ver = diepte * IFCcoordsInproduct(d, links);
    uit.vlakMin = std::min(0.0, ver);
    uit.vlakMax = std::max(0.0, ver);
    return eindigIfckrommen(uit.begin) && eindigIfckrommen(uit.eind) && std::isfinite(ver);
}

} // namespace qv
