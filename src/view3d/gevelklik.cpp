// Facades drawn by click in the 3D viewer: the chain of clicks, its end and the typed length.
#include "forms/visualfrm.h"

namespace qv {

void Tvisualform::GevelKlik() {}
void Tvisualform::EindeGevelketen() {}
void Tvisualform::LengteToets(char32_t) {}

} // namespace qv
