// The information window and the options dialog.
#include "forms/informatiefrm.h"

namespace qv {

// Builds two small windows wholly in code: each constructor places its controls and ties Button1
// to a handler that does nothing but close the window.
TInformatiefrm::TInformatiefrm() : ui::Form("Informatiefrm", "Informatie") {
    setClientSize(480, 320);
    setStayOnTop(true);
    setPosition(ui::Position::ScreenCenter);
    Memo1.setBounds(8, 8, 464, 264);
    // Anchored to all four sides, the memo stretches with the window; the button, held to the
    // right and bottom, keeps its size. Both end at x 472, which leaves a margin of 8 in the width
    // of 480.
    Memo1.setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    Memo1.setReadOnly(true);
    Button1.setCaption("close");
    Button1.setBounds(386, 284, 86, 26);
    Button1.setAnchors(ui::akRight | ui::akBottom);
    Button1.setDefault(true);
    Button1.onClick = [this] { Button1Click(); };
}

void TInformatiefrm::Button1Click() {
    close();
}

Toptieform::Toptieform() : ui::Form("optieform", "opties") {
    setClientSize(260, 112);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    Label1.setCaption("Foutmeldingen onderdrukken");
    Label1.setBounds(12, 14, 180, 16);
    meldingbox.setBounds(200, 12, 20, 20);
    Label2.setCaption("Figuur resolutie (dpi)");
    Label2.setBounds(12, 46, 180, 16);
    Label2.setVisible(false);
    figdpibox.setStyle(ui::ComboStyle::DropDown);
    figdpibox.add("96");
    figdpibox.add("192");
    figdpibox.setText("96");
    figdpibox.setBounds(200, 42, 48, 22);
    // Hidden together with Label2, so the dialog shows just the row of meldingbox and the Ok
    // button.
    figdpibox.setVisible(false);
    Button1.setCaption("Ok");
    Button1.setBounds(162, 76, 86, 26);
    Button1.setDefault(true);
    Button1.onClick = [this] { Button1Click(); };
}

void Toptieform::Button1Click() {
    close();
}

void Toptieform::Button2Click() {
    close();
}

} // namespace qv
