// The rescale dialog, opened modally from the main window's "Herschalen model".
#pragma once

#include "platform/ui/form.h"

namespace qv {

class Tschaalform : public ui::Form {
public:
    Tschaalform();
};

extern Tschaalform* schaalform;

} // namespace qv
