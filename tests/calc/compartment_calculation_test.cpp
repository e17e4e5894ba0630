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

// Compares whole lines, so a message with one differing character counts as zero; the tests use
// the result to show that an error is reported exactly once.
int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Both suites share this fixture. A test first enters its table rows, then calls Convert, then
// Rules, and only then starts a calculation, because the rows and the rules must be in place
// before BerekenBc or CheckEnBereken reads them.
class CompartmentCalculation : public RunTest {
protected:
    // The rules of versie in force, as the calculation thread selects them for a row.
    static void Rules(const std::string& versie) { SelectNormVersion(versie, false); }
    // The alias outcome is dropped, so pass a compartment's own name here and not a group name
    // such as G.
    static int Index(const std::string& naam) {
        bool viaAlias = false;
        return FindBrandruimteByName(naam, viaAlias);
    }
    // Hands out a reference into openingen, so a test can overwrite a field and watch what the
    // next calculation does with it. The name must exist, as the index is used directly.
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
        // The framework runs SetUp once per test, not once per case, so without this call a case
        // would start with the rows and results of the one before it.
        SetUp();
        Compartment(1, "K", 0.0, c.soort);
        Convert();
        Rules(c.versie);
        CheckEnBereken("K", rekenopties.versie, false);
        const TOpening& o = Window("OK");
        ASSERT_TRUE(o.brandend);
        // Needed for the case with minimum 0.0: if Pvi and Allnodig were both left at zero, the
        // comparison below would hold without any distance having been computed.
        EXPECT_GT(o.Allnodig, 0.0);
        EXPECT_DOUBLE_EQ(o.Allnodig, std::max(3.0 * o.Pvi, c.minimum));
    }
}

// The last argument of BerekenBc marks a storey call. The same opening is calculated once with it
// and once without, and only the second call may write Allnodig.
TEST_F(CompartmentCalculation, StoreyCallLeavesTheRequiredDistance) {
    Compartment(1, "K");
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("K", rekenopties.versie, false);
    TOpening& o = Window("OK");
    ASSERT_GT(o.Pvi, 0.0);
    // A marker value that the calculation would not produce by chance; it is exact in binary, so
    // the check after the storey call can demand strict equality.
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
    // Starts away from zero so that the reset to 0 by the rejected call can be seen.
    brandcomboindex = 3;
    // Calls BerekenBc directly, past the driver, which refuses a vide with a different text of its
    // own.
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
    // Both members are listed as active fires, including L; the difference shows only in the
    // openings, where OK burns and gets flame facets and OL stays out.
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
    // The failure text shows the first error line; the empty check comes first because front() on
    // an empty vector is undefined.
    EXPECT_FALSE(ernstfout) << (ErrorLines().empty() ? "" : ErrorLines().front());
    const Tbrandruimte& k = brandruimtes[Index("K")];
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
    // Clears the flags set by the first run, so that a true value afterwards can only come from
    // the group run. N, outside the group, must keep its false.
    for (int c = 1; c <= nrbrandruimten; ++c)
        brandruimtes[c].changed = false;
    CheckEnBereken("G", rekenopties.versie, false);
    ASSERT_EQ(nractievebranden, 3);
    // The list of active fires counts from 1 and follows the order of the compartment rows.
    EXPECT_EQ(actievebranden[1], "K");
    EXPECT_EQ(actievebranden[2], "L");
    EXPECT_EQ(actievebranden[3], "M");
    for (const char* naam : {"K", "L", "M"}) {
        EXPECT_TRUE(brandruimtes[Index(naam)].changed) << naam;
        EXPECT_GT(brandruimtes[Index(naam)].opp_eff, 0.0) << naam;
        EXPECT_GT(brandruimtes[Index(naam)].Tf, 293.0) << naam;
    }
    EXPECT_FALSE(brandruimtes[Index("N")].changed);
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
    // K and L are both multi-storey, yet one message is expected, under the name of the first
    // member; the ordinary compartment M plays no part in it.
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
    // NEN6060_OVERIG turns down an industrial compartment and NEN6058 turns down an ordinary one;
    // the last three rows are pairs that must pass without a rules message.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soort) + " " + c.versie);
        SetUp();
        Compartment(1, "K", 0.0, c.soort);
        Convert();
        Rules(c.versie);
        CheckEnBereken("K", rekenopties.versie, false);
        int regels = 0;
        // rfind with position 0 matches only at the start of the line, so this counts every rules
        // message whatever its wording. Together with the exact count below it shows that the
        // expected message came and no second one did.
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
        // The patio K#p of 4 x 4 m in K, its facades facing into it.
        Facade(5, {"P1", "3", "3", "3", "7", "3", "90", "0", ""});
        // Going from P1 to P4 the corners are (3,3), (3,7), (7,7), (7,3), the opposite turn from
        // the outer walls of the storeys further down, which run (0,0), (10,0), (10,10), (0,10).
        // Keep this order of end points when moving the patio.
        Facade(6, {"P2", "3", "7", "7", "7", "3", "90", "0", ""});
        Facade(7, {"P3", "7", "7", "7", "3", "3", "90", "0", ""});
        Facade(8, {"P4", "7", "3", "3", "3", "3", "90", "0", ""});
        Room(2, {"K#p", "4", "4", "3", "nee", "0", "patio", "60", "0", "", "P4 P3 P2 P1"});
        Convert();
        for (int c = 1; c <= nrbrandruimten; ++c)
            MaakPosarrInUit(c);
        Rules(versie);
        // The run finds the patio itself, whatever list an earlier build left.
        brandruimtes[Index("K")].nrWintertuinen = 0;
        CheckEnBereken("K", rekenopties.versie, false);
        EXPECT_EQ(brandruimtes[Index("K")].nrWintertuinen, 1);
        // The patio is found under both editions; only the 2016 rules add the message.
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
    // Must stop the test on failure, because the next line dereferences the last message.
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

TEST_F(CompartmentDriver, StoreysBurnTogetherAndLowOpeningsDoNotFlame) {
    // Storeys A (floor at 0) and B (floor at 3 m) of the two-storey compartment AB; B has a window only 0.01 m high.
    const auto s = [](double v) { return std::to_string(v); };
    // Storey st has its floor at 3 st metres and takes facade rows 4 st + 1 to 4 st + 4, so A uses
    // 1 to 4 and B uses 5 to 8 without overlap.
    for (int st = 0; st < 2; ++st) {
        const std::string k = st == 0 ? "A" : "B";
        const std::string y = s(3.0 * st);
        Facade(4 * st + 1, {k + "1", "0", "0", "10", "0", "3", "90", y, ""});
        Facade(4 * st + 2, {k + "2", "10", "0", "10", "10", "3", "90", y, ""});
        Facade(4 * st + 3, {k + "3", "10", "10", "0", "10", "3", "90", y, ""});
        Facade(4 * st + 4, {k + "4", "0", "10", "0", "0", "3", "90", y, ""});
        Room(st + 1,
             {k, "10", "10", "3", "nee", y, "brandruimte", "60", "0", "", k + "1 " + k + "2 " + k + "3 " + k + "4"});
    }
    // AB lists no facades of its own; "A+B" names its storeys, and that order gives A the number 1
    // and B the number 2 in the checks below.
    Room(3, {"AB", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "A+B", ""});
    Opening(1, {"OA", "2", "0.5", "2", "1.5", "nee", "A1", "A", "", ""});
    Opening(2, {"OB", "2", "0.5", "2", "0.01", "nee", "B1", "B", "", ""});
    Opening(3, {"OC", "6", "0.5", "2", "1.5", "nee", "B1", "B", "", ""});
    Convert();
    Rules("NEN6068_2020");
    CheckEnBereken("AB", rekenopties.versie, false);

    const Tbrandruimte& a = brandruimtes[Index("A")];
    const Tbrandruimte& b = brandruimtes[Index("B")];
    const Tbrandruimte& ab = brandruimtes[Index("AB")];
    ASSERT_EQ(ab.nrCombiBranden, 2);
    EXPECT_TRUE(a.combibrandend && b.combibrandend);
    EXPECT_EQ(a.combibrandnr, 1);
    EXPECT_EQ(b.combibrandnr, 2);
    // The flaming openings of both storeys burn together; the low one burns without a flame.
    ASSERT_EQ(nrbrandendeopeningen, 2);
    EXPECT_EQ(brandendeopeningen[1], FindOpeningByName("OA"));
    // OB sits between OA and OC in the table but takes no place in this list, so the second entry
    // is OC. OB still counts as brandend, which is why both flags are checked.
    EXPECT_EQ(brandendeopeningen[2], FindOpeningByName("OC"));
    for (const char* naam : {"OA", "OC"}) {
        EXPECT_TRUE(Window(naam).brandend && Window(naam).flaming) << naam;
        EXPECT_GT(Window(naam).Allnodig, 0.0) << naam;
    }
    EXPECT_TRUE(Window("OB").brandend);
    EXPECT_FALSE(Window("OB").flaming);
    // The combined figures of the storeys.
    EXPECT_DOUBLE_EQ(ab.opp_eff, a.opp_eff + b.opp_eff);
    const double amax = std::max(a.opp_eff, b.opp_eff);
    // The mean depth weighted by area, times the root of total area over largest area. Two storeys
    // of equal area and depth d give sqrt 2 times d.
    EXPECT_NEAR(ab.cdiepte, std::sqrt(ab.opp_eff / amax) * (a.opp_eff * a.cdiepte + b.opp_eff * b.cdiepte) / ab.opp_eff,
                1e-9);
}

// Sets the storey figures by hand and calls CombineerVerdiepingen alone, so the expected values do
// not depend on the geometry or fire steps.
TEST_F(CompartmentDriver, CombinedStoreysWeighTheirDepthsByArea) {
    Compartment(1, "A");
    Compartment(2, "B", 20.0);
    Compartment(3, "AB", 40.0, "brandruimte(2/3laags)");
    Convert();
    Tbrandruimte& a = brandruimtes[Index("A")];
    Tbrandruimte& b = brandruimtes[Index("B")];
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
    Tbrandruimte& ab = brandruimtes[Index("AB")];
    // The leading 0 fills the unused slot, as the storeys are counted from 1; nrCombiBranden
    // therefore is 2 although the list holds three entries.
    ab.CombiBranden = {0, Index("A"), Index("B")};
    ab.nrCombiBranden = 2;
    CombineerVerdiepingen(Index("AB"));
    EXPECT_NEAR(ab.cdiepte, 4.11, 0.005); // sqrt(160/100) * (400 + 120) / 160, to the shown digits
    EXPECT_NEAR(ab.cdiepte, std::sqrt(1.6) * 520.0 / 160.0, 1e-12);
    EXPECT_EQ(ab.opp_eff, 160.0);
    EXPECT_EQ(ab.WandOpp, 50.0);
    EXPECT_EQ(ab.wbtot, 3.0);
    // Wall area and wbtot are added up (30 + 20 and 2 + 1), but the perimeter is the larger of 40
    // and 32, not their sum 72.
    EXPECT_EQ(ab.omtrek, 40.0);
    // Storeys without floor area: no depth instead of a division by zero.
    a.opp_eff = 0.0;
    b.opp_eff = 0.0;
    CombineerVerdiepingen(Index("AB"));
    // A quotient 0 / 0 would give NaN, which equals nothing, so this check would fail on it.
    EXPECT_EQ(ab.cdiepte, 0.0);
}

} // namespace
} // namespace qvtest
