// Further input-screen tools: the 3D look at one facade (also from the error list), the Radiance text, the
// compartment-grid import with its undo step, facade lists from block names and the column-layout report.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/fouten.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;

const std::string kFixtures = std::string(QV_FIXTURES) + "/io/staal/";

class InputScreenTools : public qvtest::GridsTest {
protected:
    // Two compartments K and L side by side, facades K1..K4 in rows 1..4 and L1..L4 in rows 5..8.
    void TweeRuimten() {
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 2, "L", 20.0);
        GridsToModel();
    }
    std::vector<std::string> Meldingen() {
        std::vector<std::string> m;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    // The point the camera looks at when it is aimed at facade g: the middle of a and d at the facade's lowest
    // shown level, 0.1 m in front of it, in world coordinates.
    static scene::Vec3 Richtpunt(int g) {
        const Tgevel& f = gevels[static_cast<size_t>(g)];
        const TVectorj n = f.normaal;
        return visualform->DummyCube1.worldMatrix().transformPoint(
            {(f.a.X + f.d.X) / 2.0 + 0.1 * n.X, f.zichtnivomin + 0.1 * n.Y, (f.a.Z + f.d.Z) / 2.0 + 0.1 * n.Z});
    }
    static scene::Vec3 Oog() { return visualform->GLCamera1.eye(); }
    static scene::Vec3 Doel() { return visualform->GLCamera1.lookAtPoint(); }
    // Every cell of a grid, row by row.
    static std::vector<std::string> Cellen(const ui::StringGrid& g) {
        std::vector<std::string> c;
        for (int r = 0; r < g.rowCount(); ++r)
            for (int k = 0; k < g.colCount(); ++k)
                c.push_back(g.cell(k, r));
        return c;
    }
};

TEST_F(InputScreenTools, ViewFacade3DNeedsOneRowAndAimsTheCameraAtIt) {
    TweeRuimten();
    const int l2 = FindGevelByName("L2");
    ASSERT_GT(l2, 0);
    visualform->btn_herstelpositie.click();
    const scene::Vec3 oog = Oog();
    const scene::Vec3 doel = Doel();
    ASSERT_GT(scene::Length(Doel() - Richtpunt(l2)), 0.1);

    // Two rows: the message, and the camera stays.
    inputform->setActiveControl(&Facades());
    Facades().setSelection({1, 5, 1, 6});
    inputform->viewgevel3D1.click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"selecteer 1 gevel..."});
    EXPECT_LT(scene::Length(Oog() - oog), 1e-12);
    EXPECT_LT(scene::Length(Doel() - doel), 1e-12);

    // A name the facade table does not hold leaves the camera too.
    Facade(12, {"nergens"});
    Facades().setSelection({1, 12, 1, 12});
    inputform->viewgevel3D1.click();
    EXPECT_LT(scene::Length(Oog() - oog), 1e-12);

    // One row: the camera looks at the facade from 40 m in front, 45 degrees down, and the 3D window shows.
    ui::Headless().reset();
    visualform->hide();
    Facades().setSelection({1, 6, 1, 6});
    inputform->viewgevel3D1.click();
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_TRUE(visualform->visible());
    EXPECT_LT(scene::Length(Doel() - Richtpunt(l2)), 1e-9);
    const scene::Camera& cam = visualform->GLCamera1;
    EXPECT_NEAR(cam.distanceToTarget(), 40.0 * visualform->DummyCube1.scale().x, 1e-9);
    EXPECT_NEAR(cam.viewDirection().y, -std::sqrt(0.5), 1e-9);
}

TEST_F(InputScreenTools, TheItemIsTheLastOfTheFacadeGridsContextMenu) {
    ASSERT_GT(inputform->PopupMenu2.count(), 0);
    EXPECT_EQ(inputform->PopupMenu2.item(inputform->PopupMenu2.count() - 1), &inputform->viewgevel3D1);
    EXPECT_EQ(inputform->viewgevel3D1.caption(), "view gevel 3D");
}

TEST_F(InputScreenTools, ASingleClickOnAFacadeOrOpeningErrorAimsThe3DViewAtIt) {
    TweeRuimten();
    const int k3 = FindGevelByName("K3");
    ASSERT_GT(k3, 0);
    visualform->btn_herstelpositie.click();
    foutbron = "3D";
    foutform->ListBox1.setItems({"2#3#gevel K3"});
    foutform->ListBox1.userSelect(0);
    EXPECT_EQ(Facades().selection(), (ui::GridRect{1, 3, Facades().colCount() - 1, 3}));
    EXPECT_LT(scene::Length(Doel() - Richtpunt(k3)), 1e-9);

    // An opening's line aims it at the opening's middle.
    const int o = FindOpeningByName("OL");
    ASSERT_GT(o, 0);
    const TOpening& op = openingen[static_cast<size_t>(o)];
    foutform->ListBox1.setItems({"1#2#opening OL"});
    foutform->ListBox1.userSelect(0);
    const scene::Vec3 midden = visualform->DummyCube1.worldMatrix().transformPoint(
        {op.MM.X + 0.1 * op.normaal.X, op.MM.Y + 0.1 * op.normaal.Y, op.MM.Z + 0.1 * op.normaal.Z});
    EXPECT_LT(scene::Length(Doel() - midden), 1e-9);
}

TEST_F(InputScreenTools, RadianceCornersAreWrittenWithAPointWhateverTheSeparator) {
    gevels.resize(3);
    nrgevels = 2;
    gevels[1].name = "g1";
    gevels[1].a = {0, 0, -2};
    gevels[1].b = {5, 0, -2};
    gevels[1].c = {0, 3, -2};
    gevels[1].d = {5, 3, -2};
    gevels[2].name = "g2";
    gevels[2].d = {-1.25, 0.5, 1e-4};
    os::SetDecimalSeparator(',');
    inputform->Memo1.setLines({"oud"});
    // Whatever runs while the text is written sees the user's separator: the setting is never switched.
    std::string gezien;
    inputform->Memo1.onChange = [&gezien] { gezien += os::DecimalSeparator(); };
    inputform->toradiance.click();
    EXPECT_EQ(gezien.find_first_not_of(','), std::string::npos) << gezien;
    EXPECT_FALSE(gezien.empty());
    os::SetDecimalSeparator('.');
    const std::vector<std::string> verwacht = {" ",
                                               "red_plastic polygon  g1",
                                               "0",
                                               "0",
                                               "12",
                                               "      0.000  2.000  0.000",
                                               "      5.000  2.000  0.000",
                                               "      5.000  2.000  3.000",
                                               "      0.000  2.000  3.000", // a, b, d, c
                                               " ",
                                               "red_plastic polygon  g2",
                                               "0",
                                               "0",
                                               "12",
                                               "      0.000  0.000  0.000",
                                               "      0.000  0.000  0.000",
                                               "      -1.250  0.000  0.500",
                                               "      0.000  0.000  0.000"};
    EXPECT_EQ(inputform->Memo1.lines(), verwacht);
    EXPECT_FALSE(inputform->Memo1.visible());
}

TEST_F(InputScreenTools, GridImportFillsKnownCompartmentsInOneUndoStep) {
    TweeRuimten();
    Room(3, {"M", "1", "1", "3", "nee", "0", "brandruimte", "60", "0", "", ""}); // in the grid, not in the model
    invoerbestand = "/modellen/project/gebouw.npr";
    BewaarInvoerStap(true);
    const std::vector<std::string> voor = Cellen(Rooms());
    const int stap = undopositie;
    bestandgewijzigd = false;
    invoergewijzigd = false;
    resultatenverouderd = false;

    qvtest::TempDir dir("qv_import");
    const std::string bestand = dir.file("ruimten.txt");
    {
        std::ifstream in(kFixtures + "ruimten.csv", std::ios::binary);
        std::ofstream(bestand, std::ios::binary) << in.rdbuf() << "M;1;2;3;steen\r\nL;;7;;\r\n";
    }
    ui::Headless().scriptFiles({bestand});
    inputform->gridimporteren.click();

    // The dialog starts in the model file's folder.
    const auto& calls = ui::Headless().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file.title, "DXF inlezen");
    EXPECT_EQ(calls[0].file.filter, "DXF files (*.dxf)|*.dxf");
    EXPECT_EQ(calls[0].file.initialDir, "/modellen/project");

    EXPECT_EQ(Rooms().cell(1, 1), "K");
    EXPECT_EQ(Rooms().cell(2, 1), "12.5");
    EXPECT_EQ(Rooms().cell(3, 1), "8");
    EXPECT_EQ(Rooms().cell(4, 1), "3"); // not written
    EXPECT_EQ(Rooms().cell(10, 1), "beton");
    // L: its line writes its empty fields too; M is no compartment of the model tables.
    EXPECT_EQ(Rooms().cell(2, 2), "7");
    EXPECT_EQ(Rooms().cell(3, 2), "");
    EXPECT_EQ(Rooms().cell(2, 3), "1");
    EXPECT_EQ(Rooms().cell(10, 3), "");
    EXPECT_EQ(Rooms().rowCount(), 500);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_TRUE(invoergewijzigd);
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_EQ(undopositie, stap + 1);

    // One undo step brings the grid back whole.
    inputform->Undo1.click();
    EXPECT_EQ(Cellen(Rooms()), voor);

    // A file that changes nothing stores no step and marks nothing.
    bestandgewijzigd = false;
    const int stap2 = undopositie;
    std::ofstream(bestand, std::ios::binary) << "kop\nK;1;10;10;\nonbekend;1;2;3;4\n";
    ui::Headless().scriptFiles({bestand});
    inputform->gridimporteren.click();
    EXPECT_EQ(Cellen(Rooms()), voor);
    EXPECT_EQ(undopositie, stap2);
    EXPECT_FALSE(bestandgewijzigd);
}

TEST_F(InputScreenTools, AGridImportFileThatCannotBeReadLeavesTheGrids) {
    TweeRuimten();
    BewaarInvoerStap(true);
    const std::vector<std::string> voor = Cellen(Rooms());
    const int stap = undopositie;
    bestandgewijzigd = false;
    qvtest::TempDir dir("qv_import");
    for (const std::string& pad : {dir.file("ontbreekt.txt"), dir.path().string()}) {
        ui::Headless().reset();
        ui::Headless().scriptFiles({pad});
        inputform->gridimporteren.click();
        EXPECT_EQ(Meldingen(),
                  std::vector<std::string>{"fout (102) opgetreden bij de invoer van het bestand, zie help-bestand"});
        EXPECT_EQ(Cellen(Rooms()), voor);
        EXPECT_EQ(undopositie, stap);
        EXPECT_FALSE(bestandgewijzigd);
    }
    // A cancelled dialog reads nothing.
    ui::Headless().reset();
    inputform->gridimporteren.click();
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_EQ(Cellen(Rooms()), voor);
}

TEST_F(InputScreenTools, NewbloksListsTheFacadesOfEachBlockName) {
    // Old models named a block in the facade's last column and the compartment's facade list.
    Facade(1, {"A1", "0", "0", "10", "0", "3", "90", "0", "blokA"});
    Facade(2, {"B1", "0", "10", "10", "10", "3", "90", "0", "blokB"});
    Facade(3, {"A2", "10", "0", "10", "10", "3", "90", "0", "blokA"});
    Facade(4, {"A3", "0", "10", "0", "0", "3", "90", "0", "blokA "});
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "blokA"});
    Room(2, {"L", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", "blokC"});
    Room(3, {"M", "10", "10", "3", "nee", "6", "brandruimte", "60", "0", "", "  "});
    BewaarInvoerStap(true);
    const int stap = undopositie;
    inputform->Button3.click();
    EXPECT_EQ(inputform->Button3.caption(), "newbloks");
    EXPECT_EQ(Rooms().cell(11, 1), "A1 A2 ");
    EXPECT_EQ(Rooms().cell(11, 2), "blokC");
    EXPECT_EQ(Rooms().cell(11, 3), "  ");
    EXPECT_EQ(undopositie, stap + 1);
    inputform->Undo1.click();
    EXPECT_EQ(Rooms().cell(11, 1), "blokA");
}

TEST_F(InputScreenTools, ColumnLayoutReportShowsThreeMessages) {
    inputform->setBounds(0, 0, 1000, 800);
    inputform->StringGrid1.setBounds(100, 50, 500, 200);
    inputform->Button1.click();
    const std::vector<std::string> m = Meldingen();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].rfind("stringgrid1  0.6 34.8 8.0 ", 0), 0u) << m[0]; // widths 3, 174 and 40 of 500
    EXPECT_EQ(m[1], "10.0 50.0 6.3 25.0");
    EXPECT_EQ(m[2], "1000 800");
}

TEST_F(InputScreenTools, TheHiddenToolsStayHidden) {
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &inputform->gridimporteren, &inputform->Button3, &inputform->toradiance, &inputform->Button1,
             &inputform->Memo1, &inputform->Staalelementen1})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(inputform->Staalelementen1.parentItem(), &inputform->Invoer1);
}

} // namespace
