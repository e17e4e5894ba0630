// The decisions of the opening clicks: handle edit cells, the new opening's rectangle, the compartment behind a
// clicked facade and the rows of an added or copied group of openings.
#include "view3d/openingkliks.h"

#include <algorithm>
#include <cmath>

#include "check/queries.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "view3d/naamindex.h"

namespace qv {

namespace {

std::string Maat(double x) {
    return os::FormatFloat("0.000", x);
}

// |bw| brought back to `grens` when it exceeds it, keeping its sign.
double Begrens(double bw, double grens) {
    return std::abs(bw) > grens ? std::copysign(grens, bw) : bw;
}

// The smallest size of a drawn opening (m).
constexpr double KleinsteMaat = 0.05;

} // namespace

std::string BrandwerendKolom(const TOpening& o, double bw) {
    std::string t;
    if (o.enkelzijdig) t += '#';
    if (o.semiopening) t += 'S';
    if (o.rechtsbrandwerend) t += 'R';
    return t + Maat(bw);
}

std::vector<TOpeningCel> GreepCellen(int zone, const TOpening& o, double sleeprechts, double sleepomhoog) {
    const double Re = o.rechts, Omh = o.omhoog, B = o.breed, H = o.warehoogte, bw = o.brandwerend;
    // The width handles clamp only a side band, to just under the new width; the height handles clamp a band at
    // the bottom or top to the new height, and a side band to the width.
    const auto naBreedte = [&](double nb) { return o.rechtsbrandwerend ? Begrens(bw, nb - 0.001) : bw; };
    const auto naHoogte = [&](double nh) { return o.rechtsbrandwerend ? Begrens(bw, B) : Begrens(bw, nh); };
    switch (zone) {
    case 1: {
        const double nh = H + sleepomhoog;
        return {{5, Maat(nh)}, {9, BrandwerendKolom(o, naHoogte(nh))}};
    }
    case 2: {
        const double nb = sleeprechts - Re;
        return {{4, Maat(nb)}, {9, BrandwerendKolom(o, naBreedte(nb))}};
    }
    case 3: {
        const double nh = H - sleepomhoog;
        return {{3, Maat(Omh + sleepomhoog)}, {5, Maat(nh)}, {9, BrandwerendKolom(o, naHoogte(nh))}};
    }
    case 4: {
        const double nb = Re + B - sleeprechts;
        return {{2, Maat(sleeprechts)}, {4, Maat(nb)}, {9, BrandwerendKolom(o, naBreedte(nb))}};
    }
    case 5:
        return {{2, Maat(Re + sleeprechts)}, {3, Maat(Omh + sleepomhoog)}};
    default:
        return {};
    }
}

TNieuweOpening NieuweOpening(double eersteRechts, double eersteOmhoog, double tweedeRechts, double tweedeOmhoog) {
    TNieuweOpening n;
    n.rechts = std::min(eersteRechts, tweedeRechts);
    n.breed = std::abs(tweedeRechts - eersteRechts);
    n.omhoog = std::min(eersteOmhoog, tweedeOmhoog);
    n.hoogte = std::abs(tweedeOmhoog - eersteOmhoog);
    if (n.breed < KleinsteMaat) n.breed = KleinsteMaat;
    if (n.hoogte < KleinsteMaat) n.hoogte = KleinsteMaat;
    return n;
}

bool NaamInLijst(const std::string& naam, const std::string& lijst) {
    return FindNameAz(" " + lijst + " ", " " + naam + " ") != std::string::npos;
}

int BrandruimteAchterGevel(int g, const std::string& gevelnaam, double omhoog) {
    if (!GeldigeIndex(g, nrgevels, gevels)) return 0;
    const Tgevel& G = gevels[static_cast<size_t>(g)];
    const double k = std::cos(G.alfa);
    int gevonden = 0;
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        if (!b.samenstelling.empty() || !NaamInLijst(gevelnaam, b.bloknaam)) continue;
        const double h = omhoog - (b.nivo - G.omhoog) / k;
        if (h > 0.0 && h < b.bH / k) gevonden = i;
    }
    return gevonden;
}

int BrandruimteOpNivo(int g, const std::string& gevelnaam, double omhoog, double& h) {
    h = 0.0;
    if (!GeldigeIndex(g, nrgevels, gevels)) return 0;
    const Tgevel& G = gevels[static_cast<size_t>(g)];
    const NaamIndexBrandruimten ruimten;
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        const Tbrandruimte& bi = brandruimtes[static_cast<size_t>(i)];
        if (bi.soort != "brandruimte" && bi.soort != "patio" && bi.soort != "industrie") continue;
        int c = i;
        if (bi.naam.find('#') != std::string::npos) {
            bool viaAlias = false;
            c = ruimten.Zoek(GetCharSeparatedField(bi.naam, 1, '#'), viaAlias);
            if (!GeldigeIndex(c, nrbrandruimten, brandruimtes)) continue; // its main compartment is missing
        }
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(c)];
        if (!NaamInLijst(gevelnaam, b.bloknaam) && !NaamInLijst(gevelnaam, bi.bloknaam)) continue;
        const double hc = std::cos(G.alfa) * omhoog + G.omhoog - b.nivo;
        if (hc > 0.0 && hc < b.bH) {
            h = hc;
            return c;
        }
    }
    return 0;
}

TKopiePlan KopieerPlan(const std::vector<int>& selectie, bool zelfdePlek, const std::string& doelgevel, int c,
                       double muisrechts, double h, int nr) {
    TKopiePlan plan;
    const std::string ruimte = GeldigeIndex(c, nrbrandruimten, brandruimtes)
                                   ? GetCharSeparatedField(brandruimtes[static_cast<size_t>(c)].naam, 1, '#')
                                   : std::string();
    const auto nieuweRij = [&] {
        std::array<std::string, 11> rij;
        rij[1] = "O" + std::to_string(nr++);
        rij[6] = "ja";
        rij[7] = doelgevel;
        rij[8] = ruimte;
        return rij;
    };
    if (selectie.empty()) {
        std::array<std::string, 11> rij = nieuweRij();
        rij[2] = Maat(muisrechts);
        rij[3] = Maat(h);
        rij[4] = Maat(1.0);
        rij[5] = Maat(1.0);
        rij[9] = Maat(0.0);
        plan.rijen.push_back(rij);
        return plan;
    }
    const TOpening& ref = openingen[static_cast<size_t>(selectie.front())];
    plan.refBrandruimte = ref.b_name;
    plan.refGevel = ref.g_name;
    for (const int si : selectie) {
        const TOpening& s = openingen[static_cast<size_t>(si)];
        if (!SameNameAz(s.b_name, ref.b_name)) {
            plan.andereBrandruimte = true;
            continue;
        }
        if (!SameNameAz(s.g_name, ref.g_name)) {
            plan.andereGevel = true;
            continue;
        }
        std::array<std::string, 11> rij = nieuweRij();
        if (zelfdePlek) {
            rij[2] = Maat(s.rechts);
            rij[3] = Maat(s.omhoog);
        } else {
            // The group keeps its layout, the reference opening at the click point.
            rij[2] = os::FormatFloat("0.00", muisrechts + (s.rechts - ref.rechts));
            rij[3] = os::FormatFloat("0.00", h + (s.omhoog - ref.omhoog));
        }
        rij[4] = Maat(s.breed);
        rij[5] = Maat(s.warehoogte);
        rij[9] = BrandwerendKolom(s, s.brandwerend);
        if (s.balkonMem > 0.0)
            rij[10] = Maat(s.balkonMem);
        else if (s.overstek > 0.0)
            rij[10] = Maat(-s.overstek);
        std::string soort = s.doorlopend ? "ja" : "nee";
        if (s.dakkapel) soort = "dakkapel";
        if (s.dakopening) soort = "dakopening";
        rij[6] = soort;
        plan.rijen.push_back(rij);
    }
    return plan;
}

namespace {

// Decimals of a number cell written by the plan ("0.00" or "0.000").
int DecimalenOpeningkliks(const std::string& tekst) {
    const size_t p = tekst.find_first_of(".,");
    return p == std::string::npos ? 0 : static_cast<int>(tekst.size() - p - 1);
}

// The shift, a whole number of steps, that brings [van, tot] within [min, max]: none when it lies within, else as
// little as it needs. False when the interval cannot lie within at such a shift.
bool VerschuivingOpeningkliks(double van, double tot, double min, double max, double stap, double& d) {
    constexpr double eps = 1e-9;
    d = 0.0;
    if (tot > max + eps)
        d = -std::ceil((tot - max) / stap - eps) * stap;
    else if (van < min - eps)
        d = std::ceil((min - van) / stap - eps) * stap;
    return van + d >= min - eps && tot + d <= max + eps;
}

double KruisOpeningkliks(double ax, double az, double bx, double bz) {
    return ax * bz - az * bx;
}

// The stretch of facade g along which the wall of compartment b stands, measured from the facade's left bottom
// corner: between the places where its two ring neighbours cross it, each moved in by that neighbour's wall
// thickness (its inner face), and never past the facade's own ends.
void WandBereikOpeningkliks(const Tgevel& G, int g, const Tbrandruimte& b, double& links, double& rechts) {
    links = 0.0;
    rechts = G.breed;
    const double lengte = std::hypot(G.b.X - G.a.X, G.b.Z - G.a.Z);
    if (lengte < 1e-9) return;
    const double gx = (G.b.X - G.a.X) / lengte, gz = (G.b.Z - G.a.Z) / lengte;
    const int n = std::min(b.nrblokgevels, static_cast<int>(b.blokgevels.size()) - 1);
    // A ring of fewer than three facades encloses nothing: the facade's own ends then.
    if (n < 3) return;
    for (int p = 1; p <= n; ++p) {
        if (b.blokgevels[static_cast<size_t>(p)] != g) continue;
        struct Kruising {
            double plek = 0.0;
            double marge = 0.0;
        };
        Kruising k[2];
        const int buren[2] = {RingPrev(p, n), RingNext(p, n)};
        for (int i = 0; i < 2; ++i) {
            const Tgevel& N = RingGevel(b, buren[i]);
            const double nl = std::hypot(N.b.X - N.a.X, N.b.Z - N.a.Z);
            const double nx = nl > 1e-9 ? (N.b.X - N.a.X) / nl : 0.0, nz = nl > 1e-9 ? (N.b.Z - N.a.Z) / nl : 0.0;
            const double sinus = KruisOpeningkliks(gx, gz, nx, nz);
            if (std::abs(sinus) < 0.1) {
                // Running on in line (or no neighbour): the facade's end nearest to it.
                const double naarA =
                    std::hypot(N.a.X - G.a.X, N.a.Z - G.a.Z) + std::hypot(N.b.X - G.a.X, N.b.Z - G.a.Z);
                const double naarB =
                    std::hypot(N.a.X - G.b.X, N.a.Z - G.b.Z) + std::hypot(N.b.X - G.b.X, N.b.Z - G.b.Z);
                k[i].plek = naarA <= naarB ? 0.0 : G.breed;
                continue;
            }
            k[i].plek = KruisOpeningkliks(N.a.X - G.a.X, N.a.Z - G.a.Z, nx, nz) / sinus;
            k[i].marge = std::max(N.wanddikte, 0.0) / std::abs(sinus);
        }
        const Kruising& begin = k[0].plek <= k[1].plek ? k[0] : k[1];
        const Kruising& eind = k[0].plek <= k[1].plek ? k[1] : k[0];
        links = std::max(links, begin.plek + begin.marge);
        rechts = std::min(rechts, eind.plek - eind.marge);
    }
}

} // namespace

bool PlaatsInGevel(TKopiePlan& plan, int g, int c) {
    if (plan.rijen.empty()) return true;
    if (!GeldigeIndex(g, nrgevels, gevels) || !GeldigeIndex(c, nrbrandruimten, brandruimtes)) return false;
    const Tgevel& G = gevels[static_cast<size_t>(g)];
    const Tbrandruimte& b = brandruimtes[static_cast<size_t>(c)];
    // "Omh" runs up the facade's slope from the compartment's floor (as the grid conversion reads it); the opening
    // of a dormer stands upright.
    const double cosA = std::max(std::cos(G.alfa), 1e-6);
    const double onder = (std::max(G.omhoog, b.nivo) - b.nivo) / cosA;
    const double boven = (std::min(G.omhoog + G.hoogte, b.nivo + b.bH) - b.nivo) / cosA;
    double links = 0.0, rechts = 0.0, laag = 0.0, hoog = 0.0;
    int decimalen = 0;
    for (size_t i = 0; i < plan.rijen.size(); ++i) {
        const auto& rij = plan.rijen[i];
        const double re = ParseFloatSafe(rij[2]), omh = ParseFloatSafe(rij[3]);
        const double b4 = ParseFloatSafe(rij[4]), h5 = ParseFloatSafe(rij[5]);
        const double top = omh + h5 * (rij[6] == "dakkapel" ? 1.0 / cosA : 1.0);
        links = i == 0 ? re : std::min(links, re);
        rechts = i == 0 ? re + b4 : std::max(rechts, re + b4);
        laag = i == 0 ? omh : std::min(laag, omh);
        hoog = i == 0 ? top : std::max(hoog, top);
        decimalen = std::max({decimalen, DecimalenOpeningkliks(rij[2]), DecimalenOpeningkliks(rij[3])});
    }
    const double stap = std::pow(10.0, -decimalen);
    double wandLinks = 0.0, wandRechts = 0.0;
    WandBereikOpeningkliks(G, g, b, wandLinks, wandRechts);
    double dx = 0.0, dy = 0.0;
    if (!VerschuivingOpeningkliks(links, rechts, wandLinks, wandRechts, stap, dx) ||
        !VerschuivingOpeningkliks(laag, hoog, onder, boven, stap, dy))
        return false;
    const std::string patroon = decimalen > 0 ? "0." + std::string(static_cast<size_t>(decimalen), '0') : "0";
    for (auto& rij : plan.rijen) {
        if (dx != 0.0) rij[2] = os::FormatFloat(patroon, ParseFloatSafe(rij[2]) + dx);
        if (dy != 0.0) rij[3] = os::FormatFloat(patroon, ParseFloatSafe(rij[3]) + dy);
    }
    return true;
}

} // namespace qv
