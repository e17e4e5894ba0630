// The corner where two consecutive facades of a compartment ring meet at a given height, on the facade planes or
// on the planes moved inwards by the wall thickness.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// Meeting point at height y of the plan lines of A and B. verschuifA/verschuifB move the plane of A/B by its wall
// thickness plus marge, along its normal when tekenA/tekenB is set and against it otherwise. punt is always
// written; the result is false when the lines are parallel, collinear with differently oriented normals, or meet
// more than 2 mm beyond an end of either facade. The model is not changed.
bool SnijpuntGevelsMetMarge(const Tgevel& A, const Tgevel& B, bool verschuifA, double y, double marge, bool verschuifB,
                            bool tekenA, bool tekenB, TVectorj& punt);

// The same with marge 0.0001.
bool SnijpuntGevels(const Tgevel& A, const Tgevel& B, bool verschuifA, double y, bool verschuifB, bool tekenA,
                    bool tekenB, TVectorj& punt);

} // namespace qv
