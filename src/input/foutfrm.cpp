// The error list window: filling the display list from the error table, and appending checker lines.
#include "input/foutfrm.h"

#include "model/declaratie.h"
#include "platform/ui/application.h"

namespace qv {

Tfoutform* foutform = nullptr;

Tfoutform::Tfoutform() : ui::Form("foutform", "foutform") {
    setStayOnTop(true);
    setKeyPreview(true);
    setClientSize(693, 153);
    setPosition(ui::Position::MainFormCenter);
    pnlTop.setBounds(0, 0, 693, 33);
    pnlTop.setAlign(ui::Align::Top);
    pnlTop.setBevel(ui::Bevel::None);
    Label1.setParentControl(&pnlTop);
    Label1.setCaption("Invoerfouten");
    Label1.setBounds(8, 9, 90, 16);
    Label1.setFont(ui::BoldFont());
    Label3.setParentControl(&pnlTop);
    Label3.setBounds(104, 1, 420, 31);
    Label3.setFont(ui::BoldFont(ui::clRed));
    ListBox2.setAlign(ui::Align::Client);
    // The raw list lies under the display list and stays hidden.
    ListBox1.setAlign(ui::Align::Client);
    ListBox1.setVisible(false);
    bt_vullijst.setCaption("bt_vullijst");
    bt_vullijst.setVisible(false);
    bt_vullijst.onClick = [this] { bt_vullijstClick(); };
    FormCreate();
}

void Tfoutform::FormCreate() {
    Label3.setCaption("Teveel fouten gevonden:\rBerekening afgebroken.");
}

void Tfoutform::bt_vullijstClick() {
    ListBox1.setVisible(false);
    if (ListBox1.count() > 9998) {
        Label3.setCaption("Meer dan 10000 fouten geconstateerd: berekening afgebroken....");
        Label3.setVisible(true);
        ernstfout = true;
        invoergewijzigd = true;
    } else {
        Label3.setVisible(false);
    }
    if (ListBox2.count() != nrfouten) {
        ListBox2.clear();
    }
    if (ListBox2.count() == 0) {
        const int last = nrfouten < foutenmax ? nrfouten : foutenmax;
        ListBox2.beginUpdate();
        for (int i = 1; i <= last; ++i) {
            ListBox2.add(" " + fouten[i].tekst);
        }
        ListBox2.endUpdate();
        if (ListBox2.count() > 0) {
            ListBox2.setItemIndex(0);
        }
    }
}

Tfoutform* EnsureFoutform() {
    if (foutform == nullptr) {
        foutform = new Tfoutform();
    }
    return foutform;
}

int FoutLijstAantal() {
    int n = 0;
    ui::Application::Synchronize([&n] { n = foutform != nullptr ? foutform->ListBox1.count() : 0; });
    return n;
}

void FoutLijstToevoegen(const std::string& regel, int limiet) {
    ui::Application::Synchronize([&regel, limiet] {
        Tfoutform* f = EnsureFoutform();
        if (limiet <= 0 || f->ListBox1.count() < limiet) {
            f->ListBox1.add(regel);
        }
    });
}

} // namespace qv
