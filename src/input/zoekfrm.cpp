// The search window's operations on the text of one input grid: replace, add before or after, remove, and search
// from the cursor downwards; and the input screen's menu item that opens it. Texts compare plainly and with case:
// no character has a special meaning, and whole cell texts are kept however long they are.
#include "forms/zoekfrm.h"

#include <algorithm>
#include <string>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// Plain, case-sensitive substring test, so one word can cover several entries of the combo box:
// "toevoegen" matches both "toevoegen (achter)" and "toevoegen (voor)".
bool BevatZoekfrm(const std::string& tekst, const char* woord) {
    return tekst.find(woord) != std::string::npos;
}

// Every occurrence of oud replaced by nieuw, left to right, the search going on after each replaced part. An empty
// oud matches nothing.
std::string VervangAlles(const std::string& cel, const std::string& oud, const std::string& nieuw) {
    // An empty text is found at every position without moving vanaf on, so the loop below would
    // never end.
    if (oud.empty()) {
        return cel;
    }
    std::string uit;
    size_t vanaf = 0;
    // Searching in cel and not in uit keeps inserted text from matching again, so replacing "a" by
    // "aa" ends. With cel "aaa", oud "aa" and nieuw "b", the match at 0 sets vanaf to 2, no other
    // follows, and the result is "ba".
    for (size_t p = cel.find(oud); p != std::string::npos; p = cel.find(oud, vanaf)) {
        uit.append(cel, vanaf, p - vanaf);
        uit += nieuw;
        vanaf = p + oud.size();
    }
    // Without a match vanaf is still 0 and this copies the whole cell. After a match at the very
    // end vanaf equals the length, which append accepts as an empty part.
    uit.append(cel, vanaf, std::string::npos);
    return uit;
}

} // namespace

// FormCreate comes last because it works on the finished controls: through ComboBox1Change it
// replaces the captions given here to Label1, Label2 and Label3 by those of the first operation.
Tzoekform::Tzoekform() : ui::Form("zoekform", "zoekform") {
    setClientSize(600, 200);
    setPosition(ui::Position::MainFormCenter);
    Label3.setCaption("Zoeken / vervangen tekst in geselecteerde regions in  de actieve tabel");
    Label3.setFont(ui::Font{{}, 10, true, false, ui::clDefault});
    Label3.setBounds(12, 8, 576, 22);
    Label4.setCaption("Bewerking");
    Label4.setBounds(12, 44, 100, 16);
    ComboBox1.setStyle(ui::ComboStyle::DropDown);
    // These texts are also the keys by which ComboBox1Change, FormActivate and Button1Click choose
    // the operation, some by the whole text and some by a word in it; a changed entry needs those
    // tests changed too.
    for (const char* op : {"vervangen", "toevoegen (achter)", "toevoegen (voor)", "zoeken"}) {
        ComboBox1.add(op);
    }
    ComboBox1.setBounds(120, 40, 200, 22);
    Label1.setCaption("Tekst oud");
    Label1.setBounds(12, 76, 100, 16);
    Edit1.setBounds(120, 72, 470, 22);
    Label2.setCaption("Tekt nieuw");
    Label2.setBounds(12, 106, 100, 16);
    Edit2.setBounds(120, 102, 470, 22);
    CheckBox1.setCaption("Gehele celwaarde");
    CheckBox1.setBounds(120, 132, 200, 20);
    Label5.setCaption("Bezig");
    Label5.setFont(ui::BoldFont(ui::clRed));
    Label5.setBounds(12, 166, 60, 16);
    Label5.setVisible(false);
    Button1.setCaption("Ok");
    Button1.setDefault(true);
    Button1.setBounds(410, 162, 86, 26);
    Button2.setCaption("Sluit");
    Button2.setCancel(true);
    Button2.setBounds(504, 162, 86, 26);
    onActivate = [this] { FormActivate(); };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    FormCreate();
}

void Tzoekform::FormCreate() {
    ComboBox1.setItemIndex(0);
    // Called directly, so that labels and fields fit the first entry whether or not setItemIndex
    // fires onChange.
    ComboBox1Change();
}

// Fits labels and fields to the chosen operation. A text with none of the three words in it
// changes nothing, so the layout of the operation before stays.
void Tzoekform::ComboBox1Change() {
    const std::string op = ComboBox1.text();
    if (BevatZoekfrm(op, "vervangen")) {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&Edit1), static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Label2),
              static_cast<ui::Control*>(&Edit2), static_cast<ui::Control*>(&CheckBox1)}) {
            c->setVisible(true);
        }
        Label1.setCaption("Tekst bestaand");
        Label2.setCaption("Tekst nieuw");
        Label3.setCaption("Vervangen van tekst in het geselecteerde deel van de actieve tabel");
    }
    if (BevatZoekfrm(op, "toevoegen")) {
        for (ui::Control* c : {static_cast<ui::Control*>(&Edit1), static_cast<ui::Control*>(&Label1),
                               static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Edit2)}) {
            c->setVisible(true);
        }
        // Adding works on every selected cell that holds text, so there is no whole-cell choice to
        // make.
        CheckBox1.setVisible(false);
        Label2.setCaption("Toevoeg tekst");
        Label3.setCaption("Toevoegen aan alle cellen in het geselecteerde deel van de actieve tabel");
    }
    if (BevatZoekfrm(op, "zoeken")) {
        Edit1.setVisible(true);
        Label1.setVisible(true);
        Label1.setCaption("Zoektekst");
        Edit2.setVisible(false);
        Label2.setVisible(false);
        Label3.setCaption("Zoeken in actieve tabel vanaf de cursor naar beneden");
    }
}

// Picks the grid to work on and, as a side effect, refreshes selectie from it. Focus on
// StringGrid3 or StringGrid2 decides first, then the name in zoekgrid; if neither applies, the
// grid of the last call is kept. Returns null, with selectie untouched, as long as no grid was
// ever picked.
ui::StringGrid* Tzoekform::NeemZoekGrid() {
    if (inputform != nullptr) {
        const ui::Control* actief = inputform->activeControl();
        if (actief == &inputform->StringGrid3) {
            zoekgridlaatst = &inputform->StringGrid3;
        } else if (actief == &inputform->StringGrid2) {
            zoekgridlaatst = &inputform->StringGrid2;
        } else if (zoekgrid == "StringGrid1") {
            zoekgridlaatst = &inputform->StringGrid1;
        }
    }
    ui::StringGrid* g = zoekgridlaatst;
    if (g == nullptr) {
        return nullptr;
    }
    // The window does not wait: the grid may have shrunk since the selection was made.
    ui::GridRect s = g->selection();
    // Row 0 and column 0 are fixed cells and must not be changed by an operation.
    s.left = std::max(s.left, 1);
    s.top = std::max(s.top, 1);
    s.right = std::min(s.right, g->colCount() - 1);
    // A selection that now lies wholly below the grid becomes empty: with rows 8 to 9 selected and
    // 5 rows left, bottom becomes 4, less than top, and the loop over the rows in Button1Click
    // does not run.
    s.bottom = std::min(s.bottom, g->rowCount() - 1);
    selectie = s;
    return g;
}

void Tzoekform::FormActivate() {
    ui::StringGrid* g = NeemZoekGrid();
    // Each activation proposes new texts from the selection's top-left cell, over what was typed
    // before; for a search the typed text stays.
    if (g != nullptr && ComboBox1.text() != "zoeken") {
        const std::string& cel = g->cell(selectie.left, selectie.top);
        Edit1.setText(cel);
        // The proposal flips a yes/no cell: a yes becomes "nee", and any other text, a number or
        // an empty cell included, gives "ja".
        Edit2.setText(IsYesText(cel) ? "nee" : "ja");
    }
    if (Edit1.visible()) {
        Edit1.setFocus();
    }
}

void Tzoekform::Button1Click() {
    const std::string op = ComboBox1.text();
    const bool zoeken = op == "zoeken";
    const std::string oud = Edit1.text();
    const std::string nieuw = Edit2.text();
    const bool geheel = CheckBox1.checked();
    Label5.setVisible(true);
    // Taken again at the click, since grid and selection can have changed after the window was
    // activated.
    ui::StringGrid* g = NeemZoekGrid();
    bool gevonden = false;
    if (g != nullptr && zoeken) {
        // From the row below the selection's top to the last row, all non-fixed columns, row by row.
        for (int r = std::max(selectie.top, 0) + 1; r < g->rowCount() && !gevonden; ++r) {
            for (int c = 1; c < g->colCount(); ++c) {
                const std::string& cel = g->cell(c, r);
                // With geheel the whole cell must equal oud, so an empty oud finds the first empty
                // cell. Without it an empty oud is refused, as it would be found in every cell.
                if (geheel ? cel == oud : !oud.empty() && cel.find(oud) != std::string::npos) {
                    g->focusCell(c, r);
                    gevonden = true;
                    break;
                }
            }
        }
    } else if (g != nullptr) {
        // Must come before the first setCell: it stores a pending cell edit as a step of its own,
        // so that undoing this command leaves that edit in place.
        BeginInvoerCommando();
        for (int r = selectie.top; r <= selectie.bottom; ++r) {
            for (int c = selectie.left; c <= selectie.right; ++c) {
                const std::string& cel = g->cell(c, r);
                std::string uit = cel;
                if (BevatZoekfrm(op, "toevoegen")) {
                    // Empty cells stay empty; with nieuw "a", a cell "12" becomes "a12" or "12a".
                    if (!cel.empty()) {
                        uit = BevatZoekfrm(op, "voor") ? nieuw + cel : cel + nieuw;
                    }
                } else if (op == "verwijderen") {
                    const size_t p = nieuw.empty() ? std::string::npos : cel.find(nieuw);
                    if (p != std::string::npos) {
                        uit.erase(p, nieuw.size());
                    }
                } else if (op == "vervangen") {
                    // An empty oud fills the empty cells here, while VervangAlles leaves every
                    // cell as it is.
                    if (geheel) {
                        if (cel == oud) {
                            uit = nieuw;
                        }
                    } else {
                        uit = VervangAlles(cel, oud, nieuw);
                    }
                }
                if (uit != cel) {
                    g->setCell(c, r, std::move(uit));
                }
            }
        }
    }
    if (!zoeken) {
        // Only a change of the text makes the results stale; a search leaves model and file as they were.
        MarkeerResultatenVerouderd();
        bestandgewijzigd = true;
        // Stored once after the loop, so that a single undo takes back all changed cells together.
        BewaarInvoerStap(true);
    } else if (!gevonden) {
        ui::ShowMessage("De tekst \"" + oud +
                        "\" is niet in de actieve tabel gevonden (zoekrichting vanaf cursor naar beneden)");
    }
    Label5.setVisible(false);
    close();
}

void Tzoekform::Button2Click() {
    close();
}

// Only shows the existing window, which reads the grid and its selection itself in FormActivate.
void Tinputform::Zoekvervang1Click() {
    if (zoekform != nullptr) {
        zoekform->show();
    }
}

} // namespace qv
