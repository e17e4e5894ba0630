// A new underlay that is not placed, in the real windows on the demo model: a drawing that cannot be read, a file
// dialog cancelled, the placement's Cancel and the palette closed while placing each leave every facade's hidden flag
// and the chosen fire as they were before. Screenshot: screenshots/onderlegger_mislukt.png.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"

using namespace qv;

namespace {

// A PDF of one empty A4 page, with its cross-reference table.
void SchrijfLegePdf(const std::string& pad) {
    const std::vector<std::string> objecten = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> plekken;
    for (size_t i = 0; i < objecten.size(); ++i) {
        plekken.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objecten[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objecten.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : plekken) {
        char regel[32];
        std::snprintf(regel, sizeof regel, "%010zu 00000 n \n", p);
        pdf += regel;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objecten.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    std::ofstream(pad, std::ios::binary) << pdf;
}

class UnderlayFailure : public qvtest::DemoProgramWindows {
protected:
    static std::vector<bool> Verborgen() {
        std::vector<bool> v;
        for (int i = 1; i <= nrgevels; ++i)
            v.push_back(gevels[static_cast<size_t>(i)].onzichtbaar);
        return v;
    }
    qvtest::TempDir dir{"qv_underlay_failure"};
};

TEST_F(UnderlayFailure, FacadesAndFireStayAsBeforeAPlacementThatEndsWithoutAnUnderlay) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 20000))
        << "the demo model was not opened";
    ASSERT_NE(ShowViewer(), nullptr);
    visualform->bt_snelbuttons.click();
    ASSERT_NE(ShowActive(*snelbuttonform), nullptr);
    // The user chose a fire and hid two facades.
    ASSERT_GT(visualform->vfBrandcombo.count(), 2);
    visualform->vfBrandcombo.select(2);
    ASSERT_GT(nrgevels, 3);
    gevels[1].onzichtbaar = true;
    gevels[3].onzichtbaar = true;
    gevels[1].changed = gevels[3].changed = true;
    gevelsverborgen = true;
    visualform->updatebtn.click();
    const std::vector<bool> verborgen = Verborgen();
    ASSERT_TRUE(verborgen[0] && !verborgen[1] && verborgen[2]);
    const int brand = visualform->vfBrandcombo.itemIndex();
    ASSERT_EQ(brand, 2);

    const std::string kapot = (dir.path() / "kapot.pdf").string();
    std::ofstream(kapot) << "geen pdf";
    const std::string plan = (dir.path() / "plan.pdf").string();
    SchrijfLegePdf(plan);
    qvtest::Beantwoorder antwoord;
    struct Geval {
        const char* naam;
        const char* bestand;              // the file the dialog chooses; none: the dialog is cancelled
        std::function<void()> beeindigen; // ends a placement that got under way
    };
    const Geval gevallen[] = {
        {"unreadable drawing", "kapot", nullptr},
        {"file dialog cancelled", nullptr, nullptr},
        {"Cancel", "plan", [] { snelbuttonform->Button4.click(); }},
        {"palette closed", "plan", [] { snelbuttonform->close(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        if (g.bestand != nullptr) antwoord.bestanden.push_back(std::string(g.bestand) == "kapot" ? kapot : plan);
        snelbuttonform->combo_plattegrond.select(1); // "nieuwe plattegrond"
        QApplication::processEvents();
        if (g.beeindigen) {
            ASSERT_TRUE(schalingactief) << (antwoord.meldingen.empty() ? "" : antwoord.meldingen.back());
            EXPECT_TRUE(gevels[2].onzichtbaar) << "no facade shows while placing";
            g.beeindigen();
            QApplication::processEvents();
        }
        EXPECT_FALSE(schalingactief);
        EXPECT_EQ(Verborgen(), verborgen);
        EXPECT_EQ(visualform->vfBrandcombo.itemIndex(), brand);
        if (std::string(g.naam) == "unreadable drawing") {
            EXPECT_FALSE(antwoord.meldingen.empty()) << "the unreadable drawing was not reported";
            ASSERT_TRUE(QDir().mkpath("screenshots"));
            QTest::qWait(100);
            EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/onderlegger_mislukt.png"));
        }
    }
    EXPECT_TRUE(antwoord.niet_getoond.empty());
    EXPECT_EQ(nrfiguren, 0);
}

} // namespace
