// The main window's file commands: "Nieuw", "Open", "Invoegen", "Opslaan", "Opslaan als" in both forms, opening a
// recent file or a line of the hidden recent list, and the automatic backup copies of a modified model.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "forms/bitmapfrm.h"
#include "forms/bmpfrm.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/nprwriter.h"
#include "model/resultatenvlag.h"
#include "model/rowmatch.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

constexpr const char* kMruNaam = "VavodizuRIR.txt";
// The save dialog's filter; both cases of the extension, as file names keep their case here.
constexpr const char* kOpslaanFilter = "Case files (*.npr)|*.npr;*.NPR";
constexpr double kBackupInterval = 1.0 / 96.0; // 15 minutes, in days
constexpr int kBackupKopieen = 4;

// Empties every data row, sets the row count and empties the rows again; the head row stays.
// The grid at its first row and column: scrolled to the start, the current cell the first one.
void NaarBeginGrid(ui::StringGrid& grid) {
    const int r = grid.fixedRows(), c = grid.fixedCols();
    grid.setSelection({c, r, c, r});
    grid.setTopRow(r);
    grid.setLeftCol(c);
}

void LeegGrid(ui::StringGrid& grid, int rijen) {
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.clearRow(r);
    grid.setRowCount(rijen);
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.clearRow(r);
    NaarBeginGrid(grid);
}

// FNV-1a over everything the model file holds, to tell whether the model changed since a backup copy.
class Vingerafdruk {
public:
    void Tekst(const std::string& s) {
        Bytes(s.data(), s.size());
        Bytes("\x1f", 1);
    }
    template <typename T> void Waarde(const T& v) { Bytes(&v, sizeof v); }
    void Grid(const ui::StringGrid& g) {
        Waarde(g.rowCount());
        Waarde(g.colCount());
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                Tekst(g.cell(c, r));
    }
    std::uint64_t Waarde() const { return h_; }

private:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

std::uint64_t ModelVingerafdruk(const TForm1& f) {
    Vingerafdruk v;
    v.Grid(f.StringGrid0);
    if (inputform != nullptr) {
        v.Grid(inputform->StringGrid1);
        v.Grid(inputform->StringGrid2);
        v.Grid(inputform->StringGrid3);
    }
    v.Tekst(f.Edit13.text());
    v.Tekst(f.Edit14.text());
    v.Tekst(f.Edit15.text());
    for (const std::string& regel : f.Projectmemo.lines())
        v.Tekst(regel);
    v.Waarde(resultatenverouderd);
    v.Waarde(noordhoek);
    const int n = std::clamp(nrfiguren, 0, static_cast<int>(figuren.size()) - 1);
    v.Waarde(n);
    for (int i = 1; i <= n; ++i) {
        const Tfiguur3D& fig = figuren[static_cast<std::size_t>(i)];
        v.Tekst(fig.bitmapnaam);
        v.Tekst(fig.naam);
        v.Tekst(fig.gevelnaam);
        for (const double x : {fig.bitmap_xsize, fig.bitmap_ysize, fig.bitmap_xscale, fig.bitmap_yscale, fig.nivo,
                               fig.width, fig.height, fig.pos.X, fig.pos.Y, fig.pos.Z, fig.hoek})
            v.Waarde(x);
    }
    return v.Waarde();
}

void WisErnst() {
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
}

// One grid whole: its size, every cell, the selection and the first visible row.
struct GridStand {
    explicit GridStand(const ui::StringGrid& g)
        : rijen(g.rowCount()), kolommen(g.colCount()), selectie(g.selection()), bovenste(g.topRow()) {
        cellen.reserve(static_cast<std::size_t>(rijen));
        for (int r = 0; r < rijen; ++r)
            cellen.push_back(g.rowCells(r));
    }
    void Zet(ui::StringGrid& g) const {
        g.beginUpdate();
        g.setColCount(kolommen);
        g.setRowCount(rijen);
        for (int r = 0; r < rijen; ++r)
            g.setRowCells(r, cellen[static_cast<std::size_t>(r)]);
        g.endUpdate();
        g.setSelection(selectie);
        g.setTopRow(bovenste);
    }
    int rijen;
    int kolommen;
    std::vector<std::vector<std::string>> cellen;
    ui::GridRect selectie;
    int bovenste;
};

// What "Nieuw" and a file read change, kept while a file is opened, so that a file that cannot be read leaves the
// model that was open as it was: grids, fields, memo, counts, file name, flags and the undo positions. The tables
// themselves are left alone by "Nieuw" (it only sets their counts to 0) and by a failed read.
class ModelStand {
public:
    explicit ModelStand(const TForm1& f)
        : scenariogrid_(f.StringGrid0), velden_{f.Edit12.text(), f.Edit13.text(), f.Edit14.text(), f.Edit15.text()},
          memo_(f.Projectmemo.lines()) {
        if (inputform != nullptr) {
            invoergrids_ = {GridStand(inputform->StringGrid1), GridStand(inputform->StringGrid2),
                            GridStand(inputform->StringGrid3)};
        }
        if (bmp_form != nullptr) bijschrift_ = {bmp_form->Edit2.text(), bmp_form->Edit3.text(), bmp_form->Edit4.text()};
        if (visualform != nullptr) filters_ = {visualform->Enkel_blok.text(), visualform->edit_zichthoogte.text()};
        const int n = std::clamp(nrfouten, 0, foutenmax);
        fouten_.assign(fouten.begin() + 1, fouten.begin() + 1 + n);
        if (foutform != nullptr) foutlijsten_ = {foutform->ListBox1.items(), foutform->ListBox2.items()};
    }
    void Zet(TForm1& f) const {
        scenariogrid_.Zet(f.StringGrid0);
        if (inputform != nullptr && invoergrids_.size() == 3) {
            invoergrids_[0].Zet(inputform->StringGrid1);
            invoergrids_[1].Zet(inputform->StringGrid2);
            invoergrids_[2].Zet(inputform->StringGrid3);
        }
        ui::Edit* velden[] = {&f.Edit12, &f.Edit13, &f.Edit14, &f.Edit15};
        for (std::size_t i = 0; i < velden_.size(); ++i)
            velden[i]->setText(velden_[i]);
        f.Projectmemo.setLines(memo_);
        if (bmp_form != nullptr && bijschrift_.size() == 3) {
            bmp_form->Edit2.setText(bijschrift_[0]);
            bmp_form->Edit3.setText(bijschrift_[1]);
            bmp_form->Edit4.setText(bijschrift_[2]);
        }
        if (visualform != nullptr && filters_.size() == 2) {
            visualform->Enkel_blok.setText(filters_[0]);
            visualform->edit_zichthoogte.setText(filters_[1]);
        }
        invoerbestand = invoerbestand_;
        nrfiguren = nrfiguren_;
        nropeningen = nropeningen_;
        nrgevels = nrgevels_;
        nrscenarios = nrscenarios_;
        nrbrandruimten = nrbrandruimten_;
        // The error list comes back with the severity flags, so that both speak of the same model.
        std::copy(fouten_.begin(), fouten_.end(), fouten.begin() + 1);
        nrfouten = static_cast<int>(fouten_.size());
        if (foutform != nullptr && foutlijsten_.size() == 2) {
            foutform->ListBox1.setItems(foutlijsten_[0]);
            foutform->ListBox2.setItems(foutlijsten_[1]);
        }
        ernstfout = ernstfout_;
        ernstbuitennorm = ernstbuitennorm_;
        ernstwaarschuwing = ernstwaarschuwing_;
        vlamwaarneempunt = vlamwaarneempunt_;
        laatstegrid = laatstegrid_;
        // The current undo slot held the emptied grids: it gets the model back, then the positions return.
        undopositie = undopositie_;
        BewaarInvoerStap(false);
        undooudste = undooudste_;
        undonieuwste = undonieuwste_;
        // The field handlers above marked the model changed; it is as changed as it was, and its results as stale.
        bestandgewijzigd = bestandgewijzigd_;
        ZetResultatenVerouderd(resultatenverouderd_);
        ZetResultatenPassend(resultatenpassend_);
    }

private:
    GridStand scenariogrid_;
    std::vector<GridStand> invoergrids_;
    std::vector<std::string> velden_;
    std::vector<std::string> memo_;
    std::vector<std::string> bijschrift_;
    std::vector<std::string> filters_;
    std::vector<Tfout> fouten_;
    std::vector<std::vector<std::string>> foutlijsten_;
    std::string invoerbestand_ = invoerbestand;
    int nrfiguren_ = nrfiguren;
    int nropeningen_ = nropeningen;
    int nrgevels_ = nrgevels;
    int nrscenarios_ = nrscenarios;
    int nrbrandruimten_ = nrbrandruimten;
    bool ernstfout_ = ernstfout;
    bool ernstbuitennorm_ = ernstbuitennorm;
    bool ernstwaarschuwing_ = ernstwaarschuwing;
    bool vlamwaarneempunt_ = vlamwaarneempunt;
    bool bestandgewijzigd_ = bestandgewijzigd;
    bool resultatenverouderd_ = resultatenverouderd;
    bool resultatenpassend_ = resultatenpassend;
    std::string laatstegrid_ = laatstegrid;
    int undopositie_ = undopositie;
    int undooudste_ = undooudste;
    int undonieuwste_ = undonieuwste;
};

} // namespace

std::string TForm1::MruBestand() {
    return mrumap + "/" + kMruNaam;
}

bool TForm1::VraagOpslaan(const std::string& vraag) {
    if (!bestandgewijzigd) return true;
    switch (ui::MessageDlg(vraag, ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
    case ui::mrYes:
        // A cancelled or failed save keeps the model and ends the command.
        return OpslaanAls(false);
    case ui::mrNo:
        return true;
    default:
        return false;
    }
}

void TForm1::Newcase1Click() {
    NieuwModel();
}

bool TForm1::NieuwModel() {
    if (!VraagOpslaan("Bestand opslaan ?")) return false;
    bestandgewijzigd = false;
    invoergewijzigd = true;
    herstelpositienodig = true;
    InvalidateGeometry();

    LeegGrid(StringGrid0, 30);
    if (inputform != nullptr) {
        LeegGrid(inputform->StringGrid1, 50);
        LeegGrid(inputform->StringGrid2, 25);
        LeegGrid(inputform->StringGrid3, 25);
    }
    if (bmp_form != nullptr) {
        bmp_form->Edit2.clear();
        bmp_form->Edit3.clear();
        bmp_form->Edit4.clear();
    }
    Edit13.clear();
    Edit14.clear();
    Edit15.clear();
    Edit12.clear();
    Projectmemo.clear();
    invoerbestand.clear();
    nrfiguren = 0;
    Edit14.setFocus();
    if (visualform != nullptr) {
        visualform->Enkel_blok.clear();
        visualform->edit_zichthoogte.clear();
        visualform->edObjecten.clear();    // the old model's object counts
        visualform->Panel1.setCaption(""); // the status line names the object last under the pointer
    }
    edTime.clear(); // the time of the old model's last run
    // The status line shows the user data folder, as at the start, until a 3D update finds the model empty.
    statusedit.setText(gebruikersmap);
    // The empty model has no results that a run gave for it.
    ZetResultatenPassend(false);
    // The discarded model's errors leave the error list, and their severity flags go with them.
    nrfouten = 0;
    WisErnst();
    if (foutform != nullptr) {
        foutform->ListBox1.clear();
        foutform->ListBox2.clear();
    }
    laatstegrid = "stringgrid3";
    BewaarInvoerStap(false);
    undopositie = undonieuwste;
    nropeningen = 0;
    nrgevels = 0;
    nrscenarios = 0;
    nrbrandruimten = 0;
    // The scene objects given back by the invalidation above are hidden, so that no old facade stays in view; so
    // are the flames, slabs and panes of openings that the last conversion did not reach, which no free list holds.
    if (visualform != nullptr) {
        visualform->hide_nietgebruikt3D();
        visualform->VerbergAllePoolobjecten();
    }
    // Emptying the project fields marks the model changed through their change handlers; an empty model is saved.
    bestandgewijzigd = false;
    return true;
}

void TForm1::Open1Click() {
    if (!VraagOpslaan("Case file opslaan ?")) return;
    if (!OpenDialog1.execute()) return;
    OpenBestand(ExpandFileName(OpenDialog1.fileName));
}

bool TForm1::OpenBestand(const std::string& naam) {
    // "Nieuw"'s question comes once more when the model is still marked modified, before anything changes: its
    // Cancel keeps the model with its error list, its flags and its 3D view. "Nieuw" then asks nothing.
    if (!VraagOpslaan("Bestand opslaan ?")) return false;
    const ModelStand vorige(*this);
    bestandgewijzigd = false;
    if (visualform != nullptr) visualform->close();
    WisErnst();
    vlamwaarneempunt = false;
    if (!NieuwModel()) {
        vorige.Zet(*this);
        return false;
    }
    invoergewijzigd = true;
    if (!read_inputfile(naam, false)) {
        // The reader told why; the model that was open comes back, and the file stays out of the recent list.
        vorige.Zet(*this);
        return false;
    }
    // The results are as the file says: a file saved up to date opens up to date.
    MRUFiles1.Add(naam);
    return true;
}

void TForm1::Invoegen1Click() {
    if (bestandgewijzigd &&
        ui::MessageDlg("Huidige bestand opslaan ?", ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
        Saveas1Click();
    }
    if (!OpenDialog1.execute()) return;
    const std::string naam = OpenDialog1.fileName;
    invoegprefix = ui::InputBox(
        "Invoer", "Voer de extra voorloopletter in voor de namen van gevels, brandruimten en openingen A..Z", "");
    WisErnst();
    const std::uint64_t voor = ModelVingerafdruk(*this);
    read_inputfile(naam, true);
    // The merged grids start at their first row and column, as after "Openen".
    NaarBeginGrid(StringGrid0);
    if (inputform != nullptr) {
        NaarBeginGrid(inputform->StringGrid1);
        NaarBeginGrid(inputform->StringGrid2);
        NaarBeginGrid(inputform->StringGrid3);
    }
    SaveDialog1.initialDir = ExtractFolderOrEmpty(ExpandFileName(naam));
    ui::Application::ProcessMessages();
    GridsToModel();
    // A file that could not be read added nothing: the model keeps its file name and state.
    if (ModelVingerafdruk(*this) == voor) return;
    Edit12.clear();
    undopositie = undonieuwste;
    invoerbestand.clear();
    // The merged model is in no file yet: it counts as unsaved, so that closing asks for it.
    bestandgewijzigd = true;
}

void TForm1::saveClick() {
    if (!invoerbestand.empty() && !Edit12.text().empty()) {
        WriteInputFile(invoerbestand, false);
        Edit12.setText(invoerbestand);
    } else {
        Saveas1Click();
    }
}

void TForm1::Saveas1Click() {
    OpslaanAls(false);
}

void TForm1::saveas2020Click() {
    OpslaanAls(true);
}

bool TForm1::OpslaanAls(bool format2020) {
    SaveDialog1.filter = kOpslaanFilter;
    SaveDialog1.fileName = invoerbestand;
    if (!SaveDialog1.execute()) return false;
    try {
        const std::string naam = ExpandFileName(SaveDialog1.fileName);
        const bool wasGewijzigd = bestandgewijzigd;
        // The writer clears the flag only when the file is complete.
        bestandgewijzigd = true;
        WriteInputFile(naam, format2020);
        if (bestandgewijzigd) {
            // Not written: the previous file name stays current and the model keeps its state.
            bestandgewijzigd = wasGewijzigd;
            return false;
        }
        invoerbestand = naam;
        Edit12.setText(naam);
        MRUFiles1.Add(naam);
        return true;
    } catch (...) {
        ui::ShowMessage("opslaan niet gelukt, waarschijnlijk geen rechten; kies andere locatie");
        return false;
    }
}

void TForm1::MRUFiles1Click(const std::string& fileName) {
    if (!VraagOpslaan("Wijzigingen opslaan ?")) return;
    if (!FileExistsAny(fileName)) {
        // The model stays, with its changes still marked.
        ui::ShowMessage("Bestand " + fileName + "\r" + " kan niet worden gevonden");
        return;
    }
    const ModelStand vorige(*this);
    bestandgewijzigd = false;
    if (visualform != nullptr) visualform->close();
    WisErnst();
    NieuwModel();
    const std::string naam = ExpandFileName(fileName);
    invoergewijzigd = true;
    if (!read_inputfile(naam, false)) {
        // The model that was open comes back with its changes still marked.
        vorige.Zet(*this);
        return;
    }
    MRUFiles1.Add(naam);
}

void TForm1::OpenRecenteRegel(int k) {
    try {
        // The save question of asksaveClick; its "Annuleren" keeps the model and its changes.
        if (!VraagOpslaan("Huidige case opslaan ?")) return;
        const ModelStand vorige(*this);
        bestandgewijzigd = false;
        NieuwModel();
        if (k < 0 || k >= ListBox2.count()) return;
        const std::string naam = ListBox2.item(k);
        if (naam.empty()) return;
        if (!read_inputfile(naam, false)) {
            // The reader told why; the model that was open comes back with its changes still marked.
            vorige.Zet(*this);
        }
        if (k == 7) {
            const std::string map = ExtractFolderOrEmpty(naam);
            OpenDialog1.initialDir = map;
            SaveDialog1.initialDir = map;
        }
    } catch (...) {
        // Swallowed: the reader has reported what went wrong with the file.
    }
}

void TForm1::N51Click() {
    OpenRecenteRegel(0);
}
void TForm1::N61Click() {
    OpenRecenteRegel(1);
}
void TForm1::N71Click() {
    OpenRecenteRegel(2);
}
void TForm1::N81Click() {
    OpenRecenteRegel(3);
}
void TForm1::N91Click() {
    OpenRecenteRegel(4);
}
void TForm1::N101Click() {
    OpenRecenteRegel(5);
}
void TForm1::N111Click() {
    OpenRecenteRegel(6);
}
void TForm1::N121Click() {
    OpenRecenteRegel(7);
}
void TForm1::N131Click() {
    OpenRecenteRegel(8);
}
void TForm1::N141Click() {
    OpenRecenteRegel(9);
}
void TForm1::N151Click() {
    OpenRecenteRegel(10);
}
void TForm1::N161Click() {
    OpenRecenteRegel(11);
}
void TForm1::N171Click() {
    OpenRecenteRegel(12);
}
void TForm1::N181Click() {
    OpenRecenteRegel(13);
}

std::string TForm1::BackupNaam(int nummer) const {
    const std::string achter = "_" + std::to_string(nummer) + ".npr";
    if (invoerbestand.empty()) return gebruikersmap + "/" + achter;
    const std::size_t slash = invoerbestand.rfind('/');
    const std::size_t punt = invoerbestand.rfind('.');
    const bool heeftExtensie = punt != std::string::npos && (slash == std::string::npos || punt > slash);
    return (heeftExtensie ? invoerbestand.substr(0, punt) : invoerbestand) + achter;
}

void TForm1::AutoBackup() {
    if (backupbezig_ || !autosave || !bestandgewijzigd) return;
    if (!(ui::Clock::now() - kBackupInterval > laatsteautosave)) return;
    const std::uint64_t vingerafdruk = ModelVingerafdruk(*this);
    if (backupgemaakt_ && vingerafdruk == backupvingerafdruk_) return; // no change since the last copy
    backupbezig_ = true;
    std::string naam;
    try {
        autosavenummer = autosavenummer + 1;
        if (autosavenummer < 1 || autosavenummer > kBackupKopieen) autosavenummer = 1;
        naam = BackupNaam(autosavenummer);
        // The dialogs keep their folders: a backup is no choice of the user's.
        const std::string openMap = OpenDialog1.initialDir;
        const std::string opslaanMap = SaveDialog1.initialDir;
        const std::string plaatjeMap = bitmapform != nullptr ? bitmapform->OpenPictureDialog1.initialDir : "";
        WriteInputFile(naam, false);
        const bool gelukt = !bestandgewijzigd;
        // The copy is no save of the user's file: the model stays marked as modified.
        bestandgewijzigd = true;
        OpenDialog1.initialDir = openMap;
        SaveDialog1.initialDir = opslaanMap;
        if (bitmapform != nullptr) bitmapform->OpenPictureDialog1.initialDir = plaatjeMap;
        laatsteautosave = ui::Clock::now();
        if (gelukt) {
            backupvingerafdruk_ = vingerafdruk;
            backupgemaakt_ = true;
        }
    } catch (...) {
        bestandgewijzigd = true;
        ui::ShowMessage("maken backupfile is mislukt; waarschijnlijk onvoldoende rechten bestand aan te passen " +
                        naam);
    }
    backupbezig_ = false;
}

} // namespace qv
