// The IFC form: the file dialog and the reading of an IFC file, the inspection grids with their headings and
// contents, and "Objecten->Quorvane".
#include "forms/ifcfrm.h"

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "model/services.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace qv {

namespace {

std::string GetalIfcfrm(const char* opmaak, double v) {
    return os::FormatFloat(opmaak, v);
}

std::string Nr(int n) {
    return std::to_string(n);
}

// Every column at least as wide as its heading and its longest text (of the first rows, at most 300 pixels), so
// that neither is cut off.
void Breedtes(ui::StringGrid& grid) {
    constexpr int teken = 8, rand = 16, minimum = 64, maximum = 300;
    const int rijen = std::min(grid.rowCount(), 200);
    for (int c = 0; c < grid.colCount(); ++c) {
        std::size_t langste = 0;
        for (int r = 0; r < rijen; ++r)
            langste = std::max(langste, grid.cell(c, r).size());
        // Bounded before it becomes an int: a cell may hold a line of millions of characters.
        const int breed =
            std::clamp(static_cast<int>(std::min<std::size_t>(langste, maximum)) * teken + rand, minimum, maximum);
        if (grid.colWidth(c) < breed) grid.setColWidth(c, breed);
    }
}

void Koppen(ui::StringGrid& grid, std::initializer_list<const char*> koppen) {
    grid.setColCount(static_cast<int>(koppen.size()));
    if (grid.rowCount() < 2) grid.setRowCount(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0); // the entity numbers are data, under a heading of their own
    grid.setLeftCol(0);   // the first column in view, also once it is no longer fixed
    grid.setColWidth(0, 100);
    int c = 0;
    for (const char* k : koppen)
        grid.setCell(c++, 0, k);
    Breedtes(grid);
}

// Row count: the table's entries and the heading row; at least one data row, as a grid with a fixed row needs it.
void Rijen(ui::StringGrid& grid, int aantal) {
    grid.setRowCount(std::max(2, aantal + 1));
    if (aantal == 0)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, 1, {});
}

} // namespace

TIFCform::TIFCform() : ui::Form("IFCform", "IFCform") {
    setClientSize(1200, 845);
    Button1.setCaption("Objecten->Quorvane");
    Button1.setBounds(8, 8, 161, 25);
    sgIFC.setColCount(1);
    sgIFC.setFixedCols(0);
    Button1.onClick = [this] { Button1Click(); };
    onShow = [this] { ShowResultsInGrid(); };
    onResize = [this] { Plaats(); };
    InitIFC();
    Plaats();
}

void TIFCform::Plaats() {
    // Four bands under the button, sharing the height that the window has: the lines, the products, the placements
    // and the faces, points and directions.
    constexpr int M = 8, boven = 40;
    const int b = std::max(200, width()) - 2 * M;
    const int h = std::max(200, height()) - boven - 4 * M;
    const int h1 = h / 5, h2 = h / 4, h3 = h / 4, h4 = h - h1 - h2 - h3;
    int y = boven;
    sgIFC.setBounds(M, y, b, h1);
    sgIFC.setColWidth(0, b - 24);
    y += h1 + M;
    sgIFCObjects.setBounds(M, y, b, h2);
    y += h2 + M;
    const int half = (b - M) / 2;
    sgIFCLOcalPlacements.setBounds(M, y, half, h3);
    sgIFCAXIS2PLACEMENT3D.setBounds(2 * M + half, y, b - half - M, h3);
    y += h3 + M;
    const int kwart = (b - 3 * M) / 4;
    sgIFCDirections.setBounds(M, y, kwart, h4);
    sgIFCcartesianpoints.setBounds(M + (kwart + M), y, kwart, h4);
    sgIFCPolyLoops.setBounds(M + 2 * (kwart + M), y, kwart, h4);
    sgIFCClosedShells.setBounds(M + 3 * (kwart + M), y, b - 3 * (kwart + M), h4);
}

bool TIFCform::ReadIFCbestand(bool& geannuleerd) {
    geannuleerd = false;
    qv::InitIFC();
    ui::OpenDialog& dialoog = Form1->IFCdialog;
    dialoog.filter = "IFC files (*.ifc)|*.ifc";
    dialoog.fileMustExist = true;
    if (!dialoog.execute() || dialoog.fileName.empty()) {
        geannuleerd = true;
        if (visible()) ShowResultsInGrid();
        return false;
    }
    const bool gelezen = qv::ReadIFCbestand(dialoog.fileName);
    if (gelezen) qv::AnalyseIFCbestand();
    // An open form shows the tables of the file just read (or the emptied tables), not those of the one before.
    if (visible()) ShowResultsInGrid();
    return gelezen;
}

void TIFCform::InitIFC() {
    Koppen(sgIFCDirections, {"directions", "X", "Y", "Z"});
    Koppen(sgIFCcartesianpoints, {"coords", "X", "Y", "Z"});
    Koppen(sgIFCLOcalPlacements,
           {"localPlacement", "prevpoint#", "displace#", "dWCx", "dWCy", "dWCz", "WCx", "WCy", "WCz"});
    Koppen(sgIFCAXIS2PLACEMENT3D, {"2placement3d", "point#", "zaxis", "displace#"});
    Koppen(sgIFCObjects,
           {"objects", "type", "name", "#Locplace", "height", "lenght", "width", "locateline", "Closedshell#"});
    Koppen(sgIFCPolyLoops, {"polyloops", "hoek", "breed", "hoog", "CP1#", "CP2#", "iswall", "points#"});
    Koppen(sgIFCClosedShells, {"closedshells", "polyloop#"});
}

void TIFCform::ShowResultsInGrid() {
    InitIFC();
    Rijen(sgIFC, nrIFCLines);
    for (int i = 1; i <= nrIFCLines; ++i)
        sgIFC.setCell(0, i, std::string(IFCLines[static_cast<std::size_t>(i)].IFSstring()));

    const auto punten = [](ui::StringGrid& grid, const TIFCTabel<TIFCcoords>& tabel, int aantal, const char* opmaak) {
        Rijen(grid, aantal);
        for (int i = 1; i <= aantal; ++i) {
            const TIFCcoords& p = tabel[static_cast<std::size_t>(i)];
            grid.setRowCells(
                i, {Nr(p.IFCnr), GetalIfcfrm(opmaak, p.X), GetalIfcfrm(opmaak, p.Y), GetalIfcfrm(opmaak, p.Z)});
        }
    };
    punten(sgIFCDirections, IFCDirections, nrIFCDirections, "0.000");
    punten(sgIFCcartesianpoints, IFCcartesianpoints, nrIFCcartesianpoints, "0");

    Rijen(sgIFCLOcalPlacements, nrIFCLocalPlacements);
    for (int i = 1; i <= nrIFCLocalPlacements; ++i) {
        const TIFCLocalPlacement& l = IFCLocalPlacements[static_cast<std::size_t>(i)];
        sgIFCLOcalPlacements.setRowCells(i, {Nr(l.IFCnr), Nr(l.IFCPrevLocalPlacementNr), Nr(l.IFCaxis2placement3Dnr),
                                             GetalIfcfrm("0", l.DeltaWC.X), GetalIfcfrm("0", l.DeltaWC.Y),
                                             GetalIfcfrm("0", l.DeltaWC.Z), GetalIfcfrm("0", l.WC.X),
                                             GetalIfcfrm("0", l.WC.Y), GetalIfcfrm("0", l.WC.Z)});
    }

    Rijen(sgIFCAXIS2PLACEMENT3D, nrIFCAxis2Placements);
    for (int i = 1; i <= nrIFCAxis2Placements; ++i) {
        const TIFCaxis2placement3D& a = IFCAxis2Placements[static_cast<std::size_t>(i)];
        sgIFCAXIS2PLACEMENT3D.setRowCells(
            i, {Nr(a.IFCnr), Nr(a.IFCcartesianPointNr), Nr(a.IFCDirectionNr1), Nr(a.IFCDirectionNr2)});
    }

    Rijen(sgIFCObjects, nrIFCObjects);
    for (int i = 1; i <= nrIFCObjects; ++i) {
        const TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        // The measures as read, not what a conversion derived since.
        const bool g = o.Gelezen.gezet;
        sgIFCObjects.setRowCells(i, {Nr(o.IFCnr), std::string(o.IFCObjectType), std::string(o.IFCObjectName),
                                     Nr(o.IFCLocalPlacementnr), GetalIfcfrm("0", g ? o.Gelezen.IFCHeight : o.IFCHeight),
                                     GetalIfcfrm("0", g ? o.Gelezen.IFCLength : o.IFCLength),
                                     GetalIfcfrm("0", g ? o.Gelezen.IFCWidth : o.IFCWidth), Nr(o.IFCLocationLineType),
                                     Nr(o.IFCClosedShellNr)});
    }
    Breedtes(sgIFCObjects);

    Rijen(sgIFCPolyLoops, nrIFCPolyLoopTable);
    for (int i = 1; i <= nrIFCPolyLoopTable; ++i) {
        const TIFCPolyLoops& p = IFCPolyLoopTable[static_cast<std::size_t>(i)];
        sgIFCPolyLoops.setRowCells(i, {Nr(p.IFCnr), GetalIfcfrm("0.00", p.HoekHor), GetalIfcfrm("0.00", p.breedte),
                                       GetalIfcfrm("0.00", p.Hoogte), Nr(p.CPground1IFCnr), Nr(p.CPground2IFCnr),
                                       p.IsWall ? "ja" : "nee", std::string(p.IFCPointSet)});
    }

    Rijen(sgIFCClosedShells, nrIFCClosedShells);
    for (int i = 1; i <= nrIFCClosedShells; ++i) {
        const TIFCClosedShell& s = IFCClosedShells[static_cast<std::size_t>(i)];
        sgIFCClosedShells.setRowCells(i, {Nr(s.IFCnr), s.IFCPolyloopSet});
    }
    for (ui::StringGrid* g : {&sgIFCDirections, &sgIFCcartesianpoints, &sgIFCLOcalPlacements, &sgIFCAXIS2PLACEMENT3D,
                              &sgIFCPolyLoops, &sgIFCClosedShells})
        Breedtes(*g);
}

void TIFCform::Button1Click() {
    const IfcWandenUitkomst u = IfcWandenNaarRijen(inputform->StringGrid2, inputform->StringGrid3, true);
    // One undo step when the conversion wrote rows.
    if (u.gevelrijen > 0 || !u.brandruimte.empty()) {
        if (modelHooks.storeInputStep != nullptr) modelHooks.storeInputStep(true);
        MarkeerResultatenVerouderd();
    }
}

} // namespace qv
