// The bulk editing window's property, standard-frame and observation-point panels and their operations.
#include "forms/selecteditfrm.h"

namespace qv {

void Tselecteditform::PlaatsEigenschappenpanelen() {}

void Tselecteditform::KoppelEigenschappenpanelen() {}

} // namespace qv
