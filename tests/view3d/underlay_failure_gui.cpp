// A new underlay that is not placed, in the real windows on the demo model: a drawing that cannot be read, a file
// dialog cancelled, the placement's Cancel and the palette closed while placing each leave every facade's hidden flag
// and the chosen fire as they were before; with a fire shown, its flames, cones and panes, the selected facade, the
// filters and the camera come back too; the tool palette shows what it showed (no removal button without an
// underlay, also after it was closed and opened again), and the scene holds as many objects as before, also when the
// pool had no free object to spare. Screenshot: screenshots/onderlegger_mislukt.png.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "platform/qt/frontend.h"
#include "view3d/onderleggers.h"
#include "view3d/scenepool.h"
#include "view3d/selection.h"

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

// Closes the tool palette while a placement is under way and opens it again, as the user does.
void SluitEnOpenPalet() {
    snelbuttonform->close();
    QApplication::processEvents();
    visualform->bt_snelbuttons.click();
    QApplication::processEvents();
}

class UnderlayFailure : public qvtest::DemoProgramWindows {
protected:
    static std::vector<bool> Verborgen() {
        std::vector<bool> v;
        for (int i = 1; i <= nrgevels; ++i)
            v.push_back(gevels[static_cast<size_t>(i)].onzichtbaar);
        return v;
    }
    // The visible polygons of `vlakken` in the pool of `soort` ("poly" or "vlam").
    template <class Vlakken> static int Zichtbaar(const Vlakken& vlakken, const char* soort) {
        int n = 0;
        for (const TVlamvlak& f : vlakken) {
            const scene::Polygon* p = f.polyGL > 0 ? BestaandPolygoon(f.polyGL, soort) : nullptr;
            n += p != nullptr && p->visible() ? 1 : 0;
        }
        return n;
    }
    static int ZichtbaarIn(const scene::Group& c) {
        int n = 0;
        for (int i = 1; i < c.childCount(); ++i)
            n += c.child(i).visible() ? 1 : 0;
        return n;
    }
    // The visible panes of the openings of facade `gevel`.
    static int Ruiten(const std::string& gevel) {
        int n = 0;
        for (int o = 1; o <= nropeningen; ++o)
            if (openingen[static_cast<size_t>(o)].g_name == gevel)
                n += Zichtbaar(openingen[static_cast<size_t>(o)].RaamVlakken, "poly");
        return n;
    }
    // What the 3D view shows: the visible objects of each container and the two underlay planes, where the camera
    // looks from and at, the openings with visible flame facets (how many), the scenarios with a visible cone, the
    // openings of `gevel` with their visible panes, the fire, the selections and the filters.
    static std::string Beeld(const std::string& gevel) {
        const Tvisualform& v = *visualform;
        std::ostringstream uit;
        uit << "zichtbaar:";
        for (const scene::Group* c :
             {&v.polycube, &v.vlamcube, &v.constructiecube, &v.polylijncube, &v.conecube, &v.naamcube})
            uit << ' ' << ZichtbaarIn(*c);
        uit << "\nvlakken: " << v.plattegrond.visible() << ' ' << v.gevelaanzicht.visible();
        const scene::Vec3 oog = v.GLCamera1.absolutePosition(), doel = v.GLCamera1.lookAtPoint();
        uit << std::fixed << std::setprecision(3) << "\ncamera: " << oog.x << ' ' << oog.y << ' ' << oog.z << " -> "
            << doel.x << ' ' << doel.y << ' ' << doel.z << ' ' << v.DummyCube1.scale().x << "\nvlammen:";
        for (int o = 1; o <= nropeningen; ++o) {
            const TOpening& op = openingen[static_cast<size_t>(o)];
            if (const int n = Zichtbaar(op.Vlamvlakken, "vlam"); n > 0) uit << ' ' << op.name << '=' << n;
        }
        uit << "\nkegels:";
        for (int s = 1; s <= nrscenarios; ++s) {
            const Tbrandscenario& sc = scenarios[static_cast<size_t>(s)];
            const scene::Cone* k = sc.coneGL > 0 ? PoolKegel(sc.coneGL) : nullptr;
            if (k != nullptr && k->visible()) uit << ' ' << sc.naam;
        }
        uit << "\nruiten " << gevel << ':';
        for (int o = 1; o <= nropeningen; ++o) {
            const TOpening& op = openingen[static_cast<size_t>(o)];
            if (op.g_name == gevel) uit << ' ' << op.name << '=' << Zichtbaar(op.RaamVlakken, "poly");
        }
        uit << "\nbrand: " << v.vfBrandcombo.text() << " (" << gekozenbrand << ")\ngevels:";
        for (const std::string& i : v.ListBox2.items())
            uit << ' ' << i;
        for (int g = 1; g <= nrgevels; ++g)
            if (gevels[static_cast<size_t>(g)].selected) uit << " [" << gevels[static_cast<size_t>(g)].name << ']';
        uit << "\nfilters: '" << v.Enkel_blok.text() << "' '" << v.edit_zichthoogte.text() << "'";
        return uit.str();
    }
    // The tool palette as the user sees it: every control shown (with its state for a box), the chooser's choice and
    // entries, and the palette's height.
    static std::string Palet() {
        std::ostringstream uit;
        uit << "palet:";

        const Tsnelbuttonform& p = *snelbuttonform;
        const auto getoond = [](const ui::Control* c) {
            for (; c != nullptr; c = c->parentControl())
                if (!c->visible()) return false;
            return true;
        };
        for (const ui::Control* c : p.controls()) {
            if (!getoond(c)) continue;
            uit << ' ' << c->name();
            if (const auto* vakje = dynamic_cast<const ui::CheckBox*>(c)) uit << (vakje->checked() ? "+" : "-");
        }
        uit << "\nkeuze: " << p.combo_plattegrond.itemIndex() << " van " << p.combo_plattegrond.count()
            << "\nhoogte: " << p.clientHeight();
        return uit.str();
    }
    // The objects of each container of the scene, free ones too, and the counts of the status line (without the
    // time of the last redraw).
    static std::string Tellingen() {
        const Tvisualform& v = *visualform;
        std::ostringstream uit;
        uit << "objecten:";
        for (const scene::Group* c :
             {&v.polycube, &v.vlamcube, &v.constructiecube, &v.polylijncube, &v.conecube, &v.naamcube})
            uit << ' ' << c->childCount();
        const std::string t = v.edObjecten.text();
        uit << "\nstatus: " << t.substr(0, t.find("  tijd:"));
        return uit.str();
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
    const std::string palet = Palet();
    const std::string tellingen = Tellingen();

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
        {"palette closed", "plan", SluitEnOpenPalet},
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
        EXPECT_EQ(Palet(), palet);
        EXPECT_EQ(Tellingen(), tellingen);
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

// Every way out of a placement, from the fire as the user chose it and from the same fire shown alone right after
// "Ververs model" (no free object in the pool to spare), gives back the same scene with the same objects.
TEST_F(UnderlayFailure, AFireItsFlamesTheSelectedFacadeAndTheFiltersComeBackAfterAnElevationThatIsNotPlaced) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 20000))
        << "the demo model was not opened";
    ASSERT_NE(ShowViewer(), nullptr);
    visualform->bt_snelbuttons.click();
    ASSERT_NE(ShowActive(*snelbuttonform), nullptr);
    ui::ComboBox& branden = visualform->vfBrandcombo;
    int brand = 0;
    for (int i = 1; i < branden.count(); ++i)
        if (branden.item(i) == "BG_Oost") brand = i;
    ASSERT_GT(brand, 0);
    const int bgo1 = ZoekGevel("BGO1");
    ASSERT_GT(bgo1, 0);

    const std::string kapot = (dir.path() / "kapot.pdf").string();
    std::ofstream(kapot) << "geen pdf";
    const std::string plan = (dir.path() / "plan.pdf").string();
    SchrijfLegePdf(plan);
    qvtest::Beantwoorder antwoord;
    // A press on the middle of the viewer, where the drawing lies: the reference point.
    const auto klikReferentie = [] {
        ui::MouseEvent e;
        e.x = visualform->GLSceneViewer1.width() / 2;
        e.y = visualform->GLSceneViewer1.height() / 2;
        visualform->GLSceneViewer1MouseDown(e);
        QApplication::processEvents();
        EXPECT_TRUE(OnderleggerPuntGeklikt()) << "the press did not reach the drawing";
    };
    struct Geval {
        const char* naam;
        int keuze;                        // 1 "nieuwe plattegrond", 2 "nieuw gevelaanzicht"
        const std::string* bestand;       // the file the dialog chooses; none: the dialog is cancelled
        std::function<void()> beeindigen; // ends a placement that got under way
    };
    const Geval gevallen[] = {
        {"unreadable drawing", 2, &kapot, nullptr},
        {"file dialog cancelled", 2, nullptr, nullptr},
        {"Cancel", 2, &plan, [] { snelbuttonform->Button4.click(); }},
        {"palette closed", 2, &plan, SluitEnOpenPalet},
        // A floor plan empties the level filter; the press on the drawing does not apply that to the scene.
        {"floor plan, reference point, Cancel", 1, &plan,
         [&] {
             klikReferentie();
             snelbuttonform->Button4.click();
         }},
    };
    // The user chose fire BG_Oost and selected facade BGO1; then showed only the fire ("Brand zichtbaar" fills both
    // filters) and pressed "Ververs model", with BGO1 still selected.
    for (const bool alleenBrand : {false, true}) {
        SCOPED_TRACE(alleenBrand ? "fire shown alone, after Ververs model" : "fire chosen");
        if (!alleenBrand) {
            branden.select(brand);
        } else {
            visualform->Button3.click();
            visualform->btnRedraw.click();
            ASSERT_FALSE(visualform->Enkel_blok.text().empty());
            ASSERT_FALSE(visualform->edit_zichthoogte.text().empty());
        }
        if (!gevels[static_cast<size_t>(bgo1)].selected) SelecteerGevel3D(bgo1);
        ASSERT_EQ(visualform->ListBox2.count(), 1);
        const std::string voor = Beeld("BGO1");
        ASSERT_GT(ZichtbaarIn(visualform->vlamcube), 0) << voor;
        ASSERT_GT(ZichtbaarIn(visualform->conecube), 0) << voor;
        ASSERT_GT(Ruiten("BGO1"), 0) << voor;
        const std::string palet = Palet();
        const std::string tellingen = Tellingen();
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            if (g.bestand != nullptr) antwoord.bestanden.push_back(*g.bestand);
            snelbuttonform->combo_plattegrond.select(g.keuze);
            QApplication::processEvents();
            if (g.beeindigen) {
                ASSERT_TRUE(schalingactief) << (antwoord.meldingen.empty() ? "" : antwoord.meldingen.back());
                EXPECT_EQ(ZichtbaarIn(visualform->vlamcube), 0) << "no fire shows while placing";
                g.beeindigen();
                QApplication::processEvents();
            }
            EXPECT_FALSE(schalingactief);
            EXPECT_EQ(Beeld("BGO1"), voor);
            EXPECT_EQ(Palet(), palet);
            EXPECT_EQ(Tellingen(), tellingen);
        }
        EXPECT_EQ(nrfiguren, 0);
    }

    // Two facades selected: the elevation is refused at once, and the fire stays as it was, also at the next update.
    const int bgo2 = ZoekGevel("BGO2");
    ASSERT_GT(bgo2, 0);
    SelecteerGevel3D(bgo2);
    visualform->updatebtn.click();
    const std::string twee = Beeld("BGO1");
    const std::string tellingen = Tellingen();
    const size_t meldingen = antwoord.meldingen.size();
    snelbuttonform->combo_plattegrond.select(2);
    QApplication::processEvents();
    ASSERT_EQ(antwoord.meldingen.size(), meldingen + 1);
    EXPECT_EQ(antwoord.meldingen.back(), "Selecteer eerst alleen de gevel waarop de figuur geprojecteerd moet worden");
    EXPECT_EQ(Beeld("BGO1"), twee);
    EXPECT_EQ(Tellingen(), tellingen);
    visualform->updatebtn.click();
    EXPECT_EQ(Beeld("BGO1"), twee);
    EXPECT_TRUE(antwoord.niet_getoond.empty());
}

} // namespace
