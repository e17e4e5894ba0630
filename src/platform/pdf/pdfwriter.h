// A PDF document writer for reports: A4 pages appended one by one, millimetre coordinates from the top left corner,
// a regular and a bold sans font, aligned coloured text, thin lines, JPEG pictures, document information and the
// opening view. Every drawing call is also recorded, so that a report's layout can be checked without a PDF reader.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv::pdf {

enum class PageSize { A4Landscape, A4Portrait };

// Width and height of a page size in millimetres.
double PageWidthMm(PageSize s);
double PageHeightMm(PageSize s);

// Where a text stands relative to its x: starting there (left) or ending there (right).
enum class TextAlign { Left, Right };

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The document information entries.
enum class InfoKey { Author, Title, Subject, Keywords, Creator, Producer };

// One recorded call. Coordinates in millimetres from the page's top left corner, y downward.
struct DrawCall {
    enum class Kind { Page, Text, Line, Image };
    Kind kind = Kind::Text;
    int page = 0; // 1-based page the call drew on (Page: the new page's number)
    double x = 0, y = 0;
    double x2 = 0, y2 = 0; // Line: the end point; Image: width and height of the box (x, y: left, bottom)
    std::string text;      // Text: the text (UTF-8); Image: the picture file
    bool bold = false;     // Text
    double size = 0;       // Text: points
    TextAlign align = TextAlign::Left;
    Rgb color;                                 // Text: fill colour; Line: stroke colour
    double lineWidth = 0;                      // Line: millimetres
    PageSize pageSize = PageSize::A4Landscape; // Page
};

class PdfWriter {
public:
    PdfWriter();
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // Appends a page after the last one and makes it current; it takes the size of the page that was current
    // (A4 landscape for the first page).
    void addPage();
    // Size of the current page; set it before drawing on the page.
    void setPageSize(PageSize s);
    PageSize pageSize() const;
    int pageCount() const;

    // Text state: font (regular or bold), size in points, alignment at x, colour 0..255 per channel.
    void setBold(bool bold);
    void setTextSize(double points);
    void setTextAlign(TextAlign a);
    void setTextColor(int red, int green, int blue);
    // Height of one line of the current font and size, in millimetres.
    double textHeight() const;
    // Width of a text in the current font and size, in millimetres.
    double textWidth(const std::string& text) const;
    // Draws a text (UTF-8; written in Windows-1252, other characters as "?") with its baseline at y.
    void drawText(double x, double y, const std::string& text);

    void setLineColor(int red, int green, int blue);
    void setLineWidth(double mm);
    void drawLine(double x1, double y1, double x2, double y2);

    // Places a JPEG file stretched into the box with the given left and bottom edge. False, and nothing drawn, when
    // the file cannot be read or is no JPEG picture.
    bool drawJpeg(const std::string& file, double left, double bottom, double width, double height);

    // Document information (Windows-1252 text) and the opening view: page 1 fitted into the window.
    void setInformation(InfoKey key, const std::string& text);
    void setOpenFitFirstPage();

    // Compresses the contents and writes the file (safely: a failed write leaves an existing file untouched).
    // False, with `error` filled when given, on any failure.
    bool save(const std::string& file, std::string* error = nullptr);

    const std::vector<DrawCall>& calls() const { return calls_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<DrawCall> calls_;
    bool bold_ = false;
    double textSize_ = 10;
    TextAlign align_ = TextAlign::Left;
    Rgb textColor_;
    Rgb lineColor_;
    double lineWidth_ = 0.1;
};

} // namespace qv::pdf
