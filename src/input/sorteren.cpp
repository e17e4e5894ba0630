// Sorting the model tables and the input screen's sort commands: the facade and compartment sorts, the opening
// sort with renumbering, and the check of compartments that are both a sub-compartment and a combined one.
#include "input/sorteren.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/inputfrm.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/modeltogrids.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// The exchange sort over positions 0..n-1 of `sleutels`: for every i and every later j, the two change places when
// `naVolgt`(key at i, key at j) says that i belongs after j. Equal keys never change places, but an element may
// still pass an equal one on its way. Returns the new order as the old positions.
template <typename Sleutel, typename NaVolgt>
std::vector<int> Uitwisselvolgorde(std::vector<Sleutel>& sleutels, NaVolgt naVolgt) {
    const int n = static_cast<int>(sleutels.size());
    std::vector<int> volgorde(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        volgorde[static_cast<size_t>(i)] = i;
    }
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (naVolgt(sleutels[static_cast<size_t>(i)], sleutels[static_cast<size_t>(j)])) {
                std::swap(sleutels[static_cast<size_t>(i)], sleutels[static_cast<size_t>(j)]);
                std::swap(volgorde[static_cast<size_t>(i)], volgorde[static_cast<size_t>(j)]);
            }
        }
    }
    return volgorde;
}

// Puts the records 1..count of the table in the order found (old positions, 0-based from record 1).
template <typename T, typename A> void Herschik(std::vector<T, A>& tabel, const std::vector<int>& volgorde) {
    std::vector<T> oud;
    oud.reserve(volgorde.size());
    for (size_t i = 0; i < volgorde.size(); ++i) {
        oud.push_back(std::move(tabel[i + 1]));
    }
    for (size_t i = 0; i < volgorde.size(); ++i) {
        tabel[i + 1] = std::move(oud[static_cast<size_t>(volgorde[i])]);
    }
}

// Sorts records 1..count of the table ascending by a text key; keys are built once, as records move whole.
template <typename T, typename A, typename MaakSleutel>
void SorteerOpTekst(std::vector<T, A>& tabel, int count, MaakSleutel maak) {
    const int n = LaatsteIndex(count, tabel);
    if (n < 2) {
        return;
    }
    std::vector<std::string> sleutels;
    sleutels.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        sleutels.push_back(maak(tabel[static_cast<size_t>(i)]));
    }
    const auto volgorde =
        Uitwisselvolgorde(sleutels, [](const std::string& a, const std::string& b) { return a.compare(b) > 0; });
    Herschik(tabel, volgorde);
}

std::string Opmaak(const char* patroon, double waarde) {
    return os::FormatFloat(patroon, waarde);
}

} // namespace

void SorteerGevels() {
    SorteerOpTekst(gevels, nrgevels, [](const Tgevel& g) { return g.name; });
}

void SorteerBrandruimten() {
    SorteerOpTekst(brandruimtes, nrbrandruimten, [](const Tbrandruimte& b) { return b.naam; });
}

void SorteerOpeningen() {
    SorteerOpTekst(openingen, nropeningen, [](const TOpening& o) {
        return o.g_name + Opmaak("000.000", o.bnivo) + o.b_name + Opmaak("000.000", o.rechts);
    });
}

void SorteerScenarios() {
    SorteerOpTekst(scenarios, nrscenarios, [](const Tbrandscenario& s) {
        return s.brandruimte + s.opening + s.positie + Opmaak("0.000", s.rechts) + Opmaak("0.000", s.omhoog) +
               Opmaak("0.000", s.terug) + s.versie;
    });
}

void SorteerScenariosOpResultaat() {
    const int n = LaatsteIndex(nrscenarios, scenarios);
    if (n < 2) {
        return;
    }
    std::vector<double> sleutels;
    sleutels.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        sleutels.push_back(scenarios[static_cast<size_t>(i)].resultaat);
    }
    const auto volgorde = Uitwisselvolgorde(sleutels, [](double a, double b) { return a < b; });
    Herschik(scenarios, volgorde);
}

void SorteerScenariosOpCommentaar() {
    SorteerOpTekst(scenarios, nrscenarios, [](const Tbrandscenario& s) { return s.commentaar; });
}

// ---- the input screen's sort commands ----

namespace {

// "BUSY" on screen at once, before the long work starts.
void ToonBezigSorteren(Tinputform& f, bool aan) {
    f.Label4.setVisible(aan);
    ui::Application::ProcessMessages();
}

// Converts the grids; false, with the busy label gone, when a row could not be read: the sort would rewrite it.
bool ModelUitGrids(Tinputform& f) {
    GridsToModel();
    if (InvoerHeelGelezen()) return true;
    ToonBezigSorteren(f, false);
    return false;
}

} // namespace

void Tinputform::sorteergevelClick() {
    BeginInvoerCommando();
    ToonBezigSorteren(*this, true);
    if (!ModelUitGrids(*this)) return;
    SorteerGevels();
    FacadesToGrid();
    ToonBezigSorteren(*this, false);
    StringGrid2.setFocus();
    BewaarInvoerStap(true);
}

void Tinputform::sort_brandClick() {
    BeginInvoerCommando();
    ToonBezigSorteren(*this, true);
    if (!ModelUitGrids(*this)) return;
    SorteerBrandruimten();
    RoomsToGrid();
    ToonBezigSorteren(*this, false);
    StringGrid3.setFocus();
    BewaarInvoerStap(true);
}

void Tinputform::Button2Click() {
    ToonBezigSorteren(*this, true);
    if (!ModelUitGrids(*this)) return;
    SorteerOpeningen();
    OpeningsToGrid();
    StringGrid1.setFocus();
    Automatischnummeren1.click();
    ToonBezigSorteren(*this, false);
}

void Tinputform::sortopeningClick() {
    SorteerOpeningen();
}

void Tinputform::sam_subClick() {
    const int n = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= n; ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        if (b.alias.empty() || b.naam.find('#') == std::string::npos) {
            continue;
        }
        MeldTekstOnce("Brandruimte  " + b.naam + " is zowel subcompartiment (door " + aanhaling + "#" + aanhaling +
                          " in naam) als een samengevoegd compartiment (kolom " + aanhaling + "samen" + aanhaling +
                          "), dit is niet toegestaan",
                      modelchecklimiet, 0, 0, 0, b.gridindex);
        ernstfout = true;
    }
}

} // namespace qv
