// Selection of facades and openings: toggling with the current-selection rule, the grid cursors that follow the
// selection, the walk over connected facades, and "Afstanden".
#include "view3d/selection.h"

#include <utility>

#include "forms/informatiefrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/metingen.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "platform/scene/nodes.h"
#include "platform/ui/dialogs.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

// The largest gap, in model coordinates, at which two bottom edges still count as meeting.
constexpr double Aansluittolerantie = 0.1;

// Both the record count and the vector size limit the index, as either can be the smaller. Testing
// i >= 1 first keeps a negative index from turning into a huge size_t.
bool GeldigSelection(int i, int n, size_t size) {
    return i >= 1 && i <= n && static_cast<size_t>(i) < size;
}

// Text that is not a number gives 0, which is never a valid record index and so matches no facade
// or opening. "000012" gives 12.
int ItemWaarde(const std::string& item) {
    int waarde = 0;
    return TryParseInt(Trim(item), waarde) ? waarde : 0;
}

// Row 0 and rows beyond the grid leave the cursor where it is.
void ZetGridCursor(ui::StringGrid& grid, int rij) {
    if (rij >= 1 && rij < grid.rowCount()) {
        grid.setRow(rij);
        grid.setCol(1);
    }
}

// Bottom edges of two facades meet: a shared end point or an end point of one on the other.
bool Aangesloten(const Tgevel& g, const Tgevel& i) {
    bool endA = false, endB = false;
    int welke = 0;
    // The touch test looks at the ends of one edge against the other, so it is done both ways
    // round. The output flags are needed only for the calls.
    return SegmentsShareEndpointTol(g.a, g.b, i.a, i.b, endA, endB, Aansluittolerantie) ||
           SegmentTouchesAtEnd(g.a, g.b, i.a, i.b, welke, Aansluittolerantie) ||
           SegmentTouchesAtEnd(i.a, i.b, g.a, g.b, welke, Aansluittolerantie);
}

} // namespace

std::string SelectieItem(int index) {
    // The zeros are added before the sign: 12 becomes "000012" and -12 becomes "-000012". Numbers
    // of more than six digits stay as they are.
    std::string tekst = std::to_string(index < 0 ? -index : index);
    if (tekst.size() < 6) tekst.insert(0, 6 - tekst.size(), '0');
    return index < 0 ? "-" + tekst : tekst;
}

// Entry k belongs to list row k, because unreadable items become 0 instead of being dropped. The
// selection methods rely on this when they remove row k.
std::vector<int> SelectieIndices(const ui::ListBox& lijst) {
    std::vector<int> uit;
    uit.reserve(static_cast<size_t>(lijst.count()));
    for (const std::string& item : lijst.items())
        uit.push_back(ItemWaarde(item));
    return uit;
}

// The last list item is the current selection. With [3,5], choosing 5 deselects it, while choosing
// 3 appends it again as current: [3,5,3]. Choosing 3 once more finds it twice and removes both,
// leaving [5].
void SelecteerGevel3D(int gevel) {
    if (visualform == nullptr || !GeldigSelection(gevel, nrgevels, gevels.size())) return;
    ui::ListBox& lijst = visualform->ListBox2;
    Tgevel& g = gevels[static_cast<size_t>(gevel)];
    int modus = 0;
    if (g.selected) {
        const std::vector<int> items = SelectieIndices(lijst);
        int aantal = 0;
        for (int v : items)
            aantal += v == gevel ? 1 : 0;
        // 0, 1 or 3 at this point; 2 arises only below, when an earlier selection is made current.
        modus = aantal >= 2 ? 3 : aantal;
        const int m = static_cast<int>(items.size());
        // Going backwards keeps the rows still to be visited in place when one is removed.
        for (int k = m - 1; k >= 0; --k) {
            if (items[static_cast<size_t>(k)] != gevel) continue;
            if (k == m - 1 || modus > 1) {
                lijst.remove(k);
                g.selected = false;
            } else if (modus == 1) {
                lijst.add(SelectieItem(gevel));
                modus = 2;
            }
        }
    } else {
        g.selected = true;
        const std::vector<int> items = SelectieIndices(lijst);
        // Any item left for this facade goes first, so it stands in the list once, at the end, as
        // the current one.
        for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k)
            if (items[static_cast<size_t>(k)] == gevel) lijst.remove(k);
        lijst.add(SelectieItem(gevel));
    }
    g.changed = true;
    // Modus 2 (an earlier selection made current) draws the outline in the highlight colour.
    KleurGevel3D(gevel, modus);
    if (g.selected && inputform != nullptr) ZetGridCursor(inputform->StringGrid2, g.gridindex);
}

// A plain toggle, without the current-selection rule of the facades. The outline is changed
// directly and the opening is not marked as changed.
void SelecteerOpening3D(int opening) {
    if (visualform == nullptr || !GeldigSelection(opening, nropeningen, openingen.size())) return;
    ui::ListBox& lijst = visualform->ListBox1;
    TOpening& o = openingen[static_cast<size_t>(opening)];
    // Index 0 would give the pool's placeholder, so an opening without an outline has to be kept
    // out here.
    scene::Lines* omlijning = o.OmlijningGL > 0 ? PoolLijn(o.OmlijningGL) : nullptr;
    if (o.selected) {
        o.selected = false;
        const std::vector<int> items = SelectieIndices(lijst);
        for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k)
            if (items[static_cast<size_t>(k)] == opening) lijst.remove(k);
        if (omlijning != nullptr) {
            omlijning->setLineWidth(0.5);
            const bool gevelGetekend = GeldigSelection(o.g_index, nrgevels, gevels.size()) &&
                                       gevels[static_cast<size_t>(o.g_index)].schilderen;
            // The outline is shown again only if its facade is painted and the facade view is on;
            // otherwise its visibility is left alone.
            if (gevelGetekend && visualform->gevelaanzicht.visible()) omlijning->setVisible(true);
        }
    } else {
        o.selected = true;
        lijst.add(SelectieItem(opening));
        if (omlijning != nullptr) omlijning->setLineWidth(5.0);
    }
    if (o.selected && inputform != nullptr) {
        ZetGridCursor(inputform->StringGrid1, o.gridindex);
        // The facade and compartment grids follow too, each only when the opening refers to a
        // valid record.
        if (GeldigSelection(o.g_index, nrgevels, gevels.size()))
            ZetGridCursor(inputform->StringGrid2, gevels[static_cast<size_t>(o.g_index)].gridindex);
        if (GeldigSelection(o.b_index, nrbrandruimten, brandruimtes.size()))
            ZetGridCursor(inputform->StringGrid3, brandruimtes[static_cast<size_t>(o.b_index)].gridindex);
    }
}

void SelecteerAangrenzendeGevels(int gevel) {
    if (!GeldigSelection(gevel, nrgevels, gevels.size())) return;
    // Depth first over an explicit stack: each frame is a facade and the next candidate to look at, so the order
    // of selection is that of a recursive walk without its depth limit.
    std::vector<std::pair<int, int>> stapel{{gevel, 1}};
    while (!stapel.empty()) {
        // These are references into the top frame, and emplace_back below may move the stack's
        // storage. That is why the inner loop breaks right after it and the references are taken
        // anew.
        auto& [huidig, volgende] = stapel.back();
        bool dieper = false;
        while (volgende <= nrgevels && static_cast<size_t>(volgende) < gevels.size()) {
            // Moved on before going deeper, so the walk resumes at the next candidate when it
            // returns to this frame.
            const int i = volgende++;
            if (!Aangesloten(gevels[static_cast<size_t>(huidig)], gevels[static_cast<size_t>(i)])) continue;
            // SelecteerGevel3D toggles, so calling it for a selected facade could deselect it.
            // This test also ends the walk around a closed ring.
            if (gevels[static_cast<size_t>(i)].selected) continue;
            SelecteerGevel3D(i);
            if (!gevels[static_cast<size_t>(i)].selected) continue; // not selectable: no walk through it
            stapel.emplace_back(i, 1);
            dieper = true;
            break;
        }
        if (!dieper) stapel.pop_back();
    }
}

void Tvisualform::afstandenClick() {
    // One list with exactly two items is enough; if both have two, the facades are used.
    if (ListBox1.count() != 2 && ListBox2.count() != 2) {
        ui::MessageDlg(
            "Selecteer de 2 gevels of 2 ramen waarvan de onderlinge afstanden bepaald moeten worden! Druk op esc...",
            ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    const bool gevelpaar = ListBox2.count() == 2;
    const std::vector<int> paar = SelectieIndices(gevelpaar ? ListBox2 : ListBox1);
    const int a = paar[0];
    const int b = paar[1];
    const std::string tekst = gevelpaar ? RapporteerHoekGevels(a, b) : RapporteerAfstandOpeningen(a, b);
    if (Informatiefrm != nullptr) {
        Informatiefrm->Memo1.setText(tekst);
        Informatiefrm->showModal();
    }
    // Both are deselected again: the later one first for facades, as listed for openings.
    if (gevelpaar) {
        // With [a,b], choosing a first would only append it as current. Once b, the last item, is
        // gone, a is last and is removed as well.
        SelecteerGevel3D(b);
        SelecteerGevel3D(a);
    } else {
        // Openings simply toggle, so here the order makes no difference to the result.
        SelecteerOpening3D(a);
        SelecteerOpening3D(b);
    }
}

} // namespace qv
