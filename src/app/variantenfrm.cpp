// The variant window: its layout, its rules read into sets, the sliders that put single sets into the model, the
// start of a study, the read-back of a study's results file and the row keys of its grid.
#include "forms/variantenfrm.h"

#include <algorithm>
#include <string>

#include "app/onbewaakt.h"
#include "app/variantresultaat.h"
#include "forms/form1.h"
#include "forms/kleurentabelfrm.h"
#include "forms/visualfrm.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/resultatenbestand.h"
#include "model/resultatenvlag.h"
#include "model/variantregels.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// Guards the slider handlers while the window itself moves the sliders.
bool sliderszetten = false;

} // namespace

Tvariantenform::Tvariantenform() : ui::Form("variantenform", "variantenform") {
    setStayOnTop(true);
    setClientSize(690, 340);
    SessieGrid.setColCount(8);
    SessieGrid.setRowCount(10);
    SessieGrid.setFixedCols(1);
    SessieGrid.setFixedRows(1);
    SessieGrid.setDefaultColWidth(80);
    SessieGrid.setOptions(SessieGrid.options() | ui::goEditing);
    SessieGrid.setBounds(8, 8, 674, 250);
    SessieGrid.setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    const char* namen[] = {"Set1", "Set2", "Set3", "Set4"};
    ui::Label* labels[] = {&lbSet1, &lbSet2, &lbSet3, &lbSet4};
    for (int k = 1; k <= 4; ++k) {
        ui::Label& l = *labels[k - 1];
        l.setCaption(namen[k - 1]);
        l.setBounds(8 + (k - 1) * 170, 268, 40, 16);
        l.setAnchors(ui::akLeft | ui::akBottom);
        ui::TrackBar& t = Slider(k);
        t.setMax(0);
        t.setBounds(48 + (k - 1) * 170, 264, 120, 28);
        t.setAnchors(ui::akLeft | ui::akBottom);
        t.onChange = [this, k] { TrackBarChange(k); };
    }
    int x = 8;
    for (auto [knop, tekst] :
         {std::pair{&btnInit, "Init"}, std::pair{&btnReadResult, "ReadResult"}, std::pair{&btnReload, "Reload"},
          std::pair{&Button1, "Tabel"}, std::pair{&startvars, "startBatch"}, std::pair{&btnGrid2values, "Grid2values"},
          std::pair{&Button2, "Button2"}}) {
        knop->setCaption(tekst);
        knop->setBounds(x, 302, 96, 28);
        knop->setAnchors(ui::akLeft | ui::akBottom);
        x += 104;
    }
    btnGrid2values.setVisible(false);
    Button2.setVisible(false);
    OpenVarDialog.title = "Bestand openen";
    OpenVarDialog.filter = "var files (*.csv)|*.csv";
    btnInit.onClick = [this] { btnInitClick(); };
    btnGrid2values.onClick = [this] { btnGrid2valuesClick(); };
    startvars.onClick = [this] { startvarsClick(); };
    Button1.onClick = [this] { Button1Click(); };
    btnReadResult.onClick = [this] { btnReadResultClick(); };
    btnReload.onClick = [this] { btnReloadClick(); };
    Button2.onClick = [this] { Button2Click(); };
    SessieGrid.onKeyUp = [this](ui::KeyEvent& e) { SessieGridKeyUp(e); };
    FormCreate();
}

ui::TrackBar& Tvariantenform::Slider(int k) {
    ui::TrackBar* sliders[] = {&TrackBar1, &TrackBar2, &TrackBar3, &TrackBar4};
    return *sliders[k - 1];
}

void Tvariantenform::FormCreate() {
    variantbestand.clear();
}

void Tvariantenform::btnInitClick() {
    // The rules and sets belong to a running study.
    if (batchloopt) return;
    InitVariantTabel(SessieGrid);
}

bool Tvariantenform::btnGrid2valuesClick() {
    if (batchloopt) return false;
    std::string fout;
    if (GridNaarRegels(SessieGrid, &fout) != 0) {
        ui::ShowMessage(fout);
        return false;
    }
    sliderszetten = true;
    for (int k = 1; k <= 4; ++k) {
        ui::TrackBar& t = Slider(k);
        t.setPosition(0);
        if (k <= nrsets) t.setMax(sets[static_cast<std::size_t>(k)].nosteps);
        t.setVisible(nrsets >= k);
    }
    sliderszetten = false;
    return true;
}

void Tvariantenform::ToonSetStappen() {
    sliderszetten = true;
    for (int k = 1; k <= std::min(nrsets, 4); ++k)
        Slider(k).setPosition(sets[static_cast<std::size_t>(k)].stap);
    sliderszetten = false;
}

void Tvariantenform::startvarsClick() {
    if (batchloopt || OnbewaaktBezig() || (Form1 != nullptr && Form1->RekenenBezig())) return;
    // The results file goes beside the model file: without one there is no place for it.
    if (invoerbestand.empty()) {
        ui::ShowMessage("Sla eerst het invoerbestand op (xxxx.npr) ");
        return;
    }
    if (!btnGrid2valuesClick()) return;
    GridsToModel();
    // The study writes its variants back into the grids from the records.
    if (!InvoerHeelGelezen()) return;
    for (int i = 1; i <= nrregels; ++i)
        BewaarRegelMaten(i);
    // A width that cannot be read would stop its set at every step: refused here, before anything runs.
    const std::string fout = ControleerVariantWaarden();
    if (!fout.empty()) {
        ui::ShowMessage(fout);
        return;
    }
    studiemodel = invoerbestand;
    studiebestand = ResultatenBestandVoor(invoerbestand);
    batchstap = 0;
    nrbatchstappen = AantalVariantStappen();
    batchkopschrijven = true;
    rekenthreadactief = false;
    batchloopt = true;
    if (Form1 != nullptr) Form1->VariantTimer.setEnabled(true);
}

void Tvariantenform::Button1Click() {
    if (KleurentabelForm != nullptr) KleurentabelForm->ToonTabel();
}

void Tvariantenform::TrackBarChange(int k) {
    if (batchloopt || sliderszetten) return;
    Tset& set = sets[static_cast<std::size_t>(k)];
    // The variant is written back into the grids from the records: a row the conversion cannot read would be lost,
    // so the slider goes back to the set's step and nothing changes.
    GridsToModel();
    if (!InvoerHeelGelezen()) {
        sliderszetten = true;
        Slider(k).setPosition(set.stap);
        sliderszetten = false;
        return;
    }
    // A cell edit still open is a step of its own before the variant's.
    BeginInvoerCommando();
    set.stap = Slider(k).position();
    const std::string fout = ZetVariantSet(k, set.stap);
    // One undo step, which marks the model changed; the results are stale when a cell changed.
    if (VariantNaarGrids()) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
    if (!fout.empty()) ui::ShowMessage(fout);
    if (visualform != nullptr) visualform->updatebtn.click();
}

void Tvariantenform::btnReadResultClick() {
    // Reading back replaces the model, the rules and the sets a running study works with.
    if (batchloopt) return;
    // The colour table initialises itself again on the file read now.
    if (KleurentabelForm != nullptr) KleurentabelForm->kleurtabelklaar = false;
    if (!OpenVarDialog.execute()) return;
    const std::string bestand = OpenVarDialog.fileName;
    if (!LeesVariantResultaatInVenster(bestand, SessieGrid)) return;
    btnGrid2values.click();
}

void Tvariantenform::btnReloadClick() {
    if (batchloopt) return;
    if (variantbestand.empty()) {
        ui::ShowMessage("Open eerst het variantBestand");
        return;
    }
    LeesVariantResultaatInVenster(variantbestand, SessieGrid);
}

void Tvariantenform::Button2Click() {
    std::string tekst;
    for (int k = 1; k <= nrdataregels && k < static_cast<int>(variantdata.dataregels.size()); ++k) {
        const Tdataregel& d = variantdata.dataregels[static_cast<std::size_t>(k)];
        if (d.calc_nr.find('@') == std::string::npos) continue;
        // A row with only a verdict has no number to show.
        tekst += (d.alleenoordeel ? std::string() : os::FormatFloat("00.0", d.kWm2) + " ") + d.Commentaar + "\r";
    }
    ui::ShowMessage(tekst);
}

void Tvariantenform::SessieGridKeyUp(ui::KeyEvent& key) {
    ui::StringGrid& g = SessieGrid;
    const int top = g.selection().top;
    if (top < 1) return;
    if (key.key == ui::vk::Insert) {
        int laatste = top;
        for (int r = g.rowCount() - 1; r >= top; --r)
            if (!g.cell(1, r).empty()) {
                laatste = r;
                break;
            }
        g.setRowCount(g.rowCount() + 1);
        for (int r = laatste; r >= top; --r)
            for (int c = 0; c < g.colCount(); ++c)
                g.setCell(c, r + 1, g.cell(c, r));
    } else if (key.key == ui::vk::Delete && (key.shift & ui::ssCtrl) != 0) {
        for (int r = top; r + 1 < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                g.setCell(c, r, g.cell(c, r + 1));
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, g.rowCount() - 1, "");
    }
}

} // namespace qv
