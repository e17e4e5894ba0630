// The 3D PDF page as strict readers take it: the version that knows 3D annotations, and an appearance for readers
// that show no 3D (the frame and the text that says where the figure can be seen).
#include "common/tempdir.h"
#include "platform/os/textfile.h"
#include "platform/pdf/pdf3dpage.h"

#include <gtest/gtest.h>
// The smart pointers of the current qpdf interface, without its transition warning.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <memory>
#include <string>

using namespace qv;

namespace {

TEST(ThreeDPdfVersion, IsOnePointSixWithAFramedTextAsTheAnnotationsAppearance) {
    qvtest::TempDir dir("qv_3dpdf_version");
    // The smallest U3D file: its file header block alone.
    std::string kop = std::string("U3D\0", 4) + std::string(28, '\0');
    kop[4] = 20;
    kop[24] = 32;
    pdf::Page3d p;
    p.u3dFile = dir.file("kop.u3d");
    ASSERT_TRUE(os::WriteFileBytes(p.u3dFile, kop));
    p.lines = {"Project: Versie"};
    p.fallbackText = "(3D figuur is alleen zichtbaar in Adobe Reader!)";
    const std::string pdfFile = dir.file("versie.pdf");
    std::string fout;
    ASSERT_TRUE(pdf::Write3dPdf(p, pdfFile, &fout)) << fout;

    QPDF q;
    q.processFile(pdfFile.c_str());
    EXPECT_EQ(q.getPDFVersion(), "1.6");
    std::vector<QPDFAnnotationObjectHelper> annots = QPDFPageDocumentHelper(q).getAllPages().at(0).getAnnotations("/3D");
    ASSERT_EQ(annots.size(), 1u);
    QPDFObjectHandle ap = annots[0].getAppearanceStream("/N");
    ASSERT_TRUE(ap.isStream());
    const QPDFObjectHandle::Rectangle r = annots[0].getRect();
    const QPDFObjectHandle::Rectangle box = ap.getDict().getKey("/BBox").getArrayAsRectangle();
    EXPECT_NEAR(box.urx - box.llx, r.urx - r.llx, 0.01);
    EXPECT_NEAR(box.ury - box.lly, r.ury - r.lly, 0.01);
    EXPECT_TRUE(ap.getDict().getKey("/Resources").getKey("/Font").getKey("/F1").isDictionary());
    std::shared_ptr<Buffer> data = ap.getStreamData(qpdf_dl_generalized);
    const std::string inhoud(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    EXPECT_NE(inhoud.find(" re S"), std::string::npos) << inhoud;
    EXPECT_NE(inhoud.find("(\\(3D figuur is alleen zichtbaar in Adobe Reader!\\)) Tj"), std::string::npos) << inhoud;
}

} // namespace
