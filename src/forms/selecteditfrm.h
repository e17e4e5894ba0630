// The bulk editing window: one command changes every opening selected in the 3D view (align, copy, move, resize,
// set properties, apply a standard frame, add or delete observation scenarios) by writing the input grids.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lonectrl.h"

namespace qv {

class Tselecteditform : public ui::Form {
public:
    Tselecteditform();

    ui::Label Label1{this, "Label1"}; // "Gevelopening(en) wijzigen"

    // Mode radio buttons (one group); "Instellen" is checked at start.
    ui::Label Label16{this, "Label16"};                       // "Copieer"
    ui::RadioButton RadioButton3{this, "RadioButton3"};       // "Copie+verschuiven"
    ui::Label lbVerschuif{this, "lbVerschuif"};               // "Verschuif"
    ui::RadioButton RadioButton5{this, "RadioButton5"};       // "Verschuiven"
    ui::Label lbAfmeting{this, "lbAfmeting"};                 // "Afmeting wijzigen"
    ui::RadioButton RadioButton11{this, "RadioButton11"};     // "toepassen" (resize)
    ui::Label lbKozijn{this, "lbKozijn"};                     // "Kozijn toepassen"
    ui::RadioButton RadioButton10{this, "RadioButton10"};     // "toepassen" (standard frame)
    ui::Label lbEigenschappen{this, "lbEigenschappen"};       // "Eigenschappen"
    ui::RadioButton RadioButton6{this, "RadioButton6"};       // "Instellen"
    ui::Label lbObservatiepunten{this, "lbObservatiepunten"}; // "Observatiepunten"
    ui::RadioButton RadioButton9{this, "RadioButton9"};       // "Verwijderen"
    ui::RadioButton RadioButton8{this, "RadioButton8"};       // "toevoegen"

    // Hidden alignment modes, checked by the 3D tool palette.
    ui::RadioButton RadioButton1{this, "RadioButton1"}; // "Onderzijde (omhoog)"
    ui::RadioButton RadioButton2{this, "RadioButton2"}; // "Bovenzijde (omhoog+hoogte)"
    ui::RadioButton RadioButton4{this, "RadioButton4"}; // "Linkerzijde"
    ui::RadioButton RadioButton7{this, "RadioButton7"}; // "Rechterzijde"

    // Shift fields (hidden at start).
    ui::Label lbRechts{this, "lbRechts"}; // "Rechts"
    ui::Edit Edit1{this, "Edit1"};
    ui::Label lbOmhoog{this, "lbOmhoog"}; // "Omhoog"
    ui::Edit Edit3{this, "Edit3"};
    ui::CheckBox CheckBox1{this, "CheckBox1"}; // "Breedte aanpassen"
    ui::CheckBox CheckBox2{this, "CheckBox2"}; // "Hoogte aanpassen"
    ui::Label lbAantal{this, "lbAantal"};      // "Aantal copieen"
    ui::Edit ed_aantal{this, "ed_aantal"};

    // Resize panel.
    ui::Panel PanelWijzigen{this, "PanelWijzigen"}; // "Opening afmetingen wijzigen"
    ui::ComboBox comboWijzig{this, "comboWijzig"};  // "vergroten", "verkleinen"
    ui::Label lbLinks{this, "lbLinks"};
    ui::Edit edLinks{this, "edLinks"};
    ui::Label lbRechtsW{this, "lbRechtsW"};
    ui::Edit edrechts{this, "edrechts"};
    ui::Label lbBoven{this, "lbBoven"};
    ui::Edit edBoven{this, "edBoven"};
    ui::Label lbOnder{this, "lbOnder"};
    ui::Edit edOnder{this, "edOnder"};

    // Property panel ("Instellen").
    ui::Panel panelInstellen{this, "panelInstellen"};
    ui::Label lb_rechts{this, "lb_rechts"}; // "Rechts"
    ui::Edit ed_rechts{this, "ed_rechts"};
    ui::Label lb_omhoog{this, "lb_omhoog"}; // "Omhoog"
    ui::Edit ed_omhoog{this, "ed_omhoog"};
    ui::Label lb_breedte{this, "lb_breedte"}; // "Breedte"
    ui::Edit ed_breedte{this, "ed_breedte"};
    ui::Label lb_hoogte{this, "lb_hoogte"}; // "Hoogte"
    ui::Edit ed_hoogte{this, "ed_hoogte"};
    ui::Label lb_brand{this, "lb_brand"}; // "Brandruimte"
    ui::ComboBox brand_combo{this, "brand_combo"};
    ui::Label lb_opgaand{this, "lb_opgaand"}; // "Opgaande gevel"
    ui::ComboBox opgaand_combo{this, "opgaand_combo"};
    ui::Label lb_gevel{this, "lb_gevel"}; // "Gevel(s)"
    ui::ComboBox gevel_combo{this, "gevel_combo"};
    ui::Label lb_brandwerend{this, "lb_brandwerend"}; // "Brandwerend"
    ui::Edit ed_brandwerend{this, "ed_brandwerend"};
    ui::CheckBox cb_semiopening{this, "cb_semiopening"}; // "Semi-opening", three states
    ui::Label lb_balkon{this, "lb_balkon"};              // "Balkon"
    ui::Edit ed_balkon{this, "ed_balkon"};
    ui::Label lb_overstek{this, "lb_overstek"}; // "Overstek"
    ui::Edit ed_overstek{this, "ed_overstek"};
    ui::CheckBox cb_relatief{this, "cb_relatief"};           // "Rel. tov vloer brandruimte"
    ui::CheckBox cb_BCrelatief{this, "cb_BCrelatief"};       // "\"Omhoog\" aanpassen aan BC"
    ui::CheckBox cbSchaalDakkapel{this, "cbSchaalDakkapel"}; // "Dakkapel schalen (obv gevelaanzicht)"

    // Standard frame panel.
    ui::Panel panelKozijn{this, "panelKozijn"};
    ui::ComboBox combo_kozijn{this, "combo_kozijn"};
    ui::Label lb_horizontaal{this, "lb_horizontaal"}; // "Horizontaal fixeren"
    ui::ComboBox combo_horizontaal{this, "combo_horizontaal"};
    ui::Label lb_verticaal{this, "lb_verticaal"}; // "Verticaal fixeren"
    ui::ComboBox combo_verticaal{this, "combo_verticaal"};
    ui::CheckBox cb_omhoog{this, "cb_omhoog"}; // "onderzijde kozijn uitlijnen"

    // Observation positions.
    ui::Panel Panel2{this, "Panel2"}; // "Observatiepositie(s) :"
    ui::CheckBox Linksboven{this, "Linksboven"};
    ui::CheckBox linksmidden{this, "linksmidden"};
    ui::CheckBox linksonder{this, "linksonder"};
    ui::CheckBox middenboven{this, "middenboven"};
    ui::CheckBox middenmidden{this, "middenmidden"};
    ui::CheckBox middenonder{this, "middenonder"};
    ui::CheckBox rechtsboven{this, "rechtsboven"};
    ui::CheckBox rechtsmidden{this, "rechtsmidden"};
    ui::CheckBox rechtsonder{this, "rechtsonder"};
    ui::Button btn_selectall{this, "btn_selectall"}; // "(un)select all"

    // Buttons and options.
    ui::Button Button1{this, "Button1"};                             // "Ok", default button
    ui::Button Button2{this, "Button2"};                             // "Cancel"
    ui::Button Button3{this, "Button3"};                             // "Tussenliggende ramen selecteren"
    ui::Button Button5{this, "Button5"};                             // "gevelopening gevelvullend maken"
    ui::CheckBox alleenbreed{this, "alleenbreed"};                   // "alleen breedte aanpassen"
    ui::Button btSpiegelopeningen{this, "btSpiegelopeningen"};       // "Openingen spiegelen in gevel"
    ui::CheckBox CheckBox3{this, "CheckBox3"};                       // "Selectie handhaven na bewerking"
    ui::Button btn_verwijderscenario{this, "btn_verwijderscenario"}; // "Verwijderen", hidden

    // Handlers.
    void PreFormActivate();
    void FormActivate();
    void FormKeyDown(ui::KeyEvent& e);
    void FormKeyUp(ui::KeyEvent& e);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void btSpiegelopeningenClick();
    void ModeClick(); // any mode radio button but "Instellen": the fields of the checked mode
    void RadioButton6Click();
    void brand_comboChange();
    void gevel_comboChange();
    void opgaand_comboChange();
    void cb_omhoogClick();
    void btn_selectallClick();
    void btn_verwijderscenarioClick();

    // The selection: 1-based indices into the opening table, in list order. False, with a message, when the
    // selection names an opening outside the table (nothing may be written then).
    bool LeesSelectie(std::vector<int>& selectie) const;

    // The property, frame and observation operations of "Ok". Each Controleer... checks every field of its mode
    // before the first cell is written (false: message shown, focus on the field); the operation writes the grids.
    bool ControleerInstellen(const std::vector<int>& selectie);
    void InstellenToepassen(const std::vector<int>& selectie);
    void KozijnToepassen(const std::vector<int>& selectie);
    bool ControleerObservatiepuntenToevoegen(const std::vector<int>& selectie);
    void ObservatiepuntenToevoegen(const std::vector<int>& selectie);
    void ObservatiepuntenVerwijderen(const std::vector<int>& selectie);

    // --- property part: additions ---
    // Checks the standard frame before KozijnToepassen writes anything: false, with a message and the focus on
    // combo_kozijn, when a new name would be one that another opening holds (letters a to z without case).
    bool ControleerKozijn(const std::vector<int>& selectie);
    ui::Label lbPosities{this, "lbPosities"}; // "Observatiepositie(s) :", the title inside Panel2
    // The nine position boxes in the order of `posities`[1..9].
    std::array<ui::CheckBox*, 9> PositieVakken();

    // ---- Geometric part: the "Ok" course and the geometric operations ----

    ui::Label lbWijzigen{this, "lbWijzigen"}; // heading of PanelWijzigen

    // One cell text the operation writes into the opening grid.
    struct CelTekst {
        int rij = 0;
        int kolom = 0;
        std::string tekst;
    };

    // The openings to check after a copy or a move (the 3D selection; when empty, the last opening of the table)
    // against the other openings of the same facade: each overlap is reported to the error list.
    void OverlapControle();
    // Closes the window as its own commands do.
    void Sluit();

private:
    // Reads a visible shift field into v (a hidden one gives 0); false, with focus and message, when no number.
    bool LeesVerschuiving(ui::Edit& veld, double& v);
    void KoppelGebeurtenissen();
    // The cell texts of an alignment (zijde 1 bottom, 2 top, 3 left, 4 right), of a move and of a resize, computed
    // from the grid before anything is written; false, with a message, when the mode is refused.
    bool PlanUitlijnen(int zijde, const std::vector<int>& sel, std::vector<CelTekst>& plan);
    void PlanVerschuiven(const std::vector<int>& sel, double dx, double dy, std::vector<CelTekst>& plan);
    bool PlanAfmeting(const std::vector<int>& sel, std::vector<CelTekst>& plan);
    // Checks of "Copie+verschuiven": the count (n) and the shift; false, with a message, when refused.
    bool ControleerKopie(const std::vector<int>& sel, double dx, double dy, int& n);
    void KopieToepassen(const std::vector<int>& sel, double dx, double dy, int n);

private:
    void PlaatsBesturing();            // the geometric part of the window
    void PlaatsEigenschappenpanelen(); // panelInstellen, panelKozijn, Panel2
    void KoppelEigenschappenpanelen(); // their events
    void ZetPanelen();                 // panel visibility from the checked mode
    ui::LoneCtrl ctrlAlleen_;          // Ctrl alone closes the window
};

extern Tselecteditform* selecteditform;

} // namespace qv
