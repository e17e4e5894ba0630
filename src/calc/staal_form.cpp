// The steel-heating tool window: reading the steel files through the input screen's readers, the mean radiation per
// bar position, and the plume, steel and node temperatures of every bar.
#include "forms/staal_form.h"

#include <algorithm>
#include <utility>

#include "calc/staaltemperatuur.h"
#include "model/staal.h"

namespace qv {

namespace {

void Lees(const std::function<void(bool&)>& lezer, bool& gelukt) {
    gelukt = false;
    if (lezer) lezer(gelukt);
}

void Gelukt(bool gelukt) {
    ui::ShowMessage(gelukt ? "gelukt" : "mislukt");
}

} // namespace

Tstaal_frm::Tstaal_frm() : ui::Form("staal_frm", "staal_frm") {
    setClientSize(420, 300);
    setPosition(ui::Position::ScreenCenter);
    Edit1.setBounds(12, 12, 396, 22);
    const struct {
        ui::Button& knop;
        const char* tekst;
    } knoppen[] = {
        {Button1, "leesstaalgegevens"}, {Button2, "pluimtemp"}, {Button3, "staaltemp"}, {Button4, "leeseindresult"}};
    int top = 44;
    for (const auto& k : knoppen) {
        k.knop.setCaption(k.tekst);
        k.knop.setBounds(12, top, 130, 26);
        top += 34;
    }
    ListBox1.setBounds(154, 44, 124, 244);
    ListBox2.setBounds(286, 44, 122, 244);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    onActivate = [this] { FormActivate(); };
}

void Tstaal_frm::FormActivate() {}

void Tstaal_frm::Button1Click() {
    if (!OpenDialog1.execute()) return;
    Edit1.setText(OpenDialog1.fileName);
    bool gelukt = false;
    Lees(read_staal, gelukt);
    Gelukt(gelukt);
    ui::ShowMessage("nu de resultaten.....");
    if (OpenDialog1.execute()) {
        Edit1.setText(OpenDialog1.fileName);
        Lees(read_staal_gegevens, gelukt);
    }
    for (int i = 1; i <= LaatsteStaaf(); ++i) {
        Tstaalstaaf& s = staalstaven[static_cast<size_t>(i)];
        for (size_t p = 1; p <= 3; ++p) {
            double som = 0.0;
            for (size_t k = 1; k <= 8; ++k)
                som += s.waarden[p][k];
            s.waardengem[p] = som / 8.0;
        }
        s.waardenmax = std::max({s.waardengem[1], s.waardengem[2], s.waardengem[3]});
    }
    ui::ShowMessage("resultaten gelukt .....");
}

void Tstaal_frm::Button2Click() {
    ListBox1.clear();
    for (int i = 1; i <= LaatsteStaaf(); ++i)
        staalstaven[static_cast<size_t>(i)].Tpluim = BerekenPluimtemperatuur(i);
    ui::ShowMessage("gelukt");
}

void Tstaal_frm::Button3Click() {
    // Every node starts at 20, also one whose number lies above the node count (numbers need not run from 1 up),
    // so that no temperature of an earlier run stays behind.
    staalknooptemp.fill(20.0);
    for (int i = 1; i <= LaatsteStaaf(); ++i) {
        Tstaalstaaf& s = staalstaven[static_cast<size_t>(i)];
        s.Tstaaleind1 = BerekenStaaltemperatuur(i, 1);
        s.Tstaalmidden = BerekenStaaltemperatuur(i, 2);
        s.Tstaaleind2 = BerekenStaaltemperatuur(i, 3);
        s.Tstaal = BerekenStaaltemperatuur(i, 4);
        for (const auto& [knoop, t] : {std::pair{s.knoop1, s.Tstaaleind1}, std::pair{s.knoop2, s.Tstaaleind2}}) {
            if (knoop < 0 || knoop > maxstaalknoop) continue;
            double& tk = staalknooptemp[static_cast<size_t>(knoop)];
            tk = std::max(tk, t);
        }
    }
}

void Tstaal_frm::Button4Click() {
    // A cancelled dialog reads nothing and shows "mislukt", as a file that could not be read does.
    bool gelukt = false;
    Lees(LeesStaalResultaat, gelukt);
    Gelukt(gelukt);
}

} // namespace qv
