// Compartment limits and compositions: the storeys of a multi-storey compartment, the limits of the edition, the
// vertical fit on the facades, and the storeys and alias of combined compartments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/compartmentlimits.h"
#include "model/declaratie.h"

namespace {

using qvtest::CheckTest;

// Each test fills the global qv model, runs a check and compares what it left behind: the message
// lines, the three severity flags and the records in qv::fouten, which count from 1. Reports add
// up over the calls within a test, so a test that wants to compare a later call on its own first
// calls ClearReports.
class CompartmentLimits : public CheckTest {
protected:
    // A Vref of 60 lies inside the accepted 20 to 240 and gives the rooms one common requirement,
    // so neither rule speaks up unless a test changes the value. The result is the index in
    // qv::brandruimtes that the checks take as their argument.
    static int Room(const std::string& naam, double nivo, double bH, const std::string& soort = "brandruimte") {
        const int b = qvtest::AddRingCompartment(naam, qvtest::SquareCcw(4), nivo, bH, 0, soort);
        qv::brandruimtes[b].Vref = 60;
        return b;
    }
    // CombiBranden counts from 1: slot 0 is padding and the storeys fill slots 1 to
    // nrCombiBranden. With a count of 2, {0, 5, 8} gives {5, 8}. The list must hold at least count
    // + 1 entries, or the range runs past its end.
    static std::vector<int> Storeys(int b) {
        const qv::Tbrandruimte& r = qv::brandruimtes[b];
        return {r.CombiBranden.begin() + 1, r.CombiBranden.begin() + 1 + r.nrCombiBranden};
    }
};

TEST_F(CompartmentLimits, FourStoreysGiveTheLimitMessageOnceAndAreAllKept) {
    const int l3 = Room("L3", 6, 3);
    const int l1 = Room("L1", 0, 3);
    const int l4 = Room("L4", 9, 3);
    const int l2 = Room("L2", 3, 3);
    const int m = Room("M", 0, 12, "brandruimte(2/3laags)");
    // Uneven spaces and a lower-case l1: the reading has to trim the names and match them without
    // regard to case.
    qv::brandruimtes[m].samenstelling = "L3 + l1+L4 +L2";
    qv::LeesSamenstelling(m);
    // Four storeys are one too many, and the message is a single list entry with a line break
    // inside it.
    EXPECT_EQ(Lines(), std::vector<std::string>{"maximaal 3laags brandruimte kan worden berekend! \nVerwijder extra "
                                                "combibrandruimten van brandruimte: M"});
    EXPECT_EQ(Flags(), qvtest::fout);
    // The record holds 0 instead of m, so only the text ties this message to the compartment.
    EXPECT_EQ(qv::fouten[1].brandruimte, 0);
    // The levels run 0, 3, 6, 9. Both the order of adding and the order in the text would give l3,
    // l1, l4, l2.
    EXPECT_EQ(Storeys(m), (std::vector<int>{l1, l2, l3, l4}));
    // The text is written back from the sorted list, in the compartments' own spelling (l1 becomes
    // L1) and with a space on both sides of each name.
    EXPECT_EQ(qv::brandruimtes[m].samenstelling, " L1 + L2 + L3 + L4 ");
}

TEST_F(CompartmentLimits, WrongKindIsReportedAndStillListed) {
    const int l1 = Room("L1", 0, 3);
    const int v = Room("V", 3, 3, "vide");
    const int m = Room("M", 0, 6, "brandruimte(2/3laags)");
    qv::brandruimtes[m].samenstelling = "V+L1";
    qv::LeesSamenstelling(m);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"De 2/3laags brandruimte M mag geen ruimten van de soort vide bevatten: (V)"});
    // The vide is reported but not dropped. It stands at level 3 and so comes after L1 at level 0,
    // although the text names it first.
    EXPECT_EQ(Storeys(m), (std::vector<int>{l1, v}));
}

TEST_F(CompartmentLimits, MissingStoreyLeavesNoEntryBehind) {
    const int l1 = Room("L1", 0, 3);
    const int l3 = Room("L3", 6, 3);
    const int m = Room("M", 0, 9, "brandruimte(2/3laags)");
    // A stale list from an earlier composition must not survive.
    qv::brandruimtes[m].CombiBranden = {0, 77, 78, 79};
    // The stale count matches the stale indices, and the model has no compartments 77 to 79. The
    // reading must reset list and count together; appending would leave 77 in slot 1.
    qv::brandruimtes[m].nrCombiBranden = 3;
    qv::brandruimtes[m].samenstelling = "L3 + LX + L1";
    qv::LeesSamenstelling(m);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"De 2/3laags brandruimte M bevat niet-bestaande ruimte : (LX) pas model aan."});
    EXPECT_EQ(Flags(), qvtest::fout);
    // The unknown LX takes no slot, not even a 0: L1 and L3 stand next to each other and the count
    // is 2.
    EXPECT_EQ(Storeys(m), (std::vector<int>{l1, l3}));
    // A composition at fault keeps its text: the next reading finds the same fault.
    EXPECT_EQ(qv::brandruimtes[m].samenstelling, "L3 + LX + L1");
    // This reading starts from the list just made. Two storeys again, not four, shows that the
    // list is rebuilt and not extended.
    qv::LeesSamenstelling(m);
    EXPECT_EQ(Storeys(m), (std::vector<int>{l1, l3}));
}

TEST_F(CompartmentLimits, OnlyMultiStoreyCompartmentsAreRead) {
    Room("L1", 0, 3);
    const int b = Room("B", 0, 3);
    // LX does not exist and would be reported if this text were read. Silence therefore shows that
    // the kind, here the default "brandruimte", is tested before the text is taken apart.
    qv::brandruimtes[b].samenstelling = "L1 + LX";
    qv::LeesSamenstelling(b);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(qv::brandruimtes[b].nrCombiBranden, 0);
}

struct GrensCase {
    std::string soort, versie;
    double bH, bd, bb, Vref;
    // The expected lines in the order in which the check gives them; empty means that the row is
    // within its limits.
    std::vector<std::string> meldingen;
    std::vector<bool> vlaggen;
};

// Kind and edition choose the height limit: 15 m for "industrie" and for NEN6060_OVERIG, 6 m for a
// "brandruimte" under NEN6068_2016. The "industrie" rows carry 99, 99 and 999 in the other fields
// and stay silent about them. A value on the limit is allowed: 15 passes and 16 does not, 20 and
// 240 pass while 19 and 241 do not.
TEST_F(CompartmentLimits, LimitsOfTheEdition) {
    const std::vector<GrensCase> cases = {
        {"industrie",
         "NEN6068_2016",
         16,
         99,
         99,
         999,
         {"Hoogte van de brandruimte K is groter dan 15 m "},
         qvtest::waarschuwing},
        {"industrie", "NEN6068_2016", 15, 99, 99, 999, {}, qvtest::geen},
        {"brandruimte",
         "NEN6060_OVERIG",
         15.5,
         1,
         1,
         60,
         {"Hoogte brandruimte K groter dan  15 m"},
         qvtest::waarschuwing},
        {"brandruimte", "NEN6068_2016", 6.5, 1, 1, 60, {"Hoogte brandruimte K groter dan 6m"}, qvtest::waarschuwing},
        {"brandruimte",
         "NEN6068_2016",
         3,
         25.5,
         31,
         60,
         {"K heeft een diepte groter dan 25m", "K heeft een breedte groter dan 30,5m"},
         qvtest::waarschuwing},
        {"brandruimte", "NEN6068_2016", 3, 1, 1, 20, {}, qvtest::geen},
        {"brandruimte", "NEN6068_2016", 3, 1, 1, 240, {}, qvtest::geen},
        {"brandruimte",
         "NEN6068_2016",
         3,
         1,
         1,
         19,
         {"K: WBO (eis) moet tussen 20 en 240 liggen "},
         qvtest::buitennorm},
        {"brandruimte",
         "NEN6068_2016",
         3,
         1,
         1,
         241,
         {"K: WBO (eis) moet tussen 20 en 240 liggen "},
         qvtest::buitennorm},
    };
    for (const GrensCase& c : cases) {
        // Without a fresh start the lines of earlier rows would add up and the model would hold
        // more than one K.
        ClearReports();
        qvtest::ResetModel();
        // The expected text "30,5m" depends on this separator.
        qv::os::SetDecimalSeparator(',');
        qv::rekenopties.versie = c.versie;
        qv::maxhoogte15 = 15;
        qv::maxbrandruimtehoogte = 6;
        qv::maxdiepte = 25;
        qv::maxbreedte = 30.5;
        const int k = Room("K", 0, c.bH, c.soort);
        qv::brandruimtes[k].bd = c.bd;
        qv::brandruimtes[k].bb = c.bb;
        qv::brandruimtes[k].Vref = c.Vref;
        qv::CheckBrandruimteGrenzen(k);
        SCOPED_TRACE(c.soort + " " + std::to_string(c.bH) + " " + std::to_string(c.Vref));
        EXPECT_EQ(Lines(), c.meldingen);
        EXPECT_EQ(Flags(), c.vlaggen);
        // Records count from 1. The loop does nothing for a silent row and covers two records for
        // the row with 25.5 and 31.
        for (int i = 1; i <= qv::nrfouten; ++i) {
            EXPECT_EQ(qv::fouten[i].brandruimte, k);
        }
    }
}

TEST_F(CompartmentLimits, MultiStoreyHeightAndFit) {
    qv::maxbrandruimtehoogte = 6;
    qv::maxdiepte = qv::maxbreedte = 100;
    const int l1 = Room("L1", 0, 3);
    // L2 runs from 3 to 8.001, which is exactly the top of M below.
    const int l2 = Room("L2", 3, 5.001);
    const int m = Room("M", 0, 8.001, "brandruimte(2/3laags)");
    qv::brandruimtes[m].CombiBranden = {0, l1, l2};
    qv::brandruimtes[m].nrCombiBranden = 2;
    // M is higher than the 6 m set above and still gives no message, so a multi-storey compartment
    // is not held to that limit the way a single storey is.
    qv::CheckBrandruimteGrenzen(m);
    EXPECT_TRUE(Lines().empty());

    // One millimetre more brings the height message. With the floor at 0.5 the top comes to 8.502,
    // against 8.001 for L2.
    qv::brandruimtes[m].bH = 8.002;
    qv::brandruimtes[m].nivo = 0.5; // bottom above L1's floor, top above L2's
    qv::CheckBrandruimteGrenzen(m);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Hoogte brandruimte M te groot!",
                           "Onderzijde/nivo meerlaagse brandruimte \"M\" valt niet samen met onderzijde van de "
                           "onderste bouwlaag!",
                           "Bovenzijde meerlaagse brandruimte \"M\" (nivo+hoogte) valt niet binnen de bovenste "
                           "bouwlaag!"}));
    EXPECT_EQ(Flags(), qvtest::waarschuwing);
}

TEST_F(CompartmentLimits, SubCompartmentWithinOneMillimetre) {
    qv::maxbrandruimtehoogte = qv::maxdiepte = qv::maxbreedte = 100;
    Room("A", 0, 3);
    // The part before the # names the main compartment, here A. The level is half a millimetre
    // off, within the tolerance.
    const int s = Room("A#S", 0.0005, 3);
    qv::CheckBrandruimteGrenzen(s);
    EXPECT_TRUE(Lines().empty());

    qv::brandruimtes[s].nivo = 0.002;
    // Level and height now both differ, by 0.002 and 0.5, yet one line is expected: the differing
    // fields are gathered into a single message.
    qv::brandruimtes[s].bH = 2.5;
    qv::CheckBrandruimteGrenzen(s);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"Brandruimte A#S  is een subcompartiment, maar nivo ;hoogte ; verschilt "
                                       "van het hoofdcompartiment A"});
    EXPECT_EQ(Flags(), qvtest::buitennorm);

    ClearReports();
    const int x = Room("X#S", 0, 3);
    qv::CheckBrandruimteGrenzen(x);
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "X#S  is een subcompartiment (# in naam), maar het hoofdcompartiment X bestaat niet!"});
}

TEST_F(CompartmentLimits, CompartmentAgainstItsFacadeHeights) {
    // Facade G1 spans 0.99 to 2.99; G10 and G11 must not count as G1.
    const int g1 = qvtest::AddFacade("G1", 0, 0, 4, 0, 2.0, 0.99);
    const int g10 = qvtest::AddFacade("G10", 4, 0, 4, -4, 9, 0);
    const int g11 = qvtest::AddFacade("G11", 4, -4, 0, -4, 9, 0);
    const int a = qvtest::AddCompartment("A", {g10, g11}, 1.0, 2.0);
    // B runs from 1.00 to 3.00, so its top is 0.01 above G1's and is still accepted; 0.011 further
    // on is not.
    const int b = qvtest::AddCompartment("B", {g1}, 1.0, 2.0);
    qv::CheckGevelsHoogte23Laags(a);
    qv::CheckGevelsHoogte23Laags(b);
    EXPECT_TRUE(Lines().empty());

    qv::brandruimtes[b].bH = 2.031;  // top 0.011 above G1's
    qv::brandruimtes[b].nivo = 0.97; // floor 0.02 below G1's bottom
    qv::CheckGevelsHoogte23Laags(b);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Brandruimte B steekt uit boven G1", "Brandruimte B steekt uit onder G1"}));
    EXPECT_EQ(Flags(), qvtest::fout);
    EXPECT_EQ(qv::fouten[1].gevel, g1);
    EXPECT_EQ(qv::fouten[1].brandruimte, b);

    ClearReports();
    // M runs from 3 to 9. G1 ends at 2.99 and shares no height with it, while G10 runs from 0 to 9
    // and is not reported.
    const int m = qvtest::AddCompartment("M", {g1, g10}, 3.0, 6.0, "brandruimte(2/3laags)");
    qv::CheckGevelsHoogte23Laags(m);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Gevel G1 valt vertikaal buiten brandruimte M"});
}

TEST_F(CompartmentLimits, StoreysShareRequirementAndReduction) {
    const int l1 = Room("L1", 0, 3);
    const int l2 = Room("L2", 3, 3);
    const int m = Room("M", 0, 6, "brandruimte(2/3laags)");
    qv::brandruimtes[l2].Vref = 90;
    // L1 alone has the reduction and L2 alone has 90 against the 60 of the others, so each storey
    // breaks one rule and is named once.
    qv::brandruimtes[l1].reductie = true;
    qv::brandruimtes[m].CombiBranden = {0, l1, l2};
    qv::brandruimtes[m].nrCombiBranden = 2;
    qv::CheckSamengesteldeBrandruimten(m);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "De samenstellende delen van 2/3brandruimte \"M\" moeten allemaal identiek qua \"gereduceerde "
                  "brand\" zijn. Brandruimte \"L1\" wijkt af. Pas het model aan",
                  "De samenstellende delen van 2/3brandruimte \"M\" moeten dezelfde wbo-eis hebben. "
                  "Brandruimte \"L2\" wijkt af. Pas het model aan"}));
    EXPECT_EQ(Flags(), qvtest::fout);
    // The check also writes to the model: the highest storey and M itself are marked
    // DakCompartiment, the lower storey is not, even when messages were given.
    EXPECT_FALSE(qv::brandruimtes[l1].DakCompartiment);
    EXPECT_TRUE(qv::brandruimtes[l2].DakCompartiment);
    EXPECT_TRUE(qv::brandruimtes[m].DakCompartiment);
}

TEST_F(CompartmentLimits, AliasMessagesNameTheCompartments) {
    const int a = Room("A", 0, 3);
    Room("Kantoor", 0, 3);
    const int c = Room("C", 0, 6, "brandruimte(2/3laags)");
    // Differs from the name "Kantoor" in case only and still counts as equal to it.
    qv::brandruimtes[a].alias = "kantoor";
    qv::brandruimtes[c].alias = "kantoor";
    qv::brandruimtes[c].samenstelling = " A + L2 ";
    FillList(10000);
    qv::CheckSamengesteldeBrandruimten(a);
    // Listed or not, every message of this check sets ernstfout.
    EXPECT_EQ(Flags(), qvtest::fout);

    ClearReports();
    qv::CheckSamengesteldeBrandruimten(a);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Aliasnaam kantoor van brandruimte A  is gelijk aan de naam van brandruimte  Kantoor pas "
                           "het model aan",
                           "Aliasnaam: kantoor van brandruimte A komt voor in de verdiepingen van brandruimte  C. Pas "
                           "het model aan ",
                           // Every other alias that is another compartment's name, with its own compartment.
                           "Aliasnaam kantoor van brandruimte C  is gelijk aan de naam van brandruimte  Kantoor pas "
                           "het model aan"}));
    EXPECT_EQ(qv::fouten[1].brandruimte, a);
    // The check was called for A, but this record belongs to C, because the aliases of the other
    // compartments are walked as well.
    EXPECT_EQ(qv::fouten[3].brandruimte, c);
}

TEST_F(CompartmentLimits, FullListDropsTheMessagesButSetsTheFlags) {
    qv::maxbrandruimtehoogte = qv::maxdiepte = qv::maxbreedte = 2;
    qv::rekenopties.versie = "NEN6068_2016";
    const int g1 = qvtest::AddFacade("G1", 0, 0, 4, 0, 1.0);
    const int k = qvtest::AddCompartment("K", {g1}, 0, 3);
    qv::brandruimtes[k].bd = qv::brandruimtes[k].bb = 5;
    const int m = Room("M", 0, 6, "brandruimte(2/3laags)");
    qv::brandruimtes[m].samenstelling = "LX";
    FillList(10000);
    qv::CheckBrandruimteGrenzen(k);
    qv::CheckGevelsHoogte23Laags(k);
    qv::LeesSamenstelling(m);
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    // FillList adds lines without records, and a dropped message adds no record either.
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true}));

    ClearReports();
    // One place is left: the next message fills it and gets the only record.
    FillList(9999);
    qv::CheckGevelsHoogte23Laags(k);
    EXPECT_EQ(Lines().back(), "Brandruimte K steekt uit boven G1");
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    EXPECT_EQ(qv::nrfouten, 1);
}

} // namespace
