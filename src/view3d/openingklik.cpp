// Openings drawn, edited, added and copied by click in the 3D viewer.
#include "forms/visualfrm.h"

namespace qv {

void Tvisualform::OpeningKlik() {}
void Tvisualform::OpeningenToevoegenKlik(ui::ShiftState) {}

} // namespace qv
