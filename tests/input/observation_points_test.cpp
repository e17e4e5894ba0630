// Tests of the bulk editing window's observation points: scenario rows added for the selected openings at the
// checked positions, and the scenarios of the selected openings deleted for the active fire or for every fire.
#include <string>
#include <vector>

#include "forms/selecteditfrm.h"
#include "model/grids_fixture.h"
#include "view3d/scenepool.h"

namespace qvtest {
namespace {

using namespace qv;

// Each test fills the grids with Model(), picks the fire with Brand(), calls the window's methods
// directly and reads the scenario grid back through Rij(). Openings are selected by their 1-based
// model index, which follows the grid rows: 1 is OK, 2 is OL, 3 is OX.
class ObservationPoints : public GridsTest {
protected:
    // Compartments K and L with an opening each (OK, OL) and a second opening OX on K's facade K2.
    void Model() {
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 2, "L", 20.0);
        Opening(3, {"OX", "2", "0.5", "2", "1.5", "nee", "K2", "K", "", ""});
        GridsToModel();
        // A failed ASSERT in a helper returns from the helper only; the calling test still runs
        // on.
        ASSERT_EQ(nropeningen, 3);
    }
    // The list is filled before the text is set, so the chosen fire is one of its entries. With
    // "geblust" no fire is active: adding is refused and deleting covers the scenarios of every
    // fire.
    void Brand(const std::string& brand) {
        visualform->vfBrandcombo.setItems({"geblust", "K", "L"});
        visualform->vfBrandcombo.setText(brand);
    }
    Tselecteditform& W() { return *selecteditform; }
    std::vector<std::string> Rij(int r) { return Scenarios().rowCells(r); }
};

TEST_F(ObservationPoints, AddedAtCurrentRowByOpeningThenPosition) {
    Model();
    rekenopties.versie = "V1";
    rekenopties.semidicht = true;
    Scenario(1, {"S1", "K", "OK", "Middenmidden"});
    Scenario(2, {"S2", "K", "OL", "Middenmidden"});
    Scenario(3, {"S3", "L", "OL", "Middenmidden"});
    const int rijen = Scenarios().rowCount();
    const std::vector<std::string> oud2 = Rij(2), oud3 = Rij(3);
    // The current row is where the new rows go in: the old rows 2 and 3 must end up below them.
    Scenarios().setRow(2);
    Brand("K");
    // Positions 1, 5 and 9 checked.
    for (ui::CheckBox* c : W().PositieVakken())
        c->setChecked(false);
    W().Linksboven.setChecked(true);
    W().middenmidden.setChecked(true);
    W().rechtsonder.setChecked(true);
    // Deliberately not in index order, so the expected rows show that the selection's order is
    // kept: OL comes before OK.
    const std::vector<int> sel{2, 1};
    ASSERT_TRUE(W().ControleerObservatiepuntenToevoegen(sel));
    W().ObservatiepuntenToevoegen(sel);

    // Two openings times three checked positions gives six rows, placed in rows 2 to 7.
    EXPECT_EQ(Scenarios().rowCount(), rijen + 6);
    const char* const verwacht[6][2] = {{"OL", "Linksboven"}, {"OL", "Middenmidden"}, {"OL", "Rechtsonder"},
                                        {"OK", "Linksboven"}, {"OK", "Middenmidden"}, {"OK", "Rechtsonder"}};
    for (int i = 0; i < 6; ++i) {
        // A new row is empty except for fire, opening, position and column 8. That column joins
        // the version "V1" with "SEMI", as semidicht is on. The name in column 0 stays empty too.
        std::vector<std::string> rij(static_cast<size_t>(Scenarios().colCount()));
        rij[1] = "K";
        rij[2] = verwacht[i][0];
        rij[3] = verwacht[i][1];
        rij[8] = "V1SEMI";
        EXPECT_EQ(Rij(2 + i), rij) << i;
    }
    // The old row 2 moved down by the six new rows, 2 + 6 = 8, and the current row moved along
    // with it.
    EXPECT_EQ(Rij(8), oud2);
    EXPECT_EQ(Rij(9), oud3);
    EXPECT_EQ(Scenarios().cell(2, 1), "OK");
    EXPECT_EQ(Scenarios().row(), 8);
    // The new rows are scenarios of the model.
    EXPECT_EQ(nrscenarios, 9);
}

TEST_F(ObservationPoints, AddRefusals) {
    // Each case breaks one condition only, so the message can have no other cause: first no active
    // fire with all positions checked, then an active fire with none checked.
    const struct {
        const char* brand;
        bool posities;
        const char* melding;
    } cases[] = {{"geblust", true,
                  "U heeft geen brandruimte geactiveerd waaraan de observatiepunten aan moeten worden gekoppeld\r Geen "
                  "observatiepunten toegevoegd"},
                 {"K", false, "U heeft geen enkele observatie-positie aangekruist; geen observatiepunten toegevoegd"}};
    for (const auto& c : cases) {
        // GoogleTest calls SetUp once per test, so it is repeated here to start each case from
        // fresh grids.
        SetUp();
        Model();
        Brand(c.brand);
        for (ui::CheckBox* v : W().PositieVakken())
            v->setChecked(c.posities);
        EXPECT_FALSE(W().ControleerObservatiepuntenToevoegen({1, 2}));
        ASSERT_NE(ui::Headless().lastMessage(), nullptr);
        EXPECT_EQ(ui::Headless().lastMessage()->text, c.melding);
    }
}

TEST_F(ObservationPoints, DeleteForActiveFireOrAll) {
    // Element r - 1 of leeg tells whether row r is emptied. OK and OL are selected. For fire K
    // that empties rows 1 and 3: row 2 belongs to fire L and row 4 to the unselected OX. With
    // "geblust" row 2 goes as well.
    const struct {
        const char* brand;
        std::vector<bool> leeg;
    } cases[] = {{"K", {true, false, true, false}}, {"geblust", {true, true, true, false}}};
    for (const auto& c : cases) {
        SetUp();
        Model();
        Scenario(1, {"S1", "K", "OK", "Middenmidden"});
        Scenario(2, {"S2", "L", "OK", "Middenmidden"});
        Scenario(3, {"S3", "K", "OL", "Middenmidden"});
        Scenario(4, {"S4", "K", "OX", "Middenmidden"});
        // The scenario table has to be filled before the cones are drawn, and the cones before the
        // deletion, because the checks below look at the visibility of each scenario's cone and
        // name text.
        GridToScenarios();
        ASSERT_EQ(nrscenarios, 4);
        visualform->teken_cones();
        Brand(c.brand);
        W().ObservatiepuntenVerwijderen({1, 2});
        // Deleted scenarios are emptied in place and the rows below do not move up, so row r still
        // matches scenario r.
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(Scenarios().cell(0, r).empty(), c.leeg[static_cast<size_t>(r - 1)]) << c.brand << r;
            EXPECT_EQ(Scenarios().cell(2, r).empty(), c.leeg[static_cast<size_t>(r - 1)]) << c.brand << r;
            const Tbrandscenario& s = scenarios[static_cast<size_t>(r)];
            ASSERT_GT(s.coneGL, 0);
            ASSERT_NE(PoolKegel(s.coneGL), nullptr);
            EXPECT_EQ(PoolKegel(s.coneGL)->visible(), !c.leeg[static_cast<size_t>(r - 1)]) << c.brand << r;
            EXPECT_EQ(PoolTekst(s.naamGL)->visible(), !c.leeg[static_cast<size_t>(r - 1)]) << c.brand << r;
        }
        EXPECT_EQ(laatstegrid, "stringgrid1");
    }
}

TEST_F(ObservationPoints, DeleteMatchesWholeNames) {
    // The selected "X OL" holds the name of the unselected OL: OL's scenario stays.
    Model();
    Openings().setCell(1, 3, "X OL");
    // The new name is only in the grid so far; converting again brings it into the model tables
    // that the indices refer to.
    GridsToModel();
    Scenario(1, {"S1", "K", "X OL", "Middenmidden"});
    Scenario(2, {"S2", "K", "OL", "Middenmidden"});
    Scenario(3, {"S3", "K", "OK", "Middenmidden"});
    GridToScenarios();
    ASSERT_EQ(nrscenarios, 3);
    // Without an active fire the fire filters nothing out, so the opening's name alone decides
    // which rows are emptied.
    Brand("geblust");
    W().ObservatiepuntenVerwijderen({3, 1});
    EXPECT_EQ(Scenarios().cell(2, 1), "");
    EXPECT_EQ(Scenarios().cell(2, 2), "OL");
    EXPECT_EQ(Scenarios().cell(2, 3), "");
}

} // namespace
} // namespace qvtest
