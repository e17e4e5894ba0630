// The scenario check: each field's test and message, the flag it sets, and the 500-line limit of the error list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/scenariocheck.h"
#include "model/declaratie.h"

namespace {

using qvtest::CheckTest;

// The leading spaces belong to the expected text, because the version name is pasted between
// "Versie  " and this tail: an empty version leaves four spaces in a row.
const std::string versiefout = "  bestaat niet. Maak een keuze uit  NEN6068_2020 NEN6068_2016 NEN6060_INDUSTRIE "
                               "NEN6060_OVERIG NEN6058 NEN6058_COMPACT evt. aangevuld met SEMI";
// Starts with the full stop, so the same tail closes both the "ontbreekt" and the "bestaat niet"
// message.
const std::string positiekeuze = ". Maak een keuze uit  Linksboven Linksonder Linksmidden Middenmidden Middenonder "
                                 "Middenboven Rechtsboven Rechtsonder Rechtsmidden Tegenover Hellend";

// Every test starts from a model with one compartment B1 and one opening Raam1, adds a scenario
// that refers to them by name, and passes its index to CheckScenario. The outcome is read back in
// three places: the window lines through Lines(), the flags through Flags(), and the numbered
// records in fouten.
class ScenarioCheck : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        qvtest::AddRingCompartment("B1", qvtest::SquareCcw(5.0), 0.0, 3.0);
        qv::nropeningen = 1;
        // Openings count from 1, so two elements are needed for one opening; element 0 stays
        // unused and is not counted in nropeningen.
        qv::openingen.resize(2);
        qv::openingen[1].name = "Raam1";
    }
    static int AddScenario(const std::string& brandruimte, const std::string& opening, const std::string& positie,
                           const std::string& versie) {
        // Raising the count first makes it the index of the new scenario, with the first one at 1.
        // The resize to i + 1 has to come before the reference below is taken, since growing the
        // list may move its elements.
        const int i = ++qv::nrscenarios;
        qv::scenarios.resize(i + 1);
        qv::Tbrandscenario& s = qv::scenarios[i];
        s.brandruimte = brandruimte;
        s.opening = opening;
        s.positie = positie;
        s.versie = versie;
        s.naam = "Sc";
        s.gridindex = i;
        return i;
    }
};

struct ScenarioCase {
    std::string brandruimte, opening, positie, versie;
    std::vector<std::string> meldingen;
    std::vector<bool> vlaggen;
};

TEST_F(ScenarioCheck, EachFieldIsTestedOnItsOwn) {
    // Some accepted values are less obvious: names match whatever their case, SEMI may be glued to
    // a version, and "staalligger" passes as an opening although the model has none by that name.
    // An empty compartment beside a filled opening gives no message of its own, while an empty
    // opening beside a filled compartment does.
    const std::vector<ScenarioCase> cases = {
        {"B1", "Raam1", "Middenmidden", "NEN6068_2020", {}, qvtest::geen},
        {"b1", "RAAM1", "Tegenover", "nen6058_compact", {}, qvtest::geen},
        {"B1", "Raam1", "Middenmidden", "NEN6058_COMPACTSEMI", {}, qvtest::geen},
        // A part of a position's name is no position: the run would take a point the scenario does not name.
        {"B1",
         "Raam1",
         "midden",
         "NEN6068_2016",
         {"Positie  midden  van scenario Sc bestaat niet" + positiekeuze},
         qvtest::fout},
        {"B1",
         "Raam1",
         "Linksboven Linksonder",
         "NEN6068_2016",
         {"Positie  Linksboven Linksonder  van scenario Sc bestaat niet" + positiekeuze},
         qvtest::fout},
        // Two editions in one cell are none: the rules of one would meet the limits of the other.
        {"B1",
         "Raam1",
         "Linksboven",
         "NEN6068_2020 NEN6068_2016",
         {"Versie  NEN6068_2020 NEN6068_2016" + versiefout},
         qvtest::buitennorm},
        {"B1", "Raam1", "Linksboven", "NEN6068_2016", {}, qvtest::geen},
        {"B1", "Raam1", "", "NEN6068_2016", {"Positie van scenario Sc ontbreekt" + positiekeuze}, qvtest::fout},
        {"B1",
         "Raam1",
         "Midden",
         "NEN6068_2016",
         {"Positie  Midden  van scenario Sc bestaat niet" + positiekeuze},
         qvtest::fout},
        {"B1", "Raam1", "Linksboven", "", {"Versie  " + versiefout}, qvtest::buitennorm},
        {"B1", "Raam1", "Linksboven", "nen6068_2001", {"Versie  nen6068_2001" + versiefout}, qvtest::buitennorm},
        {"B9", "Raam1", "Linksboven", "NEN6058", {"Brandruimte  B9  bestaat niet .."}, qvtest::buitennorm},
        {"B1", "Raam9", "Linksboven", "NEN6058", {"Opening  Raam9  bestaat niet .."}, qvtest::fout},
        {"B1", "staalligger", "Linksboven", "NEN6058", {}, qvtest::geen},
        {"",
         "Raam1",
         "X",
         "Y",
         {"Positie  X  van scenario Sc bestaat niet" + positiekeuze, "Versie  Y" + versiefout},
         qvtest::buitennormEnFout},
        {"B1", "", "Linksboven", "NEN6058", {"Opening    bestaat niet .."}, qvtest::fout},
    };
    for (const ScenarioCase& c : cases) {
        ClearReports();
        const int s = AddScenario(c.brandruimte, c.opening, c.positie, c.versie);
        qv::CheckScenario(s);
        SCOPED_TRACE(c.positie + "|" + c.versie + "|" + c.brandruimte + "|" + c.opening);
        EXPECT_EQ(Lines(), c.meldingen);
        EXPECT_EQ(Flags(), c.vlaggen);
        // A wrong count ends the test here, because the loop below reads records 1 to nrfouten and
        // would otherwise compare the wrong ones.
        ASSERT_EQ(qv::nrfouten, static_cast<int>(c.meldingen.size()));
        for (int i = 1; i <= qv::nrfouten; ++i) {
            EXPECT_EQ(qv::fouten[i].scenario, s);
            // A sum of three indexes that is 0 stands for "none filled in": the record points to
            // the scenario alone.
            EXPECT_EQ(qv::fouten[i].opening + qv::fouten[i].gevel + qv::fouten[i].brandruimte, 0);
        }
    }
}

TEST_F(ScenarioCheck, NoCompartmentAndNoOpeningMeansNoTest) {
    // Both the position and the version would be refused in a scenario that names a compartment or
    // an opening, so the silence shows that neither was looked at.
    const int s = AddScenario("", "", "nergens", "geen");
    qv::CheckScenario(s);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), qvtest::geen);
}

TEST_F(ScenarioCheck, ListStopsAt500LinesButTheFlagIsSet) {
    // The empty position is the one thing wrong here, so a run can add one line at most.
    const int s = AddScenario("B1", "Raam1", "", "NEN6058");
    FillList(500);
    qv::CheckScenario(s);
    EXPECT_TRUE(qv::ernstfout);
    EXPECT_EQ(qv::foutform->ListBox1.count(), 500);
    // With 500 lines in the window the message is left out of fouten as well, and ernstfout is the
    // only trace of the failure.
    EXPECT_EQ(qv::nrfouten, 0);

    ClearReports();
    // One place is left: 499 + 1 = 500, so the message is still listed and recorded.
    FillList(499);
    qv::CheckScenario(s);
    EXPECT_EQ(qv::foutform->ListBox1.count(), 500);
    EXPECT_EQ(qv::nrfouten, 1);
}

} // namespace
