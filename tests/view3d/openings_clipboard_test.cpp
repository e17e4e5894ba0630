// The openings clipboard: lines, words and numbers of the text, the check of a whole paste, and Ctrl+V in the 3D
// view writing rows, one undo step and the update, or refusing and writing nothing.
#include "view3d/klembordregels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/undo.h"
#include "model/fouten.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"
#include "view3d/toetsen.h"

namespace {

using namespace qv;

// A valid line that several tests share. On the 6 m facade K1 it runs from 1 to 2.2 m, clear of
// the model's opening that starts at 4 m, so any refusal of it comes from the situation under test
// and not from the text.
const std::string kPart = "re 1 omh 0.5 breed 1.2 hoog 1.5";

// ---- the text, without a window

TEST(OpeningsClipboardText, LinesEndAtCrLfOrCrLfAndStopAtAnEmptyLine) {
    struct Geval {
        const char* wat;
        std::string tekst;
        std::vector<std::string> regels;
    };
    // Two rules shape these rows. CR LF counts as one break; read as two, "re a\r\nre b" would
    // hold an empty line and stop after "re a". Blanks and breaks around the whole text go before
    // the splitting, or the row that starts with "  \r\n" would end at its blank first line and
    // give nothing.
    const Geval gevallen[] = {
        {"CR", "re a\rre b", {"re a", "re b"}},
        {"LF", "re a\nre b\n", {"re a", "re b"}},
        {"CR LF", "re a\r\nre b\r\n", {"re a", "re b"}},
        {"mixed", "re a\r\nre b\nre c\rre d", {"re a", "re b", "re c", "re d"}},
        {"empty line in the middle", "re a\rre b\r\rre c", {"re a", "re b"}},
        {"empty line between CR LF lines", "re a\r\n\r\nre c", {"re a"}},
        {"blank line in the middle", "re a\n   \nre c", {"re a"}},
        {"blanks and breaks around the text", "  \r\n re a \r\n ", {"re a"}},
        {"blank text", " \r\n\t", {}},
        {"empty text", "", {}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KlembordRegels(g.tekst), g.regels) << g.wat;
}

// Checks one line at a time: the keyword first, then the word count, then the numbers at words 2,
// 4, 6 and 8, then the sizes. "re1 omh 0.5 ..." has only seven words yet reports the keyword,
// which shows that the keyword is judged before the count.
TEST(OpeningsClipboardText, LineWordsAndNumbersInEitherSeparator) {
    struct Geval {
        const char* wat;
        char scheiding;
        std::string regel;
        KlembordFout fout;
        double r, o, b, h;
        std::string foutwoord;
    };
    // The filler words at places 3, 5 and 7 may be anything, and words after the eighth are
    // ignored. Only blanks part words, so "1.2\thoog" stays one word; the extra "x" in that row
    // brings the count back to eight, so the line fails on its number and not on its length. An
    // offset may be negative, as -0.5 shows, but width and height must be above 0.
    const Geval gevallen[] = {
        {"the example", '.', kPart, KlembordFout::Geen, 1, 0.5, 1.2, 1.5, ""},
        {"comma locale", ',', "re 1,25 omh 0,5 breed 1,2 hoog 1,5", KlembordFout::Geen, 1.25, 0.5, 1.2, 1.5, ""},
        {"comma locale reads a point too", ',', "re 1.25 omh 0,5 breed 1.2 hoog 1,5", KlembordFout::Geen, 1.25, 0.5,
         1.2, 1.5, ""},
        {"point locale refuses a comma", '.', "re 1 omh 0,5 breed 1.2 hoog 1.5", KlembordFout::Getal, 0, 0, 0, 0,
         "0,5"},
        {"blanks before and between, words after the eighth", '.', "   re  2   x -0.5 y 1  z 2 extra words",
         KlembordFout::Geen, 2, -0.5, 1, 2, ""},
        {"other filler words", '.', "re 3 a 0 b 1 c 1", KlembordFout::Geen, 3, 0, 1, 1, ""},
        {"capital Re", '.', "Re 1 omh 0.5 breed 1.2 hoog 1.5", KlembordFout::Sleutelwoord, 0, 0, 0, 0, ""},
        {"re glued to the number", '.', "re1 omh 0.5 breed 1.2 hoog 1.5", KlembordFout::Sleutelwoord, 0, 0, 0, 0, ""},
        {"seven words", '.', "re 1 omh 0.5 breed 1.2 hoog", KlembordFout::Onvolledig, 0, 0, 0, 0, ""},
        {"tab-separated number", '.', "re 1 omh 0.5 breed 1.2\thoog 1.5 x", KlembordFout::Getal, 0, 0, 0, 0,
         "1.2\thoog"},
        {"no number", '.', "re 1 omh laag breed 1.2 hoog 1.5", KlembordFout::Getal, 0, 0, 0, 0, "laag"},
        {"zero width", '.', "re 1 omh 0.5 breed 0 hoog 1.5", KlembordFout::Maat, 0, 0, 0, 0, ""},
        {"negative height", '.', "re 1 omh 0.5 breed 1 hoog -1.5", KlembordFout::Maat, 0, 0, 0, 0, ""},
    };
    for (const Geval& g : gevallen) {
        // Lives for one turn of the loop, so each row is read under its own separator.
        os::ScopedDecimalSeparator scheiding(g.scheiding);
        KlembordOpening o;
        // Compared in every row: it names the offending word for a bad number and must be empty
        // for every other result.
        std::string foutwoord;
        EXPECT_EQ(LeesKlembordRegel(g.regel, o, foutwoord), g.fout) << g.wat;
        EXPECT_EQ(foutwoord, g.foutwoord) << g.wat;
        // The zeros in the refused rows are fillers, not expected values, so the numbers are
        // compared only after a good read.
        if (g.fout != KlembordFout::Geen) continue;
        EXPECT_DOUBLE_EQ(o.rechts, g.r) << g.wat;
        EXPECT_DOUBLE_EQ(o.omhoog, g.o) << g.wat;
        EXPECT_DOUBLE_EQ(o.breed, g.b) << g.wat;
        EXPECT_DOUBLE_EQ(o.hoogte, g.h) << g.wat;
    }
}

// A line that starts past the facade's 6 m is not written but moved back by that length: 7 becomes
// 1.000 and 9.25 becomes 3.250, with three decimals in the current separator. Its other words stay
// as typed. Each overflow line starts with a blank, and a CR stands between lines but not after
// the last.
TEST(OpeningsClipboardText, LinesBeyondTheFacadeGoToTheOverflowShifted) {
    for (const char scheiding : {'.', ','}) {
        os::ScopedDecimalSeparator s(scheiding);
        const std::string komma = scheiding == ',' ? "," : ".";
        const std::string tekst = "re 2 omh 0" + komma + "5 breed 1 hoog 1\rre 7 omh 0" + komma +
                                  "6 breed 1 hoog 1\rre 9" + komma + "25 omh 0 breed 2 hoog 1";
        // With a null check there is no model to compare with, so only the lines themselves can
        // cause a refusal.
        const KlembordPlan plan = PlanKlembordPlakken(tekst, 6.0, nullptr);
        ASSERT_EQ(plan.fout, KlembordFout::Geen);
        ASSERT_EQ(plan.rijen.size(), 1u);
        // The row keeps the typed word "2", not a number formatted anew, and its line number
        // counts from 1.
        EXPECT_EQ(plan.rijen[0].rechtsTekst, "2");
        EXPECT_EQ(plan.rijen[0].regel, 1);
        EXPECT_EQ(plan.aantalOverloop, 2);
        EXPECT_EQ(plan.overloop, " re 1" + komma + "000 omh 0" + komma + "6 breed 1 hoog 1\r re 3" + komma +
                                     "250 omh 0 breed 2 hoog 1");
        // The overflow reads back as a paste of its own.
        const KlembordPlan terug = PlanKlembordPlakken(plan.overloop, 6.0, nullptr);
        EXPECT_EQ(terug.fout, KlembordFout::Geen);
        // At 1 and 3 m both shifted lines now start within 6 m, so a second round leaves no
        // overflow. The leading blanks do no harm, since the line reader skips them.
        EXPECT_EQ(terug.rijen.size(), 2u);
    }
}

TEST(OpeningsClipboardText, AnyFaultyLineRefusesTheWholePasteAndIsNamed) {
    os::ScopedDecimalSeparator s('.');
    // The model holds an opening from 4 to 5 m along, 0.5 to 1.7 m up.
    const auto model = [](const KlembordOpening& o) {
        // Two rectangles overlap only when they do so both along and up. The 1e-12 margin lets
        // touching edges pass: an opening starting at 5 gives 5 + 1e-12 < 5, which is false. The
        // line at 4.5, 1 m up and 1 by 1 m, meets all four conditions.
        return o.rechts + 1e-12 < 5.0 && 4.0 + 1e-12 < o.rechts + o.breed && o.omhoog + 1e-12 < 1.7 &&
               0.5 + 1e-12 < o.omhoog + o.hoogte;
    };
    // The field regel is the refused line, counted from 1, and andere is the earlier line it
    // collides with. Both are 0 where no such line exists, as for an empty text.
    struct Geval {
        const char* wat;
        std::string tekst;
        KlembordFout fout;
        int regel, andere;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"bad third line", "re 0 omh 0 breed 1 hoog 1\rre 1.5 omh 0 breed 1 hoog 1\rRe 3 omh 0 breed 1 hoog 1",
         KlembordFout::Sleutelwoord, 3, 0, "Regel 3 van het klembord begint niet met \"re\": er is niets geplakt."},
        {"number on line 2", "re 0 omh 0 breed 1 hoog 1\nre 2 omh 0 breed 1m hoog 1", KlembordFout::Getal, 2, 0,
         "Regel 2 van het klembord: \"1m\" is geen correct getal: er is niets geplakt."},
        {"short line 2", "re 0 omh 0 breed 1 hoog 1\nre 2 omh 0", KlembordFout::Onvolledig, 2, 0,
         "Regel 2 van het klembord is onvolledig (verwacht: re <positie> omh <hoogte> breed <breedte> hoog <hoogte>)"
         ": er is niets geplakt."},
        {"zero height", "re 0 omh 0 breed 1 hoog 0", KlembordFout::Maat, 1, 0,
         "Regel 1 van het klembord: breedte en hoogte moeten groter dan 0 zijn: er is niets geplakt."},
        {"overlap with the model", "re 0 omh 0 breed 1 hoog 1\rre 4.5 omh 1 breed 1 hoog 1", KlembordFout::OverlapModel,
         2, 0,
         " Nieuwe gevelopening[en] overlappen met bestaande openingen...\rRegel 2 van het klembord overlapt een "
         "bestaande opening: er is niets geplakt."},
        {"overlap between lines", "re 0 omh 0 breed 1 hoog 1\rre 1 omh 0 breed 1 hoog 1\rre 0.5 omh 0.5 breed 1 hoog 1",
         KlembordFout::OverlapRegel, 3, 1,
         " Nieuwe gevelopening[en] overlappen met bestaande openingen...\rRegel 3 van het klembord overlapt regel 1: "
         "er is niets geplakt."},
        {"a bad overflow line refuses too", "re 0 omh 0 breed 1 hoog 1\rre 8 omh 0 breed x hoog 1", KlembordFout::Getal,
         2, 0, "Regel 2 van het klembord: \"x\" is geen correct getal: er is niets geplakt."},
        {"empty", " \r\n", KlembordFout::Leeg, 0, 0, "  Geen gegevens beschikbaar voor plakken !!"},
    };
    for (const Geval& g : gevallen) {
        const KlembordPlan plan = PlanKlembordPlakken(g.tekst, 6.0, model);
        EXPECT_EQ(plan.fout, g.fout) << g.wat;
        EXPECT_EQ(plan.foutregel, g.regel) << g.wat;
        EXPECT_EQ(plan.andereregel, g.andere) << g.wat;
        // Good lines before the faulty one must not remain in the plan, or a caller could write
        // half a paste.
        EXPECT_TRUE(plan.rijen.empty()) << g.wat;
        EXPECT_EQ(KlembordMelding(plan), g.melding) << g.wat;
    }
    // Touching edges, an overflow line over a written one, and a line beside the model's opening are no overlaps.
    const KlembordPlan goed = PlanKlembordPlakken(
        "re 0 omh 0 breed 1 hoog 1\rre 1 omh 0 breed 1 hoog 1\rre 0 omh 1 breed 2 hoog 1\rre 6.5 omh 0 breed 1 hoog 1\r"
        "re 7 omh 0 breed 1 hoog 1\rre 5 omh 0.5 breed 1 hoog 1",
        6.0, model);
    EXPECT_EQ(goed.fout, KlembordFout::Geen);
    // Rows at 0, 1, 0 and 5 m are written. The lines at 6.5 and 7 m overlap each other from 7 to
    // 7.5 m and are still accepted, because both go to the overflow. The line at 5 m starts
    // exactly where the model's opening ends.
    EXPECT_EQ(goed.rijen.size(), 4u);
    EXPECT_EQ(goed.aantalOverloop, 2);
}

// ---- Ctrl+V in the 3D view

// A 6 x 4 m compartment K (level 0, 3 m high) with facades K1..K4 and the opening O1 on K1 from 4 to 5 m along, 0.5
// to 1.7 m up; a compartment L one storey up behind the same facades, and a 3 m facade V without a compartment.
class OpeningsClipboard : public qvtest::SceneTest {
protected:
    // The order matters. The grid rows come first, Update turns them into the model, and only then
    // is the input step stored, so that an undo after a paste has this state to return to. The
    // messages are cleared last of these, so that a test counts only its own.
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
        Facade(1, {"K1", "0", "0", "6", "0", "6", "90", "0", ""});
        Facade(2, {"K2", "6", "0", "6", "4", "6", "90", "0", ""});
        Facade(3, {"K3", "6", "4", "0", "4", "6", "90", "0", ""});
        Facade(4, {"K4", "0", "4", "0", "0", "6", "90", "0", ""});
        Facade(5, {"V", "20", "0", "23", "0", "3", "90", "0", ""});
        Room(1, {"K", "6", "4", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
        Room(2, {"L", "6", "4", "3", "nee", "3", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
        Opening(1, {"O1", "4", "0.5", "1", "1.2", "nee", "K1", "K", "", ""});
        Update();
        BewaarInvoerStap(true);
        ui::Headless().reset();
        V().Edit1.setFocus();
        Wijs("K1", 1.0);
    }
    // The clipboard and the decimal separator are shared by the whole process, so a leftover text
    // or the comma of one test would reach the next.
    void TearDown() override {
        ui::Clipboard::clear();
        os::SetDecimalSeparator('.');
        SceneTest::TearDown();
    }
    // Sets the pick result directly instead of moving a pointer over the view. The opening flag
    // stays false even when the name given is that of an opening, so such a case rests on the name
    // alone.
    static void Wijs(const std::string& naam, double omhoog) {
        gekozengevel = naam;
        muisisopening = false;
        muisomhoog = omhoog;
    }
    // Replaces the clipboard text and sends the key through the window's own dispatch, so the
    // whole path from shortcut to update runs. Undo in the next helper goes in as a key press with
    // the control character instead of a key down.
    void CtrlV(const std::string& tekst) {
        ui::Clipboard::setAsText(tekst);
        ui::KeyEvent e{'V', ui::ssCtrl, false};
        V().dispatchKeyDown(e);
    }
    void Ongedaan() {
        ui::KeyPressEvent e{qv::CtrlZ, false};
        V().dispatchKeyPress(e);
    }
    // Column 0 is left out, so index 0 of the result is the name in column 1, index 6 the facade
    // and index 7 the compartment.
    static std::vector<std::string> Rij(int r) {
        std::vector<std::string> cellen;
        for (int c = 1; c <= 9; ++c)
            cellen.push_back(inputform->StringGrid1.cell(c, r));
        return cellen;
    }
    // Takes every row including the header, so comparing two of these also catches a change in the
    // number of rows.
    static std::vector<std::vector<std::string>> Grid() {
        std::vector<std::vector<std::string>> rijen;
        for (int r = 0; r < inputform->StringGrid1.rowCount(); ++r)
            rijen.push_back(Rij(r));
        return rijen;
    }
    // Openings count from 1, so an index of 0 or less means not found and gives null. The pointer
    // goes into the model's own list; look it up again after a paste or an undo, which may rebuild
    // that list. This overload would hide the base class's row-filling Opening, hence the using
    // declaration below.
    static const TOpening* Opening(const std::string& naam) {
        const int i = FindOpeningByName(naam);
        return i > 0 ? &openingen[static_cast<size_t>(i)] : nullptr;
    }
    // Gives an empty text when no message was shown, so a comparison fails plainly instead of
    // reading through null.
    static std::string LaatsteMelding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : "";
    }
    using SceneTest::Opening;
};

TEST_F(OpeningsClipboard, TheExampleLineWritesOneRowAndOneUndoStep) {
    const int stap = undopositie;
    const int rijen = inputform->StringGrid1.rowCount();
    CtrlV(kPart);
    // One empty row below O1; the name skips O1, which the model holds.
    EXPECT_EQ(Rij(3), (std::vector<std::string>{"O2", "1", "0.5", "1.2", "1.5", "ja", "K1", "K", ""}));
    EXPECT_EQ(Rij(2), std::vector<std::string>(9));
    // Row 3 is written and row 4 follows it empty, which takes five rows counting the header. A
    // grid that was already longer keeps its length.
    EXPECT_EQ(inputform->StringGrid1.rowCount(), std::max(rijen, 5));
    const TOpening* o = Opening("O2");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->g_name, "K1");
    EXPECT_EQ(o->b_name, "K");
    EXPECT_DOUBLE_EQ(o->rechts, 1.0);
    EXPECT_DOUBLE_EQ(o->omhoog, 0.5);
    EXPECT_DOUBLE_EQ(o->breed, 1.2);
    EXPECT_DOUBLE_EQ(o->hoogte, 1.5);
    EXPECT_EQ(nropeningen, 2);
    // The step just made is also the newest, so there is nothing left to redo after a paste.
    EXPECT_EQ(undonieuwste, undopositie);
    EXPECT_NE(undopositie, stap);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(laatstegrid, "stringgrid1");
    EXPECT_FALSE(invoergewijzigd); // the update converted the grids
    // Every line was used and none overflowed, so the clipboard is emptied; a second Ctrl+V would
    // find no text.
    EXPECT_FALSE(ui::Clipboard::hasText());
    EXPECT_EQ(ui::Headless().messageCount(), 0);

    // One undo must take back the row, the model's opening and the undo position together. Were
    // the paste stored as several steps, O2 or a changed position would be left here.
    Ongedaan();
    EXPECT_EQ(undopositie, stap);
    EXPECT_EQ(Rij(3), std::vector<std::string>(9));
    EXPECT_EQ(Opening("O2"), nullptr);
    EXPECT_EQ(nropeningen, 1);
    ASSERT_NE(Opening("O1"), nullptr);
}

TEST_F(OpeningsClipboard, CommaLocaleWritesTheWordsAsTyped) {
    os::SetDecimalSeparator(',');
    CtrlV("re 1,5 omh 0,25 breed 1.2 hoog 1,5");
    // The cells hold the typed words, so "1.2" keeps its point next to the commas. The model still
    // receives 1.2, because the comma locale reads both.
    EXPECT_EQ(Rij(3), (std::vector<std::string>{"O2", "1,5", "0,25", "1.2", "1,5", "ja", "K1", "K", ""}));
    const TOpening* o = Opening("O2");
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->rechts, 1.5);
    EXPECT_DOUBLE_EQ(o->omhoog, 0.25);
    EXPECT_DOUBLE_EQ(o->breed, 1.2);
    EXPECT_DOUBLE_EQ(o->hoogte, 1.5);
}

TEST_F(OpeningsClipboard, LfAndCrLfTextsPasteEveryLine) {
    for (const std::string eind : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(eind == "\n" ? "LF" : eind == "\r" ? "CR" : "CR LF");
        // The undo at the end of each turn makes the loop work: it frees row 3 and the name O2, so
        // the next line ending starts from the same grid.
        const int stap = undopositie;
        CtrlV("re 0.5 omh 0 breed 1 hoog 1" + eind + "re 2 omh 0 breed 1 hoog 1" + eind);
        EXPECT_EQ(Rij(3)[1], "0.5");
        EXPECT_EQ(Rij(4)[1], "2");
        EXPECT_NE(Opening("O2"), nullptr);
        EXPECT_NE(Opening("O3"), nullptr);
        Ongedaan();
        EXPECT_EQ(undopositie, stap);
        EXPECT_EQ(nropeningen, 1);
    }
}

TEST_F(OpeningsClipboard, OverflowGoesBackOnTheClipboardAndPastesIntoTheNextFacade) {
    CtrlV("re 2 omh 0.5 breed 1 hoog 1\rre 7 omh 0.5 breed 1 hoog 1\rre 9 omh 0.5 breed 1 hoog 1");
    // On the 6 m facade 7 becomes 1.000 and 9 becomes 3.000. Only the line at 2 m is written,
    // which is why row 4 stays empty below.
    EXPECT_EQ(ui::Clipboard::asText(), " re 1.000 omh 0.5 breed 1 hoog 1\r re 3.000 omh 0.5 breed 1 hoog 1");
    EXPECT_EQ(V().Panel1.caption(),
              " De 2 buiten de gevel vallende gevelopeningen staan klaar om in de aansluitende [evenwijdige] gevel te "
              "plakken..");
    EXPECT_EQ(LaatsteMelding(),
              "De 2 buiten de gevel vallende gevelopeningen staan klaar \rom in aansluitende [evenwijdige] gevel te "
              "plakken..");
    EXPECT_EQ(Rij(3)[0], "O2");
    EXPECT_EQ(Rij(4), std::vector<std::string>(9));
    // Taken after the first paste, so the undo further down must take back the second paste alone
    // and leave O2 in place.
    const int stap = undopositie;

    // The second paste, onto the facade that continues this one, takes the overflow.
    Wijs("K2", 1.0);
    CtrlV(ui::Clipboard::asText());
    // O2 stands in row 3 and row 4 is the empty separator, so the second block starts at row 5. K2
    // is 4 m long and the line at 3.000 starts within it, so nothing overflows again and the
    // clipboard ends empty.
    EXPECT_EQ(Rij(5), (std::vector<std::string>{"O3", "1.000", "0.5", "1", "1", "ja", "K2", "K", ""}));
    EXPECT_EQ(Rij(6)[0], "O4");
    EXPECT_EQ(Rij(6)[1], "3.000");
    ASSERT_NE(Opening("O4"), nullptr);
    EXPECT_EQ(Opening("O4")->g_name, "K2");
    EXPECT_FALSE(ui::Clipboard::hasText());
    Ongedaan();
    EXPECT_EQ(undopositie, stap);
    EXPECT_EQ(Rij(5), std::vector<std::string>(9));
    EXPECT_NE(Opening("O2"), nullptr);
    EXPECT_EQ(Opening("O3"), nullptr);
}

TEST_F(OpeningsClipboard, TheGridGrowsByTheRowsWrittenOnly) {
    // Four rows are numbered 0 to 3, so the second line of the paste has no row until the grid
    // grows.
    inputform->StringGrid1.setRowCount(4);
    CtrlV("re 0 omh 0 breed 1 hoog 1\nre 2 omh 0 breed 1 hoog 1");
    // Rows 3 and 4 written, one empty row after them.
    EXPECT_EQ(inputform->StringGrid1.rowCount(), 6);
    // Row 5 stays empty as the separator, row 6 takes O4 and row 7 is the new empty last row,
    // which makes eight.
    CtrlV("re 0 omh 1.5 breed 1 hoog 1");
    EXPECT_EQ(Rij(6)[0], "O4");
    EXPECT_EQ(inputform->StringGrid1.rowCount(), 8);
    // A grid with room to spare keeps its size.
    inputform->StringGrid1.setRowCount(40);
    CtrlV("re 2 omh 1.5 breed 1 hoog 1");
    EXPECT_EQ(Rij(8)[0], "O5");
    EXPECT_EQ(inputform->StringGrid1.rowCount(), 40);
}

TEST_F(OpeningsClipboard, RefusedPastesWriteNothingAndNameTheLine) {
    struct Geval {
        const char* wat;
        std::string tekst;
        std::string status;
        std::string melding;
    };
    // The status text is general while the message names the line; for overlaps the message opens
    // with the status text itself. The comma in "1,2" is refused because SetUp chose the point as
    // separator.
    const Geval gevallen[] = {
        {"Re with a capital", "Re 1 omh 0.5 breed 1.2 hoog 1.5", "  Geen correcte gegevens beschikbaar voor plakken !!",
         "Regel 1 van het klembord begint niet met \"re\": er is niets geplakt."},
        {"a bad third line", "re 0 omh 0 breed 1 hoog 1\rre 2 omh 0 breed 1 hoog 1\rre 3 omh 0 breed 1",
         "  Geen correcte gegevens beschikbaar voor plakken !!",
         "Regel 3 van het klembord is onvolledig (verwacht: re <positie> omh <hoogte> breed <breedte> hoog <hoogte>): "
         "er is niets geplakt."},
        {"a number that is none", "re 0 omh 0 breed 1 hoog 1\rre 2 omh 0 breed 1,2 hoog 1",
         "  Geen correcte gegevens beschikbaar voor plakken !!",
         "Regel 2 van het klembord: \"1,2\" is geen correct getal: er is niets geplakt."},
        {"overlap with the model", "re 0 omh 0 breed 1 hoog 1\rre 3.5 omh 1 breed 1 hoog 1",
         " Nieuwe gevelopening[en] overlappen met bestaande openingen...",
         " Nieuwe gevelopening[en] overlappen met bestaande openingen...\rRegel 2 van het klembord overlapt een "
         "bestaande opening: er is niets geplakt."},
        {"overlap between lines", "re 0 omh 0 breed 1 hoog 1\rre 2 omh 0 breed 1 hoog 1\rre 2.5 omh 0.5 breed 1 hoog 1",
         " Nieuwe gevelopening[en] overlappen met bestaande openingen...",
         " Nieuwe gevelopening[en] overlappen met bestaande openingen...\rRegel 3 van het klembord overlapt regel 2: "
         "er is niets geplakt."},
    };
    const auto grid = Grid();
    const int stap = undopositie;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Messages and the changed flag are reset for each row, or a result of the row before
        // could pass for this one.
        ui::Headless().reset();
        bestandgewijzigd = false;
        CtrlV(g.tekst);
        EXPECT_EQ(Grid(), grid);
        EXPECT_EQ(nropeningen, 1);
        EXPECT_EQ(undopositie, stap);
        EXPECT_FALSE(bestandgewijzigd);
        // A refused text stays on the clipboard as it was, so the user can correct it and paste
        // again.
        EXPECT_EQ(ui::Clipboard::asText(), g.tekst);
        EXPECT_EQ(V().Panel1.caption(), g.status);
        EXPECT_EQ(V().Panel1.color(), ui::clRed);
        EXPECT_EQ(LaatsteMelding(), g.melding);
    }
}

TEST_F(OpeningsClipboard, NoTextOrNoCompartmentAtThePointerWritesNothing) {
    const auto grid = Grid();
    const int stap = undopositie;
    CtrlV(" \r\n");
    EXPECT_EQ(V().Panel1.caption(), "  Geen gegevens beschikbaar voor plakken !!");
    EXPECT_EQ(V().Panel1.color(), ui::clRed);
    const std::string geen = " is op dit nivo niet aan een brandruimte gekoppeld.\rKoppel eerst deze gevel aan de "
                             "gewenste brandruimte op dit nivo, en voeg daarna ramen toe !";
    struct Geval {
        const char* wat;
        std::string naam;
        double omhoog;
    };
    // K reaches from 0 to 3 m and L from 3 to 6 m. A height of 6.5 lies above both, and 0.0 shows
    // that the floor itself does not belong to the storey. V appears in no compartment's facade
    // list, and O1 is the name of an opening, not of a facade.
    const Geval gevallen[] = {{"above every storey", "K1", 6.5},
                              {"at the floor of K", "K1", 0.0},
                              {"on an opening", "O1", 1.0},
                              {"a facade of no compartment", "V", 1.0}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Wijs(g.naam, g.omhoog);
        CtrlV(kPart);
        EXPECT_EQ(LaatsteMelding(), "De geselecteerde gevel " + g.naam + geen);
        EXPECT_EQ(ui::Clipboard::asText(), kPart);
    }
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(undopositie, stap);
    // One storey up the same facade lies compartment L.
    Wijs("K1", 4.0);
    CtrlV(kPart);
    // Index 7 is the compartment cell. At 4 m the pointer lies between 3 and 6 m, so the height
    // alone picks L over K on the same facade.
    EXPECT_EQ(Rij(3)[7], "L");
}

TEST_F(OpeningsClipboard, NothingIsConvertedOrWrittenWhileACalculationRuns) {
    const auto grid = Grid();
    // Makes an early conversion visible: had Ctrl+V converted the grids before looking at the
    // running calculation, the model would hold Q1 instead of O1.
    inputform->StringGrid1.setCell(1, 1, "Q1"); // typed, not yet converted
    rekenthreadactief = true;
    CtrlV(kPart);
    // Cleared before the checks, so a failing one cannot leave the flag set for later tests.
    rekenthreadactief = false;
    EXPECT_EQ(V().Panel1.caption(), "  Plakken is niet mogelijk zolang een berekening loopt !!");
    EXPECT_EQ(ui::Clipboard::asText(), kPart);
    EXPECT_NE(Opening("O1"), nullptr);
    EXPECT_EQ(Opening("Q1"), nullptr);
    // Puts the typed name back, so that the comparison with the grid taken at the start shows only
    // what the paste did.
    inputform->StringGrid1.setCell(1, 1, "O1");
    EXPECT_EQ(Grid(), grid);
}

TEST_F(OpeningsClipboard, OnlyLinesBeyondTheFacadeWriteNoRowsAndNoUndoStep) {
    const auto grid = Grid();
    const int stap = undopositie;
    bestandgewijzigd = false;
    CtrlV("re 6.5 omh 0 breed 1 hoog 1");
    // 6.5 less the 6 m of the facade is 0.500. The paste counts as accepted, so the panel is not
    // red, but with no row written there is nothing to undo or save.
    EXPECT_EQ(ui::Clipboard::asText(), " re 0.500 omh 0 breed 1 hoog 1");
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(undopositie, stap);
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_NE(V().Panel1.color(), ui::clRed);
}

} // namespace
