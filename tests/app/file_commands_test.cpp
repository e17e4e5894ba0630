// The main window's file commands: "Nieuw", "Open", "Invoegen", the save commands, opening a recent file with its
// save question, and the automatic backup copies under a set clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "app/demo_model.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "model/resultatenvlag.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class FileWindow : public ProgramForms {
protected:
    void TearDown() override {
        ui::Clock::useSystem();
        ProgramForms::TearDown();
        bestandgewijzigd = false;
        autosave = false;
    }
    // The demo model typed in and written to the file `naam` of the test folder, its results stale or up to date;
    // then a fresh, empty window.
    std::string DemoBestand(const std::string& naam, bool verouderd = true) {
        const std::string pad = files_.file(naam);
        TypeDemoModel();
        eersteScenario_ = Form1->StringGrid0.cell(1, 1);
        resultatenverouderd = verouderd;
        WriteInputFile(pad, false);
        DestroyForms();
        CreateForms();
        ui::Headless().reset();
        return pad;
    }
    // An edit of the scenario grid as the user makes it: the text changes and the model counts as modified.
    static void Wijzig(const std::string& tekst) {
        Form1->StringGrid0.setCell(1, 1, tekst);
        bestandgewijzigd = true;
    }
    static std::vector<std::string> Berichten() {
        std::vector<std::string> out;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) out.push_back(c.message.text);
        return out;
    }
    static int Bestandsdialogen() {
        int n = 0;
        for (const auto& c : ui::Headless().calls())
            n += c.kind == ui::HeadlessDialogBackend::Kind::File ? 1 : 0;
        return n;
    }

    std::string eersteScenario_; // scenario grid cell (1, 1) of the demo model
    TempDir files_{"qv_files"};
};

using FileCommands = FileWindow;
using AutoBackup = FileWindow;

TEST_F(FileCommands, NewEmptiesTheGridsToThirtyFiftyAndTwentyFiveRowsAndAsksNothing) {
    TypeDemoModel();
    Form1->StringGrid0.setRowCount(44);
    Form1->StringGrid0.setCell(16, 40, "x");
    invoerbestand = "/tmp/x.npr";
    Form1->Edit12.setText(invoerbestand);
    // The scenario grid scrolled to its row 40, and the 3D window's object counts of the old model.
    Form1->StringGrid0.setBounds(0, 0, 400, 120);
    Form1->StringGrid0.setSelection({2, 40, 2, 40});
    Form1->StringGrid0.setTopRow(38);
    ASSERT_GT(Form1->StringGrid0.topRow(), 1);
    visualform->edObjecten.setText("lijnen:86  vlakken:83  kegels:14  teksten:50");
    // The status texts of the old model: the facade last under the pointer, the last run's time, an empty model.
    visualform->Panel1.setCaption("BGO1   breed 12.000");
    Form1->edTime.setText(" t = 12.3  [s]");
    Form1->statusedit.setText("geen objecten aanwezig");
    bestandgewijzigd = false;
    // The old model's results fitted it; the empty model has none that a run gave for it.
    ZetResultatenPassend(true);

    Form1->Newcase1.click();
    EXPECT_FALSE(ResultatenPassend());
    EXPECT_TRUE(ui::Headless().calls().empty());
    EXPECT_EQ(Form1->StringGrid0.topRow(), 1);
    EXPECT_EQ(Form1->StringGrid0.selection().top, 1);
    EXPECT_EQ(Form1->StringGrid0.leftCol(), Form1->StringGrid0.fixedCols());
    EXPECT_EQ(visualform->edObjecten.text(), "");
    EXPECT_EQ(visualform->Panel1.caption() + Form1->edTime.text() + "|" + Form1->statusedit.text(),
              "|" + gebruikersmap);
    const std::pair<const ui::StringGrid*, int> grids[] = {{&Form1->StringGrid0, 30},
                                                           {&inputform->StringGrid1, 50},
                                                           {&inputform->StringGrid2, 25},
                                                           {&inputform->StringGrid3, 25}};
    for (const auto& [grid, rijen] : grids) {
        SCOPED_TRACE(grid->name());
        EXPECT_EQ(grid->rowCount(), rijen);
        EXPECT_FALSE(grid->cell(1, 0).empty()); // the heads stay
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->colCount(); ++c)
                ASSERT_EQ(grid->cell(c, r), "") << c << "," << r;
    }
    for (const ui::Edit* e : {&Form1->Edit12, &Form1->Edit13, &Form1->Edit14, &Form1->Edit15})
        EXPECT_EQ(e->text(), "");
    EXPECT_EQ(Form1->Projectmemo.lineCount(), 0);
    EXPECT_EQ(invoerbestand, "");
    EXPECT_EQ(nrgevels + nropeningen + nrbrandruimten + nrscenarios, 0);
    EXPECT_FALSE(bestandgewijzigd);
}

// "Nieuw" after a 3D view of the demo: the scene objects of the old model are hidden, none stays in view.
TEST_F(FileCommands, NewHidesTheOldModelsSceneObjects) {
    TypeDemoModel();
    invoergewijzigd = true;
    visualform->updatebtn.click();
    const auto zichtbaar = [] {
        int n = 0;
        for (const scene::Group* c : {&visualform->polycube, &visualform->polylijncube, &visualform->naamcube})
            for (int i = 0; i < c->childCount(); ++i)
                n += c->child(i).visible() ? 1 : 0;
        return n;
    };
    ASSERT_GT(zichtbaar(), 0);
    bestandgewijzigd = false;
    Form1->Newcase1.click();
    EXPECT_EQ(zichtbaar(), 0);
}

// The save question of "Nieuw" and of a recent file: only No or a completed save lets the command go on.
TEST_F(FileCommands, ACancelledOrFailedSaveStopsNewAndTheOpeningOfARecentFile) {
    const std::string recent = DemoBestand("recent.npr");
    struct Geval {
        const char* wat;
        int antwoord;
        std::string bestand; // the save dialog's choice; "" cancels it; no dialog for No and Cancel
        bool doorgegaan;
    };
    const Geval gevallen[] = {
        {"cancel", ui::mrCancel, "", false},
        {"yes, dialog cancelled", ui::mrYes, "", false},
        {"yes, the file cannot be written", ui::mrYes, files_.file("geen/map/x.npr"), false},
        {"no", ui::mrNo, "", true},
        {"yes, saved", ui::mrYes, files_.file("bewaard.npr"), true},
    };
    for (const bool viaRecent : {false, true}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(viaRecent ? "recent file: " : "Nieuw: ") + g.wat);
            Form1->MRUFiles1.Add(recent);
            Wijzig("gewijzigd");
            ui::Headless().reset();
            ui::Headless().scriptResult(g.antwoord);
            if (g.antwoord == ui::mrYes) {
                if (g.bestand.empty())
                    ui::Headless().scriptCancel();
                else
                    ui::Headless().scriptFiles({g.bestand});
            }
            if (viaRecent) {
                Form1->openrecent.item(2)->click(); // the list's first file after "bestanden" and the separator
                ui::Application::ProcessMessages();
            } else {
                Form1->Newcase1.click();
            }
            const std::vector<std::string> berichten = Berichten();
            ASSERT_FALSE(berichten.empty());
            EXPECT_EQ(berichten.front(), viaRecent ? "Wijzigingen opslaan ?" : "Bestand opslaan ?");
            if (g.doorgegaan) {
                EXPECT_FALSE(bestandgewijzigd);
                EXPECT_EQ(Form1->StringGrid0.cell(1, 1), viaRecent ? eersteScenario_ : "");
                EXPECT_EQ(invoerbestand, viaRecent ? recent : "");
            } else {
                EXPECT_TRUE(bestandgewijzigd);
                EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "gewijzigd");
                EXPECT_FALSE(fs::exists(files_.file("geen")));
            }
        }
    }
}

TEST_F(FileCommands, OpenAsksTwiceAfterNoReadsTheFileAndListsItFirst) {
    const std::string pad = DemoBestand("open.npr");
    Wijzig("gewijzigd");
    ui::Headless().scriptResult(ui::mrNo);
    ui::Headless().scriptFiles({pad});
    ui::Headless().scriptResult(ui::mrNo);
    Form1->Open1.click();
    EXPECT_EQ(Berichten(), (std::vector<std::string>{"Case file opslaan ?", "Bestand opslaan ?"}));
    EXPECT_EQ(invoerbestand, pad);
    EXPECT_EQ(Form1->Edit12.text(), pad);
    EXPECT_EQ(Form1->Edit13.text(), "Kantoorgebouw De Linde");
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_EQ(Form1->MRUFiles1.Files(), (std::vector<std::string>{pad}));
    EXPECT_EQ(Form1->openrecent.item(2)->caption(), "&1 " + pad);
}

// "Open" keeps what the file says of its results, through a save and a second open: a file saved up to date opens
// without the red label and is saved up to date again; one saved stale opens with it. An edit made before, whose
// undo source is still set, changes nothing of that.
TEST_F(FileCommands, OpenKeepsTheResultsFlagOfTheFileThroughASave) {
    for (const bool verouderd : {false, true}) {
        SCOPED_TRACE(verouderd);
        const std::string pad = DemoBestand(verouderd ? "verouderd.npr" : "actueel.npr", verouderd);
        for (int keer = 1; keer <= 2; ++keer) {
            stapbron = "3D";
            ZetResultatenVerouderd(!verouderd);
            bestandgewijzigd = false;
            ui::Headless().scriptFiles({pad});
            Form1->Open1.click();
            ASSERT_EQ(invoerbestand, pad);
            EXPECT_EQ(resultatenverouderd, verouderd) << keer;
            EXPECT_EQ(Form1->Label2.visible(), verouderd) << keer;
            EXPECT_FALSE(bestandgewijzigd) << keer;
            Form1->save.click();
        }
    }
}

// A file opened from the menu, up to date: "Omkeren" in the facade editor, opened from the facade grid, makes the
// results stale and shows the label, though the undo step's source is the one the read left.
TEST_F(FileCommands, ReversingAFacadeAfterOpeningAFileShowsTheLabel) {
    const std::string pad = DemoBestand("omkeren.npr", false);
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_FALSE(Form1->Label2.visible());
    ui::StringGrid& gevelgrid = inputform->StringGrid2;
    const std::vector<std::string> voor = gevelgrid.rowCells(1);
    gevelgrid.setSelection({1, 1, 1, 1});
    bool geopend = false;
    bool labelNaOk = false; // as the editor's Ok leaves it, before the editor closes
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, editgevel);
        geopend = true;
        editgevel->ComboBox1.select(editgevel->ComboBox1.indexOf("Omkeren"));
        editgevel->Button1.click();
        labelNaOk = Form1->Label2.visible();
    });
    inputform->edit.click();
    ui::Application::SetModalLoop(nullptr);
    ASSERT_TRUE(geopend);
    EXPECT_TRUE(labelNaOk);
    const std::vector<std::string> na = gevelgrid.rowCells(1);
    ASSERT_EQ(na.size(), voor.size());
    // The facade runs the other way: its two corners swapped.
    EXPECT_EQ((std::vector<std::string>{na[2], na[3], na[4], na[5]}),
              (std::vector<std::string>{voor[4], voor[5], voor[2], voor[3]}));
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
}

// Every cell of the four grids, the fields and the memo: what the user sees of a model.
std::vector<std::string> ZichtbaarModel() {
    std::vector<std::string> uit;
    for (const ui::StringGrid* g :
         {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3}) {
        uit.push_back(std::to_string(g->rowCount()) + "x" + std::to_string(g->colCount()));
        for (int r = 0; r < g->rowCount(); ++r)
            for (const std::string& c : g->rowCells(r))
                uit.push_back(c);
    }
    for (const ui::Edit* e : {&Form1->Edit12, &Form1->Edit13, &Form1->Edit14, &Form1->Edit15})
        uit.push_back(e->text());
    for (const std::string& regel : Form1->Projectmemo.lines())
        uit.push_back(regel);
    uit.push_back(std::to_string(nrgevels) + " " + std::to_string(nropeningen) + " " + std::to_string(nrbrandruimten) +
                  " " + std::to_string(nrscenarios));
    return uit;
}

// The project file with its opening block's row count replaced by `aantal`.
std::string MetOpeningAantal(const std::string& bron, const std::string& doel, const std::string& aantal) {
    std::string tekst = os::ReadFileBytes(bron).value_or("");
    std::vector<std::string> regels;
    for (size_t begin = 0; begin < tekst.size();) {
        const size_t eind = tekst.find("\r\n", begin);
        regels.push_back(tekst.substr(begin, eind - begin));
        begin = eind == std::string::npos ? tekst.size() : eind + 2;
    }
    size_t i = regels[0].rfind("versie:", 0) == 0 ? 1 : 0;
    if (regels[i] == "##memostart")
        while (regels[i++] != "##memostop") {
        }
    i += 3; // project, number, variant; then the scenario block's rows and positions
    const size_t openingblok = i + 2 + std::stoul(regels[i]) * (std::stoul(regels[i + 1]) + 1);
    regels.at(openingblok) = aantal;
    std::string uit;
    for (const std::string& r : regels)
        uit += r + "\r\n";
    std::ofstream(doel, std::ios::binary) << uit;
    return doel;
}

// A file that cannot be read, through "Open" or the recent files: the model that was open stays as it was (grids,
// fields, memo, counts, file name, changed flag), the message names the file and why, and the list keeps out the
// broken file.
TEST_F(FileCommands, AFileThatCannotBeReadLeavesTheOpenModelAndStaysOutOfTheRecentFiles) {
    const std::string pad = DemoBestand("goed.npr");
    const std::string kapot = MetOpeningAantal(pad, files_.file("kapot.npr"), "999999999");
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_EQ(invoerbestand, pad);
    Wijzig("gewijzigd");
    const std::vector<std::string> voor = ZichtbaarModel();
    const int undo = undopositie;
    for (const bool viaRecent : {false, true}) {
        SCOPED_TRACE(viaRecent ? "recent file" : "Open");
        ui::Headless().reset();
        if (viaRecent) {
            Form1->MRUFiles1.Add(kapot);
            ui::Headless().scriptResult(ui::mrNo); // "Wijzigingen opslaan ?"
            Form1->openrecent.item(2)->click();
            ui::Application::ProcessMessages();
        } else {
            ui::Headless().scriptResult(ui::mrNo); // "Case file opslaan ?"
            ui::Headless().scriptFiles({kapot});
            ui::Headless().scriptResult(ui::mrNo); // "Bestand opslaan ?"
            Form1->Open1.click();
        }
        const std::vector<std::string> berichten = Berichten();
        ASSERT_FALSE(berichten.empty());
        EXPECT_EQ(berichten.back(), "openen van het bestand is mislukt......\r" + kapot +
                                        "\rhet bestand is te kort voor het aantal rijen dat het noemt");
        EXPECT_TRUE(ZichtbaarModel() == voor);
        EXPECT_EQ(invoerbestand, pad);
        EXPECT_TRUE(bestandgewijzigd);
        EXPECT_EQ(undopositie, undo);
        EXPECT_EQ(Form1->MRUFiles1.Files(),
                  viaRecent ? (std::vector<std::string>{kapot, pad}) : (std::vector<std::string>{pad}));
        // The undo ring's current step is the model that was open, not the emptied grids.
        HerstelHuidigeInvoerStap();
        EXPECT_TRUE(ZichtbaarModel() == voor);
    }
}

// After a failed Open the error list comes back with the severity flags: a model whose check found errors keeps
// both its flags and the lines that explain them, not flags that speak of an emptied list.
TEST_F(FileCommands, AFailedOpenKeepsTheErrorListWithItsFlags) {
    const std::string pad = DemoBestand("goed.npr");
    const std::string kapot = MetOpeningAantal(pad, files_.file("kapot.npr"), "999999999");
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_EQ(invoerbestand, pad);
    // A facade whose number cell holds no number: the check lists it and sets the severe flag.
    inputform->StringGrid2.setCell(3, 1, "abc");
    bestandgewijzigd = true;
    inputform->check1MenuClick();
    ASSERT_TRUE(ernstfout);
    ASSERT_GT(nrfouten, 0);
    const int aantal = nrfouten;
    const std::string eerste = fouten[1].tekst;
    const std::vector<std::string> lijst1 = foutform->ListBox1.items();
    const std::vector<std::string> lijst2 = foutform->ListBox2.items();
    ASSERT_FALSE(lijst1.empty());

    ui::Headless().reset();
    ui::Headless().scriptResult(ui::mrNo); // "Case file opslaan ?"
    ui::Headless().scriptFiles({kapot});
    ui::Headless().scriptResult(ui::mrNo); // "Bestand opslaan ?"
    Form1->Open1.click();
    ASSERT_EQ(invoerbestand, pad) << "the Open must have failed";
    EXPECT_TRUE(ernstfout);
    EXPECT_EQ(nrfouten, aantal);
    EXPECT_EQ(fouten[1].tekst, eerste);
    EXPECT_EQ(foutform->ListBox1.items(), lijst1);
    EXPECT_EQ(foutform->ListBox2.items(), lijst2);
}

// What the severity flags, the error table and the error list's two lists say.
std::string Foutstand() {
    std::string t = std::string(ernstfout ? "F" : "-") + (ernstbuitennorm ? "B" : "-") +
                    (ernstwaarschuwing ? "W" : "-") + " " + std::to_string(nrfouten) + ":";
    for (int i = 1; i <= nrfouten; ++i)
        t += " " + fouten[static_cast<size_t>(i)].tekst;
    for (const ui::ListBox* l : {&foutform->ListBox1, &foutform->ListBox2}) {
        t += " |";
        for (const std::string& regel : l->items())
            t += " " + regel;
    }
    return t;
}

// Every way out of "Open", a recent file and a line of the hidden recent list leaves the error list and the severity
// flags in agreement and speaking of the model on screen: a cancelled command leaves the model, its errors, its 3D
// view and its flags as they were, a file that cannot be read brings the model with its errors back, and a command
// that ends with another model ends with its empty list and no flags.
TEST_F(FileCommands, EveryWayOutOfAnOpenLeavesTheErrorListWithItsFlags) {
    const std::string pad = DemoBestand("goed.npr");
    const std::string ander = files_.file("ander.npr");
    fs::copy_file(pad, ander);
    const std::string kapot = MetOpeningAantal(pad, files_.file("kapot.npr"), "999999999");
    const std::string geenFouten = "--- 0: | |";
    enum Einde { Onveranderd, Teruggezet, Leeg, Ander };
    struct Geval {
        const char* wat;
        std::function<void()> doe;
        Einde einde;
    };
    const auto recent = [](const std::string& bestand, int antwoord) {
        Form1->MRUFiles1.Add(bestand);
        ui::Headless().scriptResult(antwoord); // "Wijzigingen opslaan ?"
        Form1->openrecent.item(2)->click();
        ui::Application::ProcessMessages();
    };
    const auto regel = [](const std::vector<std::string>& regels, int antwoord) {
        Form1->ListBox2.setItems(regels);
        ui::Headless().scriptResult(antwoord); // "Huidige case opslaan ?"
        Form1->N51Click();
    };
    const Geval gevallen[] = {
        {"Open, Cancel at the first question",
         [] {
             ui::Headless().scriptResult(ui::mrCancel);
             Form1->Open1.click();
         },
         Onveranderd},
        {"Open, the file dialog cancelled",
         [] {
             ui::Headless().scriptResult(ui::mrNo);
             ui::Headless().scriptCancel();
             Form1->Open1.click();
         },
         Onveranderd},
        {"Open, Cancel at the second question",
         [&] {
             ui::Headless().scriptResult(ui::mrNo); // "Case file opslaan ?"
             ui::Headless().scriptFiles({ander});
             ui::Headless().scriptResult(ui::mrCancel); // "Bestand opslaan ?"
             Form1->Open1.click();
         },
         Onveranderd},
        {"Open, a file that cannot be read",
         [&] {
             ui::Headless().scriptResult(ui::mrNo);
             ui::Headless().scriptFiles({kapot});
             ui::Headless().scriptResult(ui::mrNo);
             Form1->Open1.click();
         },
         Teruggezet},
        {"recent file, Cancel", [&] { recent(ander, ui::mrCancel); }, Onveranderd},
        {"recent file that cannot be read", [&] { recent(kapot, ui::mrNo); }, Teruggezet},
        {"recent line, Cancel", [&] { regel({ander}, ui::mrCancel); }, Onveranderd},
        {"recent line that cannot be read", [&] { regel({kapot}, ui::mrNo); }, Teruggezet},
        {"recent line that is not there", [&] { regel({}, ui::mrNo); }, Leeg},
        {"Nieuw",
         [] {
             ui::Headless().scriptResult(ui::mrNo); // "Bestand opslaan ?"
             Form1->Newcase1.click();
         },
         Leeg},
        {"Open",
         [&] {
             ui::Headless().scriptResult(ui::mrNo);
             ui::Headless().scriptFiles({ander});
             ui::Headless().scriptResult(ui::mrNo);
             Form1->Open1.click();
         },
         Ander},
        {"recent file", [&] { recent(ander, ui::mrNo); }, Ander},
        {"recent line", [&] { regel({ander}, ui::mrNo); }, Ander},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // The model of `pad` on screen in its 3D view, with a facade whose number cell holds no number: the check
        // lists it and sets the severe flag; the last run found an observation point inside a flame.
        bestandgewijzigd = false;
        ASSERT_TRUE(Form1->read_inputfile(pad, false));
        visualform->show();
        ui::Application::ProcessMessages();
        inputform->StringGrid2.setCell(3, 1, "abc");
        bestandgewijzigd = true;
        inputform->check1MenuClick();
        vlamwaarneempunt = true;
        const std::string voor = Foutstand();
        ASSERT_TRUE(ernstfout) << voor;
        ASSERT_FALSE(foutform->ListBox1.items().empty()) << voor;
        ASSERT_TRUE(visualform->visible());
        const std::vector<std::string> model = ZichtbaarModel();

        ui::Headless().reset();
        g.doe();
        switch (g.einde) {
        case Onveranderd:
            EXPECT_EQ(Foutstand(), voor);
            EXPECT_TRUE(ZichtbaarModel() == model);
            EXPECT_TRUE(bestandgewijzigd);
            EXPECT_TRUE(vlamwaarneempunt);
            EXPECT_TRUE(visualform->visible());
            break;
        case Teruggezet:
            EXPECT_EQ(Foutstand(), voor);
            EXPECT_TRUE(ZichtbaarModel() == model);
            EXPECT_TRUE(bestandgewijzigd);
            break;
        case Leeg:
            EXPECT_EQ(Foutstand(), geenFouten);
            EXPECT_EQ(nrgevels, 0);
            break;
        case Ander:
            EXPECT_EQ(Foutstand(), geenFouten);
            EXPECT_EQ(invoerbestand, ander);
            break;
        }
    }
}

TEST_F(FileCommands, InsertWithPrefixBLeavesNoFileNameSoThatSaveAsksForOne) {
    const std::string pad = DemoBestand("deel.npr");
    Form1->Newcase1.click();
    // A file that cannot be read adds nothing and leaves the model's name and state.
    const std::string kapot = files_.file("kapot.npr");
    std::ofstream(kapot, std::ios::binary) << "rommel\r\n";
    invoerbestand = files_.file("eigen.npr");
    Form1->Edit12.setText(invoerbestand);
    ui::Headless().scriptFiles({kapot});
    ui::Headless().scriptText("B");
    Form1->Invoegen1.click();
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "openen van het bestand is mislukt......\r" + kapot +
                                                      "\rhet bestand houdt op voor het einde van de gegevens");
    EXPECT_EQ(invoerbestand, files_.file("eigen.npr"));
    EXPECT_EQ(Form1->Edit12.text(), invoerbestand);
    EXPECT_FALSE(bestandgewijzigd);

    ui::Headless().reset();
    ui::Headless().scriptFiles({pad});
    ui::Headless().scriptText("B");
    Form1->Invoegen1.click();
    ASSERT_EQ(ui::Headless().calls().size(), 2u);
    EXPECT_EQ(ui::Headless().calls()[1].input.prompt,
              "Voer de extra voorloopletter in voor de namen van gevels, brandruimten en openingen A..Z");
    // The file's rows come below the grid's rows, each name behind the prefix.
    const ui::StringGrid& gevels = inputform->StringGrid2;
    int namen = 0;
    for (int r = 1; r < gevels.rowCount(); ++r) {
        if (gevels.cell(1, r).empty()) continue;
        ++namen;
        EXPECT_EQ(gevels.cell(1, r)[0], 'B') << gevels.cell(1, r);
    }
    EXPECT_GT(namen, 3);
    EXPECT_EQ(invoerbestand, "");
    EXPECT_EQ(Form1->Edit12.text(), "");
    EXPECT_TRUE(Form1->MRUFiles1.Files().empty());

    ui::Headless().reset();
    Form1->save.click();
    ASSERT_EQ(Bestandsdialogen(), 1);
    EXPECT_EQ(ui::Headless().calls()[0].file.kind, ui::FileDialogKind::Save);
}

TEST_F(FileCommands, SaveAsTakesTheNameOnlyWhenTheFileWasWritten) {
    TypeDemoModel();
    const std::string eerste = files_.file("eerste.npr");
    ui::Headless().scriptFiles({eerste});
    Form1->Saveas1.click();
    EXPECT_EQ(invoerbestand, eerste);
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_NE(ReadAll(eerste).find("##memostart"), std::string::npos);

    // A failed write: the previous name stays current and the model stays modified.
    Wijzig("gewijzigd");
    ui::Headless().reset();
    ui::Headless().scriptFiles({files_.file("geen/map/x.npr")});
    Form1->Saveas1.click();
    EXPECT_EQ(Berichten(),
              (std::vector<std::string>{
                  "opslaan van het bestand is mislukt; waarschijnlijk geen rechten of bestand in gebruik.."}));
    EXPECT_EQ(invoerbestand, eerste);
    EXPECT_EQ(Form1->Edit12.text(), eerste);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(Form1->MRUFiles1.Files(), (std::vector<std::string>{eerste}));

    // The 2020 form: no memo block; the name joins the list.
    const std::string tweede = files_.file("tweede.npr");
    ui::Headless().reset();
    ui::Headless().scriptFiles({tweede});
    Form1->saveas2020.click();
    EXPECT_EQ(ui::Headless().calls()[0].file.fileName, eerste);
    EXPECT_EQ(invoerbestand, tweede);
    EXPECT_EQ(ReadAll(tweede).find("##memostart"), std::string::npos);
    EXPECT_EQ(Form1->MRUFiles1.Files(), (std::vector<std::string>{tweede, eerste}));

    // "Opslaan" writes the current file again without a dialog and leaves the list alone.
    Wijzig("nog eens");
    ui::Headless().reset();
    Form1->save.click();
    EXPECT_TRUE(ui::Headless().calls().empty());
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_NE(ReadAll(tweede).find("nog eens"), std::string::npos);
    EXPECT_EQ(Form1->MRUFiles1.Files().size(), 2u);
}

TEST_F(FileCommands, ARecentFileThatIsGoneKeepsTheModelAndItsEntry) {
    const std::string weg = files_.file("weg.npr");
    Form1->MRUFiles1.Add(weg);
    Wijzig("gewijzigd");
    ui::Headless().scriptResult(ui::mrNo);
    Form1->openrecent.item(2)->click();
    ui::Application::ProcessMessages();
    EXPECT_EQ(Berichten(),
              (std::vector<std::string>{"Wijzigingen opslaan ?", "Bestand " + weg + "\r kan niet worden gevonden"}));
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "gewijzigd");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(Form1->MRUFiles1.Files(), (std::vector<std::string>{weg}));
}

TEST_F(FileCommands, TheRecentFilesListIsReadAtStartAndWrittenAtClose) {
    std::ofstream(gebruikersmap + "/VavodizuRIR.txt", std::ios::binary) << "\xEF\xBB\xBF/p/a.npr\r\n/p/R&D.npr\r\n";
    DestroyForms();
    CreateForms();
    EXPECT_EQ(Form1->openrecent.item(3)->caption(), "&2 /p/R&&D.npr");
    Form1->MRUFiles1.Add("/p/c.npr");
    Form1->show();
    ui::Headless().reset();
    EXPECT_TRUE(Form1->close());
    EXPECT_EQ(ReadAll(gebruikersmap + "/VavodizuRIR.txt"), "\xEF\xBB\xBF/p/c.npr\r\n/p/a.npr\r\n/p/R&D.npr\r\n");
    EXPECT_TRUE(fs::exists(gebruikersmap + "/quorvane_settings.ini"));
}

// Backups under a set clock: one copy per 15 minutes with changes, numbered 1 to 4 in turn beside the model file,
// each leaving the model marked as modified and the user's own file as it was.
TEST_F(AutoBackup, CopiesRotateOneToFourAndKeepTheChangedMark) {
    TypeDemoModel();
    const std::string model = files_.file("kantoor.npr");
    ui::Headless().scriptFiles({model});
    Form1->Saveas1.click();
    ASSERT_EQ(invoerbestand, model);
    const std::string opgeslagen = ReadAll(model);
    const std::string openMap = Form1->OpenDialog1.initialDir;

    ui::Clock::set(0, 46000.0);
    laatsteautosave = ui::Clock::now();
    autosave = true;
    const int verwacht[] = {1, 2, 3, 4, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Wijzig("stap " + std::to_string(i));
        ui::Clock::advance(14 * 60 * 1000);
        Form1->AutoBackup();
        EXPECT_EQ(autosavenummer, i == 0 ? 0 : verwacht[i - 1]) << "not due before 15 minutes";
        ui::Clock::advance(2 * 60 * 1000);
        Form1->AutoBackup();
        EXPECT_EQ(autosavenummer, verwacht[i]);
        const std::string kopie = files_.file("kantoor_" + std::to_string(verwacht[i]) + ".npr");
        EXPECT_NE(ReadAll(kopie).find("stap " + std::to_string(i)), std::string::npos);
        EXPECT_TRUE(bestandgewijzigd);
        EXPECT_DOUBLE_EQ(laatsteautosave, ui::Clock::now());
    }
    EXPECT_EQ(ReadAll(model), opgeslagen);
    EXPECT_EQ(Form1->OpenDialog1.initialDir, openMap);
    EXPECT_EQ(ui::Headless().messageCount(), 0);

    // The close question is still asked after a backup.
    ui::Headless().scriptCancel();
    EXPECT_FALSE(Form1->close());
    EXPECT_EQ(Berichten(), (std::vector<std::string>{"Huidige case opslaan ?"}));
}

TEST_F(AutoBackup, NoCopyWithoutAChangeSinceTheLastOneOrWithoutUnsavedChanges) {
    invoerbestand = files_.file("m.npr");
    ui::Clock::set(0, 46000.0);
    laatsteautosave = ui::Clock::now();
    autosave = true;
    Form1->AutoBackup();
    Wijzig("een");
    ui::Clock::advance(16 * 60 * 1000);
    Form1->AutoBackup();
    ASSERT_TRUE(fs::exists(files_.file("m_1.npr")));
    // Due again, still modified, but nothing changed since the copy.
    ui::Clock::advance(16 * 60 * 1000);
    Form1->AutoBackup();
    EXPECT_FALSE(fs::exists(files_.file("m_2.npr")));
    // Changed but saved: no copy either.
    Form1->StringGrid0.setCell(1, 1, "twee");
    bestandgewijzigd = false;
    ui::Clock::advance(16 * 60 * 1000);
    Form1->AutoBackup();
    EXPECT_FALSE(fs::exists(files_.file("m_2.npr")));
    // Backups off: none.
    bestandgewijzigd = true;
    autosave = false;
    Form1->AutoBackup();
    EXPECT_FALSE(fs::exists(files_.file("m_2.npr")));
}

TEST_F(AutoBackup, AModelWithoutANameIsCopiedIntoTheUserDataFolderAtAnActivation) {
    Form1->show();
    ui::Clock::set(0, 46000.0);
    laatsteautosave = ui::Clock::now();
    autosave = true;
    ASSERT_EQ(invoerbestand, "");
    Wijzig("naamloos");
    ui::Clock::advance(16 * 60 * 1000);
    ui::Application::SetActiveForm(inputform);
    ui::Application::SetActiveForm(Form1);
    EXPECT_NE(ReadAll(gebruikersmap + "/_1.npr").find("naamloos"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::current_path() / "_1.npr"));
    EXPECT_TRUE(bestandgewijzigd);
}

} // namespace
} // namespace qvtest
