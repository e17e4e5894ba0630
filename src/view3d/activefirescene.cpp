// The active fire: the choice from the fire list, the compartments taking part in it, "Brand zichtbaar" and the
// semi-open switch of the 3D window.
#include "view3d/activefirescene.h"

#include "check/activefire.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "view3d/naamindex.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

bool BevatActivefirescene(const std::string& tekst, const std::string& deel) {
    return FindNameAz(tekst, deel) != std::string::npos;
}

// The facade list of a compartment as `actievenamen` holds it.
std::string LijstActivefirescene(const Tbrandruimte& c) {
    return " " + c.bloknaam + " ";
}

// Appends the facade list of a void or roof opening compartment once for every way its main compartment lists the
// fire or one of the compartments burning in it. The compartments burning in the fire follow from its name and the
// table alone: they are listed at the first void that needs them (actieveGevuld) and kept for the others.
void VoegVideToe(const Tbrandruimte& c, const std::string& g, const NaamIndexBrandruimten& ruimten,
                 bool& actieveGevuld) {
    bool alias = false;
    const int m = ruimten.Zoek(GetCharSeparatedField(c.naam, 1, '#'), alias);
    if (m < 1 || static_cast<size_t>(m) >= brandruimtes.size()) return;
    const std::string& samenstelling = brandruimtes[static_cast<size_t>(m)].samenstelling;
    if (BevatActivefirescene(samenstelling, g)) actievenamen += LijstActivefirescene(c);
    if (!actieveGevuld) VulActieveBrandruimten(gekozenbrand);
    actieveGevuld = true;
    for (int k = 1; k <= nractievebranden && static_cast<size_t>(k) < actievebranden.size(); ++k)
        if (BevatActivefirescene(samenstelling, " " + actievebranden[static_cast<size_t>(k)] + " "))
            actievenamen += LijstActivefirescene(c);
}

} // namespace

bool NaamHoortBijBrand(const std::string& naam, const std::string& brand) {
    if (brand.empty() || !StartsWithNameAz(naam, brand)) return false;
    return naam.size() == brand.size() || naam[brand.size()] == '#';
}

void VulActieveNamen() {
    actievenamen = " ";
    if (gekozenbrand == "geblust") return;
    const std::string g = " " + gekozenbrand + " ";
    const NaamIndexBrandruimten ruimten;
    bool actieveGevuld = false;
    for (int i = 1; i <= nrbrandruimten && static_cast<size_t>(i) < brandruimtes.size(); ++i) {
        const Tbrandruimte& c = brandruimtes[static_cast<size_t>(i)];
        if (NaamHoortBijBrand(c.naam, gekozenbrand)) actievenamen += LijstActivefirescene(c);
        if (BevatActivefirescene(c.samenstelling, g)) actievenamen += LijstActivefirescene(c);
        if (BevatActivefirescene(c.alias, g)) actievenamen += LijstActivefirescene(c);
        if (c.soort == "vide" || c.soort == "dakopening") VoegVideToe(c, g, ruimten, actieveGevuld);
    }
}

void VernieuwActieveNamen() {
    if (gekozenbrand.empty() || gekozenbrand == "geblust") return;
    // The compartments of the fire that the 3D update has chosen stay as they are.
    const int n = nractievebranden;
    const std::vector<std::string> groep(actievebranden.begin(),
                                         actievebranden.begin() +
                                             std::min(actievebranden.size(), static_cast<size_t>(std::max(n, 0)) + 1));
    VulActieveNamen();
    std::copy(groep.begin(), groep.end(), actievebranden.begin());
    nractievebranden = n;
}

void kies_actieve_brand(int index, bool /*gereserveerd*/, bool herteken) {
    selectieactief = true;
    invoergewijzigd = true;
    gekozenbrand = visualform != nullptr ? visualform->vfBrandcombo.item(index) : std::string();
    VulActieveNamen();
    if (herteken && visualform != nullptr) visualform->updatebtn.click();
}

void Tvisualform::vfBrandcomboClick() {
    kies_actieve_brand(vfBrandcombo.itemIndex(), true, true);
}

void Tvisualform::Button3Click() {
    const int i = brandcomboindex;
    if (i <= 0) return;
    invoergewijzigd = true;
    const std::string naam = vfBrandcombo.item(i);
    Enkel_blok.setText(GetCharSeparatedField(naam, 1, '#'));
    bool alias = false;
    const int b = FindBrandruimteByName(naam, alias);
    if (b >= 1 && static_cast<size_t>(b) < brandruimtes.size()) {
        const Tbrandruimte& c = brandruimtes[static_cast<size_t>(b)];
        std::string niveaus;
        if (c.nrCombiBranden < 1) {
            niveaus = os::FormatFloat("0.00", c.nivo);
        } else {
            for (int k = 1; k <= c.nrCombiBranden && static_cast<size_t>(k) < c.CombiBranden.size(); ++k) {
                const int m = c.CombiBranden[static_cast<size_t>(k)];
                if (m >= 1 && static_cast<size_t>(m) < brandruimtes.size())
                    niveaus += " " + os::FormatFloat("0.00", brandruimtes[static_cast<size_t>(m)].nivo);
            }
        }
        edit_zichthoogte.setText(niveaus);
        edtekenNivo.setText(os::FormatFloat("0.00", c.nivo));
    }
    for (int k = 1; k <= nrgevels && static_cast<size_t>(k) < gevels.size(); ++k)
        gevels[static_cast<size_t>(k)].changed = true;
    for (int k = 1; k <= nropeningen && static_cast<size_t>(k) < openingen.size(); ++k)
        openingen[static_cast<size_t>(k)].changed = true;
    for (int k = 1; k <= nrbrandruimten && static_cast<size_t>(k) < brandruimtes.size(); ++k)
        brandruimtes[static_cast<size_t>(k)].changed = true;
    gevelsverborgen = true;
    updatebtn.click();
}

void Tvisualform::cb_semidichtClick() {
    if (!brandcomboherstellen) updatebtn.click();
}

} // namespace qv
