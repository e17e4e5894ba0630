// The batch and tool windows in real windows under a display: "Herschalen model" chosen from the "Extra" menu by
// keys, the factor typed and confirmed with Enter; a variant study typed into the variant window and started with the
// mouse, its results read back and a cell of the colour table clicked, which shows that variant's fire in 3D.
// Screenshots: screenshots/herschalen_model.png, variantenform.png, variant_study_main.png, kleurentabel.png,
// kleurentabel_3d.png.
#include "app/createforms.h"
#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/kleurentabelfrm.h"
#include "forms/schaalfrm.h"
#include "forms/variantenfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/resultatenbestand.h"
#include "model/variantregels.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace qv;

namespace {

QMenu* SubMenu(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->text() == text) return a->menu();
    return nullptr;
}

class BatchToolsGui : public qvtest::ProgramWindows {
protected:
    // Clicks a cell of a grid's widget (col and row counted as the grid counts them, fixed ones included).
    void KlikCel(const ui::StringGrid& g, int col, int row) {
        auto* v = qobject_cast<QTableView*>(frontEnd->widgetOf(g));
        ASSERT_NE(v, nullptr);
        const QRect r = v->visualRect(v->model()->index(row - g.fixedRows(), col - g.fixedCols()));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QApplication::processEvents();
    }

    // Keys go to the widget that has the focus: the grid, or its open cell editor.
    static void Toetsen(const std::string& tekst) {
        for (const char ch : tekst) {
            QTest::keyClicks(QApplication::focusWidget(), QString(QChar(ch)));
            QApplication::processEvents();
        }
    }

    static void Toets(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }

    void KlikKnop(const ui::Control& knop) {
        QWidget* w = frontEnd->widgetOf(knop);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(BatchToolsGui, HerschalenModelByKeysDoublesTheWidths) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    const os::ScopedDecimalSeparator punt('.');
    ui::StringGrid& gevels = inputform->StringGrid2;
    ui::StringGrid& openingen = inputform->StringGrid1;
    for (ui::StringGrid* g : {&gevels, &openingen, &inputform->StringGrid3})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                g->setCell(c, r, {});
    const char* gevel[] = {"G1", "1", "2", "11", "2", "3", "90", "0"};
    for (int c = 0; c < 8; ++c)
        gevels.setCell(c + 1, 1, gevel[c]);
    const char* opening[] = {"o1", "2", "0.5", "1.5", "1", "nee", "G1", "", "", ""};
    for (int c = 0; c < 10; ++c)
        openingen.setCell(c + 1, 1, opening[c]);

    qtfe::FormWindow* hoofd = frontEnd->windowOf(*Form1);
    ASSERT_NE(hoofd, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoofd, 10000));
    bool getoond = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, schaalform);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(schaalform->edSchaal));
        ASSERT_NE(veld, nullptr);
        EXPECT_EQ(f.activeControl(), &schaalform->edSchaal);
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_2);
        QApplication::processEvents();
        EXPECT_EQ(schaalform->edSchaal.text(), "2");
        EXPECT_TRUE(w->grab().save("screenshots/herschalen_model.png"));
        getoond = true;
        QTest::keyClick(veld, Qt::Key_Return);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return schaalform->modalResult() != ui::mrNone || !schaalform->visible(); }, 10000));
    });
    // "Extra", then its first item by the arrow key and Enter, in the active window (a late deactivation would close
    // the menu again).
    QMenu* extra = SubMenu(hoofd->menuBar()->actions(), "Extra");
    ASSERT_NE(extra, nullptr);
    ASSERT_TRUE(ActivateWindowOf(hoofd));
    extra->popup(hoofd->mapToGlobal(hoofd->menuBar()->geometry().bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(extra, 10000));
    QTest::keyClick(extra, Qt::Key_Down);
    EXPECT_EQ(extra->activeAction()->text(), "Herschalen model");
    QTest::keyClick(extra, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return getoond && !schaalform->visible(); }, 10000));
    ui::Application::SetModalLoop(nullptr);
    EXPECT_TRUE(getoond);
    EXPECT_EQ(schaalform->modalResult(), ui::mrOk);
    EXPECT_EQ(gevels.cell(2, 1), "2.000");
    EXPECT_EQ(gevels.cell(4, 1), "22.000");
    EXPECT_EQ(openingen.cell(2, 1), "4.000");
    EXPECT_EQ(openingen.cell(4, 1), "3.000");
    EXPECT_TRUE(bestandgewijzigd);
}

TEST_F(BatchToolsGui, VariantStudyTypedAndStartedThenAColourTableCellChoosesItsFireIn3D) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    const os::ScopedDecimalSeparator punt('.');
    qvtest::TempDir dir{"qv_studie_gui"};
    const std::string model = dir.file("demo.npr");
    std::filesystem::copy_file(std::string(QV_FIXTURES) + "/../../examples/demoV7.npr", model);
    Form1->read_inputfile(model, false);
    ASSERT_EQ(invoerbestand, model);
    ASSERT_NE(ShowViewer(), nullptr);
    // The colour table shows the rows whose number holds "@".
    for (int r = 1; r <= 12; ++r)
        Form1->StringGrid0.setCell(0, r, "@" + Form1->StringGrid0.cell(0, r));

    // The variant window: "Init" by the mouse, then both rules typed over the examples (set 2 on R_VO1).
    qtfe::FormWindow* vw = ShowActive(*variantenform);
    ASSERT_NE(vw, nullptr);
    ui::StringGrid& regels = variantenform->SessieGrid;
    ASSERT_NO_FATAL_FAILURE(KlikKnop(variantenform->btnInit));
    ASSERT_EQ(regels.cell(1, 0), "setnr");
    const std::vector<std::vector<std::string>> rijen = {{"1", "R_BO1", "breed", "1", "max", "center", "3"},
                                                         {"2", "R_VO1", "breed", "1", "max", "center", "3"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 7; ++c) {
            ASSERT_NO_FATAL_FAILURE(KlikCel(regels, c, r));
            Toetsen(rijen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
            Toets(Qt::Key_Return);
            if (regels.editorMode()) Toets(Qt::Key_Escape);
        }
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(regels.cell(c, r), rijen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)])
                << c << "," << r;
    EXPECT_TRUE(vw->grab().save("screenshots/variantenform.png"));

    // "startBatch" by the mouse: nine steps, until the main window says the batch ended.
    ASSERT_NO_FATAL_FAILURE(KlikKnop(variantenform->startvars));
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->edBatchVoortgang.text() == "Batch afgerond"; }, 120000));
    EXPECT_FALSE(batchloopt);
    QApplication::processEvents();
    EXPECT_FALSE(resultatenverouderd);
    EXPECT_FALSE(Form1->Label2.visible());
    const std::string resultaten = dir.file("resultaten.csv");
    ASSERT_TRUE(std::filesystem::exists(resultaten));
    EXPECT_EQ(inputform->StringGrid1.cell(4, FindOpeningByName("R_BO1")), "11.390");
    EXPECT_TRUE(frontEnd->windowOf(*Form1)->grab().save("screenshots/variant_study_main.png"));

    // "ReadResult": the study's file chosen in the dialog; the save question of the changed model answered "Nee".
    qvtest::Beantwoorder antwoord;
    antwoord.bestanden = {resultaten};
    antwoord.knoppen = {QMessageBox::No};
    ASSERT_NO_FATAL_FAILURE(KlikKnop(variantenform->btnReadResult));
    ASSERT_TRUE(QTest::qWaitFor([&] { return variantbestand == resultaten; }, 20000)) << "not read back";
    EXPECT_EQ(nrdataregels, 9 * 12);
    EXPECT_EQ(nrsets, 2);

    // "Tabel": the colour table of set 1 across and set 2 down, its compartment moved on by a key.
    ASSERT_NO_FATAL_FAILURE(KlikKnop(variantenform->Button1));
    qtfe::FormWindow* kw = ShowActive(*KleurentabelForm);
    ASSERT_NE(kw, nullptr);
    ui::StringGrid& tabel = KleurentabelForm->tabel;
    ASSERT_TRUE(QTest::qWaitFor([&] { return KleurentabelForm->kleurtabelklaar && tabel.colCount() == 4; }, 10000));
    EXPECT_EQ(tabel.rowCount(), 4);
    auto* brandruimte = qobject_cast<QComboBox*>(frontEnd->widgetOf(KleurentabelForm->comboBrandruimte));
    ASSERT_NE(brandruimte, nullptr);
    ASSERT_GE(brandruimte->count(), 2);
    brandruimte->setFocus();
    QTest::keyClick(brandruimte, Qt::Key_Down);
    QApplication::processEvents();
    const std::string gekozen = KleurentabelForm->comboBrandruimte.text();
    EXPECT_EQ(KleurentabelForm->kleurbrandruimte, gekozen);
    EXPECT_NE(gekozen, KleurentabelForm->comboBrandruimte.item(0));
    // The signal "kW/m2" by its first letter: every cell holds the opening's value in that variant.
    auto* signaal = qobject_cast<QComboBox*>(frontEnd->widgetOf(KleurentabelForm->comboSignaal));
    ASSERT_NE(signaal, nullptr);
    signaal->setFocus();
    QTest::keyClicks(signaal, "k");
    QApplication::processEvents();
    EXPECT_EQ(KleurentabelForm->comboSignaal.text(), "kW/m2");
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_FALSE(tabel.cell(c, r).empty()) << c << "," << r;
    ASSERT_NO_FATAL_FAILURE(KlikKnop(KleurentabelForm->btAutoScale));
    EXPECT_TRUE(kw->grab().save("screenshots/kleurentabel.png"));

    // The cell of set 1 at step 2 and set 2 at step 1: that variant in the model and its fire chosen in 3D.
    ASSERT_NO_FATAL_FAILURE(KlikCel(tabel, 3, 2));
    EXPECT_EQ(inputform->StringGrid1.cell(4, FindOpeningByName("R_BO1")), "11.390");
    EXPECT_EQ(inputform->StringGrid1.cell(4, FindOpeningByName("R_VO1")), "6.195");
    EXPECT_EQ(visualform->vfBrandcombo.text(), gekozen);
    auto* vuur = qobject_cast<QComboBox*>(frontEnd->widgetOf(visualform->vfBrandcombo));
    ASSERT_NE(vuur, nullptr);
    EXPECT_EQ(vuur->currentText().toStdString(), gekozen);
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/kleurentabel_3d.png"));
}

} // namespace
