// What a scenario's fire burns is one answer for the checks before a run, the checks of the run and the run: a fire
// in a sub-compartment ("#") burns its main compartment's windows and uses its patio, so an empty size or kind of
// those refuses the row as it refuses the fire in the main compartment. And a fire with nothing to burn says why:
// each cause the run met, with the windows it concerns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

const std::vector<std::string> kGeenRij(7);
const std::vector<std::string> kAlleenOordeelBrand = {"", "BUITEN TOEP. NORM !", "", "", "", "", ""};
// The result and the verdict of an input error (the compartment's figures beside them are the fire model's).
const std::vector<std::string> kInvoerfoutBrand = {"99.0", "Fouten in invoer; zie 3Dschermp"};
const std::string kSoortKeuze =
    "  is niet correct. Maak keuze uit:  industrie brandruimte brandruimte(2/3laags) vide patio dakopening";

// The row's result cells, the error list's lines and the error table's texts after a run.
struct BrandUitslag {
    std::vector<std::string> rij;
    std::vector<std::string> lijst;
    std::vector<std::string> tabel;
};

BrandUitslag LeesBrand() {
    BrandUitslag u;
    for (int k : {9, 10, 11, 12, 13, 14, 15})
        u.rij.push_back(Form1->StringGrid0.cell(k, 1));
    u.lijst = ErrorLines();
    for (int i = 1; i <= nrfouten; ++i)
        u.tabel.push_back(fouten[static_cast<std::size_t>(i)].tekst);
    return u;
}

enum class BrandModel { Doos, SubKant };

// The patio model with KANT#2, a sub-compartment of KANT's size, level and facades, as the fire of S01.
void TypeSubKant() {
    TypePatioModel(kPatioRingGesloten);
    SetRow(inputform->StringGrid3, 4,
           {"KANT#2", "20", "16", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
    Form1->StringGrid0.setCell(1, 1, "KANT#2");
}

struct BrandGeval {
    const char* wat;
    BrandModel model;
    std::function<void()> zet;
    bool alleenDraad;             // the run of the thread alone, without the checks before it (as a series run is)
    std::vector<std::string> rij; // the row's first cells
    std::vector<std::string> lijst;
    std::string tabel{}; // a text the error table holds; empty: not looked at
};

class WhatAFireBurns : public RunTest {
protected:
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        WaitForThreads();
        RunTest::TearDown();
    }
    BrandUitslag Reken(const BrandGeval& g) {
        if (g.model == BrandModel::Doos) {
            TypeOpenRingModel(kRingGesloten);
        } else {
            TypeSubKant();
        }
        g.zet();
        if (g.alleenDraad) {
            EnsureFoutform()->ListBox1.clear();
            Run(1, 1);
            return LeesBrand();
        }
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        Form1->rekenpunt1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        WaitForThreads();
        return LeesBrand();
    }
};

TEST_F(WhatAFireBurns, EachCaseGivesItsRowAndLines) {
    const std::string patioLeeg = "3#2#   KANT#P1.Soort      lege cel" + kSoortKeuze;
    const std::string geenBrand = "Geen brandende opening gevonden in ruimte Brand: ";
    const BrandGeval gevallen[] = {
        {"sub-compartment's fire, its main compartment's window's width empty",
         BrandModel::SubKant,
         [] { inputform->StringGrid1.setCell(4, 1, ""); },
         false,
         kGeenRij,
         {"1#1#   OK.B      lege cel  is geen correct getal"}},
        {"sub-compartment's fire, its main compartment's window's height empty",
         BrandModel::SubKant,
         [] { inputform->StringGrid1.setCell(5, 1, ""); },
         false,
         kGeenRij,
         {"1#1#   OK.H      lege cel  is geen correct getal"}},
        {"sub-compartment's fire, the patio's kind empty",
         BrandModel::SubKant,
         [] { inputform->StringGrid3.setCell(7, 2, ""); },
         false,
         kGeenRij,
         {patioLeeg}},
        {"sub-compartment's fire, the patio's kind empty, the run alone",
         BrandModel::SubKant,
         [] { inputform->StringGrid3.setCell(7, 2, ""); },
         true,
         kAlleenOordeelBrand,
         {patioLeeg}},
        {"the window closed by its strip",
         BrandModel::Doos,
         [] { inputform->StringGrid1.setCell(9, 1, "2"); },
         false,
         kInvoerfoutBrand,
         {},
         geenBrand + "opening OB is dicht door de brandwerende strook. Pas brandw/dicht aan"},
        {"the window outside the compartment",
         BrandModel::Doos,
         [] { inputform->StringGrid1.setCell(2, 1, "20"); },
         false,
         kInvoerfoutBrand,
         {"Opening OB valt (gedeeltelijk) buiten gevel Svan brandruimte Brand"},
         geenBrand + "opening OB ligt buiten de ruimte. Pas positie (re) van opening of gevels van ruimte aan"},
        {"no window at all",
         BrandModel::Doos,
         [] { inputform->StringGrid1.setCell(1, 1, ""); },
         false,
         kInvoerfoutBrand,
         {},
         geenBrand + "de ruimte heeft geen openingen. Koppel een gevelopening aan de ruimte"},
    };
    bool eerste = true;
    for (const BrandGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (!eerste) {
            TearDown();
            SetUp();
        }
        eerste = false;
        const BrandUitslag u = Reken(g);
        EXPECT_EQ(std::vector<std::string>(u.rij.begin(), u.rij.begin() + static_cast<std::ptrdiff_t>(g.rij.size())),
                  g.rij);
        EXPECT_EQ(u.lijst, g.lijst);
        if (!g.tabel.empty()) {
            EXPECT_EQ(std::count(u.tabel.begin(), u.tabel.end(), g.tabel), 1) << ::testing::PrintToString(u.tabel);
        }
    }
}

// The sub-compartment of the main compartment's size, level and facades burns what the main compartment burns, its
// patio taken off the floor: the row of the fire in KANT, "Ok".
TEST_F(WhatAFireBurns, ASubCompartmentOfTheMainCompartmentsSizeGivesItsRow) {
    const BrandGeval kant{"KANT", BrandModel::SubKant, [] { Form1->StringGrid0.setCell(1, 1, "KANT"); }, false, {}, {}};
    const BrandUitslag hoofd = Reken(kant);
    ASSERT_EQ(hoofd.rij[1], "Ok");
    EXPECT_EQ(hoofd.rij[6], "304.0");
    TearDown();
    SetUp();
    const BrandGeval sub{"KANT#2", BrandModel::SubKant, [] {}, false, {}, {}};
    const BrandUitslag u = Reken(sub);
    EXPECT_EQ(u.rij, hoofd.rij);
    EXPECT_EQ(u.lijst, std::vector<std::string>{});
}

} // namespace
} // namespace qvtest
