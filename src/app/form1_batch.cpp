// The main window's batch of model files: every chosen file read, calculated on the workers, saved with its results
// and written as one block of "resultaten.csv", in the order of the files.
#include <string>
#include <vector>

#include "app/onbewaakt.h"
#include "forms/form1.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/nprwriter.h"
#include "model/resultatenbestand.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

// A data grid with the scenario grid's heading row and no scenario rows: the block of a file that was not read.
void AlleenKoppen(const ui::StringGrid& scenarios, ui::StringGrid& grid) {
    grid.setColCount(scenarios.colCount());
    grid.setRowCount(1);
    grid.setRowCells(0, scenarios.rowCells(0));
}

} // namespace

TForm1::Batchkoppeling::Batchkoppeling(TForm1& f) {
    f.BatchDialog.title = "Bestanden voor de batch";
    f.BatchDialog.filter = "case files (*.npr)|*.npr";
    f.BatchDialog.multiSelect = true;
    f.BatchDialog.fileMustExist = true;
    f.menubatch.onClick = [&f] { f.menubatchClick(); };
    f.BatchTimer.onTimer = [&f] { f.BatchTimerTimer(); };
    f.btBatchStartRun.onClick = [&f] { f.btBatchStartRunClick(); };
}

void TForm1::menubatchClick() {
    if (batchloopt || OnbewaaktBezig()) return;
    batchstap = 0;
    BatchDialog.initialDir = OpenDialog1.initialDir;
    if (!BatchDialog.execute()) return;
    // The batch replaces the model: its save question comes once, here; cancelled, nothing changes.
    if (!VraagOpslaan("Bestand opslaan ?")) return;
    if (visualform != nullptr) visualform->close();
    batchbestanden.clear();
    for (const std::string& naam : BatchDialog.files)
        batchbestanden.push_back(ExpandFileName(naam));
    // The results go beside the current model; a model without a file name leaves them beside the first file.
    batchresultaten = ResultatenBestandVoor(invoerbestand.empty() ? batchbestanden.front() : invoerbestand);
    batchkopschrijven = true;
    nrbatchstappen = static_cast<int>(batchbestanden.size());
    batchloopt = true;
    MarkeerRekenstart();
    BatchTimer.setEnabled(true);
}

void TForm1::BatchTimerTimer() {
    BatchTimer.setEnabled(false);
    if (!batchloopt || OnbewaaktBezig()) return;
    // A calculation of the window's own still runs: the batch waits for the next tick.
    if (rekenthreadactief || !Run1.enabled()) {
        BatchTimer.setEnabled(true);
        return;
    }
    btBatchStartRunClick();
}

void TForm1::btBatchStartRunClick() {
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    vlamwaarneempunt = false;
    startserieloopt = false;
    if (!batchloopt || batchbestanden.empty() || !Run1.enabled() || OnbewaaktBezig()) return;

    const std::vector<std::string> bestanden = batchbestanden;
    const std::string resultaten = batchresultaten;
    const int n = static_cast<int>(bestanden.size());
    std::vector<bool> gelezen(static_cast<std::size_t>(n) + 1, false);
    std::vector<std::string> fouten;
    const auto naamVan = [&bestanden](int stap) {
        return ExtractFileNamePart(bestanden[static_cast<std::size_t>(stap - 1)]);
    };
    // A new model without the save question (the batch asked it at its start) with file `stap` read into it.
    const auto lees = [this, &bestanden](int stap) {
        bestandgewijzigd = false;
        NieuwModel();
        return read_inputfile(bestanden[static_cast<std::size_t>(stap - 1)], false);
    };

    TParallelleStappen st;
    st.stappen = n;
    st.voorbereiden = [&lees, &gelezen](int stap, Tmodel& m) {
        OnbewaaktStapModel(m, [&lees, &gelezen, stap] {
            const bool ok = lees(stap);
            gelezen[static_cast<std::size_t>(stap)] = ok;
            return ok;
        });
    };
    st.rekenen = [](int, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
        return OnbewaaktStapRekenen(m, werker, rijen);
    };
    st.afleveren = [&](int stap, TStaprijen& rijen) {
        const std::string& bestand = bestanden[static_cast<std::size_t>(stap - 1)];
        ui::StringGrid koppen(nullptr);
        const ui::StringGrid* blok = &StringGrid0;
        // The window may already hold a later file: this one is read again and given its calculated rows.
        if (!gelezen[static_cast<std::size_t>(stap)] || !lees(stap)) {
            // Skipped: its block names it and holds no rows; nothing is saved.
            fouten.push_back("Bestand " + naamVan(stap) + " kon niet worden gelezen en is overgeslagen");
            AlleenKoppen(StringGrid0, koppen);
            blok = &koppen;
        } else {
            if (!rijen.empty()) ToonStapRijen(rijen);
            // Saved as "Opslaan" does; the writer clears the flag only when the file is complete.
            bestandgewijzigd = true;
            WriteInputFile(invoerbestand, false);
            Edit12.setText(invoerbestand);
            if (bestandgewijzigd) fouten.push_back("Opslaan van " + naamVan(stap) + " is mislukt");
        }
        std::string fout;
        if (SchrijfVariantResultaat(resultaten, batchkopschrijven, false, bestand, *blok, nullptr, &fout)) {
            batchkopschrijven = false;
        } else {
            // The file keeps its earlier blocks; a failed first block leaves the next one to start the file anew.
            fouten.push_back("Schrijven van het blok van " + naamVan(stap) + " in " + resultaten +
                             " is mislukt: " + fout);
        }
    };

    // Until the first file is done the progress says that none is, not what an earlier run left.
    edBatchVoortgang.setText("Batch voortgang: 0/" + std::to_string(n));
    std::vector<std::string> rekenfouten;
    OnbewaaktRun(
        st,
        [&bestanden, n](int stap) {
            return "Batch voortgang: " + std::to_string(stap) + "/" + std::to_string(n) + "    " +
                   "Bestand: " + bestanden[static_cast<std::size_t>(stap - 1)];
        },
        &rekenfouten);
    for (const std::string& f : rekenfouten)
        fouten.push_back("Berekening mislukt, " + f);

    EindeOnbewaakt();
    batchbestanden.clear();
    batchkopschrijven = false;
    // The window ends with a new, empty model.
    NieuwModel();
    if (!fouten.empty()) {
        std::string tekst = "Batch afgerond, niet alles is gelukt:";
        for (const std::string& f : fouten)
            tekst += "\r" + f;
        ui::ShowMessage(tekst);
    }
}

} // namespace qv
