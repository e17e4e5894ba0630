// Reading a variant study's results file back into the main window's model.
#include "app/variantresultaat.h"

#include "forms/form1.h"
#include "model/gridstomodel.h"
#include "model/resultatenbestand.h"

namespace qv {

bool LeesVariantResultaatInVenster(const std::string& file, ui::StringGrid& varianten) {
    return LeesVariantResultaat(file, varianten, [](const std::string& modelbestand) {
        if (Form1 == nullptr || !Form1->NieuwModel()) return false;
        Form1->read_inputfile(modelbestand, false);
        GridsToModel();
        return true;
    });
}

} // namespace qv
