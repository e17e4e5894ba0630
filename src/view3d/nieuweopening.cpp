// A new opening on a bare facade: compartment search, second corner, Ctrl anchor and preview, and the hover and drag
// steps of a pointer move that show them. Nothing here allocates on a pointer move once the texts exist.
#include "view3d/nieuweopening.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/scenevectors.h"
#include "model/texthelpers.h"
#include "view3d/openinggrepen.h"
#include "view3d/picking.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace {

scene::Vec3 Sv(const TVectorj& v) {
    scene::Vec3 p;
    SetGLNode(p, v);
    return p;
}

// cos of the facade's slope; a facade lying flat counts as upright, so that no height turns infinite.
double HellingNieuweopening(double alfa) {
    const double k = std::cos(alfa);
    return std::abs(k) > 1e-9 ? k : 1.0;
}

// Distances up the facade that differ by less than this are the same: grid multiples carry rounding errors.
constexpr double Tolerantie = 1e-9;

} // namespace

bool NaamInLijst(std::string_view lijst, std::string_view naam) {
    const std::string tekst(lijst);
    const std::string woord(naam);
    for (size_t p = FindNameAz(tekst, woord); p != std::string::npos; p = FindNameAz(tekst, woord, p + 1)) {
        const bool begin = p == 0 || lijst[p - 1] == ' ';
        const bool eind = p + naam.size() == lijst.size() || lijst[p + naam.size()] == ' ';
        if (begin && eind) return true;
        if (p >= lijst.size()) break; // an empty name past the end
    }
    return false;
}

TRuimteBijMuis RuimteBijMuis(const Tgevel& f, double omhoog) {
    TRuimteBijMuis r;
    const double k = HellingNieuweopening(f.alfa);
    for (int i = 1; i <= nrbrandruimten && static_cast<size_t>(i) < brandruimtes.size(); ++i) {
        const Tbrandruimte& c = brandruimtes[static_cast<size_t>(i)];
        if (!c.samenstelling.empty() || c.naam.find('#') != std::string::npos || !NaamInLijst(c.bloknaam, f.name))
            continue;
        r.laatste = i;
        const double h = omhoog - (c.nivo - f.omhoog) / k;
        if (h > 0.0 && h < (c.bH - c.plafond) / k) r.bindex = i;
    }
    return r;
}

TVerdieping Verdieping(const Tgevel& f, const Tbrandruimte& b) {
    const double k = HellingNieuweopening(f.alfa);
    const double vloer = (b.nivo - f.omhoog) / k;
    return {vloer, vloer + b.bH / k};
}

TGevelPositie TweedeHoek(const TTweedeHoekInvoer& in) {
    const TGevelPositie& e = in.eerste;
    TGevelPositie p;
    p.rechts = e.rechts + RoundToStep(in.rechtsexact - e.rechts, in.gridstap);
    p.omhoog = e.omhoog + RoundToStep(in.omhoog - e.omhoog, in.gridstap);
    if (p.omhoog > in.verdieping.top) p.omhoog = in.verdieping.top;
    if (p.omhoog < in.verdieping.vloer) p.omhoog = in.verdieping.vloer;
    if (std::abs(p.omhoog - e.omhoog) < in.gridstap - Tolerantie) {
        // One grid step high: below the first corner, unless that would cross the storey's floor.
        p.omhoog = e.omhoog - in.gridstap;
        if (p.omhoog < in.verdieping.vloer - Tolerantie) p.omhoog = e.omhoog + in.gridstap;
    }
    return p;
}

TGevelPositie LangsAnker(TGevelPositie p, const TGevelPositie& anker) {
    if (std::abs(p.omhoog - anker.omhoog) >= std::abs(p.rechts - anker.rechts))
        p.rechts = anker.rechts;
    else
        p.omhoog = anker.omhoog;
    return p;
}

scene::Vec3 GevelPunt(const Tgevel& f, const TGevelPositie& p, bool voorkant, double afstand) {
    const scene::Vec3 a = Sv(f.a);
    const scene::Vec3 U = scene::Normalized(Sv(f.c2) - a);
    const scene::Vec3 A = scene::Normalized(Sv(f.b) - a);
    const scene::Vec3 o = Sv(f.normaal) * (voorkant ? afstand : -f.wanddikte - afstand);
    return a + U * p.omhoog + A * p.rechts + o;
}

std::array<scene::Vec3, 4> VoorbeeldHoeken(const Tgevel& f, const TGevelPositie& eerste, const TGevelPositie& tweede,
                                           bool voorkant) {
    constexpr double voor = 0.0125;
    return {GevelPunt(f, eerste, voorkant, voor), GevelPunt(f, {tweede.rechts, eerste.omhoog}, voorkant, voor),
            GevelPunt(f, tweede, voorkant, voor), GevelPunt(f, {eerste.rechts, tweede.omhoog}, voorkant, voor)};
}

namespace {

// Letter height of the dimension texts on a facade (metres).
constexpr double TekstHoogte = 0.15;

// Where a text stands against its anchor in height: its baseline on it, its middle or its top.
enum class Hoogte { Onder, Midden, Boven };

void ZetTekst(scene::SpaceText& t, const char* tekst) {
    if (t.text() != tekst) t.setText(tekst); // only a changed text is laid out again
}

void PlaatsTekst(scene::SpaceText& t, const scene::Vec3& p, const Tgevel& f, bool voorkant, scene::TextAlign uitlijning,
                 Hoogte hoogte) {
    const scene::Vec3 op{0.0, 1.0, 0.0};
    const double zak = hoogte == Hoogte::Boven ? TekstHoogte : hoogte == Hoogte::Midden ? TekstHoogte / 2 : 0.0;
    t.setScale(TekstHoogte);
    t.setPosition(p - op * zak);
    t.setUp(op);
    t.setDirection(voorkant ? Sv(f.normaal) : -Sv(f.normaal));
    t.setAlignment(uitlijning);
}

void ZetLijnNieuweopening(scene::Lines& l, const scene::Vec3& a, const scene::Vec3& b) {
    if (l.nodeCount() != 2) l.setNodeCount(2);
    l.setNode(0, a);
    l.setNode(1, b);
}

void MatenZichtbaar(Tvisualform& v, bool zichtbaar) {
    v.ytekst.setVisible(zichtbaar);
    v.y_as.setVisible(zichtbaar);
    v.xtekst.setVisible(zichtbaar);
    v.x_as.setVisible(zichtbaar);
}

bool CtrlIngedrukt(ui::ShiftState shift) {
    return (shift & ui::ssCtrl) != 0;
}

const Tgevel* GevelOnderMuis() {
    return GeldigeIndex(muisgevel, nrgevels, gevels) ? &gevels[static_cast<size_t>(muisgevel)] : nullptr;
}

// Hover: the compartment behind the pointer, the pointer's distances from the facade's left edge and from the floor,
// and the status text.
void Zweven(Tvisualform& v, ui::ShiftState shift, std::string& status) {
    const Tgevel* fp = GevelOnderMuis();
    if (fp == nullptr) return;
    const Tgevel& f = *fp;
    const TRuimteBijMuis ruimte = RuimteBijMuis(f, muisomhoog);
    v.bindex = ruimte.bindex;
    MatenZichtbaar(v, true);

    muisrechts = RoundToStep(muisrechts, gridstap);
    muisomhoog = RoundToStep(muisomhoog, gridstap);
    if (CtrlIngedrukt(shift)) {
        const TGevelPositie p = LangsAnker({muisrechts, muisomhoog}, {ctrl_rechts, ctrl_omhoog});
        muisrechts = p.rechts;
        muisomhoog = p.omhoog;
    }

    // The floor of the last compartment examined, whether or not the pointer lies within its storey.
    const double vloer =
        ruimte.laatste > 0 ? Verdieping(f, brandruimtes[static_cast<size_t>(ruimte.laatste)]).vloer : 0.0;
    constexpr double voor = 0.02;
    const bool vk = voorkantzichtbaar;
    const scene::Vec3 o = GevelPunt(f, {}, vk, voor) - Sv(f.a);
    const scene::Vec3 links = GevelPunt(f, {0.0, muisomhoog}, vk, voor);
    const scene::Vec3 muis = GevelPunt(f, {muisrechts, muisomhoog}, vk, voor);
    const scene::Vec3 onder = GevelPunt(f, {muisrechts, vloer}, vk, voor);
    ZetLijnNieuweopening(v.y_as, links, muis);
    ZetLijnNieuweopening(v.x_as, muis, onder);
    PlaatsTekst(v.ytekst, (links + muis) * 0.5 + o, f, vk, scene::TextAlign::Right, Hoogte::Onder);
    PlaatsTekst(v.xtekst, (muis + onder) * 0.5 + o, f, vk, scene::TextAlign::Left, Hoogte::Boven);
    char yt[32], xt[32];
    ZetTekst(v.ytekst, TweeDecimalen(yt, muisrechts, false, false));
    ZetTekst(v.xtekst, TweeDecimalen(xt, muisomhoog, false, false));

    status.append("Gevel : ").append(f.name);
    if (ruimte.bindex == 0) {
        status.append(" is niet gekoppeld aan een brandruimte ");
        return;
    }
    status.append(" Brandruimte : ").append(brandruimtes[static_cast<size_t>(ruimte.bindex)].naam);
    status.append("       rechts : ").append(yt).append("  omhoog : ").append(xt);
}

// The drag of the second corner over the facade of the first click; over an opening the dimensions go, elsewhere the
// preview keeps its last corner, as the second click writes nothing there.
void Slepen(Tvisualform& v, ui::ShiftState shift) {
    if (muisisopening) {
        MatenZichtbaar(v, false);
        return;
    }
    const Tgevel* fp = GevelOnderMuis();
    if (fp == nullptr || gekozengevel.empty() || muisgevel != bewerkgevel) return;
    const Tgevel& f = *fp;
    v.bindex = tekenbrandruimte;
    MatenZichtbaar(v, true);

    TTweedeHoekInvoer in;
    in.eerste = {v.eerstepunt_rechts, v.eerstepunt_omhoog};
    in.rechtsexact = muisrechtsexact;
    in.omhoog = muisomhoog;
    in.gridstap = gridstap;
    if (GeldigeIndex(tekenbrandruimte, nrbrandruimten, brandruimtes)) {
        in.verdieping = Verdieping(f, brandruimtes[static_cast<size_t>(tekenbrandruimte)]);
    } else {
        // No compartment: no storey to keep to.
        in.verdieping = {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    const TGevelPositie hoek = TweedeHoek(in);
    muisrechtsexact = hoek.rechts;
    muisomhoogexact = hoek.omhoog;
    // Ctrl lines the preview up with the anchor; the corner the second click writes stays as it is.
    const TGevelPositie getoond = CtrlIngedrukt(shift) ? LangsAnker(hoek, {ctrl_rechts, ctrl_omhoog}) : hoek;
    muisrechts = getoond.rechts;
    muisomhoog = getoond.omhoog;

    const bool vk = voorkantzichtbaar;
    const std::array<scene::Vec3, 4> h = VoorbeeldHoeken(f, in.eerste, getoond, vk);
    if (v.raamselectie.nodeCount() != 4) v.raamselectie.setNodeCount(4);
    for (int i = 0; i < 4; ++i)
        v.raamselectie.setNode(i, h[static_cast<size_t>(i)]);
    v.raamselectie.setVisible(true);

    const scene::Vec3 o = GevelPunt(f, {}, vk, 0.0125) - Sv(f.a);
    ZetLijnNieuweopening(v.y_as, h[2], h[3]);
    ZetLijnNieuweopening(v.x_as, h[2], h[1]);
    PlaatsTekst(v.ytekst, (h[2] + h[3]) * 0.5 + o, f, vk, scene::TextAlign::Right, Hoogte::Onder);
    PlaatsTekst(v.xtekst, (h[2] + h[1]) * 0.5 + o, f, vk, scene::TextAlign::Left, Hoogte::Midden);
    char yt[32], xt[32];
    ZetTekst(v.ytekst, TweeDecimalen(yt, std::abs(getoond.rechts - in.eerste.rechts), false, true));
    ZetTekst(v.xtekst, TweeDecimalen(xt, std::abs(getoond.omhoog - in.eerste.omhoog), true, false));
}

} // namespace

void NieuweOpeningStappen(Tvisualform& v, ui::ShiftState shift, bool slepen, std::string& status) {
    if (slepen)
        Slepen(v, shift);
    else
        Zweven(v, shift, status);
}

} // namespace qv
