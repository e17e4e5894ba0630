// The help file: "Help > helpbestand" hands the guide beside the program to the desktop's opener, and the guide is a
// PDF laid out at build time with a chapter for each part of the work.
#include "common/pdf_readback.h"
#include "common/tempdir.h"
#include "model/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

using namespace qv;

namespace {

const std::string kHelpFile = "/helpfilequorvane.pdf";

TEST(HelpFile, TheHelpCommandOpensTheGuideBesideTheProgram) {
    // A desktop opener of the test's own records what it was asked to open.
    qvtest::TempDir dir("qv_help_open");
    const std::filesystem::path opener = dir.path() / "xdg-open";
    const std::filesystem::path record = dir.path() / "opened.txt";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << ".tmp' && mv '"
                          << record.string() << ".tmp' '" << record.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path().string() + ":" + path).c_str(), 1);
    OpenHelpPdf();
    for (int i = 0; i < 250 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(std::filesystem::exists(record)) << "the opener was not started";
    std::ifstream in(record);
    std::stringstream opened;
    opened << in.rdbuf();
    EXPECT_EQ(opened.str(), GetProgramFolder() + kHelpFile);
}

TEST(HelpFile, TheGuideIsADutchPdfWithAChapterForEachPartOfTheWork) {
    const qvtest::PdfReadBack pdf(GetProgramFolder() + kHelpFile);
    ASSERT_TRUE(pdf.ok()) << GetProgramFolder() + kHelpFile;
    ASSERT_GE(pdf.pages(), 1);
    EXPECT_NEAR(pdf.widthMm(0), 210.0, 1.0); // A4 portrait
    EXPECT_NEAR(pdf.heightMm(0), 297.0, 1.0);
    EXPECT_EQ(pdf.info("Title"), "Quorvane handleiding");
    std::string text;
    for (int p = 0; p < pdf.pages(); ++p)
        text += pdf.text(p) + "\n";
    for (const char* chapter :
         {"1. De eerste start", "2. De vier roosters", "3. Rekenen", "4. Het 3D-scherm", "5. Het rapport",
          "6. De buitenkant van een gevel", "7. Een plattegrond uit een DXF-bestand",
          "8. Een IFC-import in brandruimten verdelen", "Help > helpbestand (pdf)"})
        EXPECT_NE(text.find(chapter), std::string::npos) << chapter;
    // Every line stays on its page between the margins.
    for (int p = 0; p < pdf.pages(); ++p)
        for (const qvtest::PdfWord& w : pdf.words(p)) {
            EXPECT_GE(w.left, 15.0) << w.text;
            EXPECT_LE(w.right, 195.0) << w.text;
        }
}

} // namespace
