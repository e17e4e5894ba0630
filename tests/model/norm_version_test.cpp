// Rules and limits of the standard editions: which word of an edition text decides, and which limits it sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/tempdir.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace {

// One row gives the text passed to SelectNormVersion and what rekenopties must hold afterwards.
// versie can be shorter than text: "NEN6068_2020SEMI" ends up as "NEN6068_2020".
struct RuleCase {
    const char* text;
    int jaartal;
    const char* versie;
    bool calc_neutraal, eff_diepte, hin_max3, Lawmodel;
};

// Two rows depend on which word wins. "NEN6068_2001_2020" contains two years and must give 2001
// with every switch off, and "NEN6058_COMPACT" must not be cut down to the "NEN6058" it also
// contains.
const RuleCase ruleCases[] = {
    {"NEN6068_2001", 2001, "NEN6068_2001", false, false, false, false},
    {"NEN6068_2004", 2004, "NEN6068_2004", true, true, true, false},
    {"NEN6068_2008", 2008, "NEN6068_2008", true, true, true, false},
    {"NEN6068_2016", 2016, "NEN6068_2016", true, true, true, false},
    {"NEN6068_2020", 2020, "NEN6068_2020", true, true, true, false},
    {"NEN6068_2020SEMI", 2020, "NEN6068_2020", true, true, true, false},
    {"NEN6068_2001_2020", 2001, "NEN6068_2001", false, false, false, false},
    {"INFOMIL_NC", 2016, "INFOMIL_NC", false, false, false, false},
    {"INFOMIL_C", 2016, "INFOMIL_C", false, false, false, false},
    {"NEN6058_COMPACT", 2020, "NEN6058_COMPACT", false, false, false, false},
    {"NEN6058", 2020, "NEN6058", false, false, false, false},
    {"HESKESTAD", 2020, "HESKESTAD", false, false, false, false},
    {"NEN6079", 2020, "NEN6079", false, false, false, false},
    {"NEN6060_INDUSTRIE", 2020, "NEN6060_INDUSTRIE", false, false, false, false},
    {"LAW*X", 0, "LAW*X", true, true, true, true},
    {"EC2F", 0, "EC2F", true, true, true, false},
    {"EC2G", 0, "EC2G", true, true, true, false},
};

class NormVersion : public ::testing::Test {
protected:
    void SetUp() override {
        // Keep the user data folder that InitDeclaratie creates out of the home folder.
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        // The options and limits are globals shared by all tests in a process. LimitsStartAtZero
        // needs them back at zero after this call, even when an earlier test selected an edition.
        qv::InitDeclaratie();
    }
    qvtest::TempDir data_;
};

TEST_F(NormVersion, FirstContainedWordDecidesTheRules) {
    for (const RuleCase& c : ruleCases) {
        SCOPED_TRACE(c.text);
        // Start from the opposite switches so that every field must be written.
        qv::rekenopties = qv::Trekenopties{};
        // No row expects -1, whereas 0 is the expected year of the LAW*X, EC2F and EC2G rows, so a
        // year left unwritten fails in those rows too.
        qv::rekenopties.jaartal = -1;
        qv::rekenopties.calc_neutraal = !c.calc_neutraal;
        qv::rekenopties.eff_diepte = !c.eff_diepte;
        qv::rekenopties.hin_max3 = !c.hin_max3;
        qv::rekenopties.Lawmodel = !c.Lawmodel;
        qv::SelectNormVersion(c.text, true);
        EXPECT_EQ(qv::rekenopties.jaartal, c.jaartal);
        EXPECT_EQ(qv::rekenopties.versie, c.versie);
        EXPECT_EQ(qv::rekenopties.calc_neutraal, c.calc_neutraal);
        EXPECT_EQ(qv::rekenopties.eff_diepte, c.eff_diepte);
        EXPECT_EQ(qv::rekenopties.hin_max3, c.hin_max3);
        EXPECT_EQ(qv::rekenopties.Lawmodel, c.Lawmodel);
        // semidicht follows the second argument and not the text, so it is true in rows without
        // SEMI as well.
        EXPECT_TRUE(qv::rekenopties.semidicht);
    }
}

TEST_F(NormVersion, TextWithoutKnownWordClearsVersieAndKeepsTheRest) {
    // Gives the options known values that differ from what the loop passes: year 2016, switches on
    // and semidicht true.
    qv::SelectNormVersion("NEN6068_2016", true);
    // The lower-case words show that matching is case-sensitive: "ec2g" is not taken for "EC2G".
    for (const char* text : {"", "ec2g", "law*", "ONBEKEND"}) {
        SCOPED_TRACE(text);
        qv::SelectNormVersion(text, false);
        EXPECT_EQ(qv::rekenopties.versie, "");
        EXPECT_EQ(qv::rekenopties.jaartal, 2016);
        EXPECT_TRUE(qv::rekenopties.calc_neutraal);
        EXPECT_TRUE(qv::rekenopties.hin_max3);
        // semidicht is written even when no word is recognised; it was true before the loop.
        EXPECT_FALSE(qv::rekenopties.semidicht);
    }
}

struct Limits {
    double raam, ruimte, breedte, diepte, effdiepte, minhelling, maxhelling;
};

// The order must match the fields of Limits. All are doubles, so two swapped values would still
// compile.
Limits CurrentLimits() {
    return {qv::maxraamhoogte, qv::maxbrandruimtehoogte, qv::maxbreedte,     qv::maxdiepte,
            qv::maxeffdiepte,  qv::mingevelhelling,      qv::maxgevelhelling};
}

void ExpectLimits(const Limits& want) {
    const Limits got = CurrentLimits();
    EXPECT_EQ(got.raam, want.raam);
    EXPECT_EQ(got.ruimte, want.ruimte);
    EXPECT_EQ(got.breedte, want.breedte);
    EXPECT_EQ(got.diepte, want.diepte);
    EXPECT_EQ(got.effdiepte, want.effdiepte);
    EXPECT_EQ(got.minhelling, want.minhelling);
    EXPECT_EQ(got.maxhelling, want.maxhelling);
    // Kept outside Limits because the expected value is 15 after every selection tested here.
    EXPECT_EQ(qv::maxhoogte15, 15.0);
}

TEST_F(NormVersion, LimitsStartAtZero) {
    const Limits l = CurrentLimits();
    EXPECT_EQ(l.raam + l.ruimte + l.breedte + l.diepte + l.effdiepte + l.minhelling + l.maxhelling, 0.0);
    EXPECT_EQ(qv::maxhoogte15, 0.0);
}

TEST_F(NormVersion, EachEditionSetsItsLimits) {
    struct Case {
        const char* text;
        Limits want; // starting from a 2020 selection
    } cases[] = {
        {"NEN6068_2001", {3, 5, 120, 20, 40, 75, 90}},
        {"NEN6068_2004", {6, 8, 999, 9999, 40, 75, 90}},
        {"NEN6068_2008", {6, 8, 999, 9999, 40, 75, 90}},
        {"NEN6068_2016", {8, 8, 999, 9999, 40, 30, 90}},
        {"NEN6068_2020", {8, 8, 999, 9999, 40, 25, 90}},
        {"LAW*", {6, 8, 120, 9999, 40, 30, 90}},
        {"EC2G", {5, 5, 70, 18, 40, 25, 90}},
        {"NEN6068_2001_2020", {8, 8, 999, 9999, 40, 25, 90}},
        {"NEN6060_OVERIG", {8, 8, 999, 9999, 40, 25, 90}},
        {"", {8, 8, 999, 9999, 40, 25, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every row starts from the 2020 limits, so a limit that an edition leaves alone shows the
        // 2020 value and not that of the previous row.
        qv::SetNormConstants("NEN6068_2020");
        // Cleared so that the 15 must be written again by each selection, including the one with
        // an empty text.
        qv::maxhoogte15 = 0;
        qv::SelectNormVersion(c.text, false);
        ExpectLimits(c.want);
    }
}

TEST_F(NormVersion, Edition2001KeepsThePreviousEffectiveDepth) {
    // A value that no edition in the table gives, so finding it afterwards proves that 2001 left
    // it alone.
    qv::maxeffdiepte = 12.5;
    qv::SetNormConstants("NEN6068_2001");
    ExpectLimits({3, 5, 120, 20, 12.5, 75, 90});
}

TEST_F(NormVersion, Ec2KeepsTheInclinationLimits) {
    qv::SetNormConstants("NEN6068_2016");
    qv::SetNormConstants("EC2F");
    // The minimum of 30 comes from 2016; after a 2020 selection the table above expects 25 for
    // EC2G.
    ExpectLimits({5, 5, 70, 18, 40, 30, 90});
}

} // namespace
