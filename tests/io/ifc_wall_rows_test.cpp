// IFC walls to facade rows and the compartment row: standard-case walls by placement and length or by axis and
// body, faceted walls by their paired side faces, names, heights, the form's variant, and a building in mm and m.
#include "ifc_fixture.h"

#include "../../bench/ifc_generator.h"
#include "io/ifc/ifcwanden.h"
#include "model/declaratie.h"

#include <string>
#include <vector>

namespace {

using namespace qv;
using Rij = std::vector<std::string>;

// The outermost placement #1 at the origin, its location ignored whatever it is.
const std::string Basis = "#2=IFCCARTESIANPOINT((500000.,500000.,0.));\r\n"
                          "#3=IFCAXIS2PLACEMENT3D(#2,$,$);\r\n"
                          "#1=IFCLOCALPLACEMENT($,#3);\r\n";

std::string n(int nr) {
    return "#" + std::to_string(nr);
}

// A standard-case wall N with its quantities; its placement at (x, y, z) under #1 with X axis `dir`. Uses N..N+9.
std::string ScWand(int N, double x, double y, double L, double H, double W, const std::string& dir = "1.,0.,0.",
                   double z = 0) {
    const auto g = [](double v) { return qvbench::IfcSchrijver::getal(v); };
    return n(N + 1) + "=IFCCARTESIANPOINT((" + g(x) + "," + g(y) + "," + g(z) + "));\r\n" + n(N + 2) +
           "=IFCDIRECTION((" + dir + "));\r\n" + n(N + 9) + "=IFCDIRECTION((0.,0.,1.));\r\n" + n(N + 3) +
           "=IFCAXIS2PLACEMENT3D(" + n(N + 1) + "," + n(N + 9) + "," + n(N + 2) + ");\r\n" + n(N + 4) +
           "=IFCLOCALPLACEMENT(#1," + n(N + 3) + ");\r\n" + n(N) + "=IFCWALLSTANDARDCASE('g',$,'w',$,$," + n(N + 4) +
           ",$,$);\r\n" + n(N + 5) + "=IFCQUANTITYLENGTH('Length',$,$," + g(L) + ");\r\n" + n(N + 6) +
           "=IFCQUANTITYLENGTH('Height',$,$," + g(H) + ");\r\n" + n(N + 7) + "=IFCQUANTITYLENGTH('Width',$,$," + g(W) +
           ");\r\n" + n(N + 8) + "=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(" + n(N + 5) + "," + n(N + 6) + "," +
           n(N + 7) + "));\r\n" + n(N + 10) + "=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(" + n(N) + ")," + n(N + 8) +
           ");\r\n";
}

// A box-shaped plain wall of length L along the local X, thickness d along the local Y, height H, as a faceted
// body, written through w (its units); placed by `plek`. Returns the wall's number.
int FacetWand(qvbench::IfcSchrijver& w, int plek, double L, double d, double H, double hoogteQ = 0, double breedQ = 0,
              bool splitsEinden = false) {
    using S = qvbench::IfcSchrijver;
    // Corners 0..7, then the middles of the end edges (8..11) for ends split into two narrower faces.
    int hoek[12];
    const double cx[6] = {0, L, L, 0, L, 0}, cy[6] = {0, 0, d, d, d / 2, d / 2};
    const int punten[12] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 4, 5};
    for (int k = 0; k < 12; ++k)
        hoek[k] = w.regel("IFCCARTESIANPOINT((" + w.l(cx[punten[k]]) + "," + w.l(cy[punten[k]]) + "," +
                          w.l(k < 4 || k == 8 || k == 9 ? 0 : H) + "))");
    std::vector<std::vector<int>> zijden = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                            {3, 0, 4, 7}, {0, 3, 2, 1}, {4, 5, 6, 7}};
    if (splitsEinden) {
        zijden[1] = {1, 8, 10, 5};
        zijden[3] = {3, 9, 11, 7};
        zijden.push_back({8, 2, 6, 10});
        zijden.push_back({9, 0, 4, 11});
    }
    std::string vlakken;
    for (const auto& zijde : zijden) {
        std::string pts;
        for (size_t k = 0; k < zijde.size(); ++k)
            pts += (k ? "," : "") + S::ref(hoek[zijde[k]]);
        const int lus = w.regel("IFCPOLYLOOP((" + pts + "))");
        const int rand = w.regel("IFCFACEOUTERBOUND(" + S::ref(lus) + ",.T.)");
        vlakken += (vlakken.empty() ? "" : ",") + S::ref(w.regel("IFCFACE((" + S::ref(rand) + "))"));
    }
    const int schil = w.regel("IFCCLOSEDSHELL((" + vlakken + "))");
    const int brep = w.regel("IFCFACETEDBREP(" + S::ref(schil) + ")");
    const int rep = w.regel("IFCSHAPEREPRESENTATION($,'Body','Brep',(" + S::ref(brep) + "))");
    const int vorm = w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(rep) + "))");
    const int muur = w.regel("IFCWALL('g',$,'w',$,$," + S::ref(plek) + "," + S::ref(vorm) + ",$)");
    if (hoogteQ > 0) {
        const int qh = w.regel("IFCQUANTITYLENGTH('Height',$,$," + w.l(hoogteQ) + ")");
        const int qb = w.regel("IFCQUANTITYLENGTH('Width',$,$," + w.l(breedQ) + ")");
        const int qs =
            w.regel("IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(" + S::ref(qh) + "," + S::ref(qb) + "))");
        w.regel("IFCRELDEFINESBYPROPERTIES('r',$,$,$,(" + S::ref(muur) + ")," + S::ref(qs) + ")");
    }
    return muur;
}

// A faceted wall under #1 at the origin, its numbers from `vanaf` on.
std::string FacetWandTekst(int vanaf, double d, double hoogteQ = 0, double breedQ = 0, bool splitsEinden = false) {
    qvbench::IfcSchrijver w(1.0);
    w.begin(vanaf);
    const int nul = w.regel("IFCCARTESIANPOINT((0.,0.,0.))");
    const int as = w.regel("IFCAXIS2PLACEMENT3D(" + qvbench::IfcSchrijver::ref(nul) + ",$,$)");
    const int plek = w.regel("IFCLOCALPLACEMENT(#1," + qvbench::IfcSchrijver::ref(as) + ")");
    FacetWand(w, plek, 4000, d, 2700, hoogteQ, breedQ, splitsEinden);
    return w.uit;
}

class IfcWallRows : public qvtest::IfcFixture {
protected:
    ui::StringGrid gevels_, ruimtes_;
    void SetUp() override {
        IfcFixture::SetUp();
        InitDeclaratie();
        invoergewijzigd = bestandgewijzigd = false;
        for (ui::StringGrid* g : {&gevels_, &ruimtes_}) {
            g->setColCount(12);
            g->setRowCount(4);
            g->clearCells();
        }
    }
    IfcWandenUitkomst zet(const std::string& data, bool form = false) {
        EXPECT_TRUE(read(Basis + data));
        return IfcWandenNaarRijen(gevels_, ruimtes_, form);
    }
    Rij gevel(int rij) const {
        Rij r;
        for (int c = 1; c <= 9; ++c)
            r.push_back(gevels_.cell(c, rij));
        return r;
    }
    const std::string& ruimte(int kolom, int rij = 1) const { return ruimtes_.cell(kolom, rij); }
    void modelGevels(const std::vector<std::string>& namen) {
        gevels.resize(namen.size() + 1);
        for (size_t i = 0; i < namen.size(); ++i)
            gevels[i + 1].name = namen[i];
        nrgevels = static_cast<int>(namen.size());
    }
};

TEST_F(IfcWallRows, StandardCaseWallByPlacementAndQuantities) {
    const IfcWandenUitkomst u = zet(ScWand(40, 1000, 2000, 5000, 3000, 200));
    EXPECT_EQ(gevel(1), Rij({"IFC40", "6.000", "2.000", "1.000", "2.000", "3.000", "90.000", "0.000", "0.200"}));
    EXPECT_EQ(u.gevelrijen, 1);
    EXPECT_EQ(u.brandruimte, "IFC1");
    EXPECT_EQ(ruimtes_.rowCells(1),
              Rij({"", "IFC1", "1", "1", "3.000", "nee", "0.000", "brandruimte", "60", "0.000", "", "  IFC40"}));
    EXPECT_TRUE(invoergewijzigd);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(IFCObjects[1].VeltroGevelNaam, "IFC40");
}

// A direction written (3, 4, 0) is a unit direction: the wall keeps its length.
TEST_F(IfcWallRows, DirectionsAreNormalised) {
    zet(ScWand(40, 1000, 2000, 5000, 3000, 200, "3.,4.,0."));
    EXPECT_EQ(gevel(1), Rij({"IFC40", "4.000", "6.000", "1.000", "2.000", "3.000", "90.000", "0.000", "0.200"}));
}

TEST_F(IfcWallRows, CompartmentHeightIsTheHighestWallAtMost15) {
    struct Case {
        double h1, h2;
        const char* hoog;
    };
    const Case cases[] = {{2700, 3200, "3.200"}, {18000, 18000, "15.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoog);
        SetUp();
        zet(ScWand(40, 0, 0, 5000, c.h1, 200) + ScWand(60, 0, 3000, 5000, c.h2, 200));
        EXPECT_EQ(ruimte(4), c.hoog);
        EXPECT_EQ(ruimte(11), "  IFC40 IFC60");
    }
}

// A taken name becomes IFC, the product's index, "_" and a counter; the compartment takes the first free IFCk.
TEST_F(IfcWallRows, TakenNamesGetSuffixes) {
    struct Case {
        std::vector<std::string> bestaand;
        const char* naam;
    };
    const Case cases[] = {{{"ifc12"}, "IFC3_1"}, {{"IFC12", "Ifc3_1"}, "IFC3_2"}, {{"IFC120"}, "IFC12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        SetUp();
        modelGevels(c.bestaand);
        brandruimtes.resize(3);
        brandruimtes[1].naam = "IFC1";
        brandruimtes[2].naam = "x";
        brandruimtes[2].alias = "ifc2";
        nrbrandruimten = 2;
        zet("#200=IFCDOOR('d',$,'a',$,$,$,$,$);\r\n#201=IFCDOOR('d',$,'b',$,$,$,$,$);\r\n" +
            ScWand(12, 0, 0, 5000, 3000, 200));
        EXPECT_EQ(gevels_.cell(1, 1), c.naam);
        EXPECT_EQ(ruimte(1), "IFC3");
    }
}

// A faceted wall 300 mm thick runs along its centre line; 600 mm thick its side faces do not pair and it is
// skipped (its ends split into faces too narrow to be wall faces, so that it has just the two), and the
// compartment lists only the facades written.
TEST_F(IfcWallRows, FacetedWallsPairAtHalfAMetre) {
    const IfcWandenUitkomst u = zet(FacetWandTekst(100, 300) + FacetWandTekst(200, 600, 0, 0, true));
    ASSERT_EQ(IFCClosedShells[2].nrIFCPolyLoops, 2);
    const int muur = IFCObjects[1].IFCnr;
    EXPECT_EQ(gevel(1), Rij({"IFC" + std::to_string(muur), "0.000", "0.150", "4.000", "0.150", "2.700", "90.000",
                             "0.000", "0.300"}));
    EXPECT_NEAR(IFCObjects[1].IFCWidth, 300, 1e-9);
    EXPECT_EQ(u.gevelrijen, 1);
    EXPECT_EQ(u.overgeslagen, std::vector<int>{IFCObjects[2].IFCnr});
    EXPECT_EQ(gevels_.cell(1, 2), "");
    EXPECT_EQ(ruimte(11), "  IFC" + std::to_string(muur));
    EXPECT_EQ(ruimte(4), "2.700");
}

// The form's variant: one pass in table order, a faceted wall by its first face with the width as read, the quantity
// height counting, and "nee" as kind; a name taken in another case is taken in either variant.
TEST_F(IfcWallRows, FormVariantDiffers) {
    const std::string data = FacetWandTekst(100, 600, 5000, 600) + ScWand(12, 1000, 2000, 5000, 3000, 200);
    modelGevels({"ifc12"});
    struct Case {
        bool form;
        Rij rij1, rij2;
        const char* soort;
        const char* hoog;
    };
    const Case cases[] = {
        {false,
         {"IFC2_1", "6.000", "2.000", "1.000", "2.000", "3.000", "90.000", "0.000", "0.200"},
         {},
         "brandruimte",
         "3.000"},
        {true,
         {"", "0.000", "0.000", "4.000", "0.000", "2.700", "90.000", "0.000", "0.600"},
         {"IFC2_1", "6.000", "2.000", "1.000", "2.000", "3.000", "90.000", "0.000", "0.200"},
         "nee",
         "5.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        SetUp();
        modelGevels({"ifc12"});
        zet(data, c.form);
        Rij rij1 = c.rij1;
        if (rij1[0].empty()) rij1[0] = "IFC" + std::to_string(IFCObjects[1].IFCnr);
        EXPECT_EQ(gevel(1), rij1);
        if (!c.rij2.empty()) {
            EXPECT_EQ(gevel(2), c.rij2);
        }
        EXPECT_EQ(ruimte(7), c.soort);
        EXPECT_EQ(ruimte(4), c.hoog);
    }
}

// A full compartment grid gets rows; nothing is written when no wall gives a row.
TEST_F(IfcWallRows, FullCompartmentGridGrowsNoWallWritesNothing) {
    ruimtes_.setRowCount(2);
    ruimtes_.setCell(1, 1, "Hal");
    zet(ScWand(40, 0, 0, 5000, 3000, 200));
    ASSERT_GE(ruimtes_.rowCount(), 3);
    EXPECT_EQ(ruimte(1, 2), "IFC1");

    SetUp();
    const IfcWandenUitkomst u = zet(ScWand(40, 0, 0, 0, 3000, 200) + FacetWandTekst(100, 600));
    EXPECT_EQ(u.gevelrijen, 0);
    EXPECT_EQ(u.brandruimte, "");
    EXPECT_EQ(u.overgeslagen, (std::vector<int>{40, IFCObjects[static_cast<size_t>(nrIFCObjects)].IFCnr}));
    EXPECT_EQ(ruimte(1), "");
    EXPECT_EQ(gevels_.cell(1, 1), "");
    EXPECT_FALSE(invoergewijzigd);
    EXPECT_FALSE(bestandgewijzigd);
}

// --- a small building, written in millimetres and in metres --------------------------------------------------------

struct Gebouw {
    std::string tekst;
    int wandA = 0, wandB = 0, wandC = 0, raam = 0, opening = 0;
};

// Site far away; building turned a quarter (its X along the file's Y); wall A a standard-case wall with an axis
// polyline and an extruded profile; wall B turned once more, with a trimmed-line axis, a clipped extrusion, a
// material layer set and a window filling an opening; wall C a faceted plain wall turned by the building.
Gebouw MaakGebouw(bool meters) {
    using S = qvbench::IfcSchrijver;
    S w(meters ? 0.001 : 1.0);
    Gebouw g;
    w.uit = qvtest::IfcKop;
    const int unit = w.regel(std::string("IFCSIUNIT(*,.LENGTHUNIT.,") + (meters ? "$" : ".MILLI.") + ",.METRE.)");
    const int toewijzing = w.regel("IFCUNITASSIGNMENT((" + S::ref(unit) + "))");
    w.regel("IFCPROJECT('p',$,'p',$,$,$,$,$," + S::ref(toewijzing) + ")");
    const int z = w.regel("IFCDIRECTION((0.,0.,1.))");
    const int y = w.regel("IFCDIRECTION((0.,1.,0.))");
    const auto punt = [&](double a, double b, double c) {
        return w.regel("IFCCARTESIANPOINT((" + w.l(a) + "," + w.l(b) + "," + w.l(c) + "))");
    };
    const auto punt2 = [&](double a, double b) {
        return w.regel("IFCCARTESIANPOINT((" + w.l(a) + "," + w.l(b) + "))");
    };
    const auto assen = [&](int p, int as, int ref) {
        return w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(p) + "," + (as ? S::ref(as) : "$") + "," +
                       (ref ? S::ref(ref) : "$") + ")");
    };
    const auto plaats = [&](int ouder, int as) {
        return w.regel("IFCLOCALPLACEMENT(" + (ouder ? S::ref(ouder) : "$") + "," + S::ref(as) + ")");
    };
    const int nul = punt(0, 0, 0);
    const int eenheid = assen(nul, 0, 0);
    const int site = plaats(0, assen(punt(100000, 50000, 0), 0, 0));
    const int gebouw = plaats(site, assen(punt(2000, 1000, 0), z, y));
    const int laag = plaats(gebouw, eenheid);
    const auto rechthoek = [&](double cx, double cy, double xd, double yd) {
        const int pos = w.regel("IFCAXIS2PLACEMENT2D(" + S::ref(punt2(cx, cy)) + ",$)");
        return w.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(pos) + "," + w.l(xd) + "," + w.l(yd) + ")");
    };
    const auto extrusie = [&](int profiel, double diepte) {
        return w.regel("IFCEXTRUDEDAREASOLID(" + S::ref(profiel) + "," + S::ref(eenheid) + "," + S::ref(z) + "," +
                       w.l(diepte) + ")");
    };
    const auto vorm = [&](const std::string& reps) { return w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + reps + "))"); };
    const auto rep = [&](const char* id, int item) {
        return S::ref(w.regel(std::string("IFCSHAPEREPRESENTATION($,'") + id + "','x',(" + S::ref(item) + "))"));
    };

    // Wall A: axis (0,0)-(5000,0), profile 5000 x 200, 3000 high; no quantities, no material.
    const int plekA = plaats(laag, eenheid);
    const int asA = w.regel("IFCPOLYLINE((" + S::ref(punt2(0, 0)) + "," + S::ref(punt2(5000, 0)) + "))");
    const int vormA = vorm(rep("Body", extrusie(rechthoek(2500, 0, 5000, 200), 3000)) + "," + rep("Axis", asA));
    g.wandA = w.regel("IFCWALLSTANDARDCASE('a',$,'A',$,$," + S::ref(plekA) + "," + S::ref(vormA) + ",$)");

    // Wall B at (5000, 0) in the storey, turned a quarter more; axis a trimmed line 4 x a vector of 1000.
    const int plekB = plaats(laag, assen(punt(5000, 0, 0), z, y));
    const int vec = w.regel("IFCVECTOR(" + S::ref(w.regel("IFCDIRECTION((1.,0.))")) + "," + w.l(1000) + ")");
    const int lijn = w.regel("IFCLINE(" + S::ref(punt2(0, 0)) + "," + S::ref(vec) + ")");
    const int asB = w.regel("IFCTRIMMEDCURVE(" + S::ref(lijn) +
                            ",(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(4.)),.T.,.PARAMETER.)");
    // The extrusion of 3500 clipped at 3000 by a half space whose material lies above its plane.
    const int vlak = w.regel("IFCPLANE(" + S::ref(assen(punt(0, 0, 3000), z, 0)) + ")");
    const int half = w.regel("IFCHALFSPACESOLID(" + S::ref(vlak) + ",.F.)");
    const int clip = w.regel("IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.," +
                             S::ref(extrusie(rechthoek(2000, 0, 4000, 999), 3500)) + "," + S::ref(half) + ")");
    const int vormB = vorm(rep("Axis", asB) + "," + rep("Body", clip));
    g.wandB = w.regel("IFCWALLSTANDARDCASE('b',$,'B',$,$," + S::ref(plekB) + "," + S::ref(vormB) + ",$)");
    const int mat = w.regel("IFCMATERIAL('m')");
    const int l1 = w.regel("IFCMATERIALLAYER(" + S::ref(mat) + "," + w.l(100) + ",$)");
    const int l2 = w.regel("IFCMATERIALLAYER(" + S::ref(mat) + "," + w.l(150) + ",$)");
    const int set = w.regel("IFCMATERIALLAYERSET((" + S::ref(l1) + "," + S::ref(l2) + "),'s')");
    const int gebruik = w.regel("IFCMATERIALLAYERSETUSAGE(" + S::ref(set) + ",.AXIS2.,.POSITIVE.,0.)");
    w.regel("IFCRELASSOCIATESMATERIAL('m',$,$,$,(" + S::ref(g.wandB) + ")," + S::ref(gebruik) + ")");
    // Its window: an opening 1200 wide, 250 deep, 1500 high at (1000, -125, 900) in the wall's axes.
    const int plekO = plaats(plekB, assen(punt(1000, -125, 900), 0, 0));
    const int vormO = vorm(rep("Body", extrusie(rechthoek(600, 125, 1200, 250), 1500)));
    g.opening = w.regel("IFCOPENINGELEMENT('o',$,'o',$,$," + S::ref(plekO) + "," + S::ref(vormO) + ",$)");
    w.regel("IFCRELVOIDSELEMENT('v',$,$,$," + S::ref(g.wandB) + "," + S::ref(g.opening) + ")");
    g.raam = w.regel("IFCWINDOW('r',$,'r',$,$," + S::ref(plaats(plekO, eenheid)) + ",$,$," + w.l(1500) + "," +
                     w.l(1200) + ")");
    const int dorpel = w.regel("IFCPROPERTYSINGLEVALUE('SillHeight',$,IFCLENGTHMEASURE(" + w.l(900) + "),$)");
    const int qw = w.regel("IFCQUANTITYLENGTH('Width',$,$," + w.l(77) + ")");
    const int ps = w.regel("IFCELEMENTQUANTITY('q',$,'q',$,$,(" + S::ref(qw) + "," + S::ref(dorpel) + "))");
    w.regel("IFCRELDEFINESBYPROPERTIES('r',$,$,$,(" + S::ref(g.raam) + ")," + S::ref(ps) + ")");
    w.regel("IFCRELFILLSELEMENT('f',$,$,$," + S::ref(g.opening) + "," + S::ref(g.raam) + ")");

    // Wall C: a faceted box 4000 x 300 x 2700 at (0, 3000) in the storey.
    g.wandC = FacetWand(w, plaats(laag, assen(punt(0, 3000, 0), 0, 0)), 4000, 300, 2700);
    w.uit += qvtest::IfcStaart;
    g.tekst = w.uit;
    return g;
}

TEST_F(IfcWallRows, BuildingInMillimetresAndMetresGivesTheSameRows) {
    std::vector<Rij> rijen[2];
    for (int meters = 0; meters < 2; ++meters) {
        SCOPED_TRACE(meters);
        SetUp();
        const Gebouw g = MaakGebouw(meters != 0);
        ASSERT_TRUE(ReadIFCbestand(write(g.tekst)));
        AnalyseIFCbestand();
        const IfcWandenUitkomst u = IfcWandenNaarRijen(gevels_, ruimtes_, false);
        EXPECT_EQ(u.gevelrijen, 3);
        const std::string A = "IFC" + std::to_string(g.wandA), B = "IFC" + std::to_string(g.wandB),
                          C = "IFC" + std::to_string(g.wandC);
        // Standard-case walls first, then the faceted one.
        EXPECT_EQ(gevel(1), Rij({A, "2.000", "6.000", "2.000", "1.000", "3.000", "90.000", "0.000", "0.200"}));
        EXPECT_EQ(gevel(2), Rij({B, "-2.000", "6.000", "2.000", "6.000", "3.000", "90.000", "0.000", "0.250"}));
        EXPECT_EQ(gevel(3), Rij({C, "-1.150", "1.000", "-1.150", "5.000", "2.700", "90.000", "0.000", "0.300"}));
        EXPECT_EQ(ruimte(11), "  " + A + " " + B + " " + C);
        EXPECT_EQ(ruimte(4), "3.000");
        // The window: its overall size, the opening it fills, that opening's wall and corners.
        const TIFCObject& raam = IFCObjects[static_cast<size_t>(ZoekIFCObject(g.raam))];
        EXPECT_NEAR(raam.IFCWidth, 1200, 1e-6);
        EXPECT_NEAR(raam.IFCHeight, 1500, 1e-6);
        EXPECT_EQ(raam.IFCOpeningNr, g.opening);
        EXPECT_EQ(raam.IFCWandNr, g.wandB);
        ASSERT_EQ(raam.nrOpeningHoeken, 8);
        const TIFCcoords &h0 = raam.OpeningHoeken[0], &h6 = raam.OpeningHoeken[6];
        EXPECT_NEAR(h0.X, 1000, 1e-6);
        EXPECT_NEAR(h0.Y, 6125, 1e-6);
        EXPECT_NEAR(h0.Z, 900, 1e-6);
        EXPECT_NEAR(h6.X, -200, 1e-6);
        EXPECT_NEAR(h6.Y, 5875, 1e-6);
        EXPECT_NEAR(h6.Z, 2400, 1e-6);
        for (int r = 1; r <= 3; ++r)
            rijen[meters].push_back(gevel(r));
    }
    EXPECT_EQ(rijen[0], rijen[1]);
}

// The generated standard-case building: every wall a row, every window in an opening of its wall.
TEST_F(IfcWallRows, GeneratedStandardCaseBuilding) {
    qvbench::IfcGebouw g;
    g.muren = 3;
    g.ramen = 5;
    g.standaard = true;
    ASSERT_TRUE(ReadIFCbestand(write(qvbench::MaakIfcGebouw(g))));
    AnalyseIFCbestand();
    const IfcWandenUitkomst u = IfcWandenNaarRijen(gevels_, ruimtes_, false);
    EXPECT_EQ(u.gevelrijen, 3);
    EXPECT_EQ(gevel(2).at(1), "9.000"); // second wall from x = 5000, 4000 long
    EXPECT_EQ(gevel(2).at(3), "5.000");
    EXPECT_EQ(gevel(2).at(8), "0.200");
    int ramen = 0;
    for (int i = 1; i <= nrIFCObjects; ++i) {
        const TIFCObject& o = IFCObjects[static_cast<size_t>(i)];
        if (o.IFCObjectType != "ifcwindow") continue;
        ++ramen;
        EXPECT_EQ(o.nrOpeningHoeken, 8);
        EXPECT_NE(ZoekIFCObject(o.IFCWandNr), 0);
        EXPECT_NEAR(o.OpeningHoeken[0].Y, -100, 1e-6);
        EXPECT_NEAR(o.IFCWidth, 1200, 1e-6);
    }
    EXPECT_EQ(ramen, 5);
}

} // namespace
