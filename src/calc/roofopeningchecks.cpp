// Roof opening checks and the checks of flame tops under other compartments.
#include "calc/roofopeningchecks.h"

#include <cmath>
#include <optional>

#include "calc/vlamdispatch.h"
#include "check/voidchecks.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/plangeo.h"
#include "model/vectors.h"

namespace qv {

namespace {

// The flame a wall opening gets under the rules in force, as far as the tested corners differ. The flame model is
// the one the fire calculation builds.
enum class Vlamsoort { Raam, Doortocht, Balkon, Overstek, Overstek2020 };

// Reduces the model that KiesVlammodel picks to the kinds for which OnderBrandruimteTestpunten has
// its own corner numbers; both EC2 models share Doortocht.
Vlamsoort SoortVlam(const TOpening& o) {
    switch (KiesVlammodel(o)) {
    case Vlammodel::Balkon:
        return Vlamsoort::Balkon;
    case Vlammodel::Overstek:
        return Vlamsoort::Overstek;
    case Vlammodel::Overstek2020:
        return Vlamsoort::Overstek2020;
    case Vlammodel::EC2F:
    case Vlammodel::EC2G:
        return Vlamsoort::Doortocht;
    case Vlammodel::Gevel2020:
    case Vlammodel::Gevel:
    case Vlammodel::Dakraam:
    case Vlammodel::Dakkapel:
    case Vlammodel::Dakopening: // not tested by these checks; the corners of a window-type flame
        return Vlamsoort::Raam;
    }
    // Reached only for a value outside the listed cases. The switch has no default label, so a
    // compiler's switch warnings can point at a newly added Vlammodel that still needs a case
    // here.
    return Vlamsoort::Raam;
}

// The opening belongs to the fire compartment e, or to one of its storeys.
bool HoortBijBrandRoofopeningchecks(const TOpening& o, int e) {
    if (o.b_index == e) return true;
    const Tbrandruimte& E = brandruimtes[e];
    // The storey list counts only for rooms whose soort contains "2/3"; in other rooms a filled
    // CombiBranden is ignored.
    if (E.soort.find("2/3") == std::string::npos) return false;
    const int n = LaatsteIndex(E.nrCombiBranden, E.CombiBranden);
    for (int i = 1; i <= n; ++i)
        if (E.CombiBranden[i] == o.b_index) return true;
    return false;
}

// One point inside one winter garden is enough. With p1 in a garden and p2 beside it, but still
// under compartment j, the caller drops the finding for both points.
bool InWintertuinRoofopeningchecks(const Tbrandruimte& j, const TVectorj& p1, const TVectorj& p2) {
    const int n = LaatsteIndex(j.nrWintertuinen, j.wintertuinen);
    for (int w = 1; w <= n; ++w) {
        const int tuin = j.wintertuinen[w];
        if (PointInBrandruimteOutline(p1, tuin, true) || PointInBrandruimteOutline(p2, tuin, true)) return true;
    }
    return false;
}

// Asked before the point-in-outline tests, so a compartment without an outer outline, or with one
// that is not closed, gives no finding for a wall opening.
bool BuitenOmtrekGesloten(const Tbrandruimte& b) {
    return b.PosarrNrOut != 0 && b.gesloten;
}

} // namespace

void OnderBrandruimteTestpunten(int opening, int& rechts, int& links) {
    // The corners of a window-type flame are set before any return, so an invalid index or a
    // shallow balcony still leaves usable corner numbers. They are twins in the facet layout: 4 +
    // 9 = 13.
    rechts = 13;
    links = 4;
    if (!GeldigeIndex(opening, nropeningen, openingen)) return;
    const TOpening& o = openingen[opening];
    const Vlamsoort soort = SoortVlam(o);
    // Handled ahead of the 0.2 m test, because these corners apply whatever the balcony and
    // overhang measure.
    if (soort == Vlamsoort::Doortocht) {
        // The widened top corners of the far end of a forced-draught flame.
        rechts = 9;
        links = 6;
        return;
    }
    // The sum decides, not each part: 0.10 + 0.05 = 0.15 keeps corners 13 and 4, while 0.15 + 0.10
    // = 0.25 goes on to the tail corners of the flame kind.
    if (std::abs(o.balkon + o.overstek) < 0.2) return;
    switch (soort) {
    case Vlamsoort::Balkon: // the tail rising along the facade above the balcony
        rechts = 22;
        links = 8;
        break;
    case Vlamsoort::Overstek: // the tail rising in front of the slab edge
        rechts = 16;
        links = 6;
        break;
    case Vlamsoort::Overstek2020:
        rechts = 19;
        links = 7;
        break;
    default:
        break;
    }
}

void CheckDakopeningen() {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    // Built at the first roof opening and reused for the later ones, so a model without roof
    // openings never constructs it.
    std::optional<NaamOpzoeker> namen;
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = openingen[i];
        if (!o.dakopening) continue;
        bool viaAlias = false;
        if (!namen) namen.emplace();
        if (namen->Brandruimte(o.g_name, viaAlias) != 0) continue;
        o.changed = true;
        invoergewijzigd = true;
        ernstfout = true;
        MeldTekstOnce("Dakopening: " + aanhaling + o.name + aanhaling + " verwijst in tabelkolom " + aanhaling +
                          "gevel/omhullende" + aanhaling + " niet naar een ruimte van type " + aanhaling +
                          "dakopening" + aanhaling + ". Pas model aan",
                      modelchecklimiet, 0, i, 0, 0);
    }
    const int ruimten = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int j = 1; j <= ruimten; ++j) {
        if (brandruimtes[j].soort != "dakopening") continue;
        // Starting at j + 1 takes each pair once and never compares a room with itself: rooms 2, 5
        // and 7 give 2-5, 2-7 and 5-7.
        for (int k = j + 1; k <= ruimten; ++k)
            if (brandruimtes[k].soort == "dakopening") CheckOverlapRuimten(j, k);
    }
}

void CheckDakopening6058(int b) {
    if (b == 0 || !GeldigeBrandruimte(b)) return;
    // The rule set is recognised by a piece of text in rekenopties.versie; with neither text in it
    // the check is silent.
    if (!BevatTekst(rekenopties.versie, "INFO") && !BevatTekst(rekenopties.versie, "6058")) return;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    int r = 0;
    // Stops at the first roof opening that burns, and that one decides the outcome. With none
    // burning r stays 0, so the finding below is recorded with opening 0.
    for (int i = 1; i <= laatste && r == 0; ++i)
        if (openingen[i].dakopening && openingen[i].brandend) r = i;
    const Tbrandruimte& B = brandruimtes[b];
    if (r != 0) {
        const TOpening& o = openingen[r];
        // The facade counts must be equal: a stack of 6 with a roof opening of 4 is reported. A
        // semi-open one passes only while rekenopties.semidicht is off.
        if (o.AantalGevels == B.nrblokgevels && !(o.semiopening && rekenopties.semidicht)) return;
    }
    ernstfout = true;
    MeldRecord("Voor berekeningen aan houtopslag (NEN 6058 / Infomil) moet een dakopening over de gehele stapel "
               "(brandruimte : " +
                   aanhaling + B.naam + aanhaling + ") worden ingevoerd",
               modelchecklimiet, 0, 0, r, 0, 0, 0, b, 0);
}

void CheckOpeningOnderBrandruimte(const std::string& naam) {
    bool viaAlias = false;
    const int e = FindBrandruimteByName(naam, viaAlias);
    // A name that leads to no valid compartment ends the check without a finding.
    if (!GeldigeBrandruimte(e)) return;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    const int ruimten = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= laatste; ++i) {
        const TOpening& o = openingen[i];
        // Only a burning opening has a flame of this fire to test.
        if (o.dakopening || !o.brandend || !HoortBijBrandRoofopeningchecks(o, e)) continue;
        // For a fire of several storeys d is the storey that holds the opening and can differ from
        // e. Floor levels and the skip of the own room go by d, while the finding is recorded with
        // e.
        const int d = o.b_index;
        if (!GeldigeBrandruimte(d)) continue;
        int rechts = 0;
        int links = 0;
        OnderBrandruimteTestpunten(i, rechts, links);
        // Both corners move along the normal to 0.05 beyond the balcony and overhang: 1.0 + 0.5
        // gives 1.55.
        const double uit = std::abs(o.balkon + o.overstek) + 0.05;
        const TVectorj P1 = VecAdd(o.hoekpunten[rechts].punt, VecScale(o.normaal, uit));
        const TVectorj P2 = VecAdd(o.hoekpunten[links].punt, VecScale(o.normaal, uit));
        for (int j = 1; j <= ruimten; ++j) {
            const Tbrandruimte& J = brandruimtes[j];
            if (j == d || J.soort != "brandruimte") continue;
            // J must have its floor above the opening's own floor and below the flame top. With
            // own floor 0 and J at 3.0, a top at 4.5 is tested further and a top at 2.8 is not.
            // The height is read from P1 alone.
            if (!(J.nivo < P1.Y && brandruimtes[d].nivo < J.nivo && BuitenOmtrekGesloten(J))) continue;
            // One corner under J is enough, so a flame that is partly under the compartment is
            // reported too.
            if (!PointInBrandruimteOutline(P1, j, true) && !PointInBrandruimteOutline(P2, j, true)) continue;
            if (InWintertuinRoofopeningchecks(J, P1, P2)) continue;
            // The loop goes on after a finding, so one opening is reported once for each
            // compartment it lies under.
            ernstfout = true;
            MeldRecord("Opening " + o.name + " ligt onder brandruimte " + J.naam + " pas balkon/overstek van raam aan!",
                       modelchecklimiet, 0, 0, i, 0, 0, 0, e, 0);
        }
    }
}

void CheckDakopeningOnderBrandruimte(const std::string& naam) {
    bool viaAlias = false;
    // The index is not checked here because it is only passed on to the finding; the tests below
    // go by the opening's own compartment d.
    const int e = FindBrandruimteByName(naam, viaAlias);
    const int laatste = LaatsteIndex(nropeningen, openingen);
    const int ruimten = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= laatste; ++i) {
        const TOpening& o = openingen[i];
        // The size test protects the read of posarr[1] below. Unlike the wall openings, brandend
        // is not asked for, so roof openings that do not burn are tested as well.
        if (!o.dakopening || o.AantalGevels < 3 || static_cast<int>(o.posarr.size()) < 2) continue;
        const int d = o.b_index;
        if (!GeldigeBrandruimte(d)) continue;
        TVectorj P = o.posarr[1];
        // Raises the first outline point by Zi to the flame top; this single point stands for the
        // whole flame in the outline test.
        P.Y += o.Zi;
        for (int j = 1; j <= ruimten; ++j) {
            const Tbrandruimte& J = brandruimtes[j];
            if (j == d || J.soort != "brandruimte") continue;
            if (!(J.nivo < P.Y && brandruimtes[d].nivo < J.nivo && BuitenOmtrekGesloten(brandruimtes[d]))) continue;
            if (!PointInBrandruimteOutline(P, j, true)) continue;
            ernstfout = true;
            MeldRecord("Dakopening " + o.name + " ligt onder brandruimte " + J.naam + " dat is niet toegestaan!",
                       modelchecklimiet, 0, 0, i, 0, 0, 0, e, 0);
        }
    }
}

} // namespace qv
