// The 3D PDF export and the two buttons that start it (the 3D screen's and the tool palette's, both hidden), with the
// 3D screen's progress timer.
#include "view3d/export3dpdf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "calc/idtfmesh.h"
#include "check/roomgeometry.h"
#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "io/idtfscene.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"
#include "platform/os/textfile.h"
#include "platform/os/u3dconverter.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

// Turns the model shown on the 3D screen into an interactive PDF beside the model file. Both
// buttons end in Export3dPdf, which holds a busy flag while Exporteer takes the steps in order:
// file names, compartment geometry, IDTF text, U3D conversion, PDF page. A step that fails shows
// its own message and ends the run with false. The geometry and box steps leave their results in
// shared model variables that later steps read, so their order matters. Window messages are served
// between steps, which keeps the screen alive but also lets clicks and timer ticks in during an
// export.
double modelgrootte = 0.0;
// Shared by both buttons: a click served while an export pumps messages finds it true and returns
// at once.
bool u3dexportbezig = false;
Pdf3dSchrijver pdf3dschrijver = nullptr;
std::vector<std::string> u3dconvertermappen;

namespace {

constexpr const char* kCr = "\r";

// Serving messages here lets the new caption appear in the middle of an export; it also means
// other event handlers can run before this returns.
void ToonBezigExport3dpdf(const std::string& tekst) {
    if (visualform != nullptr) visualform->Label1.setCaption(tekst);
    ui::Application::ProcessMessages();
}

// Rounded as the pattern "0" rounds: half away from zero; never a negative zero.
double Heel(double x) {
    // For example -2.5 gives -3, while -0.4 rounds to -0.0, which compares equal to 0.0 and so
    // returns plain zero.
    const double r = std::round(x);
    return r == 0.0 ? 0.0 : r;
}

// An existing PDF can be replaced when it is a file that may be written; no PDF yet is fine as well.
bool PdfVervangbaar(const std::string& pdf) {
    struct stat st {};
    // Only a missing file counts as "no PDF yet"; another stat error, such as an unreadable
    // folder, refuses the export.
    if (::stat(pdf.c_str(), &st) != 0) return errno == ENOENT;
    // A folder of that name is refused too. AT_EACCESS tests with the effective user, the one that
    // file writes run under.
    return S_ISREG(st.st_mode) && ::faccessat(AT_FDCWD, pdf.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string KanNietWijzigen(const std::string& pdf) {
    return "Bestand " + pdf + " kan niet worden gewijzigd: beveiligd of geopend? Bewerking afgebroken.. ";
}

// Sets the flag for the duration of an export.
class Bezig {
public:
    Bezig() { u3dexportbezig = true; }
    // Clears the flag unconditionally, so two of these may not overlap: the inner one would
    // release the outer one's export.
    ~Bezig() { u3dexportbezig = false; }
    Bezig(const Bezig&) = delete;
    Bezig& operator=(const Bezig&) = delete;
};

// The export's geometry calls leave the last exported compartment's fire in the model (burning marks, outline,
// error entries): the 3D update brings back the fire the 3D screen has chosen.
class ZetBrandTerug {
public:
    ZetBrandTerug() = default;
    ~ZetBrandTerug() {
        if (visualform == nullptr) return;
        invoergewijzigd = true;
        visualform->updatebtnClick();
    }
    ZetBrandTerug(const ZetBrandTerug&) = delete;
    ZetBrandTerug& operator=(const ZetBrandTerug&) = delete;
};

bool SchrijfIdtf(const U3dBestanden& f, const std::string& tekst) {
    os::ReplacementFile bestand;
    // The chain stops at the first failure, so commit is reached only after a complete write.
    if (bestand.open(f.idtf) && bestand.write(tekst) && bestand.commit()) return true;
    ui::ShowMessage(std::string("Onvoldoende rechten om bestanden aan te maken in map:") + kCr + kCr + f.modelmap +
                    kCr + kCr + f.idtf + kCr + kCr + "Sla het bestand op in een andere map en probeer opnieuw");
    return false;
}

bool Exporteer() {
    const U3dBestanden f = U3dBestandsnamen(invoerbestand);
    const int aantal = PrepareU3dRooms();
    // Its destructor runs on each return below, after a failure as well as a success. The busy
    // flag belongs to the caller and is still set then, so a click during the 3D update cannot
    // start a new export.
    const ZetBrandTerug terug;

    std::string tekst, melding;
    if (!IdtfSceneText(tekst, melding)) {
        ui::ShowMessage(melding);
        return false;
    }
    tekst += "\r\n";
    if (!SchrijfIdtf(f, tekst)) return false;

    // Without a drawn facade the box has no size, without a compartment the model is empty: no PDF of nothing.
    if (!ModelBoundingBox()) {
        ui::ShowMessage("Er is geen 3D pdf gemaakt: het 3D scherm toont geen gevels.");
        return false;
    }
    if (aantal == 0) {
        ui::ShowMessage("Er is geen 3D pdf gemaakt: het 3D scherm toont geen brandruimte met een omtrek.");
        return false;
    }
    // Tested before the conversion, so that a locked PDF is reported before that work is done; the
    // writer still reports its own failure further down.
    if (!PdfVervangbaar(f.pdf)) {
        ui::ShowMessage(KanNietWijzigen(f.pdf));
        return false;
    }
    if (pdf3dschrijver == nullptr) {
        ui::ShowMessage("Er is geen 3D pdf gemaakt: dit programma kan geen PDF-bestanden schrijven.");
        return false;
    }

    // Set before messages are served, so that a timer tick handled there already shows the new
    // step.
    u3dvoortgang = "Aanmaken U3D-bestand (omzetten IDTF naar U3D)";
    ToonBezigExport3dpdf("Busy U3D");
    const os::U3dConversion omzetting = u3dconvertermappen.empty()
                                            ? os::ConvertIdtfToU3d(f.idtf, f.u3d)
                                            : os::ConvertIdtfToU3d(f.idtf, f.u3d, u3dconvertermappen);
    if (!omzetting.ok) {
        ui::ShowMessage(std::string("Er is geen 3D pdf gemaakt: de stap IDTF naar U3D is mislukt.") + kCr + kCr +
                        omzetting.message);
        return false;
    }

    u3dvoortgang = "Aanmaken 3D pdf";
    ToonBezigExport3dpdf("Busy PDF");
    std::string fout;
    if (!pdf3dschrijver(U3dPagina(f), f.pdf, &fout)) {
        ui::ShowMessage(std::string("Er is geen 3D pdf gemaakt: de stap U3D naar PDF is mislukt.") + kCr + kCr + f.pdf +
                        kCr + fout);
        return false;
    }
    ExecuteFile(f.pdf, "", "", SW_SHOW);
    return true;
}

} // namespace

// For example "/data/12 huis.dat" loses its extension and blank, becomes "x12huis", and gives
// "/data/x12huis.idtf" and "/data/x12huis_3D.pdf".
U3dBestanden U3dBestandsnamen(const std::string& modelbestand) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path pad = fs::absolute(fs::path(modelbestand), ec);
    if (ec) pad = fs::path(modelbestand);
    U3dBestanden f;
    f.modelmap = pad.parent_path().string();
    // The root folder already ends in a slash and is not given a second one.
    if (f.modelmap.empty() || f.modelmap.back() != '/') f.modelmap += '/';
    // A name without a dot has no extension to take off.
    const std::string naam = ExtractFileNamePart(pad.string());
    const std::string zonder = naam.find('.') == std::string::npos ? naam : StripExtension(naam);
    f.basis = RemoveForbiddenNameChars(zonder);
    // Tested after the forbidden characters are gone, since their removal can bring a digit to the
    // front: "(2)huis" becomes "2huis" and then "x2huis".
    if (!f.basis.empty() && f.basis.front() >= '0' && f.basis.front() <= '9') f.basis.insert(0, "x");
    f.idtf = f.modelmap + f.basis + ".idtf";
    f.u3d = f.modelmap + f.basis + ".u3d";
    f.pdf = f.modelmap + f.basis + "_3D.pdf";
    return f;
}

int PrepareU3dRooms() {
    u3dteller = 0;
    int aantal = 0;
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    // All marks are cleared first, so a compartment that the second loop skips or never reaches
    // keeps no mark from an earlier export.
    for (int n = 1; n <= laatste; ++n)
        brandruimtes[n].u3d_tekenen = false;
    for (int n = 1; n <= laatste; ++n) {
        ToonBezigExport3dpdf("Busy B" + std::to_string(n));
        Tbrandruimte& b = brandruimtes[n];
        if (!b.schilderen) continue;
        // Zeroed so that a positive count after the geometry call means an outline was made in
        // this run, not left from an earlier one.
        b.nrpos = 0;
        u3dvoortgang = "Berekenen gegevens brandruimten. Bezig met brandruimte: ";
        // Counts the compartments started, not those with an outline: three drawn of which one has
        // no outline leave 3 here and return 2.
        ++u3dteller;
        ui::Application::ProcessMessages();
        MaakBrandruimteGeometrie(n, false);
        // The table may have been changed while messages were served.
        if (n > LaatsteIndex(nrbrandruimten, brandruimtes)) break;
        // Looked up again because b may refer to storage that was replaced while messages were
        // served.
        Tbrandruimte& na = brandruimtes[n];
        na.u3d_tekenen = na.nrpos > 0;
        if (na.u3d_tekenen) ++aantal;
    }
    return aantal;
}

// With no facade drawn the start values remain: the centre becomes 0 and the size -999 - 999 =
// -1998, so the results may be used only after a true return.
bool ModelBoundingBox() {
    Tmodelgrenzen& m = modelgrenzen;
    m.minX = m.minY = m.minZ = 999.0;
    m.maxX = m.maxY = m.maxZ = -999.0;
    bool getekend = false;
    const int laatste = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= laatste; ++i) {
        const Tgevel& g = gevels[i];
        if (!g.schilderen) continue;
        getekend = true;
        // Every corner, as the 3D view's centring takes them: a facade along the depth axis spans its whole length.
        for (const TVectorj* p : {&g.a, &g.b, &g.c, &g.d}) {
            VerbreedBereik(m.minX, m.maxX, p->X);
            VerbreedBereik(m.minY, m.maxY, p->Y);
            VerbreedBereik(m.minZ, m.maxZ, p->Z);
        }
    }
    modelmidden = {(m.minX + m.maxX) / 2.0, (m.minY + m.maxY) / 2.0, (m.minZ + m.maxZ) / 2.0};
    modelgrootte = std::max({m.maxX - m.minX, m.maxY - m.minY, m.maxZ - m.minZ});
    return getekend;
}

// A centre of (10, 4.5, -6) and a size of 20 give an orbit centre of (10000, 4500, 0) and a
// distance of 30000.
pdf::Camera3d U3dCamera() {
    pdf::Camera3d c;
    c.coo[0] = Heel(1000.0 * modelmidden.X);
    c.coo[1] = Heel(1000.0 * modelmidden.Y);
    c.coo[2] = 0.0;
    c.c2c[0] = c.c2c[1] = c.c2c[2] = 1.0;
    c.roo = Heel(1500.0 * modelgrootte);
    c.roll = 0.0;
    c.fov = 60.0;
    return c;
}

pdf::Page3d U3dPagina(const U3dBestanden& bestanden) {
    pdf::Page3d p;
    // Without the main form the values are empty, but the labels still appear on the page.
    const auto veld = [](const ui::Edit TForm1::*e) { return Form1 != nullptr ? (Form1->*e).text() : std::string(); };
    p.lines = {"", "Proj.no: " + veld(&TForm1::Edit14), "Project: " + veld(&TForm1::Edit13),
               "Variant: " + veld(&TForm1::Edit15), ""};
    // Only the path is stored, so the conversion must have succeeded before the page goes to the
    // writer.
    p.u3dFile = bestanden.u3d;
    p.widthMm = 285.0;
    p.heightMm = 175.0;
    p.fallbackText = "(3D figuur is alleen zichtbaar in Adobe Reader!)";
    p.camera = U3dCamera();
    return p;
}

bool Export3dPdf() {
    // Must come before the Bezig object: its destructor would otherwise clear the flag of the
    // export already running.
    if (u3dexportbezig) return false;
    const Bezig bezig;
    return Exporteer();
}

// ---- the 3D screen

void Tvisualform::U3dOpbouw() {
    btn_u3d.setCaption("u3d");
    btn_u3d.setParentControl(&pnlStatus);
    btn_u3d.setBounds(1066, 2, 60, 22);
    btn_u3d.setVisible(false);
    btn_u3d.onClick = [this] { btn_u3dClick(); };
    Timer2.setInterval(100);
    // Stays off until the tool palette's click turns it on around its export; this screen's own
    // button leaves it off.
    Timer2.setEnabled(false);
    Timer2.onTimer = [this] { Timer2Timer(); };
}

void Tvisualform::btn_u3dClick() {
    if (u3dexportbezig) return;
    if (invoerbestand.empty() || bestandgewijzigd) {
        ui::ShowMessage("Sla het bestand eerst op!");
        return;
    }
    GridsToModel();
    // The label must be visible during the export, because the busy texts are written to it.
    Label1.setVisible(true);
    const bool gelukt = Export3dPdf();
    Label1.setVisible(false);
    Panel1.setCaption(gelukt ? "3D pdf aangemaakt" : "3D pdf niet aangemaakt");
}

void Tvisualform::Timer2Timer() {
    // With three compartments started, the last step reads "Aanmaken 3D pdf 3": the count stays
    // after the compartments are done.
    Panel1.setCaption(u3dvoortgang + " " + std::to_string(u3dteller));
}

// ---- the tool palette

void Tsnelbuttonform::U3dOpbouw() {
    btn_u3d.setCaption("U3D");
    btn_u3d.setParentControl(&Panel2);
    btn_u3d.setBounds(4, 4, 60, 25);
    btn_u3d.setVisible(false);
    btn_u3d.onClick = [this] { btn_u3dClick(); };
}

void Tsnelbuttonform::btn_u3dClick() {
    // The 3D screen must exist, since its label, timer and panel show the progress and the result.
    if (u3dexportbezig || visualform == nullptr) return;
    if (invoerbestand.empty()) {
        ui::ShowMessage("Sla het bestand eerst op!");
        return;
    }
    Tvisualform& v = *visualform;
    GridsToModel();
    v.Label1.setVisible(true);
    v.Timer2.setEnabled(true);
    const bool gelukt = Export3dPdf();
    // Stopped before the result is shown, so that a later tick cannot overwrite it with progress
    // text.
    v.Timer2.setEnabled(false);
    v.Label1.setVisible(false);
    v.Panel1.setCaption(gelukt ? "3D pdf aangemaakt" : "3D pdf niet aangemaakt");
}

} // namespace qv
