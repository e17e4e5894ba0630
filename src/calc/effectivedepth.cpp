// The effective depth and flow driver: marks, sums, burning openings, areas and depth, wind and neutral plane of
// the compartments of one fire name.
#include "calc/effectivedepth.h"

#include <optional>
#include <vector>

#include "calc/neutralplane.h"
#include "calc/windflow.h"
#include "check/activefire.h"
#include "check/areadepth.h"
#include "check/burningopenings.h"
#include "check/openingplacement.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/voidchecks.h"
#include "model/brandomvang.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// " " + woord + " " occurs in " " + lijst + " ": woord is one of the blank-separated words of lijst.
bool BevatWoord(const std::string& lijst, const std::string& woord) {
    for (std::size_t p = FindNameAz(lijst, woord); p != std::string::npos; p = FindNameAz(lijst, woord, p + 1)) {
        const std::size_t eind = p + woord.size();
        if ((p == 0 || lijst[p - 1] == ' ') && (eind == lijst.size() || lijst[eind] == ' ')) return true;
        if (p >= lijst.size()) break;
    }
    return false;
}

// The compartment indices of a list used from 1 (winter gardens, vides) that exist.
template <typename Fn> void VoorElke(const std::vector<int>& lijst, int aantal, Fn fn) {
    const int laatste = LaatsteIndex(aantal, lijst);
    for (int j = 1; j <= laatste; ++j)
        if (GeldigeBrandruimte(lijst[j])) fn(lijst[j]);
}

void MarkeerRing(int b) {
    const Tbrandruimte& r = brandruimtes[b];
    const int n = LaatsteIndex(r.nrblokgevels, r.blokgevels);
    for (int p = 1; p <= n; ++p) {
        const int g = r.blokgevels[p];
        if (g >= 1 && g < static_cast<int>(gevels.size())) gevels[g].flaming = true;
    }
}

void MarkeerVlammendeGevels(int i) {
    const Tbrandruimte& r = brandruimtes[i];
    MarkeerRing(i);
    VoorElke(r.wintertuinen, r.nrWintertuinen, MarkeerRing);
    VoorElke(r.vides, r.nrVides, MarkeerRing);
    if (!rekenopties.calc_neutraal) {
        const int laatste = LaatsteIndex(nrgevels, gevels);
        for (int g = 1; g <= laatste; ++g)
            gevels[g].flaming = true;
    }
}

bool InWintertuin(const Tbrandruimte& r, const std::string& gevelnaam) {
    bool gevonden = false;
    VoorElke(r.wintertuinen, r.nrWintertuinen,
             [&](int w) { gevonden = gevonden || BevatWoord(brandruimtes[w].bloknaam, gevelnaam); });
    return gevonden;
}

// Burning and flaming marks of every named opening for compartment i, and its width, area and facet sums.
void MarkeerOpeningen(int i) {
    Tbrandruimte& r = brandruimtes[i];
    int facetten = 0;
    double breedte = 0.0;
    double raam = 0.0;
    double dak = 0.0;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    std::optional<GevelNaamIndex> gevelnamen;
    for (int k = 1; k <= laatste; ++k) {
        TOpening& o = openingen[k];
        if (o.name.empty()) continue;
        if (!RuimteBrandtOpeningenVan(r.naam, o.b_name)) {
            o.brandend = false;
            continue;
        }
        if (BevatWoord(r.bloknaam, o.g_name) || InWintertuin(r, o.g_name)) {
            o.brandend = true;
        } else if (!o.dakopening) {
            o.brandend = false;
        }
        if (rekenopties.semidicht && o.semiopening) o.brandend = false;
        if (o.dakopening && o.brandwerend > 1e-12) o.brandend = false;
        if (!rekenopties.semidicht && o.AchterSemi) o.brandend = false;
        if (o.brandend) {
            if (!gevelnamen) gevelnamen.emplace();
            if (!OpeningInGevelvlak(k, i, *gevelnamen)) o.brandend = false;
        }
        o.ActieveBrand.clear();
        if (!o.brandend) continue;
        o.ActieveBrand = r.naam;
        // Too small to flame, but it stays burning.
        if ((o.hi < 0.0201 || o.wi < 0.02001) && !o.dakopening) {
            o.flaming = false;
            continue;
        }
        o.flaming = true;
        breedte += o.wi;
        if (o.dakopening) {
            dak += o.dakoppervlak;
        } else {
            raam += o.wi * o.hi;
        }
        facetten += o.nrvlamvlak;
    }
    r.aantalvlak = facetten;
    r.wbtot = breedte;
    r.aw = raam;
    r.AwDak = dak;
}

// Areas and effective depth of compartment i with its winter gardens and vides taken off.
void OppervlakEnDiepte(int i, const std::string& naam) {
    double S = 0.0;
    VoorElke(brandruimtes[i].wintertuinen, brandruimtes[i].nrWintertuinen, [&](int w) {
        BerekenOppervlakEnDiepte(w, false);
        Tbrandruimte& tuin = brandruimtes[w];
        tuin.WandOpp = BerekenWandOppervlak(w);
        S += tuin.opp_eff * tuin.cdiepte;
    });
    brandruimtes[i].VideOpp = 0.0;
    VoorElke(brandruimtes[i].vides, brandruimtes[i].nrVides, [&](int v) {
        BerekenOppervlakEnDiepte(v, false);
        Tbrandruimte& r = brandruimtes[i];
        const Tbrandruimte& vide = brandruimtes[v];
        if (NivoBinnenBrandruimte(v, r.nivo)) S += vide.opp_eff * vide.cdiepte;
        if (NivoBinnenBrandruimte(v, r.nivo + r.bH + r.plafond)) r.VideOpp += vide.opp_eff;
    });

    const bool gelukt = BerekenOppervlakEnDiepte(i, false);
    Tbrandruimte& r = brandruimtes[i];
    // A floor without area cannot be calculated, whatever roof openings there are.
    if ((!gelukt && AantalOpenDakopeningen() == 0) || r.opp_eff < geenvloeroppervlak) {
        ernstfout = true;
        AddFoutTextOnce(
            " Brandruimte " + naam +
                " kan niet worden berekend: gevels/openingen wellicht niet (goed) aan brandruimte gekoppeld",
            0, 0, 0, i);
    }
    r.WandOpp = BerekenWandOppervlak(i);
    S = r.opp_eff * r.cdiepte - S;

    VoorElke(r.wintertuinen, r.nrWintertuinen, [&](int w) {
        const Tbrandruimte& tuin = brandruimtes[w];
        r.WandOpp += tuin.WandOpp;
        r.opp_eff -= tuin.opp_eff;
        r.PlafondOpp -= tuin.PlafondOpp;
        r.omtrek += tuin.omtrek;
    });
    VoorElke(r.vides, r.nrVides, [&](int v) {
        const Tbrandruimte& vide = brandruimtes[v];
        if (NivoBinnenBrandruimte(v, r.nivo)) r.opp_eff -= vide.opp_eff;
        if (NivoBinnenBrandruimte(v, r.nivo + r.bH + r.plafond)) r.PlafondOpp -= vide.PlafondOpp;
    });

    r.cdiepte = r.opp_eff > 0.0 ? S / r.opp_eff : 40.0;
    // A limit of 0 means that the rules in force set none.
    if (maxeffdiepte > 0.0 && r.cdiepte > maxeffdiepte) r.cdiepte = maxeffdiepte;
}

// Compartment i, whose ring (or the ring of one of its patios or voids) does not close or holds a window turned
// inwards, has no fire: none of its openings burns, and it has no areas, no depth
// and no neutral plane. The geometry builder has reported why.
void GeenBrand(int i) {
    Tbrandruimte& r = brandruimtes[i];
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= laatste; ++k) {
        TOpening& o = openingen[k];
        if (o.name.empty() || !RuimteBrandtOpeningenVan(r.naam, o.b_name)) continue;
        o.brandend = false;
        o.flaming = false;
        o.ActieveBrand.clear();
    }
    nrbrandendeopeningen = 0;
    r.aantalvlak = 0;
    r.wbtot = 0.0;
    r.aw = 0.0;
    r.AwDak = 0.0;
    r.awh = 0.0;
    r.VideOpp = 0.0;
    r.WandOpp = 0.0;
    r.PlafondOpp = 0.0;
    r.opp_eff = 0.0;
    r.omtrek = 0.0;
    r.cdiepte = 0.0;
    r.ActieveDakopeningen = false;
    r.neutraal = 0.0;
}

void BereidVoor(int i, const std::string& naam) {
    MarkeerVlammendeGevels(i);
    if (brandruimtes[i].soort != soortMeerlaags) {
        MaakBrandruimteGeometrie(i, true);
        if (RuimteZonderBrand(i)) {
            GeenBrand(i);
            return;
        }
    }
    MarkeerOpeningen(i);
    nrbrandendeopeningen = 0;
    VerzamelBrandendeOpeningen(i);
    if (rekenopties.versie == "EC2G" || rekenopties.versie == "EC2F") BerekenWindStroming();
    OppervlakEnDiepte(i, naam);
    const std::string& soort = brandruimtes[i].soort;
    if (soort != "patio" && soort != "vide" && soort != soortMeerlaags) NeutraalVlak(i);
}

} // namespace

void CalcDiepte(const std::string& naam) {
    const int gevelsLaatste = LaatsteIndex(nrgevels, gevels);
    for (int g = 1; g <= gevelsLaatste; ++g)
        gevels[g].flaming = false;
    const int openingenLaatste = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= openingenLaatste; ++k)
        openingen[k].brandend = false;
    if (naam == "geblust") return;
    // A window behind a semi-open opening burns only when the rules let the semi-open one be closed: its mark is
    // made from the model as it stands before any opening is taken as burning.
    ZetAchterSemi();

    const int laatste = LaatsteBrandruimte();
    for (int i = 1; i <= laatste; ++i)
        if (SameNameAz(brandruimtes[i].naam, naam) || SameNameAz(brandruimtes[i].alias, naam)) BereidVoor(i, naam);
}

} // namespace qv
