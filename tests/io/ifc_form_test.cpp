// The IFC form: grid headings, the inspection grids filled from the tables when the form is shown (not when a file
// is read), the reading through the main window's IFC dialog, and "Objecten->Quorvane" writing facade and
// compartment rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../bench/ifc_generator.h"
#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "input/undo.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"

namespace {

using namespace qv;
using qvtest::Cells;

class IfcForm : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        InitIFC();
    }
    void TearDown() override {
        InitIFC();
        GridsTest::TearDown();
    }
    qvtest::TempDir map_{"qv_ifcform"};
    std::string Bestand(const std::string& tekst) {
        const std::string p = map_.file("gebouw.ifc");
        std::ofstream(p, std::ios::binary) << tekst;
        return p;
    }
};

TEST_F(IfcForm, GridsCarryTheirHeadings) {
    struct Kop {
        ui::StringGrid& grid;
        Cells koppen;
    } koppen[] = {
        {IFCform->sgIFCDirections, {"directions", "X", "Y", "Z"}},
        {IFCform->sgIFCcartesianpoints, {"coords", "X", "Y", "Z"}},
        {IFCform->sgIFCLOcalPlacements,
         {"localPlacement", "prevpoint#", "displace#", "dWCx", "dWCy", "dWCz", "WCx", "WCy", "WCz"}},
        {IFCform->sgIFCAXIS2PLACEMENT3D, {"2placement3d", "point#", "zaxis", "displace#"}},
        {IFCform->sgIFCObjects,
         {"objects", "type", "name", "#Locplace", "height", "lenght", "width", "locateline", "Closedshell#"}},
        {IFCform->sgIFCPolyLoops, {"polyloops", "hoek", "breed", "hoog", "CP1#", "CP2#", "iswall", "points#"}},
        {IFCform->sgIFCClosedShells, {"closedshells", "polyloop#"}},
    };
    for (const auto& k : koppen)
        EXPECT_EQ(k.grid.rowCells(0), k.koppen);
    EXPECT_EQ(IFCform->caption(), "IFCform");
    EXPECT_EQ(IFCform->Button1.caption(), "Objecten->Quorvane");
    EXPECT_EQ(IFCform->width(), 1200);
    EXPECT_EQ(IFCform->height(), 845);
}

TEST_F(IfcForm, TheGridsFillWhenTheFormIsShownNotWhenAFileIsRead) {
    qvbench::IfcGebouw g;
    g.muren = 2;
    g.ramen = 1;
    ui::Headless().scriptFiles({Bestand(qvbench::MaakIfcGebouw(g))});
    bool geannuleerd = true;
    ASSERT_TRUE(IFCform->ReadIFCbestand(geannuleerd));
    EXPECT_FALSE(geannuleerd);
    const auto& dialoog = ui::Headless().calls().front().file;
    EXPECT_EQ(dialoog.filter, "IFC files (*.ifc)|*.ifc");
    EXPECT_TRUE(dialoog.fileMustExist);
    ASSERT_EQ(nrIFCObjects, 3);
    EXPECT_FALSE(IFCform->visible()) << "reading does not show the form";
    EXPECT_EQ(IFCform->sgIFCObjects.cell(0, 1), "");

    Form1->IFCform1.click();
    EXPECT_TRUE(IFCform->visible());
    EXPECT_EQ(IFCform->sgIFCObjects.rowCount(), nrIFCObjects + 1);
    const TIFCObject& wand = IFCObjects[1];
    EXPECT_EQ(IFCform->sgIFCObjects.rowCells(1),
              (Cells{std::to_string(wand.IFCnr), "ifcwall", "'wand 1'", std::to_string(wand.IFCLocalPlacementnr),
                     "2700", "0", "200", "0", std::to_string(wand.IFCClosedShellNr)}));
    EXPECT_EQ(IFCform->sgIFC.rowCount(), nrIFCLines + 1);
    EXPECT_EQ(IFCform->sgIFC.cell(0, 1), std::string(IFCLines[1].IFSstring()));
    EXPECT_EQ(IFCform->sgIFCcartesianpoints.rowCount(), nrIFCcartesianpoints + 1);
    EXPECT_EQ(IFCform->sgIFCDirections.rowCells(1),
              (Cells{std::to_string(IFCDirections[1].IFCnr), "1.000", "0.000", "0.000"}));
    EXPECT_EQ(IFCform->sgIFCPolyLoops.rowCount(), nrIFCPolyLoopTable + 1);
    EXPECT_EQ(IFCform->sgIFCPolyLoops.cell(6, 1), IFCPolyLoopTable[1].IsWall ? "ja" : "nee");
    EXPECT_EQ(IFCform->sgIFCClosedShells.rowCells(1),
              (Cells{std::to_string(IFCClosedShells[1].IFCnr), IFCClosedShells[1].IFCPolyloopSet}));
}

TEST_F(IfcForm, ACancelledDialogReadsNothing) {
    ASSERT_TRUE(ui::Headless().calls().empty());
    bool geannuleerd = false;
    EXPECT_FALSE(IFCform->ReadIFCbestand(geannuleerd));
    EXPECT_TRUE(geannuleerd);
    EXPECT_EQ(nrIFCLines, 0);
}

// "Objecten->Quorvane": the walls of the file read (two faceted walls, the second 5 m further along X) as facade rows
// after the model's rows, by their first face with the quantities' height and width, and one compartment row of the
// form's kind linking both; the model marked changed in one undo step. Without a file read it writes nothing.
TEST_F(IfcForm, ObjectsToQuorvaneWritesFacadeRowsAndTheCompartmentRow) {
    Facade(1, {"A1", "0", "0", "10", "0", "3", "90", "0", ""});
    Room(1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "A1"});
    const auto stand = [this] {
        std::vector<Cells> rijen;
        for (ui::StringGrid* g : {&Facades(), &Rooms()})
            for (int r = 0; r < g->rowCount(); ++r)
                rijen.push_back(g->rowCells(r));
        return rijen;
    };
    invoergewijzigd = false;
    bestandgewijzigd = false;
    const std::vector<Cells> leeg = stand();
    const int stap0 = undonieuwste;
    IFCform->Button1.click();
    EXPECT_EQ(stand(), leeg) << "no file read: nothing to write";
    EXPECT_EQ(undonieuwste, stap0);
    EXPECT_FALSE(invoergewijzigd);

    qvbench::IfcGebouw g;
    g.muren = 2;
    g.ramen = 0;
    ui::Headless().scriptFiles({Bestand(qvbench::MaakIfcGebouw(g))});
    bool geannuleerd = true;
    ASSERT_TRUE(IFCform->ReadIFCbestand(geannuleerd));
    ASSERT_EQ(nrIFCObjects, 2);
    IFCform->Button1.click();

    const std::string m1 = "IFC" + std::to_string(IFCObjects[1].IFCnr);
    const std::string m2 = "IFC" + std::to_string(IFCObjects[2].IFCnr);
    const Cells rijen[] = {
        {"", "A1", "0", "0", "10", "0", "3", "90", "0", ""},
        {"", m1, "0.000", "0.000", "4.000", "0.000", "2.700", "90.000", "0.000", "0.200"},
        {"", m2, "5.000", "0.000", "9.000", "0.000", "2.700", "90.000", "0.000", "0.200"},
    };
    for (int r = 1; r <= 3; ++r) {
        Cells rij = Facades().rowCells(r);
        rij.resize(10);
        EXPECT_EQ(rij, rijen[r - 1]) << "facade row " << r;
    }
    EXPECT_EQ(Facades().cell(1, 4), "");
    Cells ruimte = Rooms().rowCells(2);
    ruimte.resize(12);
    EXPECT_EQ(ruimte,
              (Cells{"", "IFC1", "1", "1", "2.700", "nee", "0.000", "nee", "60", "0.000", "", "  " + m1 + " " + m2}));
    EXPECT_EQ(Rooms().cell(1, 1), "A") << "the model's compartment stays";
    EXPECT_TRUE(invoergewijzigd);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(undonieuwste, stap0 + 1);
}

// Each conversion starts from the walls as read, whatever ran before it: on empty grids, the window's "Objecten->
// Quorvane" gives the same rows a second time and after the import command's conversion (which follows ushape.ifc's
// U along its three legs and measures faceted walls' thickness), and the import command's conversion gives the same
// rows after the window's and again.
TEST_F(IfcForm, EachConversionGivesItsOwnRowsWhateverRanBefore) {
    const auto rijen = [this](auto conversie) {
        qvtest::EmptyInputGrids();
        GridsToModel();
        conversie();
        std::vector<Cells> uit;
        for (int r = 1; r < Facades().rowCount(); ++r)
            if (!Facades().cell(1, r).empty()) uit.push_back(Facades().rowCells(r));
        return uit;
    };
    const auto venster = [] { IFCform->Button1.click(); };
    const auto opdracht = [] { IFCcontrolform->Button1Click(); };
    const struct {
        const char* naam;
        std::size_t venster, opdracht;
    } gevallen[] = {{"ushape.ifc", 1, 3}, {"facetwanden.ifc", 2, 2}, {"steppedbase.ifc", 2, 2}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        InitIFC();
        ASSERT_TRUE(ReadIFCbestand(Bestand(qvtest::IfcFixtuurTekst(g.naam))));
        AnalyseIFCbestand();
        const std::vector<Cells> a = rijen(venster);
        EXPECT_EQ(a.size(), g.venster);
        EXPECT_EQ(rijen(venster), a);
        const std::vector<Cells> b = rijen(opdracht);
        EXPECT_EQ(b.size(), g.opdracht);
        EXPECT_EQ(rijen(venster), a);
        EXPECT_EQ(rijen(opdracht), b);
        EXPECT_EQ(rijen(opdracht), b);
    }
}

} // namespace
