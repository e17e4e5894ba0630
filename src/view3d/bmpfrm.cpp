// The picture export window.
#include "view3d/bmpfrm.h"

#include <utility>

namespace qv {

Tbmp_form* bmp_form = nullptr;

Tbmp_form::Tbmp_form() : ui::Form("bmp_form", "bmp_form") {
    setStayOnTop(true);
    setClientSize(400, 100);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    PanelOmschrijving.setAlign(ui::Align::Client);
    PanelOmschrijving.setBevel(ui::Bevel::None);
    const std::pair<ui::Label*, const char*> labels[] = {{&lblProjectnummer, "Project nummer"},
                                                         {&lblProjectomschrijving, "Projectomschrijving"},
                                                         {&lblVariant, "Variant"}};
    ui::Edit* edits[] = {&Edit2, &Edit3, &Edit4};
    int top = 8;
    for (int i = 0; i < 3; ++i) {
        labels[i].first->setParentControl(&PanelOmschrijving);
        labels[i].first->setCaption(labels[i].second);
        labels[i].first->setBounds(8, top + 3, 130, 16);
        edits[i]->setParentControl(&PanelOmschrijving);
        edits[i]->setBounds(142, top, 250, 22);
        edits[i]->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
        top += 28;
    }
}

} // namespace qv
