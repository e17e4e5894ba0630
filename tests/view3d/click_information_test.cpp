// Clicks on objects of the 3D view that do not draw: the tool window's texts and compartment lists for an opening
// and a facade, Shift + right click showing the input screen, the editors on a selection, the selection toggled by
// a left click (never openings and facades together) with "Afstanden", and the display options at the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/driedopties.h"
#include "forms/editgevel.h"
#include "forms/info.h"
#include "forms/informatiefrm.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/metingen.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/klikteksten.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;
using Namen = std::vector<std::string>;

constexpr ui::Color kKnopkleur = ui::RGB(240, 240, 240);

// What a modal window showed while it was open.
struct Modaal {
    ui::Form* venster = nullptr;
    std::string label1, label2;
    Namen memo, brandbox, cbbranden;
    int cbIndex = -1;
    bool panel1 = false, labelbrand = false, bezig = false;
    std::string informatie; // "Afstanden" result
};

class ClickInformation : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
        ui::Application::SetModalLoop([this](ui::Form& f) {
            Modaal m;
            m.venster = &f;
            m.label1 = info->Label1.caption();
            m.label2 = info->Label2.caption();
            m.memo = info->Memo1.lines();
            m.brandbox = info->brandbox.items();
            m.cbbranden = info->cbbranden.items();
            m.cbIndex = info->cbbranden.itemIndex();
            m.panel1 = info->Panel1.visible();
            m.labelbrand = info->labelbrand.visible();
            m.bezig = V().Label1.visible();
            m.informatie = Informatiefrm->Memo1.text();
            modaal.push_back(m);
            f.close();
        });
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        objecttekst.clear();
        brandboxtekst.clear();
        laatsteformulier.clear();
        SceneTest::TearDown();
    }

    // Compartments K (facades K1..K4, opening OK on K1) and L (10 m east: L1..L4, opening OL on L1 in grid row 8),
    // and K#a on K's facades; fire K burning.
    void Model() {
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 8, "L", 20.0);
        Room(3, {"K#a", "5", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
        Update();
        KiesBrand("K");
        Update();
        ASSERT_EQ(nrbrandruimten, 3);
        ASSERT_EQ(brandruimtes[1].naam, "K");
        ASSERT_TRUE(Opening("OK").flaming);
    }
    static TOpening& Opening(const std::string& naam) { return openingen[static_cast<size_t>(Index(naam))]; }
    static int Index(const std::string& naam) {
        for (int i = 1; i <= nropeningen; ++i)
            if (openingen[static_cast<size_t>(i)].name == naam) return i;
        ADD_FAILURE() << "no opening " << naam;
        return 0;
    }
    static int Gevel(const std::string& naam) {
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].name == naam) return i;
        ADD_FAILURE() << "no facade " << naam;
        return 0;
    }

    // A click (press and release at the same pixel) on the named object, or on empty space for "".
    void Klik(const std::string& naam, bool opening, ui::MouseButton knop, ui::ShiftState shift = 0, int x = 100,
              int y = 50) {
        V().gdx = x;
        V().gdy = y;
        gekozengevel = naam;
        muisisopening = opening;
        V().GLSceneViewer1.mouseUp({knop, shift, x, y});
    }
    void Rechts(const std::string& naam, bool opening, ui::ShiftState shift = 0) {
        Klik(naam, opening, ui::MouseButton::Right, shift);
    }
    void Links(const std::string& naam, bool opening, ui::ShiftState shift = 0) {
        Klik(naam, opening, ui::MouseButton::Left, shift);
    }
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }

    std::vector<Modaal> modaal;
};

// A flaming roof opening: every line of both texts, the compartment text ending before its flow values; the fire
// chooser, the compartments on its facade, the grid rows and the state the tool window's buttons read.
TEST_F(ClickInformation, FlamingRoofOpeningTexts) {
    Model();
    TOpening& o = Opening("OK");
    o.dakopening = true;
    o.rechts = 2.5;
    o.omhoog = 0.25;
    o.wi = 1.2;
    o.gridhoogte = 0.8;
    o.brandwerend = 0.1;
    o.hoogte = 0.75;
    o.nivo = 3.0;
    o.balkon = 0.1234;
    o.overstek = 0.0;
    o.LO = {1.5, 3.0, -2.0};
    o.RO = {2.7, 3.0, -2.25};
    o.dakoppervlak = 0.96;
    o.dakomtrek = 4.0;
    o.Zi = 1.234;
    o.Xi = 0.5;
    o.Toi = 873.44;
    Tbrandruimte& k = brandruimtes[1];
    k.wanden[1].snijlinks = 0.1;
    k.wanden[1].breed = 10.0;
    k.alias = "KA";
    k.samenstelling = " K + L ";
    k.bH = 2.6;
    k.plafond = 0.4;
    k.nivo = 3.0;
    k.reductie = true;
    k.Vref = 60.0;
    k.cdiepte = 4.567;
    k.opp_eff = 50.0;
    k.PlafondOpp = 52.0;
    k.AwDak = 2.0;
    k.WandOpp = 120.5;
    k.aw = 3.25;
    k.omtrek = 30.0;
    k.awh = 5.5;
    k.R = 0.4567;
    rekenopties.versie = "NEN6060:2015";
    ernstbuitennorm = true;

    Rechts("OK", true);

    ASSERT_EQ(modaal.size(), 1u);
    const Modaal& m = modaal[0];
    EXPECT_EQ(m.venster, info);
    EXPECT_TRUE(m.bezig);
    EXPECT_FALSE(V().Label1.visible());
    EXPECT_EQ(m.label1, "\rGEVELOPENING\r"
                        "\rnaam        \t: OK"
                        "\rgevel       \t: K1"
                        "\rbrandruimte \t: K"
                        "\rsamengevoegd BC\t: KA"
                        "\rb_rechts   [m] \t: 1.5"
                        "\rrechts     [m] \t: 2.5"
                        "\romhoog     [m] \t: 0.25"
                        "\rbreedte    [m] \t: 1.2"
                        "\rhoogte     [m] \t: 0.8"
                        "\rbrandwerend[m] \t: 0.1"
                        "\rhi         [m] \t: 0.75"
                        "\rnivo       [m] \t: 3"
                        "\r"
                        "\rbalkon     [m] \t: 0.123"
                        "\roverstek   [m] \t: 0"
                        "\rLO        \t: (1.5 ; 2)"
                        "\rRO        \t: (2.7 ; 2.25)\r"
                        "\rOpp dakop[m2]\t: 0.96"
                        "\rOmtr dakop[m]\t: 4"
                        "\rZi      [m]  \t: 1.23"
                        "\rXi      [m]  \t: 0.5"
                        "\rToi    [\"C]  \t: 600.4");
    EXPECT_EQ(m.label2, "\rBRANDRUIMTE \r\r"
                        "naam          : K\r"
                        "soort         : brandruimte\r"
                        "bouwlagen(BC) : K + L\r"
                        "samengevoegd  : KA\r"
                        "\r"
                        "Hoogte    [m] : 3\r"
                        "Vloernivo [m] : 3\r"
                        "Plafond_d [m] : 0.4\r"
                        "\r"
                        "Industrie     : nee\r"
                        "Gereduceerd   : ja\r"
                        "WBDBO   [min] : 60\r"
                        "\r\r"
                        "Oppervlakten \r"
                        "Vloer     [m2]: 50\r"
                        "Plafond   [m2]: 50\r"
                        "Wanden    [m2]: 120.5\r"
                        "Opening   [m2]: 3.25\r"
                        "DakOpening[m2]: 2\r"
                        "\r"
                        "EffDiepte [m] : 4.57\r"
                        "Omtrek ~  [m] : 30\r"
                        "\r");
    EXPECT_TRUE(m.panel1);
    EXPECT_FALSE(m.labelbrand);
    EXPECT_EQ(m.brandbox, (Namen{"-", "K", "K#a", "KA"}));
    EXPECT_FALSE(ernstbuitennorm); // K#a lies on the opening's facade
    EXPECT_EQ(m.memo, (Namen{"K#a", "K"}));
    EXPECT_EQ(m.cbbranden, (Namen{"", "K", "K#a", "-", "K", "K#a", "L"}));
    EXPECT_EQ(m.cbIndex, 0);
    EXPECT_EQ(V().bindex, 1);
    EXPECT_EQ(brandboxtekst, "K");
    EXPECT_EQ(geselecteerdeopening, Index("OK"));
    EXPECT_EQ(inputform->StringGrid1.selection(), (ui::GridRect{1, 1, 1, 1}));
    EXPECT_EQ(inputform->StringGrid2.selection(), (ui::GridRect{1, 1, 1, 1}));
    EXPECT_EQ(inputform->StringGrid3.selection(), (ui::GridRect{1, 1, 1, 1}));
    EXPECT_EQ(inputform->activeControl(), &inputform->StringGrid1);
}

// The texts of a flaming wall opening stand side by side in the tool window, each label tall enough for all its
// lines in the 12 pt fixed font (20 pixels a line on the desktop).
TEST_F(ClickInformation, TextsFitTheToolWindow) {
    Model();
    Rechts("OK", true);
    ASSERT_EQ(modaal.size(), 1u);
    const ui::Label& l1 = info->Label1;
    const ui::Label& l2 = info->Label2;
    for (const ui::Label* l : {&l1, &l2}) {
        const int regels = 1 + static_cast<int>(std::count(l->caption().begin(), l->caption().end(), '\r'));
        EXPECT_GT(regels, 25) << l->name();
        EXPECT_GE(l->height(), regels * 20) << l->name();
        EXPECT_LE(l->top() + l->height(), info->height()) << l->name();
    }
    EXPECT_GE(l2.left(), l1.left() + l1.width());
}

// The compartment text's surfaces: "n.v.t." without a depth, the effective depth only outside industry and the
// 6068 rules, the void lines of a multi-storey compartment.
TEST_F(ClickInformation, CompartmentTextVariants) {
    struct Geval {
        const char* wat;
        double cdiepte;
        const char* soort;
        const char* versie;
        int nrCombi;
        const char* blok; // the text from "WBDBO" to "Awh"
    };
    const char* kVlakken = "Oppervlakten \rVloer     [m2]: 50\rPlafond   [m2]: 50\rWanden    [m2]: 120.5\r"
                           "Opening   [m2]: 3.25\rDakOpening[m2]: 2\r";
    const std::string metDiepte = std::string(kVlakken) + "\rEffDiepte [m] : 4.57\rOmtrek ~  [m] : 30\r";
    const std::string zonderDiepte = std::string(kVlakken) + "\rOmtrek ~  [m] : 30\r";
    const std::string vides = std::string(kVlakken) + "Vide      [m2]: 7.5\r\rVideMtop  [%] : ";
    const Geval gevallen[] = {
        {"cdiepte 0", 0.0, "brandruimte", "", 0,
         "Oppvl ~  [m2] : n.v.t.\rDiepte ~  [m] : n.v.t.\rOmtrek ~  [m] : n.v.t.\r"},
        {"cdiepte 0.01", 0.01, "brandruimte", "", 0,
         "Oppvl ~  [m2] : n.v.t.\rDiepte ~  [m] : n.v.t.\rOmtrek ~  [m] : n.v.t.\r"},
        {"with depth", 4.567, "brandruimte", "NEN6060:2015", 0, metDiepte.c_str()},
        {"6068 rules", 4.567, "brandruimte", "NEN6068:2016", 0, zonderDiepte.c_str()},
        {"industry", 4.567, "industrie", "", 0, zonderDiepte.c_str()},
    };
    Model();
    TOpening& o = Opening("OK");
    Tbrandruimte& k = brandruimtes[1];
    k.opp_eff = 50.0;
    k.PlafondOpp = 52.0;
    k.AwDak = 2.0;
    k.WandOpp = 120.5;
    k.aw = 3.25;
    k.omtrek = 30.0;
    k.awh = 5.5;
    k.R = 0.4567;
    k.R_fbc = 0.3;
    k.Tf = 1273.0;
    k.Vref = 60.0;
    k.VideOpp = 7.5;
    k.Videperc1 = 12.4;
    k.Videperc2 = 40.6;
    const std::string staart =
        "\rAwh    [m5/2] : 5.5\rR      [kg/s] : 0.457\rR_fbc  [kg/s] : 0.3\rTf       [\"C] : 1000\r";
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        k.cdiepte = g.cdiepte;
        k.soort = g.soort;
        rekenopties.versie = g.versie;
        const std::string tekst = BrandruimteInfoTekst(o, 1, "K");
        const std::string industrie = std::string("Industrie     : ") + (k.soort == "industrie" ? "ja" : "nee");
        EXPECT_NE(tekst.find(industrie), std::string::npos);
        const std::string verwacht = "WBDBO   [min] : 60\r\r\r" + std::string(g.blok) + staart;
        const size_t p = tekst.find("WBDBO");
        ASSERT_NE(p, std::string::npos);
        EXPECT_EQ(tekst.substr(p), verwacht);
    }
    // A multi-storey compartment shows its voids; the top one only with three storeys.
    rekenopties.versie.clear();
    k.soort = "brandruimte(2/3laags)";
    k.cdiepte = 4.567;
    for (int combi : {2, 3}) {
        k.nrCombiBranden = combi;
        const std::string tekst = BrandruimteInfoTekst(o, 1, "K");
        EXPECT_NE(tekst.find(vides + (combi == 3 ? "41" : "--") + "\rVideMlow  [%] : 12\r\rEffDiepte [m] : 4.57\r"),
                  std::string::npos)
            << combi;
    }
    // Another fire text than the compartment's name is named beside it; an opening outside the fire shows the
    // compartment's dimensions.
    EXPECT_TRUE(BrandruimteInfoTekst(o, 1, "KA").starts_with("\rBRANDRUIMTE \r\rnaam          : K  (KA)\rsoort"));
    // The compartment's own name typed in another case is no other fire text.
    EXPECT_TRUE(BrandruimteInfoTekst(o, 1, "k").starts_with("\rBRANDRUIMTE \r\rnaam          : K\rsoort"));
    o.flaming = false;
    k.bb = 10.0;
    k.bd = 8.0;
    k.nivo = 3.0;
    k.bH = 2.6;
    k.plafond = 0.4;
    k.soort = "brandruimte";
    EXPECT_EQ(BrandruimteInfoTekst(o, 1, "K"), "\rBRANDRUIMTE \r\r"
                                               "naam          : K\r"
                                               "breedte  [m]  : 10\r"
                                               "diepte   [m]  : 8\r"
                                               "Vloernivo[m]  : 3\r"
                                               "Hoogte   [m]  : 3\r"
                                               "Plafond  [m]  : 0.4\r"
                                               "\r"
                                               "Industrie     : nee\r"
                                               "Gereduceerd   : nee\r"
                                               "WBDBO  [min]  : 60\r"
                                               "\r\r");
}

// The end of the opening text: a flaming wall opening's flow values (those of its compartment only when it has
// one), or "brandopening : nee".
TEST_F(ClickInformation, OpeningTextFlowValues) {
    Model();
    TOpening& o = Opening("OK");
    o.Di = 1.5;
    o.Pvi = 2.0;
    o.Zi = 3.0;
    o.Xi = 0.4;
    o.nfrac = 0.6;
    o.AwH = 2.2;
    o.hi = 1.5;
    o.inuitflow = 0.25;
    o.Toi = 573.0;
    brandruimtes[1].R = 0.5;
    brandruimtes[1].awh = 5.5;
    const std::string muur = "\rdi      [m]  \t: 1.5\rPvi     [m]  \t: 2\rZi      [m]  \t: 3\rXi      [m]  \t: 0.4"
                             "\rnfrac   [=]  \t: 0.6\rAwh     [-]  \t: 2.2\rd_afl   [m]  \t: 1.4";
    struct Geval {
        const char* wat;
        bool flaming;
        int b;
        double awh;
        std::string staart;
    };
    const Geval gevallen[] = {
        {"compartment", true, 1, 5.5, muur + "\rRi   [kg/s]  \t: 0.2\r\rinuit   [-]  \t: 0.25\rToi    [\"C]  \t: 300"},
        {"no opening area", true, 1, 0.0,
         muur + "\rRi   [kg/s]  \t: 0\r\rinuit   [-]  \t: 0.25\rToi    [\"C]  \t: 300"},
        {"no compartment", true, 0, 5.5, muur},
        {"not flaming", false, 1, 5.5, "\rbrandopening\t: nee"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        o.flaming = g.flaming;
        brandruimtes[1].awh = g.awh;
        const std::string tekst = OpeningInfoTekst(o, g.b);
        const size_t p = tekst.find("\rRO ");
        ASSERT_NE(p, std::string::npos);
        const size_t einde = tekst.find(")\r", p);
        ASSERT_NE(einde, std::string::npos);
        EXPECT_EQ(tekst.substr(einde + 2), g.staart);
        EXPECT_EQ(tekst.find("b_rechts") != std::string::npos, g.flaming && g.b == 1);
    }
}

// The temperatures of the texts: a compartment and an opening with a fire show theirs in degrees Celsius; without a
// fire (a ring that does not close leaves 0 K) they show none, never "-273".
TEST_F(ClickInformation, NoFireShowsNoTemperature) {
    Model();
    TOpening& o = Opening("OK");
    o.flaming = true;
    Tbrandruimte& k = brandruimtes[1];
    k.awh = 5.5;
    struct Geval {
        double kelvin;
        const char* tf;  // the compartment's Tf line's value
        const char* toi; // the opening's Toi line's value
    };
    const Geval gevallen[] = {
        {1273.0, "1000", "1000"},
        {273.0, "0", "0"},
        {0.0, "n.v.t.", "n.v.t."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.kelvin);
        k.Tf = g.kelvin;
        o.Toi = g.kelvin;
        const std::string ruimte = BrandruimteInfoTekst(o, 1, "K");
        const std::string opening = OpeningInfoTekst(o, 1);
        EXPECT_TRUE(ruimte.ends_with(std::string("\rTf       [\"C] : ") + g.tf + "\r")) << ruimte;
        EXPECT_TRUE(opening.ends_with(std::string("\rToi    [\"C]  \t: ") + g.toi)) << opening;
        EXPECT_EQ(ruimte.find("-273"), std::string::npos);
        EXPECT_EQ(opening.find("-273"), std::string::npos);
    }
}

// The compartment of the texts: a flaming opening's fire (with several fires the first whose main compartment is
// the opening's, leaving actievebrand at the last one examined), else the opening's own compartment.
TEST_F(ClickInformation, CompartmentOfTheTexts) {
    Model();
    TOpening& o = Opening("OK");
    struct Geval {
        const char* wat;
        bool flaming;
        Namen branden;
        const char* combo;
        int b;
        const char* actief;
    };
    const Geval gevallen[] = {
        {"one fire", true, {"K#a"}, "K#a", 3, "-"},
        {"several fires", true, {"L", "K#a", "K"}, "L", 3, "K"},
        {"several, none of its own", true, {"L", "L"}, "L", 1, "L"},
        {"not flaming", false, {"L", "K#a"}, "K#a", 1, "-"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        o.flaming = g.flaming;
        actievebranden = {""};
        for (const std::string& n : g.branden)
            actievebranden.push_back(n);
        nractievebranden = static_cast<int>(g.branden.size());
        actievebrand = "-";
        EXPECT_EQ(InfoBrandruimte(o, g.combo), g.b);
        EXPECT_EQ(actievebrand, g.actief);
    }
}

// The fire chooser: the opening's compartment, a sub-compartment whose wall spans the opening (a void by its main
// compartment), multi-storey compartments on the facade with their aliases, for a roof opening of a sub-compartment
// its sibling sub-compartments other than patios and roof openings; the compartment's alias last, each once.
TEST_F(ClickInformation, FireChooserItems) {
    Model();
    TOpening& o = Opening("OK");
    brandruimtes[1].alias = "KA";
    Tbrandruimte& sub = brandruimtes[3];
    Tbrandruimte& l = brandruimtes[2];
    l.alias = "LA";
    struct Geval {
        const char* wat;
        const char* subSoort;
        double subLinks; // left cut of K#a's wall on K1, as a fraction
        const char* lSoort;
        Namen verwacht;
    };
    const Geval gevallen[] = {
        {"sub spanning the opening", "brandruimte", 0.0, "brandruimte", {"-", "K", "K#a", "KA"}},
        {"sub wall beside the opening", "brandruimte", 0.5, "brandruimte", {"-", "K", "KA"}},
        {"void sub", "vide", 0.0, "brandruimte", {"-", "K", "KA"}},
        {"multi-storey on the facade", "brandruimte", 0.5, "brandruimte(2/3laags)", {"-", "K", "L", "LA", "KA"}},
    };
    // L takes facade K1 into its ring too.
    l.blokgevels.resize(static_cast<size_t>(l.nrblokgevels) + 2);
    l.blokgevels[static_cast<size_t>(++l.nrblokgevels)] = o.g_index;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        sub.soort = g.subSoort;
        sub.wanden[1].snijlinks = g.subLinks;
        l.soort = g.lSoort;
        EXPECT_EQ(BrandkeuzeItems(o), g.verwacht);
    }
    l.soort = "brandruimte";
    Tbrandruimte zus = sub;
    brandruimtes.resize(std::max(brandruimtes.size(), size_t{6}));
    for (const char* soort : {"brandruimte", "patio", "dakopening"}) {
        zus.naam = "K#" + std::string(soort);
        zus.soort = soort;
        brandruimtes[static_cast<size_t>(++nrbrandruimten)] = zus;
    }
    o.dakopening = true;
    o.b_name = "K#a";
    EXPECT_EQ(BrandkeuzeItems(o), (Namen{"-", "K#a", "K#brandruimte"}));
    EXPECT_EQ(OpeningKoppelingen(o).keuze.back(), "K");
}

// A facade's text, and its compartment list: the empty item, the compartments on it in reverse order of finding
// ("#" ones found first), "-", then every compartment sorted; the memo lists them as found.
TEST_F(ClickInformation, FacadeTextAndCompartmentList) {
    Model();
    Rechts("K2", false);
    ASSERT_EQ(modaal.size(), 1u);
    const Modaal& m = modaal[0];
    EXPECT_EQ(m.venster, info);
    EXPECT_EQ(m.label1, "\rGEVEL\r\rnaam     \t: K2\r\rHoogte    \t: 3\rBreedte   \t: 10\rNivo [m]  \t: 0\r"
                        "\rLO        \t: (10 , 0)\rRO        \t: (10 , 10)");
    EXPECT_EQ(m.memo, (Namen{"K#a", "K"}));
    EXPECT_EQ(m.cbbranden, (Namen{"", "K", "K#a", "-", "K", "K#a", "L"}));
    EXPECT_EQ(m.cbIndex, 0);
    EXPECT_FALSE(m.panel1);
    EXPECT_TRUE(m.labelbrand);
    EXPECT_EQ(inputform->StringGrid2.selection(), (ui::GridRect{1, 2, 1, 2}));
    EXPECT_EQ(inputform->activeControl(), &inputform->StringGrid2);

    // The next opening's list holds only its own compartments; without sub-compartments on its facade the model
    // stays marked as outside the standard.
    ernstbuitennorm = true;
    Rechts("OL", true);
    EXPECT_TRUE(ernstbuitennorm);
    ASSERT_EQ(modaal.size(), 2u);
    EXPECT_EQ(modaal[1].memo, (Namen{"L"}));
    EXPECT_EQ(modaal[1].cbbranden, (Namen{"", "L", "-", "K", "K#a", "L"}));
    EXPECT_EQ(modaal[1].brandbox, (Namen{"-", "L"}));
    EXPECT_EQ(V().bindex, 2);
}

// A left click that would select openings and facades together is refused with a message and changes nothing.
TEST_F(ClickInformation, MixedSelectionsRefused) {
    Model();
    struct Geval {
        const char* wat;
        std::string eerst, dan;
        bool eerstOpening, danOpening;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"opening after facade", "K2", "OK", false, true,
         "Om opening(en) te selecteren moet u eerst de geselecteerde gevels de-selecteren (druk op escape)"},
        {"facade after opening", "OK", "K2", true, false,
         "Om gevel(s) te selecteren moet u eerst de geselecteerde openingen de-selecteren (druk op escape)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        V().WisSelectieToets();
        ui::Headless().reset();
        Links(g.eerst, g.eerstOpening);
        const Namen openingenVoor = V().ListBox1.items(), gevelsVoor = V().ListBox2.items();
        ASSERT_EQ(openingenVoor.size() + gevelsVoor.size(), 1u);
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        Links(g.dan, g.danOpening);
        EXPECT_EQ(Melding(), g.melding);
        EXPECT_EQ(V().ListBox1.items(), openingenVoor);
        EXPECT_EQ(V().ListBox2.items(), gevelsVoor);
        EXPECT_FALSE(Opening("OK").selected && gevels[static_cast<size_t>(Gevel("K2"))].selected);
    }
}

// Shift + right click shows the input screen at the object's row with its grid active and white; no tool window.
TEST_F(ClickInformation, ShiftRightClickShowsInputScreen) {
    Model();
    inputform->StringGrid1.setRowCount(60);
    struct Geval {
        const char* naam;
        bool opening;
        ui::StringGrid* grid;
        int rij, boven;
    };
    const Geval gevallen[] = {
        {"OL", true, &inputform->StringGrid1, 8, 3},
        {"K3", false, &inputform->StringGrid2, 3, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        inputform->hide();
        inputform->setActiveControl(nullptr);
        snelbuttonform->show();
        drieD_opties->show();
        V().show();
        Rechts(g.naam, g.opening, ui::ssShift);
        EXPECT_TRUE(modaal.empty());
        EXPECT_TRUE(inputform->visible());
        EXPECT_EQ(inputform->activeControl(), g.grid);
        EXPECT_EQ(g.grid->selection(), (ui::GridRect{1, g.rij, 1, g.rij}));
        EXPECT_EQ(g.grid->topRow(), g.boven);
        for (ui::StringGrid* s : {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
            EXPECT_EQ(s->color(), s == g.grid ? ui::clWhite : kKnopkleur) << s->name();
        EXPECT_FALSE(snelbuttonform->visible());
        EXPECT_FALSE(drieD_opties->visible());
        EXPECT_TRUE(V().active());
    }
}

// A right click on empty space opens the display options at the pointer (screen pixels: the 3D window's place
// plus the viewer's), 20 pixels inside the window's far edge when it would cross it, never left of or above it.
TEST_F(ClickInformation, OptionsWindowAtThePointer) {
    TdrieD_opties& o = *drieD_opties;
    const int w = o.width(), h = o.height();
    const int vy = V().GLSceneViewer1.top();
    ASSERT_LT(w + 40, 1200);
    struct Geval {
        const char* wat;
        int breed, hoog, x, y, links, boven;
    };
    const Geval gevallen[] = {
        {"at the pointer", 1200, 700, 10, 20, 110, 50 + vy + 20},
        {"near the right edge", 1200, 700, 1200 - w + 1, 20, 100 + 1200 - w - 20, 50 + vy + 20},
        {"just fits", 1200, 700, 1200 - w, 20, 100 + 1200 - w, 50 + vy + 20},
        {"near the bottom", 1200, 700, 10, 700 - vy - h + 1, 110, 50 + 700 - h - 20},
        {"screen smaller than the window", w, h, 10, 10, 100, 50},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        o.hide();
        o.setPosition(ui::Position::MainFormCenter);
        V().setBounds(100, 50, g.breed, g.hoog);
        Klik("", false, ui::MouseButton::Right, 0, g.x, g.y);
        EXPECT_TRUE(o.visible());
        EXPECT_EQ(o.left(), g.links);
        EXPECT_EQ(o.top(), g.boven);
        EXPECT_EQ(o.width(), w);
        EXPECT_EQ(o.position(), ui::Position::Designed);
    }
    // A left click on empty space opens nothing.
    o.hide();
    Klik("", false, ui::MouseButton::Left);
    EXPECT_FALSE(o.visible());
}

// A plain left click toggles a facade or an opening; "Afstanden" measures the two clicked ones and deselects them.
TEST_F(ClickInformation, LeftClickSelectsAndAfstanden) {
    Model();
    const int k1 = Gevel("K1"), k3 = Gevel("K3");
    objecttekst = "K1";
    Links("K1", false);
    EXPECT_TRUE(gevels[static_cast<size_t>(k1)].selected);
    EXPECT_EQ(V().ListBox2.items(), (Namen{"000001"}));
    EXPECT_EQ(objecttekst, "");
    Links("K1", false);
    EXPECT_FALSE(gevels[static_cast<size_t>(k1)].selected);
    EXPECT_EQ(V().ListBox2.count(), 0);

    // Other buttons and Shift states only give the 3D screen the focus.
    objecttekst = "K1";
    Links("K1", false, ui::ssAlt);
    Klik("K1", false, ui::MouseButton::Middle);
    EXPECT_EQ(V().ListBox2.count(), 0);
    EXPECT_EQ(objecttekst, "K1");

    Links("K1", false);
    Links("K3", false);
    EXPECT_EQ(V().ListBox2.items(), (Namen{"000001", "000003"}));
    V().afstanden.click();
    ASSERT_EQ(modaal.size(), 1u);
    EXPECT_EQ(modaal[0].venster, Informatiefrm);
    EXPECT_EQ(modaal[0].informatie, RapporteerHoekGevels(k1, k3));
    EXPECT_FALSE(modaal[0].informatie.empty());
    EXPECT_EQ(V().ListBox2.count(), 0);

    const int ok = Index("OK"), ol = Index("OL");
    Links("OK", true);
    EXPECT_TRUE(openingen[static_cast<size_t>(ok)].selected);
    Links("OK", true);
    EXPECT_FALSE(openingen[static_cast<size_t>(ok)].selected);
    Links("OK", true);
    Links("OL", true);
    EXPECT_EQ(V().ListBox1.count(), 2);
    V().afstanden.click();
    ASSERT_EQ(modaal.size(), 2u);
    EXPECT_EQ(modaal[1].informatie, RapporteerAfstandOpeningen(ok, ol));
    EXPECT_FALSE(modaal[1].informatie.empty());
    EXPECT_EQ(V().ListBox1.count(), 0);
    EXPECT_FALSE(openingen[static_cast<size_t>(ok)].selected);
}

// A right click on a selected opening opens the bulk editor; on a facade with Ctrl while facades are selected it
// shows the facade's text (no tool window) and opens the facade editor from the 3D screen.
TEST_F(ClickInformation, EditorsOpenedOnTheSelection) {
    Model();
    Links("OK", true);
    Rechts("OK", true);
    ASSERT_EQ(modaal.size(), 1u);
    EXPECT_EQ(modaal[0].venster, selecteditform);
    EXPECT_TRUE(modaal[0].bezig);
    EXPECT_FALSE(V().Label1.visible());
    Links("OK", true);

    modaal.clear();
    Links("K1", false);
    Rechts("K2", false, ui::ssCtrl);
    ASSERT_EQ(modaal.size(), 1u);
    EXPECT_EQ(modaal[0].venster, editgevel);
    EXPECT_EQ(laatsteformulier, "visualform");
    EXPECT_TRUE(modaal[0].label1.starts_with("\rGEVEL\r\rnaam     \t: K2\r\rHoogte"));

    // Ctrl on an opening shows nothing.
    modaal.clear();
    V().WisSelectieToets();
    Rechts("OK", true, ui::ssCtrl);
    EXPECT_TRUE(modaal.empty());
    EXPECT_EQ(V().bindex, 1);
}

} // namespace
