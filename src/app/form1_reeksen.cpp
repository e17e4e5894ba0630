// The main window's hidden variant and series commands: the variant window, the parameter series from the
// clipboard, one series step, the table back onto the clipboard, and the candidate series.
#include <string>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "forms/variantenfrm.h"
#include "model/declaratie.h"
#include "model/reeksstap.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

TForm1::Reekskoppeling::Reekskoppeling(TForm1& f) {
    f.Button9.setVisible(false);
    f.Button4.setCaption("startserie");
    f.Button4.setVisible(false);
    f.miVariantform.onClick = [&f] { f.miVariantformClick(); };
    f.Read_vals1.onClick = [&f] { f.Go1Click(); };
    f.Gos1.onClick = [&f] { f.Gos1Click(); };
    f.Button9.onClick = [&f] { f.Button9Click(); };
    f.Button4.onClick = [&f] { f.Button4Click(); };
}

void TForm1::miVariantformClick() {
    if (variantenform != nullptr) variantenform->show();
}

void TForm1::Go1Click() {
    const int n = LeesReeksTekst(ui::Clipboard::asText());
    Edit0.setText("ingelezen");
    zoekveiligewaarde = true;
    reeksloopt = n > 0;
    if (reeksloopt) Gos1.click();
}

void TForm1::Gos1Click() {
    // Rows whose marker is empty are passed; a series whose rows are all empty ends without a run.
    if (reekspositie < 1) reekspositie = 1;
    while (reekspositie <= reeksgrootte && reekspositie < static_cast<int>(reekstabel.size()) &&
           reekstabel[static_cast<std::size_t>(reekspositie)][1].empty())
        ++reekspositie;
    if (reekspositie > reeksgrootte || reekspositie >= static_cast<int>(reekstabel.size())) {
        reeksloopt = false;
        return;
    }
    const std::string veilig = NPR != nullptr ? NPR->veiligedit.text() : std::string();
    const std::string fout =
        PasReeksrijToe(reekstabel[static_cast<std::size_t>(reekspositie)], zoekveiligewaarde, veilig,
                       {inputform->StringGrid3, inputform->StringGrid1, inputform->StringGrid2, StringGrid0});
    if (!fout.empty()) {
        reeksloopt = false;
        ui::ShowMessage(fout);
        return;
    }
    StringGrid0.setSelection({1, 1, 1, 1});
    rekenpunt1.click();
}

void TForm1::Button9Click() {
    ui::Clipboard::setAsText(ReeksTekst());
}

void TForm1::Button4Click() {
    const int c = MaakKandidaten();
    if (c == 0) {
        ui::ShowMessage("Geen kandidaat-scenario's voor de startserie gevonden");
        return;
    }
    Button6.setVisible(true);
    startserieloopt = true;
    rekensleutel.clear();
    int r = StringGrid0.rowCount() - 1;
    while (r > 0 && StringGrid0.cell(1, r).empty())
        --r;
    r += 2;
    if (StringGrid0.rowCount() <= r) StringGrid0.setRowCount(r + 1);
    startserienr = 1;
    startserierij = r;
    const Tbrandscenario& k = scenariosbewaard[1];
    StringGrid0.setCell(1, r, k.brandruimte);
    StringGrid0.setCell(2, r, k.opening);
    StringGrid0.setCell(3, r, k.positie);
    for (int col = 4; col <= 8; ++col)
        StringGrid0.setCell(col, r, "");
    StringGrid0.setSelection({1, r, 1, r});
    allesberekenen = false;
    if (!reeksloopt) {
        reeksgrootte = 0;
        reekspositie = 0;
    }
    if (!Run1.enabled()) return;
    SluitEditorsVoorRekenen(false);
    bestandgewijzigd = true;
    Button6.setVisible(true);
    Button2Click();
}

} // namespace qv
