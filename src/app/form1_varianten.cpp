// The main window's part of a variant study: its timer's tick runs the study's steps on the unattended runner and
// appends each delivered step's run block to the results file; the end shows the last delivered step.
#include <algorithm>
#include <string>
#include <vector>

#include "app/onbewaakt.h"
#include "forms/form1.h"
#include "forms/variantenfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/resultatenbestand.h"
#include "model/resultatenvlag.h"
#include "model/variantregels.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

// A data grid holding rows as they are (row 0 the headings), as wide as the widest row.
void VulGrid(ui::StringGrid& grid, const TStaprijen& rijen) {
    std::size_t kolommen = 0;
    for (const auto& rij : rijen)
        kolommen = std::max(kolommen, rij.size());
    grid.setColCount(static_cast<int>(kolommen));
    grid.setRowCount(static_cast<int>(rijen.size()));
    for (std::size_t r = 0; r < rijen.size(); ++r)
        grid.setRowCells(static_cast<int>(r), rijen[r]);
}

} // namespace

TForm1::Variantkoppeling::Variantkoppeling(TForm1& f) {
    f.VariantTimer.onTimer = [&f] { f.VariantTimerTimer(); };
}

void TForm1::VariantTimerTimer() {
    VariantTimer.setEnabled(false);
    // A study that was stopped before its tick, or a second tick while the study runs, does nothing.
    if (!batchloopt || OnbewaaktBezig() || variantenform == nullptr) return;
    Tvariantenform& vf = *variantenform;
    const std::string bestand = vf.studiebestand;
    const std::string modelbestand = vf.studiemodel;
    const int n = nrbatchstappen;
    // The rules as the study read them: the header block lists them, whatever the grid holds by then.
    ui::StringGrid regels(nullptr);
    regels.setColCount(8);
    regels.setRowCount(vf.SessieGrid.rowCount());
    for (int r = 0; r < vf.SessieGrid.rowCount(); ++r)
        for (int c = 0; c < 8; ++c)
            regels.setCell(c, r, vf.SessieGrid.cell(c, r));

    std::vector<std::string> meldingen;
    int laatste = 0;
    TStaprijen laatsterijen;

    TParallelleStappen st;
    st.stappen = n;
    st.voorbereiden = [](int stap, Tmodel& m) {
        // The variant of a step follows from its number alone, so steps may be prepared ahead of delivery.
        OnbewaaktStapModel(m, [stap] { return PasVariantStapToe(stap).empty(); });
    };
    st.rekenen = [](int, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
        return OnbewaaktStapRekenen(m, werker, rijen);
    };
    st.afleveren = [&](int stap, TStaprijen& rijen) {
        if (rijen.size() < 2) {
            meldingen.push_back("Stap " + std::to_string(stap) + ": niet berekend");
            return;
        }
        // The steps line names this step's own set steps; the sets' current steps belong to a later prepared step.
        ZetSetStappen(stap);
        ui::StringGrid scenarios(nullptr);
        VulGrid(scenarios, rijen);
        std::string fout;
        if (SchrijfVariantResultaat(bestand, batchkopschrijven, true, modelbestand, scenarios, &regels, &fout))
            batchkopschrijven = false; // a failed first block leaves the header to the next one
        else
            meldingen.push_back(bestand + ": " + fout);
        laatste = stap;
        laatsterijen = rijen;
        vf.ToonSetStappen();
    };
    std::vector<std::string> fouten;
    OnbewaaktRun(
        st, [n](int stap) { return "Batch voortgang: " + std::to_string(stap) + "/" + std::to_string(n); }, &fouten);

    // The window shows the last delivered step: its variant in the grids and model, its rows in the scenario grid.
    PasVariantStapToe(laatste > 0 ? laatste : 1);
    vf.ToonSetStappen();
    if (laatste > 0) ToonStapRijen(laatsterijen);
    EindeOnbewaakt();
    // The study leaves another variant in the model than the file holds: one undo step, the model marked changed.
    BewaarInvoerStap(true);
    if (laatste > 0) {
        // The rows shown are those calculated for the variant shown.
        ZetResultatenVerouderd(false);
    }
    meldingen.insert(meldingen.end(), fouten.begin(), fouten.end());
    if (!meldingen.empty()) {
        std::string tekst = "Variantenstudie:";
        for (const std::string& m : meldingen)
            tekst += "\n" + m;
        ui::ShowMessage(tekst);
    }
}

} // namespace qv
