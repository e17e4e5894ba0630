// The underlay tracing window; here its picture dialog.
#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace qv {

class Tbitmapform : public ui::Form {
public:
    Tbitmapform();

    ui::OpenPictureDialog OpenPictureDialog1;
};

extern Tbitmapform* bitmapform;

} // namespace qv
