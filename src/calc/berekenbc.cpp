// The calculation model of one fire: the per-compartment checks and fire chain, and the driver that prepares the
// geometry and combines the storeys of two- and three-storey compartments.
#include "calc/berekenbc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/afstandgeblust.h"
#include "calc/effectivedepth.h"
#include "calc/roofopeningchecks.h"
#include "calc/storeyflows.h"
#include "calc/vlamdispatch.h"
#include "calc/worldtransforms.h"
#include "check/activefire.h"
#include "check/areadepth.h"
#include "check/burningopenings.h"
#include "check/compartmentlimits.h"
#include "check/dimensionchecks.h"
#include "check/facaderings.h"
#include "check/hellendegevels.h"
#include "check/innerwalls.h"
#include "check/openinglinks.h"
#include "check/openingplacement.h"
#include "check/outline.h"
#include "check/roomgeometry.h"
#include "check/vlamafstand.h"
#include "check/voidchecks.h"
#include "forms/visualfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoscenarios.h"
#include "model/links.h"
#include "model/modelservices.h"
#include "model/runstop.h"
#include "model/texthelpers.h"
#include "model/visitorder.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

bool IsVideOfPatio(const std::string& soort) {
    return soort == "vide" || soort == "patio";
}

// Advances the 3D view's progress gauge (on the user-interface thread); a worker's copy has no view.
void VGaugeStap(int stappen) {
    if (GebondenModel().werkkopie) return;
    ui::Application::Synchronize([stappen] {
        if (visualform != nullptr) visualform->VGauge1.setProgress(visualform->VGauge1.progress() + stappen);
    });
}

// Sets ernstfout and reports tekst for compartment b in the error list window and the error table.
void MeldFout(const std::string& tekst, int b) {
    ernstfout = true;
    MeldTekstOnce(tekst, modelchecklimiet, 0, 0, 0, b);
}

// The required flame distance of every burning opening: three flame depths, at least the minimum of the rules.
void ZetAllnodig() {
    const bool regels6058 = BevatTekst(rekenopties.versie, "NEN6058") || BevatTekst(rekenopties.versie, "INFO");
    const bool regels6060 = BevatTekst(rekenopties.versie, "NEN6060");
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = openingen[i];
        if (!o.brandend) continue;
        o.Allnodig = std::max(o.Allnodig, 3.0 * o.Pvi);
        if (regels6058) o.Allnodig = std::max(o.Allnodig, 4.989);
        if (regels6060) o.Allnodig = std::max(o.Allnodig, 0.989);
    }
}

// The checks and fire chain of one compartment n of the active fire.
void BerekenActieveBrand(const std::string& n, bool verdieping) {
    bool viaAlias = false;
    const int b = FindBrandruimteByName(n, viaAlias);
    ResetSingleSidedOpenings(n);
    CheckBrandruimteGrenzen(b);
    const Tbrandruimte& B = brandruimtes[GeldigeBrandruimte(b) ? b : 0];
    const bool meerlaags = B.soort == soortMeerlaags;
    // A multi-storey compartment within a group is calculated by its own call of the driver.
    if (meerlaags && nractievebranden > 1) return;

    if (!meerlaags) {
        CalcDiepte(n);
        if (GeldigeBrandruimte(b) && RuimteZonderBrand(b)) {
            // A ring that does not close (its own, or a patio's or void's) or holds a window turned inwards has no
            // fire: no fire model, no flames, nothing measured against them.
            Tbrandruimte& geen = brandruimtes[b];
            geen.Tf = 0.0;
            geen.R = 0.0;
            geen.R_fbc = 0.0;
            return;
        }
    } else if (B.nrCombiBranden == 2) {
        NeutraalVlak2Laags(b);
    } else {
        NeutraalVlak3Laags(b);
    }
    if (RunStopRequested()) return;
    BerekenAfstandGeblust(n);
    if (!ernstfout) CheckOpeningOppervlak(b);
    if (RunStopRequested()) return;
    if (rekenopties.jaartal < 2020) {
        BerekenBrandVoor2020(n);
    } else {
        BerekenBrand2020(n);
    }

    // A stopped run drops the rest of the chain: between the checks, each of which may walk every opening.
    if (RunStopRequested()) return;
    if (!ernstfout) CheckGekoppeldeGevels(b);
    CheckOpeningVerhouding(b);
    if (!meerlaags) CheckGevelsHoogte23Laags(b);
    if (RunStopRequested()) return;
    if (!ernstfout) CheckOpeningen(b);
    if (RunStopRequested()) return;
    if (!ernstfout && !verdieping) CheckVlamAfstandGevels(b);
    if (RunStopRequested()) return;
    CheckOpeningenBinnenGevel(b);
    if (RunStopRequested()) return;
    if (!ernstfout) CheckSubcompartimenten();
    if (!ernstfout) CheckDakopeningen();
    if (!verdieping) ZetAllnodig();
}

// The compartment may be calculated as a fire with the rules versie; reports the findings. False for a vide or
// patio, which ends the driver.
bool ControleerActieveBrandruimte(int b, const std::string& versie) {
    const Tbrandruimte& B = brandruimtes[b];
    if (IsVideOfPatio(B.soort)) {
        // Nothing can be calculated for this fire: reported as an input error, so that no result is shown.
        const std::string tekst =
            "Ruimte " + B.naam + " is een " + B.soort + ". Deze ruimte kan niet als brandruimte worden geactiveerd";
        ui::Application::Synchronize([&tekst] { ui::ShowMessage(tekst); });
        MeldFout(tekst, b);
        return false;
    }
    if (Trim(B.soort).empty()) {
        MeldFout("Voor actieve brandruimte: " + B.naam + " is geen " + aanhaling + "soort" + aanhaling +
                     " ingevuld. Pas model aan ",
                 b);
    }
    if (B.soort != "industrie" && !BevatTekst(versie, "6068") && !BevatTekst(versie, "NEN6060_OVERIG")) {
        MeldFout("Rekenversie: " + versie + " van brandruimte " + aanhaling + B.naam + aanhaling +
                     " mag alleen worden toegepast voor industriefuncties",
                 b);
    }
    if (B.soort == "industrie" && BevatTekst(versie, "NEN6060_OVERIG")) {
        MeldFout("Rekenversie: " + versie + " voor brandruimte " + aanhaling + B.naam + aanhaling +
                     " mag alleen worden toegepast voor gewone brandruimtes. Pas brandruimte.soort of rekenversie aan",
                 b);
    }
    return true;
}

// Voids and patios are calculated by the 2020 edition only. Asked once the run has gathered b's voids and patios.
void ControleerVidesVoorVersie(int b) {
    if (!GeldigeBrandruimte(b)) return;
    const Tbrandruimte& B = brandruimtes[b];
    if (rekenopties.jaartal < 2020 && (B.nrVides > 0 || B.nrWintertuinen > 0)) {
        MeldFout("Vides/patios van brandruimte: " + B.naam +
                     " mag alleen worden toegepast in de 2020 versie van de rekenmethode NEN 6068",
                 b);
    }
}

// Storey m (1-based) of compartment b, 0 when it has no such storey.
int VerdiepingBerekenbc(const Tbrandruimte& B, int m) {
    if (m > LaatsteIndex(B.nrCombiBranden, B.CombiBranden)) return 0;
    const int s = B.CombiBranden[m];
    return GeldigeBrandruimte(s) ? s : 0;
}

// Storey by storey, then combined: the fire of two- or three-storey compartment b. False when it has no storeys.
bool BerekenMeerlaags(int b, const std::string& versie, bool semidicht) {
    Tbrandruimte& B = brandruimtes[b];
    if (B.nrCombiBranden == 0) {
        MeldFout("2/3laags brandruimte " + B.naam + " bevat geen verdiepingen: kolom " + aanhaling + "samenstelling" +
                     aanhaling + " is leeg.Pas model aan!",
                 b);
        return false;
    }
    nrbrandendeopeningen2 = 0;
    const int nrVerdiepingen = LaatsteIndex(B.nrCombiBranden, B.CombiBranden);
    for (int m = 1; m <= nrVerdiepingen; ++m) {
        if (RunStopRequested()) return false;
        const int s = VerdiepingBerekenbc(brandruimtes[b], m);
        if (s == 0) continue;
        brandruimtes[s].combibrandend = true;
        brandruimtes[s].combibrandnr = m;
        BerekenBc(brandruimtes[s].naam, versie, semidicht, true);
    }
    // A storey without fire (it has said why) leaves the fire over the storeys without fire: nothing to combine.
    for (int m = 1; m <= nrVerdiepingen; ++m) {
        const int s = VerdiepingBerekenbc(brandruimtes[b], m);
        if (s != 0 && RuimteZonderBrand(s)) return false;
    }

    // The openings of all storeys burn together.
    nrbrandendeopeningen = nrbrandendeopeningen2;
    if (static_cast<int>(brandendeopeningen.size()) <= nrbrandendeopeningen)
        brandendeopeningen.resize(static_cast<std::size_t>(nrbrandendeopeningen) + 1);
    for (int j = 1; j <= nrbrandendeopeningen; ++j) {
        const int k = brandendeopeningen2[static_cast<std::size_t>(j)];
        brandendeopeningen[static_cast<std::size_t>(j)] = k;
        if (!GeldigeIndex(k, nropeningen, openingen)) continue;
        TOpening& o = openingen[k];
        o.brandend = true;
        o.flaming = o.dakopening || (o.hi >= 0.02001 && o.wi >= 0.02001);
    }

    const Tbrandruimte& Bc = brandruimtes[b];
    const int s1 = VerdiepingBerekenbc(Bc, 1);
    const int s2 = VerdiepingBerekenbc(Bc, 2);
    const int s3 = Bc.nrCombiBranden >= 3 ? VerdiepingBerekenbc(Bc, 3) : 0;
    double amax = 0.0;
    for (const int s : {s1, s2, s3})
        if (s > 0) amax = std::max(amax, brandruimtes[s].opp_eff);
    double videOpp = s1 > 0 ? brandruimtes[s1].VideOpp : 0.0;
    if (s3 > 0 && s2 > 0) videOpp = std::max(videOpp, brandruimtes[s2].VideOpp);
    if (0.75 * amax < videOpp) {
        for (const int s : {s1, s2, s3})
            if (s > 0) BerekenOppervlakEnDiepte(s, true);
    }
    CombineerVerdiepingen(b);
    if (RunStopRequested()) return false;

    const std::string naamB = brandruimtes[b].naam;
    BerekenBc(naamB, versie, semidicht, false);
    CheckOpeningOnderBrandruimte(naamB);
    CheckDakopeningOnderBrandruimte(naamB);
    return true;
}

} // namespace

void BerekenBc(const std::string& naam, const std::string& versie, bool semidicht, bool verdieping) {
    (void)versie;
    (void)semidicht;
    bool viaAlias = false;
    const int b = FindBrandruimteByName(naam, viaAlias);
    if (!viaAlias && GeldigeBrandruimte(b) && IsVideOfPatio(brandruimtes[b].soort)) {
        const Tbrandruimte& B = brandruimtes[b];
        ernstfout = true;
        MeldTekstOnce("Ruimte " + B.naam + " is een " + B.soort + "." +
                          " Deze ruimte kan niet als zelfstandige brandruimte worden gebruikt",
                      modelchecklimiet, 0, 0, 0, B.gridindex);
        brandcomboindex = 0;
    }

    if (RunStopRequested()) return;
    CheckBrandruimteMaten();
    CheckOpeningMaten();
    CheckGevelMaten();
    if (RunStopRequested()) return;
    SluitHellendeGevelsAan();
    if (naam != "geblust") {
        bool alias = false;
        CheckGevelsVertikaal(FindBrandruimteByName(naam, alias));
    }
    if (RunStopRequested()) return;
    CheckOpeningKoppelingSamengesteld();
    GridToScenarios();
    WisOpeningDebieten();
    VulActieveBrandruimten(naam);

    for (int i = 1; i <= nractievebranden; ++i) {
        if (RunStopRequested()) return;
        // A copy: the fire chain may refill the list of another fire's names meanwhile.
        const std::string n = actievebranden[static_cast<std::size_t>(i)];
        BerekenActieveBrand(n, verdieping);
    }
}

void CombineerVerdiepingen(int b) {
    if (!GeldigeBrandruimte(b)) return;
    Tbrandruimte& B = brandruimtes[b];
    const int nrVerdiepingen = std::min(LaatsteIndex(B.nrCombiBranden, B.CombiBranden), 3);
    B.opp_eff = 0.0;
    B.WandOpp = 0.0;
    B.PlafondOpp = 0.0;
    B.VideOpp = 0.0;
    B.wbtot = 0.0;
    B.aw = 0.0;
    B.AwDak = 0.0;
    double amax = 0.0;
    double gewogen = 0.0;
    for (int m = 1; m <= nrVerdiepingen; ++m) {
        const int s = VerdiepingBerekenbc(B, m);
        if (s == 0 || s == b) continue;
        const Tbrandruimte& S = brandruimtes[s];
        B.opp_eff += S.opp_eff;
        B.WandOpp += S.WandOpp;
        B.PlafondOpp += S.PlafondOpp;
        B.VideOpp += S.VideOpp;
        B.wbtot += S.wbtot;
        B.aw += S.aw;
        B.AwDak += S.AwDak;
        amax = std::max(amax, S.opp_eff);
        gewogen += S.opp_eff * S.cdiepte;
    }
    const int s1 = VerdiepingBerekenbc(B, 1);
    if (s1 > 0) B.omtrek = brandruimtes[s1].omtrek;
    // Storeys without floor area give no depth (rather than a division by zero).
    B.cdiepte = B.opp_eff > 0.0 && amax > 0.0 ? std::sqrt(B.opp_eff / amax) * gewogen / B.opp_eff : 0.0;
}

void CheckEnBereken(const std::string& naam, const std::string& versie, bool semidicht) {
    if (naam.empty()) return;
    // No compartment has the fire model of this build until its fire model has run.
    for (int c = 1; c <= LaatsteIndex(nrbrandruimten, brandruimtes); ++c)
        brandruimtes[c].brandmodel = false;
    std::string huidig = naam;
    if (rekenopties.jaartal >= 2020) {
        InitFacetVisitOrder2();
    } else {
        InitFacetVisitOrder();
    }
    // Clears the flows of every opening as well.
    WisBrandendeOpeningen();
    // The storeys of every compartment over storeys are read before anything below reads them: the checks judge
    // the model as it stands, whatever a conversion emptied and whatever fire was built before.
    LeesSamenstellingen();
    if (RunStopRequested()) return;
    VulActieveBrandruimten(naam);

    bool viaAlias = false;
    int b = FindBrandruimteByName(naam, viaAlias);
    const int brand = b;
    if (viaAlias) {
        for (int i = 1; i <= nractievebranden; ++i) {
            huidig = actievebranden[static_cast<std::size_t>(i)];
            bool alias = false;
            const int c = FindBrandruimteByName(huidig, alias);
            if (!GeldigeBrandruimte(c)) continue;
            brandruimtes[c].changed = true;
            const Tbrandruimte& C = brandruimtes[c];
            const int n = LaatsteIndex(C.nrCombiBranden, C.CombiBranden);
            for (int m = 1; m <= n; ++m) {
                const int s = C.CombiBranden[static_cast<std::size_t>(m)];
                if (GeldigeBrandruimte(s)) brandruimtes[s].changed = true;
            }
        }
    }
    if (GeldigeBrandruimte(b)) {
        brandruimtes[b].changed = true;
        if (!ControleerActieveBrandruimte(b, versie)) return;
    }

    // A stopped run leaves the rebuild between two compartments; the next run converts the grids and rebuilds anew.
    CheckSamengesteldeBrandruimten(b);
    if (RunStopRequested()) return;
    CheckPatioOverlap(huidig);

    // The facades stay as they are while the compartments are linked: one index answers every facade list.
    std::optional<GevelNaamIndex> gevelnamen;
    for (int c = 1; c <= LaatsteIndex(nrbrandruimten, brandruimtes); ++c) {
        if (RunStopRequested()) return;
        if (!brandruimtes[c].changed) continue;
        if (!gevelnamen) gevelnamen.emplace();
        LinkRoomFacades(c, *gevelnamen);
    }
    VGaugeStap(1);

    // The openings stay as they are while the compartments are built: their roof openings are gathered once.
    const std::vector<int> dakopeningen = DakopeningenVanModel();
    for (int c = 1; c <= LaatsteIndex(nrbrandruimten, brandruimtes); ++c) {
        if (RunStopRequested()) return;
        const Tbrandruimte& C = brandruimtes[c];
        if (!C.changed || BevatTekst(C.soort, "2/3")) continue;
        if (C.soort != "dakopening") MaakBrandruimteGeometrie(c, false, dakopeningen);
        MaakPosarr(c);
    }
    VGaugeStap(2);

    if (viaAlias) {
        int meerlaags = 0;
        for (int i = 1; i <= nractievebranden; ++i) {
            bool alias = false;
            const int c = FindBrandruimteByName(actievebranden[static_cast<std::size_t>(i)], alias);
            if (!GeldigeBrandruimte(c) || brandruimtes[c].soort != soortMeerlaags) continue;
            if (++meerlaags > 1)
                MeldFout("samengestelde brandruimte " + brandruimtes[GeldigeBrandruimte(b) ? b : 0].naam +
                             " bevat meerdere 2/3laags BCen, dat is niet toegestaan.Pas model aan!",
                         b);
        }
        for (int i = 1; i <= nractievebranden; ++i) {
            bool alias = false;
            const int c = FindBrandruimteByName(actievebranden[static_cast<std::size_t>(i)], alias);
            if (!GeldigeBrandruimte(c) || brandruimtes[c].soort != soortMeerlaags) continue;
            b = c;
            huidig = brandruimtes[c].naam;
        }
    }

    // No room changes its kind meanwhile: the rooms that can be a vide or patio are gathered once.
    const std::vector<int> videsEnPatios = VidesEnPatiosVanModel();
    for (int c = 1; c <= LaatsteIndex(nrbrandruimten, brandruimtes); ++c) {
        if (RunStopRequested()) return;
        if (!brandruimtes[c].changed) continue;
        CheckVidesEnPatios(brandruimtes[c].naam, c, videsEnPatios);
        CheckVidePatioGevels(c);
        const Tbrandruimte& C = brandruimtes[c];
        const int n = LaatsteIndex(C.nrWintertuinen, C.wintertuinen);
        for (int w = 1; w <= n; ++w)
            CheckBinnenBrandruimte(c, brandruimtes[c].wintertuinen[static_cast<std::size_t>(w)]);
        KopieerVidesInCombiBranden(b);
    }
    ControleerVidesVoorVersie(brand);
    if (b != brand) ControleerVidesVoorVersie(b);
    for (int i = 1; i <= nractievebranden; ++i) {
        bool alias = false;
        CheckPatiosBuitenRuimte(FindBrandruimteByName(actievebranden[static_cast<std::size_t>(i)], alias));
    }
    bereken_binnenwanden();
    if (RunStopRequested()) return;

    const std::string soortB = brandruimtes[GeldigeBrandruimte(b) ? b : 0].soort;
    if (soortB == soortMeerlaags) {
        if (!BerekenMeerlaags(b, versie, semidicht)) return;
    }
    if (viaAlias || !BevatTekst(soortB, "2/3")) {
        BerekenBc(naam, versie, semidicht, false);
        if (RunStopRequested()) return;
        CheckOpeningOnderBrandruimte(naam);
        CheckDakopeningOnderBrandruimte(naam);
        CheckDakopening6058(b);
    }
}

} // namespace qv
