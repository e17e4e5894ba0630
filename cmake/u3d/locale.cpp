// The converter's locale set-up: a UTF-8 character type, so that file names with non-ASCII letters reach the
// converter's wide-character file handling intact.
#include <clocale>

#include "IFXOSUtilities.h"

extern "C" IFXRESULT IFXAPI_CALLTYPE QvU3dSetLocale(void) {
    static const char* const names[] = {"en_US.UTF-8", "C.UTF-8", "C.utf8"};
    for (const char* name : names)
        if (std::setlocale(LC_CTYPE, name)) return IFX_OK;
    return std::setlocale(LC_CTYPE, "") ? IFX_OK : IFX_E_UNDEFINED;
}
