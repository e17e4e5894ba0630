// Dimensions and temperature of the flame in front of one burning opening under the editions from 2020 on, and the
// flame angle they were computed with.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// Angle of the flame of the last BerekenVlamparameters call (radians): 0 for a dormer, else pi/2 minus the slope
// of the opening's facade.
extern thread_local double& vlamparameter;

// Fills Zi, Pvi, Xi (m), Toi and Tf (K) of the opening from compartment brandruimtes[brandruimte] (1-based) and
// sets vlamparameter. Nothing is written while ernstfout is set or for a compartment index outside the table.
void BerekenVlamparameters(int brandruimte, TOpening& opening);

} // namespace qv
