// The bulk editing window: its layout, preparation, mode fields, the "Ok" course and the geometric operations
// (align, copy with a shift, move, resize).
#include "forms/selecteditfrm.h"

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

Tselecteditform::Tselecteditform() : ui::Form("selecteditform", "selecteditform") {
    PlaatsBesturing();
    PlaatsEigenschappenpanelen();
    KoppelEigenschappenpanelen();
}

void Tselecteditform::PlaatsBesturing() {}

bool Tselecteditform::LeesSelectie(std::vector<int>& selectie) const {
    selectie.clear();
    const ui::ListBox& lijst = visualform->ListBox1;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 0; i < lijst.count(); ++i) {
        int index = 0;
        if (!TryParseInt(lijst.item(i), index) || index < 1 || index > laatste) {
            selectie.clear();
            ui::ShowMessage("De selectie bevat een opening die niet (meer) in het model staat; selecteer de "
                            "gevelopeningen opnieuw.");
            return false;
        }
        selectie.push_back(index);
    }
    return true;
}

} // namespace qv
