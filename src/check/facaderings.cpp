// Facade ring ordering and the ring checks.
#include "check/facaderings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/outline.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/roompolygons.h"
#include "check/voidchecks.h"
#include "forms/inputfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// Column of the compartment grid that holds the facade list.
constexpr int kolomGekoppeldeGevels = 11;

// A space on both sides of each string makes only whole words match: with the list "G12 G3", the
// name "G1" is not found, because " G1 " does not occur in " G12 G3 ".
bool HeeftGevel(const std::string& bloknaam, const std::string& gevelnaam) {
    return FindNameAz(" " + bloknaam + " ", " " + gevelnaam + " ") != std::string::npos;
}

void BuitenNormFacaderings(const std::string& tekst, int opening, int gevel, int brandruimte) {
    // Set before the message is offered, so the finding counts whatever MeldTekstOnce does with
    // the line.
    ernstbuitennorm = true;
    MeldTekstOnce(tekst, modelchecklimiet, 0, opening, gevel, brandruimte);
}

// The wall-thickness and slope tests of one ring; `wie` ends the messages' subject ("van vide V").
void CheckVerticaalZonderDikte(int ruimte, const std::string& wie) {
    // ruimte is used as an index without a test here; both callers pass it through
    // GeldigeBrandruimte first.
    const Tbrandruimte& r = brandruimtes[ruimte];
    for (int p = 1; p <= r.nrblokgevels; ++p) {
        const int gi = RingGevelIndex(r, p);
        const Tgevel& f = RingGevel(r, p);
        if (f.wanddikte > 1e-12) {
            BuitenNormFacaderings("Wanddikte van gevel : " + f.name + wie + " moet gelijk aan 0 zijn", 0, gi, ruimte);
        }
        // alfa is measured from the vertical, so an upright facade has 0, while the message gives
        // the slope from the horizontal, where upright is 90.
        if (f.alfa > 1e-12) {
            BuitenNormFacaderings("Helling van gevel : " + f.name + wie + " moet gelijk aan 90 zijn", 0, gi, ruimte);
        }
    }
}

} // namespace

void OrdenBlokgevels(const std::string& naam) {
    // The rebuild comes first because the index found below must refer to the rebuilt tables. An
    // unknown name therefore still leaves a rebuilt model, with no ring turned.
    GridsToModel();
    bool viaAlias = false;
    const int b = FindBrandruimteByName(naam, viaAlias);
    if (!GeldigeBrandruimte(b)) {
        return;
    }
    MaakPosarr(b);
    MaakVlakPolygoon(b, false, false, "vloer");
    // A ring that does not close has no inside to go round: it stays as drawn, however often it is ordered.
    if (!RingSluit(b)) {
        return;
    }
    const std::string& soort = brandruimtes[b].soort;
    const bool linksom = (soort == "patio" || soort == "vide") ? IsLinksom(b) : IsLinksomPolygoon(b);
    if (!linksom) {
        KeerBlokgevelsOm(b);
    }
}

bool KeerBlokgevelsOm(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        // An invalid index also clears both flags and returns true, so the result does not tell a
        // caller whether a ring was turned.
        ernstfout = false;
        ernstbuitennorm = false;
        return true;
    }
    Tbrandruimte& b = brandruimtes[brandruimte];
    const int n = LaatsteIndex(b.nrblokgevels, b.blokgevels);
    // A name that links no facade keeps its own word, so the list loses nothing.
    std::vector<std::string> woorden;
    SplitBySpaces(b.bloknaam, woorden);
    // A compartment without linked facades may have no list at all (n is then -1): copy nothing.
    std::vector<int> oud(b.blokgevels.begin(), b.blokgevels.begin() + std::max(n + 1, 0));
    // Names are collected by old position before anything moves. With n at -1 the size is 0 and
    // neither loop runs.
    std::vector<std::string> namen(n + 1);
    for (int i = 1; i <= n; ++i) {
        const int g = oud[i];
        if (GeldigeIndex(g, nrgevels, gevels)) {
            namen[i] = gevels[g].name;
        } else if (i < static_cast<int>(woorden.size())) {
            // Word i belongs to ring position i. A position past the last word keeps an empty
            // name.
            namen[i] = woorden[i];
        }
    }
    std::string lijst;
    for (int i = 1; i <= n; ++i) {
        // Position 1 stays the start of the ring and the rest runs backwards: for n = 4, i = 1, 2,
        // 3, 4 reads 1, 4, 3, 2, so A B C D becomes A D C B. A second call restores the first
        // order.
        const int van = i == 1 ? 1 : n - i + 2;
        // Read from the copy: when the last position needs old entry 2, b.blokgevels[2] has
        // already been overwritten.
        b.blokgevels[i] = oud[van];
        if (i > 1) {
            lijst += ' ';
        }
        // The same van as for the index keeps the text list and blokgevels in step.
        lijst += namen[van];
    }
    b.bloknaam = lijst;
    // The grid needs the new order too, since GridsToModel rebuilds the model from it and would
    // bring the old order back. Without a form only the model changes.
    if (inputform != nullptr) {
        inputform->StringGrid3.setCell(kolomGekoppeldeGevels, b.gridindex, lijst);
    }
    ernstfout = false;
    ernstbuitennorm = false;
    return true;
}

void CheckGekoppeldeGevels(int brandruimte) {
    // An opening that names a compartment over several storeys is refused for that (CheckOpeningKoppelingSamengesteld).
    if (!GeldigeBrandruimte(brandruimte) || brandruimtes[brandruimte].soort == soortMeerlaags) {
        return;
    }
    const int last = LaatsteIndex(nropeningen, openingen);
    // Every opening looked at names this compartment: its look-up is made once.
    int k = -1;
    for (int i = 1; i <= last; ++i) {
        const TOpening& o = openingen[i];
        if (o.name.empty() || o.dakopening || !SameNameAz(o.b_name, brandruimtes[brandruimte].naam)) {
            continue;
        }
        if (k < 0) {
            bool viaAlias = false;
            k = FindBrandruimteByName(o.b_name, viaAlias);
        }
        if (!GeldigeBrandruimte(k)) {
            continue;
        }
        // The name decides which compartment is tested and reported: when two share a name, K can
        // be another one than brandruimte.
        const Tbrandruimte& K = brandruimtes[k];
        bool gekoppeld = HeeftGevel(K.bloknaam, o.g_name);
        const int patios = LaatsteIndex(K.nrWintertuinen, K.wintertuinen);
        // Patio facades are tried only when the compartment's own list lacks the name, and the
        // first hit ends the search.
        for (int w = 1; w <= patios && !gekoppeld; ++w) {
            if (GeldigeBrandruimte(K.wintertuinen[w])) {
                gekoppeld = HeeftGevel(brandruimtes[K.wintertuinen[w]].bloknaam, o.g_name);
            }
        }
        if (!gekoppeld) {
            BuitenNormFacaderings("Gevel " + o.g_name + " hoort via opening " + o.name + " bij brandruimte " + K.naam +
                                      " maar is niet in bijbehorende " + aanhaling + "Gekoppelde gevels" + aanhaling +
                                      " opgenomen",
                                  i, o.g_index, k);
        }
    }
}

void CheckNEN6060Gevels(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return;
    }
    // Whether NEN 6060 applies is not tested here; that is up to the caller. The text starts with
    // a space because it is joined directly to the facade name.
    const std::string wie = " van NEN6060 brandruimte " + aanhaling + brandruimtes[brandruimte].naam + aanhaling;
    CheckVerticaalZonderDikte(brandruimte, wie);
}

void CheckVideGevels(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte) || brandruimtes[brandruimte].soort != soortMeerlaags) {
        return;
    }
    const int nrVides = LaatsteIndex(brandruimtes[brandruimte].nrVides, brandruimtes[brandruimte].vides);
    for (int i = 1; i <= nrVides; ++i) {
        const int v = brandruimtes[brandruimte].vides[i];
        if (!GeldigeBrandruimte(v)) {
            continue;
        }
        CheckVerticaalZonderDikte(v, " van vide " + brandruimtes[v].naam);
        // Starting at i + 1 compares each pair once: three vides give 1-2, 1-3 and 2-3.
        for (int k = i + 1; k <= nrVides; ++k) {
            CheckOverlapRuimten(v, brandruimtes[brandruimte].vides[k]);
        }
        // CombiBranden must have been filled by LeesSamenstelling before this check; with an empty
        // list no vide is tested against a storey.
        const int nrLagen =
            LaatsteIndex(brandruimtes[brandruimte].nrCombiBranden, brandruimtes[brandruimte].CombiBranden);
        for (int l = 1; l <= nrLagen; ++l) {
            CheckBinnenBrandruimte(brandruimtes[brandruimte].CombiBranden[l], v);
        }
    }
}

} // namespace qv
