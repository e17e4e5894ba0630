// The openings clipboard of the 3D viewer: Ctrl+V pastes openings onto the facade under the pointer.
#include "forms/visualfrm.h"

namespace qv {

void Tvisualform::PlakOpeningen() {}

} // namespace qv
