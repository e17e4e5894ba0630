// The calculation model of one fire: the per-compartment fire chain with the required flame distance, a vide named
// as the fire, storey calls and alias groups (CompartmentCalculation); the driver's active fire, the rules and
// kind checks, alias groups with several multi-storey compartments and the combined storeys (CompartmentDriver).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/berekenbc.h"
#include "calc/run_fixture.h"
#include "check/burningopenings.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

class CompartmentCalculation : public RunTest {
protected:
    // The rules of versie in force, as the calculation thread selects them for a row.
    static void Rules(const std::string& versie) { SelectNormVersion(versie, false); }
    static int Room(const std::string& naam) {
        bool viaAlias = false;
        return FindBrandruimteByName(naam, viaAlias);
    }
    static TOpening& Window(const std::string& naam) { return openingen[FindOpeningByName(naam)]; }
};

using CompartmentDriver = CompartmentCalculation;

TEST_F(CompartmentCalculation, RequiredFlameDistancePerRules) {
    struct Case {
        const char* versie;
        const char* soort;
        double minimum; // the least distance of the rules
    };
    const Case cases[] = {{"NEN6068_2020", "brandruimte", 0.0},
                          {"NEN6058", "industrie", 4.989},
                          {"NEN6060_OVERIG", "brandruimte", 0.989}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versie);
        SetUp();
        Compartment(1, "K", 0.0, c.soort);
        Convert();
        Rules(c.versie);
        CheckEnBereken("K", rekenopties.versie, false);
        const TOpening& o = Window("OK");
        ASSERT_TRUE(o.brandend);
        EXPECT_GT(o.Allnodig, 0.0);
        EXPECT_DOUBLE_EQ(o.Allnodig, std::max(3.0 * o.Pvi, c.minimum));
    }
}

TEST_F(CompartmentCalculation, StoreyCallLeavesTheRequiredDistance) {
    Compartment(1, "K");
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("K", rekenopties.versie, false);
    TOpening& o = Window("OK");
    ASSERT_GT(o.Pvi, 0.0);
    o.Allnodig = 0.25;
    BerekenBc("K", rekenopties.versie, false, true);
    EXPECT_EQ(o.Allnodig, 0.25);
    BerekenBc("K", rekenopties.versie, false, false);
    EXPECT_DOUBLE_EQ(o.Allnodig, 3.0 * o.Pvi);
}

TEST_F(CompartmentCalculation, VideNamedAsTheFireIsAnInputError) {
    Compartment(1, "K");
    Compartment(2, "K#v", 20.0, "vide");
    Convert();
    Rules("NEN6068_2020");
    brandcomboindex = 3;
    BerekenBc("K#v", rekenopties.versie, false, false);
    EXPECT_TRUE(ernstfout);
    EXPECT_EQ(brandcomboindex, 0);
    const std::string tekst =
        "Ruimte K#v is een vide. Deze ruimte kan niet als zelfstandige brandruimte worden gebruikt";
    EXPECT_EQ(Count(ErrorLines(), tekst), 1);
    ASSERT_TRUE(HasErrorEntry(tekst));
}

TEST_F(CompartmentCalculation, MultiStoreyCompartmentInAGroupIsLeftToItsOwnCall) {
    Compartment(1, "K", 0.0, "brandruimte", "G");
    Compartment(2, "L", 20.0, "brandruimte(2/3laags)", "G");
    Convert();
    Rules("NEN6068_2020");
    BerekenBc("G", rekenopties.versie, false, false);
    ASSERT_EQ(nractievebranden, 2);
    EXPECT_TRUE(Window("OK").brandend);
    EXPECT_GT(Window("OK").nrvlamvlak, 1);
    EXPECT_FALSE(Window("OL").brandend);
}

TEST_F(CompartmentDriver, PlainCompartmentGetsGeometryFireAndFlames) {
    Compartment(1, "K");
    Compartment(2, "L", 20.0);
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("K", rekenopties.versie, false);
    EXPECT_FALSE(ernstfout) << (ErrorLines().empty() ? "" : ErrorLines().front());
    const Tbrandruimte& k = brandruimtes[Room("K")];
    EXPECT_NEAR(k.opp_eff, 100.0, 1e-6);
    EXPECT_GT(k.Tf, 293.0);
    EXPECT_GT(k.cdiepte, 0.0);
    const TOpening& o = Window("OK");
    EXPECT_TRUE(o.brandend && o.flaming);
    EXPECT_GT(o.nrvlamvlak, 1);
    EXPECT_FALSE(Window("OL").brandend);
    EXPECT_EQ(nrbrandendeopeningen, 1);
}

TEST_F(CompartmentDriver, AliasGroupMarksAndBurnsEveryMember) {
    Compartment(1, "K", 0.0, "brandruimte", "G");
    Compartment(2, "L", 20.0, "brandruimte", "G");
    Compartment(3, "M", 40.0, "brandruimte", "G");
    Compartment(4, "N", 60.0);
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("K", rekenopties.versie, false); // geometry of every compartment built once
    for (int c = 1; c <= nrbrandruimten; ++c)
        brandruimtes[c].changed = false;
    CheckEnBereken("G", rekenopties.versie, false);
    ASSERT_EQ(nractievebranden, 3);
    EXPECT_EQ(actievebranden[1], "K");
    EXPECT_EQ(actievebranden[2], "L");
    EXPECT_EQ(actievebranden[3], "M");
    for (const char* naam : {"K", "L", "M"}) {
        EXPECT_TRUE(brandruimtes[Room(naam)].changed) << naam;
        EXPECT_GT(brandruimtes[Room(naam)].opp_eff, 0.0) << naam;
        EXPECT_GT(brandruimtes[Room(naam)].Tf, 293.0) << naam;
    }
    EXPECT_FALSE(brandruimtes[Room("N")].changed);
    EXPECT_FALSE(Window("ON").brandend);
}

TEST_F(CompartmentDriver, AliasGroupWithTwoMultiStoreyCompartments) {
    Compartment(1, "K", 0.0, "brandruimte(2/3laags)", "G");
    Compartment(2, "L", 20.0, "brandruimte(2/3laags)", "G");
    Compartment(3, "M", 40.0, "brandruimte", "G");
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("G", rekenopties.versie, false);
    EXPECT_TRUE(ernstfout);
    EXPECT_EQ(Count(ErrorLines(), "samengestelde brandruimte K bevat meerdere 2/3laags BCen, dat is niet "
                                  "toegestaan.Pas model aan!"),
              1);
}

TEST_F(CompartmentDriver, RulesAndKindOfTheBurningCompartment) {
    struct Case {
        const char* soort;
        const char* versie;
        const char* melding; // empty: none of the driver's rules messages
    };
    const Case cases[] = {
        {"industrie", "NEN6060_OVERIG",
         "Rekenversie: NEN6060_OVERIG voor brandruimte \"K\" mag alleen worden toegepast voor gewone brandruimtes. "
         "Pas brandruimte.soort of rekenversie aan"},
        {"brandruimte", "NEN6058",
         "Rekenversie: NEN6058 van brandruimte \"K\" mag alleen worden toegepast voor industriefuncties"},
        {"industrie", "NEN6058", ""},
        {"brandruimte", "NEN6068_2020", ""},
        {"brandruimte", "NEN6060_OVERIG", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soort) + " " + c.versie);
        SetUp();
        Compartment(1, "K", 0.0, c.soort);
        Convert();
        Rules(c.versie);
        CheckEnBereken("K", rekenopties.versie, false);
        int regels = 0;
        for (const std::string& l : ErrorLines())
            regels += l.rfind("Rekenversie: ", 0) == 0 ? 1 : 0;
        if (std::string(c.melding).empty()) {
            EXPECT_EQ(regels, 0);
        } else {
            EXPECT_EQ(regels, 1);
            EXPECT_EQ(Count(ErrorLines(), c.melding), 1);
            EXPECT_TRUE(HasErrorEntry(c.melding));
            EXPECT_TRUE(ernstfout);
        }
    }
}

TEST_F(CompartmentDriver, VidesOnlyUnderThe2020Rules) {
    const std::string tekst =
        "Vides/patios van brandruimte: K mag alleen worden toegepast in de 2020 versie van de rekenmethode NEN 6068";
    for (const char* versie : {"NEN6068_2016", "NEN6068_2020"}) {
        SCOPED_TRACE(versie);
        SetUp();
        Compartment(1, "K");
        Convert();
        Rules(versie);
        Tbrandruimte& k = brandruimtes[Room("K")];
        k.nrVides = 1;
        k.vides.assign(2, 0);
        CheckEnBereken("K", rekenopties.versie, false);
        EXPECT_EQ(Count(ErrorLines(), tekst), std::string(versie) == "NEN6068_2016" ? 1 : 0);
    }
}

TEST_F(CompartmentDriver, VideNamedAsTheFireIsReportedAndGivesNoFire) {
    Compartment(1, "K");
    Compartment(2, "K#v", 20.0, "vide");
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("K#v", rekenopties.versie, false);
    const std::string tekst = "Ruimte K#v is een vide. Deze ruimte kan niet als brandruimte worden geactiveerd";
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, tekst);
    EXPECT_TRUE(ernstfout);
    EXPECT_TRUE(HasErrorEntry(tekst));
    EXPECT_EQ(nrbrandendeopeningen, 0);
    EXPECT_FALSE(Window("OK").brandend);
}

TEST_F(CompartmentDriver, MultiStoreyWithoutStoreysStops) {
    Compartment(1, "K", 0.0, "brandruimte(2/3laags)");
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("K", rekenopties.versie, false);
    EXPECT_TRUE(ernstfout);
    EXPECT_EQ(Count(ErrorLines(), "2/3laags brandruimte K bevat geen verdiepingen: kolom \"samenstelling\" is "
                                  "leeg.Pas model aan!"),
              1);
    EXPECT_FALSE(Window("OK").brandend);
}

TEST_F(CompartmentDriver, CombinedStoreysWeighTheirDepthsByArea) {
    Compartment(1, "A");
    Compartment(2, "B", 20.0);
    Compartment(3, "AB", 40.0, "brandruimte(2/3laags)");
    Convert();
    Tbrandruimte& a = brandruimtes[Room("A")];
    Tbrandruimte& b = brandruimtes[Room("B")];
    a.opp_eff = 100.0;
    a.cdiepte = 4.0;
    a.WandOpp = 30.0;
    a.wbtot = 2.0;
    a.omtrek = 40.0;
    b.opp_eff = 60.0;
    b.cdiepte = 2.0;
    b.WandOpp = 20.0;
    b.wbtot = 1.0;
    b.omtrek = 32.0;
    Tbrandruimte& ab = brandruimtes[Room("AB")];
    ab.CombiBranden = {0, Room("A"), Room("B")};
    ab.nrCombiBranden = 2;
    CombineerVerdiepingen(Room("AB"));
    EXPECT_NEAR(ab.cdiepte, 4.11, 0.005); // sqrt(160/100) * (400 + 120) / 160, to the shown digits
    EXPECT_NEAR(ab.cdiepte, std::sqrt(1.6) * 520.0 / 160.0, 1e-12);
    EXPECT_EQ(ab.opp_eff, 160.0);
    EXPECT_EQ(ab.WandOpp, 50.0);
    EXPECT_EQ(ab.wbtot, 3.0);
    EXPECT_EQ(ab.omtrek, 40.0);
    // Storeys without floor area: no depth instead of a division by zero.
    a.opp_eff = 0.0;
    b.opp_eff = 0.0;
    CombineerVerdiepingen(Room("AB"));
    EXPECT_EQ(ab.cdiepte, 0.0);
}

} // namespace
} // namespace qvtest
