// Underlay file import: file choice, a picture measured with its recorded resolution, or a PDF opened (with the
// user's password when locked), its first page rendered to a JPEG beside it and measured. Everything is gathered
// first and written into the underlay table only when the import succeeded.
#include "view3d/onderleggerimport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "forms/snelbuttonfrm.h"
#include "model/declaratie.h"
#include "platform/pdf/pdfpages.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// Quality of the rendered page's JPEG: lines stay sharp enough to trace.
constexpr int kJpegKwaliteit = 90;

// What the import found, written into the table at the end.
struct Resultaat {
    std::string bitmapnaam;
    double xsize = 0, ysize = 0;
    bool isPdf = false;
    double diagonaal = 0;
    double dpi = 0; // across
    std::string dpiTekst;
    std::string herkomst; // where a picture's resolution comes from, after its value
};

// The picture decoded for the plane by the last import.
std::shared_ptr<const scene::Image> textuur;

bool Fout(const std::string& melding) {
    ui::MessageDlg(melding, ui::MsgDlgType::Error, ui::mbOK);
    return false;
}

std::string Rond(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

// A plain picture: its paper size comes from the resolution it records, else from `dpi`.
bool LeesAfbeelding(const std::string& naam, int dpi, Resultaat& r) {
    picture::PictureInfo info;
    std::string melding;
    if (!picture::MeasurePicture(naam, info, &melding)) return Fout(melding);
    r.bitmapnaam = naam;
    r.xsize = info.width;
    r.ysize = info.height;
    const bool vastgelegd = info.dpiX > 0 && info.dpiY > 0;
    const double dx = vastgelegd ? info.dpiX : dpi, dy = vastgelegd ? info.dpiY : dpi;
    r.diagonaal = std::hypot(info.width / dx, info.height / dy) * 0.0254;
    std::string waarde = Rond(dx);
    if (Rond(dy) != waarde) waarde += " x " + Rond(dy);
    r.dpiTekst = "DPI : " + waarde;
    r.herkomst = vastgelegd ? " (uit afbeelding)" : " (aangenomen)";
    r.dpi = dx;
    return true;
}

// A PDF: its first page rendered to a JPEG beside it. The document is closed again when the import ends; a typed
// password serves this document only.
bool LeesPdf(const std::string& naam, int dpi, Resultaat& r) {
    pdf::PdfPages doc;
    const pdf::OpenStatus st = doc.open(naam);
    if (st == pdf::OpenStatus::Failed) return Fout(MeldingPdfNietGeopend);
    if (st == pdf::OpenStatus::Locked) {
        std::string wachtwoord;
        if (!ui::PasswordQuery("PDF Security", "Password:", wachtwoord)) return false;
        if (!doc.unlock(wachtwoord)) return Fout(MeldingPdfNietGeopend);
    }
    double w = 0, h = 0;
    if (!doc.pageSizeMm(1, w, h)) return Fout(MeldingPdfNietGeopend);
    const int resolutie = OnderleggerResolutie(w, h, dpi);
    const std::string jpeg = OnderleggerJpegNaam(naam);
    std::string waarom;
    if (!OnderleggerPaginaNaarJpeg(doc, resolutie, jpeg, waarom)) return Fout(waarom);
    int pw = 0, ph = 0;
    if (!picture::PictureSize(jpeg, pw, ph)) return Fout(picture::UnreadablePictureMessage(jpeg));
    r.bitmapnaam = jpeg;
    r.xsize = pw;
    r.ysize = ph;
    r.isPdf = true;
    r.diagonaal = std::hypot(w, h) / 1000.0;
    r.dpiTekst = "DPI : " + std::to_string(resolutie);
    r.dpi = resolutie;
    // A picture whose proportions differ from the page's, also turned by a quarter, cannot be brought to scale.
    const double verhouding = h / w;
    if (!(std::abs(verhouding - r.ysize / r.xsize) < 0.001) && !(std::abs(verhouding - r.xsize / r.ysize) < 0.001))
        ui::ShowMessage(MeldingPdfSchaal);
    return true;
}

} // namespace

bool OnderleggerPaginaNaarJpeg(const pdf::PdfPages& doc, int resolutie, const std::string& jpeg, std::string& waarom) {
    pdf::RgbPicture beeld;
    if (!doc.renderPage(1, resolutie, beeld)) {
        waarom = MeldingPdfNietGeopend;
        return false;
    }
    std::string fout;
    if (!picture::WriteJpeg(beeld.pixels.data(), beeld.width, beeld.height, beeld.stride, jpeg, kJpegKwaliteit,
                            &fout)) {
        waarom = "Het JPEG-bestand " + jpeg + " kan niet worden geschreven (" + fout + ").";
        return false;
    }
    return true;
}

bool IsPdfNaam(const std::string& naam) {
    if (naam.size() < 4) return false;
    std::string ext = naam.substr(naam.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    return ext == ".PDF";
}

std::string OnderleggerJpegNaam(const std::string& pdfNaam) {
    const size_t slash = pdfNaam.find_last_of('/');
    const size_t punt = pdfNaam.find_last_of('.');
    if (punt == std::string::npos || (slash != std::string::npos && punt < slash)) return pdfNaam + ".jpg";
    return pdfNaam.substr(0, punt) + ".jpg";
}

int OnderleggerResolutie(double widthMm, double heightMm, int dpi) {
    const double t = widthMm * heightMm * dpi / (25.4 * 25.4);
    if (t / 1000.0 > 250.0) return static_cast<int>(std::trunc(std::sqrt(250.0 / (t / 1000.0)) * 150.0));
    return dpi;
}

bool OnderleggerImporteren(int dpi) {
    if (snelbuttonform == nullptr || actievefiguur < 1) return false;
    ui::OpenPictureDialog& dialoog = snelbuttonform->OpenplattegrondDialog1;
    const std::string naam = dialoog.execute() ? dialoog.fileName : std::string();
    if (naam.empty()) return false;
    ui::Application::ProcessMessages();
    Resultaat r;
    if (!(IsPdfNaam(naam) ? LeesPdf(naam, dpi, r) : LeesAfbeelding(naam, dpi, r))) return false;
    // The plane's picture: one that cannot be decoded leaves no underlay; one beyond the image allocation limit is
    // shown smaller, its size in the model unchanged.
    auto beeld = std::make_shared<scene::Image>();
    if (!picture::ReadPicture(r.bitmapnaam, *beeld) || beeld->empty())
        return Fout(picture::UnreadablePictureMessage(r.bitmapnaam));
    std::string hint;
    if (beeld->width < r.xsize) {
        // The label is narrow: the resolution shown takes the place of where the file's comes from.
        const double getoond = r.dpi * beeld->width / r.xsize;
        hint = r.dpiTekst + r.herkomst + "; getoond op " + std::to_string(beeld->width) + " x " +
               std::to_string(beeld->height) + " beeldpunten: de tekening is te groot om in volle resolutie te tonen";
        r.dpiTekst += ", getoond: " + Rond(std::floor(getoond));
    } else {
        r.dpiTekst += r.herkomst;
    }

    if (figuren.size() <= static_cast<size_t>(actievefiguur)) figuren.resize(static_cast<size_t>(actievefiguur) + 1);
    Tfiguur3D& f = figuren[static_cast<size_t>(actievefiguur)];
    f.bitmapnaam = r.bitmapnaam;
    f.bitmap_xsize = r.xsize;
    f.bitmap_ysize = r.ysize;
    f.IsPDF = r.isPdf;
    pdfdiagonaal = r.diagonaal;
    snelbuttonform->DPIlabel.setCaption(r.dpiTekst);
    snelbuttonform->DPIlabel.setHint(hint);
    textuur = std::move(beeld);
    return true;
}

std::shared_ptr<const scene::Image> NeemOnderleggerTextuur() {
    return std::exchange(textuur, nullptr);
}

} // namespace qv
