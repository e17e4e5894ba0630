// Compartment rows of the grid conversion (levels, composition, alias, linked facades) and the propagation of
// changes through the model after the conversion.
#include "model/gridtorooms.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/gridstomodel.h"
#include "model/links.h"
#include "model/modelservices.h"
#include "model/rowmatch.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// Lines the conversion of the input grids adds to the error list at most.
constexpr int kLijstGrensGridtorooms = 500;

void MeldGridtorooms(const std::string& tekst, int brandruimte) {
    FoutLijstToevoegen(tekst, kLijstGrensGridtorooms);
    AddFoutTextOnce(tekst, 0, 0, 0, brandruimte);
}

// A number cell of the compartment grid; a number beyond the bound stops the row as a text that is no number does,
// and tells its column.
double GetalGridtorooms(const ui::StringGrid& grid, int col, int row) {
    try {
        return ParseGridgetal(grid.cell(col, row));
    } catch (EGetalBuitenBereik& e) {
        e.kolom = col;
        throw;
    }
}

void ConvertRoomRow(ui::StringGrid& grid, int row, int n, const GevelNaamIndex& gevelnamen) {
    Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(n)];
    const std::string tekst = GridRowText(grid, row);
    if (tekst != ruimte.MemGridtekst) {
        if (!ruimte.onzichtbaar) ruimte.changed = true;
        if (ruimte.changed) {
            ruimte.nrVides = 0;
            ruimte.nrWintertuinen = 0;
            ruimte.nrCombiBranden = 0;
        }
        brandruimtegewijzigd = true;
    }
    ruimte.MemGridtekst = tekst;

    const auto v = [&grid, row](int col) { return GetalGridtorooms(grid, col, row); };
    ruimte.bd = v(3);
    ruimte.bb = v(2);
    ruimte.Vref = v(8);
    ruimte.reductie = IsYesText(grid.cell(5, row));
    ruimte.plafond = v(9);
    ruimte.bH = v(4) - ruimte.plafond;
    ruimte.naam = grid.cell(1, row);

    std::string samen;
    SamenstellingOpmaken(grid.cell(10, row), samen);
    grid.setCell(10, row, samen);
    ruimte.samenstelling = samen.find('+') != std::string::npos ? GetCharSeparatedField(samen, 1, ':') : std::string();
    ruimte.alias = AliasVanSamenstelling(samen);

    ruimte.bloknaam = grid.cell(11, row);
    ruimte.nivo = v(6);
    ruimte.topnivo = ruimte.nivo + ruimte.bH + ruimte.plafond - 0.001;
    // As the kind check reads it: a blank or a non-breaking space pasted along with the word changes nothing.
    ruimte.soort = SoortVanCel(grid.cell(7, row));
    ruimte.gridindex = row;
    LinkRoomFacades(n, gevelnamen);
}

bool IsVideOfDak(const std::string& soort) {
    const std::string s = TrimSpaces(soort);
    return s == "vide" || s == "dakopening" || s.empty();
}

// A table index that points at a live record, else 0 (the placeholder, never marked).
int Live(int index, int count) {
    return (index >= 1 && index <= count) ? index : 0;
}

// The j-th linked facade of a compartment, or 0 when that word named no facade.
int BlokGevel(const Tbrandruimte& ruimte, int j) {
    return Live(ruimte.blokgevels[static_cast<size_t>(j)], nrgevels);
}

void MarkeerGevels(const Tbrandruimte& ruimte) {
    for (int j = 1; j <= LaatsteIndex(ruimte.nrblokgevels, ruimte.blokgevels); ++j) {
        const int g = BlokGevel(ruimte, j);
        if (g > 0) gevels[static_cast<size_t>(g)].changed = true;
    }
}

bool ComboGewijzigd(const Tbrandruimte& ruimte) {
    for (int i = 1; i <= LaatsteIndex(ruimte.nrCombiBranden, ruimte.CombiBranden); ++i) {
        const int c = Live(ruimte.CombiBranden[static_cast<size_t>(i)], nrbrandruimten);
        if (c > 0 && brandruimtes[static_cast<size_t>(c)].changed) return true;
    }
    return false;
}

// Steps 3 and 4: a changed facade marks its compartment and a changed compartment its facades.
void KoppelMarkeringen(Tbrandruimte& ruimte, bool videOfDak) {
    for (int j = 1; j <= LaatsteIndex(ruimte.nrblokgevels, ruimte.blokgevels); ++j) {
        const int g = BlokGevel(ruimte, j);
        if (g == 0) continue;
        Tgevel& gevel = gevels[static_cast<size_t>(g)];
        if (gevel.changed) ruimte.changed = true;
        if (ruimte.changed) gevel.changed = true;
        if (videOfDak) {
            if (FindNameAz(actievenamen, " " + gevel.name + " ") != std::string::npos) gevel.VideOfDakGevel = true;
        } else {
            gevel.VideOfDakGevel = false;
        }
    }
}

} // namespace

void ConvertRoomRows() {
    ui::StringGrid& grid = inputform->StringGrid3;
    nrbrandruimten = 0;
    // The facades are converted already and stay as they are while the compartments link to them.
    const GevelNaamIndex gevelnamen;
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.cell(1, row).empty()) continue;
        const int n = nrbrandruimten + 1;
        if (static_cast<size_t>(n) >= brandruimtes.size()) brandruimtes.resize(brandruimtes.size() + 100);
        nrbrandruimten = n;
        try {
            ConvertRoomRow(grid, row, n, gevelnamen);
        } catch (const std::exception& e) {
            ernstfout = true;
            MeldGridtorooms("Verkeerd getal ingevuld gegevens van brandruimte " + grid.cell(1, row), n);
            if (const auto* b = dynamic_cast<const EGetalBuitenBereik*>(&e); b != nullptr && b->kolom > 0)
                MeldGridcelFout(grid, b->kolom, row, 3, kLijstGrensGridtorooms);
            MeldOngelezenRij("brandruimte " + grid.cell(1, row));
        }
    }
    if (nrbrandruimten == 0) brandruimtes.resize(1);
    Tbrandruimte& nul = brandruimtes[0];
    nul.awh = 0.0;
    nul.VideOpp = 0.0;
    nul.cdiepte = 0.0;
    nul.aw = 0.0;
    nul.opp_eff = 0.0;
    nul.WandOpp = 0.0;
    nul.PlafondOpp = 0.0;
    nul.wbtot = 0.0;
    nul.AwDak = 0.0;
    nul.omtrek = 0.0;
}

void PropagateChanges() {
    // The propagation renames nothing: one index of the names serves all its look-ups.
    const NaamOpzoeker zoek;
    // 1. Openings: a changed opening marks its compartment; its facade's state and its fire's change reach it.
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.name.empty()) continue;
        const int b = Live(o.b_index, nrbrandruimten);
        const int g = Live(o.g_index, nrgevels);
        if (o.changed && b > 0) brandruimtes[static_cast<size_t>(b)].changed = true;
        if (g > 0 && gevels[static_cast<size_t>(g)].onzichtbaar) o.onzichtbaar = true;
        if (g > 0 && gevels[static_cast<size_t>(g)].changed) o.changed = true;
        bool viaAlias = false;
        const int vuur = zoek.Brandruimte(o.ActieveBrand, viaAlias);
        if (vuur > 0 && brandruimtes[static_cast<size_t>(vuur)].changed) o.changed = true;
    }
    // 2.
    for (int i = 1; i <= nrgevels; ++i)
        gevels[static_cast<size_t>(i)].VideOfDakGevel = false;
    // 3. Voids and roof-opening compartments first, then 4. the other kinds except the stacked ones.
    for (int k = 1; k <= nrbrandruimten; ++k) {
        Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(k)];
        if (IsVideOfDak(ruimte.soort)) KoppelMarkeringen(ruimte, true);
    }
    for (int k = 1; k <= nrbrandruimten; ++k) {
        Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(k)];
        if (!IsVideOfDak(ruimte.soort) && ruimte.soort.find("2/3") == std::string::npos)
            KoppelMarkeringen(ruimte, false);
    }
    // 5. A changed compartment rebuilds its outline, its storeys and its facades.
    for (int k = 1; k <= nrbrandruimten; ++k) {
        Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(k)];
        if (!ruimte.changed) continue;
        ruimte.PosarrNrOut = 0;
        if (ruimte.soort == soortMeerlaags) {
            for (int i = 1; i <= LaatsteIndex(ruimte.nrCombiBranden, ruimte.CombiBranden); ++i) {
                const int c = Live(ruimte.CombiBranden[static_cast<size_t>(i)], nrbrandruimten);
                if (c > 0) brandruimtes[static_cast<size_t>(c)].changed = true;
            }
        }
        MarkeerGevels(ruimte);
    }
    // 6. Scenarios on a changed compartment or opening.
    for (int s = 1; s <= nrscenarios && static_cast<size_t>(s) < scenarios.size(); ++s) {
        Tbrandscenario& sc = scenarios[static_cast<size_t>(s)];
        bool viaAlias = false;
        const int b = zoek.Brandruimte(sc.brandruimte, viaAlias);
        const int o = zoek.Opening(sc.opening);
        geselecteerdeopening = o;
        if ((b > 0 && brandruimtes[static_cast<size_t>(b)].changed) ||
            (o > 0 && openingen[static_cast<size_t>(o)].changed))
            sc.changed = true;
    }
    // 7. Sub-compartments follow their main compartment; stacked compartments follow their storeys. Only the
    // compartments named "<main>#..." and the stacked ones can be affected: they are found through the sorted names
    // and visited in table order, as a pass over all compartments would. Names are sorted by their keys, so that
    // "kant#P1" follows "KANT".
    std::vector<std::pair<std::string, int>> opNaam;
    std::vector<int> meerlaags;
    for (int m = 1; m <= nrbrandruimten; ++m) {
        const Tbrandruimte& r = brandruimtes[static_cast<size_t>(m)];
        opNaam.emplace_back(NameKeyAz(r.naam), m);
        if (r.soort == soortMeerlaags) meerlaags.push_back(m);
    }
    std::sort(opNaam.begin(), opNaam.end());
    std::vector<int> bezoek;
    for (int k = 1; k <= nrbrandruimten; ++k) {
        const Tbrandruimte& hoofd = brandruimtes[static_cast<size_t>(k)];
        if (!hoofd.changed) continue;
        const std::string prefix = NameKeyAz(hoofd.naam) + "#";
        bezoek = meerlaags;
        for (auto it = std::lower_bound(opNaam.begin(), opNaam.end(), std::pair<std::string, int>(prefix, 0));
             it != opNaam.end() && it->first.starts_with(prefix); ++it)
            bezoek.push_back(it->second);
        std::sort(bezoek.begin(), bezoek.end());
        bezoek.erase(std::unique(bezoek.begin(), bezoek.end()), bezoek.end());
        for (const int m : bezoek) {
            Tbrandruimte& ander = brandruimtes[static_cast<size_t>(m)];
            if (StartsWithNameAz(ander.naam, prefix)) {
                ander.changed = true;
                MarkeerGevels(ander);
            }
            if (ander.soort == soortMeerlaags && ComboGewijzigd(hoofd)) ander.changed = true;
        }
    }
    // 8. Openings of changed compartments, roof openings of changed roofs.
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.name.empty()) continue;
        const int b = Live(o.b_index, nrbrandruimten);
        if (b > 0 && brandruimtes[static_cast<size_t>(b)].changed) o.changed = true;
        const int dak = Live(o.DakopeningB_index, nrbrandruimten);
        if (o.g_index == 0 && dak > 0 && brandruimtes[static_cast<size_t>(dak)].changed) o.changed = true;
    }
}

} // namespace qv
