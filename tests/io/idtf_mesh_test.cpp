// The meshes of the IDTF scene: counts and marks, the wall ring with its dummies and repeated facades, the floor's
// corner numbers, opening boxes, balcony slabs, dormer wedges, the number format under a comma separator, and the
// model resource list of a whole compartment byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calc/fire_fixture.h"
#include "calc/idtfmesh.h"
#include "check/triangulate.h"
#include "io/idtfscene.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"

namespace qvtest {
namespace {

using namespace qv;

// A line as the file holds it: its TABs, its text, CR LF.
std::string L(int tabs, const std::string& tekst) {
    return std::string(tabs, '\t') + tekst + "\r\n";
}

// The lines of a list of the first mesh in the text (without indentation and line ends).
std::vector<std::string> Lijst(const std::string& tekst, const std::string& kop) {
    std::vector<std::string> regels;
    std::size_t p = tekst.find(kop + " {\r\n");
    if (p == std::string::npos) return regels;
    p = tekst.find("\r\n", p) + 2;
    for (;;) {
        const std::size_t eind = tekst.find("\r\n", p);
        std::string regel = tekst.substr(p, eind - p);
        p = eind + 2;
        const std::size_t begin = regel.find_first_not_of('\t');
        regel = begin == std::string::npos ? "" : regel.substr(begin);
        if (regel == "}") return regels;
        regels.push_back(regel);
    }
}

// The value of a count line of the first mesh ("FACE_COUNT 10" gives 10); -1 when absent.
int Telling(const std::string& tekst, const std::string& naam) {
    const std::size_t p = tekst.find("\t" + naam + " ");
    return p == std::string::npos ? -1 : std::stoi(tekst.substr(p + naam.size() + 2));
}

class IdtfMesh : public FireTest {
protected:
    // The 10 x 10 m compartment K with a 3 m storey, its four facades drawn, exported.
    int Kamer() {
        const int k = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
        for (int g = 1; g <= nrgevels; ++g)
            gevels[g].schilderen = true;
        brandruimtes[k].u3d_tekenen = true;
        return k;
    }
    // A drawn window 2 m wide, 1.5 m high, 2 m along and 0.5 m above the floor of facade pos of compartment k.
    static int Raam(int k, int pos = 1) {
        const int w =
            AddWindow("W" + std::to_string(nropeningen + 1), brandruimtes[k].blokgevels[pos], k, 2.0, 0.5, 2.0, 1.5);
        openingen[w].tekenen = true;
        return w;
    }
};

TEST_F(IdtfMesh, RectangularCompartmentIsWrittenByteForByte) {
    const int k = Kamer();
    brandruimtes[k].plafond = 0.25;
    // Without a burning opening the fire preparation raises the error flag; a flag up before the export (from the
    // model's checks) must not cost the floor either, and stays up.
    ernstbuitennorm = true;
    const std::string tekst = IdtfMeshResources();
    EXPECT_TRUE(ernstbuitennorm);
    EXPECT_FALSE(ernstfout);

    std::string mesh = L(0, "") + L(0, "RESOURCE_LIST \"MODEL\" {") + L(1, "RESOURCE_COUNT 1") + L(1, "RESOURCE 0 {") +
                       L(2, "RESOURCE_NAME \"K\"") + L(2, "MODEL_TYPE \"MESH\"") + L(2, "MESH {") +
                       L(3, "FACE_COUNT 10") + L(3, "MODEL_POSITION_COUNT 8") + L(3, "MODEL_NORMAL_COUNT 30") +
                       L(3, "MODEL_DIFFUSE_COLOR_COUNT 0") + L(3, "MODEL_SPECULAR_COLOR_COUNT 0") +
                       L(3, "MODEL_TEXTURE_COORD_COUNT 0") + L(3, "MODEL_BONE_COUNT 0") +
                       L(3, "MODEL_SHADING_COUNT 6") + L(3, "MODEL_SHADING_DESCRIPTION_LIST {");
    for (const char* s : {"0", "1", "2", "3", "4", "5"})
        mesh += L(4, std::string("SHADING_DESCRIPTION ") + s + " {") + L(5, "TEXTURE_LAYER_COUNT 0") +
                L(5, std::string("SHADER_ID ") + s) + L(4, "}");
    mesh += L(3, "}") + L(3, "MESH_FACE_POSITION_LIST {");
    // The walls close the ring onto the first wall's corners; the floor stands on the bottom corners 1, 3, 5, 7.
    for (const char* f :
         {"0 1 2 ", "2 1 3 ", "2 3 4 ", "4 3 5 ", "4 5 6 ", "6 5 7 ", "6 7 0 ", "0 7 1 ", "1 3 5 ", "1 5 7 "})
        mesh += L(4, f);
    mesh += L(3, "}") + L(3, "MESH_FACE_NORMAL_LIST {");
    for (const char* f : {"0 1 2 ", "3 4 5 ", "6 7 8 ", "9 10 11 ", "12 13 14 ", "15 16 17 ", "18 19 20 ", "21 22 23 ",
                          "24 25 26 ", "27 28 29 "})
        mesh += L(4, f);
    mesh += L(3, "}") + L(3, "MESH_FACE_SHADING_LIST {");
    for (const char* s : {"1", "1", "1", "1", "1", "1", "1", "1", "3", "3"})
        mesh += L(4, s);
    mesh += L(3, "}") + L(3, "MODEL_POSITION_LIST {");
    // Top (3 m storey + 0.25 m ceiling) and bottom of every wall's starting corner, in mm, height last.
    for (const char* p : {"0.000000 0.000000 3250.000000 ", "0.000000 0.000000 0.000000 ",
                          "10000.000000 0.000000 3250.000000 ", "10000.000000 0.000000 0.000000 ",
                          "10000.000000 10000.000000 3250.000000 ", "10000.000000 10000.000000 0.000000 ",
                          "0.000000 10000.000000 3250.000000 ", "0.000000 10000.000000 0.000000 "})
        mesh += L(4, p);
    mesh += L(3, "}") + L(3, "MODEL_NORMAL_LIST {");
    // The facades' outward normals (south, east, north, west) six times each, then straight up.
    for (const char* n : {"0.000000 -1.000000 0.000000 ", "1.000000 0.000000 0.000000 ", "0.000000 1.000000 0.000000 ",
                          "-1.000000 0.000000 0.000000 "})
        for (int r = 0; r < 6; ++r)
            mesh += L(4, n);
    for (int r = 0; r < 6; ++r)
        mesh += L(4, "0.000000 0.000000 1.000000 ");
    mesh += L(3, "}") + L(2, "}") + L(1, "}") + L(0, "}");
    EXPECT_EQ(tekst, mesh);
    EXPECT_EQ(brandruimtes[k].u3d_g_count, 4);
}

TEST_F(IdtfMesh, FloorCornerIsTheWallBottomOrTheFirstPastTheRing) {
    struct Geval {
        int p, g, index;
    } const gevallen[] = {{1, 4, 3}, {2, 4, 5}, {3, 4, 7}, {4, 4, 1}, {0, 4, 1}, {5, 6, 11}, {6, 6, 1}};
    for (const Geval& c : gevallen)
        EXPECT_EQ(IdtfVloerIndex(c.p, c.g), c.index) << c.p << " of " << c.g;

    // The triangle 1, 2, 4 among four walls.
    const int k = Kamer();
    brandruimtes[k].nrpos = 4;
    InitTesselatie();
    VoegDriehoekToe(1, 2, 4);
    CountU3dFacades(k);
    CountU3dOpenings(k);
    EXPECT_EQ(Lijst(IdtfMeshResource(k, 0), "MESH_FACE_POSITION_LIST").back(), "3 5 1 ");
}

TEST_F(IdtfMesh, PositionsAndNormalsTakeAPointWhateverTheSeparator) {
    for (const char scheiding : {'.', ','}) {
        os::ScopedDecimalSeparator s(scheiding);
        EXPECT_EQ(IdtfPositie({1.5, 3.0, -2.25}), "1500.000000 2250.000000 3000.000000 ");
        EXPECT_EQ(IdtfNormaal({0.6, -0.8, 0.0}), "0.600000 0.000000 -0.800000 ");
        EXPECT_EQ(IdtfPositie({-0.0000004, 0.0, 0.1234567}), "-0.000400 -123.456700 0.000000 ");
    }
}

TEST_F(IdtfMesh, CommaSeparatorLeavesTheMeshUnchanged) {
    const int k = Kamer();
    const int w = Raam(k);
    openingen[w].balkon = 1.2345;
    brandruimtes[k].plafond = 0.3;
    const std::string punt = IdtfMeshResources();
    std::string komma;
    {
        os::ScopedDecimalSeparator s(',');
        komma = IdtfMeshResources();
    }
    EXPECT_EQ(komma, punt);
    EXPECT_EQ(komma.find(','), std::string::npos);
    EXPECT_NE(komma.find("1234.500000 "), std::string::npos) << "the balcony's depth shows in mm";
}

TEST_F(IdtfMesh, OpeningsAreTakenAlongWhenDrawnInADrawnFacadeAndBurning) {
    const int k = Kamer();
    const int alle = Raam(k, 1);
    const int verborgen = Raam(k, 2);
    openingen[verborgen].tekenen = false;
    const int gevelVerborgen = Raam(k, 3);
    gevels[brandruimtes[k].blokgevels[3]].schilderen = false;
    const int ander = AddRingCompartment("L", SquareCcw(4.0), 10.0, 3.0);
    const int nietBrandend = Raam(ander, 1);
    gevels[brandruimtes[ander].blokgevels[1]].schilderen = true;
    IdtfMeshResources();
    EXPECT_TRUE(openingen[alle].u3d_tekenen);
    EXPECT_FALSE(openingen[verborgen].u3d_tekenen);
    EXPECT_FALSE(openingen[gevelVerborgen].u3d_tekenen);
    EXPECT_FALSE(openingen[nietBrandend].u3d_tekenen);
    EXPECT_EQ(brandruimtes[k].u3d_o_count, 1);
}

TEST_F(IdtfMesh, BalconySlabRunsUnderTheCeilingAsDeepAsTheBalcony) {
    struct Geval {
        double balkon;
        int balkons;
    } const gevallen[] = {{-1.2, 1}, {1.2, 1}, {0.001, 0}, {-0.001, 0}, {0.0011, 1}};
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.balkon);
        Reset();
        const int k = Kamer();
        brandruimtes[k].plafond = 0.3;
        const int w = Raam(k);
        openingen[w].balkon = c.balkon;
        const std::string tekst = IdtfMeshResources();
        const int F = Telling(tekst, "FACE_COUNT");
        EXPECT_EQ(brandruimtes[k].u3d_balkon_count, c.balkons);
        EXPECT_EQ(F, 8 + 2 + 10 + 10 * c.balkons);
        EXPECT_EQ(Telling(tekst, "MODEL_POSITION_COUNT"), 8 + 8 + 8 * c.balkons);
        EXPECT_EQ(Lijst(tekst, "MODEL_NORMAL_LIST").size(), static_cast<std::size_t>(3 * F));
        EXPECT_EQ(Lijst(tekst, "MESH_FACE_POSITION_LIST").size(), static_cast<std::size_t>(F));
        const std::vector<std::string> pos = Lijst(tekst, "MODEL_POSITION_LIST");
        // The box before the window: 50 mm and 25 mm out of the south facade (outward is -Z in the file's Y).
        EXPECT_EQ(pos[8], "2000.000000 -50.000000 500.000000 ");
        EXPECT_EQ(pos[15], "4000.000000 -25.000000 2000.000000 ");
        if (c.balkons == 0) continue;
        const std::string diep = os::FormatFloat("0.000000", -1000.0 * std::fabs(c.balkon), '.');
        const std::vector<std::string> slab(pos.begin() + 16, pos.end());
        const std::vector<std::string> verwacht = {
            "2000.000000 " + diep + " 2700.000000 ", "4000.000000 " + diep + " 2700.000000 ",
            "2000.000000 " + diep + " 3000.000000 ", "4000.000000 " + diep + " 3000.000000 ",
            "2000.000000 0.000000 2700.000000 ",     "4000.000000 0.000000 2700.000000 ",
            "2000.000000 0.000000 3000.000000 ",     "4000.000000 0.000000 3000.000000 "};
        EXPECT_EQ(slab, verwacht);
        const std::vector<std::string> vlakken = Lijst(tekst, "MESH_FACE_POSITION_LIST");
        EXPECT_EQ(vlakken[20], "16 18 19 ");
        EXPECT_EQ(vlakken.back(), "20 17 21 ");
        const std::vector<std::string> kleuren = Lijst(tekst, "MESH_FACE_SHADING_LIST");
        EXPECT_EQ(std::count(kleuren.begin(), kleuren.end(), "4"), 10);
        const std::vector<std::string> normalen = Lijst(tekst, "MODEL_NORMAL_LIST");
        // The balcony's normals repeat its window's: outward, along, against, up, down.
        EXPECT_EQ(std::vector<std::string>(normalen.end() - 30, normalen.end()),
                  std::vector<std::string>(normalen.end() - 60, normalen.end() - 30));
        EXPECT_EQ(normalen.back(), "0.000000 0.000000 -1.000000 ");
    }
}

TEST_F(IdtfMesh, DormerGivesABoxAndAWedge) {
    const int k = Kamer();
    const int w = Raam(k);
    openingen[w].dakkapel = true;
    openingen[w].hi = 1.0;
    // The wedge's ridge lies hi / cos(alfa) up the facade: 2 m at 60 degrees.
    gevels[brandruimtes[k].blokgevels[1]].alfa = std::numbers::pi / 3.0;
    const std::string tekst = IdtfMeshResources();
    EXPECT_EQ(brandruimtes[k].u3d_o_count, 1);
    EXPECT_EQ(brandruimtes[k].u3d_dakkapel_count, 1);
    EXPECT_EQ(Telling(tekst, "FACE_COUNT"), 8 + 2 + 10 + 4);
    EXPECT_EQ(Telling(tekst, "MODEL_POSITION_COUNT"), 8 + 8 + 6);
    const std::vector<std::string> pos = Lijst(tekst, "MODEL_POSITION_LIST");
    const std::vector<std::string> wig(pos.begin() + 16, pos.end());
    EXPECT_EQ(wig,
              (std::vector<std::string>{"2000.000000 0.000000 500.000000 ", "4000.000000 0.000000 500.000000 ",
                                        "2000.000000 0.000000 2000.000000 ", "4000.000000 0.000000 2000.000000 ",
                                        "2000.000000 0.000000 2500.000000 ", "4000.000000 0.000000 2500.000000 "}));
    const std::vector<std::string> vlakken = Lijst(tekst, "MESH_FACE_POSITION_LIST");
    EXPECT_EQ(std::vector<std::string>(vlakken.end() - 4, vlakken.end()),
              (std::vector<std::string>{"16 20 18 ", "17 19 21 ", "20 18 19 ", "20 19 21 "}));
    const std::vector<std::string> kleuren = Lijst(tekst, "MESH_FACE_SHADING_LIST");
    EXPECT_EQ(std::vector<std::string>(kleuren.end() - 5, kleuren.end()),
              (std::vector<std::string>{"2", "5", "5", "5", "5"}));
    const std::vector<std::string> normalen = Lijst(tekst, "MODEL_NORMAL_LIST");
    ASSERT_EQ(normalen.size(), 72u);
    std::vector<std::string> wignormalen(3, "1.000000 0.000000 0.000000 ");
    wignormalen.insert(wignormalen.end(), 3, "-1.000000 0.000000 0.000000 ");
    wignormalen.insert(wignormalen.end(), 6, "0.000000 0.000000 1.000000 ");
    EXPECT_EQ(std::vector<std::string>(normalen.end() - 12, normalen.end()), wignormalen);
}

TEST_F(IdtfMesh, RepeatedFacadeGivesTwoWallsAndADummyNone) {
    // The square's ring with a dummy entry between the east and the north facade, the east facade listed again.
    const int k = Kamer();
    Tbrandruimte& b = brandruimtes[k];
    const int dummy = AddFacade("D", 20.0, 0.0, 30.0, 0.0, 3.0);
    gevels[dummy].dummy = true;
    const std::vector<int> ring = {b.blokgevels[1], b.blokgevels[2], dummy,
                                   b.blokgevels[3], b.blokgevels[4], b.blokgevels[2]};
    b.nrblokgevels = static_cast<int>(ring.size());
    for (std::size_t j = 0; j < ring.size(); ++j)
        b.blokgevels[j + 1] = ring[j];
    b.nrpos = 4;
    InitTesselatie();
    CountU3dFacades(k);
    CountU3dOpenings(k);
    EXPECT_EQ(b.u3d_g_count, 5);
    EXPECT_FALSE(gevels[dummy].u3d_tekenen);
    const std::string tekst = IdtfMeshResource(k, 0);
    const std::vector<std::string> pos = Lijst(tekst, "MODEL_POSITION_LIST");
    ASSERT_EQ(pos.size(), 10u);
    // The north wall follows the dummy: its corner is where the east facade (before the dummy) meets it.
    EXPECT_EQ(pos[4], "10000.000000 10000.000000 3000.000000 ");
    EXPECT_EQ(pos[5], "10000.000000 10000.000000 0.000000 ");
    EXPECT_EQ(pos[2], "10000.000000 0.000000 3000.000000 ");
    const std::vector<std::string> vlakken = Lijst(tekst, "MESH_FACE_POSITION_LIST");
    EXPECT_EQ(vlakken.size(), 10u);
    EXPECT_EQ(vlakken[8], "8 9 0 ");
    EXPECT_EQ(vlakken[9], "0 9 1 ");
}

TEST_F(IdtfMesh, NoOutlineClearsMarksAndCounts) {
    const int k = Kamer();
    const int w = Raam(k);
    openingen[w].brandend = true;
    openingen[w].dakkapel = true;
    openingen[w].balkon = 1.0;
    Tbrandruimte& b = brandruimtes[k];
    b.nrpos = 4;
    CountU3dFacades(k);
    CountU3dOpenings(k);
    ASSERT_EQ(b.u3d_g_count, 4);
    ASSERT_EQ(b.u3d_o_count, 1);
    // Counts left from the compartment's earlier mesh would disagree with the lists now written.
    b.nrpos = 0;
    CountU3dFacades(k);
    CountU3dOpenings(k);
    EXPECT_EQ(b.u3d_g_count, 0);
    EXPECT_EQ(b.u3d_o_count, 0);
    EXPECT_EQ(b.u3d_balkon_count, 0);
    EXPECT_EQ(b.u3d_dakkapel_count, 0);
    for (int g = 1; g <= nrgevels; ++g)
        EXPECT_FALSE(gevels[g].u3d_tekenen);
    EXPECT_FALSE(openingen[w].u3d_tekenen);
    // Floor triangles with no wall corner to stand on are not written either.
    InitTesselatie();
    VoegDriehoekToe(1, 2, 3);
    const std::string tekst = IdtfMeshResource(k, 0);
    EXPECT_EQ(Telling(tekst, "FACE_COUNT"), 0);
    EXPECT_TRUE(Lijst(tekst, "MESH_FACE_POSITION_LIST").empty());
}

TEST_F(IdtfMesh, ProgressShowsTheCompartmentsWritten) {
    Kamer();
    const int tweede = AddRingCompartment("L", SquareCcw(4.0), 10.0, 3.0);
    brandruimtes[tweede].u3d_tekenen = true;
    AddRingCompartment("M", SquareCcw(4.0), 20.0, 3.0);
    u3dteller = 7;
    const std::string tekst = IdtfMeshResources();
    EXPECT_EQ(u3dteller, 2);
    EXPECT_EQ(u3dvoortgang, "Aanmaken U3D-bestand. Bezig met brandruimte: ");
    EXPECT_NE(tekst.find("\tRESOURCE_COUNT 2\r\n\tRESOURCE 0 {\r\n\t\tRESOURCE_NAME \"K\"\r\n"), std::string::npos);
    EXPECT_NE(tekst.find("\tRESOURCE 1 {\r\n\t\tRESOURCE_NAME \"L\"\r\n"), std::string::npos);
    EXPECT_EQ(tekst.find("\"M\""), std::string::npos);
    EXPECT_TRUE(tekst.ends_with("\t\t}\r\n\t}\r\n}\r\n"));
}

} // namespace
} // namespace qvtest
