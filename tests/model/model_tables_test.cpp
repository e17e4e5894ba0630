// Model tables and start-up state: an empty model after InitDeclaratie, the fixed program-wide values, the user data
// folder, and a second call that returns a used model to the start state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/tempdir.h"
#include "model/declaratie.h"

namespace {

namespace fs = std::filesystem;

// Runs InitDeclaratie and reads back the qv globals it sets. The fixture first points
// XDG_DATA_HOME at a temporary folder, because InitDeclaratie derives the user folder from that
// variable. The globals are shared by all tests in a process, so each test calls InitDeclaratie
// itself instead of relying on what an earlier one left. The reset tests then put other values
// into the globals, call InitDeclaratie again and compare with the start values.
class ModelTables : public ::testing::Test {
protected:
    // The last argument makes setenv replace a value that is already there. The variable outlives
    // the test, while each test gets a fixture object with its own root_, so it has to be set
    // again every time.
    void SetUp() override { ::setenv("XDG_DATA_HOME", root_.path().c_str(), 1); }
    qvtest::TempDir root_;
};

// Records are numbered from 1, so a table is one longer than its count: no facades means nrgevels
// 0 and a gevels table of size 1.
TEST_F(ModelTables, EmptyModelHasCountsZeroAndTablesOfLengthOne) {
    qv::InitDeclaratie();
    EXPECT_EQ(qv::nrgevels, 0);
    EXPECT_EQ(qv::nropeningen, 0);
    EXPECT_EQ(qv::nrbrandruimten, 0);
    EXPECT_EQ(qv::nrscenarios, 0);
    EXPECT_EQ(qv::nrfiguren, 0);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(qv::gevels.size(), 1u);
    EXPECT_EQ(qv::openingen.size(), 1u);
    EXPECT_EQ(qv::brandruimtes.size(), 1u);
    EXPECT_EQ(qv::scenarios.size(), 1u);
    // Element 0 is never a live object.
    EXPECT_TRUE(qv::gevels[0].name.empty());
    EXPECT_TRUE(qv::openingen[0].name.empty());
    EXPECT_TRUE(qv::brandruimtes[0].naam.empty());
    EXPECT_TRUE(qv::brandruimtes[0].alias.empty());
    EXPECT_TRUE(qv::scenarios[0].brandruimte.empty());
}

TEST_F(ModelTables, WorkingTablesGetTheirStartLengths) {
    qv::InitDeclaratie();
    // These tables have a fixed working length that says nothing about use: figuren has 100
    // elements while nrfiguren is 0. Take the count, not size(), to find out what is filled.
    EXPECT_EQ(qv::figuren.size(), 100u);
    EXPECT_EQ(qv::brandruimtes2.size(), 300u);
    EXPECT_EQ(qv::invoerfouten.size(), 300u);
    EXPECT_EQ(qv::actievebranden.size(), 1000u);
    EXPECT_EQ(qv::woorden.size(), 500u);
    EXPECT_EQ(qv::woorden2.size(), 500u);
    // ASSERT rather than EXPECT, since the next line indexes row 199 and would read outside a
    // shorter table.
    ASSERT_EQ(qv::klembord.size(), 200u);
    EXPECT_EQ(qv::klembord[199].size(), 200u);
    // The series table holds its rows from start-up; the series itself is still empty.
    ASSERT_EQ(qv::reekstabel.size(), 4510u);
    EXPECT_EQ(qv::reekstabel[4509].size(), 26u);
    EXPECT_EQ(qv::reeksgrootte, 0);
    EXPECT_EQ(qv::reeksafmeting[0] + qv::reeksafmeting[1], 0);
    EXPECT_EQ(qv::reekswaarden[11], 0);
    EXPECT_TRUE(qv::glpolygonen.empty() && qv::glvlakken2.empty() && qv::glvlakken3.empty() && qv::glkegels.empty() &&
                qv::glpolylijnen.empty() && qv::glreserve.empty());
}

TEST_F(ModelTables, ProgramWideValuesAndFlagsHaveTheirStartValues) {
    qv::InitDeclaratie();
    EXPECT_EQ(qv::programmaversie, "V7.6");
    EXPECT_EQ(qv::verbodentekens, " &%$@!()<>,.");
    // The count must equal the length of the text above, leading space included: 1 space and 11
    // other characters.
    EXPECT_EQ(qv::nrverbodentekens, 12);
    const char* names[] = {"Linksboven",  "Linksmidden", "Linksonder",   "Middenboven", "Middenmidden",
                           "Middenonder", "Rechtsboven", "Rechtsmidden", "Rechtsonder"};
    // posities is filled from 1 and names from 0: i = 5 compares posities[5] with names[4],
    // Middenmidden. The order runs down the left column, then the middle one, then the right one.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(qv::posities[i], names[i - 1]) << i;
    }
    EXPECT_EQ(qv::jpegkwaliteit, 96);
    EXPECT_DOUBLE_EQ(qv::tekstschaal, 1.0);
    EXPECT_DOUBLE_EQ(qv::zoomstap, 0.001);
    EXPECT_EQ(qv::verticaal.Y, 1.0);
    EXPECT_EQ(qv::richtingen[1].X, 1.0);
    EXPECT_EQ(qv::richtingen[2].X, -1.0);
    EXPECT_EQ(qv::richtingen[3].Z, 1.0);
    EXPECT_EQ(qv::richtingen[4].Z, -1.0);
    // Some flags start true, so a reset that merely sets every flag to false would fail here.
    EXPECT_TRUE(qv::resultatenverouderd);
    EXPECT_TRUE(qv::invoergewijzigd);
    EXPECT_TRUE(qv::snelbuttonszichtbaar);
    EXPECT_FALSE(qv::bestandgewijzigd);
    EXPECT_FALSE(qv::batchloopt);
    EXPECT_FALSE(qv::rekenthreadactief);
    EXPECT_EQ(qv::undopositie, 1);
}

TEST_F(ModelTables, UserFolderIsCreatedUnderTheApplicationDataFolder) {
    qv::InitDeclaratie();
    EXPECT_EQ(qv::gebruikersmap, root_.path().string() + "/dezerezoduro");
    EXPECT_EQ(qv::mrumap, qv::gebruikersmap);
    EXPECT_TRUE(fs::is_directory(qv::gebruikersmap));
}

TEST_F(ModelTables, UserFolderThatCannotBeCreatedIsIgnored) {
    // A plain file stands where the parent folder should be, so no folder can be made below it.
    // Its path replaces the value from SetUp before InitDeclaratie reads the variable.
    const fs::path file = root_.path() / "eenbestand";
    std::ofstream(file) << "x";
    ::setenv("XDG_DATA_HOME", file.c_str(), 1);
    EXPECT_NO_THROW(qv::InitDeclaratie());
    // The path is filled in although the folder does not exist, so a non-empty gebruikersmap does
    // not prove that there is a folder. The checks after it show that the rest of the
    // initialisation is still done.
    EXPECT_EQ(qv::gebruikersmap, file.string() + "/dezerezoduro");
    EXPECT_EQ(qv::programmaversie, "V7.6");
    EXPECT_EQ(qv::gevels.size(), 1u);
}

TEST_F(ModelTables, SecondInitReturnsAUsedModelToTheStartState) {
    qv::InitDeclaratie();
    qv::gevels.resize(10);
    // Element 0 holds no facade, but it is filled on purpose: a reset that only cuts the table
    // back to length 1 would leave this text behind.
    qv::gevels[0].name = "fout";
    qv::gevels[3].name = "G3";
    qv::nrgevels = 3;
    qv::scenarios.resize(7);
    qv::nrscenarios = 6;
    qv::fouten[1].tekst = "oud";
    qv::nrfouten = 1;
    qv::ernstfout = true;
    qv::bestandgewijzigd = true;
    qv::invoergewijzigd = false;
    qv::glreserve.push_back("4");
    qv::figuren[5].naam = "plattegrond";
    qv::aantalnieuwegevels = 2;
    // Shared state of the windows and runs, declared with the model tables.
    qv::actievebrand = "BR1";
    qv::schaalstap = 3;
    qv::brandcomboindex = 4;
    qv::rapportbezig = true;
    qv::rapportonderdelen[5] = true;
    qv::foutbron = "3D";
    qv::eindmelding = "klaar";
    qv::zoektolerantie = 0.5;
    qv::autosavenummer = 3;
    qv::undopositie = 7;
    qv::undooudste = 2;
    qv::undonieuwste = 7;
    qv::zoekgrid = "StringGrid2";
    qv::tekenniveau = 6.0;
    qv::batchstap = 9;
    qv::scenariosbewaard.resize(4);
    // Written before the table shrinks to 20 rows. Row 1 survives that, so merely growing the
    // table back to 4510 rows would leave 12.5 in it.
    qv::reekstabel[1][13] = "12.5";
    qv::reekstabel.resize(20);
    qv::reeksgrootte = 4500;
    qv::reeksafmeting = {4500, 3};
    qv::reekswaarden[7] = 3;
    qv::reekspositie = 17;
    qv::reeksloopt = true;

    qv::InitDeclaratie();
    EXPECT_EQ(qv::nrgevels, 0);
    ASSERT_EQ(qv::gevels.size(), 1u);
    EXPECT_TRUE(qv::gevels[0].name.empty());
    EXPECT_EQ(qv::scenarios.size(), 1u);
    EXPECT_EQ(qv::nrscenarios, 0);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_TRUE(qv::fouten[1].tekst.empty());
    EXPECT_FALSE(qv::ernstfout);
    EXPECT_FALSE(qv::bestandgewijzigd);
    EXPECT_TRUE(qv::invoergewijzigd);
    EXPECT_TRUE(qv::glreserve.empty());
    EXPECT_TRUE(qv::figuren[5].naam.empty());
    EXPECT_EQ(qv::nrnieuwegevels, 0);
    EXPECT_EQ(qv::actievebrand, "");
    EXPECT_EQ(qv::schaalstap, 0);
    EXPECT_EQ(qv::brandcomboindex, 0);
    EXPECT_FALSE(qv::rapportbezig);
    EXPECT_FALSE(qv::rapportonderdelen[5]);
    EXPECT_EQ(qv::foutbron, "");
    EXPECT_EQ(qv::eindmelding, "");
    // Not everything goes back to 0: the tolerance returns to 0.01 and the three undo positions to
    // 1.
    EXPECT_DOUBLE_EQ(qv::zoektolerantie, 0.01);
    EXPECT_EQ(qv::autosavenummer, 0);
    EXPECT_EQ(qv::undopositie, 1);
    EXPECT_EQ(qv::undooudste, 1);
    EXPECT_EQ(qv::undonieuwste, 1);
    EXPECT_EQ(qv::zoekgrid, "");
    EXPECT_EQ(qv::tekenniveau, 0.0);
    EXPECT_EQ(qv::batchstap, 0);
    EXPECT_TRUE(qv::scenariosbewaard.empty());
    ASSERT_EQ(qv::reekstabel.size(), 4510u);
    EXPECT_EQ(qv::reekstabel[1][13], "");
    EXPECT_EQ(qv::reeksgrootte, 0);
    EXPECT_EQ(qv::reeksafmeting[0] + qv::reeksafmeting[1], 0);
    EXPECT_EQ(qv::reekswaarden[7], 0);
    EXPECT_EQ(qv::reekspositie, 0);
    EXPECT_FALSE(qv::reeksloopt);

    // Tables that still have their start length are cleared where they are.
    qv::reekstabel[1][13] = "12.5";
    // The last cell of the last row, which a clearing loop that stops one short would miss. The
    // same goes for woorden2[499] and klembord[199][199] below.
    qv::reekstabel[4509][25] = "laatste";
    qv::woorden[3] = "G3";
    qv::woorden2[499] = "2.5";
    qv::actievebranden[1] = "BR1";
    qv::brandruimtes2[2].naam = "BR2";
    qv::invoerfouten[1].tekst = "fout";
    qv::klembord[199][199] = "cel";
    qv::figuren[5].naam = "plattegrond";
    qv::gevels[0].name = "fout";
    qv::InitDeclaratie();
    ASSERT_EQ(qv::reekstabel.size(), 4510u);
    EXPECT_EQ(qv::reekstabel[1][13], "");
    EXPECT_EQ(qv::reekstabel[4509][25], "");
    ASSERT_EQ(qv::woorden.size(), 500u);
    EXPECT_EQ(qv::woorden[3], "");
    ASSERT_EQ(qv::woorden2.size(), 500u);
    EXPECT_EQ(qv::woorden2[499], "");
    ASSERT_EQ(qv::actievebranden.size(), 1000u);
    EXPECT_EQ(qv::actievebranden[1], "");
    ASSERT_EQ(qv::brandruimtes2.size(), 300u);
    EXPECT_EQ(qv::brandruimtes2[2].naam, "");
    ASSERT_EQ(qv::invoerfouten.size(), 300u);
    EXPECT_EQ(qv::invoerfouten[1].tekst, "");
    ASSERT_EQ(qv::klembord.size(), 200u);
    EXPECT_EQ(qv::klembord[199][199], "");
    ASSERT_EQ(qv::figuren.size(), 100u);
    EXPECT_EQ(qv::figuren[5].naam, "");
    ASSERT_EQ(qv::gevels.size(), 1u);
    EXPECT_EQ(qv::gevels[0].name, "");
}

TEST_F(ModelTables, SharedStateOfTheWindowsStartsClear) {
    // Flags, counters and texts that the windows share through the model tables: all false, 0 or empty at start,
    // also after a used session.
    bool* flags[] = {&qv::hernoemd,
                     &qv::alleselecteren,
                     &qv::vlamwaarneempunt,
                     &qv::gevelsverborgen,
                     &qv::selectieactief,
                     &qv::zichthoogtegewijzigd,
                     &qv::brandruimtegewijzigd,
                     &qv::batchkopschrijven,
                     &qv::schalingactief,
                     &qv::geenundo,
                     &qv::herstelpositienodig,
                     &qv::modelgecentreerd,
                     &qv::ctrlvast};
    // Pointers let one list serve both for checking and for changing the values. They stay valid
    // across InitDeclaratie because they point to the global variables themselves, not to elements
    // of a table that may be resized.
    int* counters[] = {&qv::nrbatchstappen, &qv::rijmarkering,          &qv::actievefiguur,        &qv::muiszone,
                       &qv::tekenactief,    &qv::vorigebrandcomboindex, &qv::geselecteerdeopening, &qv::bewerkopening,
                       &qv::bewerkgevel};
    double* values[] = {&qv::laatsteautosave, &qv::figuurstap,  &qv::pdfdiagonaal, &qv::gridstap,    &qv::hoeksnap,
                        &qv::noordhoek,       &qv::sleeprechts, &qv::sleepomhoog,  &qv::ctrl_rechts, &qv::ctrl_omhoog};
    std::string* texts[] = {&qv::invoegprefix, &qv::onderleggerbestand, &qv::toetsgetal,
                            &qv::jpgbestand,   &qv::bmpbestand,         &qv::hudtekst,
                            &qv::stapbron,     &qv::laatstegrid,        &qv::celnieuw0,
                            &qv::celoud3,      &qv::gekozenbrand,       &qv::actievenamen};
    // Round 0 checks the start state and then fills everything with other values; round 1 shows
    // that InitDeclaratie clears them again. What round 1 leaves behind does not matter to the
    // other tests here, as they initialise for themselves.
    for (int round = 0; round < 2; ++round) {
        qv::InitDeclaratie();
        for (bool* f : flags)
            EXPECT_FALSE(*f);
        for (int* c : counters)
            EXPECT_EQ(*c, 0);
        for (double* v : values)
            EXPECT_EQ(*v, 0.0);
        for (std::string* t : texts)
            EXPECT_EQ(*t, "");
        EXPECT_TRUE(qv::figuurlijst.empty());
        EXPECT_EQ(qv::modelgrenzen.maxY, 0.0);
        for (bool* f : flags)
            *f = true;
        for (int* c : counters)
            *c = 5;
        for (double* v : values)
            *v = 2.5;
        for (std::string* t : texts)
            *t = "x";
        qv::figuurlijst.resize(3);
        qv::modelgrenzen.maxY = 9;
    }
}

// One counter is written under each spelling and read under the other, so two separate variables
// that are merely reset together would fail.
TEST_F(ModelTables, BothNamesOfTheNewObjectCountersAreOneVariable) {
    qv::InitDeclaratie();
    qv::aantalnieuwegevels = 4;
    qv::nrnieuweopeningen = 6;
    EXPECT_EQ(qv::nrnieuwegevels, 4);
    EXPECT_EQ(qv::aantalnieuweopeningen, 6);
}

} // namespace
