// Build tool: lays out the user guide, a plain UTF-8 text ("# " title, "## " headings, "- " list items, blank lines
// between paragraphs), on A4 pages with the program's PDF writer and saves it as the program's help file.
#include "platform/pdf/pdfwriter.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qv::pdf::PdfWriter;

constexpr double kLeft = 22.0;   // mm from the left edge
constexpr double kRight = 188.0; // right edge of the text
constexpr double kTop = 25.0;    // first baseline
constexpr double kBottom = 275.0;
constexpr double kItemIndent = 6.0;
constexpr double kHeadingWithText = 25.0; // a heading with about three lines of text below it

class Layout {
public:
    explicit Layout(PdfWriter& w) : w_(w) { newPage(); }

    // A block of text wrapped at word boundaries between `left` and the right edge; `lead` is drawn before the
    // first line (a list item's bullet).
    void block(const std::string& text, double size, bool bold, double spaceBefore, double left = kLeft,
               const std::string& lead = {}) {
        w_.setBold(bold);
        w_.setTextSize(size);
        const double line = w_.textHeight() * 1.15;
        y_ += spaceBefore;
        std::istringstream words(text);
        std::string word, current;
        bool first = true;
        auto flush = [&] {
            if (y_ + line > kBottom) newPage(), w_.setBold(bold), w_.setTextSize(size);
            y_ += line;
            if (first && !lead.empty()) w_.drawText(left - kItemIndent + 1.5, y_, lead);
            w_.drawText(left, y_, current);
            first = false;
            current.clear();
        };
        while (words >> word) {
            const std::string longer = current.empty() ? word : current + " " + word;
            if (!current.empty() && w_.textWidth(longer) > kRight - left)
                flush(), current = word;
            else
                current = longer;
        }
        if (!current.empty()) flush();
    }

    // A new page when less than `mm` is left below the current line: a heading keeps the first lines of its text
    // with it.
    void keepRoom(double mm) {
        if (y_ + mm > kBottom) newPage();
    }

private:
    void newPage() {
        w_.addPage();
        w_.setPageSize(qv::pdf::PageSize::A4Portrait);
        w_.setBold(false);
        w_.setTextSize(8);
        w_.setTextColor(110, 110, 110);
        w_.drawText(kLeft, 290, "Quorvane handleiding - blz. " + std::to_string(w_.pageCount()));
        w_.setTextColor(0, 0, 0);
        y_ = kTop - 8.0;
    }

    PdfWriter& w_;
    double y_ = 0;
};

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " GUIDE.txt HELP.pdf\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    PdfWriter w;
    w.setInformation(qv::pdf::InfoKey::Title, "Quorvane handleiding");
    w.setInformation(qv::pdf::InfoKey::Subject, "Beknopte gebruikershandleiding");
    w.setInformation(qv::pdf::InfoKey::Creator, "Quorvane");
    w.setOpenFitFirstPage();
    Layout page(w);
    // A paragraph runs until a blank line; headings and list items stand on one line of the source each.
    std::string line, paragraph;
    auto endParagraph = [&] {
        if (!paragraph.empty()) page.block(paragraph, 10.5, false, 2.0);
        paragraph.clear();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (StartsWith(line, "## ")) {
            endParagraph();
            page.keepRoom(kHeadingWithText);
            page.block(line.substr(3), 13, true, 6.0);
        } else if (StartsWith(line, "# ")) {
            endParagraph();
            page.block(line.substr(2), 18, true, 0.0);
        } else if (StartsWith(line, "- ")) {
            endParagraph();
            page.block(line.substr(2), 10.5, false, 1.0, kLeft + kItemIndent, "\u2022");
        } else if (line.find_first_not_of(' ') == std::string::npos) {
            endParagraph();
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    endParagraph();
    std::string error;
    if (!w.save(argv[2], &error)) {
        std::cerr << argv[2] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
