// Facades drawn by click in the 3D viewer: the chain of clicks, its end and the typed length.
#include <cmath>
#include <string>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/rijschrijvers.h"
#include "model/services.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "view3d/gevelketen.h"
#include "view3d/picking.h"
#include "view3d/rubberband.h"

namespace qv {

namespace {

TVectorj Tv(const scene::Vec3& p) {
    return {p.x, p.y, p.z};
}

// A unit direction; the reset direction along X for a (near) zero vector.
TVectorj Richting(const TVectorj& d) {
    const TVectorj r = VecNormalize(d);
    return VecLength(r) < 0.01 ? TVectorj{1.0, 0.0, 0.0} : r;
}

// The written segment becomes one input step from the 3D view, followed by the rebuild.
void SegmentVastleggen(Tvisualform& v) {
    stapbron = "3D";
    laatstegrid = "stringgrid2";
    StoreInputStep(true);
    invoergewijzigd = true;
    v.updatebtn.click();
}

// The start of the chain moves to p; the plumb line hangs from it down to the drawing level.
void StartNaar(Tvisualform& v, const scene::Vec3& p) {
    v.sel_line.setNode(0, p);
    if (v.loodlijn.nodeCount() < 2) v.loodlijn.setNodeCount(2);
    v.loodlijn.setNode(0, p);
    v.loodlijn.setNode(1, {p.x, tekenniveau, p.z});
}

} // namespace

void Tvisualform::GevelKlik() {
    // The facade the band's end has snapped onto, if any.
    const int g = sel_cylinder.visible() ? ZoekGevel(gekozengevel) : 0;
    const bool opGevel = g > 0 && g < static_cast<int>(gevels.size());
    // Height and level of the chain: from that facade, else 3 m on the drawing level for a new chain. They are
    // taken over only once the click is accepted, so that a refused click leaves the chain as it was.
    double hoogte = g_hoogte, omhoog = g_omhoog;
    if (opGevel) {
        hoogte = gevels[static_cast<size_t>(g)].hoogte;
        omhoog = gevels[static_cast<size_t>(g)].omhoog;
    } else if (tekenactief == 0) {
        hoogte = 3.0;
        omhoog = tekenniveau;
    }
    const scene::Vec3 begin = sel_line.node(0);
    const scene::Vec3 eind = sel_line.node(1);
    if (tekenactief == 1) {
        BeginInputCommand();
        if (!GevelRijToevoegen(begin.x, -begin.z, eind.x, -eind.z, hoogte, omhoog)) {
            ui::ShowMessage(kGevelTeSmal);
            return;
        }
        g_hoogte = hoogte;
        g_omhoog = omhoog;
        ++nr_gevelgetekend;
        // A chain that ends on a facade takes that facade's height and level in all its rows.
        if (sel_cylinder.visible()) GevelRijenHoogteZetten(nr_gevelgetekend, g_hoogte, g_omhoog);
        SegmentVastleggen(*this);
        vorigerichting = Richting(VecSub(Tv(eind), Tv(begin)));
    } else {
        g_hoogte = hoogte;
        g_omhoog = omhoog;
        nr_gevelgetekend = 0;
        for (scene::Lines* l : {&x_as, &x_as2, &y_as, &y_as2, &loodlijn})
            l->setVisible(true);
        // A chain started on a facade runs on along it.
        if (opGevel) {
            const Tgevel& f = gevels[static_cast<size_t>(g)];
            vorigerichting = VecSub(f.a, f.b);
        }
        vorigerichting = Richting(vorigerichting);
    }
    StartNaar(*this, eind);
    tekenactief = 1;
    sel_line.setVisible(true);
}

void Tvisualform::EindeGevelketen() {
    sel_line.setVisible(false);
    VerbergMaten(*this);
    tekenactief = 0;
    vorigerichting = {1.0, 0.0, 0.0};
    sel_line.setNode(0, {0.0, 0.0, 0.0});
}

void Tvisualform::LengteToets(char32_t ch) {
    const char sep = os::DecimalSeparator();
    if (ch != U'\r') {
        toetsgetal = ToetsgetalNaTeken(toetsgetal, ch, sep);
        Panel1.setCaption(toetsgetal);
        return;
    }
    const double lengte = GetypteLengte(toetsgetal, sep);
    toetsgetal.clear();
    // Without a start point there is no segment to give a length.
    if (tekenactief != 1) return;
    const scene::Vec3 begin = sel_line.node(0);
    const scene::Vec3 eind = sel_line.node(1);
    const TGetyptEinde e = GetyptEinde(begin.x, -begin.z, eind.x, -eind.z, lengte);
    if (e.uitslag != TGetyptEinde::Uitslag::Goed) {
        ui::ShowMessage(e.uitslag == TGetyptEinde::Uitslag::GeenRichting ? kGeenRichting : kTeVer);
        return;
    }
    // Shorter than 0.05 m: nothing written, as the typed text is simply gone.
    BeginInputCommand();
    if (!GevelRijToevoegen(begin.x, -begin.z, e.x, e.y, g_hoogte, g_omhoog)) return;
    // Counted like a clicked segment, so that a chain closed on a facade later sets its height too.
    ++nr_gevelgetekend;
    SegmentVastleggen(*this);
    vorigerichting = Richting({e.x - begin.x, eind.y - begin.y, -e.y - begin.z});
    StartNaar(*this, {e.x, begin.y, -e.y});
}

} // namespace qv
