// Burning openings: the openings of a compartment whose bottom corners lie in its floor plan, with the findings
// on openings partly inside, outside their facade or wider than the part of their facade that bounds the room.
#include "check/burningopenings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "check/openingplacement.h"
#include "check/queries.h"
#include "check/roompolygons.h"
#include "check/triangulate.h"
#include "model/brandomvang.h"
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

// The opening is one of the compartment's: its compartment index is b, or its compartment is b's main compartment.
bool HoortBij(const TOpening& o, int b) {
    if (o.b_index == b) return true;
    return GeldigeBrandruimte(o.b_index) &&
           RuimteBrandtOpeningenVan(brandruimtes[b].naam, brandruimtes[o.b_index].naam);
}

// Outer floor plan of the compartment, triangulated; a triangle count that does not fit the outline is recorded, and
// false returned.
bool BouwVloer(int b) {
    MaakVlakPolygoon(b, false, false, "vloer");
    nrdriehoeken = 0;
    tesselok = true;
    const Tbrandruimte& r = brandruimtes[b];
    TesselleerVeilig(r.PosarrNr);
    if (nrdriehoeken != r.PosarrNr - 2) {
        ernstbuitennorm = true;
        AddFoutRecord("Geometrie van ruimte " + r.naam + " is te complex. Probeer geometrie te vereenvoudigen", 0, 0, 0,
                      0, 0, 0, b, 0);
        return false;
    }
    return true;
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

// Why an opening of the compartment does not burn, for the line of a compartment in which none burns; in the order
// the line names them.
enum class NietBrandend { Dicht, Buiten, DeelsBuiten, GeenGevel, TeKlein, SemiOpen, AchterSemi, Aantal };
constexpr int kRedenen = static_cast<int>(NietBrandend::Aantal);

// The opening's fire-resistant strip leaves nothing of it to burn: as typed it is wide and high enough.
bool DichtDoorStrook(const TOpening& o) {
    if (o.dakopening) return o.brandwerend > 1e-12;
    return std::abs(o.brandwerend) > 1e-12 && o.gridhoogte >= minmaat && o.breed >= minmaat;
}

// Decides brandend of wall opening k from its bottom corners, with the findings. Empty when the opening may burn;
// otherwise why it does not, and `overgeslagen` when it is skipped (its brandend left as it was).
std::optional<NietBrandend> BeoordeelWandopening(int b, int k, bool& overgeslagen) {
    TOpening& o = openingen[k];
    overgeslagen = true;
    if (!GeldigeGevelBurningopenings(o.g_index) || !gevels[o.g_index].flaming) return NietBrandend::GeenGevel;
    if (!RuimteBrandtOpeningenVan(brandruimtes[b].naam, o.b_name)) return NietBrandend::GeenGevel;
    if (!(o.wi >= minmaat) || !(o.hi >= minmaat))
        return DichtDoorStrook(o) ? NietBrandend::Dicht : NietBrandend::TeKlein;
    overgeslagen = false;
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
    if (o.brandend) return std::nullopt;
    return inLO != inRO ? NietBrandend::DeelsBuiten : NietBrandend::Buiten;
}

// "opening O1" or "openingen O1, O2", at most kGenoemd names and how many more.
std::string OpeningenGenoemd(const std::vector<std::string>& namen) {
    constexpr std::size_t kGenoemd = 10;
    std::string t = namen.size() == 1 ? "opening " : "openingen ";
    for (std::size_t i = 0; i < namen.size() && i < kGenoemd; ++i)
        t += (i == 0 ? "" : ", ") + namen[i];
    if (namen.size() > kGenoemd) t += " en " + std::to_string(namen.size() - kGenoemd) + " andere";
    return t;
}

// The line of compartment naam in which no opening burns: each cause the collection met with the openings it
// concerns, and what to change.
std::string GeenBrandendeOpeningTekst(const std::string& naam, const std::vector<std::string> (&waarom)[kRedenen],
                                      bool vloerTeComplex) {
    const std::string begin = "Geen brandende opening gevonden in ruimte " + naam + ": ";
    // The verb of each cause, for one opening and for more, and what to change when it is the only cause.
    static const char* const kEen[kRedenen] = {
        "is dicht door de brandwerende strook", "ligt buiten de ruimte",
        "ligt deels buiten de ruimte",          "zit niet in een gekoppelde gevel van de ruimte",
        "is smaller of lager dan 2 cm",         "is semi-open",
        "ligt achter een semi-open opening"};
    static const char* const kMeer[kRedenen] = {
        "zijn dicht door hun brandwerende strook", "liggen buiten de ruimte",
        "liggen deels buiten de ruimte",           "zitten niet in een gekoppelde gevel van de ruimte",
        "zijn smaller of lager dan 2 cm",          "zijn semi-open",
        "liggen achter een semi-open opening"};
    static const char* const kAdvies[kRedenen] = {"Pas brandw/dicht aan",
                                                  "Pas positie (re) van opening of gevels van ruimte aan",
                                                  "Pas positie (re) of breedte opening aan",
                                                  "Koppel gevel aan ruimte",
                                                  "Pas breedte of hoogte opening aan",
                                                  "Pas model aan",
                                                  "Pas model aan"};
    std::string oorzaken;
    int aantal = 0;
    int enige = 0;
    for (int i = 0; i < kRedenen; ++i) {
        const std::vector<std::string>& namen = waarom[i];
        if (namen.empty()) continue;
        if (aantal++ > 0) oorzaken += "; ";
        oorzaken += OpeningenGenoemd(namen) + " " + (namen.size() == 1 ? kEen[i] : kMeer[i]);
        enige = i;
    }
    if (aantal == 0) return begin + "de ruimte heeft geen openingen. Koppel een gevelopening aan de ruimte";
    const bool buiten = !waarom[static_cast<int>(NietBrandend::Buiten)].empty() ||
                        !waarom[static_cast<int>(NietBrandend::DeelsBuiten)].empty();
    // A floor plan that could not be triangulated puts openings outside it.
    if (vloerTeComplex && buiten) return begin + oorzaken + ". Ruimte te complex? Probeer geometrie te vereenvoudigen";
    return begin + oorzaken + ". " + (aantal == 1 ? kAdvies[enige] : "Pas model aan");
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
    const bool vloerGoed = BouwVloer(b);
    // Why each opening of the compartment that does not burn does not, by its name.
    std::vector<std::string> waarom[kRedenen];

    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= laatste; ++k) {
        TOpening& o = openingen[k];
        if (!HoortBij(o, b)) continue;
        std::optional<NietBrandend> reden;
        if (!o.dakopening) {
            bool overgeslagen = false;
            reden = BeoordeelWandopening(b, k, overgeslagen);
            if (overgeslagen) {
                waarom[static_cast<int>(reden.value_or(NietBrandend::GeenGevel))].push_back(o.name);
                continue;
            }
        } else if (!o.brandend) {
            reden = DichtDoorStrook(o) ? NietBrandend::Dicht : NietBrandend::Buiten;
        }
        if (o.brandend && (rekenopties.semidicht ? o.semiopening : o.AchterSemi)) {
            o.brandend = false;
            reden = rekenopties.semidicht ? NietBrandend::SemiOpen : NietBrandend::AchterSemi;
        }
        if (reden) waarom[static_cast<int>(*reden)].push_back(o.name);
        if (o.brandend) {
            VoegToe(brandendeopeningen, nrbrandendeopeningen, k, 25);
        } else if (!o.dakopening) {
            ControleerBreedte(b, k);
        }
    }

    if (nrbrandendeopeningen == 0) {
        ernstfout = true;
        AddFoutRecord(GeenBrandendeOpeningTekst(brandruimtes[b].naam, waarom, !vloerGoed), 0, 0, 0, 0, 0, 0, b, 0);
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
