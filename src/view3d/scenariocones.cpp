// Scenario markers: building the cone, line and name texts of changed scenarios, and their visibility, colour and
// size from the display options, the active fire and the results.
#include "view3d/scenariocones.h"

#include <cmath>
#include <string>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/scenevectors.h"
#include "model/texthelpers.h"
#include "platform/scene/nodes.h"
#include "view3d/naamindex.h"
#include "view3d/picking.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

scene::Vec3 VScenariocones(const TVectorj& t) {
    scene::Vec3 p;
    SetGLNode(p, t);
    return p;
}

// Flat colour on both sides of a node's material.
void ZetKleur(scene::Node& n, const scene::Color& kleur) {
    // Emission carries the colour whatever the lighting. Of diffuse only the alpha is set, so its
    // red, green and blue keep their earlier values.
    n.editMaterial([&](scene::Material& m) {
        m.front.ambient = m.back.ambient = kleur;
        m.front.emission = m.back.emission = kleur;
        m.front.diffuse.a = m.back.diffuse.a = 1.0f;
    });
}

// Points a node's local Y (a cone's axis) along n.
void RichtAs(scene::Node& node, const scene::Vec3& n) {
    // The helper axis must not be near parallel to n, or the cross product shrinks to zero and
    // gives no direction. A level n = (0, 0, 1) takes Y and gives direction (1, 0, 0); an n with
    // |y| of 0.9 or more takes X.
    const scene::Vec3 zij = std::abs(n.y) < 0.9 ? scene::Vec3{0, 1, 0} : scene::Vec3{1, 0, 0};
    node.setDirection(scene::Cross(zij, n));
    node.setUp(n);
}

void ZetNaam(scene::SpaceText& t, const Tbrandscenario& s, const scene::Vec3& plek, const scene::Vec3& richting) {
    t.setPosition(plek);
    t.setDirection(richting);
    t.setUp({0, 1, 0});
    t.setText(s.naam);
    t.setScale(1.5 * tekenopties.scentekstschaal);
    t.setFontStyle({});
    ZetKleur(t, KegelZwart);
}

// Accepts null, so a failed pool lookup can be passed straight in.
template <class T> void Zicht(T* node, bool zichtbaar) {
    if (node != nullptr) node->setVisible(zichtbaar);
}

} // namespace

// Rebuilds geometry and texts only for changed scenarios whose opening still exists. Visibility
// and the cone's colour are left to kleur_cones, which also sets the radius of shown cones again.
// Scenarios count from 1.
void Tvisualform::teken_cones() {
    const double k = tekenopties.kegelschaal;
    const NaamIndexOpeningen namen;
    for (int i = 1; i <= nrscenarios && static_cast<size_t>(i) < scenarios.size(); ++i) {
        Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        if (s.opening.empty() || namen.Zoek(s.opening) < 1 || !s.changed) continue;
        const scene::Vec3 n = VScenariocones(s.normaal);
        const scene::Vec3 obs = VScenariocones(s.obs);

        s.coneGL = GLKegelOphalen(s.coneGL);
        scene::Cone* kegel = PoolKegel(s.coneGL);
        // The line is measured from the cone, so without a cone the rest of the marker is skipped
        // too.
        if (kegel == nullptr) continue;
        kegel->setHeight(2.0 * k);
        // The centre lies 1.01 k out and half the height is k, so the near end stays 0.01 k clear
        // of obs; with k = 1 the cone spans 0.01 to 2.01 along n.
        kegel->setPosition(obs + n * (1.01 * k));
        kegel->setBottomRadius(0.25 * k);
        RichtAs(*kegel, n);

        s.lijnGL = GLPolylijnOphalen(s.lijnGL, 2);
        if (scene::Lines* lijn = PoolLijn(s.lijnGL)) {
            lijn->setShowNodes(false);
            lijn->editMaterial([](scene::Material& m) { m.front.ambient = m.back.ambient = KegelZwart; });
            lijn->setLinePattern(0xFFFF);
            lijn->setLineWidth(0.5);
            lijn->setNode(0, kegel->position());
            // Reads back the height and position set above, so those must come first. With k = 1
            // and terug = 0.5 the line ends 1.5 behind the cone's centre, 0.49 behind obs.
            lijn->setNode(1, kegel->position() - n * (0.5 * kegel->height() + s.terug));
            lijn->setLineColor(KegelRood);
        }

        s.naamGL = GLTekstOphalen(s.naamGL);
        if (scene::SpaceText* t = PoolTekst(s.naamGL))
            ZetNaam(*t, s, {obs.x + 0.1 * n.x, obs.y + 0.25 + 0.2 * n.y, obs.z + 0.1 * n.z}, n);
        s.spiegelnaamGL = GLTekstOphalen(s.spiegelnaamGL);
        // The same name facing the other way, with X and Z of the direction reversed. Its offsets
        // grow with k while those of the first text are fixed; at k = 1 both stand at the same
        // point.
        if (scene::SpaceText* t = PoolTekst(s.spiegelnaamGL))
            ZetNaam(*t, s, {obs.x + 0.1 * k * n.x, obs.y + 0.25 * k + 0.2 * k * n.y, obs.z + 0.1 * k * n.z},
                    {-n.x, n.y, -n.z});
    }
}

void kleur_cones() {
    if (visualform == nullptr) return;
    const std::string brand = visualform->vfBrandcombo.text();
    const bool semiAan = visualform->cb_semidicht.checked();
    const double k = tekenopties.kegelschaal;
    const NaamIndexOpeningen namen;
    for (int i = 1; i <= nrscenarios && static_cast<size_t>(i) < scenarios.size(); ++i) {
        const Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        // No cone was ever built for this scenario, so there is nothing to show or hide.
        if (s.coneGL <= 0) continue;
        bool getoond = tekenopties.scenariopunten;
        const int o = namen.Zoek(s.opening);
        if (o < 1 || static_cast<size_t>(o) >= openingen.size()) {
            getoond = false; // the marker's opening is gone
        } else {
            const TOpening& op = openingen[static_cast<size_t>(o)];
            if (!op.schilderen || op.onzichtbaar) getoond = false;
            // Only an opening without a DakopeningB_index depends on its facade being drawn.
            if (op.DakopeningB_index < 1) {
                const bool gevelGetekend = op.g_index >= 1 && static_cast<size_t>(op.g_index) < gevels.size() &&
                                           gevels[static_cast<size_t>(op.g_index)].schilderen;
                if (!gevelGetekend) getoond = false;
            }
        }
        // With "geblust" chosen neither the fire room nor the version filters the markers.
        if (brand != "geblust") {
            if (!SameNameAz(brand, s.brandruimte)) getoond = false;
            // The checkbox selects one kind, not an addition: ticked shows only versions
            // containing SEMI in any case, unticked only the others.
            if ((UpperCase(s.versie).find("SEMI") != std::string::npos) != semiAan) getoond = false;
        }
        scene::Cone* kegel = PoolKegel(s.coneGL);
        scene::Lines* lijn = s.lijnGL > 0 ? PoolLijn(s.lijnGL) : nullptr;
        scene::SpaceText* naam = s.naamGL > 0 ? PoolTekst(s.naamGL) : nullptr;
        scene::SpaceText* spiegel = s.spiegelnaamGL > 0 ? PoolTekst(s.spiegelnaamGL) : nullptr;
        Zicht(kegel, getoond);
        Zicht(lijn, getoond);
        Zicht(naam, getoond && tekenopties.scenarionamen);
        Zicht(spiegel, getoond && tekenopties.scenarionamen);
        // Hidden markers keep their old colour and radius; they are brought up to date by the
        // first call that shows them.
        if (!getoond || kegel == nullptr) continue;
        // A result that a run did not give for the model as it stands is no verdict: its cone has the colour of a
        // scenario not calculated, on screen and in the pictures of the view.
        const bool onder = resultatenpassend && s.resultaat < KegelGrens;
        // Hovering goes before the result. The value -1 for no hover never matches, as i starts at
        // 1.
        if (i == muisscenario) {
            ZetKleur(*kegel, KegelGeel);
            kegel->setBottomRadius(0.275 * k);
        } else if (onder) {
            // Every branch sets the radius again, which undoes the hover size once the pointer
            // leaves. At k = 2 the radii are 0.55 hovered, 0.5 here and 0.525 for red.
            ZetKleur(*kegel, KegelZwart);
            kegel->setBottomRadius(0.25 * k);
        } else {
            // Also reached by a result exactly equal to KegelGrens, since the test above is
            // strict.
            ZetKleur(*kegel, KegelRood);
            kegel->setBottomRadius(0.2625 * k);
        }
    }
}

} // namespace qv
