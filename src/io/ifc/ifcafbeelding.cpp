// The mapping of an IFC mapped item's target, and the parts taken away placed by a mapping.
#include "io/ifc/ifcafbeelding.h"

#include "io/ifc/ifctekst.h"

#include <cmath>
#include <string_view>

namespace qv {

namespace {

// A direction as a unit vector; found false when it is missing or has no length.
TIFCcoords afbeeldRichting(int nr, bool& gevonden) {
    const int i = ZoekIFCDirection(nr);
    // Index 0 means no such direction; its slot is still read, so a caller must test gevonden
    // before using the vector.
    const TIFCcoords r = IFCcoordsNormeer(IFCDirections[static_cast<std::size_t>(i)]);
    gevonden = i != 0 && IFCcoordsLengte(r) > 0.0;
    return r;
}

} // namespace

// On a wrong kind, scale or axis, a keeps its old value; only the last check can return false with
// a already filled.
bool IfcAfbeeldingVanOperator(int nr, IfcAfbeelding& a) {
    const TIFCline& op = IFCLines[static_cast<std::size_t>(IFCIndex[nr])];
    const std::string_view soort = op.IFCObjectType();
    const bool drie =
        soort == "ifccartesiantransformationoperator3d" || soort == "ifccartesiantransformationoperator3dnonuniform";
    const bool twee =
        soort == "ifccartesiantransformationoperator2d" || soort == "ifccartesiantransformationoperator2dnonuniform";
    if (!drie && !twee) return false;
    const std::string_view w = op.IFCObjectValue();
    // An absent field or "$" takes the default; a given scale must be finite, above 0 and below
    // 1e6.
    const auto schaal = [&](int veld, double standaard, double& uit) {
        const std::string_view v = ifc::StepVeld(w, veld);
        if (v.empty() || v == "$") {
            uit = standaard;
            return true;
        }
        return ifc::LeesGetal(v, uit) && std::isfinite(uit) && uit > 0.0 && uit < 1e6;
    };
    double s = 1.0;
    // In 3D field 5 holds the third axis, so the further scales are fields 6 and 7; in 2D there is
    // just field 5, and 0 marks no field. With s = 2, a second scale of 2.1 is refused.
    if (!schaal(4, 1.0, s)) return false;
    // Scales that differ along the axes are not followed.
    const int verder[2] = {twee ? 5 : 6, twee ? 0 : 7};
    for (const int veld : verder) {
        double s2 = s;
        if (veld != 0 && (!schaal(veld, s, s2) || std::fabs(s2 - s) > 1e-9 * s)) return false;
    }
    bool met1 = false, met2 = false, met3 = false;
    const TIFCcoords as1 = afbeeldRichting(ifc::Verwijzing(ifc::StepVeld(w, 1)), met1);
    const TIFCcoords as2 = afbeeldRichting(ifc::Verwijzing(ifc::StepVeld(w, 2)), met2);
    const TIFCcoords as3 = drie ? afbeeldRichting(ifc::Verwijzing(ifc::StepVeld(w, 5)), met3) : TIFCcoords{};
    const TIFCcoords z = met3 ? as3 : TIFCcoords{0, 0, 1, 0};
    // With z along X, the default X would vanish once its part along z is taken off, so Y stands
    // in.
    TIFCcoords x = met1 ? as1 : (std::fabs(z.X) > 1.0 - 1e-12 ? TIFCcoords{0, 1, 0, 0} : TIFCcoords{1, 0, 0, 0});
    x = IFCcoordsNormeer(IFCcoordsMin(x, IFCcoordsMaal(z, IFCcoordsInproduct(x, z))));
    // Fails when the first axis runs along z and leaves nothing to normalise; the negated test
    // also refuses NaN.
    if (!(IFCcoordsLengte(x) > 0.5)) return false;
    TIFCcoords y = IFCcoordsKruis(z, x);
    if (met2) {
        const TIFCcoords v = IFCcoordsMin(IFCcoordsMin(as2, IFCcoordsMaal(z, IFCcoordsInproduct(as2, z))),
                                          IFCcoordsMaal(x, IFCcoordsInproduct(as2, x)));
        // The sign of the second axis survives: with default x and z, (0,-1,0) gives y = (0,-1,0),
        // a mirror, where the cross product gives (0,1,0).
        if (IFCcoordsLengte(v) > 1e-9) y = IFCcoordsNormeer(v);
    }
    const int oorsprong = ifc::Verwijzing(ifc::StepVeld(w, 3));
    a = IfcAfbeelding{};
    // While een is true, punt and draai ignore the other fields.
    a.een = false;
    a.t = ZoekIFCCartesianPoint(oorsprong) != 0
              ? IFCcartesianpoints[static_cast<std::size_t>(ZoekIFCCartesianPoint(oorsprong))]
              : TIFCcoords{};
    a.t.IFCnr = 0;
    a.x = x;
    a.y = y;
    a.z = z;
    a.s = s;
    return IfcBinnenMaat(a.t);
}

void IfcBeeldAf(IfcKlipDeel& k, const IfcAfbeelding& m) {
    k.O = m.punt(k.O);
    k.n = m.draai(k.n);
    k.PO = m.punt(k.PO);
    // PX and PY carry the scale, unlike the directions n and PZ, which are only turned: at s = 2 a
    // PX of length 1 gets length 2.
    k.PX = IFCcoordsMaal(m.draai(k.PX), m.s);
    k.PY = IFCcoordsMaal(m.draai(k.PY), m.s);
    k.PZ = m.draai(k.PZ);
    for (auto& vlak : k.vlakken)
        for (auto& lus : vlak)
            for (TIFCcoords& p : lus)
                p = m.punt(p);
}

} // namespace qv
