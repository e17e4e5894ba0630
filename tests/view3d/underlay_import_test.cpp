// The underlay file import: the resolution a sheet is rendered at, the JPEG beside a PDF (also for a turned page), an
// encrypted PDF with an empty, a typed and a wrong password, broken and unwritable files, pictures measured by their
// recorded resolution, and a cancelled dialog. Every refusal leaves the underlay table, the paper diagonal and the
// resolution label as they were.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "common/test_pdfs.h"
#include "forms/snelbuttonfrm.h"
#include "model/declaratie.h"
#include "platform/pdf/pdfpages.h"
#include "platform/picture/picture.h"
#include "platform/ui/dialogs.h"
#include "view3d/onderleggerimport.h"

namespace {

using namespace qv;
using qvtest::TestPdf;

constexpr double kWas = 7.5; // pdfdiagonaal before each import

TestPdf Vel(double w, double h, int rotate = 0) {
    TestPdf p;
    p.widthMm = w;
    p.heightMm = h;
    p.rotate = rotate;
    return p;
}
TestPdf Slot(const std::string& owner, const std::string& user) {
    TestPdf p;
    p.ownerPassword = owner;
    p.userPassword = user;
    return p;
}

class UnderlayImport : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        ui::Headless().reset();
        CreateForms();
        Reset();
    }
    // The model and the dialogs as before an import.
    static void Reset() {
        ui::Headless().reset();
        InitDeclaratie();
        // Entry 2 is being placed; it holds data of an earlier import that a failure must leave alone.
        figuren.assign(12, Tfiguur3D{});
        nrfiguren = 1;
        actievefiguur = 2;
        figuren[2].bitmapnaam = "/oud/plan.jpg";
        figuren[2].bitmap_xsize = 11;
        figuren[2].bitmap_ysize = 22;
        figuren[2].IsPDF = false;
        figuren[2].naam = "oud";
        pdfdiagonaal = kWas;
        label().setCaption("DPI : 99");
    }
    void TearDown() override {
        DestroyForms();
        ui::Headless().reset();
        InitDeclaratie();
    }
    static ui::Label& label() { return snelbuttonform->DPIlabel; }
    static const Tfiguur3D& entry() { return figuren[2]; }

    std::string Pdf(const std::string& name, const TestPdf& p) {
        const std::string f = dir.file(name);
        EXPECT_TRUE(qvtest::WriteTestPdf(f, p));
        return f;
    }
    // Chooses the file in the dialog (and answers the password box when given) and imports at 150 dpi.
    bool Import(const std::string& file) {
        ui::Headless().scriptFiles({file});
        return OnderleggerImporteren(150);
    }
    static std::vector<ui::HeadlessDialogBackend::Call> Calls(ui::HeadlessDialogBackend::Kind k) {
        std::vector<ui::HeadlessDialogBackend::Call> out;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == k) out.push_back(c);
        return out;
    }
    static void ExpectUnchanged() {
        EXPECT_EQ(entry().bitmapnaam, "/oud/plan.jpg");
        EXPECT_EQ(entry().bitmap_xsize, 11);
        EXPECT_EQ(entry().bitmap_ysize, 22);
        EXPECT_FALSE(entry().IsPDF);
        EXPECT_EQ(entry().naam, "oud");
        EXPECT_EQ(figuren.size(), 12u);
        EXPECT_EQ(pdfdiagonaal, kWas);
        EXPECT_EQ(label().caption(), "DPI : 99");
    }
    static std::string LastMessage() {
        const auto* m = ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }

    qvtest::TempDir dir{"qv_underlay"};
};

TEST_F(UnderlayImport, SheetsAreRenderedAt150DpiUnlessTheirAreaTimesResolutionExceeds250000) {
    struct Case {
        double w, h;
        int dpi;
    };
    const Case cases[] = {
        {210, 297, 150},   // A4: t / 1000 about 14.5
        {841, 1189, 150},  // A0: about 232.5
        {1189, 1682, 109}, // Trunc(sqrt(250 / 465.0) x 150)
        {1682, 1189, 109}, // the same sheet turned
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnderleggerResolutie(c.w, c.h, 150), c.dpi) << c.w << " x " << c.h;
}

TEST_F(UnderlayImport, OnlyANameEndingInPdfIsAPdfAndItsJpegReplacesTheTextAfterTheLastDot) {
    EXPECT_EQ(OnderleggerJpegNaam("/werk/plan.fase.pdf"), "/werk/plan.fase.jpg");
    EXPECT_EQ(OnderleggerJpegNaam("/werk.v2/PLAN.PDF"), "/werk.v2/PLAN.jpg");
    EXPECT_EQ(OnderleggerJpegNaam("/werk.v2/plan"), "/werk.v2/plan.jpg");
    const std::pair<const char*, bool> namen[] = {
        {"/a/plan.pdf", true},      {"/a/PLAN.Pdf", true},     {"/a/plan.pdf.png", false},
        {"/a.pdf/plan.jpg", false}, {"/a/pdfplan.jpg", false},
    };
    for (const auto& [naam, pdf] : namen)
        EXPECT_EQ(IsPdfNaam(naam), pdf) << naam;
}

TEST_F(UnderlayImport, APdfsFirstPageBecomesAJpegBesideItWithThePagesDiagonal) {
    const std::string pdf = Pdf("plan.fase.pdf", {});
    ASSERT_TRUE(Import(pdf));
    const std::string jpeg = dir.file("plan.fase.jpg");
    EXPECT_EQ(entry().bitmapnaam, jpeg);
    EXPECT_TRUE(entry().IsPDF);
    // 210 x 297 mm at 150 dpi.
    EXPECT_NEAR(entry().bitmap_xsize, 1240, 1);
    EXPECT_NEAR(entry().bitmap_ysize, 1754, 1);
    EXPECT_NEAR(pdfdiagonaal, std::hypot(0.210, 0.297), 1e-4);
    EXPECT_EQ(label().caption(), "DPI : 150");
    EXPECT_EQ(entry().naam, "oud"); // only the picture fields are the import's
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    // The block of the page's top left quarter is there, the rest is paper.
    QImage back(QString::fromStdString(jpeg));
    ASSERT_EQ(back.width(), static_cast<int>(entry().bitmap_xsize));
    EXPECT_LT(qGray(back.pixel(back.width() / 4, back.height() / 4)), 40);
    EXPECT_GT(qGray(back.pixel(3 * back.width() / 4, 3 * back.height() / 4)), 215);
}

TEST_F(UnderlayImport, ALargeSheetIsRenderedAtTheLowerResolution) {
    ASSERT_TRUE(Import(Pdf("groot.pdf", Vel(1189, 1682))));
    // Beyond the image allocation limit the plane shows the picture at seven eighths of its size.
    EXPECT_EQ(label().caption(), "DPI : 109, getoond: 95");
    EXPECT_NEAR(entry().bitmap_xsize, 1189 / 25.4 * 109, 1);
    EXPECT_NEAR(entry().bitmap_ysize, 1682 / 25.4 * 109, 1);
    EXPECT_NEAR(pdfdiagonaal, std::hypot(1.189, 1.682), 1e-4);
}

TEST_F(UnderlayImport, AQuarterTurnedPageGivesATurnedPictureAndPassesTheScaleCheck) {
    const std::string pdf = Pdf("gedraaid.pdf", Vel(210, 297, 90));
    pdf::PdfPages doc;
    ASSERT_EQ(doc.open(pdf), pdf::OpenStatus::Opened);
    double w = 0, h = 0;
    ASSERT_TRUE(doc.pageSizeMm(1, w, h));
    EXPECT_NEAR(w, 297, 0.01);
    EXPECT_NEAR(h, 210, 0.01);

    ASSERT_TRUE(Import(pdf));
    EXPECT_NEAR(entry().bitmap_xsize, 1754, 1);
    EXPECT_NEAR(entry().bitmap_ysize, 1240, 1);
    EXPECT_NEAR(pdfdiagonaal, std::hypot(0.210, 0.297), 1e-4);
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    // Turned clockwise: the block of the unturned page's top left now lies top right.
    QImage back(QString::fromStdString(dir.file("gedraaid.jpg")));
    EXPECT_LT(qGray(back.pixel(3 * back.width() / 4, back.height() / 4)), 40);
    EXPECT_GT(qGray(back.pixel(back.width() / 4, back.height() / 4)), 215);
}

TEST_F(UnderlayImport, ACancelledDialogAnswersFalseAndChangesNothing) {
    ui::Headless().scriptCancel();
    EXPECT_FALSE(OnderleggerImporteren(150));
    ExpectUnchanged();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    ASSERT_EQ(ui::Headless().calls().size(), 1u);
    EXPECT_EQ(ui::Headless().calls()[0].file.filter.rfind("PDF (*.pdf)|*.pdf|", 0), 0u);
}

TEST_F(UnderlayImport, AnEncryptedPdfOpensWithAnEmptyATypedPasswordAndRefusesAWrongOne) {
    // Encrypted with an owner password only: anyone may open it, no question asked.
    ASSERT_TRUE(Import(Pdf("open.pdf", Slot("eigenaar", ""))));
    EXPECT_TRUE(Calls(ui::HeadlessDialogBackend::Kind::Input).empty());
    EXPECT_EQ(entry().bitmapnaam, dir.file("open.jpg"));

    const std::string slot = Pdf("slot.pdf", Slot("eigenaar", "geheim"));
    struct Case {
        bool answer;
        std::string typed;
        bool ok;
        std::string message;
    };
    const Case cases[] = {
        {true, "geheim", true, ""},
        {true, "fout", false, MeldingPdfNietGeopend},
        {true, "", false, MeldingPdfNietGeopend},
        {false, "", false, ""}, // the box cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.answer ? "" : " (cancelled)"));
        Reset();
        ui::Headless().scriptFiles({slot});
        if (c.answer)
            ui::Headless().scriptText(c.typed);
        else
            ui::Headless().scriptCancel();
        EXPECT_EQ(OnderleggerImporteren(150), c.ok);
        const auto vragen = Calls(ui::HeadlessDialogBackend::Kind::Input);
        ASSERT_EQ(vragen.size(), 1u);
        EXPECT_EQ(vragen[0].input.caption, "PDF Security");
        EXPECT_EQ(vragen[0].input.prompt, "Password:");
        EXPECT_TRUE(vragen[0].input.password);
        EXPECT_EQ(LastMessage(), c.message);
        if (c.ok) {
            EXPECT_EQ(entry().bitmapnaam, dir.file("slot.jpg"));
            EXPECT_NEAR(entry().bitmap_xsize, 1240, 1);
        } else {
            ExpectUnchanged();
        }
        if (!c.message.empty()) {
            EXPECT_EQ(ui::Headless().lastMessage()->type, ui::MsgDlgType::Error);
        }
    }
}

TEST_F(UnderlayImport, ABrokenPdfGivesTheMessageAndChangesNothing) {
    const std::string heel = Pdf("heel.pdf", {});
    std::string bytes;
    {
        std::ifstream in(heel, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::vector<std::pair<std::string, std::string>> kapot = {
        {"afgebroken.pdf", bytes.substr(0, bytes.size() / 3)},
        {"onzin.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >>\nendobj\nrommel"},
        {"leeg.pdf", ""},
    };
    for (const auto& [naam, inhoud] : kapot) {
        SCOPED_TRACE(naam);
        Reset();
        std::ofstream(dir.file(naam), std::ios::binary) << inhoud;
        EXPECT_FALSE(Import(dir.file(naam)));
        EXPECT_EQ(LastMessage(), MeldingPdfNietGeopend);
        ExpectUnchanged();
        EXPECT_FALSE(std::filesystem::exists(OnderleggerJpegNaam(dir.file(naam))));
    }
    // A missing file too.
    Reset();
    EXPECT_FALSE(Import(dir.file("weg.pdf")));
    EXPECT_EQ(LastMessage(), MeldingPdfNietGeopend);
    ExpectUnchanged();
}

TEST_F(UnderlayImport, AJpegThatCannotBeWrittenAnswersFalseWithAMessage) {
    const std::string pdf = Pdf("plan.pdf", {});
    std::filesystem::create_directory(dir.file("plan.jpg")); // a folder where the picture should go
    EXPECT_FALSE(Import(pdf));
    EXPECT_EQ(LastMessage().rfind("Het JPEG-bestand " + dir.file("plan.jpg") + " kan niet worden geschreven", 0), 0u)
        << LastMessage();
    ExpectUnchanged();
}

// A Targa picture of w x h pixels (uncompressed, 24 bits, with the version 2 footer): the kind records no
// resolution.
void WriteTga(const std::string& file, int w, int h) {
    std::string b(18, '\0');
    b[2] = 2;
    b[12] = static_cast<char>(w & 0xFF), b[13] = static_cast<char>(w >> 8);
    b[14] = static_cast<char>(h & 0xFF), b[15] = static_cast<char>(h >> 8);
    b[16] = 24;
    b.append(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, '\x80');
    b.append(8, '\0');
    b.append("TRUEVISION-XFILE.", 17);
    b.push_back('\0');
    std::ofstream(file, std::ios::binary) << b;
}

TEST_F(UnderlayImport, APicturesPaperSizeComesFromItsRecordedResolutionElse150Dpi) {
    struct Case {
        std::string name;
        int dpi; // recorded; 0: none
        std::string label;
    };
    const Case cases[] = {
        {"plan300.png", 300, "DPI : 300 (uit afbeelding)"},
        {"plan200.jpg", 200, "DPI : 200 (uit afbeelding)"},
        {"plan.tga", 0, "DPI : 150 (aangenomen)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const std::string f = dir.file(c.name);
        if (c.dpi == 0) {
            WriteTga(f, 600, 450);
        } else {
            QImage img(600, 450, QImage::Format_RGB32);
            img.fill(Qt::white);
            img.setDotsPerMeterX(static_cast<int>(std::lround(c.dpi / 0.0254)));
            img.setDotsPerMeterY(img.dotsPerMeterX());
            ASSERT_TRUE(img.save(QString::fromStdString(f)));
        }
        ASSERT_TRUE(Import(f)) << LastMessage();
        EXPECT_EQ(entry().bitmapnaam, f);
        EXPECT_EQ(entry().bitmap_xsize, 600);
        EXPECT_EQ(entry().bitmap_ysize, 450);
        EXPECT_FALSE(entry().IsPDF);
        // Never the diagonal of an earlier PDF: 600 x 450 pixels are 750 pixels across.
        EXPECT_NEAR(pdfdiagonaal, 750.0 / (c.dpi ? c.dpi : 150) * 0.0254, 1e-5);
        EXPECT_EQ(label().caption(), c.label);
    }
}

TEST_F(UnderlayImport, MetafilesAndUnreadablePicturesAreRefusedWithAClearMessage) {
    // An EMF header record: type 1, the signature " EMF" at byte 40.
    std::string emf(88, '\0');
    emf[0] = 1;
    emf[4] = 88;
    emf.replace(40, 4, " EMF");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"plan.emf", emf},
        {"plan.wmf", std::string("\xD7\xCD\xC6\x9A\0\0", 6) + std::string(40, '\0')},
        {"tekening.bin", emf}, // known by its bytes too
        {"stuk.png", "\x89PNG\r\n\x1a\nrommel"},
    };
    for (const auto& [naam, inhoud] : files) {
        SCOPED_TRACE(naam);
        Reset();
        std::ofstream(dir.file(naam), std::ios::binary) << inhoud;
        EXPECT_FALSE(Import(dir.file(naam)));
        const std::string expected = naam == "stuk.png" ? "Afbeelding " + dir.file(naam) + " kan niet worden ingelezen."
                                                        : picture::UnreadablePictureMessage(dir.file("x.emf"));
        EXPECT_EQ(LastMessage(), expected);
        ExpectUnchanged();
    }
    EXPECT_NE(picture::UnreadablePictureMessage(dir.file("x.emf")).find("EMF en WMF"), std::string::npos);
}

} // namespace
