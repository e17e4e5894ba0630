// The 3D PDF export: its file names, the view it opens with, the demo model through the real converter with the PDF
// read back (3D annotation, U3D stream and its blocks, default view, project lines), and its refusals and failures,
// started through the hidden buttons of the 3D screen and the tool palette.
#include <gtest/gtest.h>

#include <cctype>

// qpdf's smart pointers as std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/demo_model.h"
#include "common/pdf_readback.h"
#include "common/tempdir.h"
#include "common/unprivileged.h"
#include "forms/snelbuttonfrm.h"
#include "io/idtfscene.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/os/u3dconverter.h"
#include "platform/pdf/pdf3dpage.h"
#include "view3d/export3dpdf.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

constexpr std::uint32_t kFileHeader = 0x00443355u;
constexpr std::uint32_t kModifierChain = 0xFFFFFF14u;
constexpr std::uint32_t kModelNode = 0xFFFFFF22u;
constexpr std::uint32_t kLightNode = 0xFFFFFF23u;
constexpr std::uint32_t kViewNode = 0xFFFFFF24u;

const std::vector<std::string> kDemoRuimten = {"BG_Oost", "BG_West", "V1_Oost", "V1_West"};

std::uint64_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
}

std::size_t Pad4(std::size_t n) {
    return (n + 3) & ~static_cast<std::size_t>(3);
}

// A block of a U3D file: its type and the name its data opens with (a U3D string: 16-bit length and bytes).
struct Blok {
    std::uint32_t type;
    std::string naam;
};

// Walks the blocks from `at` to `end`, the blocks inside modifier chains included; false on a malformed block.
bool WalkBlocks(const std::string& b, std::size_t at, std::size_t end, std::vector<Blok>& uit, int diepte = 0) {
    while (at < end) {
        if (at + 12 > end) return false;
        const auto type = static_cast<std::uint32_t>(Le(b, at, 4));
        const std::size_t data = Le(b, at + 4, 4);
        const std::size_t meta = Le(b, at + 8, 4);
        const std::size_t begin = at + 12;
        const std::size_t next = begin + Pad4(data) + Pad4(meta);
        if (next > end) return false;
        Blok blok{type, {}};
        if (type != kFileHeader && data >= 2) {
            const std::size_t len = Le(b, begin, 2);
            if (2 + len <= data) blok.naam = b.substr(begin + 2, len);
        }
        uit.push_back(blok);
        if (type == kModifierChain) {
            // Name, chain type, attributes, optional bounding sphere (4 floats) and box (6 floats), padding to a
            // multiple of four, the modifier count, then the modifiers as blocks of their own.
            std::size_t p = begin + 2 + Le(b, begin, 2);
            p += 4;
            const std::uint64_t attributes = Le(b, p, 4);
            p += 4;
            if (attributes & 1) p += 16;
            if (attributes & 2) p += 24;
            p = Pad4(p);
            const std::uint64_t count = Le(b, p, 4);
            p += 4;
            std::vector<Blok> binnen;
            if (diepte > 2 || !WalkBlocks(b, p, begin + data, binnen, diepte + 1)) return false;
            if (binnen.size() != count) return false;
            uit.insert(uit.end(), binnen.begin(), binnen.end());
        }
        at = next;
    }
    return at == end;
}

// The default view of the first 3D annotation on page 1: its /C2W (12 numbers) followed by its /CO.
std::vector<double> DefaultCamera(const std::string& pdfFile) {
    QPDF q;
    q.processFile(pdfFile.c_str());
    QPDFObjectHandle dd =
        QPDFPageDocumentHelper(q).getAllPages().at(0).getAnnotations("/3D").at(0).getObjectHandle().getKey("/3DD");
    const std::string standaard = dd.getDict().getKey("/DV").getUTF8Value();
    QPDFObjectHandle views = dd.getDict().getKey("/VA");
    std::vector<double> m;
    for (int i = 0; i < views.getArrayNItems(); ++i) {
        QPDFObjectHandle v = views.getArrayItem(i);
        if (v.getKey("/XN").getUTF8Value() != standaard) continue;
        for (int k = 0; k < v.getKey("/C2W").getArrayNItems(); ++k)
            m.push_back(v.getKey("/C2W").getArrayItem(k).getNumericValue());
        m.push_back(v.getKey("/CO").getNumericValue());
    }
    return m;
}

class Export3dPdf : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        oudPad_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // A stand-in for the desktop's opener first in PATH: it writes what it was asked to open.
        const std::string opener = bin_.file("xdg-open");
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << bin_.file("geopend.txt") << "'\n";
        fs::permissions(opener, fs::perms::owner_all, fs::perm_options::add);
        ::setenv("PATH", (bin_.path().string() + ":" + oudPad_).c_str(), 1);
        pdf3dschrijver = &pdf::Write3dPdf;
        u3dconvertermappen.clear();
        u3dexportbezig = false;
    }
    void TearDown() override {
        ::setenv("PATH", oudPad_.c_str(), 1);
        u3dconvertermappen.clear();
        pdf3dschrijver = nullptr;
        SceneTest::TearDown();
    }

    // The demo model typed in, shown by the 3D update and saved under `bestand`.
    void Demo(const std::string& bestand) {
        TypeDemoModel();
        Update();
        invoerbestand = bestand;
        bestandgewijzigd = false;
    }
    // A converter in a folder of its own that notes its start in Gestart() and then runs `daarna` (shell).
    std::string NepConverter(const std::string& daarna) {
        const std::string map = bin_.file("converter");
        fs::create_directories(map);
        const std::string prog = map + "/" + os::kU3dConverterName;
        std::ofstream(prog) << "#!/bin/sh\necho ja >> '" << Gestart() << "'\n" << daarna << "\n";
        fs::permissions(prog, fs::perms::owner_all, fs::perm_options::add);
        return map;
    }
    std::string Gestart() const { return bin_.file("gestart.txt"); }
    bool ConverterGestart() const { return fs::exists(Gestart()); }
    // What the opener was given, waiting up to `ms` milliseconds for it (it is not waited for); "" when nothing.
    std::string Geopend(int ms = 5000) const {
        for (int t = 0; t < ms; t += 20) {
            const auto s = os::ReadFileBytes(bin_.file("geopend.txt"));
            if (s && !s->empty()) return *s;
            ::usleep(20000);
        }
        return {};
    }
    static std::string Bericht() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m ? m->text : std::string("(geen)");
    }
    // The real converter, as the program finds it.
    static bool ConverterAanwezig() { return !os::FindU3dConverter(os::U3dConverterFolders()).empty(); }

    TempDir dir_{"qv_u3d"};
    TempDir bin_{"qv_u3dbin"};
    std::string oudPad_;
};

// libharu writes no real beyond 32767: a camera further out (millimetres) gets the same axes and its position and
// distance as whole numbers.
TEST_F(Export3dPdf, AFarCameraIsWrittenAsLibharuWritesANearOne) {
    // The smallest U3D file: its file header block alone.
    std::string kop = std::string("U3D\0", 4) + std::string(28, '\0');
    kop[4] = 20;
    kop[24] = 32;
    const std::string u3d = dir_.file("kop.u3d");
    ASSERT_TRUE(os::WriteFileBytes(u3d, kop));
    struct Geval {
        double c2c[3];
        double roll;
    };
    const Geval gevallen[] = {{{1, 1, 1}, 0}, {{1, 1, 1}, 30}, {{0, 0, 1}, 0}, {{-2, 1, 0.5}, -45}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.c2c[0]) + " " + std::to_string(g.c2c[1]) + " " + std::to_string(g.c2c[2]) +
                     " roll " + std::to_string(g.roll));
        std::vector<double> m[2];
        const double roo[2] = {1000.0, 150000.0};
        for (int k = 0; k < 2; ++k) {
            pdf::Page3d p;
            p.u3dFile = u3d;
            p.camera.coo[0] = 13000.0;
            p.camera.coo[1] = 3500.0;
            std::copy(std::begin(g.c2c), std::end(g.c2c), p.camera.c2c);
            p.camera.roo = roo[k];
            p.camera.roll = g.roll;
            const std::string pdfFile = dir_.file("camera" + std::to_string(k) + ".pdf");
            std::string fout;
            ASSERT_TRUE(pdf::Write3dPdf(p, pdfFile, &fout)) << fout;
            m[k] = DefaultCamera(pdfFile);
            ASSERT_EQ(m[k].size(), 13u);
        }
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(m[1][i], m[0][i], 1e-4) << "axis entry " << i;
        const double n = std::sqrt(g.c2c[0] * g.c2c[0] + g.c2c[1] * g.c2c[1] + g.c2c[2] * g.c2c[2]);
        const double coo[3] = {13000.0, 3500.0, 0.0};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(m[k][9 + i], coo[i] + roo[k] * g.c2c[i] / n, 0.5) << "position " << k << " " << i;
        EXPECT_EQ(m[0][12], 1000.0);
        EXPECT_EQ(m[1][12], 150000.0);
    }
}

TEST_F(Export3dPdf, FileNamesComeFromTheModelFileInItsOwnFolder) {
    struct Geval {
        const char* model;
        const char* map;
        const char* basis;
    };
    const Geval gevallen[] = {
        {"/data/Project map/12 Kantoor (v2).npr", "/data/Project map/", "x12Kantoorv2"},
        {"/data/a.b.npr", "/data/", "ab"},
        {"/data/&%$@!<>,x y.npr", "/data/", "xy"},
        {"/data/é map/Gebouw é.npr", "/data/é map/", "Gebouwé"},
        {"/data/zonder", "/data/", "zonder"},
    };
    for (const Geval& g : gevallen) {
        const U3dBestanden f = U3dBestandsnamen(g.model);
        EXPECT_EQ(f.modelmap, g.map) << g.model;
        EXPECT_EQ(f.basis, g.basis) << g.model;
        EXPECT_EQ(f.idtf, std::string(g.map) + g.basis + ".idtf");
        EXPECT_EQ(f.u3d, std::string(g.map) + g.basis + ".u3d");
        EXPECT_EQ(f.pdf, std::string(g.map) + g.basis + "_3D.pdf");
    }
}

TEST_F(Export3dPdf, TheViewAndThePageComeFromTheModelBoxAndTheProjectFields) {
    modelmidden = {12.3456, 4.5, 3.0};
    modelgrootte = 2.0;
    const pdf::Camera3d c = U3dCamera();
    EXPECT_EQ(c.coo[0], 12346.0);
    EXPECT_EQ(c.coo[1], 4500.0);
    EXPECT_EQ(c.coo[2], 0.0);
    modelmidden = {-0.0001, 4.5, -3.0};
    EXPECT_FALSE(std::signbit(U3dCamera().coo[0]));
    EXPECT_FALSE(std::signbit(U3dCamera().coo[2]));
    EXPECT_EQ(c.roo, 3000.0);
    EXPECT_EQ(c.fov, 60.0);
    EXPECT_EQ(c.roll, 0.0);
    for (double v : c.c2c)
        EXPECT_EQ(v, 1.0);

    // Empty project fields leave the three lines with nothing behind their captions.
    const U3dBestanden f = U3dBestandsnamen("/data/m.npr");
    pdf::Page3d p = U3dPagina(f);
    EXPECT_EQ(p.lines, (std::vector<std::string>{"", "Proj.no: ", "Project: ", "Variant: ", ""}));
    EXPECT_EQ(p.u3dFile, "/data/m.u3d");
    EXPECT_EQ(p.widthMm, 285.0);
    EXPECT_EQ(p.heightMm, 175.0);
    EXPECT_EQ(p.fallbackText, "(3D figuur is alleen zichtbaar in Adobe Reader!)");
    Form1->Edit14.setText("P-7");
    Form1->Edit13.setText("Zaal & co");
    Form1->Edit15.setText("B");
    p = U3dPagina(f);
    EXPECT_EQ(p.lines, (std::vector<std::string>{"", "Proj.no: P-7", "Project: Zaal & co", "Variant: B", ""}));

    // The box of the drawn facades only; none drawn is no box.
    Facade(1, {"G1", "2", "0", "8", "0", "3", "90", "1", ""});
    Facade(2, {"G2", "8", "0", "8", "-4", "3", "90", "1", ""});
    Update();
    ASSERT_EQ(nrgevels, 2);
    gevels[2].schilderen = false;
    ASSERT_TRUE(ModelBoundingBox());
    EXPECT_NEAR(modelmidden.X, 5.0, 1e-9);
    EXPECT_NEAR(modelmidden.Y, 2.5, 1e-9);
    EXPECT_NEAR(modelgrootte, 6.0, 1e-9);
    gevels[1].schilderen = false;
    EXPECT_FALSE(ModelBoundingBox());

    // A model beyond 999 m from the origin (site coordinates) gets its own box.
    Facade(1, {"G1", "1240", "-458", "1260", "-458", "3", "90", "1", ""});
    Facade(2, {"G2", "1260", "-458", "1260", "-470", "3", "90", "1", ""});
    Update();
    ASSERT_TRUE(ModelBoundingBox());
    EXPECT_NEAR(modelmidden.X, 1250.0, 1e-9);
    EXPECT_NEAR(modelmidden.Z, 464.0, 1e-9);
    EXPECT_NEAR(modelgrootte, 20.0, 1e-9);
}

TEST_F(Export3dPdf, DemoModelBecomesAPdfWithItsCompartmentsInAU3dAnnotation) {
    ASSERT_TRUE(ConverterAanwezig()) << "no IDTF-to-U3D converter: run scripts/install-deps";
    const fs::path map = dir_.path() / "Project map";
    fs::create_directories(map);
    Demo((map / "12 Kantoor (v2).npr").string());
    // The IDTF numbers keep their "." under a comma separator.
    const os::ScopedDecimalSeparator komma(',');
    snelbuttonform->btn_u3d.click();

    const std::string pdfFile = (map / "x12Kantoorv2_3D.pdf").string();
    ASSERT_EQ(ui::Headless().messageCount(), 0) << Bericht();
    EXPECT_EQ(visualform->Panel1.caption(), "3D pdf aangemaakt");
    EXPECT_EQ(Geopend(), pdfFile);
    EXPECT_FALSE(bestandgewijzigd); // the export changes nothing in the model
    EXPECT_TRUE(fs::exists(map / "x12Kantoorv2.u3d"));
    const std::string idtf = *os::ReadFileBytes((map / "x12Kantoorv2.idtf").string());
    EXPECT_NE(idtf.find("12000.000000 "), std::string::npos);
    // No number is written with a decimal comma: no comma stands between two digits.
    bool kommaTussenCijfers = false;
    for (std::size_t i = 1; i + 1 < idtf.size(); ++i)
        if (idtf[i] == ',' && std::isdigit(static_cast<unsigned char>(idtf[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(idtf[i + 1])))
            kommaTussenCijfers = true;
    EXPECT_FALSE(kommaTussenCijfers);

    QPDF q;
    q.processFile(pdfFile.c_str());
    std::vector<QPDFPageObjectHelper> paginas = QPDFPageDocumentHelper(q).getAllPages();
    ASSERT_EQ(paginas.size(), 1u);
    std::vector<QPDFAnnotationObjectHelper> annots = paginas[0].getAnnotations();
    ASSERT_EQ(annots.size(), 1u);
    EXPECT_EQ(annots[0].getSubtype(), "/3D");
    QPDFObjectHandle annot = annots[0].getObjectHandle();
    // The 3D area: 285 x 175 mm.
    const QPDFObjectHandle::Rectangle r = annot.getKey("/Rect").getArrayAsRectangle();
    EXPECT_NEAR((r.urx - r.llx) * kMmPerPoint, 285.0, 0.01);
    EXPECT_NEAR((r.ury - r.lly) * kMmPerPoint, 175.0, 0.01);

    QPDFObjectHandle dd = annot.getKey("/3DD");
    ASSERT_TRUE(dd.isStream());
    EXPECT_EQ(dd.getDict().getKey("/Subtype").getName(), "/U3D");
    std::shared_ptr<Buffer> data = dd.getStreamData(qpdf_dl_generalized);
    const std::string u3d(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    ASSERT_GE(u3d.size(), 32u);
    EXPECT_EQ(Le(u3d, 0, 4), kFileHeader);
    EXPECT_EQ(Le(u3d, 24, 8), u3d.size());
    std::vector<Blok> blokken;
    ASSERT_TRUE(WalkBlocks(u3d, 0, u3d.size(), blokken));
    std::vector<std::string> modellen;
    std::map<std::uint32_t, int> soorten;
    for (const Blok& b : blokken) {
        ++soorten[b.type];
        if (b.type == kModelNode) modellen.push_back(b.naam);
    }
    EXPECT_EQ(modellen, kDemoRuimten);
    EXPECT_EQ(soorten[kViewNode], 1);
    EXPECT_EQ(soorten[kLightNode], 1);

    // The default view: the demo's drawn facades span X 0..26 m and a height of 0..7 m, so the centre of orbit is
    // (13000, 3500, 0) mm and the camera stands 1.5 x 26000 mm from it along (1, 1, 1).
    const std::vector<double> m = DefaultCamera(pdfFile);
    ASSERT_EQ(m.size(), 13u);
    EXPECT_NEAR(m[12], 39000.0, 0.5);
    const double e = 1.0 / std::sqrt(3.0);
    const double coo[3] = {13000.0, 3500.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m[6 + i], -e, 1e-4) << "viewing direction " << i;
        EXPECT_NEAR(m[9 + i], coo[i] + 39000.0 * e, 0.5) << "camera position " << i;
    }
    // The camera's x and y axes are unit vectors square to the viewing direction; up is up (+Z).
    const auto dot = [&m](int a, int b) { return m[a] * m[b] + m[a + 1] * m[b + 1] + m[a + 2] * m[b + 2]; };
    EXPECT_NEAR(dot(0, 0), 1.0, 1e-4);
    EXPECT_NEAR(dot(3, 3), 1.0, 1e-4);
    EXPECT_NEAR(dot(0, 6), 0.0, 1e-4);
    EXPECT_NEAR(dot(3, 6), 0.0, 1e-4);
    EXPECT_NEAR(m[2], 0.0, 1e-4);
    EXPECT_GT(m[5], 0.0);

    PdfReadBack pdf(pdfFile);
    ASSERT_TRUE(pdf.ok());
    EXPECT_NEAR(pdf.widthMm(0), 297.0, 0.5);
    EXPECT_NEAR(pdf.heightMm(0), 210.0, 0.5);
    const std::string tekst = pdf.text(0);
    for (const char* regel : {"Proj.no: DEMO-001", "Project: Kantoorgebouw De Linde", "Variant: Basis",
                              "(3D figuur is alleen zichtbaar in Adobe Reader!)"})
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel << " in\n" << tekst;
}

TEST_F(Export3dPdf, AFolderWithAnAccentAndA250CharacterPathExports) {
    ASSERT_TRUE(ConverterAanwezig()) << "no IDTF-to-U3D converter: run scripts/install-deps";
    fs::path map = dir_.path() / "Brandveiligheid é";
    const std::string naam = "Gebouw.npr";
    // Folders of 40 characters until the model file's path is 250 characters long.
    while (map.string().size() + 1 + naam.size() + 41 < 250)
        map /= std::string(40, 'm');
    map /= std::string(250 - map.string().size() - 2 - naam.size(), 'k');
    fs::create_directories(map);
    const std::string model = (map / naam).string();
    ASSERT_EQ(model.size(), 250u);
    Demo(model);
    visualform->btn_u3d.click();
    ASSERT_EQ(ui::Headless().messageCount(), 0) << Bericht();
    EXPECT_EQ(visualform->Panel1.caption(), "3D pdf aangemaakt");
    EXPECT_EQ(Geopend(), (map / "Gebouw_3D.pdf").string());
    EXPECT_TRUE(os::IsCompleteU3dFile((map / "Gebouw.u3d").string()));
    QPDF q;
    q.processFile((map / "Gebouw_3D.pdf").string().c_str());
    EXPECT_EQ(QPDFPageDocumentHelper(q).getAllPages().at(0).getAnnotations("/3D").size(), 1u);
}

TEST_F(Export3dPdf, AMissingConverterIsNamedWithTheFoldersSearchedAndTheOldPdfStays) {
    const std::string leeg1 = bin_.file("leeg1"), leeg2 = bin_.file("leeg2");
    fs::create_directories(leeg1);
    fs::create_directories(leeg2);
    u3dconvertermappen = {leeg1, leeg2};
    Demo(dir_.file("model.npr"));
    ASSERT_TRUE(os::WriteFileBytes(dir_.file("model_3D.pdf"), "oud"));
    visualform->btn_u3d.click();
    EXPECT_EQ(Bericht(), "Er is geen 3D pdf gemaakt: de stap IDTF naar U3D is mislukt.\r\r"
                         "Het conversieprogramma idtfconverter (IDTF naar U3D) is niet gevonden. Gezocht in:\r" +
                             leeg1 + "\r" + leeg2);
    EXPECT_EQ(*os::ReadFileBytes(dir_.file("model_3D.pdf")), "oud");
    EXPECT_EQ(visualform->Panel1.caption(), "3D pdf niet aangemaakt");
    EXPECT_EQ(Geopend(200), "");
    // The writers did their part.
    EXPECT_TRUE(fs::exists(dir_.file("model.idtf")));
}

TEST_F(Export3dPdf, AConverterFailingOnABrokenSceneIsReportedWithItsLastOutput) {
    ASSERT_TRUE(ConverterAanwezig()) << "no IDTF-to-U3D converter: run scripts/install-deps";
    // The real converter, given a scene whose first node has no name ($4 is the IDTF file).
    const std::string echt = os::FindU3dConverter(os::U3dConverterFolders());
    u3dconvertermappen = {NepConverter(
        "printf 'FILE_FORMAT \"IDTF\"\\r\\nFORMAT_VERSION 100\\r\\nNODE \"MODEL\" {\\r\\n\\tNODE_NAME\\r\\n' > \"$4\"\n"
        "exec '" +
        echt + "' \"$@\"")};
    Demo(dir_.file("model.npr"));
    ASSERT_TRUE(os::WriteFileBytes(dir_.file("model_3D.pdf"), "oud"));
    snelbuttonform->btn_u3d.click();
    const std::string bericht = Bericht();
    EXPECT_EQ(
        bericht.rfind("Er is geen 3D pdf gemaakt: de stap IDTF naar U3D is mislukt.\r\rHet conversieprogramma ", 0), 0u)
        << bericht;
    EXPECT_NE(bericht.find("Laatste uitvoer van het programma:\r"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("Exit code = "), std::string::npos) << bericht;
    EXPECT_EQ(*os::ReadFileBytes(dir_.file("model_3D.pdf")), "oud");
    EXPECT_FALSE(fs::exists(dir_.file("model.u3d")));
    EXPECT_EQ(visualform->Panel1.caption(), "3D pdf niet aangemaakt");
    EXPECT_EQ(Geopend(200), "");
}

TEST_F(Export3dPdf, AReadOnlyFolderGetsTheRightsMessageAndNothingIsWritten) {
    u3dconvertermappen = {NepConverter("exit 1")};
    fs::permissions(dir_.path(), fs::perms::all);
    const fs::path map = dir_.path() / "alleenlezen";
    fs::create_directory(map);
    Demo((map / "model.npr").string());
    fs::permissions(map, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    {
        WithoutRootRights gebruiker;
        visualform->btn_u3d.click();
    }
    fs::permissions(map, fs::perms::owner_all);
    EXPECT_EQ(Bericht(), "Onvoldoende rechten om bestanden aan te maken in map:\r\r" + map.string() + "/\r\r" +
                             map.string() + "/model.idtf\r\rSla het bestand op in een andere map en probeer opnieuw");
    EXPECT_TRUE(fs::is_empty(map));
    EXPECT_FALSE(ConverterGestart());
}

TEST_F(Export3dPdf, APdfThatCannotBeReplacedStopsBeforeTheConverter) {
    u3dconvertermappen = {NepConverter("exit 1")};
    Demo(dir_.file("model.npr"));
    fs::create_directory(dir_.file("model_3D.pdf"));
    visualform->btn_u3d.click();
    EXPECT_EQ(Bericht(), "Bestand " + dir_.file("model_3D.pdf") +
                             " kan niet worden gewijzigd: beveiligd of geopend? Bewerking afgebroken.. ");
    EXPECT_FALSE(ConverterGestart());
    EXPECT_TRUE(fs::exists(dir_.file("model.idtf")));
}

TEST_F(Export3dPdf, AModelWithoutAFileNameOrWithUnsavedChangesIsRefused) {
    u3dconvertermappen = {NepConverter("exit 1")};
    Demo("");
    // Nothing may land in the working folder.
    const fs::path werkmap = fs::current_path();
    fs::current_path(dir_.path());
    for (ui::Button* knop : {&visualform->btn_u3d, &snelbuttonform->btn_u3d}) {
        SCOPED_TRACE(knop == &visualform->btn_u3d ? "3D scherm" : "palet");
        ui::Headless().reset();
        visualform->Panel1.setCaption("");
        knop->click();
        EXPECT_EQ(Bericht(), "Sla het bestand eerst op!");
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_EQ(visualform->Panel1.caption(), "");
    }
    fs::current_path(werkmap);
    EXPECT_TRUE(fs::is_empty(dir_.path()));

    // Unsaved changes: the 3D screen's button refuses, the palette's exports.
    invoerbestand = dir_.file("model.npr");
    bestandgewijzigd = true;
    ui::Headless().reset();
    visualform->btn_u3d.click();
    EXPECT_EQ(Bericht(), "Sla het bestand eerst op!");
    EXPECT_TRUE(fs::is_empty(dir_.path()));
    EXPECT_FALSE(ConverterGestart());
    snelbuttonform->btn_u3d.click();
    EXPECT_TRUE(ConverterGestart());
    EXPECT_TRUE(fs::exists(dir_.file("model.idtf")));
}

TEST_F(Export3dPdf, NothingToExportEndsWithAMessageBeforeTheConverter) {
    u3dconvertermappen = {NepConverter("exit 1")};
    struct Geval {
        const char* naam;
        bool gevels;
        const char* bericht;
    };
    const Geval gevallen[] = {
        {"niets getekend", false, "Er is geen 3D pdf gemaakt: het 3D scherm toont geen gevels."},
        {"geen brandruimte", true, "Er is geen 3D pdf gemaakt: het 3D scherm toont geen brandruimte met een omtrek."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EmptyInputGrids();
        InitDeclaratie();
        ui::Headless().reset();
        if (g.gevels) {
            Facade(1, {"G1", "0", "0", "10", "0", "3", "90", "0", ""});
            Facade(2, {"G2", "10", "0", "10", "10", "3", "90", "0", ""});
        }
        Update();
        invoerbestand = dir_.file("model.npr");
        bestandgewijzigd = false;
        visualform->btn_u3d.click();
        EXPECT_EQ(Bericht(), g.bericht);
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_FALSE(ConverterGestart());
        // The scene text was written all the same, without a model.
        const std::string idtf = *os::ReadFileBytes(dir_.file("model.idtf"));
        EXPECT_EQ(idtf.rfind("FILE_FORMAT \"IDTF\"\r\n", 0), 0u);
        EXPECT_EQ(idtf.find("NODE \"MODEL\""), std::string::npos);
        EXPECT_NE(idtf.find("RESOURCE_COUNT 0\r\n"), std::string::npos);
    }
}

TEST_F(Export3dPdf, TheChosenFireComesBackAfterTheExport) {
    u3dconvertermappen = {NepConverter("exit 1")};
    Demo(dir_.file("model.npr"));
    KiesBrand("BG_Oost");
    Update();
    const auto merken = [] {
        std::vector<int> m;
        for (int k = 1; k <= nropeningen; ++k)
            m.push_back(openingen[k].brandend);
        for (int g = 1; g <= nrgevels; ++g)
            m.push_back(gevels[g].flaming);
        return m;
    };
    const std::vector<int> voor = merken();
    ASSERT_EQ(std::count(voor.begin(), voor.begin() + nropeningen, 1), 3); // the three windows of BG_Oost
    const int fouten = nrfouten;
    snelbuttonform->btn_u3d.click();
    ASSERT_TRUE(ConverterGestart()); // the export went as far as the converter
    EXPECT_EQ(merken(), voor);
    EXPECT_EQ(nrfouten, fouten);
    EXPECT_EQ(visualform->vfBrandcombo.text(), "BG_Oost");
}

TEST_F(Export3dPdf, ASecondStartDuringAnExportIsIgnoredAndThePaletteShowsProgress) {
    u3dconvertermappen = {NepConverter("exit 1")};
    Demo(dir_.file("model.npr"));
    // Served by the export's first progress step: the timer runs, and both buttons are pressed again.
    bool timerAan = false, bezigZichtbaar = false;
    std::string bezig;
    ui::Application::Queue([&] {
        timerAan = visualform->Timer2.enabled();
        bezig = visualform->Label1.caption();
        bezigZichtbaar = visualform->Label1.visible();
        visualform->btn_u3d.click();
        snelbuttonform->btn_u3d.click();
    });
    snelbuttonform->btn_u3d.click();
    EXPECT_TRUE(timerAan);
    EXPECT_EQ(bezig, "Busy B1");
    EXPECT_TRUE(bezigZichtbaar);
    EXPECT_FALSE(visualform->Label1.visible());
    EXPECT_FALSE(visualform->Timer2.enabled());
    EXPECT_EQ(ui::Headless().messageCount(), 1) << Bericht();
    EXPECT_EQ(*os::ReadFileBytes(Gestart()), "ja\n");
    EXPECT_FALSE(u3dexportbezig);

    // The timer shows the phase and the counter; both buttons are hidden, the timer ticks every 100 ms.
    u3dvoortgang = "Aanmaken U3D-bestand. Bezig met brandruimte: ";
    u3dteller = 3;
    visualform->Timer2.onTimer();
    EXPECT_EQ(visualform->Panel1.caption(), "Aanmaken U3D-bestand. Bezig met brandruimte:  3");
    EXPECT_EQ(visualform->Timer2.interval(), 100);
    EXPECT_FALSE(visualform->btn_u3d.visible());
    EXPECT_FALSE(snelbuttonform->btn_u3d.visible());
}

TEST_F(Export3dPdf, ACompartmentNameWithAQuoteIsRefusedBeforeAnyFileIsWritten) {
    u3dconvertermappen = {NepConverter("exit 1")};
    TypeDemoModel();
    Rooms().setCell(1, 2, "BG \"West\"");
    Update();
    invoerbestand = dir_.file("model.npr");
    bestandgewijzigd = false;
    visualform->btn_u3d.click();
    EXPECT_NE(Bericht().find("BG \"West\""), std::string::npos) << Bericht();
    EXPECT_TRUE(fs::is_empty(dir_.path()));
    EXPECT_FALSE(ConverterGestart());
}

} // namespace
} // namespace qvtest
