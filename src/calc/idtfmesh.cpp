// The meshes of the IDTF scene: counts and marks, then per compartment the face, shading, position and normal lists
// of its walls, floor, opening boxes, balcony slabs and dormer wedges.
#include "calc/idtfmesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/effectivedepth.h"
#include "calc/worldtransforms.h"
#include "check/corners.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/triangulate.h"
#include "forms/visualfrm.h"
#include "io/idtfscene.h"
#include "model/declaratie.h"
#include "model/vectors.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// Shading numbers of the faces: the materials of the scene's shader list.
constexpr int kWandKleur = 1;
constexpr int kOpeningKleur = 2;
constexpr int kVloerKleur = 3;
constexpr int kBalkonKleur = 4;
constexpr int kDakkapelKleur = 5;

// A balcony shallower than this is no balcony.
constexpr double kMinBalkon = 0.001;
// Distances of the opening box's front and back from the facade plane (m).
constexpr double kBoxVoor = 0.05;
constexpr double kBoxAchter = 0.025;

const TVectorj kOmhoogIdtfmesh{0.0, 1.0, 0.0};

// The facade at ring position j of compartment b, 0 when the entry names no facade of the table.
int RingFacade(const Tbrandruimte& b, int j) {
    if (j < 1 || j >= static_cast<int>(b.blokgevels.size())) return 0;
    const int f = b.blokgevels[j];
    return GeldigeIndex(f, nrgevels, gevels) ? f : 0;
}

int RingLengte(const Tbrandruimte& b) {
    return std::min(b.nrblokgevels, static_cast<int>(b.blokgevels.size()) - 1);
}

const Tgevel& GevelIdtfmesh(int f) {
    return GeldigeIndex(f, nrgevels, gevels) ? gevels[f] : gevels[0];
}

bool HeeftBalkon(const TOpening& o) {
    return std::fabs(o.balkon) > kMinBalkon;
}

// The openings marked for the compartment being written, in index order.
std::vector<int> GemarkeerdeOpeningen() {
    std::vector<int> lijst;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= laatste; ++k)
        if (openingen[k].u3d_tekenen) lijst.push_back(k);
    return lijst;
}

int VloerDriehoeken() {
    return std::max(0, std::min(nrdriehoeken, static_cast<int>(driehoeken.size()) - 1));
}

// The lists of one mesh, built side by side in face order.
struct Mesh {
    std::string vlakken;
    std::string vlaknormalen;
    std::string kleuren;
    std::string posities;
    std::string normalen;
    int nrvlakken = 0;

    void Vlak(int a, int b, int c, int kleur) {
        vlakken += IdtfTabs() + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " \r\n";
        const int n = 3 * nrvlakken;
        vlaknormalen +=
            IdtfTabs() + std::to_string(n) + " " + std::to_string(n + 1) + " " + std::to_string(n + 2) + " \r\n";
        kleuren += IdtfTabs() + std::to_string(kleur) + "\r\n";
        ++nrvlakken;
    }
    void Positie(const TVectorj& p) { posities += IdtfTabs() + IdtfPositie(p) + "\r\n"; }
    void Normaal(const TVectorj& n, int keer) {
        for (int r = 0; r < keer; ++r)
            normalen += IdtfTabs() + IdtfNormaal(n) + "\r\n";
    }
    // The ten faces of a box of eight positions from base: front (two), sides, top and bottom.
    void Doos(int b, int kleur) {
        Vlak(b, b + 2, b + 3, kleur);
        Vlak(b, b + 3, b + 1, kleur);
        Vlak(b + 6, b + 2, b, kleur);
        Vlak(b + 6, b, b + 4, kleur);
        Vlak(b + 5, b + 1, b + 3, kleur);
        Vlak(b + 5, b + 3, b + 7, kleur);
        Vlak(b + 2, b + 6, b + 7, kleur);
        Vlak(b + 2, b + 7, b + 3, kleur);
        Vlak(b + 4, b, b + 1, kleur);
        Vlak(b + 4, b + 1, b + 5, kleur);
    }
    // The normals of a box before opening o: its outward normal, along, against, up and down its bottom edge's
    // perpendicular, six times each.
    void DoosNormalen(const TOpening& o) {
        Normaal(o.normaal, 6);
        Normaal(VecNormalize(VecSub(o.RO, o.LO)), 6);
        Normaal(VecNormalize(VecSub(o.LO, o.RO)), 6);
        Normaal(VecNormalize(VecSub(o.LB, o.LO)), 6);
        Normaal(VecNormalize(VecSub(o.LO, o.LB)), 6);
    }
};

void Muren(int i, int g, Mesh& m) {
    const Tbrandruimte& b = brandruimtes[i];
    const int n = RingLengte(b);
    const double boven = b.nivo + b.bH + b.plafond;
    for (int j = 1; j <= n; ++j) {
        const int f = RingFacade(b, j);
        if (f == 0 || !gevels[f].u3d_tekenen) continue;
        const int p = j == 1 ? n : j - 1;
        int fp = RingFacade(b, p);
        if (GevelIdtfmesh(fp).dummy) fp = VorigeBlokgevel(p, i);
        // The corner is written whether or not the two facades properly meet.
        TVectorj hoek;
        SnijpuntGevelsMetMarge(GevelIdtfmesh(fp), gevels[f], false, boven, 0.0, false, false, false, hoek);
        m.Positie(hoek);
        SnijpuntGevelsMetMarge(GevelIdtfmesh(fp), gevels[f], false, b.nivo, 0.0, false, false, false, hoek);
        m.Positie(hoek);
        m.Normaal(gevels[f].normaal, 6);
    }
    for (int k = 0; k + 1 < g; ++k) {
        m.Vlak(2 * k, 2 * k + 1, 2 * k + 2, kWandKleur);
        m.Vlak(2 * k + 2, 2 * k + 1, 2 * k + 3, kWandKleur);
    }
    if (g > 0) {
        const int k = g - 1;
        m.Vlak(2 * k, 2 * k + 1, 0, kWandKleur);
        m.Vlak(0, 2 * k + 1, 1, kWandKleur);
    }
}

void VloerIdtfmesh(int t, int g, Mesh& m) {
    for (int d = 1; d <= t; ++d) {
        const Tdrieindex& h = driehoeken[d];
        m.Vlak(IdtfVloerIndex(h.p1, g), IdtfVloerIndex(h.p2, g), IdtfVloerIndex(h.p3, g), kVloerKleur);
        m.Normaal(kOmhoogIdtfmesh, 3);
    }
}

void OpeningenIdtfmesh(const std::vector<int>& lijst, int basis, Mesh& m) {
    for (std::size_t k = 0; k < lijst.size(); ++k) {
        const TOpening& o = openingen[lijst[k]];
        for (const double afstand : {kBoxVoor, kBoxAchter})
            for (const TVectorj* hoek : {&o.rLO, &o.rRO, &o.rLB, &o.rRB})
                m.Positie(VecAdd(*hoek, VecScale(o.normaal, afstand)));
        m.Doos(basis + 8 * static_cast<int>(k), kOpeningKleur);
        m.DoosNormalen(o);
    }
}

void Balkons(int i, const std::vector<int>& lijst, int basis, Mesh& m) {
    const Tbrandruimte& b = brandruimtes[i];
    int nr = 0;
    for (const int k : lijst) {
        const TOpening& o = openingen[k];
        if (!HeeftBalkon(o)) continue;
        // From the underside of the compartment's ceiling up to its top, measured from the opening's top edge.
        const double h = b.topnivo - b.plafond - o.LB.Y;
        const double H = h + b.plafond;
        const TVectorj achter[4] = {
            VecAdd(o.rLB, VecScale(o.v_omhoog, h)),
            VecAdd(o.rRB, VecScale(o.v_omhoog, h)),
            VecAdd(o.rLB, VecScale(o.v_omhoog, H)),
            VecAdd(o.rRB, VecScale(o.v_omhoog, H)),
        };
        const TVectorj uit = VecScale(o.normaal, std::fabs(o.balkon));
        for (const TVectorj& p : achter)
            m.Positie(VecAdd(p, uit));
        for (const TVectorj& p : achter)
            m.Positie(p);
        m.Doos(basis + 8 * nr, kBalkonKleur);
        m.DoosNormalen(o);
        ++nr;
    }
}

void Dakkapellen(const std::vector<int>& lijst, int basis, Mesh& m) {
    int nr = 0;
    for (const int k : lijst) {
        const TOpening& o = openingen[k];
        if (!o.dakkapel) continue;
        const double omhoog = o.hi / std::cos(GevelIdtfmesh(o.g_index).alfa);
        TVectorj linksBoven;
        TVectorj rechtsBoven;
        GevelNaarWereld(o.rLO, o.g_index, linksBoven, 0.0, omhoog, 0.0);
        GevelNaarWereld(o.rRO, o.g_index, rechtsBoven, 0.0, omhoog, 0.0);
        for (const TVectorj* p : {&o.rLO, &o.rRO, &o.rLB, &o.rRB, static_cast<const TVectorj*>(&linksBoven),
                                  static_cast<const TVectorj*>(&rechtsBoven)})
            m.Positie(*p);
        const int b = basis + 6 * nr;
        m.Vlak(b, b + 4, b + 2, kDakkapelKleur);
        m.Vlak(b + 1, b + 3, b + 5, kDakkapelKleur);
        m.Vlak(b + 4, b + 2, b + 3, kDakkapelKleur);
        m.Vlak(b + 4, b + 3, b + 5, kDakkapelKleur);
        m.Normaal(o.v_rechts, 3);
        m.Normaal(VecScale(o.v_rechts, -1.0), 3);
        m.Normaal(kOmhoogIdtfmesh, 6);
        ++nr;
    }
}

void Lijst(std::string& uit, const char* kop, const std::string& regels) {
    IdtfOpen(uit, kop);
    uit += regels;
    IdtfSluit(uit);
}

void ToonBezig(const std::string& tekst) {
    if (visualform != nullptr) visualform->Label1.setCaption(tekst);
    ui::Application::ProcessMessages();
}

// The compartment's own fire (burning marks, floor triangles), then its outline. The outline builder triangulates
// the floor only while no severity flag is up, and the fire preparation raises one for a compartment without a
// burning opening (as a flag left by an earlier compartment or by the model's checks would): that compartment, and
// every later one, would lose its floor. So both steps start with the flags down, and the flags are what they were
// before afterwards; the messages stay in the error table.
void BereidVoorIdtfmesh(int i) {
    const bool fout = ernstfout;
    const bool buitennorm = ernstbuitennorm;
    const bool waarschuwing = ernstwaarschuwing;
    const auto vlaggenNeer = [] { ernstfout = ernstbuitennorm = ernstwaarschuwing = false; };
    vlaggenNeer();
    CalcDiepte(brandruimtes[i].naam);
    vlaggenNeer();
    MaakBrandruimteGeometrie(i, false);
    ernstfout = fout;
    ernstbuitennorm = buitennorm;
    ernstwaarschuwing = waarschuwing;
}

} // namespace

void CountU3dFacades(int i) {
    const int laatste = LaatsteIndex(nrgevels, gevels);
    for (int f = 1; f <= laatste; ++f)
        gevels[f].u3d_tekenen = false;
    if (!GeldigeIndex(i, nrbrandruimten, brandruimtes)) return;
    Tbrandruimte& b = brandruimtes[i];
    // Without an outline no wall is written: a count left from an earlier export would not match the lists.
    b.u3d_g_count = 0;
    if (b.nrpos == 0) return;
    int g = 0;
    const int n = RingLengte(b);
    for (int j = 1; j <= n; ++j) {
        const int f = RingFacade(b, j);
        if (f == 0 || gevels[f].dummy) continue;
        gevels[f].u3d_tekenen = true;
        ++g;
    }
    b.u3d_g_count = g;
}

void CountU3dOpenings(int i) {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= laatste; ++k)
        openingen[k].u3d_tekenen = false;
    if (!GeldigeIndex(i, nrbrandruimten, brandruimtes)) return;
    Tbrandruimte& b = brandruimtes[i];
    b.u3d_o_count = 0;
    b.u3d_balkon_count = 0;
    b.u3d_dakkapel_count = 0;
    if (b.nrpos == 0) return;
    for (int k = 1; k <= laatste; ++k) {
        TOpening& o = openingen[k];
        if (!o.tekenen || !o.brandend || !GeldigeIndex(o.g_index, nrgevels, gevels)) continue;
        if (!gevels[o.g_index].schilderen) continue;
        o.u3d_tekenen = true;
        ++b.u3d_o_count;
        if (HeeftBalkon(o)) ++b.u3d_balkon_count;
        if (o.dakkapel) ++b.u3d_dakkapel_count;
    }
}

int IdtfVloerIndex(int p, int g) {
    const int q = 2 * p + 1;
    return q > 2 * g || q < 1 ? 1 : q;
}

std::string IdtfMeshResource(int i, int k) {
    if (!GeldigeIndex(i, nrbrandruimten, brandruimtes)) return "";
    const Tbrandruimte& b = brandruimtes[i];
    const int g = b.u3d_g_count;
    // The floor stands on the walls' bottom corners: without walls there is nothing for it to refer to.
    const int t = g > 0 ? VloerDriehoeken() : 0;
    const int o = b.u3d_o_count;
    const int bk = b.u3d_balkon_count;
    const int d = b.u3d_dakkapel_count;
    const int F = 2 * g + t + 10 * o + 10 * bk + 4 * d;
    const int P = 2 * g + 8 * o + 8 * bk + 6 * d;

    std::string uit;
    idtfniveau = 1;
    IdtfOpen(uit, "RESOURCE " + std::to_string(k) + " {");
    IdtfRegel(uit, "RESOURCE_NAME \"" + b.naam + "\"");
    IdtfRegel(uit, "MODEL_TYPE \"MESH\"");
    IdtfOpen(uit, "MESH {");
    IdtfRegel(uit, "FACE_COUNT " + std::to_string(F));
    IdtfRegel(uit, "MODEL_POSITION_COUNT " + std::to_string(P));
    IdtfRegel(uit, "MODEL_NORMAL_COUNT " + std::to_string(3 * F));
    IdtfRegel(uit, "MODEL_DIFFUSE_COLOR_COUNT 0");
    IdtfRegel(uit, "MODEL_SPECULAR_COLOR_COUNT 0");
    IdtfRegel(uit, "MODEL_TEXTURE_COORD_COUNT 0");
    IdtfRegel(uit, "MODEL_BONE_COUNT 0");
    IdtfRegel(uit, "MODEL_SHADING_COUNT 6");
    IdtfOpen(uit, "MODEL_SHADING_DESCRIPTION_LIST {");
    for (int s = 0; s <= 5; ++s) {
        IdtfOpen(uit, "SHADING_DESCRIPTION " + std::to_string(s) + " {");
        IdtfRegel(uit, "TEXTURE_LAYER_COUNT 0");
        IdtfRegel(uit, "SHADER_ID " + std::to_string(s));
        IdtfSluit(uit);
    }
    IdtfSluit(uit);

    // The list lines sit one level inside their list's opening line.
    Mesh m;
    ++idtfniveau;
    const std::vector<int> lijst = GemarkeerdeOpeningen();
    Muren(i, g, m);
    VloerIdtfmesh(t, g, m);
    OpeningenIdtfmesh(lijst, 2 * g, m);
    Balkons(i, lijst, 2 * g + 8 * o, m);
    Dakkapellen(lijst, 2 * g + 8 * o + 8 * bk, m);
    --idtfniveau;

    Lijst(uit, "MESH_FACE_POSITION_LIST {", m.vlakken);
    Lijst(uit, "MESH_FACE_NORMAL_LIST {", m.vlaknormalen);
    Lijst(uit, "MESH_FACE_SHADING_LIST {", m.kleuren);
    Lijst(uit, "MODEL_POSITION_LIST {", m.posities);
    Lijst(uit, "MODEL_NORMAL_LIST {", m.normalen);
    IdtfSluit(uit);
    IdtfSluit(uit);
    return uit;
}

std::string IdtfMeshResources() {
    idtfniveau = 0;
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    int aantal = 0;
    for (int i = 1; i <= laatste; ++i)
        if (brandruimtes[i].u3d_tekenen) ++aantal;

    std::string uit;
    IdtfRegel(uit, "");
    IdtfOpen(uit, "RESOURCE_LIST \"MODEL\" {");
    IdtfRegel(uit, "RESOURCE_COUNT " + std::to_string(aantal));
    u3dteller = 0;
    for (int i = 1; i <= laatste; ++i) {
        if (!brandruimtes[i].u3d_tekenen) continue;
        ToonBezig("Busy res: " + std::to_string(i));
        ++u3dteller;
        u3dvoortgang = "Aanmaken U3D-bestand. Bezig met brandruimte: ";
        ui::Application::ProcessMessages();
        BereidVoorIdtfmesh(i);
        CountU3dFacades(i);
        CountU3dOpenings(i);
        uit += IdtfMeshResource(i, u3dteller - 1);
    }
    IdtfSluit(uit);
    return uit;
}

bool IdtfSceneText(std::string& tekst, std::string& melding) {
    tekst.clear();
    if (!IdtfNamenBruikbaar(melding)) return false;
    tekst = IdtfHeaderAndView();
    tekst += IdtfModelNodes();
    tekst += IdtfLightAndResources();
    tekst += IdtfMeshResources();
    tekst += IdtfShadersAndMaterials();
    tekst += IdtfShadingModifiers();
    return true;
}

} // namespace qv
