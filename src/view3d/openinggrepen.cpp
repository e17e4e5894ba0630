// Opening handles: the zone under the pointer, the drag values with their limits, and the preview, dimension lines,
// texts and status text of a resize or move in opening drawing mode. Nothing here allocates on a pointer move.
#include "view3d/openinggrepen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/scenevectors.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "view3d/nieuweopening.h"
#include "view3d/picking.h"

namespace qv {

NieuweOpeningStap nieuweopeningstap = NieuweOpeningStappen;

bool GreepZone(const TOpening& o, double r, double h, int& zone, ui::Cursor& cursor) {
    if (o.dakopening) return false;
    const double bandB = GreepFractie * o.breed;
    const double bandH = GreepFractie * o.warehoogte;
    const double links = r - o.rechts;
    const double rechts = o.rechts + o.breed - r;
    const double onder = h - o.wareomhoog;
    const double boven = o.wareomhoog + o.warehoogte - h;
    if (links < bandB) {
        zone = ZoneLinks;
        cursor = ui::Cursor::SizeWE;
    } else if (rechts < bandB) {
        zone = ZoneRechts;
        cursor = ui::Cursor::SizeWE;
    } else if (onder < bandH) {
        zone = ZoneOnder;
        cursor = ui::Cursor::SizeNS;
    } else if (boven < bandH) {
        zone = ZoneBoven;
        cursor = ui::Cursor::SizeNS;
    } else if (links > bandB && rechts > bandB && onder > bandH && boven > bandH) {
        zone = ZoneMidden;
        cursor = ui::Cursor::SizeAll;
    } else {
        return false; // exactly on a band's inner edge
    }
    return true;
}

namespace {

// The storey's height along the facade's slope above the opening's top: how far the top may rise.
double RuimteBoven(const TSleepInvoer& in) {
    return in.bH / std::cos(in.alfa) - in.warehoogte - in.omhoog;
}

// Zone 2: the new width, a grid multiple once it differs from the old by a step, at least 0.1 m.
double RechterRand(const TSleepInvoer& in) {
    double w = in.muisrechts - in.rechts - in.klik_rechts + in.breed;
    w = std::abs(w - in.breed) >= in.gridstap ? RoundToStep(w, in.gridstap) : in.breed;
    return std::max(w, MinimumMaat);
}

// Zone 4: the shift of the left edge, keeping the new width a grid multiple and at least 0.1 m.
double LinkerRand(const TSleepInvoer& in) {
    double l = in.muisrechts - in.rechts - in.klik_rechts;
    l = std::abs(l) >= in.gridstap ? RoundToStep(l - in.breed, in.gridstap) + in.breed : 0.0;
    return std::min(l, in.breed - MinimumMaat);
}

double Verticaal(const TSleepInvoer& in) {
    return in.muisomhoog - in.nivo - in.omhoog - in.klik_omhoog;
}

// Zone 3: the shift of the bottom edge, keeping the new height a grid multiple. The limits (0.1 m of height left,
// not below the floor) hold before and after the rounding: the rounding alone could cross either.
double OnderRand(const TSleepInvoer& in) {
    auto begrens = [&](double l) { return std::max(std::min(l, in.warehoogte - MinimumMaat), -in.omhoog); };
    double l = begrens(Verticaal(in));
    l = std::abs(l) >= in.gridstap ? in.warehoogte - RoundToStep(in.warehoogte - l, in.gridstap) : 0.0;
    return begrens(l);
}

// Zone 1: the shift of the top edge, keeping the new height a grid multiple, at least 0.1 m and within the storey.
double BovenRand(const TSleepInvoer& in) {
    const double m = RuimteBoven(in);
    auto begrens = [&](double l) { return std::max(std::min(l, m), MinimumMaat - in.warehoogte); };
    double l = begrens(Verticaal(in));
    l = std::abs(l) >= in.gridstap ? RoundToStep(l + in.warehoogte, in.gridstap) - in.warehoogte : 0.0;
    return begrens(l);
}

// Zone 5: the displacement of a move, along one axis only with Ctrl, on the grid, within the storey and facade.
TSleepWaarden Verplaatsing(const TSleepInvoer& in) {
    double dv = Verticaal(in);
    double dh = in.muisrechts - in.rechts - in.klik_rechts;
    if (in.ctrl) {
        if (std::abs(dv) >= std::abs(dh))
            dh = 0.0;
        else
            dv = 0.0;
    }
    dv = RoundToStep(dv, in.gridstap);
    dh = std::abs(dh) >= in.gridstap ? RoundToStep(dh + in.rechts, in.gridstap) - in.rechts : 0.0;
    dv = std::min(dv, RuimteBoven(in));
    dv = std::max(dv, -in.omhoog);
    dh = std::max(dh, -in.rechts);
    dh = std::min(dh, in.gevelbreed - in.rechts - in.breed);
    return {dh, dv};
}

} // namespace

TSleepWaarden SleepWaarden(const TSleepInvoer& in) {
    switch (in.zone) {
    case ZoneRechts:
        return {RechterRand(in), 0.0};
    case ZoneLinks:
        return {LinkerRand(in), 0.0};
    case ZoneOnder:
        return {0.0, OnderRand(in)};
    case ZoneBoven:
        return {0.0, BovenRand(in)};
    case ZoneMidden:
        return Verplaatsing(in);
    default:
        return {};
    }
}

const char* TweeDecimalen(char* buf, double x, bool blankVoor, bool blankNa) {
    char* p = buf;
    if (blankVoor) *p++ = ' ';
    if (!std::isfinite(x)) {
        std::strcpy(p, std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF"));
        p += std::strlen(p);
    } else {
        // Rounded half away from zero on the number's first 18 significant digits, as the number formats do.
        char cijfers[40];
        std::snprintf(cijfers, sizeof cijfers, "%.17e", std::fabs(x));
        const int exp = std::atoi(std::strchr(cijfers, 'e') + 1);
        char d[18];
        int n = 0;
        for (const char* c = cijfers; *c != 'e' && n < 18; ++c)
            if (*c >= '0' && *c <= '9') d[n++] = *c;
        // Hundredths: the digits from 10^exp down to 10^-2, plus one for the rounding.
        long long honderdsten = 0;
        const int houd = exp + 3; // digits kept
        if (houd > 0 && houd <= 17) {
            for (int i = 0; i < houd; ++i)
                honderdsten = honderdsten * 10 + (d[i] - '0');
            if (d[houd] >= '5') ++honderdsten;
        } else if (houd == 0) {
            honderdsten = d[0] >= '5' ? 1 : 0;
        } else if (houd > 17) {
            honderdsten = -1; // too large for hundredths: print it whole
        }
        if (honderdsten < 0) {
            p += std::min(std::snprintf(p, 26, "%.2e", x), 25); // beyond 10^15: no hundredths to show
        } else {
            if (x < 0 && honderdsten != 0) *p++ = '-';
            p += std::snprintf(p, 24, "%lld%c%02lld", honderdsten / 100, os::DecimalSeparator(), honderdsten % 100);
        }
    }
    if (blankNa) *p++ = ' ';
    *p = '\0';
    return buf;
}

namespace {

scene::Vec3 SvOpeninggrepen(const TVectorj& v) {
    scene::Vec3 p;
    SetGLNode(p, v);
    return p;
}

scene::Vec3 Eenheid(const TVectorj& a, const TVectorj& b) {
    return scene::Normalized(SvOpeninggrepen(b) - SvOpeninggrepen(a));
}

// Text size of the dimension texts on a facade (letter height in metres).
constexpr double TekstHoogteOpeninggrepen = 0.15;

void ZetTekstOpeninggrepen(scene::SpaceText& t, const char* tekst) {
    if (t.text() != tekst) t.setText(tekst); // a text changed only when it differs: the renderer lays it out again
}

void PlaatsTekstOpeninggrepen(scene::SpaceText& t, const scene::Vec3& p, const TVectorj& normaal,
                              scene::TextAlign uitlijning) {
    t.setScale(TekstHoogteOpeninggrepen);
    t.setPosition(p);
    t.setUp({0.0, 1.0, 0.0});
    t.setDirection(SvOpeninggrepen(normaal));
    t.setAlignment(uitlijning);
}

void ZetLijnOpeninggrepen(scene::Lines& l, const scene::Vec3& a, const scene::Vec3& b) {
    if (l.nodeCount() != 2) l.setNodeCount(2);
    l.setNode(0, a);
    l.setNode(1, b);
}

void ZetRaam(scene::Polygon& p, const scene::Vec3& a, const scene::Vec3& b, const scene::Vec3& c,
             const scene::Vec3& d) {
    if (p.nodeCount() != 4) p.setNodeCount(4);
    p.setNode(0, a);
    p.setNode(1, b);
    p.setNode(2, c);
    p.setNode(3, d);
}

void Zichtbaar(bool maten_x, bool maten_y, Tvisualform& v) {
    v.xtekst.setVisible(maten_x);
    v.x_as.setVisible(maten_x);
    v.ytekst.setVisible(maten_y);
    v.y_as.setVisible(maten_y);
}

// The status text, composed in a buffer that keeps its capacity from move to move.
std::string& Status() {
    static std::string status = [] {
        std::string s;
        s.reserve(256);
        return s;
    }();
    return status;
}

// Hover: the handle zone and cursor over an opening, zone 6 over a bare facade.
void ZwevenOpeninggrepen(Tvisualform& v, ui::ShiftState shift, std::string& status) {
    if (muisisopening) {
        if (!GeldigeIndex(muisopening, nropeningen, openingen)) return;
        const TOpening& o = openingen[static_cast<size_t>(muisopening)];
        if (o.dakopening) return;
        for (scene::Node* n : {static_cast<scene::Node*>(&v.ytekst), static_cast<scene::Node*>(&v.y_as),
                               static_cast<scene::Node*>(&v.y_as2), static_cast<scene::Node*>(&v.xtekst),
                               static_cast<scene::Node*>(&v.x_as), static_cast<scene::Node*>(&v.x_as2)})
            n->setVisible(false);
        ui::Cursor cursor = ui::Cursor::Arrow;
        GreepZone(o, muisrechts, muisomhoog, muiszone, cursor);
        v.GLSceneViewer1.setCursor(cursor);
        return;
    }
    muiszone = ZoneGeen;
    if (!gekozengevel.empty()) {
        muiszone = ZoneGevel;
        if (nieuweopeningstap != nullptr) nieuweopeningstap(v, shift, false, status);
        return;
    }
    v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
    v.ytekst.setVisible(false);
    v.x_as.setVisible(false);
}

// A handle drag over the facade of the first click: the values, the preview, the dimension and the status text.
void SlepenOpeninggrepen(Tvisualform& v, ui::ShiftState shift, std::string& status) {
    if (!GeldigeIndex(bewerkopening, nropeningen, openingen) || !GeldigeIndex(bewerkgevel, nrgevels, gevels)) return;
    const TOpening& o = openingen[static_cast<size_t>(bewerkopening)];
    const Tgevel& f = gevels[static_cast<size_t>(bewerkgevel)];
    bool viaAlias = false;
    int c = 0;
    if (muiszone == ZoneOnder || muiszone == ZoneBoven || muiszone == ZoneMidden)
        c = FindBrandruimteByName(o.b_name, viaAlias);
    // A missing compartment reads as the empty record: floor 0, no storey height.
    const Tbrandruimte& b = brandruimtes[GeldigeIndex(c, nrbrandruimten, brandruimtes) ? static_cast<size_t>(c) : 0];

    TSleepInvoer in;
    in.zone = muiszone;
    in.rechts = o.rechts;
    in.breed = o.breed;
    in.omhoog = o.omhoog;
    in.warehoogte = o.warehoogte;
    in.alfa = o.alfa;
    in.gevelbreed = f.breed;
    in.nivo = b.nivo;
    in.bH = b.bH;
    in.muisrechts = muisrechts;
    in.muisomhoog = muisomhoog;
    in.klik_rechts = v.klik_rechts;
    in.klik_omhoog = v.klik_omhoog;
    in.gridstap = gridstap;
    in.ctrl = (shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssCtrl;
    const TSleepWaarden w = SleepWaarden(in);

    const scene::Vec3 off = SvOpeninggrepen(o.normaal) * 0.0125;
    const scene::Vec3 U = Eenheid(o.RO, o.RB);
    const scene::Vec3 A = Eenheid(o.LO, o.RO);
    const scene::Vec3 lo = SvOpeninggrepen(o.rLO), ro = SvOpeninggrepen(o.rRO), rb = SvOpeninggrepen(o.rRB),
                      lb = SvOpeninggrepen(o.rLB);
    char xt[32], yt[32], breedte[32];
    const char* tweede = "  hoog : ";
    const char* breedtetekst = breedte;
    switch (muiszone) {
    case ZoneRechts: {
        const double nw = w.horizontaal;
        sleeprechts = o.rechts + nw;
        ZetRaam(v.raamselectie, lo + off, lo + A * nw + off, lb + A * nw + off, lb + off);
        ZetLijnOpeninggrepen(v.y_as, lb + off, lb + A * nw + off);
        PlaatsTekstOpeninggrepen(v.ytekst, lb + A * nw + off, f.normaal, scene::TextAlign::Right);
        TweeDecimalen(yt, nw, false, true);
        TweeDecimalen(xt, f.breed - nw - o.rechts, true, false);
        Zichtbaar(false, true, v);
        tweede = "  afstand tot rechterzijde gevel : ";
        breedtetekst = yt;
        break;
    }
    case ZoneLinks: {
        const double l = w.horizontaal;
        sleeprechts = o.rechts + l;
        ZetRaam(v.raamselectie, lo + A * l + off, ro + off, rb + off, lb + A * l + off);
        ZetLijnOpeninggrepen(v.y_as, rb + off, lb + A * l + off);
        PlaatsTekstOpeninggrepen(v.ytekst, lb + A * l + off, f.normaal, scene::TextAlign::Left);
        TweeDecimalen(yt, o.breed - l, true, false);
        TweeDecimalen(xt, o.rechts + l, false, true);
        Zichtbaar(false, true, v);
        tweede = "  rechts : ";
        breedtetekst = yt;
        break;
    }
    case ZoneOnder: {
        const double l = w.verticaal;
        sleepomhoog = l;
        ZetRaam(v.raamselectie, lo + U * l + off, ro + U * l + off, rb + off, lb + off);
        ZetLijnOpeninggrepen(v.x_as, rb + off, ro + U * l + off);
        PlaatsTekstOpeninggrepen(v.xtekst, (rb + ro + U * l) * 0.5 + off, f.normaal, scene::TextAlign::Left);
        TweeDecimalen(xt, o.warehoogte - l, true, false);
        TweeDecimalen(breedte, o.breed, false, false);
        Zichtbaar(true, false, v);
        break;
    }
    case ZoneBoven: {
        const double l = w.verticaal;
        sleepomhoog = l;
        ZetRaam(v.raamselectie, lo + off, ro + off, rb + U * l + off, lb + U * l + off);
        ZetLijnOpeninggrepen(v.x_as, ro + off, rb + U * l + off);
        PlaatsTekstOpeninggrepen(v.xtekst, (ro + rb + U * l) * 0.5 + off, f.normaal, scene::TextAlign::Left);
        TweeDecimalen(xt, o.warehoogte + l, true, false);
        TweeDecimalen(breedte, o.breed, false, false);
        Zichtbaar(true, false, v);
        break;
    }
    case ZoneMidden: {
        const double dh = w.horizontaal, dv = w.verticaal;
        sleepomhoog = dv;
        sleeprechts = dh;
        const scene::Vec3 d = U * dv + A * dh + off * 2.0;
        ZetRaam(v.raamselectie, lo + d, ro + d, rb + d, lb + d);
        // The dimension lines run from the facade's left edge and from the storey floor to the moved opening.
        const double k = std::cos(o.alfa);
        const double opVloer = std::abs(k) > 1e-9 ? o.omhoog / k + dv : o.omhoog + dv;
        const scene::Vec3 hoek = lo + d;
        ZetLijnOpeninggrepen(v.y_as, hoek - A * (o.rechts + dh), hoek);
        ZetLijnOpeninggrepen(v.x_as, hoek - U * opVloer, hoek);
        PlaatsTekstOpeninggrepen(v.ytekst, hoek - A * ((o.rechts + dh) * 0.5), f.normaal, scene::TextAlign::Center);
        PlaatsTekstOpeninggrepen(v.xtekst, hoek - U * (opVloer * 0.5), f.normaal, scene::TextAlign::Left);
        TweeDecimalen(yt, o.rechts + dh, true, false);
        TweeDecimalen(xt, o.omhoog + dv, true, false);
        Zichtbaar(true, true, v);
        break;
    }
    default:
        return;
    }
    v.raamselectie.setVisible(true);
    if (muiszone == ZoneRechts || muiszone == ZoneLinks || muiszone == ZoneMidden) ZetTekstOpeninggrepen(v.ytekst, yt);
    ZetTekstOpeninggrepen(v.xtekst, xt);
    if (muiszone == ZoneMidden) {
        status.append("Nieuwe positie opening ").append(o.name).append("       rechts : ").append(yt);
        status.append("  omhoog : ").append(xt);
    } else {
        status.append("Nieuwe afmetingen opening ").append(o.name).append("       breed : ").append(breedtetekst);
        status.append(tweede).append(xt);
    }
}

} // namespace

const std::string& OpeningGrepenNaBeweging(Tvisualform& v, ui::ShiftState shift) {
    std::string& status = Status();
    status.clear();
    if (!tekenopties.ramentekenen) return status;
    if (gekozengevel.empty()) {
        v.ytekst.setVisible(false);
        v.y_as.setVisible(false);
        v.xtekst.setVisible(false);
        v.x_as.setVisible(false);
    }
    if (tekenactief == 0) {
        ZwevenOpeninggrepen(v, shift, status);
    } else if (muiszone >= ZoneBoven && muiszone <= ZoneMidden) {
        // Only over the facade of the first click; elsewhere the preview keeps the last values.
        if (muisgevel == bewerkgevel) SlepenOpeninggrepen(v, shift, status);
    } else if (muiszone == ZoneGevel && nieuweopeningstap != nullptr) {
        nieuweopeningstap(v, shift, true, status);
    }
    return status;
}

} // namespace qv
