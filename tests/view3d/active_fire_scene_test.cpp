// The active fire: which compartments' facade lists take part in the chosen fire (by name, parts after "#",
// combinations, aliases and voids), "Brand zichtbaar" and the semi-open switch.
#include "view3d/activefirescene.h"

#include "platform/os/numformat.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

class ActiveFireScene : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        os::SetDecimalSeparator('.');
        v().updatebtn.onClick = [this] { ++updates; };
    }
    static int Ruimte(const std::string& naam, const std::string& bloknaam, const std::string& soort = "brandruimte",
                      const std::string& samenstelling = "", const std::string& alias = "") {
        const int i = Brandruimte(naam, bloknaam, 0.0, 3.0);
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        b.soort = soort;
        b.samenstelling = samenstelling;
        b.alias = alias;
        return i;
    }
    void Kies(const std::string& brand) {
        v().vfBrandcombo.setItems({"geblust", brand});
        kies_actieve_brand(1, true, true);
    }
    int updates = 0;
};

TEST_F(ActiveFireScene, FireByNameAndItsParts) {
    Ruimte("A", "g1 g2");
    Ruimte("A#2", "g3");
    Ruimte("AB", "g4");
    Ruimte("B", "g5");
    struct Geval {
        const char* naam;
        bool hoortErbij;
    };
    const Geval gevallen[] = {{"A", true},  {"A#2", true}, {"A#", true},  {"AB", false},
                              {"B", false}, {"a", true},   {"a#3", true}, {"b#A", false}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(NaamHoortBijBrand(g.naam, "A"), g.hoortErbij) << g.naam;
    Kies("A");
    EXPECT_EQ(actievenamen, "  g1 g2  g3 ");
    EXPECT_EQ(gekozenbrand, "A");
    EXPECT_TRUE(selectieactief);
    EXPECT_TRUE(invoergewijzigd);
    EXPECT_EQ(updates, 1);
}

TEST_F(ActiveFireScene, ExtinguishedListsNothing) {
    Ruimte("A", "g1");
    v().vfBrandcombo.setItems({"geblust", "A"});
    kies_actieve_brand(0, true, false);
    EXPECT_EQ(actievenamen, " ");
    EXPECT_EQ(updates, 0);
}

TEST_F(ActiveFireScene, CombinationsAliasesAndVoids) {
    Ruimte("A", "g1");
    Ruimte("K", "k1", "brandruimte", "X + A + Y");
    Ruimte("L", "l1", "brandruimte", "A + Y");           // the fire's name at the start: no blank before it
    Ruimte("M", "m1", "brandruimte", "", "oud A nieuw"); // alias with the name between blanks
    Ruimte("V", "v0", "brandruimte", "P A Q");
    Ruimte("V#1", "v1", "vide");
    Kies("A");
    EXPECT_EQ(actievenamen, "  g1  k1  m1  v0  v1  v1 ");
}

// After a conversion the list is taken again from the compartments as they are: the fire chosen last, its voids
// included; "geblust" and no choice at all stay as they are, and the compartments of the 3D update's fire are kept.
TEST_F(ActiveFireScene, TheListFollowsTheCompartmentsOfTheFireChosenLast) {
    const int a = Ruimte("A", "g1 g2");
    Ruimte("B", "h1");
    Kies("A");
    ASSERT_EQ(actievenamen, "  g1 g2 ");
    brandruimtes[static_cast<size_t>(a)].bloknaam = "g1";
    Ruimte("V", "v0", "brandruimte", "P A Q");
    Ruimte("V#1", "v1", "vide");
    actievebranden[1] = "B";
    nractievebranden = 1;
    VernieuwActieveNamen();
    EXPECT_EQ(actievenamen, "  g1  v0  v1  v1 ");
    EXPECT_EQ(nractievebranden, 1);
    EXPECT_EQ(actievebranden[1], "B");

    v().vfBrandcombo.setItems({"geblust", "A"});
    kies_actieve_brand(0, true, false);
    VernieuwActieveNamen();
    EXPECT_EQ(actievenamen, " ");
    gekozenbrand.clear();
    actievenamen.clear();
    VernieuwActieveNamen();
    EXPECT_EQ(actievenamen, "");
}

TEST_F(ActiveFireScene, FireInViewNarrowsTheFilters) {
    const int c = Ruimte("C", "c1");
    const int m1 = Ruimte("C1", "x");
    const int m2 = Ruimte("C2", "y");
    brandruimtes[static_cast<size_t>(m2)].nivo = 3.0;
    brandruimtes[static_cast<size_t>(c)].nivo = 1.5;
    brandruimtes[static_cast<size_t>(c)].CombiBranden = {0, m1, m2};
    brandruimtes[static_cast<size_t>(c)].nrCombiBranden = 2;
    Gevel("G", {0, 0, 0}, {1, 0, 0}, 3);
    v().vfBrandcombo.setItems({"geblust", "C#1", "C"});
    brandcomboindex = 0;
    v().Button3.click();
    EXPECT_EQ(updates, 0);
    brandcomboindex = 2;
    v().Button3.click();
    EXPECT_EQ(v().Enkel_blok.text(), "C");
    EXPECT_EQ(v().edit_zichthoogte.text(), " 0.00 3.00");
    EXPECT_EQ(v().edtekenNivo.text(), "1.50");
    EXPECT_TRUE(gevels[1].changed);
    EXPECT_TRUE(gevelsverborgen);
    EXPECT_EQ(updates, 1);
    // A part after "#" filters by its main compartment's name.
    brandruimtes[static_cast<size_t>(c)].nrCombiBranden = 0;
    Ruimte("C#1", "z");
    brandcomboindex = 1;
    v().Button3.click();
    EXPECT_EQ(v().Enkel_blok.text(), "C");
    EXPECT_EQ(v().edit_zichthoogte.text(), "0.00");
}

TEST_F(ActiveFireScene, SemiOpenSwitchUpdatesUnlessTheFireIsBeingRestored) {
    v().cb_semidicht.setChecked(true);
    EXPECT_EQ(updates, 1);
    brandcomboherstellen = true;
    v().cb_semidicht.setChecked(false);
    EXPECT_EQ(updates, 1);
    brandcomboherstellen = false;
}

} // namespace
