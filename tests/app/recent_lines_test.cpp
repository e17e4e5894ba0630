// The main window's hidden list of recent model files: the settings file's first lines at start, each model file
// read or written at its top, and the handlers that open its lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "app/demo_model.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "model/settings.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class RecentLines : public ProgramForms {
protected:
    void TearDown() override {
        ProgramForms::TearDown();
        bestandgewijzigd = false;
    }
    // The demo model written to `naam` in the test folder; then a fresh, empty main window.
    std::string DemoBestand(const std::string& naam) {
        const std::string pad = files_.file(naam);
        TypeDemoModel();
        WriteInputFile(pad, false);
        Herstart();
        return pad;
    }
    static void Herstart() {
        DestroyForms();
        CreateForms();
        ui::Headless().reset();
    }
    static std::vector<std::string> Berichten() {
        std::vector<std::string> out;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) out.push_back(c.message.text);
        return out;
    }
    static int Aantal(const std::string& tekst) {
        int n = 0;
        for (const std::string& s : Form1->ListBox2.items())
            n += s == tekst ? 1 : 0;
        return n;
    }

    TempDir files_{"qv_recent_lines"};
};

TEST_F(RecentLines, TheWindowStartsWithTheSettingsFilesFirstThirteenLines) {
    const std::string instellingen = gebruikersmap + "/" + kInstellingenNaam;
    struct Geval {
        int regels; // -1: no settings file
        int verwacht;
    };
    for (const Geval g : {Geval{15, 13}, Geval{2, 2}, Geval{-1, 0}}) {
        SCOPED_TRACE(g.regels);
        fs::remove(instellingen);
        if (g.regels >= 0) {
            std::ofstream uit(instellingen, std::ios::binary);
            for (int i = 1; i <= g.regels; ++i)
                uit << "regel " << i << "\r\n";
        }
        Herstart();
        ASSERT_EQ(Form1->ListBox2.count(), g.verwacht);
        EXPECT_FALSE(Form1->ListBox2.visible());
        if (g.verwacht > 0) {
            EXPECT_EQ(Form1->ListBox2.item(0), "regel 1");
            EXPECT_EQ(Form1->ListBox2.item(g.verwacht - 1), "regel " + std::to_string(g.verwacht));
        }
    }
}

// A file named on the command line joins the hidden list at its top, not "Open recent"; so does each write, and a
// later read of the same file moves it to the top again without a second entry. The demo model stays out.
TEST_F(RecentLines, AReadAndAWritePutTheFullNameAtTheTopOfTheHiddenListOnly) {
    const std::string pad = DemoBestand("kantoor.npr");
    fs::copy_file(pad, gebruikersmap + "/demoV7.npr");
    Form1->parameters = {pad};
    Form1->show();
    ASSERT_EQ(invoerbestand, pad);
    EXPECT_EQ(Form1->ListBox2.item(0), pad);
    EXPECT_TRUE(Form1->MRUFiles1.Files().empty());

    // Relative to the current folder: the full name is listed.
    const fs::path werkmap = fs::current_path();
    fs::current_path(files_.path());
    WriteInputFile("kopie.npr", false);
    fs::current_path(werkmap);
    EXPECT_EQ(Form1->ListBox2.item(0), files_.file("kopie.npr"));
    EXPECT_EQ(Form1->ListBox2.item(1), pad);

    ASSERT_TRUE(Form1->read_inputfile(pad, false));
    EXPECT_EQ(Form1->ListBox2.item(0), pad);
    EXPECT_EQ(Form1->ListBox2.item(1), files_.file("kopie.npr"));
    EXPECT_EQ(Aantal(pad), 1);

    ASSERT_TRUE(Form1->read_inputfile(gebruikersmap + "/demoV7.npr", false));
    EXPECT_EQ(Form1->ListBox2.item(0), pad);
    EXPECT_EQ(Aantal(gebruikersmap + "/demoV7.npr"), 0);
    EXPECT_TRUE(Form1->MRUFiles1.Files().empty());
}

// Each of the fourteen handlers opens its own line of the hidden list, after "Nieuw".
TEST_F(RecentLines, EachHandlerOpensItsLine) {
    const std::string bron = DemoBestand("bron.npr");
    using Handler = void (TForm1::*)();
    const std::vector<Handler> handlers = {
        &TForm1::N51Click,  &TForm1::N61Click,  &TForm1::N71Click,  &TForm1::N81Click,  &TForm1::N91Click,
        &TForm1::N101Click, &TForm1::N111Click, &TForm1::N121Click, &TForm1::N131Click, &TForm1::N141Click,
        &TForm1::N151Click, &TForm1::N161Click, &TForm1::N171Click, &TForm1::N181Click};
    std::vector<std::string> regels;
    for (int k = 0; k < 14; ++k) {
        const std::string map = files_.file("m" + std::to_string(k));
        fs::create_directories(map);
        regels.push_back(map + "/model.npr");
        fs::copy_file(bron, regels.back());
    }
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        Form1->ListBox2.setItems(regels);
        const Handler handler = handlers.at(static_cast<std::size_t>(k));
        (Form1->*handler)();
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        EXPECT_EQ(invoerbestand, regels[k]);
        EXPECT_EQ(Form1->Edit13.text(), "Kantoorgebouw De Linde");
        EXPECT_EQ(Form1->ListBox2.item(0), regels[k]);
        EXPECT_EQ(Form1->OpenDialog1.initialDir, files_.file("m" + std::to_string(k)));
        EXPECT_TRUE(Form1->MRUFiles1.Files().empty());
        EXPECT_FALSE(bestandgewijzigd);
    }
}

// A line that is not there: "Nieuw" runs and nothing more. A file that cannot be read: the reader's message, and the
// model that was open comes back with its changes; the eighth handler still points both dialogs at its folder.
TEST_F(RecentLines, AMissingLineLeavesTheNewModelAndAnUnreadableFileTheOpenOne) {
    const std::string pad = DemoBestand("open.npr");
    ASSERT_TRUE(Form1->read_inputfile(pad, false));
    Form1->ListBox2.setItems({pad, pad});
    Form1->N181Click();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(invoerbestand, "");
    EXPECT_EQ(Form1->Edit13.text(), "");
    EXPECT_EQ(nrscenarios, 0);

    ASSERT_TRUE(Form1->read_inputfile(pad, false));
    Form1->StringGrid0.setCell(1, 1, "gewijzigd");
    bestandgewijzigd = true;
    fs::create_directories(files_.file("kapot"));
    const std::string kapot = files_.file("kapot/kapot.npr");
    std::ofstream(kapot, std::ios::binary) << "versie:V76\r\n";
    std::vector<std::string> regels(8, pad);
    regels[7] = kapot;
    Form1->ListBox2.setItems(regels);
    ui::Headless().reset();
    ui::Headless().scriptResult(ui::mrNo);
    Form1->N121Click();
    const std::vector<std::string> berichten = Berichten();
    ASSERT_EQ(berichten.size(), 2u);
    EXPECT_EQ(berichten[0], "Huidige case opslaan ?");
    EXPECT_EQ(berichten[1].rfind("openen van het bestand is mislukt......\r" + kapot, 0), 0u) << berichten[1];
    EXPECT_EQ(invoerbestand, pad);
    EXPECT_EQ(Form1->Edit12.text(), pad);
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "gewijzigd");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(Form1->OpenDialog1.initialDir, files_.file("kapot"));
    EXPECT_EQ(Form1->SaveDialog1.initialDir, files_.file("kapot"));
}

// "Annuleren" on the save question ends the handler: the changed model stays, still marked as changed.
TEST_F(RecentLines, CancelKeepsTheChangedModel) {
    const std::string pad = DemoBestand("open.npr");
    const std::string ander = files_.file("ander.npr");
    fs::copy_file(pad, ander);
    ASSERT_TRUE(Form1->read_inputfile(pad, false));
    Form1->StringGrid0.setCell(1, 1, "gewijzigd");
    bestandgewijzigd = true;
    Form1->ListBox2.setItems({ander});
    ui::Headless().reset();
    ui::Headless().scriptResult(ui::mrCancel);
    Form1->N51Click();
    EXPECT_EQ(Berichten(), (std::vector<std::string>{"Huidige case opslaan ?"}));
    EXPECT_EQ(invoerbestand, pad);
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "gewijzigd");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(Form1->ListBox2.items(), (std::vector<std::string>{ander}));
}

} // namespace
} // namespace qvtest
