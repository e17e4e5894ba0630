// The main window's exports of the built-in series: the table layout and the one-line-per-row layout.
#include <string>

#include "forms/form1.h"
#include "model/reekstabellen.h"
#include "platform/ui/dialogs.h"

namespace qv {

TForm1::Reeksexportkoppeling::Reeksexportkoppeling(TForm1& f) {
    f.res2file.onClick = [&f] { f.res2fileClick(); };
    f.res_batch2csvregels.onClick = [&f] { f.res_batch2csvregelsClick(); };
}

void TForm1::res2fileClick() {
    ExporteerReeks(true);
}

void TForm1::res_batch2csvregelsClick() {
    ExporteerReeks(false);
}

bool TForm1::ExporteerReeks(bool tabel) {
    // The dialog is the model's own: its filter and suffix are set for the CSV and given back afterwards.
    const std::string filter = SaveDialog1.filter;
    const std::string suffix = SaveDialog1.defaultExt;
    SaveDialog1.filter = "Case files (*.csv)|*.csv";
    SaveDialog1.defaultExt = "csv";
    bool geschreven = false;
    while (!geschreven && SaveDialog1.execute()) {
        std::string fout;
        geschreven =
            tabel ? WriteBatchCsvTable(SaveDialog1.fileName, &fout) : WriteBatchCsvLines(SaveDialog1.fileName, &fout);
        if (!geschreven) ui::ShowMessage("opslaan niet gelukt, waarschijnlijk geen rechten; kies andere locatie");
    }
    SaveDialog1.filter = filter;
    SaveDialog1.defaultExt = suffix;
    return geschreven;
}

} // namespace qv
