// The main window's report command from the report window to the file opened on the desktop, with its refusals
// (no model file, a name that is no PDF, a folder that cannot be written), and the 3D view of a scenario's
// observation point.
#include "common/unprivileged.h"
#include "forms/driedopties.h"
#include "forms/foutfrm.h"
#include "forms/informatiefrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "io/report_fixture.h"
#include "model/fouten.h"
#include "model/resultatenvlag.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/picking.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class ReportCommands : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // A stand-in for the desktop's opener first in PATH: it writes what it was asked to open.
        const std::string opener = bin_.file("xdg-open");
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << Opened() << "'\n";
        fs::permissions(opener, fs::perms::owner_all, fs::perm_options::add);
        ::setenv("PATH", (bin_.path().string() + ":" + oldPath_).c_str(), 1);
        Compartment(1, "K");
        Row(1, "K", "NEN6068_2020");
        // The grid's results count as a run's of this model: the report prints them and asks nothing before the name.
        ZetResultatenPassend(true);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        ui::Application::SetModalLoop(nullptr);
        ReportTest::TearDown();
    }
    std::string Opened() const { return bin_.file("geopend.txt"); }
    // What the opener was given, waiting up to five seconds; "" when nothing was opened.
    std::string WaitForOpened(int ms = 5000) const {
        for (int t = 0; t < ms; t += 20) {
            std::optional<std::string> s = os::ReadFileBytes(Opened());
            if (s && !s->empty()) return *s;
            usleep(20000);
        }
        return {};
    }
    // The report window answers OK (with the choice made by kies first), or Cancel.
    static void ReportWindowAnswers(bool ok, std::function<void()> kies = {}) {
        ui::Application::SetModalLoop([ok, kies](ui::Form& f) {
            if (&f != printform) return;
            printform->cbFiguren.setChecked(false);
            if (kies) kies();
            (ok ? printform->Button1 : printform->Button2).click();
        });
    }
    static int FileDialogs() {
        int n = 0;
        for (const auto& c : ui::Headless().calls())
            n += c.kind == ui::HeadlessDialogBackend::Kind::File;
        return n;
    }
    static std::string LastMessage() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m ? m->text : std::string("(none)");
    }

    TempDir bin_{"qv_opener"};
    std::string oldPath_;
};

TEST_F(ReportCommands, TheReportIsWrittenUnderTheChosenNameAndOpened) {
    Model("villa.model.npr");
    ReportWindowAnswers(true);
    const std::string naam = dir_.file("uitvoer.Pdf"); // any case of the extension
    ui::Headless().scriptFiles({naam});
    const std::string titel = Form1->SaveDialog1.title;
    Form1->pfile_1Click();
    ASSERT_EQ(FileDialogs(), 1);
    const ui::FileRequest& vraag = ui::Headless().calls().back().file;
    EXPECT_EQ(vraag.title, "Uitvoer naar bestand....");
    EXPECT_EQ(vraag.filter, "PDF file (*.PDF)|*.PDF");
    EXPECT_EQ(vraag.fileName, "villa");
    EXPECT_EQ(vraag.initialDir, dir_.path().string() + "/");
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    PdfReadBack pdf(naam);
    ASSERT_TRUE(pdf.ok());
    EXPECT_NE(pdf.text(0).find("S1"), std::string::npos);
    EXPECT_EQ(WaitForOpened(), naam);
    // The save dialog is left as the other commands set it up.
    EXPECT_EQ(Form1->SaveDialog1.title, titel);
}

// A model with changes its file does not hold: the command asks to save it first. "Ja" saves it and the report
// shows the file as saved; "Nee" prints the report with a header that says it shows unsaved changes; "Annuleren"
// ends the command before the report window.
TEST_F(ReportCommands, AModelWithUnsavedChangesIsSavedFirstOrItsHeaderSaysSo) {
    const std::string kNietOpgeslagen = "Niet opgeslagen wijzigingen: tabellen wijken af van het bestand";
    struct Case {
        const char* wat;
        int antwoord;
        bool rapport;    // a report is written
        bool opgeslagen; // the model file was written
        bool kopTekst;   // the header says the report shows unsaved changes
    };
    const Case cases[] = {
        {"Ja", ui::mrYes, true, true, false},
        {"Nee", ui::mrNo, true, false, true},
        {"Annuleren", ui::mrCancel, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const std::string model = Model();
        bestandgewijzigd = true;
        bool venster = false;
        ui::Application::SetModalLoop([&venster](ui::Form& f) {
            if (&f != printform) return;
            venster = true;
            printform->cbFiguren.setChecked(false);
            printform->Button1.click();
        });
        const std::string naam = dir_.file("rapport.pdf");
        fs::remove(naam);
        ui::Headless().reset();
        ui::Headless().scriptResult(c.antwoord);
        ui::Headless().scriptFiles({naam});
        Form1->pfile_1Click();
        ASSERT_GE(ui::Headless().messageCount(), 1);
        const ui::MessageRequest& vraag = ui::Headless().calls().front().message;
        EXPECT_EQ(vraag.text, "Huidige case opslaan ?");
        EXPECT_EQ(vraag.buttons, ui::mbYesNoCancel);
        EXPECT_EQ(venster, c.rapport);
        EXPECT_EQ(*os::ReadFileBytes(model) != "model", c.opgeslagen);
        EXPECT_EQ(bestandgewijzigd, !c.opgeslagen);
        ASSERT_EQ(fs::exists(naam), c.rapport);
        if (!c.rapport) continue;
        PdfReadBack pdf(naam);
        ASSERT_TRUE(pdf.ok());
        EXPECT_EQ(pdf.text(0).find(kNietOpgeslagen) != std::string::npos, c.kopTekst) << pdf.text(0);
        if (c.kopTekst) {
            // Kept to be looked at as a page.
            fs::create_directories("artefacts/report");
            fs::copy_file(naam, "artefacts/report/unsaved_changes.pdf", fs::copy_options::overwrite_existing);
        }
        // On every table page, right under the file's date.
        for (int p = 1; p <= 4; ++p) {
            const auto* kop = Text(p, kNietOpgeslagen, 290);
            EXPECT_EQ(kop != nullptr, c.kopTekst) << p;
            if (kop != nullptr) {
                EXPECT_EQ(kop->y, 26) << p;
            }
        }
        EXPECT_EQ(WaitForOpened(), naam);
        fs::remove(Opened());
    }
    // Nothing changed since the last save: no question.
    Model();
    bestandgewijzigd = false;
    ReportWindowAnswers(true);
    ui::Headless().reset();
    ui::Headless().scriptFiles({dir_.file("rapport.pdf")});
    Form1->pfile_1Click();
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
    EXPECT_EQ(Text(1, kNietOpgeslagen), nullptr);
}

TEST_F(ReportCommands, RefusalsWriteNothingAndOpenNothing) {
    struct Case {
        const char* wat;
        bool modelbestand;
        bool ok;          // the report window's answer
        const char* naam; // the name chosen in the save dialog
        const char* melding;
        int dialogen; // save dialogs asked for
    };
    const Case cases[] = {
        {"no model file", false, true, "r.pdf", "Sla eerst het invoerbestand op (xxxx.npr) ", 0},
        {"cancelled", true, false, "r.pdf", "(none)", 0},
        {"no pdf", true, true, "r.txt", "alleen bestanden met de extensie .pdf kunnen worden gemaakt...", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        if (c.modelbestand)
            Model();
        else
            Form1->Edit12.setText("");
        ReportWindowAnswers(c.ok);
        ui::Headless().reset();
        ui::Headless().scriptFiles({dir_.file(c.naam)});
        Form1->pfile_1Click();
        EXPECT_EQ(LastMessage(), c.melding);
        EXPECT_EQ(FileDialogs(), c.dialogen);
        EXPECT_FALSE(fs::exists(dir_.file(c.naam)));
    }
    EXPECT_EQ(WaitForOpened(300), "");
}

TEST_F(ReportCommands, ASaveIntoAReadOnlyFolderIsReportedAndNothingIsOpened) {
    Model();
    ReportWindowAnswers(true);
    // The model's folder is open to everyone (the figure-list file is written there), the report's is read-only.
    fs::permissions(dir_.path(), fs::perms::all);
    const fs::path map = dir_.path() / "alleenlezen";
    fs::create_directory(map);
    const auto leesbaar = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(map, leesbaar);
    const std::string naam = (map / "r.pdf").string();
    ui::Headless().scriptFiles({naam});
    {
        WithoutRootRights gebruiker;
        Form1->pfile_1Click();
    }
    fs::permissions(map, fs::perms::owner_all);
    EXPECT_EQ(LastMessage(),
              "Opslaan van het rapport " + naam + " is mislukt; waarschijnlijk geen rechten of bestand in gebruik..");
    EXPECT_FALSE(fs::exists(naam));
    EXPECT_EQ(WaitForOpened(300), "");
}

TEST_F(ReportCommands, TheScenarioViewSetsTheFireTheEditionAndTheSemiOpenBox) {
    struct Case {
        const char* versie;
        const char* editie;
        bool semi;
    };
    const Case cases[] = {{"nen6068_2016semi", "NEN6068_2016", true}, {"NEN6068_2020", "NEN6068_2020", false}};
    visualform->vfBrandcombo.setItems({"geblust", "K"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versie);
        Row(1, "K", c.versie);
        Convert();
        scenarios[1].changed = false;
        visualform->hide();
        visualform->vfBrandcombo.setItemIndex(0);
        visualform->cb_semidicht.setChecked(!c.semi);
        invoergewijzigd = false;
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        ui::Headless().reset();
        // The 3D update clears the marks again once it has drawn them, so they are read as it starts.
        bool bijUpdate[3] = {false, false, false};
        const auto update = visualform->updatebtn.onClick;
        visualform->updatebtn.onClick = [&] {
            bijUpdate[0] = scenarios[1].changed;
            bijUpdate[1] = selectieactief;
            bijUpdate[2] = invoergewijzigd;
            update();
        };
        Form1->view_3DClick();
        visualform->updatebtn.onClick = update;
        EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
        EXPECT_EQ(visualform->rekencombo.text(), c.editie);
        EXPECT_EQ(visualform->cb_semidicht.checked(), c.semi);
        EXPECT_EQ(visualform->vfBrandcombo.text(), "K");
        EXPECT_TRUE(visualform->visible());
        EXPECT_EQ(muisscenario, 1);
        EXPECT_TRUE(bijUpdate[0]);
        EXPECT_TRUE(bijUpdate[1]);
        EXPECT_TRUE(bijUpdate[2]);
        EXPECT_FALSE(scenarios[1].changed); // drawn by the update
    }
}

TEST_F(ReportCommands, TheScenarioViewRefusesAnUnknownFireAndWarnsOfAHiddenFacade) {
    visualform->vfBrandcombo.setItems({"geblust", "K"});
    // A compartment name that is not in the fire list.
    Row(1, "X", "NEN6068_2020", -5.0, "OK");
    Convert();
    Form1->StringGrid0.setSelection({1, 1, 1, 1});
    visualform->hide();
    ui::Headless().reset();
    Form1->view_3DClick();
    EXPECT_EQ(LastMessage(), "brandruimte X bestaat niet. Pas model aan");
    EXPECT_FALSE(visualform->visible());

    // The opening's facade is not drawn (a filter of the 3D view): the window is still shown. The fire is named in
    // another case, which is the same name.
    Row(1, "k", "NEN6068_2020");
    Convert();
    gevels[static_cast<size_t>(openingen[static_cast<size_t>(FindOpeningByName("OK"))].g_index)].schilderen = false;
    ui::Headless().reset();
    Form1->view_3DClick();
    EXPECT_EQ(LastMessage(), "geselecteerde opening is niet zichtbaar in 3D view (waarschijnlijk) door optie \"enkel "
                             "blok\"");
    EXPECT_TRUE(visualform->visible());
    EXPECT_EQ(visualform->vfBrandcombo.itemIndex(), 1);

    // A row below the last scenario: nothing happens.
    visualform->hide();
    Form1->StringGrid0.setSelection({1, 5, 1, 5});
    ui::Headless().reset();
    Form1->view_3DClick();
    EXPECT_EQ(muisscenario, 0);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_FALSE(visualform->visible());
}

TEST_F(ReportCommands, TheScenarioViewAimsTheCameraAtTheObservationPoint) {
    // The camera ends 100 scaled normals from the target, 45 degrees up for a wall opening and straight above for a
    // roof opening, with the observation point (just in front of it) on the target and the picture size kept.
    struct Case {
        const char* naam;
        bool dak;
        double hoogte; // expected sine of the camera's elevation above the target
    };
    const Case cases[] = {{"wall opening", false, std::sqrt(0.5)}, {"roof opening", true, 1.0}};
    visualform->vfBrandcombo.setItems({"geblust", "K"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        Row(1, "K", "NEN6068_2020");
        Convert();
        const int o = FindOpeningByName("OK");
        ASSERT_GT(o, 0);
        TOpening& op = openingen[static_cast<size_t>(o)];
        op.dakopening = c.dak;
        if (c.dak) op.normaal = {0.0, 1.0, 0.0};
        const TVectorj p{3.0, 1.25, -5.0};
        scenarios[1].obs = p;
        visualform->DummyCube1.setScale(0.5);
        visualform->DummyCube1.setPosition({1.0, 2.0, 3.0});
        visualform->DummyCube2.setPosition({-0.5, 0.25, 0.75});
        visualform->GLCamera1.setPosition({0.0, 0.0, 10.0});
        const double beeld = visualform->GLCamera1.focalLength() * visualform->GLCamera1.sceneScale();
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        ui::Headless().reset();
        // Read where the camera stands as the 3D update starts, after the aim.
        scene::Vec3 oog, doel, punt;
        double f = 0.0, fs = 0.0;
        const auto update = visualform->updatebtn.onClick;
        visualform->updatebtn.onClick = [&] {
            const scene::Camera& cam = visualform->GLCamera1;
            oog = cam.eye();
            doel = cam.lookAtPoint();
            const TVectorj& n = op.normaal;
            punt = visualform->DummyCube1.worldMatrix().transformPoint(
                {p.X + 0.01 * n.X, p.Y + 0.01 * n.Y, p.Z + 0.01 * n.Z});
            f = cam.focalLength();
            fs = cam.focalLength() * cam.sceneScale();
            update();
        };
        Form1->view_3DClick();
        visualform->updatebtn.onClick = update;
        EXPECT_EQ(ui::Headless().messageCount(), 0);

        EXPECT_NEAR(Length(punt - doel), 0.0, 1e-9);
        const double d = Length(oog - doel);
        EXPECT_NEAR(d, 50.0, 1e-4);
        EXPECT_NEAR(f, 50.0 * d, 1e-9);
        EXPECT_NEAR(fs, beeld, 1e-9);
        EXPECT_NEAR((oog.y - doel.y) / d, c.hoogte, 1e-6);
        if (!c.dak) {
            // Seen from the side the opening faces.
            const scene::Vec3 vlak{op.normaal.X, 0.0, op.normaal.Z};
            EXPECT_NEAR(Dot(oog - doel, Normalized(vlak)) / d, std::sqrt(0.5), 1e-4);
        }
        EXPECT_TRUE(std::isfinite(visualform->GLCamera1.viewUp().x));
    }
}

TEST_F(ReportCommands, TheCommandsThatNoControlStarts) {
    // The 3D options window at 25, 25, told that the main window sent it.
    tekenopties.zender.clear();
    Form1->OptiesClick();
    EXPECT_TRUE(drieD_opties->visible());
    EXPECT_EQ(drieD_opties->left(), 25);
    EXPECT_EQ(drieD_opties->top(), 25);
    EXPECT_EQ(tekenopties.zender, "form1");
    drieD_opties->hide();

    // The options dialog, modally.
    ui::Form* modaal = nullptr;
    ui::Application::SetModalLoop([&](ui::Form& f) { modaal = &f; });
    Form1->Opties1Click();
    EXPECT_EQ(modaal, optieform);

    // Back to the scenario grid: palette and error list gone, the 3D window busy until it is activated again.
    EnsureFoutform()->show();
    snelbuttonform->show();
    visualform->Label1.setVisible(false);
    Form1->Scenarios1Click();
    EXPECT_FALSE(foutform->visible());
    EXPECT_FALSE(snelbuttonform->visible());
    EXPECT_TRUE(visualform->Label1.visible());
    EXPECT_TRUE(Form1->visible());

    // The print command refuses a scenario grid with text in a number column.
    Row(1, "K", "NEN6068_2020");
    Form1->StringGrid0.setCell(6, 1, "vijf");
    ui::Headless().reset();
    Form1->pprinterClick();
    EXPECT_EQ(LastMessage(),
              "er zijn fouten aanwezig in de gegevens in het invoerscherm, data kan niet worden geprint");
}

} // namespace
} // namespace qvtest
