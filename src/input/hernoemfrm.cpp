// The rename dialog and the two renames it runs. Both work on the model tables as last built from the grids and
// rewrite the affected grids from them, so that every link by name follows the new name.
#include "forms/hernoemfrm.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "input/hernoemen.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoscenarios.h"
#include "model/modelservices.h"
#include "model/modeltogrids.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr int kBrandruimteHernoemfrm = 0;
constexpr int kGevel = 1;

// True when naam holds a character of verbodentekens that is not in `toegestaan`.
bool BevatVerbodenTeken(const std::string& naam, const std::string& toegestaan) {
    for (char ch : verbodentekens) {
        if (toegestaan.find(ch) == std::string::npos && naam.find(ch) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string VerbodenMelding() {
    return "Nieuwe naam mag geen spatie of " + verbodentekens + " bevatten";
}

// True when naam is the old name itself or one of its sub-compartments ("oud#..."); the new name then replaces
// that beginning. Letters compare without case, as the links by name do ("bc1" refers to "BC1").
bool VolgtOudeNaam(const std::string& naam, const std::string& oud) {
    if (SameNameAz(naam, oud)) {
        return true;
    }
    return naam.size() > oud.size() && SameNameAz(naam.substr(0, oud.size()), oud) && naam[oud.size()] == '#';
}

void Hernoem(std::string& naam, const std::string& oud, const std::string& nieuw) {
    if (VolgtOudeNaam(naam, oud)) {
        naam = nieuw + naam.substr(oud.size());
    }
}

// A compartment's facade ring from its linked facades: " name" for each that exists.
void BouwBloknaam(Tbrandruimte& b) {
    std::string ring;
    for (int j = 1; j <= LaatsteIndex(b.nrblokgevels, b.blokgevels); ++j) {
        const int g = b.blokgevels[static_cast<size_t>(j)];
        if (GeldigeIndex(g, nrgevels, gevels)) {
            ring += " " + gevels[static_cast<size_t>(g)].name;
        }
    }
    b.bloknaam = ring;
}

// The facades' names as ZoekGevel finds them, gathered once for a pass over every opening instead of a search
// through the facades per opening.
std::unordered_set<std::string> GevelnamenHernoemfrm() {
    std::unordered_set<std::string> namen;
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i)
        namen.insert(NameKeyAz(gevels[static_cast<size_t>(i)].name));
    return namen;
}

// The row of the table that the selected cell names: the first whose name is the text as it stands, else the first
// whose name is it in another case; 0 when none.
template <class Naam> int EigenRij(int laatste, const std::string& tekst, Naam naamVan) {
    int zelfde = 0;
    for (int i = 1; i <= laatste; ++i) {
        const std::string& naam = naamVan(i);
        if (naam == tekst) return i;
        if (zelfde == 0 && SameNameAz(naam, tekst)) zelfde = i;
    }
    return zelfde;
}

// Whether the new name is taken: another row's name, or for compartments another row's alias, in any case of a to
// z; the row's own name as it stands (nothing would change) or its own alias. A rename that only changes the case
// of the row's own name is free.
template <class Naam, class Alias>
bool NaamBezet(int laatste, int eigen, const std::string& nieuw, Naam naamVan, Alias aliasVan) {
    for (int i = 1; i <= laatste; ++i) {
        const std::string& naam = naamVan(i);
        if (i != eigen && SameNameAz(naam, nieuw)) return true;
        if (i == eigen && naam == nieuw) return true;
        if (SameNameAz(aliasVan(i), nieuw)) return true;
    }
    return false;
}

} // namespace

Thernoembrandform::Thernoembrandform() : ui::Form("hernoembrandform", "Hernoemen") {
    setClientSize(300, 120);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    Label1.setCaption("Huidige naam");
    Label1.setBounds(12, 16, 90, 16);
    edHuidignaam.setBounds(108, 12, 180, 22);
    edHuidignaam.setReadOnly(true);
    edHuidignaam.setColor(ui::clSilver);
    Label2.setCaption("Nieuwe naam");
    Label2.setBounds(12, 48, 90, 16);
    edNewnaam.setBounds(108, 44, 180, 22);
    cbotype.setStyle(ui::ComboStyle::DropDownList);
    cbotype.add("brandruimte");
    cbotype.add("gevel");
    cbotype.setItemIndex(kBrandruimteHernoemfrm);
    cbotype.setBounds(12, 84, 90, 22);
    cbotype.setVisible(false);
    Button1.setCaption("Ok");
    Button1.setBounds(108, 82, 86, 26);
    Button1.setDefault(true);
    Button2.setCaption("Cancel");
    Button2.setBounds(202, 82, 86, 26);
    Button2.setCancel(true);
    onActivate = [this] { FormActivate(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

void Thernoembrandform::FormActivate() {
    edNewnaam.setFocus();
}

void Thernoembrandform::Button1Click() {
    hernoemd = false;
    const std::string huidig = edHuidignaam.text();
    const std::string nieuw = edNewnaam.text();
    const bool gedaan = cbotype.itemIndex() == kGevel ? RenameGevel(huidig, nieuw) : RenameBrandruimte(huidig, nieuw);
    if (!gedaan) {
        edNewnaam.setText(huidig);
    }
}

void Thernoembrandform::Button2Click() {
    close();
}

namespace {

// Closes the dialog after a completed rename and tells the opener. The grids as renamed are one undo step. With
// resultatenPassend the rows' results still fit the model (a renamed compartment: the rows name it by its new name);
// otherwise the rename wrote new names into cells a run reads, and the results are stale.
void RenameKlaar(bool resultatenPassend = false) {
    if (resultatenPassend) {
        BewaarStapMetPassendeResultaten();
    } else {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
    hernoemd = true;
    if (hernoembrandform != nullptr && hernoembrandform->visible()) {
        hernoembrandform->close();
    }
}

} // namespace

bool RenameGevel(const std::string& huidig, const std::string& nieuw) {
    if (Trim(nieuw).empty()) {
        ui::ShowMessage("Naam mag niet leeg zijn");
        return false;
    }
    if (BevatVerbodenTeken(nieuw, "")) {
        ui::ShowMessage(VerbodenMelding());
        return false;
    }
    const int laatste = LaatsteIndex(nrgevels, gevels);
    const auto gevelnaam = [](int i) -> const std::string& { return gevels[static_cast<size_t>(i)].name; };
    const int gevel = EigenRij(laatste, huidig, gevelnaam);
    // Names compare without case: another case of the facade's own name is that facade, renamed.
    if (NaamBezet(laatste, gevel, nieuw, gevelnaam, [](int) { return std::string(); })) {
        ui::ShowMessage("Nieuwe naam bestaat al. Kies een andere naam");
        return false;
    }
    if (gevel <= 0) {
        // The selected cell named no facade: nothing to rename, nothing changed.
        if (hernoembrandform != nullptr && hernoembrandform->visible()) {
            hernoembrandform->close();
        }
        return true;
    }
    if (!InvoerHeelGelezen()) {
        return false;
    }
    BeginInvoerCommando();
    gevels[static_cast<size_t>(gevel)].name = nieuw;
    FacadesToGrid();
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        BouwBloknaam(brandruimtes[static_cast<size_t>(i)]);
    }
    RoomsToGrid();
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (GeldigeIndex(o.g_index, nrgevels, gevels)) {
            o.g_name = gevels[static_cast<size_t>(o.g_index)].name;
        }
    }
    OpeningsToGrid();
    RenameKlaar();
    return true;
}

bool RenameBrandruimte(const std::string& huidig, const std::string& nieuw) {
    if (Trim(nieuw).empty()) {
        ui::ShowMessage("Naam van de ruimte mag niet leeg zijn");
        return false;
    }
    const auto hekje = huidig.rfind('#');
    if (hekje != std::string::npos && !StartsWithNameAz(nieuw, huidig.substr(0, hekje + 1))) {
        ui::ShowMessage("U kunt alleen de laatste deel/subnaam (vanaf het laatste \"#\") wijzigen bij het hernoemen "
                        "van een subruimte");
        return false;
    }
    // The same characters as the input check allows in a compartment name: everything of the set but ",".
    if (BevatVerbodenTeken(nieuw, ",")) {
        ui::ShowMessage(VerbodenMelding());
        return false;
    }
    // Another compartment's name or any alias, in any case, is taken; another case of the compartment's own name
    // is that compartment, renamed.
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    const auto ruimtenaam = [](int i) -> const std::string& { return brandruimtes[static_cast<size_t>(i)].naam; };
    const auto alias = [](int i) -> const std::string& { return brandruimtes[static_cast<size_t>(i)].alias; };
    if (NaamBezet(laatste, EigenRij(laatste, huidig, ruimtenaam), nieuw, ruimtenaam, alias)) {
        ui::ShowMessage("Nieuwe naam bestaat al. Kies een andere naam");
        return false;
    }
    // The scenario grid is rewritten from its records too: an offset it cannot read would lose what was typed.
    if (!InvoerHeelGelezen() || !ScenariogridHeelGelezen()) {
        return false;
    }
    GridToScenarios();
    BeginInvoerCommando();

    const int nb = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= nb; ++i) {
        Hernoem(brandruimtes[static_cast<size_t>(i)].naam, huidig, nieuw);
    }
    // Every composition as it stands follows, whether or not a run has read it into its storeys: each storey that
    // follows the old name gets the new one, and the alias stays.
    for (int i = 1; i <= nb; ++i) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        // Every field, an empty one too, so that no storey after it is lost.
        std::vector<std::string> lagen;
        const int velden = b.samenstelling.empty() ? 0 : CountSubstring("+", b.samenstelling) + 1;
        for (int n = 1; n <= velden; ++n)
            lagen.push_back(Trim(GetCharSeparatedField(b.samenstelling, n, '+')));
        bool gewijzigd = false;
        for (std::string& laag : lagen) {
            gewijzigd = gewijzigd || VolgtOudeNaam(laag, huidig);
            Hernoem(laag, huidig, nieuw);
        }
        if (!gewijzigd) continue;
        std::string samen;
        for (const std::string& laag : lagen)
            samen += (samen.empty() ? " " : " + ") + laag;
        b.samenstelling = samen + " ";
    }
    const std::unordered_set<std::string> gevelnamen = GevelnamenHernoemfrm();
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        // The facade column names the compartment only where no facade of that name exists.
        if (o.g_name.empty() || gevelnamen.count(NameKeyAz(o.g_name)) == 0) {
            Hernoem(o.g_name, huidig, nieuw);
        }
        Hernoem(o.b_name, huidig, nieuw);
    }
    for (int i = 1; i <= LaatsteIndex(nrscenarios, scenarios); ++i) {
        Hernoem(scenarios[static_cast<size_t>(i)].brandruimte, huidig, nieuw);
    }
    ScenariosToGrid();
    RoomsToGrid();
    OpeningsToGrid();
    RenameKlaar(true);
    return true;
}

} // namespace qv
