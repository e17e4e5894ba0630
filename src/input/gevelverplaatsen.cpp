// The facade editor's moving and copying operations ("Verschuiven XY", "Verschuiven //", "Copieren //",
// "Copieren XY", "Copieren SS", "Aanbouwen") and the step that keeps a moved facade's neighbours joined.
#include "input/gevelverplaatsen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "check/queries.h"
#include "forms/informatiefrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/gevelcellen.h"
#include "input/gevelverwijderen.h"
#include "model/declaratie.h"
#include "model/gevelaansluiten.h"
#include "model/gevelskopieren.h"
#include "model/modelservices.h"
#include "model/naamzoeken.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "view3d/picking.h"
#include "view3d/scenecolours.h"

namespace qv {

namespace {

using namespace gevelcellen;

// Tests the model records of neighbour j and moved facade p. A moving operation writes the grid
// and leaves these records as they were, so both heights are the ones from before the move.
bool HoogteToets(AansluitHoogte toets, const Tgevel& j, const Tgevel& p) {
    switch (toets) {
    case AansluitHoogte::Gelijk:
        // Compares the base heights alone; two facades of different hoogte still match when their
        // bases differ by less than 0.1.
        return std::abs(j.omhoog - p.omhoog) < 0.1;
    case AansluitHoogte::Overlap:
        // Strict comparison, so stacked facades do not match: with j from 0 to 3 and p from 3 to
        // 6, 3 > 3 fails. OverlapOfRaakt accepts that same pair.
        return j.omhoog + j.hoogte > p.omhoog && p.omhoog + p.hoogte > j.omhoog;
    case AansluitHoogte::OverlapOfRaakt:
        return j.omhoog + j.hoogte >= p.omhoog && p.omhoog + p.hoogte >= j.omhoog;
    case AansluitHoogte::Geen:
        break;
    }
    return true;
}

// The reference facade of the operations that name the last picked facade; the first selected facade when that
// name is empty or names no facade (its record would be empty and move or mirror nothing).
int GekozenOfEerste(const GevelKlik& klik) {
    const int f = gekozengevel.empty() ? 0 : ZoekGevel(gekozengevel);
    // front() needs a non-empty selection; the callers make sure of that by running
    // GevelSelectieGeldig first.
    return f > 0 ? f : klik.selectie.front();
}

int AantalGeselecteerd(const GevelKlik& klik) {
    return static_cast<int>(klik.selectie.size());
}

} // namespace

// Works from the difference between grid and model: row p must already hold the new corners while
// Gevel(p) still holds the old ones. Called before the grid is written, it would find the
// neighbours but hand them their old corner again.
void GevelAansluitingenVolgen(int p, AansluitHoogte toets, bool openingenvast) {
    const Tgevel& oud = Gevel(p);
    const int rij = oud.gridindex;
    ui::StringGrid& grid = Gevelgrid();
    const std::string loX = grid.cell(2, rij), loY = grid.cell(3, rij);
    const std::string roX = grid.cell(4, rij), roY = grid.cell(5, rij);
    // Grid Y is the model's -Z. The height stays 0 because these points serve only for distances
    // in plan.
    const TVectorj lo{ParseFloatSafe(loX), 0.0, -ParseFloatSafe(loY)};
    const TVectorj ro{ParseFloatSafe(roX), 0.0, -ParseFloatSafe(roY)};
    for (int j = 1; j <= nrgevels; ++j) {
        const Tgevel& g = Gevel(j);
        if (j == p || g.name.empty() || !HoogteToets(toets, g, oud)) continue;
        const int jr = g.gridindex;
        if (SamePointPlan(g.a, oud.a)) {
            // The cell text is copied as it stands, not parsed and formatted again, so both
            // facades end up with identical corner text.
            grid.setCell(2, jr, loX);
            grid.setCell(3, jr, loY);
            // Moving the a end changes the distance from a to the openings, so they shift by the
            // new width minus the old. A neighbour 5 m wide whose a end moves 1 m outward becomes
            // 6 m wide, and its openings shift by +1. When the b end moves, no shift is made.
            if (openingenvast) OpeningenInGevelVerschuiven(j, inputform->StringGrid1, DistancePlan(g.b, lo) - g.breed);
        } else if (SamePointPlan(g.b, oud.a)) {
            grid.setCell(4, jr, loX);
            grid.setCell(5, jr, loY);
        } else if (SamePointPlan(g.a, oud.b)) {
            grid.setCell(2, jr, roX);
            grid.setCell(3, jr, roY);
            if (openingenvast) OpeningenInGevelVerschuiven(j, inputform->StringGrid1, DistancePlan(g.b, ro) - g.breed);
        } else if (SamePointPlan(g.b, oud.b)) {
            grid.setCell(4, jr, roX);
            grid.setCell(5, jr, roY);
        }
    }
}

// Shifts the corners from the grid text but the height from the model record. Joining is refused
// for several facades: a selected neighbour would first receive the moved corner and then, on its
// own turn, have dx and dy added to it again.
bool VerschuivenXY(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    if (AantalGeselecteerd(klik) > 1 && klik.aansluiten) {
        ui::ShowMessage("Deze bewerking is niet gelijktijdig voor meerdere gevels mogelijk \r"
                        "in combinatie met optie : \"Gevelblokken sluiten\"");
        return false;
    }
    ui::StringGrid& grid = Gevelgrid();
    const double dx = klik.waarde[1], dy = klik.waarde[2], dz = klik.waarde[3];
    for (int i : klik.selectie) {
        const Tgevel& g = Gevel(i);
        const int rij = g.gridindex;
        if (grid.cell(1, rij).empty()) continue;
        try {
            // All four numbers are parsed before the first cell is written, so an unreadable one
            // leaves this row's corners as they were.
            const double lox = ParseFloatAnyDecimal(grid.cell(2, rij)) + dx;
            const double loy = ParseFloatAnyDecimal(grid.cell(3, rij)) + dy;
            const double rox = ParseFloatAnyDecimal(grid.cell(4, rij)) + dx;
            const double roy = ParseFloatAnyDecimal(grid.cell(5, rij)) + dy;
            grid.setCell(2, rij, F3(lox));
            grid.setCell(3, rij, F3(loy));
            grid.setCell(4, rij, F3(rox));
            grid.setCell(5, rij, F3(roy));
        } catch (const EConvertError&) {
            ui::ShowMessage("geen correct getal ingevoerd, probeer opnieuw...");
            return false;
        }
        grid.setCell(8, rij, F3(g.omhoog + dz));
        // Has to follow the corner cells above, since the neighbours take their text from this
        // row.
        if (klik.aansluiten) GevelAansluitingenVolgen(i, AansluitHoogte::Gelijk, klik.openingenVast);
    }
    RuimtenMeeOmhoog(klik.selectie, dz);
    klik.wijziging = "gevel opening";
    return true;
}

bool VerschuivenEvenwijdig(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    if (AantalGeselecteerd(klik) > 1 && klik.aansluiten) {
        ui::ShowMessage("Meerdere gevels verschuiven met optie \"Gevelblok sluiten\" is niet mogelijk....");
        return false;
    }
    const Tgevel& ref = Gevel(GekozenOfEerste(klik));
    // One displacement, taken from the reference facade's normal and v_rechts, serves the whole
    // selection, so the facades keep their position relative to each other.
    const TVectorj d = VecAdd(VecScale(ref.normaal, klik.waarde[1]), VecScale(ref.v_rechts, klik.waarde[2]));
    ui::StringGrid& grid = Gevelgrid();
    for (int i : klik.selectie) {
        const Tgevel& g = Gevel(i);
        const int rij = g.gridindex;
        if (grid.cell(1, rij).empty()) continue;
        // The new corners come from the model's a and b, not from the grid text as in
        // VerschuivenXY.
        SchrijfPunt(rij, 2, VecAdd(g.a, d));
        SchrijfPunt(rij, 4, VecAdd(g.b, d));
        grid.setCell(8, rij, F3(g.omhoog + klik.waarde[3]));
        if (klik.aansluiten) GevelAansluitingenVolgen(i, AansluitHoogte::Overlap, klik.openingenVast);
    }
    RuimtenMeeOmhoog(klik.selectie, klik.waarde[3]);
    klik.wijziging = "gevel opening";
    return true;
}

bool CopierenEvenwijdig(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    const int f = GekozenOfEerste(klik);
    TVectorj n = Gevel(f).normaal;
    // Flattening the normal and normalising it again makes the distance count fully in plan. For a
    // sloping facade with normal (0.6, 0.8, 0) a value of 5 moves the copy 5 m, not 3. The height
    // comes from value 3 alone.
    n.Y = 0.0;
    n = VecNormalize(n);
    TVectorj d = VecAdd(VecScale(n, klik.waarde[1]), VecScale(Gevel(f).v_rechts, klik.waarde[2]));
    d.Y = klik.waarde[3];
    if (GevelsKopieren(d, d, f, klik.openingenMee, false) == 0) return false;
    klik.wijziging = "opening+gevel+brand";
    aantalnieuwegevels = AantalGeselecteerd(klik);
    return true;
}

bool CopierenXY(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    // Value 2 is a shift in grid Y, as in "Verschuiven XY": the model's -Z.
    const TVectorj d{klik.waarde[1], klik.waarde[3], -klik.waarde[2]};
    if (GevelsKopieren(d, d, 0, klik.openingenMee, false) == 0) return false;
    klik.wijziging = "opening+gevel+brand";
    aantalnieuwegevels = AantalGeselecteerd(klik);
    selectieactief = false;
    return true;
}

bool CopierenSS(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    const int f = GekozenOfEerste(klik);
    TVectorj n = Gevel(f).normaal;
    n.Y = 0.0;
    n = VecNormalize(n);
    const TVectorj v1 = VecScale(n, klik.waarde[1]);
    const TVectorj v2 = VecScale(n, klik.waarde[2]);
    // Both distances are checked before anything is copied, so a refusal adds no facades and
    // leaves the selection active. The sign is free: -2 passes, 0.005 does not.
    if (std::abs(klik.waarde[1]) < 0.01 || std::abs(klik.waarde[2]) < 0.01) {
        Informatiefrm->Memo1.setText("Bewerking afgebroken; afstand tot de erfgrens moet minimaal 0.01 m bedragen");
        Informatiefrm->show();
        selectieactief = true;
        return false;
    }
    if (GevelsKopieren(v1, v2, f, klik.openingenMee, true) == 0) return false;
    klik.wijziging = "opening+gevel+brand";
    aantalnieuwegevels = AantalGeselecteerd(klik);
    // The selection is cleared after the copying has succeeded, over all facades and not just
    // klik.selectie, together with the 3D colours and the list.
    for (int i = 1; i <= nrgevels; ++i) {
        gevels[static_cast<size_t>(i)].selected = false;
        KleurGevel3D(i, 0);
    }
    visualform->ListBox2.clear();
    selectieactief = false;
    return true;
}

// Adds one facade row that starts on the line of the selected facade and is turned by phi, given
// in degrees, around its own starting point.
bool Aanbouwen(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    if (AantalGeselecteerd(klik) > 1) {
        ui::ShowMessage("Voor het aanbouwen slechts 1 gevel selecteren waaraan gebouwd moet worden");
        return false;
    }
    const double phi = klik.waarde[3] * std::numbers::pi / 180.0;
    ui::StringGrid& grid = Gevelgrid();
    int rij = 0;
    EnsureFreeGridRows(grid, AantalGeselecteerd(klik), 1, rij);
    const int fi = klik.selectie.front();
    const Tgevel& f = Gevel(fi);
    // The field text is tested, not the value, so a typed 0 differs from a blank: 0 starts at
    // corner a, blank starts a full width further. With a width of 6 and both fields blank, the
    // new facade runs from 6 to 12 m along v_rechts before it is turned.
    const double positie = Trim(klik.veld[1]).empty() ? f.breed : klik.waarde[1];
    const double lengte = Trim(klik.veld[2]).empty() ? f.breed : klik.waarde[2];

    std::string naam;
    VrijeNaamInGrid(f.name, "_", grid, naam);
    // The whole row is copied first, so columns not rewritten below keep the values of the
    // selected facade; name, corners and height must therefore be set after this loop.
    for (int c = 1; c < grid.colCount(); ++c)
        grid.setCell(c, rij, grid.cell(c, f.gridindex));
    grid.setCell(1, rij, naam);
    const TVectorj p = VecAdd(f.a, VecScale(f.v_rechts, positie));
    const TVectorj q = RotatePointAroundCentre(VecAdd(p, VecScale(f.v_rechts, lengte)), p, phi);
    SchrijfPunt(rij, 2, p);
    SchrijfPunt(rij, 4, q);
    grid.setCell(8, rij, F3(f.omhoog));

    std::string opening;
    // The name found in opening is not used; the call just tells whether the facade has openings
    // to copy, which also decides the text in wijziging.
    const bool metOpeningen = klik.openingenMee && EersteOpeningVanGevel(f.name, opening);
    if (metOpeningen) OpeningenKopieren(fi, naam, 0.0);
    klik.wijziging = metOpeningen ? "gevel opening" : "gevel";
    for (int i : klik.selectie)
        gevels[static_cast<size_t>(i)].selected = false;
    aantalnieuwegevels = AantalGeselecteerd(klik);
    selectieactief = true;
    return true;
}

} // namespace qv
