// "Koppelen gevels / bewerken ruimte" through the editor's Ok click: new compartments and sub-compartments, refused
// names and fields, compositions, roof openings, and the widths of a selection of fewer than two facades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/inputfrm.h"
#include "input/facade_link_fixture.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;
using qvtest::Cells;

const std::string kOp = "Koppelen gevels / bewerken ruimte";

class FacadeCompartmentLink : public qvtest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        SquareRoom(1, 1, 1, "K");                                     // facades 1..4, room row 1
        SquareRoom(5, 2, 2, "B", 20);                                 // facades 5..8, room row 2
        Rooms().setCell(5, 2, "ja");                                  // B is reduced,
        Rooms().setCell(8, 2, "30");                                  // wbdbo/qm 30,
        Rooms().setCell(10, 2, "ALI");                                // alias ALI
        Facade(9, {"A1", "40", "0", "44", "0", "3", "90", "0", ""});  // width 4
        Facade(10, {"A2", "44", "0", "44", "6", "3", "90", "0", ""}); // width 6
        Facade(11, {"A3", "44", "6", "40", "0", "3", "90", "0", ""});
    }
    // The editor on a new compartment: name, level, height, ceiling and kind.
    void Nieuw(const std::vector<int>& sel, const std::string& naam, const Cells& velden, const std::string& soort) {
        Open(kOp, sel);
        Kies(E().cbRuimten, "Nieuwe brandruimte");
        E().ed_brandruimte.setText(naam);
        E().ed_brandnivo.setText(velden[0]);
        E().ed_hoogtebrand.setText(velden[1]);
        E().ed_dikteplafond.setText(velden[2]);
        Kies(E().cbBrandType, soort);
    }
    // The editor on a new sub-compartment of B.
    void Sub(const std::string& naam, const Cells& velden) {
        Open(kOp, {5, 6});
        Kies(E().cbRuimten, "B");
        E().cb_maaksubbc.setChecked(true);
        E().ed_brandruimte.setText(naam);
        E().ed_brandnivo.setText(velden[0]);
        E().ed_hoogtebrand.setText(velden[1]);
        E().ed_dikteplafond.setText(velden[2]);
    }
    Cells RoomRow(int r) {
        Cells c = Rooms().rowCells(r);
        return Cells(c.begin() + 1, c.begin() + 12);
    }
};

TEST_F(FacadeCompartmentLink, NewCompartmentWithDefaultsAndTheSelectionAsRing) {
    os::ScopedDecimalSeparator komma(',');
    struct Geval {
        std::string soort;
        std::string plafond;
        Cells rij;
    };
    const Geval gevallen[] = {
        {"brandruimte", "", {"A", "4,000", "6,000", "4", "nee", "0", "brandruimte", "60", "0.0", "", "A1 A2 A3 "}},
        // An industrial compartment has no ceiling, whatever the field holds.
        {"industrie", "0,3", {"A", "4,000", "6,000", "4", "nee", "0", "industrie", "60", "0.0", "", "A1 A2 A3 "}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        Start();
        Nieuw({9, 10, 11}, "A", {"", "", g.plafond}, g.soort);
        E().cbVideOpties.setChecked(false);
        E().Button1.click();
        EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
        EXPECT_EQ(RoomRow(3), g.rij);
        // The 3D update built the compartment with its ring.
        bool viaAlias = false;
        const int k = FindBrandruimteByName("A", viaAlias);
        ASSERT_GE(k, 1);
        EXPECT_EQ(brandruimtes[static_cast<size_t>(k)].nrblokgevels, 3);
        ExpectCompletedWithUndo();
    }
}

// With fewer than two facades selected the missing widths are 0; nothing is read past the selection.
TEST_F(FacadeCompartmentLink, NewCompartmentWithFewerThanTwoFacades) {
    struct Geval {
        std::vector<int> sel;
        Cells breedDiep;
        std::string ring;
    };
    const Geval gevallen[] = {{{10}, {"6.000", "0.000"}, "A2 "}, {{}, {"0.000", "0.000"}, ""}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.ring);
        Start();
        Nieuw(g.sel, "A", {"1", "3", "0.2"}, "brandruimte");
        E().cbVideOpties.setChecked(false);
        E().Button1.click();
        EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
        EXPECT_EQ(Rooms().cell(1, 3), "A");
        EXPECT_EQ((Cells{Rooms().cell(2, 3), Rooms().cell(3, 3)}), g.breedDiep);
        EXPECT_EQ(Rooms().cell(11, 3), g.ring);
        EXPECT_EQ(Rooms().cell(6, 3), "1");
        EXPECT_EQ(Rooms().cell(4, 3), "3");
        EXPECT_EQ(Rooms().cell(9, 3), "0.2");
        ExpectCompletedWithUndo();
    }
}

TEST_F(FacadeCompartmentLink, RefusedNamesAndFields) {
    struct Geval {
        bool sub;
        std::string naam;
        Cells velden;
        std::string melding;
    };
    const Geval gevallen[] = {
        // A name or alias that a compartment already has (letters without case).
        {false, "ALI", {"0", "3", "0"}, "Ruimte \"ALI\" bestaat al. Kies een andere naam"},
        {false, "k", {"0", "3", "0"}, "Ruimte \"k\" bestaat al. Kies een andere naam"},
        {true, "X#B#1", {"0", "3", "0"}, "Naam van nieuwe subruimte moet beginnen met \"B# \". Kies een andere naam"},
        {true,
         "B#",
         {"0", "3", "0"},
         "Naam van nieuwe subruimte mag niet gelijk zijn aan \"B# \". Kies een andere naam"},
        // Fields that hold no number.
        {true, "B#1", {"0", "3,5x", "0"}, "Geen corretce waarde ingevuld"},
        {true, "B#1", {"0", "3", "abc"}, "Geen correcte waarde ingevuld"},
        {false, "A", {"0", "3", "abc"}, "Geen correcte waarde ingevuld"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam + " " + g.melding);
        Start();
        if (g.sub)
            Sub(g.naam, g.velden);
        else
            Nieuw({9, 10}, g.naam, g.velden, "brandruimte");
        ui::Headless().reset();
        E().Button1.click();
        EXPECT_EQ(Melding(), g.melding);
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        ExpectRefused();
        const bool naamFout = g.melding.find("Naam") == 0 || g.melding.find("Ruimte") == 0;
        EXPECT_EQ(E().ed_brandruimte.focused(), naamFout);
        E().hide();
    }
}

TEST_F(FacadeCompartmentLink, SubCompartmentTakesReductionAndWbdboOfItsMain) {
    Start();
    Sub("B#1", {"3", "3", "0.2"});
    E().Button1.click();
    EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
    EXPECT_EQ(RoomRow(3),
              (Cells{"B#1", "10.000", "10.000", "3", "ja", "3", "brandruimte", "30", "0.2", "ALI", "B1 B2 "}));
    ExpectCompletedWithUndo();
}

TEST_F(FacadeCompartmentLink, TwoOrThreeStoreyCompositionAndAlias) {
    Start();
    Nieuw({9, 10}, "D", {"0", "3", "0"}, "brandruimte(2/3laags)");
    E().edSamenstelling.setText("B1+B2");
    E().edAlias.setText("C");
    E().Button1.click();
    EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
    EXPECT_EQ(Rooms().cell(7, 3), "brandruimte(2/3laags)");
    bool viaAlias = false;
    const int k = FindBrandruimteByName("D", viaAlias);
    ASSERT_GE(k, 1);
    // The 3D update writes the composition back without the blanks around ":".
    EXPECT_EQ(Rooms().cell(10, 3), "B1 + B2:C");
    EXPECT_EQ(brandruimtes[static_cast<size_t>(k)].alias, "C");
    ExpectCompletedWithUndo();
}

// Editing a roof-opening compartment: a roof opening is added once; an existing one is named and the rest completes.
TEST_F(FacadeCompartmentLink, RoofOpeningOfAnExistingCompartment) {
    Rooms().setCell(7, 2, "dakopening");
    for (bool heeftDakopening : {true, false}) {
        SCOPED_TRACE(heeftDakopening);
        Opening(2, heeftDakopening ? Cells{"OD", "0", "0", "1", "1", "dakopening", "B", "B", "S0.00", "0.000"}
                                   : Cells(10, ""));
        Start();
        Open(kOp, {5, 6, 7, 8});
        Kies(E().cbRuimten, "B");
        ASSERT_EQ(E().cbBrandType.text(), "dakopening");
        E().ed_hoogtebrand.setText("5");
        E().cbDakopening.setChecked(true);
        E().Button1.click();
        if (heeftDakopening) {
            EXPECT_EQ(Melding(), "Dakopening OD is al aan de brandruimte gekoppeld; geen extra dakopening aangemaakt!");
            EXPECT_EQ(Openings().cell(1, 3), "");
        } else {
            EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
            const Cells rij = Openings().rowCells(2);
            EXPECT_EQ((Cells(rij.begin() + 1, rij.begin() + 11)),
                      (Cells{"to_0", "0.00", "0.00", "0.00", "0.00", "dakopening", "B", "B", "S0.00", "0.000"}));
        }
        EXPECT_EQ(Rooms().cell(4, 2), "5");
        EXPECT_EQ(Rooms().cell(7, 2), "dakopening");
        EXPECT_EQ(Rooms().cell(11, 2), "B1 B2 B3 B4 ");
        ExpectCompletedWithUndo();
    }
}

// A new roof-opening sub-compartment gets its roof opening, except below a two- or three-storey main compartment.
TEST_F(FacadeCompartmentLink, RoofOpeningOfANewSubCompartment) {
    for (const std::string hoofdsoort : {"brandruimte", "brandruimte(2/3laags)"}) {
        SCOPED_TRACE(hoofdsoort);
        Rooms().setCell(7, 2, hoofdsoort);
        Start();
        Sub("B#D", {"3", "3", "0"});
        Kies(E().cbBrandType, "dakopening");
        E().cbDakopening.setChecked(true);
        E().Button1.click();
        EXPECT_EQ(Rooms().cell(1, 3), "B#D");
        EXPECT_EQ(Rooms().cell(7, 3), "dakopening");
        if (hoofdsoort == "brandruimte") {
            EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
            EXPECT_EQ((Cells{Openings().cell(1, 3), Openings().cell(7, 3), Openings().cell(8, 3)}),
                      (Cells{"to_0", "B#D", "B"}));
        } else {
            EXPECT_EQ(Melding(), "dakopening mag niet aan brandruimte2/3 B\" woren gekoppeld");
            EXPECT_EQ(Openings().cell(1, 3), "");
        }
        ExpectCompletedWithUndo();
    }
}

// A void's facades take its height and level: the selection when it is linked, else the void's present ring.
TEST_F(FacadeCompartmentLink, VoidAdaptsItsFacades) {
    Rooms().setCell(7, 2, "vide");
    struct Geval {
        bool koppel;
        std::vector<std::string> aangepast; // facades of B with height 6 and level 1
    };
    const Geval gevallen[] = {{true, {"B2"}}, {false, {"B1", "B2", "B3", "B4"}}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.koppel);
        Start();
        Open(kOp, {6});
        Kies(E().cbRuimten, "B");
        ASSERT_EQ(E().cbBrandType.text(), "vide");
        E().ed_brandnivo.setText("1");
        E().ed_hoogtebrand.setText("6");
        E().cbVideOpties.setChecked(g.koppel);
        E().cbKoppelGevels.setChecked(g.koppel);
        E().Button1.click();
        EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
        std::vector<std::string> aangepast;
        for (int r = 1; r <= 11; ++r)
            if (Facades().cell(6, r) == "6" && Facades().cell(8, r) == "1") aangepast.push_back(Facades().cell(1, r));
        EXPECT_EQ(aangepast, g.aangepast);
        EXPECT_EQ(Rooms().cell(7, 2), "vide");
        EXPECT_EQ(Rooms().cell(4, 2), "6");
        EXPECT_EQ(Rooms().cell(6, 2), "1");
        EXPECT_EQ(Rooms().cell(11, 2).find("B1") != std::string::npos, !g.koppel);
        ExpectCompletedWithUndo();
    }
}

// A patio whose ring does not close keeps the order it was linked in, each time it is linked.
TEST_F(FacadeCompartmentLink, AnOpenPatioRingKeepsItsOrder) {
    // P1..P4 counter-clockwise inside K; P4 stops 1 m short of P1.
    Facade(12, {"P1", "3", "3", "7", "3", "3", "90", "0", ""});
    Facade(13, {"P2", "7", "3", "7", "7", "3", "90", "0", ""});
    Facade(14, {"P3", "7", "7", "3", "7", "3", "90", "0", ""});
    Facade(15, {"P4", "3", "7", "3", "4", "3", "90", "0", ""});
    Start();
    Open(kOp, {12, 13, 14, 15});
    Kies(E().cbRuimten, "K");
    E().cb_maaksubbc.setChecked(true);
    E().ed_brandruimte.setText("K#P");
    E().ed_brandnivo.setText("0");
    E().ed_hoogtebrand.setText("3");
    E().ed_dikteplafond.setText("0");
    Kies(E().cbBrandType, "patio");
    E().Button1.click();
    ASSERT_EQ(Rooms().cell(1, 3), "K#P") << Melding();
    EXPECT_EQ(Trim(Rooms().cell(11, 3)), "P1 P2 P3 P4");
    for (int keer = 1; keer <= 2; ++keer) {
        SCOPED_TRACE(keer);
        Open(kOp, {12, 13, 14, 15});
        Kies(E().cbRuimten, "K#P");
        E().Button1.click();
        EXPECT_EQ(Trim(Rooms().cell(11, 3)), "P1 P2 P3 P4") << Melding();
    }
}

// The chosen compartment no longer in the model: refused before anything is written.
TEST_F(FacadeCompartmentLink, UnknownCompartmentIsRefused) {
    Start();
    Open(kOp, {5});
    Kies(E().cbRuimten, "B");
    bool viaAlias = false;
    const int k = FindBrandruimteByName("B", viaAlias);
    ASSERT_GE(k, 1);
    brandruimtes[static_cast<size_t>(k)].naam = "B_oud";
    brandruimtes[static_cast<size_t>(k)].alias.clear();
    E().Button1.click();
    EXPECT_EQ(Melding(), "Ruimte \"B\" bestaat niet. Kies een ruimte");
    ExpectRefused();
}

// In a compartment grid without named rows the new compartment takes the first row.
TEST_F(FacadeCompartmentLink, FirstCompartmentTakesTheFirstRow) {
    for (int r = 1; r < Rooms().rowCount(); ++r)
        for (int c = 1; c < Rooms().colCount(); ++c)
            Rooms().setCell(c, r, "");
    Start();
    Nieuw({9, 10}, "A", {"", "", ""}, "brandruimte");
    E().Button1.click();
    EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
    EXPECT_EQ(Rooms().cell(1, 1), "A");
    EXPECT_EQ(Rooms().cell(11, 1), "A1 A2 ");
    EXPECT_EQ(Rooms().cell(1, 2), "");
    ExpectCompletedWithUndo();
}

} // namespace
