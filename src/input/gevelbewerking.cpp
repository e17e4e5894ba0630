// The facade editor's Ok click: the inputs of the click, the common checks, the dispatch of the operation text to
// its function and the common end (undo step, 3D update, closing the editor); the next free derived facade name.
#include <algorithm>
#include <string>
#include <vector>

#include "check/facaderings.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/gevelbewerkingen.h"
#include "input/gevelkoppelen.h"
#include "input/gevelsplitsen.h"
#include "input/gevelverbergen.h"
#include "input/gevelverplaatsen.h"
#include "input/gevelverwijderen.h"
#include "input/gevelvormen.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/links.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "view3d/activefirescene.h"
#include "view3d/selection.h"

namespace qv {

namespace {

// The fixed order in which the Ok click tests the operation texts ("Koppelen" by containing).
const char* const kVolgorde[] = {"Verschuiven XY",
                                 "Koppelen",
                                 "Onzichtbaar (tijdelijk)",
                                 "Onzichtbaar vóór geselecteerde gevel",
                                 "Verwijderen",
                                 "Uitlijnen samenvallend",
                                 "Uitlijnen evenwijdig",
                                 "Verschuiven //",
                                 "Instellen (gegevens)",
                                 "Vergroten",
                                 "Splitsen (horizontaal)",
                                 "Splitsen (verticaal)",
                                 "Samenvoegen (horizontaal)",
                                 "Samenvoegen (verticaal)",
                                 "Omkeren",
                                 "Draaien",
                                 "Tussenplaatsen extra gevel",
                                 "Aanbouwen",
                                 "Copieren //",
                                 "Copieren XY",
                                 "Copieren SS",
                                 "Bereken snijpunten",
                                 "Aansluiten //",
                                 "Aansluiten XY",
                                 "Loggia toevoegen"};

int Rang(const std::string& tekst) {
    const auto* eind = std::end(kVolgorde);
    const auto* p = std::find(std::begin(kVolgorde), eind, tekst);
    return static_cast<int>(p - std::begin(kVolgorde));
}

// The operations of the editor, one row each: {text, matched by containing, needs a facade, function}, e.g.
// {"Verschuiven XY", false, true, &VerschuivenXY} with `bool VerschuivenXY(GevelKlik&)` declared in
// gevelbewerkingen.h or a header of its own. The rows may stand in any order: they are sorted into the fixed test
// order.
std::vector<GevelBewerkingRegel> IngebouwdeBewerkingen() {
    std::vector<GevelBewerkingRegel> tabel = {
        {"Verschuiven XY", false, true, &VerschuivenXY},
        {"Verschuiven //", false, true, &VerschuivenEvenwijdig},
        {"Copieren //", false, true, &CopierenEvenwijdig},
        {"Copieren XY", false, true, &CopierenXY},
        {"Copieren SS", false, true, &CopierenSS},
        {"Aanbouwen", false, true, &Aanbouwen},
        {"Vergroten", false, true, &Vergroten},
        {"Draaien", false, true, &Draaien},
        {"Omkeren", false, true, &Omkeren},
        {"Instellen (gegevens)", false, true, &InstellenGegevens},
        {"Uitlijnen evenwijdig", false, true, &UitlijnenEvenwijdig},
        {"Uitlijnen samenvallend", false, true, &UitlijnenSamenvallend},
        {"Koppelen", true, false, &KoppelenGevelsRuimte},
        {"Onzichtbaar (tijdelijk)", false, false, &OnzichtbaarTijdelijk},
        {"Onzichtbaar vóór geselecteerde gevel", false, true, &OnzichtbaarVoorGevel},
        {"Verwijderen", false, true, &GevelsVerwijderen},
        {"Splitsen (horizontaal)", false, true, &SplitsenHorizontaal},
        {"Splitsen (verticaal)", false, true, &SplitsenVerticaal},
        {"Samenvoegen (horizontaal)", false, true, &SamenvoegenHorizontaal},
        {"Samenvoegen (verticaal)", false, true, &SamenvoegenVerticaal},
        {"Tussenplaatsen extra gevel", false, true, &TussenplaatsenExtraGevel},
        {"Bereken snijpunten", false, true, &BerekenSnijpunten},
        {"Aansluiten //", false, true, &AansluitenEvenwijdig},
        {"Aansluiten XY", false, true, &AansluitenXY},
        {"Loggia toevoegen", false, true, &LoggiaToevoegen},
    };
    std::stable_sort(tabel.begin(), tabel.end(), [](const GevelBewerkingRegel& a, const GevelBewerkingRegel& b) {
        return Rang(a.tekst) < Rang(b.tekst);
    });
    return tabel;
}

using GridTekst = std::vector<std::vector<std::string>>;

GridTekst TekstGevelbewerking(const ui::StringGrid& g) {
    GridTekst t(static_cast<size_t>(g.rowCount()));
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            t[static_cast<size_t>(r)].push_back(g.cell(c, r));
    return t;
}

// The text of the four model grids, to tell whether a refused operation had written cells.
std::vector<GridTekst> GridsTekst() {
    return {TekstGevelbewerking(Form1->StringGrid0), TekstGevelbewerking(inputform->StringGrid1),
            TekstGevelbewerking(inputform->StringGrid2), TekstGevelbewerking(inputform->StringGrid3)};
}

bool BevatGevelbewerking(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

// The operations that write no cell: hiding facades and measuring the angle of two.
bool SchrijftGeenCel(const std::string& bewerking) {
    return Trim(bewerking) == "-" || bewerking == "Onzichtbaar (tijdelijk)" ||
           bewerking == "Onzichtbaar vóór geselecteerde gevel" || bewerking == "Bereken snijpunten";
}

} // namespace

std::vector<GevelBewerkingRegel>& GevelBewerkingen() {
    static std::vector<GevelBewerkingRegel> tabel = IngebouwdeBewerkingen();
    return tabel;
}

void RegistreerGevelBewerking(const std::string& tekst, bool bevat, bool heeftgevel, GevelBewerkingFunctie functie) {
    std::vector<GevelBewerkingRegel>& tabel = GevelBewerkingen();
    GevelBewerkingRegel regel{tekst, bevat, heeftgevel, std::move(functie)};
    for (GevelBewerkingRegel& r : tabel) {
        if (r.tekst == tekst) {
            r = std::move(regel);
            return;
        }
    }
    const int rang = Rang(tekst);
    auto plek =
        std::find_if(tabel.begin(), tabel.end(), [rang](const GevelBewerkingRegel& r) { return Rang(r.tekst) > rang; });
    tabel.insert(plek, std::move(regel));
}

const GevelBewerkingRegel* ZoekGevelBewerking(const std::string& bewerking) {
    for (const GevelBewerkingRegel& r : GevelBewerkingen()) {
        if (r.bevat ? BevatGevelbewerking(bewerking, r.tekst) : bewerking == r.tekst) return &r;
    }
    return nullptr;
}

std::string VolgendeVrijeNaam(const std::string& naam, const std::function<bool(const std::string&)>& bestaat) {
    int teller = 1;
    if (!bestaat) return VolgendeAfgeleideNaam(naam, teller, [](const std::string&) { return false; });
    return VolgendeAfgeleideNaam(naam, teller, bestaat);
}

void Teditgevel::Button1Click() {
    // The operations write the grids from the records of the last rebuild: refused, with nothing changed and the
    // editor open, while that rebuild could not read a row.
    if (!SchrijftGeenCel(ComboBox1.text()) && !InvoerHeelGelezen()) return;
    // 1-2: no active fire while editing; the busy text.
    selectieactief = true;
    kies_actieve_brand(0, false, false);
    busylabel.setCaption("Wijzigingen berekenen ......");
    busylabel.setVisible(true);
    const auto klaarMetBezig = [this] {
        busylabel.setCaption("");
        busylabel.setVisible(false);
    };

    // 3-4: the inputs of the click.
    GevelKlik klik;
    klik.bewerking = ComboBox1.text();
    klik.aansluiten = aansluitbox.checked() && aansluitbox.visible();
    klik.openingenVast = openingen_vast.checked() && openingen_vast.visible();
    klik.nieuweBrandruimte = BevatGevelbewerking(klik.bewerking, "Koppelen") &&
                             (cbRuimten.text() == "Nieuwe brandruimte" || cb_maaksubbc.checked());
    klik.openingenMee = cb_openingenmee.checked();
    if (CheckBox1.checked()) selectieactief = true;
    klik.selectie = SelectieIndices(visualform->ListBox2);
    bool selectieGeldig = !klik.selectie.empty();
    for (int i : klik.selectie)
        if (i < 1 || i > nrgevels || i >= static_cast<int>(gevels.size())) selectieGeldig = false;
    if (selectieGeldig) {
        klik.eerste = klik.selectie.front();
        klik.eersteRij = gevels[static_cast<size_t>(klik.eerste)].gridindex;
    }

    // 5: a separator chosen.
    if (Trim(klik.bewerking) == "-") {
        ui::ShowMessage("Kies een bewerking....");
        klaarMetBezig();
        return;
    }
    // 6: under the rules of 2020 on a facade may occur only once in a compartment's selection.
    bool sluiten = false;
    if (BevatGevelbewerking(klik.bewerking, "Koppelen") && !klik.selectie.empty() && rekenopties.jaartal >= 2020) {
        for (size_t i = 0; i < klik.selectie.size() && !sluiten; ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (klik.selectie[i] != klik.selectie[j]) continue;
                const int g = klik.selectie[i];
                const std::string naam =
                    g >= 1 && g < static_cast<int>(gevels.size()) ? gevels[static_cast<size_t>(g)].name : "";
                ui::ShowMessage("Gevelselectie bevat gevel " + naam +
                                " twee keer; dit is vanaf versie v6, 2020 niet meer toegestaan: kies nieuwe "
                                "methode \"patios\" of oudere normversie!");
                selectieactief = false;
                klik.bewerking.clear();
                sluiten = true;
                break;
            }
        }
    }
    // 7: the numbers of the fields.
    ui::Edit* velden[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int k = 0; k < 5; ++k)
        klik.veld[static_cast<size_t>(k + 1)] = velden[k]->text();
    try {
        for (int k = 0; k < 4; ++k)
            klik.waarde[k + 1] = ParseFloatOrZero(velden[k]->text());
        klik.waarde[5] = Edit5.visible() ? ParseFloatOrZero(Edit5.text()) : ParseFloatSafe(Edit5.text());
    } catch (...) {
        ui::ShowMessage("geen correcte getallen ingevoerd, bewerking afgebroken");
        for (int k = 0; k < 3; ++k)
            if (!velden[k]->visible()) velden[k]->setText("");
        klaarMetBezig();
        return;
    }

    // 8: the operation.
    if (const GevelBewerkingRegel* regel = ZoekGevelBewerking(klik.bewerking); regel != nullptr) {
        if (regel->heeftgevel && !selectieGeldig) {
            ui::ShowMessage("selecteer een of meer gevels voor deze bewerking");
            klaarMetBezig();
            return;
        }
        BeginInvoerCommando();
        const std::vector<GridTekst> voor = GridsTekst();
        if (!regel->functie(klik)) {
            // Cells written before the refusal go back, so that grids and model agree.
            if (GridsTekst() != voor) HerstelHuidigeInvoerStap();
            klaarMetBezig();
            if (klik.sluiten) Sluit();
            return;
        }
    }

    // 9: the common end.
    busylabel.setCaption("Herstel copy maken ....");
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3})
        if (e->text() == "-999") e->setText("");
    if (sluiten) Sluit();
    if (BevatGevelbewerking(klik.bewerking, "Koppelen"))
        OrdenBlokgevels(ed_brandruimte.visible() ? ed_brandruimte.text() : cbRuimten.text());
    if (!klik.wijziging.empty()) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
    gevelsverborgen = true;
    visualform->updatebtn.click();
    if (BevatGevelbewerking(klik.wijziging, "brand")) FillRoomCombo();
    if (BevatGevelbewerking(klik.bewerking, "Verwijderen")) {
        visualform->ListBox1.clear();
        visualform->ListBox2.clear();
    }
    klaarMetBezig();
    selectieactief = CheckBox1.checked();
    bestandgewijzigd = true;
    ruimtebewerkingactief = false;
    Sluit();
}

} // namespace qv
