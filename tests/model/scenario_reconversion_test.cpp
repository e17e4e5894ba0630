// Converting the scenario grid again during a run: whatever changed between two conversions (the opening the point
// is taken from, the edition, the decimal separator, cells that keep the row's text, fields of the records), the
// records come out as a conversion that reads every row anew makes them.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grids_fixture.h"
#include "model/modelservices.h"
#include "model/vectors.h"
#include "model/waarneempunt.h"
#include "platform/os/numformat.h"

namespace qvtest {
namespace {

using namespace qv;

// An ordinary comparison would take -0.0 for 0.0 and would call a NaN unequal to itself. Comparing
// the bits avoids both, which the case that plants -0.0 in a record relies on.
bool ZelfdeBitsReconversie(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void VergelijkVectorReconversie(const TVectorj& a, const TVectorj& b, const std::string& wat) {
    EXPECT_TRUE(ZelfdeBitsReconversie(a.X, b.X) && ZelfdeBitsReconversie(a.Y, b.Y) && ZelfdeBitsReconversie(a.Z, b.Z))
        << wat << ": (" << a.X << ", " << a.Y << ", " << a.Z << ") against (" << b.X << ", " << b.Y << ", " << b.Z
        << ")";
}

// Texts and flags are compared directly, numbers by their bits. MemGridTekst is included, so the
// remembered row text must come out the same as well.
void VergelijkRecordReconversie(const Tbrandscenario& a, const Tbrandscenario& b, const std::string& wat) {
    EXPECT_EQ(a.naam, b.naam) << wat;
    EXPECT_EQ(a.brandruimte, b.brandruimte) << wat;
    EXPECT_EQ(a.opening, b.opening) << wat;
    EXPECT_EQ(a.positie, b.positie) << wat;
    EXPECT_EQ(a.versie, b.versie) << wat;
    EXPECT_EQ(a.toelichting, b.toelichting) << wat;
    EXPECT_EQ(a.commentaar, b.commentaar) << wat;
    EXPECT_EQ(a.SemiDicht, b.SemiDicht) << wat;
    EXPECT_EQ(a.tegenover, b.tegenover) << wat;
    EXPECT_EQ(a.gridindex, b.gridindex) << wat;
    EXPECT_EQ(a.MemGridTekst, b.MemGridTekst) << wat;
    // Both arrays must list the fields in the same order, and the loop bound 11 is their length. A
    // failure names the position: "number 4" is resultaat.
    const double ga[] = {a.rechts, a.omhoog, a.terug, a.hoek, a.resultaat, a.Tf, a.R, a.cdiepte, a.neutraal, a.opp,
                         a.opp_eff};
    const double gb[] = {b.rechts, b.omhoog, b.terug, b.hoek, b.resultaat, b.Tf, b.R, b.cdiepte, b.neutraal, b.opp,
                         b.opp_eff};
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(ZelfdeBitsReconversie(ga[i], gb[i])) << wat << ", number " << i << ": " << ga[i] << " " << gb[i];
    VergelijkVectorReconversie(a.obs, b.obs, wat + ", obs");
    VergelijkVectorReconversie(a.normaal, b.normaal, wat + ", normaal");
}

// One room K is converted first, so that the scenario rows can refer to it and its opening OK. The
// four rows take four different positions, two of them with an angle, and row 2 has the semi
// edition.
class ScenarioReconversion : public GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        SquareRoom(1, 1, 1, "K");
        GridsToModel();
        Scenario(1, {"s1", "K", "OK", "Middenonder", "1", "2", "-3", "0", "NEN6068_2020"});
        Scenario(2, {"s2", "K", "OK", "Rechtsboven", "0.5", "0", "-5", "30", "nen6068_2020semi"});
        Scenario(3, {"s3", "K", "OK", "Tegenover", "0", "0", "-4", "0", "NEN6068_2020"});
        Scenario(4, {"s4", "K", "OK", "Hellend", "0", "0.5", "-2", "20", "NEN6068_2020"});
        // Fills row 4 from column 9 on. The result "1,5" is a number under one decimal separator
        // only, so its value can change while its text does not.
        SetRow(Scenarios(), 4, {"1,5", "Ok", "900"}, 9);
    }
};

// Looked up anew on each call, because a reference into openingen would not survive a conversion
// that reallocates the table.
TOpening& OpeningOKReconversie() {
    return openingen[static_cast<size_t>(OpeningNaamIndex().Zoek("OK"))];
}

// Writes the cell only. The record keeps the text it remembers, so the next conversion has to find
// the difference itself.
void CelReconversie(int kolom, int rij, const std::string& tekst) {
    Form1->StringGrid0.setCell(kolom, rij, tekst);
}

// Each case converts, makes its change and converts again, then keeps that result and converts
// once more with all remembered texts cleared. Both results must agree bit for bit, so a record
// reused for an unchanged row may not hold anything out of date.
TEST_F(ScenarioReconversion, EqualsAConversionOfEveryRowAnew) {
    const os::ScopedDecimalSeparator punt('.');
    struct Geval {
        const char* wat;
        std::function<void()> wijzig;
    };
    // Changes to the opening and the grid are not undone, so later cases build on them: the moved
    // opening stays moved. That does no harm, as each case is compared only with its own second
    // result.
    const std::vector<Geval> gevallen = {
        {"nothing changed", [] {}},
        {"opening moved",
         [] {
             // All four corners shift equally, so the opening keeps its shape and no scenario cell
             // changes.
             TOpening& o = OpeningOKReconversie();
             for (TVectorj* p : {&o.LO, &o.RO, &o.LB, &o.RB})
                 p->X += 1.25;
         }},
        {"opening turned",
         [] {
             TOpening& o = OpeningOKReconversie();
             o.normaal = VecScale(o.normaal, -1.0);
         }},
        {"semi-open opening calculated semi-closed",
         [] {
             // Neither switch stands in a scenario row, so the row texts give no sign of this
             // change.
             OpeningOKReconversie().semiopening = true;
             rekenopties.semidicht = true;
         }},
        {"records changed by a calculation",
         [] {
             scenarios[1].obs.X = 99.0;
             scenarios[2].resultaat = 55.0;
             scenarios[2].commentaar = "oud";
             scenarios[3].naam = "ander";
             scenarios[4].normaal.Y = -0.0;
             scenarios[4].terug = -0.0;
         }},
        {"cells that keep the row's text",
         [] {
             // The cells "1" and "2" become "12" and "". Joined without separators both give "12",
             // so the row's text is the same although two values differ.
             CelReconversie(4, 1, "12");
             CelReconversie(5, 1, "");
         }},
        {"decimal separator", [] { os::SetDecimalSeparator(','); }},
        {"result written", [] { CelReconversie(9, 3, "7.25"); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Separator and option are global and some cases change them, so they are kept here and
        // put back at the end of the round.
        const char scheiding = os::DecimalSeparator();
        const bool semidicht = rekenopties.semidicht;
        qv::GridToScenarios();
        qv::GridToScenarios(); // the rows as a run converts them at its next rebuild
        g.wijzig();
        qv::GridToScenarios();
        // A copy is needed, as the next conversion writes into the same table.
        const std::vector<Tbrandscenario> opnieuw(scenarios.begin(), scenarios.end());
        const TVectorj normaalOpnieuw = waarneemnormaal;
        // Every row read anew: no record holds its row's text.
        for (Tbrandscenario& s : scenarios)
            s.MemGridTekst.clear();
        qv::GridToScenarios();
        ASSERT_EQ(nrscenarios, 4);
        for (int i = 1; i <= nrscenarios; ++i)
            VergelijkRecordReconversie(opnieuw[static_cast<size_t>(i)], scenarios[static_cast<size_t>(i)],
                                       std::string(g.wat) + ", scenario " + std::to_string(i));
        VergelijkVectorReconversie(normaalOpnieuw, waarneemnormaal, std::string(g.wat) + ", waarneemnormaal");
        // Put back only after the comparison, because both conversions must run under the
        // separator the case has set.
        os::SetDecimalSeparator(scheiding);
        rekenopties.semidicht = semidicht;
    }
    // The result cell "1,5" of row 4 reads as 1.5 only with a comma as the separator.
    EXPECT_EQ(scenarios[4].resultaat, 0.0);
}

} // namespace
} // namespace qvtest
