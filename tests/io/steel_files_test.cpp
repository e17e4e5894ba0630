// The steel tool's files read through the input screen: the element file with its nodes and bars, the temperature
// and result files with their per-line messages, hostile lines, unreadable files and the decimal separator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/inputfrm.h"
#include "forms/staal_form.h"
#include "io/staalbestanden.h"
#include "model/declaratie.h"
#include "model/staal.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace {

using namespace qv;

// QV_FIXTURES has to come from the build as a string. The closing slash lets the tests append a
// bare file name.
const std::string kFixtures = std::string(QV_FIXTURES) + "/io/staal/";

// Coordinates and temperatures are read from short decimal texts: 1e-12 only absorbs the text conversion.
constexpr double kTol = 1e-12;

// The readers under test write to global tables (staalknopen, staalstaven and their two counts)
// and are reached through the global forms. The fixture therefore rebuilds the forms and empties
// the tables around each test, so that no test depends on what another one read.
class SteelFiles : public ::testing::Test {
protected:
    // The order counts: the forms must exist before a helper uses staal_frm or inputform, and Leeg
    // runs after InitDeclaratie so that the tables start empty whatever that call puts in them.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        DestroyForms();
        CreateForms();
        InitDeclaratie();
        Leeg();
        // Dialog calls recorded while the forms were being built would otherwise show up in
        // Meldingen().
        ui::Headless().reset();
        // The user's separator is ","; every reader must leave it so.
        os::SetDecimalSeparator(',');
    }
    void TearDown() override {
        Leeg();
        // The separator is a setting of the whole process, so it goes back to "." for the tests
        // that run after this one.
        os::SetDecimalSeparator('.');
        DestroyForms();
    }
    // Assigning {} gives each node and bar its default values. The counts are separate variables
    // that do not follow the tables, so they are set to 0 as well.
    static void Leeg() {
        staalknopen = {};
        nrstaalknopen = 0;
        staalstaven = {};
        nrstaalregels = 0;
    }
    // A file of the test's own with these lines (LF ends).
    std::string Bestand(const std::string& naam, const std::vector<std::string>& regels) {
        const std::string pad = dir_.file(naam);
        // Binary mode keeps each line end a single LF on every platform.
        std::ofstream uit(pad, std::ios::binary);
        for (const std::string& r : regels)
            uit << r << '\n';
        // The stream is closed when it goes out of scope here, so the lines are on disk before the
        // caller hands the path to a reader.
        return pad;
    }
    // The steel window's chosen file, as its open dialog leaves it.
    static void Kies(const std::string& pad) {
        staal_frm->OpenDialog1.fileName = pad;
        staal_frm->OpenDialog1.files = {pad};
    }
    // The flag starts as false, so a reader that returns without setting it counts as failed.
    static bool Elementen(const std::string& pad) {
        Kies(pad);
        bool gelukt = false;
        inputform->read_staal(gelukt);
        return gelukt;
    }
    static bool Temperaturen(const std::string& pad) {
        Kies(pad);
        bool gelukt = false;
        inputform->read_staal_gegevens(gelukt);
        return gelukt;
    }
    // This reader opens its own file dialog, so the answer is scripted before the call instead of
    // being set with Kies.
    static bool Resultaten(const std::string& pad) {
        ui::Headless().scriptFiles({pad});
        bool gelukt = false;
        inputform->LeesStaalResultaat(gelukt);
        return gelukt;
    }
    // The recorded calls hold more than messages, file dialogs for instance, so they are filtered
    // by kind. The order stays that in which the messages were shown.
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> m;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    static void ExpectPunt(const TVectorj& p, double x, double y, double z) {
        EXPECT_NEAR(p.X, x, kTol);
        EXPECT_NEAR(p.Y, y, kTol);
        EXPECT_NEAR(p.Z, z, kTol);
    }

    // As members the folders exist before SetUp uses data_ and until after TearDown, so the forms
    // are destroyed while their data folder object is still alive.
    qvtest::TempDir data_{"qv_steel_data"};
    qvtest::TempDir dir_{"qv_steel"};
};

TEST_F(SteelFiles, ElementFileWithAHeadingOnLineSixReadsNodesAndBars) {
    // Line 3 looks like a node and the third line after "Staven" like a bar: both are passed over, as is the
    // heading on line 6 and the bar after "Excent".
    ASSERT_TRUE(Elementen(kFixtures + "elementen.txt"));
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_EQ(os::DecimalSeparator(), ',');
    // The count is the number of nodes read, not the highest node number: node 12 is filled while
    // the count is 4.
    EXPECT_EQ(nrstaalknopen, 4);
    // The file's second coordinate is stored negated, so a 0 there can become -0.0. The comparison
    // treats both zeros as equal.
    ExpectPunt(staalknopen[2], 6.0, 0.0, -0.0);
    ExpectPunt(staalknopen[3], 6.0, 3.25, 4.5); // X, minus Z, Y
    ExpectPunt(staalknopen[12], 1.5, 7.0, -2.0);
    ExpectPunt(staalknopen[4], 0.0, 0.0, 0.0);
    EXPECT_EQ(nrstaalregels, 3);
    // A bar stores its two node numbers and also the coordinates of those nodes: p1 equals node 12
    // and p2 equals node 3, as checked above.
    const Tstaalstaaf& s3 = staalstaven[3];
    EXPECT_EQ(s3.knoop1, 12);
    EXPECT_EQ(s3.knoop2, 3);
    ExpectPunt(s3.p1, 1.5, 7.0, -2.0);
    ExpectPunt(s3.p2, 6.0, 3.25, 4.5);
    EXPECT_EQ(staalstaven[1].knoop2, 2);
    EXPECT_EQ(staalstaven[9].knoop1, 0);
    // Bars are stored under their own number, and knoop1 == 0 marks a number for which no bar was
    // read.
    EXPECT_EQ(staalstaven[4].knoop1, 0);
}

// Bar 7 and node 40 do not occur in the file. They would survive a reader that only overwrote the
// entries it meets, so their zeros show that the old structure is dropped first.
TEST_F(SteelFiles, AnElementFileReplacesTheWholeStructure) {
    staalstaven[7].knoop1 = 5;
    staalstaven[7].Tgas = 800.0;
    staalknopen[40] = {1.0, 1.0, 1.0};
    nrstaalknopen = 9;
    nrstaalregels = 7;
    ASSERT_TRUE(Elementen(kFixtures + "elementen.txt"));
    EXPECT_EQ(staalstaven[7].knoop1, 0);
    EXPECT_EQ(staalstaven[7].Tgas, 0.0);
    ExpectPunt(staalknopen[40], 0.0, 0.0, 0.0);
    EXPECT_EQ(nrstaalknopen, 4);
    EXPECT_EQ(nrstaalregels, 3);
}

// A bad line costs one message but does not make the reading fail: the result is still true and
// the good lines are stored.
TEST_F(SteelFiles, ATemperatureLineAtPositionFourIsReportedAndLaterLinesAreRead) {
    ASSERT_TRUE(Temperaturen(kFixtures + "temperaturen.txt"));
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"lezen temperatuur bestand mislukt...."});
    EXPECT_EQ(os::DecimalSeparator(), ',');
    const Tstaalstaaf& s = staalstaven[1];
    // The eight values of a position go to entries 1..8.
    for (size_t k = 1; k <= 8; ++k) {
        EXPECT_NEAR(s.waarden[1][k], static_cast<double>(k), kTol);
        EXPECT_NEAR(s.waarden[2][k], k <= 4 ? 0.5 : 1.5, kTol);
    }
    EXPECT_EQ(s.waarden[1][0], 0.0);
    // The mean of a position's eight values: (1 + 2 + ... + 8) / 8 = 36 / 8 = 4.5. Position 2 has
    // four times 0.5 and four times 1.5, so 8 / 8 = 1.0.
    EXPECT_NEAR(s.waardengem[1], 4.5, kTol);
    EXPECT_NEAR(s.waardengem[2], 1.0, kTol);
    EXPECT_EQ(s.waardengem[3], 0.0);
    // A bar has one Tgas for all its positions, so each good line overwrites the value of the line
    // before.
    EXPECT_NEAR(s.Tgas, 700.5, kTol); // the last line read
}

TEST_F(SteelFiles, AResultFileFillsTheFourTemperaturesAfterTwoHeadLines) {
    ASSERT_TRUE(Resultaten(kFixtures + "resultaten.txt"));
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_EQ(os::DecimalSeparator(), ',');
    const Tstaalstaaf& s = staalstaven[1];
    EXPECT_NEAR(s.Tgas, 650.5, kTol);
    EXPECT_NEAR(s.Tpluim, 420.0, kTol);
    EXPECT_NEAR(s.Tstaal, 310.25, kTol);
    EXPECT_NEAR(s.knooptemp, 280.0, kTol);
    EXPECT_NEAR(staalstaven[3].knooptemp, 300.0, kTol);
}

TEST_F(SteelFiles, ACancelledResultDialogReadsNothing) {
    staalstaven[1].Tgas = 5.0;
    ui::Headless().scriptCancel();
    // Starts as true, so the false below can only come from the reader itself. The 5.0 in the
    // table serves the same purpose for the data.
    bool gelukt = true;
    inputform->LeesStaalResultaat(gelukt);
    EXPECT_FALSE(gelukt);
    EXPECT_EQ(staalstaven[1].Tgas, 5.0);
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(SteelFiles, HostileLinesArePassedOverOrReportedAndTheGoodLinesStillCount) {
    // More than a million digits, far beyond the largest double (about 1.8e308), so it tests both
    // the line length and the overflow of a number.
    const std::string lang(1 << 20, '7');
    // Element file: every bad node or bar line is passed over silently; a missing field does not read as 0.
    const std::string elementen = Bestand("e.txt", {"",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "5001 1.0 2.0 3.0",
                                                    "-1 1.0 2.0 3.0",
                                                    "5 1e999 2.0 3.0",
                                                    "99999999999 1.0 2.0 3.0",
                                                    "7 1.0 2.0",
                                                    lang + " 1 2 3",
                                                    "8 1.0 2.0 " + lang,
                                                    "6 1.5 2.5 3.5",
                                                    "Staven",
                                                    "",
                                                    "",
                                                    "",
                                                    "x 3001 6 6",
                                                    "x 1 6 5001",
                                                    "x 2 6",
                                                    "x 3 6 6 extra",
                                                    "x " + lang});
    ASSERT_TRUE(Elementen(elementen));
    EXPECT_TRUE(Meldingen().empty());
    // Only node 6 is left. The others fall out on a number outside the table (5001, -1,
    // 99999999999), a value too large for a double (1e999 and the long digits) or a missing
    // coordinate.
    EXPECT_EQ(nrstaalknopen, 1);
    // The file gives 1.5 2.5 3.5; the table holds the first, the third and the negated second
    // value.
    ExpectPunt(staalknopen[6], 1.5, 3.5, -2.5);
    ExpectPunt(staalknopen[7], 0.0, 0.0, 0.0);
    // Only bar 3 counts: the word "extra" after its nodes is ignored. Bar 3001 and node 5001 are
    // out of range, and bar 2 lacks its second node.
    EXPECT_EQ(nrstaalregels, 1);
    EXPECT_EQ(staalstaven[3].knoop1, 6);
    EXPECT_EQ(staalstaven[2].knoop1, 0);
    EXPECT_EQ(staalstaven[1].knoop1, 0);

    // Temperature and result files: bad lines are reported once per file (a wrong file chosen would otherwise bring
    // a message per line), the good ones are read.
    const std::string acht = " 1 1 1 1 1 1 1 1 ";
    // A line holds the bar, the position, eight values and Tgas; acht brings its own spaces at
    // both ends. Refused are bar 3001, position 0, a missing Tgas, 1e999 and the overlong number.
    // Only the last line, for position 3, is good.
    const std::string temperaturen =
        Bestand("t.txt", {"kop", "3001 1" + acht + "9", "2 0" + acht + "9", "2 1" + acht, "2 1 1e999 1 1 1 1 1 1 1 9",
                          "2 1" + acht + lang, "", "2 3" + acht + "123.25"});
    ASSERT_TRUE(Temperaturen(temperaturen));
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"lezen temperatuur bestand mislukt...."});
    EXPECT_NEAR(staalstaven[2].Tgas, 123.25, kTol);
    // The refused lines for position 1 leave nothing behind, although some of them hold eight good
    // values before the fault.
    EXPECT_EQ(staalstaven[2].waardengem[1], 0.0);

    // Without this the message of the temperature file would still be counted in the next check.
    ui::Headless().reset();
    const std::string resultaten =
        Bestand("r.txt", {"kop", "kop", "-1 1 2 3 4", "4 1 2 3", "4 1 2 3 x", "4 1 2 3 " + lang, "4 1 2 3 44.5"});
    ASSERT_TRUE(Resultaten(resultaten));
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"lezen resultaat bestand mislukt...."});
    EXPECT_NEAR(staalstaven[4].knooptemp, 44.5, kTol);
    EXPECT_EQ(os::DecimalSeparator(), ',');
}

TEST_F(SteelFiles, NumbersWithTheUsersSeparatorCountInTheTemperatureAndResultFilesOnly) {
    // The element file is a "." file; the other two take either separator.
    ASSERT_TRUE(Elementen(Bestand("e.txt", {"", "", "", "", "", "1 1,5 2 3", "2 1.5 2 3"})));
    // Node 1 is refused for its "1,5" and node 2 is read, even though the user's separator is ","
    // at that moment.
    EXPECT_EQ(nrstaalknopen, 1);
    // One line mixes "1,5" and "1.5", so the choice is made for each number and not for the file
    // as a whole.
    ASSERT_TRUE(Temperaturen(Bestand("t.txt", {"kop", "1 1 1,5 1.5 1 1 1 1 1 1 20,5"})));
    EXPECT_NEAR(staalstaven[1].waarden[1][1], 1.5, kTol);
    EXPECT_NEAR(staalstaven[1].waarden[1][2], 1.5, kTol);
    EXPECT_NEAR(staalstaven[1].Tgas, 20.5, kTol);
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_EQ(os::DecimalSeparator(), ',');
}

TEST_F(SteelFiles, AFileThatCannotBeReadShowsItsMessageAndLeavesTheTables) {
    ASSERT_TRUE(Elementen(kFixtures + "elementen.txt"));
    staalstaven[1].Tgas = 321.0;
    // The helpers are static, so a plain function pointer can hold each of them next to the
    // message its reader shows.
    struct Geval {
        bool (*lees)(const std::string&);
        const char* melding;
    };
    const Geval gevallen[] = {
        {&Elementen, "fout (102) opgetreden bij de invoer van het bestand, zie help-bestand"},
        {&Temperaturen, "fout (102) opgetreden bij de invoer van de file, zie help-file"},
        {&Resultaten, "fout (102) opgetreden bij de invoer van het bestand, zie help-file"},
    };
    for (const Geval& g : gevallen) {
        // A path that does not exist and a folder in place of a file: the second does exist but
        // cannot be read as one, and must end in the same message.
        for (const std::string& pad : {dir_.file("ontbreekt.txt"), dir_.path().string()}) {
            // The reset comes before g.lees, because Resultaten scripts its dialog answer inside
            // that call.
            ui::Headless().reset();
            EXPECT_FALSE(g.lees(pad)) << pad;
            EXPECT_EQ(Meldingen(), std::vector<std::string>{g.melding});
            EXPECT_EQ(nrstaalknopen, 4);
            EXPECT_EQ(nrstaalregels, 3);
            EXPECT_EQ(staalstaven[3].knoop1, 12);
            EXPECT_EQ(staalstaven[1].Tgas, 321.0);
        }
    }
}

// This separation is what keeps the tables intact when a file fails halfway: take a copy, read
// into it, and put it back only after success.
TEST_F(SteelFiles, TheReadersWorkOnACopyUntilTheWholeFileIsRead) {
    // The plain readers fill the copy they are given and leave the global tables alone.
    ASSERT_TRUE(Elementen(kFixtures + "elementen.txt"));
    const auto kopie = std::make_unique<StaalTabellen>();
    // The copy has to start from the current tables. Putting it back replaces them, and without
    // this step bar 3 would lose the nodes read from the element file.
    HaalStaalTabellen(*kopie);
    // The two empty strings stand for the head lines that this reader skips; the fourth value
    // after the bar number goes to knooptemp.
    LeesStaalResultaten({"", "", "3 1 2 3 4"}, *kopie, nullptr);
    EXPECT_EQ(staalstaven[3].knooptemp, 0.0);
    EXPECT_EQ(kopie->staven[3].knooptemp, 4.0);
    EXPECT_EQ(kopie->staven[3].knoop1, 12);
    ZetStaalTabellen(*kopie);
    EXPECT_EQ(staalstaven[3].knooptemp, 4.0);
}

} // namespace
