// The shapes of walls and windows beyond the faceted body: a wall's 'Axis' curve and extruded body, its thickness
// from its material layers or its profile, a window's overall size and the opening it fills, with that opening's
// corners in world coordinates and the wall the opening voids.
#include "io/ifcbestand.h"

#include "io/ifctekst.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace qv {

namespace {

using std::string_view;

const TIFCline& regelVan(int nr) {
    return IFCLines[static_cast<std::size_t>(IFCIndex[nr])];
}

const TIFCcoords& punt(int nr) {
    return IFCcartesianpoints[static_cast<std::size_t>(ZoekIFCCartesianPoint(nr))];
}

// A direction as a unit vector; found false when it is missing or has no length.
TIFCcoords richting(int nr, bool& gevonden) {
    const int i = ZoekIFCDirection(nr);
    const TIFCcoords r = IFCcoordsNormeer(IFCDirections[static_cast<std::size_t>(i)]);
    gevonden = i != 0 && IFCcoordsLengte(r) > 0.0;
    return r;
}

// A length written in the file, in millimetres; false when the field does not read as a finite number.
bool lengte(string_view veld, double& mm) {
    double v = 0.0;
    if (veld.empty() || veld == "$" || !ifc::LeesGetal(veld, v)) return false;
    v *= IFCLengteFactor;
    if (!std::isfinite(v)) return false;
    mm = v;
    return true;
}

// The references of a bracketed list, in order.
void verwijzingen(string_view lijst, std::vector<int>& uit) {
    static std::string kaal;
    uit.clear();
    ifc::ZonderHaakjes(lijst, kaal);
    ifc::Velden velden(kaal);
    string_view v;
    int nr = 0;
    while (velden.volgende(v))
        if (ifc::LeesVerwijzing(v, nr)) uit.push_back(nr);
}

// An axis placement in 3D: origin and unit axes.
struct Stelsel {
    TIFCcoords O, X{1, 0, 0, 0}, Y{0, 1, 0, 0}, Z{0, 0, 1, 0};
    TIFCcoords naar(const TIFCcoords& p) const {
        return IFCcoordsPlus(
            O, IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(X, p.X), IFCcoordsMaal(Y, p.Y)), IFCcoordsMaal(Z, p.Z)));
    }
    TIFCcoords draai(const TIFCcoords& v) const {
        return IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(X, v.X), IFCcoordsMaal(Y, v.Y)), IFCcoordsMaal(Z, v.Z));
    }
};

Stelsel stelsel3D(int nr) {
    Stelsel s;
    const TIFCaxis2placement3D& a = IFCAxis2Placements[static_cast<std::size_t>(ZoekIFCAxis2Placement3D(nr))];
    s.O = punt(a.IFCcartesianPointNr);
    s.O.IFCnr = 0;
    bool metAs = false, metRef = false;
    const TIFCcoords z = richting(a.IFCDirectionNr1, metAs), x = richting(a.IFCDirectionNr2, metRef);
    IFCAssenUitRichtingen(z, x, metAs, metRef, s.X, s.Y, s.Z);
    return s;
}

// An extruded rectangle or other profile: what the import needs of an IfcExtrudedAreaSolid.
struct Extrusie {
    bool gevonden = false;
    Stelsel positie;     // the solid's own position
    TIFCcoords richting; // unit extrusion direction, in the solid's axes
    double diepte = 0.0; // millimetres
    bool rechthoek = false;
    double xDim = 0.0, yDim = 0.0;             // millimetres
    TIFCcoords profielO, profielX{1, 0, 0, 0}; // the rectangle's centre and its X direction in the solid's XY plane
};

// The extruded solid of a body item, also as the first operand of a clipping or boolean result (to a limited depth).
Extrusie extrusieVan(int itemNr, int diepte = 0) {
    Extrusie e;
    const TIFCline& item = regelVan(itemNr);
    const string_view soort = item.IFCObjectType();
    const string_view w = item.IFCObjectValue();
    if ((soort == "ifcbooleanclippingresult" || soort == "ifcbooleanresult") && diepte < 16)
        return extrusieVan(ifc::Verwijzing(ifc::StepVeld(w, 2)), diepte + 1);
    if (soort != "ifcextrudedareasolid") return e;
    double d = 0.0;
    if (!lengte(ifc::StepVeld(w, 4), d) || d <= 0.0) return e;
    bool metRichting = false;
    e.richting = richting(ifc::Verwijzing(ifc::StepVeld(w, 3)), metRichting);
    if (!metRichting) e.richting = {0, 0, 1, 0};
    e.diepte = d;
    e.positie = stelsel3D(ifc::Verwijzing(ifc::StepVeld(w, 2)));
    e.gevonden = true;
    const TIFCline& profiel = regelVan(ifc::Verwijzing(ifc::StepVeld(w, 1)));
    const string_view pw = profiel.IFCObjectValue();
    if (profiel.IFCObjectType() == "ifcrectangleprofiledef" && lengte(ifc::StepVeld(pw, 4), e.xDim) &&
        lengte(ifc::StepVeld(pw, 5), e.yDim)) {
        e.rechthoek = e.xDim > 0.0 && e.yDim > 0.0;
        const TIFCline& pos = regelVan(ifc::Verwijzing(ifc::StepVeld(pw, 3)));
        if (pos.IFCObjectType() == "ifcaxis2placement2d") {
            e.profielO = punt(ifc::Verwijzing(ifc::StepVeld(pos.IFCObjectValue(), 1)));
            e.profielO.Z = 0.0;
            e.profielO.IFCnr = 0;
            bool metRef = false;
            TIFCcoords x = richting(ifc::Verwijzing(ifc::StepVeld(pos.IFCObjectValue(), 2)), metRef);
            x.Z = 0.0;
            x = IFCcoordsNormeer(x);
            if (metRef && IFCcoordsLengte(x) > 0.0) e.profielX = x;
        }
    }
    return e;
}

// The point of a trimming select: a cartesian point when one is named, else the parameter on the line.
bool trimPunt(string_view select, const TIFCcoords& oorsprong, const TIFCcoords& vector, TIFCcoords& uit) {
    std::vector<int> nrs;
    verwijzingen(select, nrs);
    for (int nr : nrs)
        if (ZoekIFCCartesianPoint(nr) != 0) {
            uit = punt(nr);
            uit.IFCnr = 0;
            return true;
        }
    const std::size_t p = select.find("ifcparametervalue(");
    if (p == string_view::npos) return false;
    string_view rest = select.substr(p + 18);
    rest = rest.substr(0, rest.find(')'));
    double t = 0.0;
    if (!ifc::LeesGetal(ifc::TrimBlanks(rest), t) || !std::isfinite(t)) return false;
    uit = IFCcoordsPlus(oorsprong, IFCcoordsMaal(vector, t));
    return true;
}

// The two ends of an axis curve: a polyline's first and last point, or a trimmed line's trimming points.
bool asEinden(int itemNr, TIFCcoords& a, TIFCcoords& b) {
    const TIFCline& item = regelVan(itemNr);
    const string_view w = item.IFCObjectValue();
    std::vector<int> nrs;
    if (item.IFCObjectType() == "ifcpolyline") {
        verwijzingen(w, nrs);
        if (nrs.size() < 2) return false;
        a = punt(nrs.front());
        b = punt(nrs.back());
    } else if (item.IFCObjectType() == "ifctrimmedcurve") {
        const TIFCline& basis = regelVan(ifc::Verwijzing(ifc::StepVeld(w, 1)));
        TIFCcoords o, v;
        if (basis.IFCObjectType() == "ifcline") {
            o = punt(ifc::Verwijzing(ifc::StepVeld(basis.IFCObjectValue(), 1)));
            const TIFCline& vec = regelVan(ifc::Verwijzing(ifc::StepVeld(basis.IFCObjectValue(), 2)));
            double grootte = 0.0;
            bool metRichting = false;
            if (vec.IFCObjectType() == "ifcvector" && lengte(ifc::StepVeld(vec.IFCObjectValue(), 2), grootte))
                v = IFCcoordsMaal(richting(ifc::Verwijzing(ifc::StepVeld(vec.IFCObjectValue(), 1)), metRichting),
                                  grootte);
        }
        if (!trimPunt(ifc::StepVeld(w, 2), o, v, a) || !trimPunt(ifc::StepVeld(w, 3), o, v, b)) return false;
    } else {
        return false;
    }
    a.IFCnr = b.IFCnr = 0;
    return std::isfinite(IFCcoordsLengte(a)) && std::isfinite(IFCcoordsLengte(b));
}

// What the representations of a product's shape give.
struct Vorm {
    bool heeftAs = false;
    TIFCcoords asBegin, asEind;
    Extrusie body;
};

bool bevat(string_view s, string_view deel) {
    return s.find(deel) != string_view::npos;
}

Vorm vormVan(int vormNr) {
    Vorm v;
    const TIFCline& vorm = regelVan(vormNr);
    if (vorm.IFCObjectType() != "ifcproductdefinitionshape") return v;
    std::vector<int> reps, items;
    verwijzingen(ifc::StepVeld(vorm.IFCObjectValue(), 3), reps);
    for (int repNr : reps) {
        const TIFCline& rep = regelVan(repNr);
        if (rep.IFCObjectType() != "ifcshaperepresentation") continue;
        const string_view naam = ifc::StepVeld(rep.IFCObjectValue(), 2);
        const string_view soort = ifc::StepVeld(rep.IFCObjectValue(), 3);
        verwijzingen(ifc::StepVeld(rep.IFCObjectValue(), 4), items);
        const bool as = naam == "'axis'" || (bevat(soort, "curve") && !bevat(naam, "body"));
        for (int item : items) {
            if (as && !v.heeftAs) v.heeftAs = asEinden(item, v.asBegin, v.asEind);
            if (!as && !v.body.gevonden) v.body = extrusieVan(item);
        }
    }
    return v;
}

// The sum of the layer thicknesses of a material layer set, or of the set a usage names; -1 when none.
double laagDikte(int materiaalNr) {
    const TIFCline* m = &regelVan(materiaalNr);
    if (m->IFCObjectType() == "ifcmateriallayersetusage")
        m = &regelVan(ifc::Verwijzing(ifc::StepVeld(m->IFCObjectValue(), 1)));
    if (m->IFCObjectType() != "ifcmateriallayerset") return -1.0;
    std::vector<int> lagen;
    verwijzingen(ifc::StepVeld(m->IFCObjectValue(), 1), lagen);
    double som = 0.0;
    bool iets = false;
    for (int nr : lagen) {
        const TIFCline& laag = regelVan(nr);
        double d = 0.0;
        if (laag.IFCObjectType() != "ifcmateriallayer" || !lengte(ifc::StepVeld(laag.IFCObjectValue(), 2), d)) continue;
        som += d;
        iets = true;
    }
    return iets && std::isfinite(som) ? som : -1.0;
}

// The corners of an opening's extruded rectangle in world coordinates: the bottom four, then the top four.
int openingHoeken(int openingNr, TIFCcoords* hoeken) {
    const TIFCline& opening = regelVan(openingNr);
    if (opening.IFCObjectType() != "ifcopeningelement") return 0;
    const int plek = ZoekIFCLocalPlacement(ifc::Verwijzing(ifc::StepVeld(opening.IFCObjectValue(), 6)));
    if (plek == 0) return 0;
    const Vorm v = vormVan(ifc::Verwijzing(ifc::StepVeld(opening.IFCObjectValue(), 7)));
    const Extrusie& e = v.body;
    if (!e.gevonden || !e.rechthoek) return 0;
    const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(plek)];
    const TIFCcoords py{-e.profielX.Y, e.profielX.X, 0.0, 0};
    const TIFCcoords omhoog = IFCcoordsMaal(e.richting, e.diepte);
    const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 8; ++k) {
        TIFCcoords p = IFCcoordsPlus(e.profielO, IFCcoordsPlus(IFCcoordsMaal(e.profielX, su[k % 4] * e.xDim / 2),
                                                               IFCcoordsMaal(py, sv[k % 4] * e.yDim / 2)));
        if (k >= 4) p = IFCcoordsPlus(p, omhoog);
        hoeken[k] = IFCNaarWereld(pl, e.positie.naar(p));
        if (!std::isfinite(IFCcoordsLengte(hoeken[k]))) return 0;
    }
    return 8;
}

bool isWand(string_view soort) {
    return bevat(soort, "ifcwall");
}

} // namespace

void LeesIFCVormen() {
    // Relations that the walls and windows need, by the number of the related object.
    std::unordered_map<int, int> materiaalVan, openingVanRaam, wandVanOpening;
    for (int i = 1; i <= nrIFCLines; ++i) {
        const TIFCline& r = IFCLines[static_cast<std::size_t>(i)];
        const string_view soort = r.IFCObjectType();
        if (soort.size() < 17 || !soort.starts_with("ifcrel")) continue;
        const string_view w = r.IFCObjectValue();
        if (soort == "ifcrelassociatesmaterial") {
            std::vector<int> objecten;
            verwijzingen(ifc::StepVeld(w, 5), objecten);
            const int materiaal = ifc::Verwijzing(ifc::StepVeld(w, 6));
            for (int o : objecten)
                materiaalVan[o] = materiaal;
        } else if (soort == "ifcrelfillselement") {
            openingVanRaam[ifc::Verwijzing(ifc::StepVeld(w, 6))] = ifc::Verwijzing(ifc::StepVeld(w, 5));
        } else if (soort == "ifcrelvoidselement") {
            wandVanOpening[ifc::Verwijzing(ifc::StepVeld(w, 6))] = ifc::Verwijzing(ifc::StepVeld(w, 5));
        }
    }
    const auto gevonden = [](const std::unordered_map<int, int>& m, int nr) {
        const auto it = m.find(nr);
        return it == m.end() ? 0 : it->second;
    };

    for (int i = 1; i <= nrIFCObjects; ++i) {
        TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        const TIFCline& regel = regelVan(o.IFCnr);
        if (isWand(o.IFCObjectType)) {
            const Vorm v = vormVan(o.IFCProductDefitionShapeNr);
            o.HeeftAs = v.heeftAs;
            o.AsBegin = v.asBegin;
            o.AsEind = v.asEind;
            if (v.heeftAs) o.IFCLength = IFCcoordsLengte(IFCcoordsMin(v.asEind, v.asBegin));
            const Extrusie& e = v.body;
            o.HeeftExtrusie = e.gevonden;
            if (e.gevonden) {
                // The height the extrusion reaches in the wall's own axes.
                o.IFCHeight = std::fabs(e.positie.draai(e.richting).Z) * e.diepte;
            }
            const double laag = laagDikte(gevonden(materiaalVan, o.IFCnr));
            if (laag > 0.0) {
                o.IFCWidth = laag;
            } else if (e.gevonden && e.rechthoek) {
                // The profile's dimension across the axis (its Y dimension when there is no axis).
                double dikte = e.yDim;
                if (v.heeftAs) {
                    const TIFCcoords as = IFCcoordsNormeer(IFCcoordsMin(v.asEind, v.asBegin));
                    const TIFCcoords px = e.positie.draai(e.profielX);
                    if (std::fabs(IFCcoordsInproduct(as, px)) < std::sqrt(0.5)) dikte = e.xDim;
                }
                o.IFCWidth = dikte;
            }
        } else if (o.IFCObjectType == "ifcwindow") {
            // The overall height and width, the 9th and 10th argument; they override properties such as sill
            // heights.
            double w = 0.0, h = 0.0;
            if (lengte(ifc::StepVeld(regel.IFCObjectValue(), 9), h)) o.IFCHeight = h;
            if (lengte(ifc::StepVeld(regel.IFCObjectValue(), 10), w)) o.IFCWidth = w;
            o.IFCOpeningNr = gevonden(openingVanRaam, o.IFCnr);
            o.IFCWandNr = o.IFCOpeningNr != 0 ? gevonden(wandVanOpening, o.IFCOpeningNr) : 0;
            o.nrOpeningHoeken = o.IFCOpeningNr != 0 ? openingHoeken(o.IFCOpeningNr, o.OpeningHoeken) : 0;
        }
    }
}

} // namespace qv
