// The placement of the items of an IFC mapped item: the mapping its map's origin and its target's Cartesian
// transformation operator give.
#pragma once

#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcklippen.h"

namespace qv {

// How a mapped item places the items of its map: p -> t + s (x p.X + y p.Y + z p.Z), where x, y and z are the images
// of the unit axes (square to each other, of unit length; a mirror where they turn the other way) and s the scale.
struct IfcAfbeelding {
    TIFCcoords t{}, x{1, 0, 0, 0}, y{0, 1, 0, 0}, z{0, 0, 1, 0};
    double s = 1.0;
    bool een = true; // the identity: nothing to do
    TIFCcoords draai(const TIFCcoords& v) const {
        if (een) return v;
        return IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(x, v.X), IFCcoordsMaal(y, v.Y)), IFCcoordsMaal(z, v.Z));
    }
    TIFCcoords punt(const TIFCcoords& p) const { return een ? p : IFCcoordsPlus(t, IFCcoordsMaal(draai(p), s)); }
    // This after b.
    IfcAfbeelding na(const IfcAfbeelding& b) const {
        if (een) return b;
        if (b.een) return *this;
        IfcAfbeelding c;
        c.een = false;
        c.t = punt(b.t);
        c.x = draai(b.x);
        c.y = draai(b.y);
        c.z = draai(b.z);
        c.s = s * b.s;
        return c;
    }
    bool spiegelt() const { return !een && IFCcoordsInproduct(IFCcoordsKruis(x, y), z) < 0.0; }
};

// The mapping of a Cartesian transformation operator (2D or 3D, its scale the same along every axis): its axes made
// unit and square to each other as the schema's base axes are (Axis3, then Axis1 square to it, then Axis2 square to
// both, which may turn the other way), its local origin and its scale (1 when not given). False when entity `nr` is no
// such operator or its numbers do not read.
bool IfcAfbeeldingVanOperator(int nr, IfcAfbeelding& a);

// A part taken away, placed by the mapping.
void IfcBeeldAf(IfcKlipDeel& k, const IfcAfbeelding& m);

} // namespace qv
