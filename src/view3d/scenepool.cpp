// Release of pooled scene objects: one object by kind, all objects of a model record, and the reset of the pool.
#include "view3d/scenepool.h"

#include <algorithm>
#include <string>

#include "model/declaratie.h"
#include "model/facetstorage.h"
#include "platform/ui/application.h"
#include "view3d/visualfrm.h"

namespace qv {

namespace {

constexpr double kDiepteMin = 1e-12; // a balcony or overhang counts from this depth

// Hides child `index` of the container and puts it on the free list; other indices are ignored.
void Vrijgeven(TPoolContainer Tvisualform::*container, TStringList& vrij, int index) {
    if (visualform == nullptr) {
        return;
    }
    TPoolContainer& c = visualform->*container;
    if (!c.geldig(index)) {
        return;
    }
    c.zichtbaar[index] = false;
    vrij.push_back(std::to_string(index));
}

// Releases the object and zeroes the field that held it.
void VlakVrij(int& veld, const char* soort) {
    GLVlakVrijgeven(veld, soort);
    veld = 0;
}
void LijnVrij(int& veld) {
    GLPolylijnVrijgeven(veld);
    veld = 0;
}
void TekstVrij(int& veld) {
    GLTekstVrijgeven(veld);
    veld = 0;
}

void LeegContainer(TPoolContainer& c) {
    c.zichtbaar.assign(1, false);
}

} // namespace

void GLVlakVrijgeven(int index, const std::string& soort) {
    if (soort == "poly") {
        Vrijgeven(&Tvisualform::polycube, glpolygonen, index);
    } else if (soort == "vlam") {
        Vrijgeven(&Tvisualform::vlamcube, glvlakken2, index);
    } else if (soort == "constructie") {
        Vrijgeven(&Tvisualform::constructiecube, glvlakken3, index);
    }
}

void GLPolylijnVrijgeven(int index) {
    Vrijgeven(&Tvisualform::polylijncube, glpolylijnen, index);
}

void GLKegelVrijgeven(int index) {
    Vrijgeven(&Tvisualform::conecube, glkegels, index);
}

void GLTekstVrijgeven(int index) {
    Vrijgeven(&Tvisualform::naamcube, glreserve, index);
}

void GevelGLVrijgeven(int gevel) {
    if (gevel < 1 || gevel >= static_cast<int>(gevels.size())) {
        return;
    }
    Tgevel& g = gevels[gevel];
    VlakVrij(g.voorkantGL, "poly");
    VlakVrij(g.achterkantGL, "poly");
    LijnVrij(g.omlijningGL);
    TekstVrij(g.naamGL);
}

void OpeningGLVrijgeven(int opening) {
    if (opening < 1 || opening >= static_cast<int>(openingen.size())) {
        return;
    }
    TOpening& o = openingen[opening];
    for (size_t k = 1; k < o.RaamVlakken.size(); ++k) {
        VlakVrij(o.RaamVlakken[k].polyGL, "poly");
        o.changed = true;
    }
    // Facet tables that were never written hold no scene objects; touching them would allocate them.
    if (o.Vlamvlakken.allocated()) {
        const int laatste = std::min(std::max(o.nrvlamvlak, -1), static_cast<int>(o.Vlamvlakken.size()) - 1);
        for (int j = 0; j <= laatste; ++j) {
            VlakVrij(o.Vlamvlakken[j].polyGL, "vlam");
        }
    }
    if ((o.dakkapel || o.balkon > kDiepteMin || o.overstek > kDiepteMin) && o.ConstructieVlakken.allocated()) {
        for (int j = 1; j <= 5; ++j) {
            VlakVrij(o.ConstructieVlakken[j].polyGL, "constructie");
        }
    }
    if (o.Vlamvlakken.allocated()) {
        for (TVlamvlak& v : o.Vlamvlakken) {
            v.polyGL = 0;
        }
    }
    LijnVrij(o.OmlijningGL);
    TekstVrij(o.NaamGL);
    ReleaseFacetStorage(o);
}

void BrandruimteGLVrijgeven(int brandruimte) {
    if (brandruimte < 1 || brandruimte >= static_cast<int>(brandruimtes.size())) {
        return;
    }
    Tbrandruimte& b = brandruimtes[brandruimte];
    for (size_t i = 1; i < b.wanden.size(); ++i) {
        TWand& w = b.wanden[i];
        VlakVrij(w.wandvlakGL, "poly");
        VlakVrij(w.topvlakGL, "poly");
        LijnVrij(w.omlijningGL);
        LijnVrij(w.snijlijnGL);
        LijnVrij(w.verdiepingslijnGL);
    }
    VlakVrij(b.vloervlakGL, "poly");
    VlakVrij(b.dakvlakGL, "poly");
}

void ScenarioGLVrijgeven(int scenario) {
    // The scenario conversion may run on the calculation thread; the pool belongs to the user-interface thread.
    ui::Application::Synchronize([scenario] {
        if (scenario < 0 || scenario >= static_cast<int>(scenarios.size())) {
            return;
        }
        Tbrandscenario& s = scenarios[scenario];
        GLKegelVrijgeven(s.coneGL);
        s.coneGL = 0;
        LijnVrij(s.lijnGL);
        TekstVrij(s.naamGL);
        TekstVrij(s.spiegelnaamGL);
    });
}

void Clear3DLists() {
    glpolygonen.clear();
    glvlakken2.clear();
    glvlakken3.clear();
    glpolylijnen.clear();
    glreserve.clear();
    glkegels.clear();
    if (visualform == nullptr) {
        return;
    }
    LeegContainer(visualform->polycube);
    LeegContainer(visualform->constructiecube);
    LeegContainer(visualform->vlamcube);
    LeegContainer(visualform->polylijncube);
    LeegContainer(visualform->naamcube);
    LeegContainer(visualform->conecube);
}

} // namespace qv
