// Compartment fire models: the gas temperature, the burning rate with its fire-load cap and the area reduction
// factor of one fire compartment, for the editions from 2020 on and for the earlier editions and other rule sets.
#pragma once

#include <string>

namespace qv {

// The model of the editions from 2020 on (and the NEN 6058, NEN 6060, NEN 6079 and Heskestad rule sets) for
// brandruimtes[index]: writes its red_factor, Tf (K), R and R_fbc (kg/s). An index outside the table does nothing.
void BerekenBrandverloop2020(int index);

// The model of the editions 2001 to 2016, the INFOMIL rule sets, the Law model and the forced-draught rules "EC2G"
// and "EC2F". The caller passes the compartment's fields (cdiepte already capped) and its own red_factor, Tf, R and
// R_fbc as the output places. The window factor comes from the compartment that naam names. wbtot is not used.
void BerekenBrandverloop(const std::string& naam, bool reductie, const std::string& soort, double opp_eff,
                         double omtrek, double cdiepte, double bd, double bb, double bH, double wbtot, double aw,
                         double awh, double Vref, double& red_factor, double& Tf, double& R, double& R_fbc);

} // namespace qv
