// The 3D PDF page over libharu: the text lines, the 3D annotation with its U3D stream and default view, the text
// for readers without 3D under it, and the safe save.
#include "platform/pdf/pdf3dpage.h"

#include "platform/os/codepage.h"
#include "platform/os/textfile.h"

#include <hpdf.h>
#include <hpdf_u3d.h>

#include <charconv>
#include <cmath>
#include <numbers>

namespace qv::pdf {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// The page: A4 landscape, text 12 points from 6 mm off the left edge, lines 14.5 points apart, a free line under
// the text before the 3D area.
constexpr double kPageHeightMm = 210.0;
constexpr double kLeftMm = 6.0;
constexpr double kTopMm = 4.0;
constexpr double kTextSize = 12.0;
constexpr double kLineMm = 14.5 / kPointsPerMm;
constexpr double kSkipMm = 4.0;

// One libharu document, freed on every way out; its error handler keeps the first error.
class Document {
public:
    Document() : doc_(HPDF_New(&Document::OnError, this)) {}
    ~Document() {
        if (doc_ != nullptr) HPDF_Free(doc_);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    HPDF_Doc get() const { return doc_; }
    bool ok() const { return doc_ != nullptr && error_ == HPDF_OK; }
    HPDF_STATUS error() const { return error_; }

private:
    static void OnError(HPDF_STATUS errorNo, HPDF_STATUS /*detail*/, void* self) {
        Document* d = static_cast<Document*>(self);
        if (d->error_ == HPDF_OK) d->error_ = errorNo;
    }
    HPDF_Doc doc_ = nullptr;
    HPDF_STATUS error_ = HPDF_OK;
};

HPDF_REAL Pt(double mm) {
    return static_cast<HPDF_REAL>(mm * kPointsPerMm);
}

// Text with its baseline at y millimetres from the top, starting at x.
void Text(HPDF_Page page, HPDF_Font font, double xMm, double yMm, const std::string& utf8) {
    const std::string bytes = os::Utf8ToCp1252(utf8);
    if (bytes.empty()) return;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(kTextSize));
    HPDF_Page_TextOut(page, Pt(xMm), Pt(kPageHeightMm - yMm), bytes.c_str());
    HPDF_Page_EndText(page);
}

bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
}

std::string Code(HPDF_STATUS s) {
    static const char* const digits = "0123456789ABCDEF";
    std::string hex;
    for (int shift = 12; shift >= 0; shift -= 4)
        hex += digits[(s >> shift) & 0xF];
    return "libharu 0x" + hex;
}

// The camera as HPDF_3DView_SetCamera sets it (/C2W: the camera's x axis, y axis (up), viewing direction and
// position; /CO: the distance to the centre of orbit), with position and distance as whole numbers.
void SetLargeCamera(HPDF_Doc pdf, HPDF_Dict view, const Camera3d& c) {
    const auto unit = [](double v[3]) {
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (n > 0.0)
            for (int i = 0; i < 3; ++i)
                v[i] /= n;
    };
    double view3[3] = {-c.c2c[0], -c.c2c[1], -c.c2c[2]};
    if (view3[0] == 0.0 && view3[1] == 0.0 && view3[2] == 0.0) view3[2] = 1.0;
    unit(view3);
    // Looking straight down or up the camera's up is +Y or -Y; otherwise up is the world's up (+Z) made square to
    // the viewing direction, and left = up x view.
    double left[3] = {-1.0, 0.0, 0.0};
    double up[3] = {0.0, view3[2] < 0.0 ? 1.0 : -1.0, 0.0};
    if (std::fabs(view3[0]) + std::fabs(view3[1]) != 0.0) {
        up[0] = -view3[2] * view3[0];
        up[1] = -view3[2] * view3[1];
        up[2] = -view3[2] * view3[2] + 1.0;
        unit(up);
        left[0] = view3[2] * up[1] - view3[1] * up[2];
        left[1] = view3[0] * up[2] - view3[2] * up[0];
        left[2] = view3[1] * up[0] - view3[0] * up[1];
        unit(left);
    }
    // The roll turns the camera about its viewing direction, as libharu turns it (both axes towards each other).
    const double roll = c.roll * std::numbers::pi / 180.0;
    const double cs = std::cos(roll), sn = std::sin(roll);
    double l2[3], u2[3];
    for (int i = 0; i < 3; ++i) {
        l2[i] = left[i] * cs + up[i] * sn;
        u2[i] = up[i] * cs + left[i] * sn;
    }
    const double roo = std::fabs(c.roo);
    HPDF_Array m = HPDF_Array_New(pdf->mmgr);
    if (m == nullptr) return;
    for (int i = 0; i < 3; ++i)
        HPDF_Array_AddReal(m, static_cast<HPDF_REAL>(l2[i]));
    for (int i = 0; i < 3; ++i)
        HPDF_Array_AddReal(m, static_cast<HPDF_REAL>(u2[i]));
    for (int i = 0; i < 3; ++i)
        HPDF_Array_AddReal(m, static_cast<HPDF_REAL>(view3[i]));
    for (int i = 0; i < 3; ++i)
        HPDF_Array_AddNumber(m, static_cast<HPDF_INT32>(std::lround(c.coo[i] - roo * view3[i])));
    HPDF_Dict_Add(view, "C2W", m);
    HPDF_Dict_AddNumber(view, "CO", static_cast<HPDF_INT32>(std::lround(roo)));
}

// A number for a content stream, with a "." whatever the locale.
std::string Num(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::round(v * 100.0) / 100.0, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// A PDF literal string of Windows-1252 bytes.
std::string Literal(const std::string& bytes) {
    std::string out = "(";
    for (const char ch : bytes) {
        if (ch == '(' || ch == ')' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + ")";
}

// The normal appearance of the 3D annotation: the frame and the text for readers without 3D, as the page shows them
// under it. Readers that show no 3D draw this; without it a strict reader shows nothing in the 3D area.
bool SetAppearance(HPDF_Doc pdf, HPDF_Annotation annot, HPDF_Font font, double widthPt, double heightPt,
                   const std::string& fallback) {
    HPDF_Dict form = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
    if (form == nullptr) return false;
    form->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    HPDF_Dict_AddName(form, "Type", "XObject");
    HPDF_Dict_AddName(form, "Subtype", "Form");
    HPDF_Array box = HPDF_Array_New(pdf->mmgr);
    if (box == nullptr) return false;
    HPDF_Dict_Add(form, "BBox", box);
    HPDF_Array_AddReal(box, 0.0f);
    HPDF_Array_AddReal(box, 0.0f);
    HPDF_Array_AddReal(box, static_cast<HPDF_REAL>(widthPt));
    HPDF_Array_AddReal(box, static_cast<HPDF_REAL>(heightPt));
    std::string content = "q 0.6 0.6 0.6 RG 0.5 w 0.25 0.25 " + Num(widthPt - 0.5) + " " + Num(heightPt - 0.5) +
                          " re S Q\n";
    if (!fallback.empty()) {
        HPDF_Dict resources = HPDF_Dict_New(pdf->mmgr);
        HPDF_Dict fonts = HPDF_Dict_New(pdf->mmgr);
        if (resources == nullptr || fonts == nullptr) return false;
        HPDF_Dict_Add(form, "Resources", resources);
        HPDF_Dict_Add(resources, "Font", fonts);
        HPDF_Dict_Add(fonts, "F1", font);
        const HPDF_TextWidth tw =
            HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(fallback.data()),
                                static_cast<HPDF_UINT>(fallback.size()));
        const double textWidth = tw.width * kTextSize / 1000.0;
        content += "BT 0 g /F1 " + Num(kTextSize) + " Tf " + Num((widthPt - textWidth) / 2.0) + " " +
                   Num(heightPt / 2.0) + " Td " + Literal(fallback) + " Tj ET\n";
    }
    if (HPDF_Stream_WriteStr(form->stream, content.c_str()) != HPDF_OK) return false;
    HPDF_Dict ap = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(annot, "AP", HPDF_OCLASS_DICT));
    if (ap == nullptr) {
        ap = HPDF_Dict_New(pdf->mmgr);
        if (ap == nullptr || HPDF_Dict_Add(annot, "AP", ap) != HPDF_OK) return false;
    }
    return HPDF_Dict_Add(ap, "N", form) == HPDF_OK;
}

} // namespace

bool Write3dPdf(const Page3d& p, const std::string& file, std::string* error) {
    Document doc;
    if (doc.get() == nullptr) return Fail(error, "no PDF document");
    HPDF_Doc pdf = doc.get();
    // The 3D annotation came with PDF 1.6.
    pdf->pdf_version = HPDF_VER_16;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_LANDSCAPE);
    HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    if (!doc.ok()) return Fail(error, "the PDF page could not be made (" + Code(doc.error()) + ")");

    double y = kTopMm;
    for (const std::string& line : p.lines) {
        y += kLineMm;
        Text(page, font, kLeftMm, y, line);
    }
    y += kSkipMm;

    // The 3D area: a thin frame with the text for readers without 3D in its middle; a 3D reader covers both with
    // the model once the annotation is activated.
    const double left = kLeftMm, top = y, right = kLeftMm + p.widthMm, bottom = y + p.heightMm;
    HPDF_Page_SetRGBStroke(page, 0.6f, 0.6f, 0.6f);
    HPDF_Page_SetLineWidth(page, 0.5f);
    HPDF_Page_Rectangle(page, Pt(left), Pt(kPageHeightMm - bottom), Pt(p.widthMm), Pt(p.heightMm));
    HPDF_Page_Stroke(page);
    const std::string fallback = os::Utf8ToCp1252(p.fallbackText);
    if (!fallback.empty()) {
        HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(kTextSize));
        const double width = HPDF_Page_TextWidth(page, fallback.c_str()) / kPointsPerMm;
        Text(page, font, (left + right - width) / 2.0, (top + bottom) / 2.0, p.fallbackText);
    }
    if (!doc.ok()) return Fail(error, "the PDF page could not be made (" + Code(doc.error()) + ")");

    HPDF_U3D u3d = HPDF_LoadU3DFromFile(pdf, p.u3dFile.c_str());
    if (u3d == nullptr || !doc.ok())
        return Fail(error, "the U3D file " + p.u3dFile + " could not be embedded (" + Code(doc.error()) + ")");
    const HPDF_Rect area = {Pt(left), Pt(kPageHeightMm - bottom), Pt(right), Pt(kPageHeightMm - top)};
    HPDF_Annotation annot = HPDF_Page_Create3DAnnot(page, area, u3d);
    HPDF_Dict view = HPDF_Create3DView(pdf->mmgr, p.viewName.c_str());
    if (annot == nullptr || view == nullptr || !doc.ok() ||
        !SetAppearance(pdf, annot, font, Pt(p.widthMm), Pt(p.heightMm), fallback) || !doc.ok())
        return Fail(error, "the 3D annotation could not be made (" + Code(doc.error()) + ")");
    const Camera3d& c = p.camera;
    const auto r = [](double v) { return static_cast<HPDF_REAL>(v); };
    // libharu writes no real number beyond 32767, and the model is in millimetres: a camera more than 32.8 m from the
    // origin makes it give up the camera (without calling the error handler). Such a camera gets its position and
    // distance as whole millimetres, which the file format takes as integers of any size.
    HPDF_3DView_SetCamera(view, r(c.coo[0]), r(c.coo[1]), r(c.coo[2]), r(c.c2c[0]), r(c.c2c[1]), r(c.c2c[2]), r(c.roo),
                          r(c.roll));
    if (HPDF_GetError(pdf) == HPDF_REAL_OUT_OF_RANGE) {
        HPDF_ResetError(pdf);
        SetLargeCamera(pdf, view, c);
    }
    HPDF_3DView_SetPerspectiveProjection(view, r(c.fov));
    HPDF_U3D_Add3DView(u3d, view);
    HPDF_U3D_SetDefault3DView(u3d, p.viewName.c_str());
    if (!doc.ok()) return Fail(error, "the 3D view could not be set (" + Code(doc.error()) + ")");

    if (HPDF_SaveToStream(pdf) != HPDF_OK || !doc.ok())
        return Fail(error, "the PDF document could not be built (" + Code(doc.error()) + ")");
    const HPDF_UINT32 total = HPDF_GetStreamSize(pdf);
    std::string bytes(total, '\0');
    HPDF_UINT32 read = total;
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
    if (total == 0 || read != total) return Fail(error, "the PDF document could not be built");
    return os::WriteFileBytes(file, bytes, error);
}

} // namespace qv::pdf
