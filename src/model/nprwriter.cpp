// The project file writer and the number form of its underlay lines.
#include "model/nprwriter.h"

#include "forms/bitmapfrm.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace qv {

namespace {

const char* const OpslaanMislukt =
    "opslaan van het bestand is mislukt; waarschijnlijk geen rechten of bestand in gebruik..";

// Column of the scenario grid that holds the edition of the standard.
constexpr int VersieKolom = 8;

// Progress of the gauge of the main window while the file is written.
class Voortgang {
public:
    explicit Voortgang(int totaal) : totaal_(totaal > 0 ? totaal : 1) {}
    void Stap() {
        ++gedaan_;
        Form1->Gauge1.setProgress(static_cast<int>(100.0 * gedaan_ / totaal_));
        ui::Application::ProcessMessages();
    }

private:
    int totaal_;
    int gedaan_ = 0;
};

// A cell as the file holds it: the locale's decimal separator written as ".".
std::string CelTekstNprwriter(const std::string& cell) {
    const char sep = os::DecimalSeparator();
    return sep == '.' ? cell : ReplaceChar(cell, sep, '.');
}

// One grid block: the row count, the column number line, then rows 1..R with the cells of columns
// firstCol..lastCol.
void WriteBlock(TextFileOut& f, const ui::StringGrid& grid, int kolomregel, int firstCol, int lastCol, bool scenarios,
                Voortgang& voortgang) {
    const int rijen = grid.rowCount() - 1;
    WriteIntChecked(f, rijen);
    WriteIntChecked(f, kolomregel);
    for (int r = 1; r <= rijen; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            std::string cel = CelTekstNprwriter(grid.cell(c, r));
            // The reader turns "6068" back into "NEN6068" in the edition column only.
            if (scenarios && c == VersieKolom && cel.find("NEN6068") != std::string::npos)
                cel = ReplaceAllTextIgnoreCase(cel, "NEN6068", "6068");
            WriteLineChecked(f, cel);
        }
        voortgang.Stap();
    }
}

// The picture file of an underlay: the file name alone when the picture lies in the model file's folder, else its
// full path.
std::string FiguurBestand(const std::string& bitmapnaam, const std::string& modelmap) {
    if (ExtractFolder(bitmapnaam) == modelmap) return Trim(ExtractFileNamePart(bitmapnaam));
    return Trim(ExpandFileName(bitmapnaam));
}

void WriteFile(const std::string& fileName, bool format2020) {
    if (!Form1 || !inputform) throw EInOutError("windows missing");
    const ui::StringGrid& grid0 = Form1->StringGrid0;
    const ui::StringGrid& grid1 = inputform->StringGrid1;
    const ui::StringGrid& grid2 = inputform->StringGrid2;
    const ui::StringGrid& grid3 = inputform->StringGrid3;
    const int figuurtal = std::max(0, LaatsteIndex(nrfiguren, figuren));
    Voortgang voortgang(grid0.rowCount() + grid1.rowCount() + grid2.rowCount() + figuurtal);

    TextFileOut f(fileName);
    WriteLineChecked(f, "versie:" + programmaversie);
    if (!format2020) {
        WriteLineChecked(f, "##memostart");
        for (const std::string& regel : Form1->Projectmemo.lines())
            WriteLineChecked(f, regel);
        WriteLineChecked(f, "##memostop");
    }
    WriteLineChecked(f, Form1->Edit13.text());
    WriteLineChecked(f, Form1->Edit14.text());
    WriteLineChecked(f, Form1->Edit15.text());

    const int n0 = format2020 ? grid0.colCount() - 1 : grid0.colCount();
    WriteBlock(f, grid0, n0, 0, n0, true, voortgang);
    WriteBlock(f, grid1, 11, 1, 11, false, voortgang);
    WriteBlock(f, grid2, grid2.colCount(), 1, grid2.colCount(), false, voortgang);
    WriteBlock(f, grid3, grid3.colCount(), 1, grid3.colCount(), false, voortgang);

    WriteLineChecked(f, resultatenverouderd ? "ja" : "nee");
    // The north angle is the one number of the file written in the locale's format, as files in use hold it; the
    // reader accepts either separator on this line.
    WriteLineChecked(f, os::FloatToStr(noordhoek));

    f.WriteLine(CrcHexText(crctekst));
    f.WriteLine(std::to_string(figuurtal));
    const std::string modelmap = ExtractFolder(fileName);
    for (int i = 1; i <= figuurtal; ++i) {
        const Tfiguur3D& fig = figuren[static_cast<size_t>(i)];
        f.WriteLine(FiguurBestand(fig.bitmapnaam, modelmap));
        for (const double x : {fig.bitmap_xsize, fig.bitmap_ysize, fig.bitmap_xscale, fig.bitmap_yscale, fig.nivo})
            f.WriteLine(FloatToFileText(x));
        f.WriteLine(fig.naam);
        for (const double x : {fig.width, fig.height, fig.pos.X, fig.pos.Y, fig.pos.Z, fig.hoek})
            f.WriteLine(FloatToFileText(x));
        voortgang.Stap();
    }
    for (int i = 1; i <= figuurtal; ++i)
        f.WriteLine(figuren[static_cast<size_t>(i)].gevelnaam);
    f.Commit();
}

} // namespace

std::string ExpandFileName(const std::string& fileName) {
    if (fileName.empty()) return fileName;
    try {
        return std::filesystem::absolute(std::filesystem::path(fileName)).lexically_normal().string();
    } catch (...) {
        return fileName;
    }
}

void RecentModelBovenaan(const std::string& fileName) {
    if (Form1 == nullptr || fileName.empty()) return;
    const std::string volledig = ExpandFileName(fileName);
    ui::ListBox& lijst = Form1->ListBox2;
    lijst.beginUpdate();
    for (int i = lijst.count() - 1; i >= 0; --i) {
        if (lijst.item(i) == volledig) lijst.remove(i);
    }
    lijst.insert(0, volledig);
    lijst.endUpdate();
}

std::string FloatToFileText(double x) {
    if (!std::isfinite(x) || x == 0.0) x = 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", x);
    const std::string s = buf;
    const size_t e = s.find('E');
    std::string mantisse = s.substr(0, e);
    const int exponent = std::atoi(s.c_str() + e + 1);
    if (mantisse[0] != '-') mantisse = " " + mantisse;
    std::snprintf(buf, sizeof buf, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantisse + buf;
}

void WriteInputFile(const std::string& fileName, bool format2020) {
    crctekst.clear();
    const std::string volledig = ExpandFileName(fileName);
    // "Open recent" is left alone: the main window's file commands keep it, not the writer.
    bool gelukt = false;
    try {
        WriteFile(volledig, format2020);
        gelukt = true;
    } catch (...) {
        ui::ShowMessage(OpslaanMislukt);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    if (Form1) Form1->Gauge1.setProgress(0);
    if (gelukt) {
        bestandgewijzigd = false;
        RecentModelBovenaan(volledig);
    }
    const std::string map = ExtractFolderOrEmpty(volledig);
    if (Form1) {
        Form1->OpenDialog1.initialDir = map;
        Form1->SaveDialog1.initialDir = map;
    }
    if (bitmapform) bitmapform->OpenPictureDialog1.initialDir = map;
}

} // namespace qv
