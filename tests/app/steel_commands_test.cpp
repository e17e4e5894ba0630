// The main window's steel research commands: the bar loop with its filter and its continuation at a run's end, the
// crossings of flames with the bars, and the three files of the bar table with their failures.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/storeyflows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "model/grids_fixture.h"
#include "model/staal.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schrijf(const std::string& pad, const std::string& inhoud) {
    std::ofstream(pad, std::ios::binary) << inhoud;
}

// Files of this process cannot grow past `bytes` while it lives: a write beyond fails half-way (EFBIG).
class BestandsLimiet {
public:
    explicit BestandsLimiet(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &oud_);
        vorige_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nieuw = oud_;
        nieuw.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &nieuw);
    }
    ~BestandsLimiet() {
        ::setrlimit(RLIMIT_FSIZE, &oud_);
        std::signal(SIGXFSZ, vorige_);
    }

private:
    rlimit oud_{};
    void (*vorige_)(int) = nullptr;
};

class SteelCommands : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        Leeg();
        // The loop's calculations are counted, not run.
        Form1->rekenpunt1.onClick = [this] { ++berekeningen_; };
    }
    void TearDown() override {
        Leeg();
        GridsTest::TearDown();
    }
    static void Leeg() {
        staalknopen = {};
        nrstaalknopen = 0;
        staalstaven = {};
        nrstaalregels = 0;
        staalknooptemp.fill(0.0);
        staallus = {};
        staalrijmodus = false;
    }
    std::vector<std::string> Meldingen() const {
        std::vector<std::string> m;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    // A bar inside the loop's box (X 53..86, top at or above 6.5, Z at or below 0).
    static void Staaf(int b, TVectorj p1 = {60, 7, -1}, TVectorj p2 = {61, 7, -1}) {
        staalstaven[static_cast<size_t>(b)].p1 = p1;
        staalstaven[static_cast<size_t>(b)].p2 = p2;
        nrstaalregels = std::max(nrstaalregels, b);
    }
    void Init(const std::string& eerste) {
        Form1->Edit2.setText(eerste);
        Form1->staalinit.click();
    }
    std::string Grid(int c) { return Form1->StringGrid0.cell(c, 1); }
    os::ScopedDecimalSeparator punt_{'.'};
    qvtest::TempDir dir_{"qv_steelcmd"};
    int berekeningen_ = 0;
};

TEST_F(SteelCommands, EveryControlIsHidden) {
    for (ui::Control* c :
         std::vector<ui::Control*>{&Form1->Button10, &Form1->Button11, &Form1->Button12, &Form1->Button13,
                                   &Form1->Button14, &Form1->staalrij, &Form1->CheckBox2, &Form1->Edit2})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_FALSE(Form1->Staalopwarming1.visible());
    EXPECT_EQ(Form1->staalrij.caption(), "staalaray");
}

TEST_F(SteelCommands, InitTakesTheFirstBarFromEdit2) {
    Init("zeven");
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"'zeven' is not a valid integer value"});
    EXPECT_EQ(staallus.eerstestaaf, 0);
    Init("7");
    EXPECT_EQ(Meldingen().back(), "Aanvangen met staaf :7");
    EXPECT_EQ(staallus.staaf, 7);
    EXPECT_EQ(staallus.hoekstap, -1);
    EXPECT_EQ(staallus.positie, 1);
}

TEST_F(SteelCommands, StartSkipsBarsOutsideTheBox) {
    // Each bar fails one side of the box; bar 6 is the first inside (on its edges).
    Staaf(1, {40, 7, -1}, {52.9, 7, -1}); // xmax below 53
    Staaf(2, {86.1, 7, -1}, {90, 7, -1}); // xmin above 86
    Staaf(3, {60, 6.4, -1}, {61, 6, -1}); // ymax below 6.5
    Staaf(4, {60, 7, 0.1}, {61, 7, 2});   // zmin above 0
    Staaf(5, {0, 0, 0}, {1, 0, 0});       // everything
    Staaf(6, {53, 6.5, 0}, {86, 6.5, 0}); // on the edges
    Init("1");
    Form1->staalstart.click();
    EXPECT_EQ(staallus.staaf, 6);
    EXPECT_EQ(Grid(2), "staal6");
    EXPECT_EQ(Grid(3), "Middenonder");
    EXPECT_EQ(Grid(7), "0.00");
    EXPECT_EQ(berekeningen_, 1);
    EXPECT_TRUE(Form1->edTime.text().ends_with(" s")) << Form1->edTime.text();
}

TEST_F(SteelCommands, TheLoopWalksAnglesPositionsAndBarsAndWritesAfterEachBar) {
    invoerbestand = dir_.file("model.npr");
    Staaf(1);
    Staaf(2);
    Init("1");
    staalvariant = true;
    Form1->staalrij.setChecked(true);
    EXPECT_TRUE(staalrijmodus);
    // Every run's end stores its value at the step that ran and starts the next step.
    Form1->staalstart.click();
    for (int stap = 1; stap < 24; ++stap) {
        Form1->StaalStapKlaar(100.0 + stap);
        if (stap == 8) {
            EXPECT_EQ(Grid(3), "Middenmidden");
            EXPECT_EQ(Grid(7), "0.00");
        }
        if (stap == 11) {
            EXPECT_EQ(Grid(7), "135.00");
        }
    }
    EXPECT_EQ(Grid(3), "Middenboven");
    EXPECT_EQ(Grid(7), "315.00");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("model.out")));
    Form1->StaalStapKlaar(124.0); // the last step of bar 1: bar 2 starts, the file is written
    EXPECT_EQ(Grid(2), "staal2");
    EXPECT_EQ(Grid(3), "Middenonder");
    EXPECT_EQ(berekeningen_, 25);
    // Run n ran at position (n - 1) / 8 + 1 and angle step (n - 1) % 8, stored at entry step + 1.
    EXPECT_EQ(staalstaven[1].waarden[1][1], 101.0);
    EXPECT_EQ(staalstaven[1].waarden[1][8], 108.0);
    EXPECT_EQ(staalstaven[1].waarden[2][1], 109.0);
    EXPECT_EQ(staalstaven[1].waarden[3][8], 124.0);
    const std::string uit = Lees(dir_.file("model.out"));
    EXPECT_EQ(uit.substr(0, uit.find("\r\n")), "1 1 101.000 102.000 103.000 104.000 105.000 106.000 107.000 108.000 0");
    // Stop ends the loop and unticks its box.
    Form1->Button6.click();
    EXPECT_FALSE(staalrijmodus);
    EXPECT_FALSE(Form1->staalrij.checked());
    Form1->StaalStapKlaar(1.0);
    EXPECT_EQ(berekeningen_, 25);
    EXPECT_TRUE(staalvariant);
}

TEST_F(SteelCommands, TheEndOfARunStartsTheNextStepOnlyInLoopMode) {
    Staaf(1);
    Init("1");
    Form1->staalstart.click();
    staalstaven[1].waarden[1][1] = 5.0;
    Form1->CalcFinished(); // the box is not ticked
    EXPECT_EQ(berekeningen_, 1);
    EXPECT_EQ(staalstaven[1].waarden[1][1], 5.0);
    Form1->staalrij.setChecked(true);
    Form1->CalcFinished(); // no thread ran: the searched value is 0
    EXPECT_EQ(berekeningen_, 2);
    EXPECT_EQ(staalstaven[1].waarden[1][1], 0.0);
    EXPECT_EQ(Grid(7), "45.00");
}

TEST_F(SteelCommands, StartWithoutBarsEndsTheLoopAtOnce) {
    Init("1");
    staalvariant = true;
    Form1->staalstart.click();
    EXPECT_FALSE(staalvariant);
    EXPECT_EQ(berekeningen_, 0);
    EXPECT_EQ(Grid(2), "");
}

TEST_F(SteelCommands, Straling2fileTakesTheModelFileNotTheCounterLine) {
    Staaf(1);
    staalstaven[1].waarden[2] = {0, 1, 2, 3, 4, 5, 6, 7, 8.0005};
    staalstaven[1].Tgas = 654.6;
    Form1->Button10.click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"Sla eerst het invoerbestand op (xxxx.npr) "});
    invoerbestand = dir_.file("model.npr");
    Form1->Edit12.setText("rij 3 van 10"); // the counter line of a run
    Form1->Button10.click();
    EXPECT_EQ(Lees(dir_.file("model.out")), "1 1 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 655\r\n"
                                            "1 2 1.000 2.000 3.000 4.000 5.000 6.000 7.000 8.001 655\r\n"
                                            "1 3 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 655\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("rij 3 van out")));
}

TEST_F(SteelCommands, EindresultFileRightAlignsElevenCharacterFields) {
    Staaf(1);
    Tstaalstaaf& s = staalstaven[1];
    s.knoop1 = 12, s.knoop2 = 3;
    staalknooptemp[12] = 410.0, staalknooptemp[3] = 15.0;
    s.Tgaseind1 = 650.5, s.Tgasmidden = 0.0, s.Tgaseind2 = 20.0, s.Tgas = 700.0;
    s.Tpluimeind1 = 100.0, s.Tpluimmidden = 10.0, s.Tpluimeind2 = 30.0, s.Tpluim = 250.0;
    s.waardengem = {0.0, 5.25, 0.5, 12.0};
    s.Tstaaleind1 = 300.0, s.Tstaalmidden = 310.0, s.Tstaaleind2 = 5.0, s.Tstaal = 320.0, s.knooptemp = 400.0;
    const std::string pad = dir_.file("eind.txt");
    ui::Headless().scriptFiles({pad});
    Form1->Button12.click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"gelukt"});
    // Below 20 written as 20 except the radiation; node 12 (410) above knooptemp (400) adds a ninth field.
    EXPECT_EQ(Lees(pad), "staafnr  pos  knoopnr  vlamtemp  pluimtemp straling  staaltemp  knooptemp\r\n"
                         "          1          1         12     650.50     100.00       5.25     300.00     410.00\r\n"
                         "          1          2          _      20.00      20.00       0.50     310.00     310.00\r\n"
                         "          1          3          3      20.00      30.00      12.00      20.00      20.00\r\n"
                         "          1          4          _     700.00     250.00     320.00     400.00     400.00"
                         "     410.00\r\n"
                         "\r\n");
    ui::Headless().reset();
    Form1->Button12.click(); // cancelled: nothing written, nothing said
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(SteelCommands, KnoopuitvoerKeepsEveryDigitOfANodeNumber) {
    Staaf(1);
    Staaf(2);
    Staaf(3);
    staalstaven[1].knoop1 = 99; // before the loop's first bar: not written
    staalstaven[2].knoop1 = 7, staalstaven[2].knoop2 = 1234;
    staalstaven[3].knoop1 = 5000, staalstaven[3].knoop2 = 45;
    staalknooptemp[7] = 10.0, staalknooptemp[1234] = 512.4, staalknooptemp[5000] = 30.0, staalknooptemp[45] = 40.0;
    staalstaven[2].Tstaalmidden = 250.0;
    staalstaven[3].Tstaalmidden = 0.0;
    Init("2");
    const std::string pad = dir_.file("knopen.txt");
    ui::Headless().scriptFiles({pad});
    Form1->Button13.click();
    EXPECT_EQ(Lees(pad), " staafnr  knoopnummers:begin/mid/eind Tbegin Tmid Teind Tmax\r\n"
                         "          2  007/mid/1234         20        250        512        512\r\n"
                         "          3  5000/mid/045         30         20         40         40\r\n");
    EXPECT_EQ(Meldingen().back(), "gelukt");
}

TEST_F(SteelCommands, AWriterThatFailsHalfWayKeepsTheOldFileAndSaysSo) {
    for (int b = 1; b <= 40; ++b)
        Staaf(b);
    invoerbestand = dir_.file("model.npr");
    const std::string oud = "de vorige inhoud\r\n";
    const struct {
        const char* naam;
        ui::Button& knop;
        bool dialoog;
    } schrijvers[] = {{"model.out", Form1->Button10, false},
                      {"eind.txt", Form1->Button12, true},
                      {"knopen.txt", Form1->Button13, true}};
    for (const auto& w : schrijvers) {
        SCOPED_TRACE(w.naam);
        const std::string pad = dir_.file(w.naam);
        Schrijf(pad, oud);
        ui::Headless().reset();
        if (w.dialoog) ui::Headless().scriptFiles({pad});
        {
            const BestandsLimiet limiet(512);
            w.knop.click();
        }
        EXPECT_EQ(Lees(pad), oud);
        const std::vector<std::string> m = Meldingen();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].starts_with("Het bestand " + pad + " kan niet worden geschreven")) << m[0];
        // Nothing of the new file is left beside it.
        int bestanden = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.path()))
            ++bestanden;
        EXPECT_EQ(bestanden, static_cast<int>(&w - schrijvers) + 1);
    }
}

TEST_F(SteelCommands, FlameCrossingsOfABar) {
    // Two horizontal flame facets 10 x 10 m at heights 0 and 0.5; a vertical bar of 2 m through both, at s = 0.5 and
    // u = 0.2: 700 and 900 degrees.
    openingen.resize(2);
    nropeningen = 1;
    TOpening& o = openingen[1];
    o.flaming = true;
    o.nrvlamvlak = 2;
    for (int f = 1; f <= 2; ++f) {
        TVlamvlak& v = o.Vlamvlakken[static_cast<size_t>(f)];
        const double z = f == 1 ? 0.0 : 0.5;
        v.a = {0, 0, z}, v.b = {10, 0, z}, v.c = {0, 10, z}, v.normaal = {0, 0, 1};
        v.vierkant = true;
        v.atemp = f == 1 ? 1073.0 : 1273.0;
        v.ctemp = v.atemp - 500.0;
    }
    Staaf(1, {5, 2, -1}, {5, 2, 1});
    // A bar of no length: nothing to cross, its values stay.
    Staaf(2, {5, 2, 0.2}, {5, 2, 0.2});
    staalstaven[2].Tgas = 123.0;
    staalstaven[2].Tgaseind1 = 77.0;
    // A slanted bar whose line meets the upper facet's plane beyond its edge (x = 10.5): one crossing only.
    Staaf(3, {8.5, 2, -0.5}, {10.5, 2, 0.5});
    Form1->vlamdoorsnijding1.click();
    const Tstaalstaaf& s = staalstaven[1];
    EXPECT_TRUE(s.vlamdoorsneden);
    // The crossings at -0.5 and -0.25 along the bar: the ends lie beyond them, the middle within.
    EXPECT_DOUBLE_EQ(s.Tgaseind1, 450.0);
    EXPECT_DOUBLE_EQ(s.Tgasmidden, 900.0);
    EXPECT_DOUBLE_EQ(s.Tgaseind2, 450.0);
    EXPECT_DOUBLE_EQ(s.Tgas, 900.0);
    EXPECT_EQ(staalstaven[2].Tgas, 123.0);
    EXPECT_EQ(staalstaven[2].Tgaseind1, 77.0);
    EXPECT_TRUE(staalstaven[3].vlamdoorsneden);
    EXPECT_EQ(staalstaven[3].Tgas, 0.0);
    EXPECT_EQ(staalstaven[3].Tgasmidden, 20.0);
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"staaf_3opening_1 aantalkeer = 1", "klaar"}));
}

TEST_F(SteelCommands, Button11PreparesARunWithoutStartingOne) {
    Form1->StringGrid0.setRowCount(200);
    Form1->StringGrid0.setSelection({1, 40, 3, 45});
    zoektolerantie = 0.5;
    eindmelding = "oud";
    Form1->Button11.click();
    EXPECT_TRUE(Form1->Button6.visible());
    EXPECT_EQ(zoektolerantie, 0.01);
    EXPECT_EQ(eindmelding, "");
    EXPECT_EQ(beginrij, 40);
    EXPECT_EQ(eindrij, 45);
    EXPECT_EQ(Form1->StringGrid0.topRow(), 40);
    EXPECT_FALSE(Form1->RekenenBezig());
}

TEST_F(SteelCommands, Button14ShowsTheTwoVidePressures) {
    Form1->Button14.click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{os::FormatFloat("0.0000000", DrukverschilVide(1, 1)) + " " +
                                                    os::FormatFloat("0.0000000", DrukverschilVide2(1, 1))});
}

} // namespace
