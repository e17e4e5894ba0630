// The main window's life: the model of the command line or the demo model at the first activation and nothing at
// later ones, the save question when it closes, closing during a calculation, the menu bar and its keys, and the
// demo model file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "app/demo_model.h"
#include "calc/calcbrand.h"
#include "check/outline.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/normversie.h"
#include "model/nprwriter.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

const std::string kDemoFileMainWindowLifecycle = std::string(QV_FIXTURES) + "/../../examples/demoV7.npr";

class MainWindowLifecycle : public ProgramForms {
protected:
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        ProgramForms::TearDown();
        batchloopt = false;
        bestandgewijzigd = false;
        rekenthreadactief = false;
    }

    // The demo model written by the program's writer to the given file, its results stale or up to date, then a
    // fresh main window.
    void WriteDemo(const std::string& name, bool verouderd = true) {
        TypeDemoModel();
        resultatenverouderd = verouderd;
        WriteInputFile(name, false);
        ASSERT_TRUE(fs::exists(name));
        DestroyForms();
        CreateForms();
        ui::Headless().reset();
    }
    static void Start(std::vector<std::string> parameters) {
        Form1->parameters = std::move(parameters);
        Form1->show();
    }
    // A calculation thread over the rows begin..eind of the model in the grids, set up as a run's start sets it up;
    // not started yet.
    static calcbrand* StartRun(int begin, int eind) {
        SelectNormVersion("NEN6068_2020", false);
        GridToScenarios();
        GridsToModel();
        for (int c = 1; c <= nrbrandruimten; ++c)
            MaakPosarr(c);
        beginrij = begin;
        eindrij = eind;
        gridrij = begin + Form1->StringGrid0.visibleRowCount();
        zoektolerantie = 0.01;
        rekenstarttijd = ui::Clock::now();
        auto* t = new calcbrand(&inputform->StringGrid3, &Form1->StringGrid0, &Form1->Edit12, &Form1->Edit0,
                                &NPR->veiligedit, &NPR->stralingedit, &NPR->statusedit, &Form1->Gauge1, &Form1->edTime);
        t->SetFreeOnTerminate(false);
        return t;
    }
    static std::string LastMessage() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string("(none)");
    }

    TempDir files_{"qv_life_files"};
};

TEST_F(MainWindowLifecycle, CommandLinePathSplitOverTwoParametersOpensTheJoinedPath) {
    const std::string naam = files_.path().string() + "/Kantoor variant.npr";
    WriteDemo(naam);
    WriteDemo(gebruikersmap + "/demoV7.npr");
    Start({files_.path().string() + "/Kantoor", "variant.npr"});
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    EXPECT_EQ(invoerbestand, naam);
    EXPECT_EQ(Form1->Edit13.text(), "Kantoorgebouw De Linde");
    EXPECT_EQ(Form1->StringGrid0.cell(0, 12), "S12");
    EXPECT_TRUE(Form1->opgestart);
    EXPECT_EQ(Form1->windowState(), ui::WindowState::Maximized);
}

// The file of the command line, and the demo model at a start without one, keep what they say of their results.
TEST_F(MainWindowLifecycle, TheFileOpenedAtTheStartKeepsItsResultsFlag) {
    const std::string naam = files_.path().string() + "/model.npr";
    for (const bool opdrachtregel : {true, false}) {
        for (const bool verouderd : {false, true}) {
            SCOPED_TRACE(std::to_string(opdrachtregel) + std::to_string(verouderd));
            WriteDemo(opdrachtregel ? naam : gebruikersmap + "/demoV7.npr", verouderd);
            Start(opdrachtregel ? std::vector<std::string>{naam} : std::vector<std::string>{});
            ASSERT_EQ(invoerbestand, opdrachtregel ? naam : gebruikersmap + "/demoV7.npr");
            EXPECT_EQ(resultatenverouderd, verouderd);
            EXPECT_EQ(Form1->Label2.visible(), verouderd);
        }
    }
}

TEST_F(MainWindowLifecycle, MissingCommandLineFileIsReportedAndTheDemoIsNotOpened) {
    WriteDemo(gebruikersmap + "/demoV7.npr");
    Start({"/geen/map/model", "x.npr"});
    EXPECT_EQ(LastMessage(), "Bestand niet gevonden/geen/map/model x.npr---; open het bestand vanuit Quorvane ");
    EXPECT_EQ(invoerbestand, "");
    EXPECT_EQ(Form1->StringGrid0.cell(0, 1), "");
    EXPECT_EQ(nrscenarios, 0);
}

TEST_F(MainWindowLifecycle, WithoutParametersTheDemoOpensOnlyAtTheFirstActivation) {
    WriteDemo(gebruikersmap + "/demoV7.npr");
    Start({});
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    EXPECT_EQ(invoerbestand, gebruikersmap + "/demoV7.npr");
    EXPECT_EQ(Form1->StringGrid0.cell(0, 1), "S01");
    EXPECT_TRUE(invoergewijzigd);
    // The user edits; switching to another window and back reopens nothing.
    Form1->StringGrid0.setCell(0, 1, "bewerkt");
    Form1->Edit13.setText("eigen project");
    inputform->show();
    ui::Application::SetActiveForm(inputform);
    ui::Application::SetActiveForm(Form1);
    EXPECT_EQ(Form1->StringGrid0.cell(0, 1), "bewerkt");
    EXPECT_EQ(Form1->Edit13.text(), "eigen project");
}

TEST_F(MainWindowLifecycle, WithoutParametersAndWithoutDemoTheModelStaysEmpty) {
    Start({});
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    EXPECT_FALSE(invoergewijzigd);
    EXPECT_EQ(invoerbestand, "");
    EXPECT_EQ(Form1->StringGrid0.cell(0, 1), "");
    EXPECT_TRUE(Form1->opgestart);
}

// Closing with unsaved changes: the answer to "Huidige case opslaan ?" and to the save dialog decide.
TEST_F(MainWindowLifecycle, CloseAsksToSaveAndOnlyADoneSaveOrNoLetsTheWindowClose) {
    struct Geval {
        const char* wat;
        int antwoord;        // answer to the question
        int dialoog;         // save dialog: -1 not shown, 0 cancelled, 1 a file chosen
        bool gesloten;       // the window closed
        bool bestandbestaat; // the chosen file was written
    };
    const Geval gevallen[] = {
        {"cancel keeps the program open", ui::mrCancel, -1, false, false},
        {"no closes without saving", ui::mrNo, -1, true, false},
        {"yes then cancel keeps the program open", ui::mrYes, 0, false, false},
        {"yes then a file saves and closes", ui::mrYes, 1, true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DestroyForms();
        ui::Application::Reset();
        CreateForms();
        ui::Headless().reset();
        Start({});
        TypeDemoModel();
        bestandgewijzigd = true;
        const std::string doel = files_.path().string() + "/opgeslagen.npr";
        fs::remove(doel);
        ui::Headless().scriptResult(g.antwoord);
        if (g.dialoog == 0) ui::Headless().scriptCancel();
        if (g.dialoog == 1) ui::Headless().scriptFiles({doel});
        EXPECT_EQ(Form1->close(), g.gesloten);
        EXPECT_EQ(ui::Application::Terminated(), g.gesloten);
        EXPECT_EQ(Form1->afsluitenok, g.gesloten);
        ASSERT_GE(ui::Headless().messageCount(), 1);
        EXPECT_EQ(ui::Headless().calls().front().message.text, "Huidige case opslaan ?");
        EXPECT_EQ(fs::exists(doel), g.bestandbestaat);
        if (g.bestandbestaat) {
            EXPECT_EQ(invoerbestand, doel);
            EXPECT_FALSE(bestandgewijzigd);
        }
    }
}

TEST_F(MainWindowLifecycle, CloseWithoutChangesAsksNothingAndDuringABatchIsRefusedWithoutAQuestion) {
    Start({});
    batchloopt = true;
    bestandgewijzigd = true;
    EXPECT_FALSE(Form1->close());
    EXPECT_EQ(ui::Headless().calls().size(), 0u);
    batchloopt = false;
    bestandgewijzigd = false;
    EXPECT_TRUE(Form1->close());
    EXPECT_EQ(ui::Headless().calls().size(), 0u);
}

// Closing while the calculation thread works: the stop is requested and the thread has ended before the window
// lets the model go; the rows it did not reach stay empty.
TEST_F(MainWindowLifecycle, ClosingDuringARunStopsTheThreadAndWaitsForIt) {
    WriteDemo(gebruikersmap + "/demoV7.npr");
    Start({});
    ASSERT_EQ(Form1->StringGrid0.cell(0, 12), "S12");
    calcbrand* t = StartRun(1, 12);
    bool stopgevraagd = false;
    bool klaar = false;
    // The Stop button asks the thread to end; its end hands the window back, as the completion handler does.
    Form1->Button6.onClick = [&] {
        stopgevraagd = true;
        t->Terminate();
    };
    t->OnTerminate = [&](ui::Thread&) {
        klaar = true;
        rekenthreadactief = false;
    };
    rekenthreadactief = true;
    t->Start();
    // The first row's result is in; the window is closed while the thread goes on.
    ui::Application::ProcessUntil([&] { return klaar || !Form1->StringGrid0.cell(9, 1).empty(); });
    EXPECT_TRUE(Form1->close());
    EXPECT_TRUE(stopgevraagd);
    EXPECT_TRUE(klaar);
    EXPECT_FALSE(rekenthreadactief);
    EXPECT_EQ(Form1->StringGrid0.cell(9, 12), "");
    t->WaitFor();
    delete t;
}

// The scenario grid's popup keeps "halve afstand" and "uitlijnen erfgrens" out of sight; every activation takes
// the busy label away.
TEST_F(MainWindowLifecycle, CreationHidesTwoPopupItemsAndActivationTheBusyLabel) {
    EXPECT_FALSE(Form1->halveafstand1.visible());
    EXPECT_FALSE(Form1->uitlijnenerfgrens1.visible());
    EXPECT_TRUE(Form1->herhaal1steafstand1.visible());
    Start({});
    Form1->busylabel.setVisible(true);
    Form1->hide();
    Form1->show();
    EXPECT_FALSE(Form1->busylabel.visible());
}

// A run that ends without errors gives the hidden single-compartment window its inputs back.
TEST_F(MainWindowLifecycle, AFinishedRunWithoutErrorsEnablesTheSingleCompartmentInputs) {
    NPR->b_breed.setEnabled(false);
    NPR->waardebtn.setEnabled(false);
    ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
    Form1->CalcFinished();
    EXPECT_TRUE(NPR->b_breed.enabled());
    EXPECT_TRUE(NPR->waardebtn.enabled());
}

TEST_F(MainWindowLifecycle, MenuBarHoldsTheMenusAndTheRunKeysReachTheirItems) {
    std::vector<std::string> zichtbaar;
    for (int i = 0; i < Form1->mainMenu().count(); ++i)
        if (Form1->mainMenu().item(i)->visible()) zichtbaar.push_back(Form1->mainMenu().item(i)->caption());
    EXPECT_EQ(zichtbaar, (std::vector<std::string>{"Bestand", "Scherm", "Rekenen", "Extra", "Help"}));
    EXPECT_EQ(ui::ShortCutToText(Form1->Berekenallescenarios1.shortCut()), "Ctrl+F9");

    int selectie = 0;
    int alles = 0;
    Form1->rekenpunt1.onClick = [&] { ++selectie; };
    Form1->Berekenallescenarios1.onClick = [&] { ++alles; };
    struct Toets {
        int key;
        ui::ShiftState shift;
        int selectie;
        int alles;
    };
    const Toets toetsen[] = {{ui::vk::F9, 0, 1, 0}, {ui::vk::F9, ui::ssCtrl, 0, 1}, {ui::vk::F8, 0, 0, 0}};
    for (const Toets& t : toetsen) {
        selectie = alles = 0;
        ui::KeyEvent neer{t.key, t.shift};
        Form1->StringGrid0.setFocus();
        Form1->dispatchKeyDown(neer);
        ui::KeyEvent op{t.key, t.shift};
        Form1->dispatchKeyUp(op);
        EXPECT_EQ(selectie, t.selectie) << t.key << " " << t.shift;
        EXPECT_EQ(alles, t.alles) << t.key << " " << t.shift;
    }
}

// The demo model file is the writer's output of the model typed above; it converts without input errors and
// holds two storeys, a balcony, an overhang and a dozen scenarios under both editions for offices.
// QV_WRITE_DEMO=1 writes the file anew.
TEST_F(MainWindowLifecycle, DemoModelIsTheWritersOutputAndConvertsWithoutErrors) {
    const std::string naam = files_.path().string() + "/demoV7.npr";
    TypeDemoModel();
    WriteInputFile(naam, false);
    if (std::getenv("QV_WRITE_DEMO") != nullptr)
        fs::copy_file(naam, kDemoFileMainWindowLifecycle, fs::copy_options::overwrite_existing);
    EXPECT_EQ(ReadAll(naam), ReadAll(kDemoFileMainWindowLifecycle));

    DestroyForms();
    CreateForms();
    ui::Headless().reset();
    Form1->read_inputfile(kDemoFileMainWindowLifecycle, false);
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    SelectNormVersion("NEN6068_2020", false);
    ernstfout = ernstbuitennorm = false;
    GridToScenarios();
    GridsToModel();
    EXPECT_FALSE(ernstfout);
    EXPECT_FALSE(ernstbuitennorm);
    EXPECT_EQ(nrscenarios, 12);
    EXPECT_EQ(nrbrandruimten, 4);
    int balkons = 0, oversteken = 0; // a positive depth is a balcony, a negative one an overhang
    for (int i = 1; i <= nropeningen; ++i) {
        const std::string& diepte = openingen[i].gridbalkon;
        balkons += !diepte.empty() && diepte[0] != '-';
        oversteken += !diepte.empty() && diepte[0] == '-';
    }
    EXPECT_GT(balkons, 0);
    EXPECT_GT(oversteken, 0);
    std::vector<std::string> versies;
    for (int r = 1; r <= 12; ++r)
        if (std::find(versies.begin(), versies.end(), Form1->StringGrid0.cell(8, r)) == versies.end())
            versies.push_back(Form1->StringGrid0.cell(8, r));
    EXPECT_EQ(versies.size(), 2u);
}

} // namespace
} // namespace qvtest

namespace qvtest {
namespace {

// Every row of the demo model gets a result and a verdict from the calculation, without input errors.
TEST_F(MainWindowLifecycle, DemoModelCalculatesEveryRow) {
    WriteDemo(gebruikersmap + "/demoV7.npr");
    Start({});
    ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
    calcbrand* t = StartRun(1, 12);
    t->Start();
    t->WaitFor();
    EXPECT_EQ(t->FatalException(), "");
    delete t;
    EXPECT_FALSE(ernstfout);
    EXPECT_FALSE(ernstbuitennorm);
    EXPECT_EQ(nrfouten, 0);
    for (int i = 1; i <= nrfouten; ++i)
        ADD_FAILURE() << fouten[i].tekst;
    for (int r = 1; r <= 12; ++r) {
        const std::string waarde = Form1->StringGrid0.cell(9, r);
        EXPECT_FALSE(waarde.empty()) << "row " << r;
        EXPECT_NE(waarde.substr(0, 2), "99") << "row " << r << ": " << Form1->StringGrid0.cell(10, r);
        EXPECT_FALSE(Form1->StringGrid0.cell(10, r).empty()) << "row " << r;
    }
}

} // namespace
} // namespace qvtest
