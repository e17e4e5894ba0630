// A run gives a number with "Ok" only for the model as typed: a fire-resistant strip taller than its window is
// refused as a width is, a finding of the conversion keeps its weight in every row, a single-sided strip that its
// fire takes back leaves the window's level as typed, and a window behind a semi-open opening does not feed the fire
// while the semi-open option is off. Each case is run twice and once more after the file is read again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "app/run_outcome.h"
#include "calc/run_fixture.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

ui::StringGrid& OpeningenStrook() {
    return inputform->StringGrid1;
}

enum class StrookModel { Straat, Lagen };
enum class StrookUitkomst {
    Geweigerd,  // no row gets a number; the list holds the one line
    BuitenNorm, // every row gets its number with "BUITEN TOEP. NORM !"; the list holds the one line
    AlsModel,   // the rows of the model made by `zoals` instead, with "Ok" and an empty list
};

struct StrookGeval {
    const char* wat;
    StrookModel model;
    std::function<void()> zet;
    StrookUitkomst uitkomst;
    std::string regel{};
    std::function<void()> zoals{};
};

class StripVerdicts : public RunTest {
protected:
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        WaitForThreads();
        RunTest::TearDown();
    }
    // The model typed and changed, saved and read back, run twice and once more after reading it again; the three
    // runs agree.
    RunUitslag Reken(StrookModel m, const std::function<void()>& zet) {
        TearDown();
        SetUp();
        if (m == StrookModel::Straat) {
            TypeOpenRingModel(kRingGesloten);
        } else {
            TypeTwoStoreyModel(kStoreyRingGesloten);
        }
        zet();
        WriteInputFile(pad_, false);
        EXPECT_TRUE(Form1->read_inputfile(pad_, false));
        const RunUitslag een = CtrlF9Uitslag();
        EXPECT_EQ(een, CtrlF9Uitslag()) << "a second run";
        EXPECT_TRUE(Form1->read_inputfile(pad_, false));
        EXPECT_EQ(een, CtrlF9Uitslag()) << "a run after reading the file again";
        return een;
    }

    TempDir dir_{"qv_stripverdicts"};
    std::string pad_ = dir_.file("model.npr");
};

// Column 9 ("brandw/dicht") of opening row r.
std::function<void()> Strook(int r, const std::string& tekst) {
    return [r, tekst] { OpeningenStrook().setCell(9, r, tekst); };
}

// The street model's fire window OB made a semi-open opening over most of Brand's facade S.
void GroteSemiOpening() {
    SetRow(OpeningenStrook(), 1, {"OB", "1", "0.2", "8", "3", "nee", "S", "Brand", "S", ""});
}

TEST_F(StripVerdicts, EachCaseGivesItsVerdictAndLines) {
    const std::string borstwering = " enkelzijdig brandwerend glas is alleen zinvol als borstwering";
    const std::vector<StrookGeval> gevallen = {
        // OB is 2 m high, O2 1.5 m.
        {"strip at the bottom taller than the fire's window", StrookModel::Straat, Strook(1, "2.1"),
         StrookUitkomst::Geweigerd, "Hoogte van opening OB is te klein "},
        {"strip at the top taller than the fire's window", StrookModel::Straat, Strook(1, "-2.1"),
         StrookUitkomst::Geweigerd, "Hoogte van opening OB is te klein "},
        {"single-sided strip taller than the fire's window", StrookModel::Straat, Strook(1, "#2.1"),
         StrookUitkomst::Geweigerd, "Hoogte van opening OB is te klein "},
        {"strip taller than the observed window", StrookModel::Straat, Strook(2, "1.6"), StrookUitkomst::Geweigerd,
         "Hoogte van opening O2 is te klein "},
        {"single-sided strip taller than the observed window", StrookModel::Straat, Strook(2, "#1.6"),
         StrookUitkomst::Geweigerd, "Hoogte van opening O2 is te klein "},
        {"strip as tall as the observed window: a closed window", StrookModel::Straat, Strook(2, "1.5"),
         StrookUitkomst::AlsModel, "", Strook(2, "1.5")},
        {"single-sided strip at the top of the fire's window", StrookModel::Straat, Strook(1, "#-0.3"),
         StrookUitkomst::BuitenNorm, "Opening OB" + borstwering},
        {"single-sided strip at the top of the observed window", StrookModel::Straat, Strook(2, "#-0.3"),
         StrookUitkomst::BuitenNorm, "Opening O2" + borstwering},
        {"single-sided strip over half a storey's window", StrookModel::Lagen, Strook(1, "#1.0"),
         StrookUitkomst::AlsModel, "", Strook(1, "#0.2")},
        {"single-sided strip of the fire's window, and a fire of the neighbour", StrookModel::Straat,
         [] {
             OpeningenStrook().setCell(9, 1, "#1.0");
             SetRow(Form1->StringGrid0, 2, {"S02", "Buur", "OB", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"},
                    0);
         },
         StrookUitkomst::AlsModel, "",
         [] {
             OpeningenStrook().setCell(9, 1, "#0.2");
             SetRow(Form1->StringGrid0, 2, {"S02", "Buur", "OB", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"},
                    0);
         }},
        {"a window wholly behind a semi-open opening", StrookModel::Straat,
         [] {
             GroteSemiOpening();
             SetRow(OpeningenStrook(), 3, {"O3", "3.5", "0.9", "3", "1.8", "nee", "S", "Brand", "", ""});
         },
         StrookUitkomst::AlsModel, "", GroteSemiOpening},
        {"a small window wholly behind a semi-open opening", StrookModel::Straat,
         [] {
             GroteSemiOpening();
             SetRow(OpeningenStrook(), 3, {"O3", "2", "1", "0.5", "0.5", "nee", "S", "Brand", "", ""});
         },
         StrookUitkomst::AlsModel, "", GroteSemiOpening},
    };
    for (const StrookGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const RunUitslag u = Reken(g.model, g.zet);
        ASSERT_FALSE(u.rijen.empty());
        switch (g.uitkomst) {
        case StrookUitkomst::Geweigerd:
            for (const auto& rij : u.rijen)
                EXPECT_EQ(rij, std::vector<std::string>(7)) << "no row of a refused run gets a number";
            EXPECT_EQ(u.lijst, std::vector<std::string>{g.regel});
            break;
        case StrookUitkomst::BuitenNorm:
            for (const auto& rij : u.rijen) {
                EXPECT_FALSE(rij[0].empty());
                EXPECT_NE(rij[0], "99.0");
                EXPECT_EQ(rij[1], "BUITEN TOEP. NORM !");
            }
            EXPECT_EQ(u.lijst, std::vector<std::string>{g.regel});
            break;
        case StrookUitkomst::AlsModel: {
            const RunUitslag zoals = Reken(g.model, g.zoals);
            EXPECT_EQ(u, zoals);
            for (const auto& rij : u.rijen)
                EXPECT_EQ(rij[1], "Ok");
            EXPECT_EQ(u.lijst, std::vector<std::string>{});
            break;
        }
        }
    }
}

} // namespace
} // namespace qvtest
