// A new user's runs in the real windows under a display: "Bestand > Nieuw", two compartments with a window each typed
// into the input screen's grids, a scenario row typed into the main window's grid, and the runs started with F9 and
// Ctrl+F9 while the cell editor is still open, and with "Rekenen > Bereken alle scenario's". Every run ends with
// numbers in the row or with the error list in view holding the run's lines; also after the user closed the list
// that "Controle invoer" opened and opened another file. Screenshot: screenshots/new_user_f9_error_list.png.
#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/qt/menus.h"
#include "platform/ui/ui.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

const std::string kVersieFout = "Versie  6068_2030  bestaat niet. Maak een keuze uit  NEN6068_2020 NEN6068_2016 "
                                "NEN6060_INDUSTRIE NEN6060_OVERIG NEN6058 NEN6058_COMPACT evt. aangevuld met SEMI";

class NewUserRuns : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        DemoProgramWindows::SetUp();
        ASSERT_TRUE(QDir().mkpath("screenshots"));
        hoofd_ = frontEnd->windowOf(*Form1);
        ASSERT_NE(hoofd_, nullptr);
        hoofd_->move(0, 0);
        hoofd_->resize(1200, 600);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hoofd_, 10000));
        QAction* nieuw = Menu(Form1->Newcase1);
        ASSERT_NE(nieuw, nullptr);
        nieuw->trigger();
        QApplication::processEvents();
        TypModel();
    }
    QAction* Menu(ui::MenuItem& item) {
        return hoofd_->menuMirror() != nullptr ? hoofd_->menuMirror()->actionOf(&item) : nullptr;
    }
    // Text typed key by key where the keyboard is (the grid, or its open cell editor).
    static void Toetsen(const std::string& tekst) {
        for (char ch : tekst)
            QTest::keyClick(QApplication::focusWidget(), ch);
    }
    static void Toets(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // A click on a cell of a grid's widget, then the text typed.
    void Typ(ui::StringGrid& grid, int col, int row, const std::string& tekst) {
        auto* view = qobject_cast<QAbstractItemView*>(frontEnd->widgetOf(grid));
        ASSERT_NE(view, nullptr);
        // The fixed head row and row-number column are the widget's headers.
        const QModelIndex i =
            view->model()->index(row - (grid.fixedRows() > 0 ? 1 : 0), col - (grid.fixedCols() > 0 ? 1 : 0));
        view->scrollTo(i);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(i).center());
        Toetsen(tekst);
        QApplication::processEvents();
    }
    void TypRij(ui::StringGrid& grid, int row, const std::vector<std::string>& cellen) {
        for (std::size_t i = 0; i < cellen.size(); ++i)
            if (!cellen[i].empty()) Typ(grid, 1 + static_cast<int>(i), row, cellen[i]);
    }
    // RuimteA (10 x 10 m, window O1 on A1) and RuimteB 8 m to the south (window O2 on B3, facing O1), typed cell by
    // cell into the input screen; compartments have no width and depth of their own to type.
    void TypModel() {
        ASSERT_NE(ShowActive(*inputform), nullptr);
        const std::vector<std::vector<std::string>> gevels = {
            {"A1", "0", "0", "10", "0", "3", "90", "0", "0.3"},
            {"A2", "10", "0", "10", "10", "3", "90", "0", "0.3"},
            {"A3", "10", "10", "0", "10", "3", "90", "0", "0.3"},
            {"A4", "0", "10", "0", "0", "3", "90", "0", "0.3"},
            {"B1", "0", "-18", "10", "-18", "3", "90", "0", "0.3"},
            {"B2", "10", "-18", "10", "-8", "3", "90", "0", "0.3"},
            {"B3", "10", "-8", "0", "-8", "3", "90", "0", "0.3"},
            {"B4", "0", "-8", "0", "-18", "3", "90", "0", "0.3"},
        };
        for (std::size_t i = 0; i < gevels.size(); ++i)
            TypRij(inputform->StringGrid2, static_cast<int>(i) + 1, gevels[i]);
        TypRij(inputform->StringGrid3, 1,
               {"RuimteA", "", "", "3", "nee", "0", "brandruimte", "60", "0", "", "A1 A2 A3 A4"});
        TypRij(inputform->StringGrid3, 2,
               {"RuimteB", "", "", "3", "nee", "0", "brandruimte", "60", "0", "", "B1 B2 B3 B4"});
        TypRij(inputform->StringGrid1, 1, {"O1", "3", "0.5", "3", "2", "nee", "A1", "RuimteA"});
        TypRij(inputform->StringGrid1, 2, {"O2", "4", "0.5", "2", "1.5", "nee", "B3", "RuimteB"});
        ASSERT_EQ(inputform->StringGrid3.cell(11, 2), "B1 B2 B3 B4");
        ASSERT_EQ(inputform->StringGrid1.cell(8, 2), "RuimteB");
        ASSERT_NE(ShowActive(*Form1), nullptr);
    }
    // The scenario row typed from its name on, Enter moving the editor on to the next cell; the editor stays open on
    // the edition cell.
    void TypScenario(int rij, const std::string& versie) {
        ui::StringGrid& g = Form1->StringGrid0;
        Typ(g, 0, rij, "S0" + std::to_string(rij));
        for (const std::string& t : {std::string("RuimteA"), std::string("O2"), std::string("Middenmidden"),
                                     std::string("0"), std::string("0"), std::string("0"), std::string("0"), versie}) {
            Toets(Qt::Key_Return);
            Toetsen(t);
        }
        QApplication::processEvents();
        ASSERT_TRUE(g.editorMode());
        ASSERT_EQ(g.col(), 8);
        ASSERT_EQ(g.cell(8, rij), versie);
    }
    static void WachtOpRun() {
        ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->RekenenBezig() && !rekenthreadactief; }, 60000));
        QApplication::processEvents();
    }
    bool LijstInBeeld() const {
        QWidget* w = frontEnd->windowOf(*foutform);
        return foutform->visible() && w != nullptr && w->isVisible() && !w->isMinimized();
    }
    static std::vector<std::string> Lijst() {
        std::vector<std::string> regels;
        for (int i = 0; i < foutform->ListBox2.count(); ++i)
            regels.push_back(foutform->ListBox2.item(i));
        return regels;
    }
    static bool HeeftGetal(int rij) {
        double v = 0;
        return TryParseFloat(Form1->StringGrid0.cell(9, rij), v) && v > 0.0;
    }
    qtfe::FormWindow* hoofd_ = nullptr;
    qvtest::Beantwoorder antwoord_;
};

// The three ways to start a run, each with the cell editor of the edition still open when it comes.
struct Start {
    const char* naam;
    Qt::Key toets; // Qt::Key_unknown: the menu item "Rekenen > Bereken alle scenario's"
    Qt::KeyboardModifiers mod;
};
const Start kStarts[] = {{"F9", Qt::Key_F9, Qt::NoModifier},
                         {"Ctrl+F9", Qt::Key_F9, Qt::ControlModifier},
                         {"Bereken alle scenario's", Qt::Key_unknown, Qt::NoModifier}};

// "6068_2020" typed means what it means in the file: NEN6068_2020, and the row gets its number from every start. An
// edition that does not exist stops every start with the error list in view, holding the edition's line.
TEST_F(NewUserRuns, EveryStartWithTheEditorOpenEndsWithNumbersOrTheErrorList) {
    ui::StringGrid& g = Form1->StringGrid0;
    for (const Start& s : kStarts) {
        SCOPED_TRACE(s.naam);
        for (const char* versie : {"6068_2020", "6068_2030"}) {
            SCOPED_TRACE(versie);
            const bool goed = std::string(versie) == "6068_2020";
            foutform->close();
            QApplication::processEvents();
            for (int c = 0; c < g.colCount(); ++c)
                g.setCell(c, 1, "");
            TypScenario(1, versie);
            if (s.toets == Qt::Key_unknown) {
                QAction* alle = Menu(Form1->Berekenallescenarios1);
                ASSERT_NE(alle, nullptr);
                alle->trigger();
            } else {
                Toets(s.toets, s.mod);
            }
            WachtOpRun();
            EXPECT_FALSE(g.editorMode());
            EXPECT_EQ(g.cell(8, 1), versie) << "the edition stays as typed";
            if (goed) {
                EXPECT_TRUE(HeeftGetal(1)) << g.cell(9, 1) << " " << g.cell(10, 1);
                EXPECT_EQ(g.cell(10, 1), "Ok");
                EXPECT_FALSE(LijstInBeeld());
            } else {
                EXPECT_EQ(g.cell(9, 1), "");
                ASSERT_TRUE(LijstInBeeld());
                EXPECT_EQ(Lijst(), std::vector<std::string>{" " + kVersieFout});
                if (s.toets == Qt::Key_F9 && s.mod == Qt::NoModifier) {
                    QTest::qWait(100);
                    EXPECT_TRUE(
                        QGuiApplication::primaryScreen()->grabWindow(0).save("screenshots/new_user_f9_error_list.png"));
                }
            }
        }
    }
}

// The list that "Controle invoer" opened, closed by the user with its close button; another file opened with
// "Bestand > Open"; a run from the menu: the list comes back with the run's line, and a sound file gives numbers.
TEST_F(NewUserRuns, AfterTheUserClosedTheListAndOpenedAnotherFileARunFromTheMenuShowsIt) {
    ui::StringGrid& g = Form1->StringGrid0;
    TypScenario(1, "NEN6068_2020");
    Typ(g, 0, 3, ""); // a click below the row ends the editing
    const std::string goed = QDir::current().absoluteFilePath("nieuwe_gebruiker_goed.npr").toStdString();
    const std::string fout = QDir::current().absoluteFilePath("nieuwe_gebruiker_fout.npr").toStdString();
    WriteInputFile(goed, false);
    g.setCell(8, 1, "6068_2030");
    WriteInputFile(fout, false);

    // A facade name mistyped in the opening grid: "Controle invoer" lists it.
    ASSERT_NE(ShowActive(*inputform), nullptr);
    inputform->StringGrid1.setCell(7, 2, "B9");
    qtfe::FormWindow* invoer = frontEnd->windowOf(*inputform);
    QAction* controle = invoer->menuMirror()->actionOf(&inputform->check1);
    ASSERT_NE(controle, nullptr);
    controle->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(LijstInBeeld());
    // The user closes it with the close button of its title bar.
    frontEnd->windowOf(*foutform)->close();
    QApplication::processEvents();
    ASSERT_FALSE(LijstInBeeld());

    ASSERT_NE(ShowActive(*Form1), nullptr);
    for (const std::string& bestand : {fout, goed}) {
        SCOPED_TRACE(bestand);
        // The model was changed: not saved ("Case file opslaan ?", then "Bestand opslaan ?").
        antwoord_.knoppen = {QMessageBox::No, QMessageBox::No};
        antwoord_.bestanden.push_back(bestand);
        Menu(Form1->Open1)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return invoerbestand == bestand; }, 20000));
        antwoord_.knoppen.clear();
        Menu(Form1->Berekenallescenarios1)->trigger();
        WachtOpRun();
        if (bestand == fout) {
            EXPECT_EQ(g.cell(8, 1), "NEN6068_2030");
            EXPECT_EQ(g.cell(9, 1), "");
            ASSERT_TRUE(LijstInBeeld());
            EXPECT_EQ(Lijst(), std::vector<std::string>{" Versie  NEN6068_2030  bestaat niet. Maak een keuze uit  "
                                                        "NEN6068_2020 NEN6068_2016 NEN6060_INDUSTRIE NEN6060_OVERIG "
                                                        "NEN6058 NEN6058_COMPACT evt. aangevuld met SEMI"});
            frontEnd->windowOf(*foutform)->close();
            QApplication::processEvents();
        } else {
            EXPECT_TRUE(HeeftGetal(1)) << g.cell(9, 1) << " " << g.cell(10, 1);
            EXPECT_FALSE(LijstInBeeld()) << ::testing::PrintToString(Lijst());
        }
    }
    for (const std::string& m : antwoord_.meldingen)
        EXPECT_NE(m.find("opslaan ?"), std::string::npos) << m;
}

} // namespace
