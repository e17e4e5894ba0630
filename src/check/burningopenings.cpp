// Burning openings: the openings of a compartment whose bottom corners lie in its floor plan, with the findings
// on openings partly inside, outside their facade or wider than the part of their facade that bounds the room.
#include "check/burningopenings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "check/openingplacement.h"
#include "check/queries.h"
#include "check/roompolygons.h"
#include "check/triangulate.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// Narrowest and lowest wall opening that is collected at all.
constexpr double minmaat = 0.02001;

bool GeldigeGevelBurningopenings(int g) {
    return g >= 1 && g < static_cast<int>(gevels.size());
}

// p lies in one of the floor triangles of the shared triangulation.
bool InVloer(const TVectorj& p) {
    const int aantal = std::min(nrdriehoeken, static_cast<int>(driehoeken.size()) - 1);
    const int punten = static_cast<int>(tesspunten.size());
    for (int t = 1; t <= aantal; ++t) {
        const Tdrieindex& d = driehoeken[t];
        if (d.p1 < 0 || d.p2 < 0 || d.p3 < 0 || d.p1 >= punten || d.p2 >= punten || d.p3 >= punten) continue;
        if (PointInTriangle2DLoose(tesspunten[d.p1], tesspunten[d.p2], tesspunten[d.p3], p)) return true;
    }
    return false;
}

// The opening is one of the compartment's: its compartment index is b, or names the main compartment.
bool HoortBij(const TOpening& o, int b, const std::string& hoofdnaam) {
    if (o.b_index == b) return true;
    return GeldigeBrandruimte(o.b_index) && SameNameAz(brandruimtes[o.b_index].naam, hoofdnaam);
}

// Outer floor plan of the compartment, triangulated; a triangle count that does not fit the outline is recorded.
void BouwVloer(int b) {
    MaakVlakPolygoon(b, false, false, "vloer");
    nrdriehoeken = 0;
    tesselok = true;
    const Tbrandruimte& r = brandruimtes[b];
    TesselleerVeilig(r.PosarrNr);
    if (nrdriehoeken != r.PosarrNr - 2) {
        ernstbuitennorm = true;
        AddFoutRecord("Geometrie van ruimte " + r.naam + " is te complex. Probeer geometrie te vereenvoudigen", 0, 0, 0,
                      0, 0, 0, b, 0);
    }
}

// A wall opening that does not burn but reaches past the facade part that bounds the compartment on both sides.
void ControleerBreedte(int b, int k) {
    const TOpening& o = openingen[k];
    const Tbrandruimte& r = brandruimtes[b];
    const int p = PositieBlokgevel(b, o.g_index);
    if (p < 1 || p >= static_cast<int>(r.wanden.size())) return;
    const TWand& wand = r.wanden[p];
    const double w = wand.breed;
    if (!(w >= 1e-12)) return;
    if (o.rechts / w < wand.snijlinks && (o.rechts + o.breed) / w > std::abs(wand.snijrechts)) {
        ernstbuitennorm = true;
        AddFoutRecord("Opening " + o.name + " is breder dan het actieve deel van gevel " + gevels[o.g_index].name +
                          " waarschijnlijk valt zijkant gevelopening samen met zijkant gevel. Pas positie (re) of "
                          "breedte gevelopening aan",
                      0, 0, k, 0, o.g_index, 0, b, 0);
    }
}

// Decides brandend of wall opening k from its bottom corners, with the findings. False when the opening is skipped.
bool BeoordeelWandopening(int b, int k, const std::string& hoofdnaam) {
    TOpening& o = openingen[k];
    if (!GeldigeGevelBurningopenings(o.g_index) || !gevels[o.g_index].flaming) return false;
    if (!(o.wi >= minmaat) || !(o.hi >= minmaat) || !SameNameAz(o.b_name, hoofdnaam)) return false;
    const bool inLO = InVloer(o.LO);
    const bool inRO = InVloer(o.RO);
    const Tgevel& g = gevels[o.g_index];
    // An opening of the compartment off its facade's wall section is listed with the one line of that fault.
    const auto buitenGevel = [&o, b, k] { return o.b_index == b && OpeningBuitenGevelvlak(k, b); };
    if (inLO != inRO) {
        ernstbuitennorm = true;
        if (buitenGevel()) {
            MeldOpeningBuitenGevel(k, b);
        } else {
            MeldRecord("Opening " + o.name + "zit gedeeltelijk in brandruimte " + brandruimtes[b].naam +
                           " Pas positie (re) of breedte opening aan!",
                       modelchecklimiet, 0, 0, k, 0, 0, 0, 0, 0);
        }
    } else if (!inLO && (o.rechts > g.breed || o.rechts < 0.0)) {
        ernstbuitennorm = true;
        if (buitenGevel()) {
            MeldOpeningBuitenGevel(k, b);
        } else {
            MeldRecord("Opening " + o.name + "valt buiten gevel " + g.name + " Pas positie opening aan!",
                       modelchecklimiet, 0, 0, k, 0, o.g_index, 0, 0, 0);
        }
    }
    o.brandend = inLO && inRO;
    return true;
}

void VoegToe(std::vector<int>& lijst, int& aantal, int opening, std::size_t groei) {
    if (aantal + 1 >= static_cast<int>(lijst.size())) lijst.resize(std::max(lijst.size(), std::size_t{1}) + groei);
    lijst[++aantal] = opening;
}

} // namespace

void VerzamelBrandendeOpeningen(int brandruimte) {
    nrbrandendeopeningen = 0;
    if (!GeldigeBrandruimte(brandruimte)) return;
    const int b = brandruimte;
    if (brandruimtes[b].soort == "vide" || brandruimtes[b].soort == "patio") return;

    {
        const Tbrandruimte& r = brandruimtes[b];
        const int n = LaatsteIndex(r.nrblokgevels, r.blokgevels);
        for (int i = 1; i <= n; ++i)
            if (GeldigeGevelBurningopenings(r.blokgevels[i])) gevels[r.blokgevels[i]].flaming = true;
    }
    const std::string hoofdnaam = TrimSpaces(brandruimtes[b].naam.substr(0, brandruimtes[b].naam.find('#')));
    BouwVloer(b);

    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= laatste; ++k) {
        TOpening& o = openingen[k];
        if (!HoortBij(o, b, hoofdnaam)) continue;
        if (!o.dakopening && !BeoordeelWandopening(b, k, hoofdnaam)) continue;
        if (rekenopties.semidicht ? o.semiopening : o.AchterSemi) o.brandend = false;
        if (o.brandend) {
            VoegToe(brandendeopeningen, nrbrandendeopeningen, k, 25);
        } else if (!o.dakopening) {
            ControleerBreedte(b, k);
        }
    }

    if (nrbrandendeopeningen == 0) {
        ernstfout = true;
        AddFoutRecord("Geen brandende opening gevonden in ruimte " + brandruimtes[b].naam +
                          " ruimte te complex? Probeer geometrie te vereenvoudigen",
                      0, 0, 0, 0, 0, 0, b, 0);
    }

    // The second list is kept at the size of what it holds, so repeated collections do not grow it.
    brandendeopeningen2.resize(static_cast<std::size_t>(nrbrandendeopeningen2) + nrbrandendeopeningen + 1);
    for (int j = 1; j <= nrbrandendeopeningen; ++j) {
        const int k = brandendeopeningen[j];
        if (openingen[k].flaming) brandendeopeningen2[++nrbrandendeopeningen2] = k;
    }
    brandendeopeningen2.resize(static_cast<std::size_t>(nrbrandendeopeningen2) + 1);
}

} // namespace qv
