// The single-compartment input window: its controls and start values, the fields as the calculation's input, the
// input check's order and messages, the distance or height label, a calculation from the window, a series row handed
// to the main window, and the window closing itself when activated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nprvenster.h"
#include "calc/calcbrandnpr.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "forms/nprinvoer.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

// The tests work the window NPR through its controls, as a user would, and read the effect back
// from the controls, the headless message log and program globals such as ernstfout and
// reekstabel. Those globals outlive a click, so a test puts the ones it depends on in a known
// state first. NprInvoer turns the fields into the calculation's input; the input check guards
// both Button1 and the series buttons. A series runs on threads, so TearDown stops it and waits
// for them before the base class cleans up.
class SingleCompartmentWindow : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        InitDeclaratie();
        SelectNormVersion("NEN6068_2016", false); // window height and compartment height both at most 8 m
    }
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        // An EXPECT, not an ASSERT: if threads are still alive after 60000 ms the test fails, but
        // the base TearDown below still runs.
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 60000));
        ProgramForms::TearDown();
    }
    // With no message logged this gives an empty string, so a case that expects silence can
    // compare with "".
    static std::string LastMessage() {
        const auto* m = ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }
    // Finds an edit by its control name, so that a case table can name fields as text and survive
    // the forms being made anew. The list holds the seven input edits, not the two output ones.
    // Callers use the pointer at once, so a name in a table must be one of these seven.
    static ui::Edit* Veld(const std::string& naam) {
        for (ui::Edit* e : {&NPR->b_breed, &NPR->b_diep, &NPR->b_hoog, &NPR->o_breed, &NPR->o_hoog,
                            &NPR->o_tussenafstand, &NPR->veiligedit})
            if (e->name() == naam) return e;
        ADD_FAILURE() << naam;
        return nullptr;
    }
};

TEST_F(SingleCompartmentWindow, ControlsCaptionsAndStartValues) {
    const TNPR& w = *NPR;
    EXPECT_EQ(w.caption(), "NPR invoer");
    EXPECT_FALSE(w.visible());
    struct Veldwaarde {
        // References, not copies: the entries look at the live controls and are valid as long as
        // the window exists.
        const ui::Edit& veld;
        const ui::Label& label;
        std::string caption;
        std::string start;
    };
    // Captions are compared exactly, including the two spaces in "Hoogte  [m]" of Label15. The
    // radiation and status fields start empty because nothing has been calculated yet.
    for (const Veldwaarde& v :
         {Veldwaarde{w.b_breed, w.lblBreed, "Breedte [m]", "36"}, Veldwaarde{w.b_diep, w.lblDiep, "Diepte [m]", "18"},
          Veldwaarde{w.b_hoog, w.lblHoog, "Hoogte [m]", "4"}, Veldwaarde{w.o_breed, w.lblOBreed, "Breedte [m]", "2"},
          Veldwaarde{w.o_hoog, w.lblOHoog, "Hoogte [m]", "2"},
          Veldwaarde{w.o_tussenafstand, w.lblTussenafstand, "Tussenafstand [m]", "2"},
          Veldwaarde{w.veiligedit, w.Label15, "Hoogte  [m]", "1"},
          Veldwaarde{w.stralingedit, w.lblStraling, "Straling [kW/m2]", ""},
          Veldwaarde{w.statusedit, w.lblStatus, "Status berekening", ""}}) {
        EXPECT_EQ(v.veld.text(), v.start) << v.veld.name();
        EXPECT_EQ(v.label.caption(), v.caption) << v.veld.name();
    }
    struct Keuze {
        const ui::ComboBox& box;
        std::vector<std::string> items;
        std::string start;
    };
    // The order of the items counts as well as their text, because other tests choose by index:
    // index 4 of eisbox is "240", and index 0 of Industriebox is "Ja" although that box starts on
    // "Nee".
    for (const Keuze& k :
         {Keuze{w.ventilatiebox, {"Eenzijdig", "Tweezijdig"}, "Eenzijdig"},
          Keuze{w.brandtypebox, {"Volledige brand", "Gereduceerde brand"}, "Volledige brand"},
          Keuze{w.eisbox, {"20", "30", "60", "120", "240"}, "60"},
          Keuze{w.berekentypebox, {"Omhoog", "Tegenover"}, "Omhoog"}, Keuze{w.versiebox, {"1997", "2003"}, "1997"},
          Keuze{w.Industriebox, {"Ja", "Nee"}, "Nee"}, Keuze{w.opgaandbox, {"ja", "nee"}, "ja"}}) {
        EXPECT_EQ(k.box.items(), k.items) << k.box.name();
        EXPECT_EQ(k.box.text(), k.start) << k.box.name();
    }
    struct Knop {
        const ui::Button& knop;
        std::string caption;
        bool zichtbaar;
    };
    for (const Knop& k :
         {Knop{w.waardebtn, "Rekenwaarde", true}, Knop{w.veiligewaardebtn, "Veilige waarde", true},
          Knop{w.startbtn1, "Start", false}, Knop{w.stopbtn, "Stop", false}, Knop{w.Button1, "Button1", true}}) {
        EXPECT_EQ(k.knop.caption(), k.caption);
        EXPECT_EQ(k.knop.visible(), k.zichtbaar) << k.caption;
    }
    // Hidden, yet the input check test clicks it to run the check by itself, without starting a
    // calculation.
    EXPECT_FALSE(w.checkvalues.visible());
    // The Enter key's button at rest; while a series runs stopbtn takes this role over, which
    // StartHandsOneRowToTheSeries checks.
    EXPECT_TRUE(w.waardebtn.isDefault());
    EXPECT_EQ(w.veiligewaardebtn.width(), 9);
    EXPECT_EQ(w.veiligewaardebtn.height(), 9);
    ASSERT_EQ(w.mainMenu().count(), 1);
    EXPECT_EQ(w.Scherm1.caption(), "Scherm");
    for (const auto& [item, caption, toets] :
         {std::tuple{&w.d2, "Rekenscherm", ui::vk::F5}, std::tuple{&w.d1, "Ascii scherm", ui::vk::F6},
          std::tuple{&w.d3, "3D view", ui::vk::F7}}) {
        EXPECT_EQ(item->caption(), caption);
        EXPECT_EQ(item->shortCut(), ui::MakeShortCut(toets, 0)) << caption;
        EXPECT_EQ(item->parentItem(), &w.Scherm1);
    }
}

// Reads the input twice, first from the start values and then with each field and box changed, so
// a control that is ignored or mixed up with another shows as a wrong value.
TEST_F(SingleCompartmentWindow, FieldsFillTheCalculationInput) {
    TNPR& w = *NPR;
    // The start values.
    TNPRinvoer a = NprInvoer(w);
    // Exact comparison of doubles is fine here: these values and the later ones such as 12.5 and
    // 7.25 have an exact binary form.
    EXPECT_EQ(a.brandbreedte, 36.0);
    EXPECT_EQ(a.branddiepte, 18.0);
    EXPECT_EQ(a.brandhoogte, 4.0);
    // Counts from 1 while the box counts from 0: "Eenzijdig" at index 0 gives 1, "Tweezijdig" at
    // index 1 gives 2.
    EXPECT_EQ(a.ventilatie, 1);
    EXPECT_FALSE(a.gereduceerd);
    EXPECT_TRUE(a.omhoog);
    EXPECT_EQ(a.soort, "brandruimte");
    // The number in the chosen text, not its index: "60" stands at index 2 and gives 60.
    EXPECT_EQ(a.WBOeis, 60);
    EXPECT_EQ(a.NENversie, 1997);
    EXPECT_EQ(a.openingbreedte, 2.0);
    EXPECT_EQ(a.openinghoogte, 2.0);
    EXPECT_EQ(a.tussenafstand, 2.0);
    EXPECT_TRUE(a.opgaand);
    EXPECT_EQ(a.obsafstand, 1.0);

    // The other choice of every box; numbers with either decimal separator.
    os::SetDecimalSeparator(',');
    w.b_breed.setText("12,5");
    w.b_diep.setText("7.25");
    w.b_hoog.setText("3");
    w.o_breed.setText("1,5");
    w.o_hoog.setText("2.5");
    // An emptied field must read as 0, neither keeping the start value 2 nor stopping the
    // conversion.
    w.o_tussenafstand.setText("");
    w.veiligedit.setText("-4");
    for (ui::ComboBox* box : {&w.ventilatiebox, &w.brandtypebox, &w.berekentypebox, &w.versiebox, &w.opgaandbox})
        box->setItemIndex(1);
    w.Industriebox.setItemIndex(0);
    w.eisbox.setItemIndex(4);
    const TNPRinvoer b = NprInvoer(w);
    // The separator is a program-wide setting, so it goes back to the point as soon as the input
    // has been read; b already holds numbers and is not affected.
    os::SetDecimalSeparator('.');
    EXPECT_EQ(b.brandbreedte, 12.5);
    EXPECT_EQ(b.branddiepte, 7.25);
    EXPECT_EQ(b.brandhoogte, 3.0);
    EXPECT_EQ(b.ventilatie, 2);
    EXPECT_TRUE(b.gereduceerd);
    EXPECT_FALSE(b.omhoog);
    // "Ja" makes an industrial compartment; the fire models know the kind "industrie", not the text "ja".
    EXPECT_EQ(b.soort, "industrie");
    EXPECT_EQ(b.WBOeis, 240);
    EXPECT_EQ(b.NENversie, 2003);
    EXPECT_EQ(b.openingbreedte, 1.5);
    EXPECT_EQ(b.openinghoogte, 2.5);
    EXPECT_EQ(b.tussenafstand, 0.0);
    EXPECT_FALSE(b.opgaand);
    EXPECT_EQ(b.obsafstand, -4.0);
}

// Most failing cases hold two errors, the second belonging to a later check, so the single message
// proves the order. Ranges go first: b_breed, b_diep, b_hoog, o_breed, o_hoog, veiligedit,
// o_tussenafstand. Then comes the fit of the opening in the compartment: width, height, spacing.
TEST_F(SingleCompartmentWindow, InputCheckReportsTheFirstWrongFieldInOrder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> velden; // field name, text
        std::string melding;                                     // "" when the input passes
        std::string focus;
    };
    // Fields not named keep their start values, a compartment of 36 by 18 by 4 m. The last two
    // cases sit on either side of the spacing limit: 20 + 17 = 37 exceeds the width of 36, while
    // 20 + 16 = 36 just fits. The passing case also shows that -100 itself is allowed.
    const std::vector<Case> cases = {
        {{{"b_breed", "121"}, {"b_diep", "41"}}, "121 is niet toegestaan : groter dan 120", "b_breed"},
        {{{"b_diep", "41"}, {"b_hoog", "9"}}, "41 is niet toegestaan : groter dan 40", "b_diep"},
        {{{"b_hoog", "9"}, {"o_breed", "x"}}, "9 is niet toegestaan : groter dan 8", "b_hoog"},
        {{{"o_breed", "x"}, {"o_hoog", "9"}}, "x is geen correct getal....", "o_breed"},
        {{{"o_breed", "-1"}}, "-1 is niet toegestaan : kleiner dan 0", "o_breed"},
        {{{"o_breed", "0"}, {"o_hoog", "9"}}, "Openingbreedte moet groter dan 0 zijn", "o_breed"},
        {{{"o_breed", ""}}, "Openingbreedte moet groter dan 0 zijn", "o_breed"},
        {{{"o_hoog", "8.5"}, {"veiligedit", "101"}}, "8.5 is niet toegestaan : groter dan 8", "o_hoog"},
        {{{"veiligedit", "-101"}, {"o_tussenafstand", "121"}},
         "-101 is niet toegestaan : kleiner dan -100",
         "veiligedit"},
        {{{"o_tussenafstand", "121"}, {"o_breed", "40"}}, "121 is niet toegestaan : groter dan 120", "o_tussenafstand"},
        {{{"o_breed", "40"}, {"o_hoog", "5"}},
         "breedte gevelopening is groter dan breedte van de brandruimte",
         "o_breed"},
        {{{"o_hoog", "5"}, {"o_tussenafstand", "40"}},
         "hoogte gevelopening is groter dan de hoogte van de brandruimte",
         "o_hoog"},
        {{{"o_breed", "20"}, {"o_tussenafstand", "17"}},
         "tussenafstand tussen gevelopeningen is te groot voor de brandruimte",
         "o_tussenafstand"},
        {{{"o_breed", "20"}, {"o_tussenafstand", "16"}, {"veiligedit", "-100"}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.melding);
        // New forms bring back the start values, so no text of the previous case can cause or hide
        // an error. The norm version is then chosen again, since the 8 m height limits depend on
        // it.
        DestroyForms();
        CreateForms();
        SelectNormVersion("NEN6068_2016", false);
        ui::Headless().reset();
        // Must be cleared for each case: a failing case leaves it set, and the check does nothing
        // while it is set.
        ernstfout = false;
        for (const auto& [naam, tekst] : c.velden)
            Veld(naam)->setText(tekst);
        NPR->checkvalues.click();
        EXPECT_EQ(ernstfout, !c.melding.empty());
        EXPECT_EQ(ui::Headless().messageCount(), c.melding.empty() ? 0 : 1);
        EXPECT_EQ(LastMessage(), c.melding);
        if (!c.focus.empty()) {
            EXPECT_EQ(NPR->activeControl(), Veld(c.focus));
        }
    }
    // With an error already set the check does nothing.
    ui::Headless().reset();
    ernstfout = true;
    // 500 is over the limit of 120, so a check that did run would give a message.
    NPR->b_breed.setText("500");
    NPR->checkvalues.click();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST_F(SingleCompartmentWindow, Label15FollowsTheCalculationType) {
    TNPR& w = *NPR;
    // The box starts at index 0, so going to 1 first and then back to 0 makes both steps a real
    // change.
    for (const auto& [keuze, tekst] : {std::pair{1, "Afstand [m]"}, std::pair{0, "Hoogte  [m]"}}) {
        // Filled again in each round, otherwise the second round would find the field already
        // empty and prove nothing.
        w.stralingedit.setText("12.00");
        w.berekentypebox.select(keuze);
        EXPECT_EQ(w.Label15.caption(), tekst);
        EXPECT_EQ(w.stralingedit.text(), "");
    }
    // Any other input clears the result too.
    w.stralingedit.setText("12.00");
    w.o_hoog.setText("3");
    EXPECT_EQ(w.stralingedit.text(), "");
}

TEST_F(SingleCompartmentWindow, Button1CalculatesOnAModelOfItsOwn) {
    TNPR& w = *NPR;
    w.b_breed.setText("10");
    w.b_diep.setText("6");
    w.b_hoog.setText("3");
    w.berekentypebox.setItemIndex(1);
    w.veiligedit.setText("5");
    // The expected figure comes from a separate calculation on the same window input, so the test
    // needs no fixed number and follows changes in the fire model.
    auto draad = std::make_unique<calcbrandNPR>(NprInvoer(w));
    draad->Start();
    draad->WaitFor();
    ASSERT_TRUE(draad->rekenklaar());
    // Guards the comparison below: two results of zero would also agree.
    ASSERT_GT(draad->resultaat(), 1.0);

    w.Button1.click();
    EXPECT_EQ(w.stralingedit.text(), os::FormatFloat("00.00", draad->resultaat()));
    EXPECT_EQ(nrgevels, 0); // the main window's empty model
    EXPECT_EQ(nropeningen, 0);
    EXPECT_EQ(nrscenarios, 0);

    // No opening width: refused with a message, no result.
    w.o_breed.setText("0");
    w.o_tussenafstand.setText("0");
    w.Button1.click();
    EXPECT_EQ(LastMessage(), "Openingbreedte moet groter dan 0 zijn");
    EXPECT_EQ(w.stralingedit.text(), "");
}

TEST_F(SingleCompartmentWindow, StartHandsOneRowToTheSeries) {
    TNPR& w = *NPR;
    // A refused check leaves the series and the window as they were.
    w.o_breed.setText("0");
    // A marker in the cell that later receives the compartment width ("36"), so any write to the
    // row by a refused start is noticed.
    reekstabel[1][2] = "ongewijzigd";
    w.waardebtn.click();
    EXPECT_EQ(LastMessage(), "Openingbreedte moet groter dan 0 zijn");
    EXPECT_EQ(reekstabel[1][2], "ongewijzigd");
    EXPECT_TRUE(w.b_breed.enabled());
    EXPECT_FALSE(w.stopbtn.visible());

    // A changed model without a name: cancelling the save question keeps it and starts nothing.
    w.o_breed.setText("2.5");
    Form1->StringGrid0.setCell(1, 1, "mijn scenario");
    bestandgewijzigd = true;
    // The answer is queued before the click, because the save question is asked and answered while
    // the click is being handled.
    ui::Headless().scriptCancel();
    w.waardebtn.click();
    EXPECT_EQ(LastMessage(), "Bestand opslaan ?");
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "mijn scenario");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(reekstabel[1][2], "ongewijzigd");
    EXPECT_TRUE(w.b_breed.enabled());
    EXPECT_FALSE(w.stopbtn.visible());

    // Answering no drops the changed model unsaved and lets the series start, unlike the cancel
    // above.
    ui::Headless().scriptResult(ui::mrNo);
    w.berekentypebox.setItemIndex(1);
    w.versiebox.setItemIndex(1);
    w.brandtypebox.setItemIndex(1);
    w.ventilatiebox.setItemIndex(1);
    // Cleared first, so the true seen after the click must come from this button.
    zoekveiligewaarde = false;
    w.veiligewaardebtn.click();
    EXPECT_TRUE(zoekveiligewaarde);
    const Treeksrij& r = reekstabel[1];
    const std::vector<std::string> verwacht = {"opp", "36", "18", "4",  "ja", "60", "2",
                                               "2.5", "2",  "2",  "ja", "ja", "ja"};
    // The range is half open and skips cell 0: it takes cells 1 to 13, thirteen texts. Cell 2 is
    // the compartment width 36 and cell 8 the opening width 2.5 typed above.
    EXPECT_EQ(std::vector<std::string>(r.begin() + 1, r.begin() + 14), verwacht);
    EXPECT_EQ(r[24], "Nee");
    EXPECT_EQ(reeksgrootte, 1);
    EXPECT_EQ(w.Label15.caption(), "Afstand [m]");
    // Checked straight after the click, with no message processing in between, so the series
    // cannot yet have ended and unlocked the window.
    EXPECT_FALSE(w.b_breed.enabled());
    EXPECT_FALSE(w.waardebtn.enabled());
    EXPECT_FALSE(w.Scherm1.enabled());
    EXPECT_TRUE(w.stopbtn.visible());
    EXPECT_TRUE(w.stopbtn.isDefault());

    // Stopping has to undo the whole lock at once: fields, both start buttons and the menu come
    // back, and reeksloopt is false when the click returns.
    w.stopbtn.click();
    EXPECT_TRUE(w.b_breed.enabled());
    EXPECT_TRUE(w.waardebtn.enabled());
    EXPECT_TRUE(w.veiligewaardebtn.enabled());
    EXPECT_TRUE(w.Scherm1.enabled());
    EXPECT_FALSE(w.stopbtn.visible());
    EXPECT_FALSE(reeksloopt);
}

TEST_F(SingleCompartmentWindow, TheWindowClosesWhenActivated) {
    // The window starts hidden, so without this call the last check would pass whatever activate()
    // does.
    NPR->show();
    NPR->activate();
    EXPECT_FALSE(NPR->visible());
}

} // namespace
} // namespace qvtest
