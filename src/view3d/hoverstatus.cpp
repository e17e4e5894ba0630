// The closing steps of a pointer move that concern what the user reads: the drawing aids when they are switched
// off, the cursor and the status line with the facade or opening under the pointer.
#include "view3d/hoverstatus.h"

#include <cmath>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/codepage.h"
#include "view3d/picking.h"

namespace qv {

namespace {

bool GeldigHoverstatus(int i, int n, size_t size) {
    return i >= 1 && i <= n && static_cast<size_t>(i) < size;
}

// Name column and sizes of a facade: " name" in 15 characters, then " B=", " H=", " d=".
std::string GevelKop(const Tgevel& g) {
    return Kolom(" " + g.name, 15) + " B=" + StatusGetal(g.breed) + " H=" + StatusGetal(g.hoogte) +
           " d=" + StatusGetal(g.wanddikte);
}

} // namespace

std::string StatusGetal(double x) {
    std::string tekst;
    FormatFloatMinDecimals("0.000", 5, tekst, x);
    return tekst;
}

std::string Kolom(const std::string& tekst, int n) {
    std::string uit;
    size_t pos = 0;
    int tekens = 0;
    while (pos < tekst.size() && tekens < n) {
        const size_t begin = pos;
        os::DecodeUtf8(tekst, pos);
        if (pos == begin) ++pos; // never stall on a bad byte
        uit.append(tekst, begin, pos - begin);
        ++tekens;
    }
    uit.append(static_cast<size_t>(n - tekens), ' ');
    return uit;
}

std::string GevelStatusTekst(int gevel, double omhoog) {
    if (!GeldigHoverstatus(gevel, nrgevels, gevels.size())) return {};
    const Tgevel& g = gevels[static_cast<size_t>(gevel)];
    std::string ruimten;
    const double niveau = std::cos(g.alfa) * omhoog + g.omhoog;
    const std::string zoek = " " + g.name + " ";
    for (int i = 1; i <= nrbrandruimten && static_cast<size_t>(i) < brandruimtes.size(); ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        if (FindNameAz(" " + b.bloknaam + " ", zoek) == std::string::npos) continue;
        if (b.nivo <= niveau && niveau <= b.nivo + b.bH + b.plafond) ruimten += (ruimten.empty() ? "" : "; ") + b.naam;
    }
    return GevelKop(g) + " ruimten=(" + ruimten + ")";
}

std::string OpeningStatusTekst(int gevel, int opening, const std::string& naam) {
    if (!GeldigHoverstatus(opening, nropeningen, openingen.size())) return {};
    const TOpening& o = openingen[static_cast<size_t>(opening)];
    std::string tekst =
        GeldigHoverstatus(gevel, nrgevels, gevels.size()) ? GevelKop(gevels[static_cast<size_t>(gevel)]) : "";
    tekst += "  <=\u00b6=>  " + Kolom(naam, 20);
    tekst += " B=" + StatusGetal(o.breed) + " H=" + StatusGetal(o.gridhoogte) + " Re=" + StatusGetal(o.rechts) +
             " Omh=" + StatusGetal(o.omhoog) + " B3\u00d8=" + StatusGetal(o.brandwerend) +
             " BCnivo=" + StatusGetal(o.bnivo) + " Brandruimte=" + o.b_name;
    return tekst;
}

// The closing steps of a move: aids, cursor and status line. `samengesteld` is the text the drawing steps of the
// same move composed (empty without a drawing tool).
void StatusNaBeweging(Tvisualform& v, std::string samengesteld) {
    if (!tekenopties.hulplijnen) {
        for (scene::Node* n : {static_cast<scene::Node*>(&v.gtekst1), static_cast<scene::Node*>(&v.gtekst2),
                               static_cast<scene::Node*>(&v.xtekst), static_cast<scene::Node*>(&v.ytekst),
                               static_cast<scene::Node*>(&v.ltekst), static_cast<scene::Node*>(&v.x_as),
                               static_cast<scene::Node*>(&v.y_as), static_cast<scene::Node*>(&v.x_as2),
                               static_cast<scene::Node*>(&v.y_as2), static_cast<scene::Node*>(&v.sel_line)})
            n->setVisible(false);
    }
    if (v.verbergpanel_schaling.visible()) {
        // While an underlay is placed, a long crosshair through the end marker shows where a click lands.
        const scene::Vec3 b = v.bol.position();
        v.x_as.setNodes({{-1000.0, b.y + 0.002, b.z}, {1000.0, b.y + 0.002, b.z}});
        v.y_as.setNodes({{b.x, b.y + 0.002, b.z - 100.0}, {b.x, b.y + 0.002, b.z + 100.0}});
        v.x_as.setVisible(true);
        v.y_as.setVisible(true);
        v.sel_line.setVisible(false);
        v.Label1.setVisible(false);
        v.Label6.setVisible(false);
    } else {
        v.Label6.setVisible(true);
    }
    const bool tekenmodus = tekenopties.geveltekenen || tekenopties.ramentekenen;
    if (!gekozengevel.empty()) {
        if (!muisisopening) {
            if (!tekenmodus) samengesteld = GevelStatusTekst(muisgevel, muisomhoog);
            if (tekenactief == 0) v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
        } else {
            if (!tekenmodus || tekenactief == 0)
                samengesteld = OpeningStatusTekst(muisgevel, muisopening, gekozengevel);
            if (!tekenmodus) v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
        }
        v.Panel1.setColor(ui::clDefault);
        v.Panel1.setCaption(samengesteld + v.videotekst.text());
    } else if (!tekenmodus) {
        v.Panel1.setCaption("");
    }
}

} // namespace qv
