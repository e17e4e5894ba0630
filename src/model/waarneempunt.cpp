// The observation point of a scenario and the distance margin of an observation point opposite its opening.
#include "model/waarneempunt.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <string_view>

#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/staal.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr double graden = std::numbers::pi / 180.0;

// Reference points of an opening's rectangle.
enum class Ref { LO, RO, LB, RB, Onder, Boven, Midden, LinksMidden, RechtsMidden };

struct Positie {
    const char* naam;
    Ref normaal; // for an open opening
    Ref semi;    // for a semi-open opening calculated as semi-closed
};

constexpr Positie posities_tabel[] = {
    {"Linksonder", Ref::LO, Ref::LB},          {"Middenonder", Ref::Onder, Ref::Boven},
    {"Rechtsonder", Ref::RO, Ref::RB},         {"Linksmidden", Ref::LinksMidden, Ref::LB},
    {"Middenmidden", Ref::Midden, Ref::Boven}, {"Rechtsmidden", Ref::RechtsMidden, Ref::RB},
    {"Linksboven", Ref::LB, Ref::LB},          {"Middenboven", Ref::Boven, Ref::Boven},
    {"Rechtsboven", Ref::RB, Ref::RB},         {"User", Ref::LO, Ref::LB},
    {"Tegenover", Ref::Midden, Ref::Midden},   {"Hellend", Ref::Onder, Ref::Boven},
};

TVectorj Midpoint(const TVectorj& a, const TVectorj& b) {
    return VecScale(VecAdd(a, b), 0.5);
}

TVectorj ReferentiepuntWaarneempunt(const TOpening& o, Ref ref) {
    const TVectorj onder = Midpoint(o.LO, o.RO);
    const TVectorj boven = Midpoint(o.LB, o.RB);
    switch (ref) {
    case Ref::LO:
        return o.LO;
    case Ref::RO:
        return o.RO;
    case Ref::LB:
        return o.LB;
    case Ref::RB:
        return o.RB;
    case Ref::Onder:
        return onder;
    case Ref::Boven:
        return boven;
    case Ref::Midden:
        return Midpoint(onder, boven);
    case Ref::LinksMidden:
        return Midpoint(o.LB, o.LO);
    case Ref::RechtsMidden:
        return Midpoint(o.RB, o.RO);
    }
    return onder;
}

Ref KiesReferentie(const std::string& positie, bool semidicht) {
    for (const Positie& p : posities_tabel)
        if (positie == p.naam) return semidicht ? p.semi : p.normaal;
    return semidicht ? Ref::Boven : Ref::Onder;
}

// Byte offset in tekst after `aantal` UTF-8 characters from byte offset van (at most the end of the text).
std::size_t NaTekens(const std::string& tekst, std::size_t van, int aantal) {
    for (; aantal > 0 && van < tekst.size(); --aantal) {
        ++van;
        while (van < tekst.size() && (static_cast<unsigned char>(tekst[van]) & 0xC0) == 0x80)
            ++van;
    }
    return van;
}

// The bar number of a steel-bar opening text: the whole number from its sixth character (at most 99 characters).
// False when that is no number or lies outside the bar table.
bool Staafnummer(const std::string& tekst, int& n) {
    const std::size_t begin = NaTekens(tekst, 0, 5);
    const std::size_t eind = NaTekens(tekst, begin, 99);
    int waarde = 0;
    if (!os::StrToInt(std::string_view(tekst).substr(begin, eind - begin), waarde)) return false;
    if (waarde < 0 || waarde > maxstaalstaaf) return false;
    n = waarde;
    return true;
}

// A scenario that names a steel bar: the bar's end or middle with a normal across the bar. False when the bar does
// not exist or the position is not one of the three middle positions (the latter shown in a message box).
bool WaarneempuntOpStaaf(Tbrandscenario& sc) {
    int n = 0;
    if (!Staafnummer(sc.opening, n)) return false;
    const Tstaalstaaf& staaf = staalstaven[n];
    TVectorj punt;
    if (sc.positie == "Middenonder") {
        punt = staaf.p1;
    } else if (sc.positie == "Middenboven") {
        punt = staaf.p2;
    } else if (sc.positie == "Middenmidden") {
        punt = Midpoint(staaf.p1, staaf.p2);
    } else {
        const std::string tekst = "Keuze niet toegestaan...." + sc.positie;
        ui::Application::Synchronize([&tekst] { ui::ShowMessage(tekst); });
        return false;
    }
    const TVectorj as = VecSub(staaf.p2, staaf.p1);
    TVectorj normaal = VecNormalize(VecCross(as, TVectorj{1.0, 0.0, 0.0}));
    if (sc.hoek != 0.0) normaal = RotateVectorAboutAxis(as, normaal, sc.hoek * graden);
    sc.obs = punt;
    sc.normaal = normaal;
    waarneemnormaal = normaal;
    return true;
}

} // namespace

bool PositieReferentiepunt(const std::string& positie, const TOpening& o, bool semidicht, TVectorj& P) {
    for (const Positie& p : posities_tabel)
        if (positie == p.naam) {
            P = ReferentiepuntWaarneempunt(o, semidicht ? p.semi : p.normaal);
            return true;
        }
    return false;
}

namespace {

// BerekenWaarneempunt with the scenario's opening found by zoekOpening (an answer as FindOpeningByName's).
template <class ZoekOpening> void WaarneempuntVanScenario(int scenario, bool& gevonden, ZoekOpening zoekOpening) {
    gevonden = false;
    if (scenario < 1 || scenario > nrscenarios || scenario >= static_cast<int>(scenarios.size())) return;
    Tbrandscenario& sc = scenarios[scenario];
    const int oi = zoekOpening(sc.opening);
    if (oi < 1 || oi >= static_cast<int>(openingen.size())) {
        if (sc.opening.find("staal") != std::string::npos)
            gevonden = WaarneempuntOpStaaf(sc);
        else
            gevonden = sc.opening.empty();
        return;
    }
    gevonden = true;
    const TOpening& o = openingen[oi];
    const bool semidicht = o.semiopening && rekenopties.semidicht;
    const TVectorj R = ReferentiepuntWaarneempunt(o, KiesReferentie(sc.positie, semidicht));
    // Along the opening's edges; an opening without width or height has them from its facade.
    TVectorj ur = VecNormalize(VecSub(o.RO, o.LO));
    TVectorj uo = VecNormalize(VecSub(o.LB, o.LO));
    if (VecLength(ur) < 0.5) ur = o.v_rechts;
    if (VecLength(uo) < 0.5) uo = o.v_omhoog;
    sc.obs = VecSub(VecAdd(VecAdd(R, VecScale(ur, sc.rechts)), VecScale(uo, sc.omhoog)), VecScale(o.normaal, sc.terug));

    sc.tegenover = sc.positie == "Tegenover";
    TVectorj normaal = sc.tegenover ? VecScale(o.normaal, -1.0) : o.normaal;
    if (sc.hoek != 0.0) {
        if (sc.positie == "Hellend")
            normaal = TiltVectorVertical(normaal, sc.hoek * graden);
        else
            normaal = RotateVectorAboutAxis(VecSub(o.LB, o.LO), normaal, sc.hoek * graden);
    }
    sc.normaal = normaal;
    waarneemnormaal = normaal;
}

} // namespace

void BerekenWaarneempunt(int scenario, bool& gevonden) {
    WaarneempuntVanScenario(scenario, gevonden, [](const std::string& naam) { return FindOpeningByName(naam); });
}

void BerekenWaarneempunt(int scenario, bool& gevonden, const OpeningNaamIndex& openingnamen) {
    WaarneempuntVanScenario(scenario, gevonden,
                            [&openingnamen](const std::string& naam) { return openingnamen.Zoek(naam); });
}

double TegenoverMarge(int scenario, double terug) {
    if (scenario < 1 || scenario > nrscenarios || scenario >= static_cast<int>(scenarios.size())) return 0.01;
    const Tbrandscenario& sc = scenarios[scenario];
    const int oi = FindOpeningByName(sc.opening);
    if (oi < 1 || oi >= static_cast<int>(openingen.size())) return 0.01;
    const TOpening& o = openingen[oi];
    const bool vooropening = -o.hoogte <= sc.omhoog && sc.omhoog <= o.hoogte + o.Zi;
    const bool binnenbreedte = -o.breed <= sc.rechts && sc.rechts <= o.breed;
    if (!SameNameAz(o.name, sc.opening) || sc.positie != "Tegenover" || !vooropening || !binnenbreedte) return 0.01;
    const double nodig = std::min(o.Allnodig, 5.0);
    return -terug - nodig;
}

} // namespace qv
