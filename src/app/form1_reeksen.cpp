// The main window's hidden variant and series commands: the variant window, the parameter series (built in or from
// the clipboard) and the candidate series on the workers, one series step, the table back onto the clipboard, and
// the marking of rows whose compartment is their opening's.
#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "app/onbewaakt.h"
#include "calc/calcbrand.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "forms/variantenfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoscenarios.h"
#include "model/reeksstap.h"
#include "model/reekstabellen.h"
#include "model/rekenmodel.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

TForm1::Reekskoppeling::Reekskoppeling(TForm1& f) {
    f.Button9.setVisible(false);
    f.Button4.setCaption("startserie");
    f.Button4.setVisible(false);
    f.Button7.setCaption("start_batch");
    f.Button8.setCaption("selectsambranden");
    f.Button8.setVisible(false);
    f.miVariantform.onClick = [&f] { f.miVariantformClick(); };
    f.Read_vals1.onClick = [&f] { f.Go1Click(); };
    f.Gos1.onClick = [&f] { f.Gos1Click(); };
    f.Button9.onClick = [&f] { f.Button9Click(); };
    f.Button4.onClick = [&f] { f.Button4Click(); };
    f.Button7.onClick = [&f] { f.Button7Click(); };
    f.Button8.onClick = [&f] { f.Button8Click(); };
}

void TForm1::miVariantformClick() {
    if (variantenform != nullptr) variantenform->show();
}

void TForm1::Go1Click() {
    if (rekenbezig_ || OnbewaaktBezig()) return;
    // A cancelled save question leaves the table as it was.
    const std::vector<Treeksrij> tabel = reekstabel;
    const int grootte = reeksgrootte;
    const int positie = reekspositie;
    LeesReeksTekst(ui::Clipboard::asText());
    if (VolgendeReeksrij(1) > reeksgrootte) {
        // Only empty rows: the series ends without a run, the model untouched.
        Edit0.setText("ingelezen");
        zoekveiligewaarde = true;
        reeksloopt = false;
        reekspositie = reeksgrootte + 1;
        return;
    }
    if (!NieuwModel()) {
        reekstabel = tabel;
        reeksgrootte = grootte;
        reekspositie = positie;
        return;
    }
    Edit0.setText("ingelezen");
    zoekveiligewaarde = true;
    ReeksRun();
}

void TForm1::Button7Click() {
    if (rekenbezig_ || OnbewaaktBezig()) return;
    if (!NieuwModel()) return;
    InitBatchVariants();
    reekspositie = 1;
    ReeksRun();
}

void TForm1::Gos1Click() {
    if (rekenbezig_ || OnbewaaktBezig()) return;
    if (reeksgrootte > 1) {
        // A series: every series starts from a new model, as its steps write the grids.
        if (!NieuwModel()) return;
        ReeksRun();
        return;
    }
    // One row (the single-compartment window's): F9 calculates it and its completion writes the row.
    reekspositie = VolgendeReeksrij(reekspositie);
    if (reekspositie > reeksgrootte) {
        reeksloopt = false;
        return;
    }
    const std::string veilig = NPR != nullptr ? NPR->veiligedit.text() : std::string();
    const std::string fout =
        PasReeksrijToe(reekstabel[static_cast<std::size_t>(reekspositie)], zoekveiligewaarde, veilig,
                       {inputform->StringGrid3, inputform->StringGrid1, inputform->StringGrid2, StringGrid0});
    if (!fout.empty()) {
        reeksloopt = false;
        ui::ShowMessage(fout);
        return;
    }
    StringGrid0.setSelection({1, 1, 1, 1});
    rekenpunt1.click();
    // A check that kept the run from starting ends the series.
    if (!rekenbezig_) reeksloopt = false;
}

int TForm1::ReeksRun() {
    // The steps: the rows from reekspositie on whose column 1 is not empty; step i is table row rijnummers[i].
    std::vector<int> rijnummers(1, 0);
    for (int p = VolgendeReeksrij(reekspositie); p <= reeksgrootte; p = VolgendeReeksrij(p + 1))
        rijnummers.push_back(p);
    const int n = static_cast<int>(rijnummers.size()) - 1;
    if (n == 0 || inputform == nullptr) {
        reeksloopt = false;
        reekspositie = std::max(reekspositie, reeksgrootte + 1);
        return 0;
    }
    reeksloopt = true;
    // Each step's input as it was at the start: the workers read these, never the table the delivery writes.
    std::vector<Treeksrij> invoer(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        invoer[static_cast<std::size_t>(i)] = reekstabel[static_cast<std::size_t>(rijnummers[i])];
    const bool zoek = zoekveiligewaarde;
    const std::string veilig = NPR != nullptr ? NPR->veiligedit.text() : std::string();
    std::vector<std::string> meldingen(static_cast<std::size_t>(n) + 1);
    std::atomic<int> geweigerd{n + 1}; // the first refused step
    int laatste = 0;                   // the last step whose results were written
    int verwacht = 1;                  // the step that follows the last one delivered
    int eerstegat = 0;                 // the row of the first step a Stop dropped before later ones finished
    TStaprijen laatsterijen;

    // On the user-interface thread: step i's row into the grids; a refused row keeps its message.
    auto zet = [&](int stap) {
        const std::string fout =
            PasReeksrijToe(invoer[static_cast<std::size_t>(stap)], zoek, veilig,
                           {inputform->StringGrid3, inputform->StringGrid1, inputform->StringGrid2, StringGrid0});
        if (fout.empty()) {
            StringGrid0.setSelection({1, 1, 1, 1});
            return true;
        }
        meldingen[static_cast<std::size_t>(stap)] = fout;
        int g = geweigerd.load();
        while (stap < g && !geweigerd.compare_exchange_weak(g, stap)) {
        }
        return false;
    };

    TParallelleStappen st;
    st.stappen = n;
    // The steps' models are made in the window's grids, on the user-interface thread, ahead of the workers.
    st.voorbereidenOpUi = [&](int stap, Tmodel& m) {
        if (stap > geweigerd.load()) {
            m.scenariogrid.clear(); // after a refused row nothing more is calculated
            return;
        }
        OnbewaaktStapModelOpUi(m, [&zet, stap] { return zet(stap); });
    };
    // Every step's model has the tables of a step's model: the first step's, made once more at the start.
    st.vormOpUi = [&](Tmodel& m) { st.voorbereidenOpUi(1, m); };
    st.rekenen = [&invoer](int stap, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
        TRekenstand stand;
        if (!OnbewaaktStapRekenen(m, werker, rijen, &stand)) return false;
        if (rijen.empty()) return true;
        // What the completion of a step writes into its row, taken from the worker's model; the extra last row.
        Treeksrij rij = invoer[static_cast<std::size_t>(stap)];
        SchrijfReeksUitkomst(rij,
                             ReeksUitkomst(m, stand.zoekstap, stand.zoekverschil, stand.zoekwaarde, stand.npreindeok));
        rijen.emplace_back(rij.begin() + 13, rij.begin() + 20);
        return true;
    };
    st.afleveren = [&](int stap, TStaprijen& rijen) {
        const int rij = rijnummers[static_cast<std::size_t>(stap)];
        // A Stop may drop a step that a worker was calculating while later ones had finished: those are kept, and
        // the series goes on at the dropped row.
        if (stap != verwacht && eerstegat == 0) eerstegat = rijnummers[static_cast<std::size_t>(verwacht)];
        verwacht = stap + 1;
        const int g = geweigerd.load();
        if (stap >= g) {
            // The refused row: every row before it has been delivered; the series stops here, at this row.
            if (stap == g) {
                reekspositie = rij;
                StopOnbewaakt();
            }
            return;
        }
        reekspositie = rij + 1;
        if (rijen.empty()) return;
        Treeksrij& doel = reekstabel[static_cast<std::size_t>(rij)];
        std::copy(rijen.back().begin(), rijen.back().end(), doel.begin() + 13);
        rijen.pop_back();
        laatste = stap;
        laatsterijen = std::move(rijen);
    };
    const int geleverd = OnbewaaktRun(st, [&rijnummers](int stap) {
        return std::to_string(rijnummers[static_cast<std::size_t>(stap)]) + " :  " + std::to_string(reeksgrootte);
    });

    // The window ends with the model of the last row calculated and its scenario row, as a run of that row leaves
    // them (a worker may have prepared a later row's model in the grids meanwhile).
    if (laatste > 0) {
        batchloopt = true;
        Tmodel weg;
        OnbewaakteStapOpUi(weg, [&zet, laatste] { return zet(laatste); });
        ToonStapRijen(laatsterijen);
    }
    const int g = geweigerd.load();
    // A series that went through passes its empty last rows too.
    if (geleverd == n && g > n) reekspositie = reeksgrootte + 1;
    if (eerstegat > 0) reekspositie = std::min(reekspositie, eerstegat);
    reeksloopt = false;
    EindeOnbewaakt();
    if (g <= n) ui::ShowMessage(meldingen[static_cast<std::size_t>(g)]);
    return laatste;
}

void TForm1::Button9Click() {
    ui::Clipboard::setAsText(ReeksTekst());
}

void TForm1::Button4Click() {
    if (rekenbezig_ || OnbewaaktBezig()) return;
    const int c = MaakKandidaten();
    if (c == 0) {
        ui::ShowMessage("Geen kandidaat-scenario's voor de startserie gevonden");
        return;
    }
    rekensleutel.clear();
    int r = StringGrid0.rowCount() - 1;
    while (r > 0 && StringGrid0.cell(1, r).empty())
        --r;
    // A scenario without edition cannot be calculated: the candidates take the edition of the last scenario row,
    // or the one a run starts with.
    std::string editie = r > 0 ? Trim(StringGrid0.cell(8, r)) : std::string();
    if (editie.empty()) editie = "NEN6068_2020";
    r += 2;
    // A series that calculates nothing leaves the grid as it was: its row count and the row of the candidates.
    const int rijenVoor = StringGrid0.rowCount();
    const std::vector<std::string> rijVoor = r < rijenVoor ? StringGrid0.rowCells(r) : std::vector<std::string>{};
    if (StringGrid0.rowCount() <= r) StringGrid0.setRowCount(r + 1);
    const Tbrandscenario& k = scenariosbewaard[1];
    StringGrid0.setCell(1, r, k.brandruimte);
    StringGrid0.setCell(2, r, k.opening);
    StringGrid0.setCell(3, r, k.positie);
    for (int col = 4; col <= 7; ++col)
        StringGrid0.setCell(col, r, "");
    StringGrid0.setCell(8, r, editie);
    allesberekenen = false;
    if (!reeksloopt) {
        reeksgrootte = 0;
        reekspositie = 0;
    }
    if (StartserieRun(r)) return;
    if (r < rijenVoor) StringGrid0.setRowCells(r, rijVoor);
    StringGrid0.setRowCount(rijenVoor);
    GridToScenarios();
}

bool TForm1::StartserieRun(int r) {
    ui::StringGrid& grid = StringGrid0;
    const int c = rijmarkering;
    startserieloopt = true;
    startserienr = 1;
    startserierij = r;
    MarkeerRekenstart();
    edTime.setText("");
    rekenselectie = grid.selection();
    rekentoprij = grid.topRow();

    // The model as the window holds it with the first candidate in row r, converted and checked once as a run of
    // that row from the window is, the cells of every candidate included: what would refuse such a run refuses the
    // series, with the same lines. Each candidate is that model with its own scenario in row r.
    for (int col : {9, 10, 11, 12, 13, 14, 15})
        grid.setCell(col, r, "");
    grid.setSelection({1, r, 1, r});
    beginrij = r;
    eindrij = r;
    bool bouwbaar = false;
    if (!GecontroleerdModelVoorRun(bouwbaar)) {
        startserieloopt = false;
        grid.setSelection(rekenselectie);
        grid.setTopRow(rekentoprij);
        if (!bouwbaar) ui::ShowMessage("Geen scenario\"s, ruimten openingen of gevels aanwezig. Berekening gestaakt");
        return false;
    }
    const Tmodel basis = RekenKopie(Hoofdmodel(), LeesScenarioGrid());

    TParallelleStappen st;
    st.stappen = c;
    st.voorbereiden = [&basis, r](int stap, Tmodel& m) {
        m = basis;
        auto& rij = m.scenariogrid[static_cast<std::size_t>(r)];
        if (rij.size() < 16) rij.resize(16);
        const Tbrandscenario& k = scenariosbewaard[static_cast<std::size_t>(stap)];
        rij[1] = k.brandruimte;
        rij[2] = k.opening;
        rij[3] = k.positie;
        for (int col = 4; col <= 15; ++col)
            if (col != 8) rij[static_cast<std::size_t>(col)].clear();
        GridToScenarios();
    };
    st.rekenen = [r](int, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
        TRekenstand stand;
        if (!RekenScenarioRijen(m, r, r, &werker, calcbrand::maxzoekpassen, &stand) && werker.Terminated())
            return false;
        // The candidate's row, and whether its value keeps it in the grid.
        rijen = {m.scenariogrid[static_cast<std::size_t>(r)], {stand.zoekwaarde > 15.0 ? "1" : ""}};
        return true;
    };
    int bewaard = 0;
    st.afleveren = [&](int stap, TStaprijen& rijen) {
        grid.setRowCells(startserierij, rijen[0]);
        startserienr = stap + 1;
        if (rijen[1][0] == "1") {
            ++bewaard;
            ++startserierij;
        }
        if (startserierij + 10 > grid.rowCount()) grid.setRowCount(startserierij + 100);
        if (startserierij > grid.topRow() + 20) grid.setTopRow(startserierij);
    };
    OnbewaaktRun(st, [c](int stap) { return std::to_string(stap) + " :  " + std::to_string(c); });

    // The row after the kept candidates holds one that was not kept (or the first, when none was calculated).
    for (int col = 0; col < grid.colCount(); ++col)
        grid.setCell(col, startserierij, "");
    GridToScenarios();
    startserieloopt = false;
    EindeOnbewaakt();
    grid.setSelection(rekenselectie);
    grid.setTopRow(rekentoprij);
    // The kept candidates are one step of the model's history.
    if (bewaard > 0) BewaarInvoerStap(true);
    return true;
}

void TForm1::Button8Click() {
    ui::StringGrid& grid = StringGrid0;
    int laatste = grid.rowCount() - 1;
    while (laatste > 0 && grid.cell(1, laatste).empty())
        --laatste;
    bool gemarkeerd = false;
    for (int r = 1; r <= laatste; ++r) {
        const std::string& naam = grid.cell(1, r);
        if (naam.empty()) continue;
        // A row whose opening is not in the model has no compartment to compare with: it is left alone.
        const int o = FindOpeningByName(grid.cell(2, r));
        if (o < 1) continue;
        bool viaAlias = false;
        const int b = FindBrandruimteByName(openingen[static_cast<std::size_t>(o)].b_name, viaAlias);
        if (b < 1) continue;
        const Tbrandruimte& br = brandruimtes[static_cast<std::size_t>(b)];
        if (SameNameAz(naam, br.naam) || (!br.alias.empty() && SameNameAz(naam, br.alias))) {
            grid.setCell(0, r, "***");
            gemarkeerd = true;
        }
    }
    if (gemarkeerd) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
}

} // namespace qv
