// The single-compartment input window.
#include "forms/nprinvoer.h"

#include <utility>

namespace qv {

TNPR::TNPR() : ui::Form("NPR", "NPR invoer") {
    setClientSize(330, 96);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Single);
    Label15.setCaption("Hoogte  [m]");
    lblStraling.setCaption("Straling [kW/m2]");
    lblStatus.setCaption("Status berekening");
    int top = 8;
    for (auto [label, edit] : {std::pair{&Label15, &veiligedit}, std::pair{&lblStraling, &stralingedit},
                               std::pair{&lblStatus, &statusedit}}) {
        label->setBounds(8, top + 3, 120, 16);
        edit->setBounds(132, top, 190, 22);
        top += 28;
    }
}

} // namespace qv
