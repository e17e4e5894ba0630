// The update check at start-up against HTTP servers on the loopback address: the first server down and the second
// up, versions that are and are not newer, a server that never answers, and a build that names no server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "app/linkedparts.h"
#include "app/updatecheck.h"
#include "common/loopback_http.h"
#include "common/tempdir.h"
#include "model/declaratie.h"
#include "model/settings.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

constexpr const char* kPad = "/download/Quorvaneversies.txt";

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        ::setenv("TMPDIR", tmp_.path().c_str(), 1);
        DestroyForms();
        ui::Application::Reset();
        ui::Headless().reset();
        StartInstallatie = [this](const std::string& url) { installaties_.push_back(url); };
        installatienaam = "QuorvaneSetup.exe";
    }
    void TearDown() override {
        // A check thread that outlived the wait ends once its servers are gone.
        ui::Application::ProcessUntil([] { return test_internet::Running() == 0; }, 20000);
        EXPECT_EQ(test_internet::Running(), 0);
        DestroyForms();
        ui::Application::Reset();
        updateserver1.clear();
        updateserver2.clear();
        installatienaam.clear();
        downloadtimeouts = DownloadTimeouts{};
        StartInstallatie = nullptr;
        linkedParts.checkNewVersion = nullptr;
        ::unsetenv("TMPDIR");
    }
    // The program's windows created as at start-up, with the version check registered as the program does;
    // returns how long that took, in seconds.
    static double Start() {
        linkedParts.checkNewVersion = &ControleerNieuweVersie;
        const auto t0 = Clock::now();
        CreateForms();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
    static std::string Versies(const std::string& versie) {
        return "Quorvane versies:\r\n" + versie + "\r\nSneller rekenen\r\nNieuwe rapportage\r\n";
    }

    std::vector<std::string> installaties_;
    TempDir data_{"qv_update_data"};
    TempDir tmp_{"qv_update_tmp"};
};

TEST_F(UpdateCheck, VersionNumbersCompareAsNumbers) {
    struct Geval {
        const char* kandidaat;
        const char* eigen;
        bool nieuwer;
    };
    const Geval gevallen[] = {
        {"V7.10", "V7.6", true}, {"V7.6", "V7.6", false},  {"V7.7", "V7.6", true},    {"V8.0", "V7.6", true},
        {"V7.5", "V7.6", false}, {"V7.6.1", "V7.6", true}, {"V7.6.0", "V7.6", false}, {"V10", "V9.9", true},
        {"", "V7.6", false},     {"Vx", "V7.6", false},    {"V6.99", "V7.6", false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(IsNieuwereVersie(g.kandidaat, g.eigen), g.nieuwer) << g.kandidaat << " vs " << g.eigen;
}

TEST_F(UpdateCheck, FirstServerDownSecondUpOffersTheSecondServersInstallerForV710) {
    LoopbackHttp server2;
    server2.Serveer(kPad, {200, Versies("V7.10"), false});
    updateserver1 = LoopbackHttp::NiemandThuis();
    updateserver2 = server2.Adres() + "/";
    ui::Headless().scriptResult(ui::mrYes);
    Start();
    EXPECT_EQ(versiecheckresultaat, "gelukt");
    EXPECT_EQ(server2.Verzoeken(), (std::vector<std::string>{kPad}));
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Er is een nieuwe versie (V7.10) van Quorvane beschikbaar\r\rSneller rekenen\rNieuwe rapportage\r\r\r"
              "Wilt u dit installatie-bestand downloaden?\r");
    EXPECT_EQ(ui::Headless().lastMessage()->buttons, ui::mbYesNo);
    EXPECT_EQ(installaties_, (std::vector<std::string>{server2.Adres() + "/download/QuorvaneSetup.exe"}));
}

TEST_F(UpdateCheck, NoQuestionForTheSameVersionOrAnotherFileAndNoInstallerAfterNo) {
    struct Geval {
        const char* wat;
        std::string inhoud;
        int vragen;
    };
    const Geval gevallen[] = {
        {"the same version", Versies("V7.6"), 0},
        {"an older version", Versies("V7.5"), 0},
        {"another first line", "Andere versies:\r\nV9.0\r\n", 0},
        {"a newer version answered No", Versies("V7.7"), 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        LoopbackHttp server1;
        LoopbackHttp server2;
        server1.Serveer(kPad, {200, g.inhoud, false});
        updateserver1 = server1.Adres();
        updateserver2 = server2.Adres();
        ui::Headless().reset();
        ui::Headless().scriptResult(ui::mrNo);
        Start();
        EXPECT_EQ(versiecheckresultaat, "gelukt");
        EXPECT_EQ(ui::Headless().messageCount(), g.vragen);
        EXPECT_TRUE(server2.Verzoeken().empty()) << "the first server answered";
        EXPECT_TRUE(installaties_.empty());
        DestroyForms();
    }
}

TEST_F(UpdateCheck, AMissingFileOnTheFirstServerLeadsToTheSecond) {
    LoopbackHttp server1;
    LoopbackHttp server2;
    server2.Serveer(kPad, {200, Versies("V7.6"), false});
    updateserver1 = server1.Adres();
    updateserver2 = server2.Adres();
    Start();
    EXPECT_EQ(server1.Verzoeken(), (std::vector<std::string>{kPad})); // answered 404
    EXPECT_EQ(server2.Verzoeken(), (std::vector<std::string>{kPad}));
    EXPECT_EQ(versiecheckresultaat, "gelukt");
}

TEST_F(UpdateCheck, NoAnswerLetsStartUpContinueAfterItsWaitWhileTheQueueIsServed) {
    {
        LoopbackHttp server;
        server.Serveer(kPad, {200, "", true});
        updateserver1 = server.Adres();
        updateserver2 = server.Adres();
        downloadtimeouts = {10000, 10000}; // longer than the window waits
        bool bediend = false;
        ui::Application::Queue([&bediend] { bediend = true; });
        // The window waits its three seconds, no less; it goes on while the check still runs (its time-outs are
        // longer), so before the check would have ended.
        const double duur = Start();
        EXPECT_GE(duur, 2.9);
        EXPECT_TRUE(bediend);
        EXPECT_EQ(versiecheckresultaat, "");
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        EXPECT_EQ(test_internet::Running(), 1);
    }
    // The server gone, the thread fails at once and frees itself; the window takes no notice.
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return test_internet::Running() == 0; }, 10000));
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST_F(UpdateCheck, BothServersDownOrAnUnwritableTempFolderFailWithoutAWord) {
    updateserver1 = LoopbackHttp::NiemandThuis();
    updateserver2 = LoopbackHttp::NiemandThuis();
    // Known as failed when the start-up goes on: the refused connections end the check within the window's wait.
    Start();
    EXPECT_EQ(versiecheckresultaat, "mislukt");
    DestroyForms();

    LoopbackHttp server;
    server.Serveer(kPad, {200, Versies("V9.0"), false});
    updateserver1 = server.Adres();
    updateserver2.clear();
    ::setenv("TMPDIR", tmp_.file("geen/map").c_str(), 1);
    Start();
    EXPECT_EQ(versiecheckresultaat, "mislukt");
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST_F(UpdateCheck, ABuildThatNamesNoServerMakesNoCall) {
    Start();
    EXPECT_EQ(test_internet::Running(), 0);
    EXPECT_EQ(versiecheckresultaat, "");
}

} // namespace
} // namespace qvtest
