// The decisions of the opening clicks: handle edit cells, the new opening's rectangle, the compartment behind a
// clicked facade and the rows of an added or copied group of openings.
#include "view3d/openingkliks.h"

#include <algorithm>
#include <cmath>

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

} // namespace qv
