// The dimension checks: each test's limit, message and flags, the silent repair of a negative wall thickness, the
// sub-compartment tests and the vertical facades of "industrie" rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/dimensionchecks.h"
#include "model/declaratie.h"

namespace {

using qvtest::CheckTest;

// The fixture adds nothing to CheckTest. Most checks here take no argument and walk the whole
// model, so a test sets up just the facades, openings or compartments it wants judged;
// CheckGevelsVertikaal is the exception and takes one compartment. Results are read back as lines,
// flags and records in qv::fouten, counted from 1.
class DimensionChecks : public CheckTest {};

struct GevelCase {
    // Lengths in metres. The angle is given in degrees and turned into radians when the row is
    // applied.
    double hoogte, breed, omhoog, wanddikte, alfaGraden;
    std::vector<std::string> meldingen;
    std::vector<bool> vlaggen;
};

// The first row puts every size on its limit at once (0.1, 0.01, -8, 0.5 and 15 degrees) and stays
// silent, so the limits themselves are allowed. The angle counts from the vertical: 15 leaves 75
// with the horizontal and passes, 15.1 leaves 74.9 and does not, and a negative angle is refused
// too. The last row breaks two limits and expects two lines, height before width.
TEST_F(DimensionChecks, FacadeLimitsAndMessages) {
    qv::mingevelhelling = 75;
    const std::string helling = "Helling van gevel G met horizontaal mag niet minder dan 75.0 graden bedragen ";
    const std::vector<GevelCase> cases = {
        {0.1, 0.01, -8, 0.5, 15, {}, qvtest::geen},
        {0.0999, 1, 0, 0, 0, {"Hoogte van gevel G is te klein "}, qvtest::fout},
        {3, 0.0099, 0, 0, 0, {"Breedte van gevel G is te klein "}, qvtest::fout},
        // Exactly 10 mm between corners typed to the millimetre, a rounding below 0.01; and the nearest width under
        // 10 mm such corners can give (7 by 7 mm).
        {3, 5.010 - 5.000, 0, 0, 0, {}, qvtest::geen},
        {3, std::hypot(0.007, 0.007), 0, 0, 0, {"Breedte van gevel G is te klein "}, qvtest::fout},
        {3, 1, -8.01, 0, 0, {"Omhoog van gevel G is lager dan -8 m  "}, qvtest::waarschuwing},
        {3, 1, 0, -0.2, 0, {}, qvtest::geen},
        {3, 1, 0, 0.51, 0, {"Wanddikte van gevel G mag niet groter zijn dan 0.5"}, qvtest::waarschuwing},
        {3, 1, 0, 0, 15.1, {helling}, qvtest::buitennormEnFout},
        {3, 1, 0, 0, -1, {helling}, qvtest::buitennormEnFout},
        {0.05, 0.001, 0, 0, 0, {"Hoogte van gevel G is te klein ", "Breedte van gevel G is te klein "}, qvtest::fout},
    };
    for (const GevelCase& c : cases) {
        ClearReports();
        qvtest::ResetModel();
        // Set again after the reset, so that each row is judged against 75 whatever the reset does
        // to it.
        qv::mingevelhelling = 75;
        // An ordinary facade is added first and its fields are then overwritten, so the width
        // under test need not agree with the corners 1 m apart.
        const int g = qvtest::AddFacade("G", 0, 0, 1, 0, 3);
        qv::gevels[g].hoogte = c.hoogte;
        qv::gevels[g].breed = c.breed;
        qv::gevels[g].omhoog = c.omhoog;
        qv::gevels[g].wanddikte = c.wanddikte;
        // For example, 15 degrees becomes about 0.2618 rad.
        qv::gevels[g].alfa = c.alfaGraden * std::numbers::pi / 180.0;
        qv::CheckGevelMaten();
        SCOPED_TRACE(c.hoogte + c.breed + c.omhoog + c.wanddikte + c.alfaGraden);
        EXPECT_EQ(Lines(), c.meldingen);
        EXPECT_EQ(Flags(), c.vlaggen);
        // For the row with -0.2 this is the real test: no message is given, but the check must
        // have raised the thickness to zero or more. The other rows satisfy it from the start.
        EXPECT_GE(qv::gevels[g].wanddikte, 0.0);
        // A silent row has no first record to look at.
        if (!c.meldingen.empty()) {
            EXPECT_EQ(qv::fouten[1].gevel, g);
        }
    }
}

TEST_F(DimensionChecks, NumbersInMessagesFollowTheLocale) {
    qv::os::SetDecimalSeparator(',');
    // A limit with a fraction shows the separator in the text. The 30 degrees set below leave 60
    // with the horizontal, under 72.5.
    qv::mingevelhelling = 72.5;
    const int g = qvtest::AddFacade("G", 0, 0, 1, 0, 3);
    qv::gevels[g].wanddikte = 0.6;
    qv::gevels[g].alfa = 30 * std::numbers::pi / 180.0;
    qv::CheckGevelMaten();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Wanddikte van gevel G mag niet groter zijn dan 0,5",
                           "Helling van gevel G met horizontaal mag niet minder dan 72,5 graden bedragen "}));
}

TEST_F(DimensionChecks, FullListDropsTheMessageButSetsTheFlag) {
    // A height of 0.05 is under the minimum of 0.1 and is the one fault in this model, so exactly
    // one message is at stake.
    const int g = qvtest::AddFacade("G", 0, 0, 1, 0, 0.05);
    FillList(10000);
    qv::CheckGevelMaten();
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(Flags(), qvtest::fout);

    ClearReports();
    // One place is left, so the same fault is now listed and gets its record.
    FillList(9999);
    qv::CheckGevelMaten();
    EXPECT_EQ(Lines().back(), "Hoogte van gevel G is te klein ");
    // Stops the test here if there is no record, before the next line reads it.
    ASSERT_EQ(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].gevel, g);
}

struct OpeningCase {
    std::string naam;
    double hi, omhoog, wi;
    std::vector<std::string> meldingen;
    std::vector<bool> vlaggen;
};

// Zero is allowed for all three sizes; just a value below zero is reported. The second row has
// three negative sizes but no name, and an opening without a name is passed over.
TEST_F(DimensionChecks, OpeningLimitsAndMessages) {
    const std::vector<OpeningCase> cases = {
        {"R", 0, 0, 0, {}, qvtest::geen},
        {"", -1, -1, -1, {}, qvtest::geen},
        {"R", -0.1, 0, 0, {"Hoogte van opening R is te klein "}, qvtest::buitennormEnFout},
        {"R", 0, -0.1, 0, {"Omhoog van opening R is te klein "}, qvtest::buitennorm},
        {"R", 0, 0, -0.1, {"Breedte van opening R is te klein "}, qvtest::buitennorm},
    };
    for (const OpeningCase& c : cases) {
        ClearReports();
        qv::nropeningen = 1;
        // Two entries for one opening: slot 0 is padding, as openings count from 1.
        qv::openingen.assign(2, qv::TOpening{});
        qv::openingen[1].name = c.naam;
        // The sizes as typed; the conversion raises a height below zero before the check runs.
        qv::openingen[1].gridhoogte = c.hi;
        // For the row with -0.1 this gives 0.001, which is no longer negative. The expected height
        // message can therefore come only from gridhoogte.
        qv::openingen[1].hi = std::max(c.hi, 0.001);
        qv::openingen[1].omhoog = c.omhoog;
        qv::openingen[1].wi_ori = c.wi;
        qv::CheckOpeningMaten();
        // The weights 1, 2 and 4 keep the rows apart in the trace: -0.1, -0.2 and -0.4 for the
        // three faults.
        SCOPED_TRACE(c.naam + std::to_string(c.hi + 2 * c.omhoog + 4 * c.wi));
        EXPECT_EQ(Lines(), c.meldingen);
        EXPECT_EQ(Flags(), c.vlaggen);
        if (!c.meldingen.empty()) {
            EXPECT_EQ(qv::fouten[1].opening, 1);
        }
    }
}

// There is no column for flags, because each message here raises the same one; the test derives
// the flags from whether a message is expected.
struct RuimteCase {
    double bH, plafond, Vref, bd, bb;
    std::vector<std::string> meldingen;
};

// A height of 0.4 passes and 0.39 does not; the other fields may be zero but not negative. A
// negative bd and a negative bb give the same message. Texts are compared literally, spaces
// included.
TEST_F(DimensionChecks, CompartmentLimitsAndMessages) {
    const std::vector<RuimteCase> cases = {
        {0.4, 0, 0, 0, 0, {}},
        {0.39, 0, 0, 0, 0, {"Hoogte brandruimte K is te klein (<0.4 m) "}},
        {3, -0.1, 0, 0, 0, {"Dikte plafond van Kis negatief "}},
        {3, 0, -1, 0, 0, {"Wbo-eis van Kis negatief... "}},
        {3, 0, 0, -1, 5, {"Breedte en diepte van Kmoeten pos zijn "}},
        {3, 0, 0, 5, -1, {"Breedte en diepte van Kmoeten pos zijn "}},
    };
    for (const RuimteCase& c : cases) {
        ClearReports();
        qvtest::ResetModel();
        const int b = qvtest::AddRingCompartment("K", qvtest::SquareCcw(4), 0, 3);
        qv::brandruimtes[b].bH = c.bH;
        qv::brandruimtes[b].plafond = c.plafond;
        qv::brandruimtes[b].Vref = c.Vref;
        qv::brandruimtes[b].bd = c.bd;
        qv::brandruimtes[b].bb = c.bb;
        qv::CheckBrandruimteMaten();
        SCOPED_TRACE(c.meldingen.empty() ? "ok" : c.meldingen[0]);
        EXPECT_EQ(Lines(), c.meldingen);
        // No message means no flag at all, and any message means the one for buitennorm.
        EXPECT_EQ(Flags(), c.meldingen.empty() ? qvtest::geen : qvtest::buitennorm);
        if (!c.meldingen.empty()) {
            EXPECT_EQ(qv::fouten[1].brandruimte, b);
        }
    }
}

struct SubCase {
    std::string soort;
    double bH, plafond, nivo;
    std::vector<std::string> meldingen;
    std::vector<bool> vlaggen;
};

// The main compartment A has level 0, height 3 and ceiling 0.2, and each row is compared with
// that. The "vide" row and the row without a kind differ in level and height and are still passed
// over. The patio row gives the ceiling message alone, although its height of 3.1 is not 3 either.
TEST_F(DimensionChecks, SubCompartmentsAgainstTheirMain) {
    const std::vector<SubCase> cases = {
        {"brandruimte", 3, 0.2, 0, {}, qvtest::geen},
        {"vide", 5, 0.2, 1, {}, qvtest::geen},
        {"", 5, 0.2, 1, {}, qvtest::geen},
        {"brandruimte",
         3.5,
         0.2,
         0,
         {"3#2# Hoogte van subcompartiment A#S komt niet overeen met hoofdcompartiment A"},
         qvtest::fout},
        {"patio",
         3.1,
         0.1,
         0,
         {"3#2# Plafond dikte van patio A#S komt niet overeen met hoofdcompartiment A pas model aan"},
         qvtest::fout},
        {"brandruimte",
         3,
         0.2,
         0.5,
         {"3#2# Nivo van subcompartiment A#S komt niet overeen met hoofdcompartiment A"},
         qvtest::buitennormEnFout},
    };
    for (const SubCase& c : cases) {
        ClearReports();
        qvtest::ResetModel();
        const int a = qvtest::AddRingCompartment("A", qvtest::SquareCcw(10), 0, 3);
        qv::brandruimtes[a].plafond = 0.2;
        const int s = qvtest::AddRingCompartment("A#S", qvtest::SquareCcw(2), c.nivo, c.bH, 0, c.soort);
        qv::brandruimtes[s].plafond = c.plafond;
        qv::CheckSubcompartimenten();
        SCOPED_TRACE(c.soort + std::to_string(c.bH));
        EXPECT_EQ(Lines(), c.meldingen);
        EXPECT_EQ(Flags(), c.vlaggen);
        if (!c.meldingen.empty()) {
            // The record points to the subcompartment, not to the main one.
            EXPECT_EQ(qv::fouten[1].brandruimte, s);
        }
    }
}

TEST_F(DimensionChecks, MissingMainCompartmentEndsTheTests) {
    const int s = qvtest::AddRingCompartment("X#S", qvtest::SquareCcw(2), 7, 9);
    // This row number comes back as the 5 in the "3#5#" before the message.
    qv::brandruimtes[s].gridindex = 5;
    qv::CheckSubcompartimenten();
    // Level 7 and height 9 bring no further lines: without a main compartment there is nothing to
    // compare them with.
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"3#5# Hoofdcompartiment X van subcompartiment X#S bestaat (nog) niet "});
    EXPECT_EQ(Flags(), qvtest::fout);
}

TEST_F(DimensionChecks, SubCompartmentFlagsWhenTheListIsFull) {
    qvtest::AddRingCompartment("A", qvtest::SquareCcw(10), 0, 3);
    // A level of 0.5 against 0 is the fault that gives both flags in the table above when its
    // message can be listed.
    qvtest::AddRingCompartment("A#S", qvtest::SquareCcw(2), 0.5, 3);
    FillList(10000);
    qv::CheckSubcompartimenten();
    // The level test's ernstbuitennorm is set anyway; ernstfout only for a message that was listed.
    EXPECT_EQ(Flags(), qvtest::buitennorm);
    EXPECT_EQ(qv::nrfouten, 0);
}

TEST_F(DimensionChecks, IndustrieFacadesMustBeVertical) {
    const int g1 = qvtest::AddFacade("G1", 0, 0, 4, 0, 3, 0, 0, 80);
    const int g2 = qvtest::AddFacade("G2", 4, 0, 4, -4, 3);
    // New compartments are added at the end and count from 1, so this is the index that the next
    // one gets.
    const int i = qv::nrbrandruimten + 1;
    qvtest::AddCompartment("I", {g1, g2, g1}, 0, 3, "industrie");
    const int b = qvtest::AddCompartment("B", {g1, g2}, 0, 3, "brandruimte");
    // B holds the same tilted G1 and stays silent, so the rule depends on the kind of the room.
    qv::CheckGevelsVertikaal(b);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), qvtest::geen);

    qv::CheckGevelsVertikaal(i);
    const std::string m = "Gevel G1van ruimte I moet vertikaal staan: helling 90 graden";
    EXPECT_EQ(Lines(), (std::vector<std::string>{m})); // G1 twice in the ring: one fault, one line
    EXPECT_EQ(Flags(), qvtest::fout);
    ASSERT_EQ(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].gevel, g1);
    EXPECT_EQ(qv::fouten[1].brandruimte, i);
}

} // namespace
