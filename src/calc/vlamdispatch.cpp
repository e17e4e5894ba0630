// Fire model and flames of one burning compartment.
#include "calc/vlamdispatch.h"

#include "calc/brandverloop.h"
#include "calc/vlambalkon.h"
#include "calc/vlamdakopening.h"
#include "calc/vlamec2.h"
#include "calc/vlamgevel.h"
#include "calc/vlamoverstek.h"
#include "calc/vlamvlakken.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// A balcony or overhang depth counts as present above this (m).
constexpr double aanwezig = 1e-12;

// The alias is compared only when naam itself does not match, so a compartment matching on both
// still counts once.
bool Past(const Tbrandruimte& b, const std::string& naam) {
    return SameNameAz(b.naam, naam) || SameNameAz(b.alias, naam);
}

// The flame of every burning opening, for compartment k.
template <typename Kies> void BouwVlammen(int k, Kies kies) {
    // Taken after the callers have run the fire model, so every opening gets the compartment's
    // value as it stands then.
    const double Vref = brandruimtes[k].Vref;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int j = 1; j <= laatste; ++j) {
        TOpening& o = openingen[j];
        // This flag is the only filter: an opening's own compartment is not compared with k. When
        // two compartments match the name, the second pass builds the same openings again with its
        // own k and Vref.
        if (!o.brandend) continue;
        o.Vref = Vref;
        MaakVlam(kies(o), k, o);
    }
}

} // namespace

Vlammodel KiesVlammodel2020(const TOpening& o) {
    // Tested first, so a roof opening with an overstek of 0.5 gets Overstek2020; a depth of zero
    // or below falls through.
    if (o.overstek > aanwezig) return Vlammodel::Overstek2020;
    if (o.dakopening) return Vlammodel::Dakopening;
    return Vlammodel::Gevel2020;
}

Vlammodel KiesVlammodelVoor2020(const TOpening& o, const std::string& versie) {
    // The order decides when several features are present: balkon 1.2 with overstek 0.8 gives
    // Balkon, and a roof opening under "EC2F" gives Dakopening, because versie is looked at last.
    if (o.balkon > aanwezig) return Vlammodel::Balkon;
    if (o.overstek > aanwezig) return Vlammodel::Overstek;
    if (o.dakopening) return Vlammodel::Dakopening;
    if (o.dakraam) return Vlammodel::Dakraam;
    if (o.dakkapel) return Vlammodel::Dakkapel;
    if (versie == "EC2F") return Vlammodel::EC2F;
    if (versie == "EC2G") return Vlammodel::EC2G;
    return Vlammodel::Gevel;
}

Vlammodel KiesVlammodel(const TOpening& o) {
    return rekenopties.jaartal >= 2020 ? KiesVlammodel2020(o) : KiesVlammodelVoor2020(o, rekenopties.versie);
}

void MaakVlam(Vlammodel model, int brandruimte, TOpening& o) {
    // There is no default: a new Vlammodel value needs its own case, or the opening keeps the
    // facets it had.
    switch (model) {
    case Vlammodel::Gevel2020:
        MaakVlamGevel2020(brandruimte, o);
        break;
    case Vlammodel::Overstek2020:
        MaakVlamOverstek2020(brandruimte, o);
        break;
    case Vlammodel::Balkon:
        MaakVlamBalkon(brandruimte, o);
        break;
    case Vlammodel::Overstek:
        MaakVlamOverstek(brandruimte, o);
        break;
    case Vlammodel::Dakopening:
        MaakVlamDakopening(brandruimte, o);
        break;
    case Vlammodel::Dakraam:
        MaakVlamDakraam(brandruimte, o);
        break;
    case Vlammodel::Dakkapel:
        MaakVlamDakkapel(brandruimte, o);
        break;
    case Vlammodel::EC2F:
        MaakVlamEC2F(brandruimte, o);
        break;
    case Vlammodel::EC2G:
        MaakVlamEC2G(brandruimte, o);
        break;
    case Vlammodel::Gevel:
        MaakVlamGevel(brandruimte, o);
        break;
    }
    // Degenerate input (an overhang flame of no length, a slab of no thickness) leaves facets without area.
    ZetLegeVlakkenUit(o);
}

void BerekenBrand2020(const std::string& naam) {
    for (int k = 1; k <= LaatsteIndex(nrbrandruimten, brandruimtes); ++k) {
        if (!Past(brandruimtes[k], naam)) continue;
        // Runs before BouwVlammen because the flame builders read their input from the compartment
        // record.
        BerekenBrandverloop2020(k);
        brandruimtes[k].brandmodel = true;
        BouwVlammen(k, [](const TOpening& o) { return KiesVlammodel2020(o); });
    }
}

void BerekenBrandVoor2020(const std::string& naam) {
    for (int k = 1; k <= LaatsteIndex(nrbrandruimten, brandruimtes); ++k) {
        Tbrandruimte& b = brandruimtes[k];
        // The loop goes on after a match, so compartments sharing a name or alias are all
        // calculated.
        if (!Past(b, naam)) continue;
        // The cap applies only to a greater depth with eff_diepte on; otherwise cdiepte passes
        // unchanged.
        const double diepte = rekenopties.eff_diepte && b.cdiepte > maxeffdiepte ? maxeffdiepte : b.cdiepte;
        BerekenBrandverloop(b.naam, b.reductie, b.soort, b.opp_eff, b.omtrek, diepte, b.bd, b.bb, b.bH, b.wbtot, b.aw,
                            b.awh, b.Vref, b.red_factor, b.Tf, b.R, b.R_fbc);
        b.brandmodel = true;
        BouwVlammen(k, [](const TOpening& o) { return KiesVlammodelVoor2020(o, rekenopties.versie); });
    }
}

} // namespace qv
