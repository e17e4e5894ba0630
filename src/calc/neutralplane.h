// The neutral-plane flow balance of one burning compartment: cold air flows in through its burning openings below
// the neutral plane, hot gas flows out above it and through the roof openings.
#pragma once

namespace qv {

// Wall inflow and outflow coefficients and the roof outflow coefficient of the balance.
inline constexpr double instroomcoefficient = 5.19615;
inline constexpr double uitstroomcoefficient = 1.83711;
inline constexpr double dakuitstroomcoefficient = 2.616;

// Total inflow and outflow of compartment `index` through the openings of the burning-opening list that lie within
// its height, for a neutral plane at level zn. With store set it also writes each opening's AwH, inuitflow and
// nfrac and the compartment's h_law, awh and neutraal.
void BerekenOpeningDebieten(int index, bool store, double zn, double& inflow, double& outflow);

// Finds the level between floor and ceiling at which in- and outflow of compartment `index` balance (regula
// falsi, at most 125 evaluations) and stores the result. A bracket that closes without flow (only roof openings
// burning) keeps the last finite level, the ceiling.
void NeutraalVlak(int index);

} // namespace qv
