// The variant window: the grid of variant rules, the four set sliders and the buttons of a variant study and of
// reading its results back. It has no visible way in (the main window's menu item is hidden).
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/stringgrid.h"

namespace qv {

class Tvariantenform : public ui::Form {
public:
    Tvariantenform();

    // One rule per row from row 1; row 0 the headings (8 columns).
    ui::StringGrid SessieGrid{this, "SessieGrid"};
    ui::Label lbSet1{this, "lbSet1"};
    ui::Label lbSet2{this, "lbSet2"};
    ui::Label lbSet3{this, "lbSet3"};
    ui::Label lbSet4{this, "lbSet4"};
    ui::TrackBar TrackBar1{this, "TrackBar1"};
    ui::TrackBar TrackBar2{this, "TrackBar2"};
    ui::TrackBar TrackBar3{this, "TrackBar3"};
    ui::TrackBar TrackBar4{this, "TrackBar4"};
    ui::Button btnInit{this, "btnInit"};               // "Init"
    ui::Button btnReadResult{this, "btnReadResult"};   // "ReadResult"
    ui::Button btnReload{this, "btnReload"};           // "Reload"
    ui::Button Button1{this, "Button1"};               // "Tabel"
    ui::Button startvars{this, "startvars"};           // "startBatch"
    ui::Button btnGrid2values{this, "btnGrid2values"}; // hidden: "Grid2values"
    ui::Button Button2{this, "Button2"};               // hidden: lists the "@" results
    ui::OpenDialog OpenVarDialog;

    // Fixed by "startBatch" for the study it starts: the model file and the results file beside it.
    std::string studiemodel;
    std::string studiebestand;

    // The slider of set k (1..4).
    ui::TrackBar& Slider(int k);

    // "Init": headings and two example rules.
    void btnInitClick();
    // "Grid2values": the grid's rules into rules and sets; sliders sized to the sets. False when refused.
    bool btnGrid2valuesClick();
    // "startBatch": prepares the study (rules read, results file fixed, batchloopt set, nrbatchstappen known) and
    // starts the main window's VariantTimer, whose tick runs it. Refused without a model file, on a rule row or
    // width value that cannot be read, and while an unattended run or a calculation runs.
    void startvarsClick();
    // "Tabel": the colour scale 0 to 1200, then the colour table.
    void Button1Click();
    // The sliders of sets 1..4 at the sets' current steps, without applying them.
    void ToonSetStappen();
    // Slider k moved: set k to its position, shown in 3D (not while a batch runs).
    void TrackBarChange(int k);
    // "ReadResult" and "Reload": a results file read back.
    void btnReadResultClick();
    void btnReloadClick();
    // The "@" results of the read-back lines in a message box.
    void Button2Click();
    // Insert: the selected row doubled; Ctrl+Delete: the selected row removed.
    void SessieGridKeyUp(ui::KeyEvent& key);
    void FormCreate();
};

extern Tvariantenform* variantenform;

} // namespace qv
