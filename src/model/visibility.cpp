// Visibility filter of the 3D view: block and level words decide which facades, compartments and openings are
// drawn, and each drawn facade gets the band of levels to draw as levels and as fractions of its height.
#include "model/visibility.h"

#include <algorithm>
#include <cmath>

#include "forms/foutfrm.h"
#include "forms/visualfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Lines the conversion of the input grids adds to the error list at most.
constexpr int kLijstGrensVisibility = 500;
const std::string kNivoFout = "Verkeerd getal ingevuld in invulveld \"zichtbare gevels (nivo)\" ";

// Grows a shared word buffer to the text length + 100 entries when it is not longer than the text.
void GrowWordBuffer(std::vector<std::string>& buffer, const std::string& text) {
    if (buffer.size() <= text.size()) buffer.resize(text.size() + 100);
}

bool ContainsVisibility(const std::string& text, const std::string& part) {
    return FindNameAz(text, part) != std::string::npos;
}

// The part of a compartment name before its first "#" (the whole name without one).
std::string MainName(const std::string& naam) {
    return naam.substr(0, naam.find('#'));
}

bool IsGestapeld(const Tbrandruimte& ruimte) {
    return ruimte.soort == soortMeerlaags;
}

// Block test of a facade: its name contains a block word, or a compartment of the previous conversion lists it
// and is that block or one of its sub-compartments.
bool GevelInBlok(const Tgevel& gevel, const TZichtFilter& filter, const std::vector<std::string>& ringen) {
    if (filter.blokken.empty()) return true;
    const std::string gezocht = " " + gevel.name + " ";
    for (const std::string& w : filter.blokken) {
        if (ContainsVisibility(gevel.name, w)) return true;
        const std::string hoofd = w + "#";
        for (int k = 1; k <= nrbrandruimten; ++k) {
            const Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(k)];
            if (!ContainsVisibility(ringen[static_cast<size_t>(k)], gezocht)) continue;
            if (ContainsVisibility(ruimte.naam, hoofd) || SameNameAz(ruimte.naam, w)) return true;
        }
    }
    return false;
}

bool GevelOpNivo(const Tgevel& gevel, const TZichtFilter& filter) {
    if (filter.nivos.empty()) return true;
    const double marge = std::max(0.0, (3.0 - gevel.hoogte) / 2.0);
    for (const double h : filter.nivos) {
        if (gevel.omhoog <= h && h < gevel.omhoog + gevel.hoogte + marge - 0.5) return true;
    }
    return false;
}

bool RuimteOpNivo(const Tbrandruimte& ruimte, const TZichtFilter& filter) {
    if (filter.nivos.empty()) return true;
    for (const double h : filter.nivos) {
        if (ruimte.nivo - 1e-12 < h && h < ruimte.topnivo - 0.5) return true;
    }
    return false;
}

bool RuimteInBlok(const Tbrandruimte& ruimte, const TZichtFilter& filter) {
    if (filter.blokken.empty()) return true;
    const std::string hoofd = MainName(ruimte.naam);
    for (const std::string& w : filter.blokken) {
        const std::string blok = Trim(w);
        if (SameNameAz(blok, ruimte.naam) || SameNameAz(blok, hoofd)) return true;
    }
    return false;
}

void VolleBand(Tgevel& gevel) {
    gevel.zichtnivomin = gevel.a.Y;
    gevel.zpickmin = 0.0;
    gevel.zichtnivomax = gevel.c.Y;
    gevel.zpickmax = 1.0;
}

// The band of levels of a drawn facade: the compartments and openings that span the filter levels lying on it.
void NivoBand(Tgevel& gevel, const TZichtFilter& filter) {
    if (filter.nivos.empty() || gevel.VideOfDakGevel) {
        VolleBand(gevel);
        return;
    }
    double vmin = 999.0;
    double vmax = -999.0;
    bool gevonden = false;
    for (const double h : filter.nivos) {
        if (h < gevel.a.Y || h > gevel.c.Y) continue;
        for (int k = 1; k <= nrbrandruimten; ++k) {
            const Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(k)];
            if (!ruimte.schilderen || !ContainsVisibility(ruimte.bloknaam, gevel.name)) continue;
            vmax = std::max(vmax, ruimte.topnivo);
            vmin = std::min(vmin, ruimte.nivo);
            gevonden = true;
        }
        for (int i = 1; i <= nropeningen; ++i) {
            const TOpening& o = openingen[static_cast<size_t>(i)];
            if (!SameNameAz(o.g_name, gevel.name)) continue;
            if (o.bnivo <= h && h <= o.btopnivo && (o.btopnivo > vmax || o.bnivo < vmin)) {
                vmax = std::max(vmax, o.btopnivo);
                vmin = std::min(vmin, o.bnivo);
                gevonden = true;
                break;
            }
        }
        if (!gevonden) {
            vmin = std::min(vmin, h);
            vmax = std::max(vmax, h + 3.0);
        }
    }
    // Slanted height of the facade; a facade without height keeps the fractions at its edges.
    const double lengte = std::cos(gevel.alfa) * Distance(gevel.c, gevel.a);
    if (vmin >= gevel.a.Y) {
        gevel.zichtnivomin = vmin;
        gevel.zpickmin = lengte > 1e-12 ? (vmin - gevel.a.Y) / lengte : 0.0;
    } else {
        gevel.zichtnivomin = gevel.a.Y;
        gevel.zpickmin = 0.0;
    }
    if (vmax <= gevel.c.Y) {
        gevel.zichtnivomax = vmax;
        gevel.zpickmax = lengte > 1e-12 ? 1.0 - (gevel.c.Y - vmax) / lengte : 1.0;
    } else {
        gevel.zichtnivomax = gevel.c.Y;
        gevel.zpickmax = 1.0;
    }
}

} // namespace

TZichtFilter ParseZichtFilter(const std::string& blokken, const std::string& nivos, bool melden) {
    TZichtFilter filter;
    filter.leeg = Trim(blokken).empty() && Trim(nivos).empty();
    if (filter.leeg) return filter;

    GrowWordBuffer(woorden, blokken);
    const int nrblokken = SplitBySpaces(blokken, woorden);
    filter.blokken.assign(woorden.begin() + 1, woorden.begin() + 1 + nrblokken);

    GrowWordBuffer(woorden2, nivos);
    const int nrnivos = SplitBySpaces(nivos, woorden2);
    filter.nivos.reserve(static_cast<size_t>(nrnivos));
    for (int j = 1; j <= nrnivos; ++j) {
        double h = 0.0;
        if (!TryParseFloat(Trim(woorden2[static_cast<size_t>(j)]), h)) {
            // A typing error in the field switches the level filter off; the model itself still converts.
            filter.nivos.clear();
            if (melden) {
                ernstbuitennorm = true;
                FoutLijstToevoegen(kNivoFout, kLijstGrensVisibility);
                AddFoutTextOnce(kNivoFout, 0, 0, 0, 0);
            }
            break;
        }
        filter.nivos.push_back(h);
    }
    return filter;
}

TZichtFilter LeesZichtFilter(bool melden) {
    if (visualform == nullptr) return ParseZichtFilter("", "", melden);
    return ParseZichtFilter(visualform->Enkel_blok.text(), visualform->edit_zichthoogte.text(), melden);
}

void ZichtFilterGevels(const TZichtFilter& filter) {
    if (filter.leeg) {
        for (int i = 1; i <= nrgevels; ++i)
            gevels[static_cast<size_t>(i)].schilderen = true;
        return;
    }
    // Each compartment's facade list with a blank on both sides, made once for the whole step.
    std::vector<std::string> ringen(static_cast<size_t>(nrbrandruimten) + 1);
    if (!filter.blokken.empty()) {
        for (int k = 1; k <= nrbrandruimten; ++k)
            ringen[static_cast<size_t>(k)] = " " + brandruimtes[static_cast<size_t>(k)].bloknaam + " ";
    }
    for (int i = 1; i <= nrgevels; ++i) {
        Tgevel& gevel = gevels[static_cast<size_t>(i)];
        gevel.schilderen = GevelInBlok(gevel, filter, ringen) && GevelOpNivo(gevel, filter);
    }
}

void ZichtFilterRuimtesEnOpeningen(const TZichtFilter& filter) {
    for (int k = 1; k <= nrbrandruimten; ++k) {
        Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(k)];
        ruimte.schilderen = RuimteInBlok(ruimte, filter) && RuimteOpNivo(ruimte, filter) && !IsGestapeld(ruimte);
    }
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        const int b = GeldigeBrandruimte(o.b_index) ? o.b_index : 0;
        o.schilderen = brandruimtes[static_cast<size_t>(b)].schilderen;
    }
    for (int i = 1; i <= nrgevels; ++i) {
        Tgevel& gevel = gevels[static_cast<size_t>(i)];
        if (gevel.schilderen) NivoBand(gevel, filter);
    }
}

} // namespace qv
