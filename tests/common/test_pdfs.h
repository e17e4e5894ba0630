// Small PDF files for tests, written with libharu: one page of a given size in millimetres, optionally turned by the
// page's own rotation and encrypted, with a black block in its top left quarter and optional thin lines. Tests that
// include this link libharu.
#pragma once

#include <hpdf.h>

#include <string>

namespace qvtest {

struct TestPdf {
    double widthMm = 210;
    double heightMm = 297;
    int rotate = 0;            // the page's own turn in degrees (0, 90, 180, 270)
    std::string ownerPassword; // encryption when not empty
    std::string userPassword;  // "" : anyone may open it
    int lines = 0;             // thin diagonal lines over the page
};

// Writes the PDF; false when libharu refused.
inline bool WriteTestPdf(const std::string& file, const TestPdf& p) {
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    if (!pdf) return false;
    constexpr double kPt = 72.0 / 25.4;
    const double w = p.widthMm * kPt, h = p.heightMm * kPt;
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(w));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(h));
    if (p.rotate != 0) HPDF_Page_SetRotate(page, static_cast<HPDF_UINT16>(p.rotate));
    // The block: the top left quarter of the unturned page, black.
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_Rectangle(page, 0, static_cast<HPDF_REAL>(h / 2), static_cast<HPDF_REAL>(w / 2),
                        static_cast<HPDF_REAL>(h / 2));
    HPDF_Page_Fill(page);
    HPDF_Page_SetLineWidth(page, 0.5);
    for (int i = 0; i < p.lines; ++i) {
        const double f = (i + 0.5) / p.lines;
        HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(w * f), 0);
        HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(w * (1 - f)), static_cast<HPDF_REAL>(h));
    }
    if (p.lines > 0) HPDF_Page_Stroke(page);
    if (!p.ownerPassword.empty()) {
        HPDF_SetPassword(pdf, p.ownerPassword.c_str(), p.userPassword.c_str());
        HPDF_SetEncryptionMode(pdf, HPDF_ENCRYPT_R3, 16);
    }
    const bool ok = HPDF_SaveToFile(pdf, file.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
}

} // namespace qvtest
