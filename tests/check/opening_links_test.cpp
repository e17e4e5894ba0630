// Opening ratio and link checks: slender burning windows and opening area before 2016, and openings linked to the
// alias of a combined compartment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/openinglinks.h"
#include "model/declaratie.h"

namespace {

using qvtest::CheckTest;

// Runs the ratio, area and link checks on a small global model and compares the report lines, the
// flags and the entries of fouten with the expected ones. The set-up builds compartment K under
// the 2012 edition; a test then adds openings or overwrites fields of K and calls a check. Model
// and reports are shared globals, so a test that changes the conditions halfway clears the reports
// first.
class OpeningLinks : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        b = qvtest::AddRingCompartment("K", qvtest::SquareCcw(5), 0, 3);
        qv::rekenopties.jaartal = 2012;
        qv::rekenopties.versie = "NEN6068_2012";
    }
    // Returns an index and not a reference, because the resize in a later call can move the
    // elements. Slot 0 is unused: the first opening gets index 1 in a vector of size 2.
    static int AddOpening(const std::string& naam, double wi, double hi, const std::string& brandruimte = "K") {
        const int i = ++qv::nropeningen;
        qv::openingen.resize(i + 1);
        qv::TOpening& o = qv::openingen[i];
        o.name = naam;
        o.wi = wi;
        o.hi = hi;
        o.flaming = true;
        o.b_name = brandruimte;
        o.g_index = 1;
        return i;
    }
    int b = 0;
};

// R2 has 1.5 / 0.35 = 4.29 and is reported; R4 has 2.0 / 0.5 = 4 and is not, so the limit is
// strict. R1 is steeper, but its area of 0.45 keeps it out. R3 and R5 have the size of R2 and drop
// out as not burning and as a roof opening.
TEST_F(OpeningLinks, SlenderBurningWindowsBefore2016) {
    AddOpening("R1", 0.3, 1.5);                 // ratio 5, area 0.45
    AddOpening("R0", 0.0, 1.5);                 // no width: skipped
    AddOpening("R4", 0.5, 2.0);                 // ratio exactly 4
    const int r2 = AddOpening("R2", 0.35, 1.5); // ratio 4.3, area 0.525
    const int r3 = AddOpening("R3", 0.35, 1.5);
    qv::openingen[r3].flaming = false;
    const int r5 = AddOpening("R5", 0.35, 1.5);
    qv::openingen[r5].dakopening = true;
    qv::CheckOpeningVerhouding(b);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Hoogte/breedte verhouding van opening R2 is te groot ( > 4 )"});
    EXPECT_EQ(Flags(), qvtest::waarschuwing);
    EXPECT_EQ(qv::fouten[1].opening, r2);

    // R2 is still in the model, so the silence comes from the year or the kind of compartment.
    // versie stays at the 2012 edition in both passes.
    for (const auto& [jaar, soort] :
         std::vector<std::pair<int, std::string>>{{2016, "brandruimte"}, {2012, "industrie"}}) {
        ClearReports();
        qv::rekenopties.jaartal = jaar;
        qv::brandruimtes[b].soort = soort;
        qv::CheckOpeningVerhouding(b);
        qv::brandruimtes[b].aw = 99;
        qv::CheckOpeningOppervlak(b);
        EXPECT_TRUE(Lines().empty()) << jaar << soort;
    }
}

// aw is measured against bd x bb, or against opp_eff when neutraal is set: 21 / (5 x 8) and 21 /
// 40 both give 52,5 %. Without neutraal, bd x bb is also compared with opp_eff, relative to
// opp_eff: 20 differs from 13.4 by 49.3 % and passes, from 13.3 by 50.4 % and is reported.
struct OppCase {
    bool neutraal;
    double aw, bd, bb, oppEff;
    std::vector<std::string> meldingen;
};

TEST_F(OpeningLinks, OpeningAreaAgainstFloorArea) {
    const std::string helft = "Oppervlakte aan gevel/dakopeningen van brandruimte K is groter dan 50% van de "
                              "vloeroppervlakte van deze brandruimte (= ";
    const std::string at = "Oppervlak At (=wand/plafond/vloer-ramen) brandruimte K: waarde obv B x D  (= ";
    const std::vector<OppCase> cases = {
        {false, 21, 5, 8, 40, {helft + "52,5 %) "}},
        {false, 20, 5, 8, 40, {}},
        {false, 1, 5, 4, 0, {at + "20 m2) wijkt meer dan 50% af van waarde obv omhullende gevels (= 0 m2)"}},
        {false, 1, 5, 4, 13.4, {}},
        {false, 1, 5, 4, 13.3, {at + "20 m2) wijkt meer dan 50% af van waarde obv omhullende gevels (= 13 m2)"}},
        {true, 21, 1, 1, 40, {helft + "52,5 %) "}},
        {true, 1, 5, 4, 0.5, {helft + "200,0 %) "}},
    };
    for (const OppCase& c : cases) {
        ClearReports();
        qv::os::SetDecimalSeparator(',');
        qv::rekenopties.calc_neutraal = c.neutraal;
        qv::Tbrandruimte& k = qv::brandruimtes[b];
        k.aw = c.aw;
        k.bd = c.bd;
        k.bb = c.bb;
        k.opp_eff = c.oppEff;
        qv::CheckOpeningOppervlak(b);
        SCOPED_TRACE(std::to_string(c.aw) + " " + std::to_string(c.oppEff));
        EXPECT_EQ(Lines(), c.meldingen);
        EXPECT_EQ(Flags(), c.meldingen.empty() ? qvtest::geen : qvtest::waarschuwing);
        for (int i = 1; i <= qv::nrfouten; ++i) {
            EXPECT_EQ(qv::fouten[i].brandruimte, b);
        }
    }
}

TEST_F(OpeningLinks, LawEditionsSkipTheAreaCheck) {
    qv::rekenopties.versie = "NEN6068_2012_law";
    qv::brandruimtes[b].aw = 99;
    qv::brandruimtes[b].bd = qv::brandruimtes[b].bb = 1;
    qv::CheckOpeningOppervlak(b);
    EXPECT_TRUE(Lines().empty());
}

// Direct names a member by its own name and is accepted. ViaAlias names the alias and is reported
// with M1, the first compartment that carries it. The opening without a name gives no line.
TEST_F(OpeningLinks, OpeningLinkedToACombinedCompartment) {
    const int m1 = qvtest::AddRingCompartment("M1", qvtest::SquareCcw(3), 0, 3);
    qvtest::AddRingCompartment("M2", qvtest::SquareCcw(3), 0, 3);
    qv::brandruimtes[m1].alias = "Samen";
    qv::brandruimtes[m1 + 1].alias = "Samen";
    AddOpening("Direct", 1, 1, "m2");
    const int o = AddOpening("ViaAlias", 1, 1, "SAMEN");
    // Differs from the 1 that AddOpening sets, so the facade in the report must come from this
    // opening.
    qv::openingen[o].g_index = 4;
    AddOpening("", 1, 1, "Samen");
    qv::CheckOpeningKoppelingSamengesteld();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Opening ViaAlias is gekoppeld aan samengestelde  brandruimte M1! "
                                                "Koppel de opening aan een enkelvoudige brandruimte"});
    EXPECT_EQ(Flags(), qvtest::buitennorm);
    EXPECT_EQ(qv::fouten[1].opening, o);
    EXPECT_EQ(qv::fouten[1].gevel, 4);
    EXPECT_EQ(qv::fouten[1].brandruimte, m1);
}

// A compartment over several storeys named by its own name, in any case, is refused as an alias is; the line is
// listed once however often the check runs.
TEST_F(OpeningLinks, OpeningLinkedToACompartmentOverSeveralStoreys) {
    const int m = qvtest::AddRingCompartment("Hal", qvtest::SquareCcw(3), 0, 6);
    qv::brandruimtes[m].soort = qv::soortMeerlaags;
    const int o = AddOpening("R_X", 1, 1, "hAL");
    qv::CheckOpeningKoppelingSamengesteld();
    qv::CheckOpeningKoppelingSamengesteld();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Opening R_X is gekoppeld aan samengestelde  brandruimte Hal! Koppel "
                                                "de opening aan een enkelvoudige brandruimte"});
    EXPECT_EQ(Flags(), qvtest::buitennorm);
    ASSERT_EQ(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].opening, o);
    EXPECT_EQ(qv::fouten[1].brandruimte, m);
    EXPECT_EQ(qv::SamengesteldGekoppeld(o), m);
}

// The list holds 10000 lines. At that size the three checks add neither a line nor an entry in
// fouten, yet their flags are set. With 9999 lines there is one place left: the link check, called
// first, takes it and the ratio message is dropped.
TEST_F(OpeningLinks, FullListDropsTheMessagesButSetsTheFlags) {
    qv::brandruimtes[b].aw = 99;
    qv::brandruimtes[b].bd = qv::brandruimtes[b].bb = 1;
    AddOpening("R2", 0.35, 1.5);
    AddOpening("ViaAlias", 1, 1, "Samen");
    qvtest::AddRingCompartment("M1", qvtest::SquareCcw(3), 0, 3);
    qv::brandruimtes[qv::nrbrandruimten].alias = "Samen";
    FillList(10000);
    qv::CheckOpeningVerhouding(b);
    qv::CheckOpeningOppervlak(b);
    qv::CheckOpeningKoppelingSamengesteld();
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false}));

    ClearReports();
    FillList(9999);
    qv::CheckOpeningKoppelingSamengesteld();
    qv::CheckOpeningVerhouding(b);
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    EXPECT_EQ(qv::nrfouten, 1);
}

} // namespace
