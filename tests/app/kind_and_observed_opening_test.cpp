// A compartment's kind as typed or pasted, and the size and place of the opening a scenario observes: a kind with a
// blank or a non-breaking space around it is the kind, and a value the run cannot use gives the row no number, only a
// refusal and one line in the error list that names the object and the fault.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr int kResultaatKolommen[] = {9, 10, 11, 12, 13, 14, 15};
const std::vector<std::string> kAlleenOordeel = {"", "BUITEN TOEP. NORM !", "", "", "", "", ""};
const std::vector<std::string> kLeeg = {"", "", "", "", "", "", ""};
const std::vector<std::string> kInvoerfout = {"99.0", "Fouten in invoer; zie 3Dschermp", "", "", "", "", ""};
const std::string kKeuze =
    "  is niet correct. Maak keuze uit:  industrie brandruimte brandruimte(2/3laags) vide patio dakopening";

enum class Model { Brand, Kant };
enum class Uitkomst {
    AlsTypeZonder, // the row and the error list of the model with `zonder` typed in the cell instead
    Geweigerd,     // the checks before the run refuse it: no row is calculated, the list holds the one line
    Oordeel,       // the row gets only the verdict, the list holds the one line
};

struct Rij {
    const char* wat;
    Model model;
    int grid; // 1 openings, 3 compartments
    int kolom;
    int rij;
    std::string tekst;
    Uitkomst uitkomst;
    std::string zonder{};  // AlsTypeZonder: the cell as meant
    std::string melding{}; // Geweigerd, Oordeel: the line
    std::string draad{};   // the line of the run itself, started without the checks before it (as a series run is);
                           // empty: not looked at
    std::vector<std::string> draadRij = kAlleenOordeel; // and the row it gives
};

struct Uitslag {
    std::vector<std::string> rij;
    std::vector<std::string> lijst;
};

class KindAndObservedOpening : public RunTest {
protected:
    void Typ(Model m) {
        if (m == Model::Brand) {
            TypeOpenRingModel(kRingGesloten);
        } else {
            TypePatioModel(kPatioRingGesloten);
        }
    }
    static ui::StringGrid& Grid(int g) { return g == 1 ? inputform->StringGrid1 : inputform->StringGrid3; }
    static Uitslag Lees() {
        Uitslag u;
        for (int k : kResultaatKolommen)
            u.rij.push_back(Cell(k, 1));
        u.lijst = ErrorLines();
        return u;
    }
    // F9 on row 1 as the user presses it, waited for.
    static Uitslag F9() {
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        Form1->rekenpunt1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        WaitForThreads();
        return Lees();
    }
    // The model afresh with the cell as given: F9, and the run of the thread alone.
    Uitslag Reken(const Rij& r, const std::string& tekst, bool alleenDraad) {
        TearDown();
        SetUp();
        Typ(r.model);
        Grid(r.grid).setCell(r.kolom, r.rij, tekst);
        if (!alleenDraad) return F9();
        EnsureFoutform()->ListBox1.clear();
        Run(1, 1);
        return Lees();
    }
};

TEST_F(KindAndObservedOpening, EachRowGivesItsNumberOrARefusalWithOneLine) {
    const std::string nbsp = "\xC2\xA0";
    const std::string patioLeeg = "3#2#   KANT#P1.Soort      lege cel" + kKeuze;
    const std::string kantoor = "3#1#   Brand.Soort       kantoor " + kKeuze;
    const std::string hoogte = "Hoogte van opening O2 is te klein ";
    const Rij rijen[] = {
        {"kind with a trailing blank", Model::Brand, 3, 7, 1, "brandruimte ", Uitkomst::AlsTypeZonder, "brandruimte"},
        {"kind with a non-breaking space", Model::Brand, 3, 7, 1, "brandruimte" + nbsp, Uitkomst::AlsTypeZonder,
         "brandruimte"},
        {"industry with a trailing blank", Model::Brand, 3, 7, 1, "industrie ", Uitkomst::AlsTypeZonder, "industrie"},
        {"patio with a trailing blank", Model::Kant, 3, 7, 2, "patio ", Uitkomst::AlsTypeZonder, "patio"},
        {"patio with a non-breaking space", Model::Kant, 3, 7, 2, nbsp + "Patio" + nbsp, Uitkomst::AlsTypeZonder,
         "patio"},
        {"patio without a kind", Model::Kant, 3, 7, 2, "", Uitkomst::Geweigerd, "", patioLeeg,
         "3#2#   KANT#P1.Soort      lege cel" + kKeuze},
        {"a kind the program does not know", Model::Brand, 3, 7, 1, "kantoor", Uitkomst::Geweigerd, "", kantoor,
         kantoor},
        {"observed opening's height below zero", Model::Brand, 1, 5, 2, "-1.8", Uitkomst::Geweigerd, "", hoogte, hoogte,
         kInvoerfout},
        {"observed opening's height left empty", Model::Brand, 1, 5, 2, "", Uitkomst::Geweigerd, "",
         "1#2#   O2.H      lege cel  is geen correct getal"},
        {"fire's window's width left empty", Model::Brand, 1, 4, 1, "", Uitkomst::Geweigerd, "",
         "1#1#   OB.B      lege cel  is geen correct getal"},
        {"observed opening 20 m along a facade of 10 m", Model::Brand, 1, 2, 2, "20", Uitkomst::Oordeel, "",
         "Opening O2valt buiten gevel B3 Pas positie opening aan!"},
        {"observed opening 10 m up a facade of 3 m", Model::Brand, 1, 3, 2, "10", Uitkomst::Oordeel, "",
         "Opening O2 steekt boven Buur  uit"},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        const Uitslag u = Reken(r, r.tekst, false);
        switch (r.uitkomst) {
        case Uitkomst::AlsTypeZonder: {
            const Uitslag ref = Reken(r, r.zonder, false);
            ASSERT_FALSE(ref.rij[0].empty()) << "the model as meant is calculated";
            EXPECT_EQ(u.rij, ref.rij);
            EXPECT_EQ(u.lijst, ref.lijst);
            break;
        }
        case Uitkomst::Geweigerd:
            EXPECT_EQ(u.rij, kLeeg);
            EXPECT_EQ(u.lijst, std::vector<std::string>{r.melding});
            break;
        case Uitkomst::Oordeel:
            EXPECT_EQ(u.rij, kAlleenOordeel);
            EXPECT_EQ(u.lijst, std::vector<std::string>{r.melding});
            break;
        }
        if (r.draad.empty()) continue;
        // A run that starts without the checks before it still gives the row no number.
        const Uitslag d = Reken(r, r.tekst, true);
        EXPECT_EQ(d.rij, r.draadRij);
        EXPECT_EQ(std::count(d.lijst.begin(), d.lijst.end(), r.draad), 1) << ::testing::PrintToString(d.lijst);
    }
}

// The kinds as meant give the numbers of the models: the patio is taken off KANT's floor, an industrial fire is
// outside the edition's scope.
TEST_F(KindAndObservedOpening, TheModelsAsMeant) {
    Typ(Model::Kant);
    const Uitslag kant = F9();
    EXPECT_EQ(kant.rij[1], "Ok");
    EXPECT_EQ(kant.rij[6], "304.0") << "320 m2 less the patio's 16";
    TearDown();
    SetUp();
    Typ(Model::Brand);
    const Uitslag brand = F9();
    EXPECT_EQ(brand.rij[1], "Ok");
    EXPECT_EQ(brand.lijst, std::vector<std::string>{});
    TearDown();
    SetUp();
    Typ(Model::Brand);
    Rooms().setCell(7, 1, "industrie");
    const Uitslag industrie = F9();
    EXPECT_FALSE(industrie.rij[0].empty());
    EXPECT_EQ(industrie.rij[1], "BUITEN TOEP. NORM !");
}

} // namespace
} // namespace qvtest
