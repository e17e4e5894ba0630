// Deleting facades with their openings, the roof openings of their compartments and the scenarios on those, the
// angle report of two facades, and joining the selected facades pairwise.
#include "input/gevelverwijderen.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gevelaansluiten.h"
#include "model/metingen.h"
#include "model/rijschrijvers.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

const char* const kSelecteerGevels = "selecteer een of meer gevels voor deze bewerking";

namespace {

void RijLeegmaken(ui::StringGrid& g, int rij, int eersteKolom = 1) {
    if (rij < 1 || rij >= g.rowCount()) return;
    for (int c = eersteKolom; c < g.colCount(); ++c)
        g.setCell(c, rij, {});
}

// The openings of each facade or roof-opening compartment by the key (NameKeyAz) of their g_name, looked up once
// per operation: names compare a to z without case.
using OpeningenPerNaam = std::unordered_map<std::string, std::vector<int>>;

OpeningenPerNaam OpeningenPerGevel() {
    OpeningenPerNaam m;
    for (int o = 1; o <= nropeningen && o < static_cast<int>(openingen.size()); ++o)
        m[NameKeyAz(openingen[o].g_name)].push_back(o);
    return m;
}

// Clears the rows of the openings whose facade (or roof-opening compartment) is naam and adds the keys of their
// names to the deleted ones.
void OpeningenVanWissen(const OpeningenPerNaam& perNaam, const std::string& naam,
                        std::unordered_set<std::string>& gewist) {
    const auto it = perNaam.find(NameKeyAz(naam));
    if (it == perNaam.end()) return;
    for (int o : it->second) {
        RijLeegmaken(inputform->StringGrid1, openingen[o].gridindex);
        gewist.insert(NameKeyAz(openingen[o].name));
    }
}

// naam occurs in the blank-separated ring as a whole word, a to z in any case.
bool BevatWoordGevelverwijderen(const std::string& ring, const std::string& naam) {
    for (size_t p = FindNameAz(ring, naam); p != std::string::npos; p = FindNameAz(ring, naam, p + 1)) {
        const size_t e = p + naam.size();
        if ((p == 0 || ring[p - 1] == ' ') && (e == ring.size() || ring[e] == ' ')) return true;
    }
    return false;
}

bool Aansluiten(GevelKlik& klik, bool snijpunt) {
    if (!GevelSelectieGeldig(klik)) return false;
    if (klik.selectie.size() < 2) return true;
    for (size_t k = 0; k + 1 < klik.selectie.size(); ++k) {
        const std::string& a = gevels[klik.selectie[k]].name;
        const std::string& b = gevels[klik.selectie[k + 1]].name;
        if (snijpunt)
            SluitGevelsAanOpSnijpunt(a, b, inputform->StringGrid2, inputform->StringGrid1, klik.openingenVast);
        else
            SluitGevelsAanXY(a, b, inputform->StringGrid2, inputform->StringGrid1, klik.openingenVast);
    }
    klik.wijziging = "gevel opening";
    return true;
}

} // namespace

bool GevelSelectieGeldig(const GevelKlik& klik) {
    bool goed = !klik.selectie.empty();
    for (int i : klik.selectie)
        if (i < 1 || i > nrgevels || i >= static_cast<int>(gevels.size()) || gevels[i].gridindex < 1 ||
            gevels[i].gridindex >= inputform->StringGrid2.rowCount())
            goed = false;
    if (!goed) ui::ShowMessage(kSelecteerGevels);
    return goed;
}

bool GevelsVerwijderen(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    const OpeningenPerNaam perNaam = OpeningenPerGevel();
    std::unordered_set<std::string> gewist;
    for (int i : klik.selectie) {
        Tgevel& g = gevels[i];
        g.selected = false;
        const std::string naam = inputform->StringGrid2.cell(1, g.gridindex);
        // A facade listed twice is gone after its first turn; an empty name would match unnamed openings.
        if (g.gridindex < 1 || naam.empty()) continue;
        OpeningenVanWissen(perNaam, naam, gewist);
        RijLeegmaken(inputform->StringGrid2, g.gridindex);
        for (int b = 1; b <= nrbrandruimten && b < static_cast<int>(brandruimtes.size()); ++b) {
            Tbrandruimte& br = brandruimtes[b];
            if (!BevatWoordGevelverwijderen(br.bloknaam, naam)) continue;
            OpeningenVanWissen(perNaam, br.naam, gewist);
            br.bloknaam = WoordVerwijderen(br.bloknaam, naam);
            if (br.gridindex > 0) inputform->StringGrid3.setCell(11, br.gridindex, br.bloknaam);
        }
    }
    // The scenarios on a deleted opening lose their own row of the scenario grid.
    for (int s = 1; s <= nrscenarios && s < static_cast<int>(scenarios.size()); ++s) {
        const Tbrandscenario& sc = scenarios[s];
        if (!sc.opening.empty() && gewist.count(NameKeyAz(sc.opening)) > 0 && Form1 != nullptr)
            RijLeegmaken(Form1->StringGrid0, sc.gridindex, 0);
    }
    klik.wijziging = "gevel+brand+opening";
    selectieactief = false;
    return true;
}

bool BerekenSnijpunten(GevelKlik& klik) {
    if (klik.selectie.size() != 2) {
        ui::ShowMessage("Selecteer de 2 gevels waarvan de snijpunten bepaald moeten worden ..");
        klik.sluiten = true;
        return false;
    }
    if (!GevelSelectieGeldig(klik)) return false;
    ui::ShowMessage(RapporteerHoekGevels(klik.selectie[0], klik.selectie[1]));
    return true;
}

bool AansluitenEvenwijdig(GevelKlik& klik) {
    return Aansluiten(klik, true);
}

bool AansluitenXY(GevelKlik& klik) {
    return Aansluiten(klik, false);
}

} // namespace qv
