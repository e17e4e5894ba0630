// Links of a compartment to the facades of its facade list, the fire list of the 3D window, and the hooks called
// after a model was loaded.
#include "model/links.h"

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"

#include <set>
#include <string>

namespace qv {

namespace {

template <class Zoek> void KoppelGevels(int k, Zoek zoekGevel) {
    if (k < 1 || k >= static_cast<int>(brandruimtes.size())) return;
    Tbrandruimte& br = brandruimtes[static_cast<size_t>(k)];
    if (br.bloknaam.empty()) {
        br.nrblokgevels = 0;
        return;
    }
    if (woorden.size() <= br.bloknaam.size()) woorden.resize(br.bloknaam.size() + 100);
    for (std::string& w : woorden)
        w.clear();
    const int vorigeN = br.nrblokgevels;
    const int n = SplitBySpaces(Trim(br.bloknaam), woorden);
    br.nrblokgevels = n;
    if (static_cast<int>(br.wanden.size()) < n + 1) br.wanden.resize(static_cast<size_t>(n) + 1);
    if (static_cast<int>(br.blokgevels.size()) < n + 2) br.blokgevels.resize(static_cast<size_t>(n) + 100);
    bool anders = n != vorigeN;
    for (int j = 1; j <= n; ++j) {
        const std::string& woord = woorden[static_cast<size_t>(j)];
        const int g = zoekGevel(woord);
        anders = anders || br.blokgevels[static_cast<size_t>(j)] != g;
        br.blokgevels[static_cast<size_t>(j)] = g;
        if (g >= 1) {
            br.wanden[static_cast<size_t>(j)].gevelnr = g;
            continue;
        }
        ernstbuitennorm = true;
        if (ConversieVoorControle()) continue;
        const std::string melding =
            "Gevel " + woord + " in de aan brandruimte " + br.naam + " gekoppelde gevel bestaat niet ..";
        FoutLijstToevoegen(melding, 500);
        AddFoutTextOnce(melding, 0, 0, 0, k);
    }
    // Another ring: what a build decided for the old one's walls does not hold for it. Until its own build the walls
    // read as those of a ring never built, as after opening the file.
    if (anders) {
        for (TWand& w : br.wanden)
            VergeetRingbouw(w);
    }
    woorden[0] = woorden[static_cast<size_t>(n)];
    woorden[static_cast<size_t>(n) + 1] = woorden[1];
}

} // namespace

void VergeetRingbouw(TWand& w) {
    w.draai = false;
    w.dummygevel = false;
    w.snijlinks = 0.0;
    w.snijrechts = 0.0;
    w.breed = 0.0;
}

void LinkRoomFacades(int k) {
    KoppelGevels(k, [](const std::string& naam) { return ZoekGevel(naam); });
}

void LinkRoomFacades(int k, const GevelNaamIndex& gevelnamen) {
    KoppelGevels(k, [&gevelnamen](const std::string& naam) { return gevelnamen.Zoek(naam); });
}

namespace {

// Kinds of compartment that cannot burn and so stay out of the fire list.
bool KanBranden(const std::string& soort) {
    return !soort.empty() && soort != "patio" && soort != "vide" && soort != "dakopening";
}

} // namespace

void FillRoomCombo() {
    ui::ComboBox& combo = visualform->vfBrandcombo;
    const ui::StringGrid& grid = inputform->StringGrid3;
    combo.beginUpdate();
    combo.clear();
    combo.setSorted(true);
    // Each name once, and an alias once unless a name or alias listed before is the same; the letters a to z in any
    // case, as names compare.
    std::set<std::string> namenGehad;
    std::set<std::string> toegevoegd;
    const NaamOpzoeker namen;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string naam = grid.cell(1, r);
        bool viaAlias = false;
        const int b = namen.Brandruimte(naam, viaAlias);
        if (b < 1 || b >= static_cast<int>(brandruimtes.size())) continue;
        const Tbrandruimte& br = brandruimtes[static_cast<size_t>(b)];
        if (!KanBranden(br.soort)) continue;
        const std::string sleutel = NameKeyAz(naam);
        if (namenGehad.insert(sleutel).second) combo.add(naam);
        toegevoegd.insert(sleutel);
        if (!br.alias.empty() && toegevoegd.insert(NameKeyAz(br.alias)).second) combo.add(br.alias);
    }
    combo.setSorted(false);
    combo.insert(0, "geblust");
    combo.setItemIndex(0);
    combo.endUpdate();
}

void ModelLoadedHook1() {}

void ModelLoadedHook2() {}

} // namespace qv
