// Scenario markers: the cone's place and size from the cone scale, the line back to the facade, the two name texts,
// the colours by result and pointer (a result that no longer fits the model being none), and which markers show for
// the active fire and the semi-open switch.
#include "view3d/scenariocones.h"

#include "forms/driedopties.h"
#include "platform/scene/nodes.h"
#include "view3d/picking.h"
#include "view3d/scenepool.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

class ScenarioCones : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Clear3DLists();
        const int g = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 3.0);
        Raam("R1", g, -1, 1, 0.5, 2.5);
        tekenopties.scenariopunten = true;
        tekenopties.scenarionamen = true;
        tekenopties.kegelschaal = 1.0;
        tekenopties.scentekstschaal = 1.0;
        v().vfBrandcombo.setItems({"geblust", "A"});
        v().vfBrandcombo.setItemIndex(0);
        muisscenario = -1;
        // The scenarios' results are those a run gave for the model as it stands.
        resultatenpassend = true;
        // The options window runs the 3D update after a change; these tests draw the cones themselves.
        v().updatebtn.onClick = nullptr;
    }
    static int Scenario(const std::string& naam, double resultaat, const std::string& brand = "A",
                        const std::string& versie = "NEN6068_2020") {
        Tbrandscenario s;
        s.naam = naam;
        s.opening = "r1";
        s.brandruimte = brand;
        s.versie = versie;
        s.obs = {1, 1.5, 2};
        s.normaal = {0, 0, 1};
        s.terug = 2.0;
        s.resultaat = resultaat;
        s.changed = true;
        scenarios.push_back(s);
        nrscenarios = static_cast<int>(scenarios.size()) - 1;
        return nrscenarios;
    }
    static scene::Cone& Kegel(int s) { return *PoolKegel(scenarios[static_cast<size_t>(s)].coneGL); }
    static scene::Color Kleur(int s) { return Kegel(s).material().flatColor(); }
    static void Teken() {
        v().teken_cones();
        kleur_cones();
    }
};

TEST_F(ScenarioCones, ConeSizeFollowsTheConeScale) {
    const int s = Scenario("S1", 3.0);
    struct Geval {
        int item;
        double k;
    };
    for (const Geval g : {Geval{4, 1.0}, Geval{6, 2.0}, Geval{8, 5.0}}) {
        drieD_opties->kegelschaal.select(g.item); // marks every scenario changed
        ASSERT_DOUBLE_EQ(tekenopties.kegelschaal, g.k);
        Teken();
        const scene::Cone& c = Kegel(s);
        EXPECT_NEAR(c.height(), 2.0 * g.k, 1e-12);
        // Centre 1.01 k in front of the point, axis along the normal.
        EXPECT_NEAR(c.position().z, 2.0 + 1.01 * g.k, 1e-12);
        EXPECT_NEAR(c.up().z, 1.0, 1e-12);
        EXPECT_NEAR(c.bottomRadius(), 0.25 * g.k, 1e-12);
        // The line runs from the cone's centre back by half the cone and `terug`: to the facade, less the 0.01 k
        // by which the cone stands clear of the point.
        const scene::Lines& l = *PoolLijn(scenarios[1].lijnGL);
        EXPECT_NEAR(l.node(0).z, c.position().z, 1e-12);
        EXPECT_NEAR(l.node(1).z, 0.01 * g.k, 1e-12);
        EXPECT_EQ(l.lineColor(), KegelRood);
    }
}

TEST_F(ScenarioCones, ColourAndRadiusByResultAndPointer) {
    tekenopties.kegelschaal = 2.0;
    const int laag = Scenario("laag", 15.04);
    const int grens = Scenario("grens", 15.05);
    const int hoog = Scenario("hoog", 999.0);
    const int muis = Scenario("muis", 3.0);
    muisscenario = muis;
    Teken();
    EXPECT_EQ(Kleur(laag), KegelZwart);
    EXPECT_NEAR(Kegel(laag).bottomRadius(), 0.5, 1e-12);
    EXPECT_EQ(Kleur(grens), KegelRood);
    EXPECT_NEAR(Kegel(grens).bottomRadius(), 0.525, 1e-12);
    EXPECT_EQ(Kleur(hoog), KegelRood);
    EXPECT_EQ(Kleur(muis), KegelGeel);
    EXPECT_NEAR(Kegel(muis).bottomRadius(), 0.55, 1e-12);
}

TEST_F(ScenarioCones, AResultThatNoLongerFitsTheModelGivesTheConeOfAScenarioNotCalculated) {
    tekenopties.kegelschaal = 2.0;
    const int laag = Scenario("laag", 3.0);
    const int muis = Scenario("muis", 3.0);
    muisscenario = muis;
    for (const bool passend : {true, false, true}) {
        SCOPED_TRACE(passend ? "results fit the model" : "model changed since the run");
        resultatenpassend = passend;
        Teken();
        EXPECT_EQ(Kleur(laag), passend ? KegelZwart : KegelRood);
        EXPECT_NEAR(Kegel(laag).bottomRadius(), passend ? 0.5 : 0.525, 1e-12);
        EXPECT_EQ(Kleur(muis), KegelGeel);
    }
}

TEST_F(ScenarioCones, NameTextsFaceBothWays) {
    tekenopties.kegelschaal = 2.0;
    const int s = Scenario("S1", 3.0);
    Teken();
    const scene::SpaceText& voor = *PoolTekst(scenarios[static_cast<size_t>(s)].naamGL);
    const scene::SpaceText& achter = *PoolTekst(scenarios[static_cast<size_t>(s)].spiegelnaamGL);
    EXPECT_EQ(voor.text(), "S1");
    EXPECT_EQ(achter.text(), "S1");
    EXPECT_NEAR(voor.direction().z, 1.0, 1e-12);
    EXPECT_NEAR(achter.direction().z, -1.0, 1e-12);
    // k = 2: the mirrored label's offsets from the point are twice the other's.
    EXPECT_NEAR(voor.position().y - 1.5, 0.25, 1e-12);
    EXPECT_NEAR(achter.position().y - 1.5, 0.5, 1e-12);
    EXPECT_NEAR(achter.position().z - 2.0, 2 * (voor.position().z - 2.0), 1e-12);
    tekenopties.scenarionamen = false;
    kleur_cones();
    EXPECT_FALSE(voor.visible());
    EXPECT_TRUE(Kegel(s).visible());
}

TEST_F(ScenarioCones, WhichMarkersShow) {
    const int a = Scenario("a", 3.0, "A", "NEN6068_2020");
    const int asemi = Scenario("asemi", 3.0, "A", "NEN6068_2020 SEMI");
    const int b = Scenario("b", 3.0, "B", "NEN6068_2020");
    struct Geval {
        int brand;
        bool semi;
        bool a, asemi, b;
    };
    const Geval gevallen[] = {{0, false, true, true, true},
                              {0, true, true, true, true},
                              {1, false, true, false, false},
                              {1, true, false, true, false}};
    for (const Geval& g : gevallen) {
        v().vfBrandcombo.setItemIndex(g.brand);
        v().cb_semidicht.setState(g.semi ? ui::CheckState::Checked : ui::CheckState::Unchecked);
        Teken();
        EXPECT_EQ(Kegel(a).visible(), g.a) << g.brand << g.semi;
        EXPECT_EQ(Kegel(asemi).visible(), g.asemi) << g.brand << g.semi;
        EXPECT_EQ(Kegel(b).visible(), g.b) << g.brand << g.semi;
    }
    v().vfBrandcombo.setItemIndex(0);
    // Cones off, an undrawn opening, or an opening that is gone: hidden.
    tekenopties.scenariopunten = false;
    kleur_cones();
    EXPECT_FALSE(Kegel(a).visible());
    tekenopties.scenariopunten = true;
    openingen[1].schilderen = false;
    kleur_cones();
    EXPECT_FALSE(Kegel(a).visible());
    openingen[1].schilderen = true;
    scenarios[static_cast<size_t>(a)].opening = "R9";
    kleur_cones();
    EXPECT_FALSE(Kegel(a).visible());
    EXPECT_FALSE(PoolLijn(scenarios[static_cast<size_t>(a)].lijnGL)->visible());
}

TEST_F(ScenarioCones, UnchangedScenarioKeepsItsCone) {
    const int s = Scenario("S1", 3.0);
    Teken();
    scenarios[static_cast<size_t>(s)].changed = false;
    tekenopties.kegelschaal = 3.0;
    Teken();
    EXPECT_NEAR(Kegel(s).height(), 2.0, 1e-12);
    // A scenario without a known opening gets no marker.
    const int zonder = Scenario("zonder", 3.0);
    scenarios[static_cast<size_t>(zonder)].opening = "";
    Teken();
    EXPECT_EQ(scenarios[static_cast<size_t>(zonder)].coneGL, 0);
}

} // namespace
