// Temporary stand-in for the panel visibility of the bulk editing window until its geometric part lands.
#include "forms/selecteditfrm.h"

namespace qv {

void Tselecteditform::ZetPanelen() {
    PanelWijzigen.setVisible(RadioButton11.checked());
    panelInstellen.setVisible(RadioButton6.checked());
    Panel2.setVisible(RadioButton8.checked());
    panelKozijn.setVisible(RadioButton10.checked());
}

} // namespace qv
