// Profile outlines made of curves, read as points in order along the curve, and a wall extruded sideways read as
// its elevation.
#include "io/ifckrommen.h"

#include "io/ifctekst.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace qv {

// Turns the curve records of an IFC file into lists of points, and reads a profile extruded
// sideways as an elevation. A curve number enters through IfcKrommePunten; krommePunten then picks
// a reader by record type and calls itself for the segments of a composite curve. The readers
// append to one shared vector and draw on one shared work budget, so a failure deep down ends the
// whole curve. Circle trims given as parameters are multiplied by this factor, so it must hold the
// current file's value before curves are read. IfcAlsAanzicht stands apart: it needs only the
// outline and axes handed to it.
double IFCHoekFactor = 1.0;

namespace {

using std::string_view;

// Composite curves within composite curves are followed this deep.
constexpr int MaxKrommeDiepte = 8;
// An arc is followed in steps whose chord lies at most this far (millimetres) inside the arc, and in at most this
// many steps.
constexpr double BoogTolerantie = 0.05;
constexpr int MaxBoogStappen = 4096;

// The number is an index into IFCIndex, whose entry is the record's position in IFCLines. The
// result refers into that table, so it holds only while the table stays in place.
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
    // The copy drops its record number and carries 0, as the points calculated here do.
    p.IFCnr = 0;
    return eindigIfckrommen(p);
}

// A direction as a unit vector; false when the number names none or it has no length.
bool richtingIfckrommen(int nr, TIFCcoords& r) {
    const int i = ZoekIFCDirection(nr);
    if (i == 0) return false;
    r = IFCcoordsNormeer(IFCDirections[static_cast<std::size_t>(i)]);
    r.IFCnr = 0;
    // A unit vector has length 1, so 0.5 separates a normalised direction from one without length;
    // a NaN length fails the test too.
    return IFCcoordsLengte(r) > 0.5;
}

// The number inside the brackets of a typed value ("ifcparametervalue(90.)").
bool getalTussenHaakjes(string_view tekst, double& v) {
    // First opening and last closing bracket: in "ifcparametervalue(90.)" they stand at 17 and 21,
    // which leaves the three characters "90.". Empty brackets are refused.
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
            // Without its Z the direction may be shorter than 1, so it is normalised again. One
            // that pointed purely along Z has nothing left, and the default X axis stays.
            x.Z = 0.0;
            x = IFCcoordsNormeer(x);
            if (IFCcoordsLengte(x) > 0.5) c.X = x;
        }
        // X turned a quarter anticlockwise, so that angles grow from X towards Y: X (0, 1) gives Y
        // (-1, 0).
        c.Y = {-c.X.Y, c.X.X, 0.0, 0};
        return true;
    }
    if (soort == "ifcaxis2placement3d") {
        TIFCcoords z, x, Z;
        // Either direction may be absent; the two flags tell IFCAssenUitRichtingen which of them
        // were read.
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

// Reads up to two entries, in either order. An unreadable entry is passed over, and the trim fails
// only when neither gives a value.
bool leesTrimming(string_view veld, Trimming& t) {
    veld = ifc::TrimBlanks(veld);
    if (veld.size() < 2 || veld.front() != '(' || veld.back() != ')') return false;
    const string_view binnen = veld.substr(1, veld.size() - 2);
    for (int k = 1; k <= 2; ++k) {
        const string_view v = ifc::StepVeld(binnen, k);
        int nr = 0;
        if (v.starts_with("#")) {
            // The point may be overwritten even when it is then refused, so only the flag tells
            // whether it can be used.
            if (ifc::LeesVerwijzing(v, nr) && puntIfckrommen(nr, t.punt)) t.metPunt = true;
        } else if (v.starts_with("ifcparametervalue(") && getalTussenHaakjes(v, t.parameter)) {
            t.metParameter = true;
        }
    }
    return t.metPunt || t.metParameter;
}

// Callers pass --werk, so a step is paid for before the test.
bool volKromme(const std::vector<TIFCcoords>& uit, std::size_t max, long long werk) {
    return uit.size() >= max || werk <= 0;
}

// An arc of a circle of radius r from angle a0, through `zwaai` radians (0 < zwaai <= 2 pi), anticlockwise in the
// circle's axes when `oplopend`, else clockwise: its ends, its quarter points and enough points between.
bool boogPunten(const Cirkelvlak& c, double r, double a0, double zwaai, bool oplopend, std::vector<TIFCcoords>& uit,
                long long& werk, std::size_t max) {
    constexpr double tweePi = 2.0 * std::numbers::pi, kwart = std::numbers::pi / 2.0;
    if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(a0) || !(zwaai > 0.0) || !(zwaai <= tweePi)) return false;
    // A chord over angle s lies r(1 - cos(s/2)) inside the arc; solved for s this gives the step.
    // Radius 1000 gives about 0.02 radians, so a whole circle takes 315 steps. At a radius within
    // the tolerance the arccosine could leave its domain, hence the fixed quarter turn.
    const double stap =
        r > BoogTolerantie ? 2.0 * std::acos(1.0 - BoogTolerantie / r) : std::numbers::pi / 2.0; // chord's sagitta
    // For a huge radius the step can round to zero; the lower bound keeps the division finite
    // before the count is capped.
    const double n = std::clamp(std::ceil(zwaai / std::max(stap, 1e-9)), 1.0, double{MaxBoogStappen});
    std::vector<double> voortgang; // along the arc from a0, radians
    voortgang.reserve(static_cast<std::size_t>(n) + 6);
    for (int i = 0; i <= static_cast<int>(n); ++i)
        voortgang.push_back(zwaai * i / n);
    for (int k = 0; k < 4; ++k) {
        // How far along the arc the circle's axis directions lie, brought into one turn.
        // Anticlockwise from 0.5 through 2 radians, the quarter at 1.571 lies at 1.071 and is
        // added, while the one at 0 lies at 5.783 and falls outside.
        double q = std::fmod(oplopend ? k * kwart - a0 : a0 - k * kwart, tweePi);
        if (q < 0.0) q += tweePi;
        // Strict bounds, because both ends of the arc are already in the list.
        if (q > 0.0 && q < zwaai) voortgang.push_back(q);
    }
    std::sort(voortgang.begin(), voortgang.end());
    // Tested before anything is appended, quarter points included, so an arc that does not fit
    // adds no points.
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

// One unreadable point fails the whole polyline. Repeated points are kept, so a closed outline
// still ends on its first point.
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

// A trimmed line or circle, from its first trim to its second; a point trim is taken before a parameter unless the
// curve names the parameter as its master representation.
bool getrimdeKromme(string_view w, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max) {
    Trimming t1, t2;
    if (!leesTrimming(ifc::StepVeld(w, 2), t1) || !leesTrimming(ifc::StepVeld(w, 3), t2)) return false;
    const string_view zin = ifc::StepVeld(w, 4);
    if (zin != ".t." && zin != ".f.") return false;
    const bool parameterEerst = ifc::StepVeld(w, 5) == ".parameter.";
    // A trim with only one form uses that form whatever the master representation says; the
    // preference decides only when both were read.
    const auto doorPunt = [&](const Trimming& t) { return t.metPunt && (!t.metParameter || !parameterEerst); };
    const TIFCline& basis = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 1)));
    const string_view bw = basis.IFCObjectValue();
    if (basis.IFCObjectType() == "ifcline") {
        TIFCcoords O, r;
        double grootte = 0.0;
        const TIFCline& vec = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(bw, 2)));
        // A failure is only noted here, since trims given as points do not need the line itself.
        const bool lijn = puntIfckrommen(ifc::Verwijzing(ifc::StepVeld(bw, 1)), O) &&
                          vec.IFCObjectType() == "ifcvector" &&
                          richtingIfckrommen(ifc::Verwijzing(ifc::StepVeld(vec.IFCObjectValue(), 1)), r) &&
                          IFCLengteInMm(ifc::StepVeld(vec.IFCObjectValue(), 2), grootte);
        for (const Trimming* t : {&t1, &t2}) {
            TIFCcoords p = t->punt;
            if (!doorPunt(*t)) {
                if (!lijn) return false;
                // The parameter counts in lengths of the vector: with a magnitude of 1000 mm,
                // parameter 2.5 lies 2500 mm from the line's origin.
                p = IFCcoordsPlus(O, IFCcoordsMaal(r, grootte * t->parameter));
            }
            if (!eindigIfckrommen(p) || volKromme(uit, max, --werk)) return false;
            uit.push_back(p);
        }
        return true;
    }
    if (basis.IFCObjectType() == "ifccircle") {
        Cirkelvlak c;
        double r = 0.0;
        if (!cirkelvlakVan(ifc::Verwijzing(ifc::StepVeld(bw, 1)), c) || !IFCLengteInMm(ifc::StepVeld(bw, 2), r))
            return false;
        // Of a point trim only the direction from the centre counts: a point slightly off the
        // circle still gives an end at radius r.
        const auto hoek = [&](const Trimming& t) {
            if (!doorPunt(t)) return t.parameter * IFCHoekFactor;
            const TIFCcoords v = IFCcoordsMin(t.punt, c.O);
            return std::atan2(IFCcoordsInproduct(v, c.Y), IFCcoordsInproduct(v, c.X));
        };
        const double a0 = hoek(t1), a1 = hoek(t2);
        if (!std::isfinite(a0) || !std::isfinite(a1)) return false;
        const bool oplopend = zin == ".t.";
        constexpr double tweePi = 2.0 * std::numbers::pi;
        // The turn from first to second trim in the given sense. From 350 to 10 degrees
        // anticlockwise the difference is -340, which becomes 20; clockwise it is 340.
        double zwaai = std::fmod(oplopend ? a1 - a0 : a0 - a1, tweePi);
        if (zwaai < 0.0) zwaai += tweePi;
        if (zwaai < 1e-12) zwaai = tweePi; // equal trims: the whole circle
        return boogPunten(c, r, std::fmod(a0, tweePi), zwaai, oplopend, uit, werk, max);
    }
    return false;
}

// The depth limit also ends a composite curve that refers back to itself. Each record costs 1 plus
// a sixteenth of its length, so length 160 costs 11. On failure points may remain in the vector;
// IfcKrommePunten removes them.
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
    if (soort != "ifccompositecurve") return false;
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
        // Marks where this segment starts, so that a reversal leaves earlier segments alone: with
        // 5 points present and 3 added, only places 5 to 7 turn round. Where segments meet, both
        // end points are kept.
        const std::size_t begin = uit.size();
        if (!krommePunten(ifc::Verwijzing(ifc::StepVeld(seg.IFCObjectValue(), 3)), uit, werk, max, diepte + 1))
            return false;
        if (zelfdeZin == ".f.") std::reverse(uit.begin() + static_cast<std::ptrdiff_t>(begin), uit.end());
        ++segmenten;
    }
    return segmenten > 0;
}

// A point's distance along a unit direction.
double langsAs(const TIFCcoords& p, const TIFCcoords& as) {
    return IFCcoordsInproduct(p, as);
}

} // namespace

// Tries the conversion factor first, then the unit's name, and falls back on radians.
double IFCBepaalHoekFactor() {
    const TIFCline* eenheid = IFCProjectEenheid([](const TIFCline& e) {
        return ifc::StepVeld(e.IFCObjectValue(), 2) == ".planeangleunit." &&
               (e.IFCObjectType() == "ifcsiunit" || e.IFCObjectType() == "ifcconversionbasedunit");
    });
    if (eenheid == nullptr || eenheid->IFCObjectType() == "ifcsiunit") return 1.0; // the radian
    const string_view w = eenheid->IFCObjectValue();
    const TIFCline& maat = regelIfckrommen(ifc::Verwijzing(ifc::StepVeld(w, 4)));
    double f = 0.0;
    // The bounds refuse zero, negative and absurd factors, so that the name can still decide.
    if (maat.IFCObjectType() == "ifcmeasurewithunit" &&
        getalTussenHaakjes(ifc::StepVeld(maat.IFCObjectValue(), 1), f) && f > 1e-9 && f < 1e3)
        return f;
    const string_view naam = ifc::StepVeld(w, 3);
    if (naam == "'degree'") return std::numbers::pi / 180.0;
    if (naam == "'grad'" || naam == "'gon'") return std::numbers::pi / 200.0;
    return 1.0;
}

// The vector may already hold points: they survive a failure, but they count towards max. Work
// spent on a failed curve is not given back.
bool IfcKrommePunten(int nr, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max) {
    const std::size_t voor = uit.size();
    if (krommePunten(nr, uit, werk, max, 0)) return true;
    uit.resize(voor);
    return false;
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
    // The sine of the angle between extrusion and profile plane: 0.1 asks for at least about 5.7
    // degrees.
    if (!(std::fabs(IFCcoordsInproduct(d, n)) >= 0.1)) return false;
    const TIFCcoords h = IFCcoordsNormeer(IFCcoordsKruis(op, n)); // the plane's horizontal line
    // A profile lying flat has its normal along the up direction, so the cross product vanishes
    // and there is no horizontal line.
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
    // Adds only the distance still lacking: with smin 1000 and the base point at 300 along the
    // line, it moves 700.
    uit.begin = IFCcoordsPlus(basis, IFCcoordsMaal(h, smin - langsAs(basis, h)));
    uit.eind = IFCcoordsPlus(basis, IFCcoordsMaal(h, smax - langsAs(basis, h)));
    uit.links = links;
    uit.hoogte = zmax - zmin;
    // Only the part of the depth square to the facade line counts: 300 mm at 60 degrees to the
    // left vector gives 150. Extrusion to the right gives a negative offset, so the faces are put
    // in order below.
    const double ver = diepte * IFCcoordsInproduct(d, links);
    uit.vlakMin = std::min(0.0, ver);
    uit.vlakMax = std::max(0.0, ver);
    return eindigIfckrommen(uit.begin) && eindigIfckrommen(uit.eind) && std::isfinite(ver);
}

} // namespace qv
