// The registered parts with a library of their own; none until the program registers them.
#include "app/linkedparts.h"

namespace qv {

LinkedParts linkedParts;

} // namespace qv
