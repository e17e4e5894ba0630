// Tests of the links of a compartment to its facades and of the fire list of the 3D window.
#include "model/links.h"

#include "app/createforms.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Fixture for both groups of tests. It builds the forms anew for a test, since the code under test
// reads the input grids and writes to form controls as well as to global tables. FireList and
// RoomFacadeLinks are aliases of this one type, so they share its set-up and helpers.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        // XDG_DATA_HOME has to be set before this call, so that a form looking for its data
        // directory during creation finds the temporary one.
        CreateForms();
    }
    void TearDown() override { DestroyForms(); }

    // Compartment records and the grid rows they came from.
    static void Rooms(const std::vector<std::vector<std::string>>& rows) {
        ui::StringGrid& g = inputform->StringGrid3;
        // Row 0 of the grid is the head row and element 0 of the table is a placeholder, so row i
        // and record i belong together. Seven rooms give 8 grid rows, 8 elements and a count of 7.
        g.setRowCount(static_cast<int>(rows.size()) + 1);
        brandruimtes.assign(rows.size() + 1, Tbrandruimte{});
        nrbrandruimten = static_cast<int>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            Tbrandruimte& b = brandruimtes[i + 1];
            b.naam = rows[i][0];
            b.soort = rows[i][1];
            b.alias = rows[i][2];
            g.setCell(1, static_cast<int>(i) + 1, rows[i][0]);
        }
    }
    static std::vector<std::string> Items() { return visualform->vfBrandcombo.items(); }
};

using FireList = LinksTest;
using RoomFacadeLinks = LinksTest;

TEST_F(FireList, NamesAndAliasesOfCompartmentsThatCanBurn) {
    Rooms({
        {"kamer2", "brandruimte", ""},
        {"hal", "industrie", "Blok"},
        {"V1", "vide", "Zz"},
        {"P1", "patio", ""},
        {"D1", "dakopening", ""},
        {"leeg", "", "Leeg"},
        {"kamer1", "brandruimte(2/3laags)", "Blok"},
    });
    FillRoomCombo();
    // "Blok" is the alias of both hal and kamer1 but is listed once. The vide, patio, dakopening
    // and typeless rows drop out together with their aliases Zz and Leeg. "geblust" stays in front
    // of the ordered names, which is why the control's own sorting must be off.
    EXPECT_EQ(Items(), (std::vector<std::string>{"geblust", "Blok", "hal", "kamer1", "kamer2"}));
    EXPECT_EQ(visualform->vfBrandcombo.itemIndex(), 0);
    EXPECT_FALSE(visualform->vfBrandcombo.sorted());
}

TEST_F(FireList, AliasOfAnExcludedRowDoesNotHideTheSameAliasLater) {
    Rooms({
        {"V1", "vide", "Samen"},
        {"K1", "brandruimte", "Samen"},
        {"K2", "brandruimte", "Samen"},
    });
    FillRoomCombo();
    EXPECT_EQ(Items(), (std::vector<std::string>{"geblust", "K1", "K2", "Samen"}));
}

TEST_F(FireList, EmptyGridAndUnknownNames) {
    Rooms({});
    FillRoomCombo();
    EXPECT_EQ(Items(), (std::vector<std::string>{"geblust"}));
    EXPECT_EQ(visualform->vfBrandcombo.itemIndex(), 0);

    Rooms({{"K1", "brandruimte", ""}});
    // Row 2 now exists in the grid without a record behind it, as nrbrandruimten is still 1. Its
    // name is found nowhere and must be skipped.
    inputform->StringGrid3.setRowCount(3);
    inputform->StringGrid3.setCell(1, 2, "onbekend");
    FillRoomCombo();
    EXPECT_EQ(Items(), (std::vector<std::string>{"geblust", "K1"}));
}

TEST_F(RoomFacadeLinks, LinksTheNamedFacades) {
    gevels.assign(4, Tgevel{});
    nrgevels = 3;
    gevels[1].name = "G1";
    gevels[2].name = "G2";
    gevels[3].name = "G3";
    Rooms({{"BR1", "brandruimte", ""}});
    // Extra blanks must not produce empty links, and "g2" must find "G2".
    brandruimtes[1].bloknaam = " G1  g2 G3 ";
    LinkRoomFacades(1);
    const Tbrandruimte& b = brandruimtes[1];
    EXPECT_EQ(b.nrblokgevels, 3);
    // Stops the test before the iterators below could run past the end of a table that is too
    // short.
    ASSERT_GE(b.blokgevels.size(), 5u);
    EXPECT_EQ(std::vector<int>(b.blokgevels.begin() + 1, b.blokgevels.begin() + 4), (std::vector<int>{1, 2, 3}));
    ASSERT_GE(b.wanden.size(), 4u);
    EXPECT_EQ(b.wanden[2].gevelnr, 2);
    // woorden is shared between calls. After this list the last name stands at 0 and the first at
    // 4, a place the shorter list below has to clear.
    EXPECT_EQ(woorden[0], "G3");
    EXPECT_EQ(woorden[4], "G1");
    EXPECT_FALSE(ernstbuitennorm);
    EXPECT_EQ(nrfouten, 0);

    // A shorter list leaves nothing of the longer one behind.
    brandruimtes[1].bloknaam = "G2";
    LinkRoomFacades(1);
    EXPECT_EQ(brandruimtes[1].nrblokgevels, 1);
    EXPECT_EQ(brandruimtes[1].blokgevels[1], 2);
    EXPECT_EQ(std::vector<std::string>(woorden.begin(), woorden.begin() + 6),
              (std::vector<std::string>{"G2", "G2", "G2", "", "", ""}));

    brandruimtes[1].bloknaam = "";
    LinkRoomFacades(1);
    EXPECT_EQ(brandruimtes[1].nrblokgevels, 0);
}

TEST_F(RoomFacadeLinks, UnknownFacadeIsReported) {
    gevels.assign(2, Tgevel{});
    nrgevels = 1;
    gevels[1].name = "G1";
    // The faulty compartment is the second one, so that a record number fixed at 1 would be
    // noticed.
    Rooms({{"A", "brandruimte", ""}, {"BR2", "brandruimte", ""}});
    brandruimtes[2].bloknaam = "GX G1";
    const std::string melding = "Gevel GX in de aan brandruimte BR2 gekoppelde gevel bestaat niet ..";

    LinkRoomFacades(2);
    // An unknown name keeps its place in the ring with link 0, so G1 stays at position 2 instead
    // of moving up.
    EXPECT_EQ(brandruimtes[2].blokgevels[1], 0);
    EXPECT_EQ(brandruimtes[2].blokgevels[2], 1);
    EXPECT_TRUE(ernstbuitennorm);
    ASSERT_EQ(foutform->ListBox1.count(), 1);
    EXPECT_EQ(foutform->ListBox1.item(0), melding);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, melding);
    EXPECT_EQ(fouten[1].brandruimte, 2);
    EXPECT_EQ(fouten[1].gevel, 0);

    // A full error list takes no more lines; the error table keeps one entry per text.
    foutform->ListBox1.clear();
    // The error table is not cleared along with the list, so it still holds the message of the
    // first call when GX is reported again.
    for (int i = 0; i < 500; ++i)
        foutform->ListBox1.add("x");
    LinkRoomFacades(2);
    EXPECT_EQ(foutform->ListBox1.count(), 500);
    EXPECT_EQ(nrfouten, 1);
}

} // namespace
