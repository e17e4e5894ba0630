// The facade editor's reshaping operations: "Vergroten", "Draaien", "Omkeren", "Instellen (gegevens)",
// "Uitlijnen evenwijdig" and "Uitlijnen samenvallend". They write facade grid cells; the frame rebuilds the model.
#include "input/gevelvormen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "forms/inputfrm.h"
#include "input/gevelcellen.h"
#include "input/gevelverplaatsen.h"
#include "input/gevelverwijderen.h"
#include "model/declaratie.h"
#include "model/gevelaansluiten.h"
#include "model/gridstomodel.h"
#include "model/intersect.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr double Pi = std::numbers::pi;

using namespace gevelcellen;

// Slope in degrees from alfa in radians, the unit that column 7 of the grid holds: an alfa of Pi/2
// gives 0, one of 70 degrees gives 20.
double HellingGevelvormen(const Tgevel& g) {
    return 90.0 - g.alfa * 180.0 / Pi;
}

// A field of "Instellen (gegevens)": empty gives the facade's own value, "-999" the first facade's, else the typed
// value.
double Veldwaarde(const GevelKlik& klik, int veld, double eigen, double eerste) {
    // The choice rests on the trimmed text, not on the number, so an empty field is told apart
    // from a typed 0.
    const std::string t = Trim(klik.veld[static_cast<size_t>(veld)]);
    if (t.empty()) return eigen;
    if (t == "-999") return eerste;
    return klik.waarde[static_cast<size_t>(veld)];
}

// Turns every selected facade after the first about its own point a until it is parallel to the
// first; with samenvallend it is then also shifted into the first one's plane. The first facade is
// the reference and is not written.
bool Uitlijnen(GevelKlik& klik, bool samenvallend) {
    if (!GevelSelectieGeldig(klik)) return false;
    const int r = klik.selectie.front();
    for (size_t k = 1; k < klik.selectie.size(); ++k) {
        // The joins written for the previous facade must be in the model before the next one is compared.
        if (klik.aansluiten && k >= 2) GridsToModel();
        // Both references are fetched anew in each pass, after the possible rebuild above, so that
        // neither is used across it.
        const Tgevel& ref = Gevel(r);
        TVectorj nref = ref.normaal;
        // Without Y only the direction in plan counts, so a difference in slope does not affect
        // the angle.
        nref.Y = 0.0;
        const int gi = klik.selectie[k];
        const Tgevel& g = Gevel(gi);
        TVectorj ng = g.normaal;
        ng.Y = 0.0;
        double phi = AngleBetween2Pi(nref, ng);
        // Brings the angle into -Pi..Pi, so 350 degrees becomes -10.
        if (phi > Pi) phi -= 2.0 * Pi;
        // The facade takes the smaller turn and is not flipped to face the other way: 170 degrees
        // gives a turn of -10, and -170 gives -350, which is the same as 10.
        TVectorj ro = std::abs(phi) <= Pi / 2.0 ? RotatePointAroundCentre(g.b, g.a, phi)
                                                : RotatePointAroundCentre(g.b, g.a, -(Pi - phi));
        TVectorj lo = g.a;
        if (samenvallend) {
            // Both end points get the same shift, found from point a, so the facade stays parallel
            // and keeps its length.
            const double t = IntersectRayGevel(lo, nref, ref).X;
            lo = VecAdd(lo, VecScale(nref, t));
            ro = VecAdd(ro, VecScale(nref, t));
        }
        const int rij = g.gridindex;
        SchrijfPunt(rij, 2, lo);
        SchrijfPunt(rij, 4, ro);
        // The slope is copied too; facades parallel in plan but tilted differently would not lie
        // in parallel planes.
        Gevelgrid().setCell(7, rij, Gevelgrid().cell(7, ref.gridindex));
        // Comes after the facade's own cells are written, as the joins have to follow its new
        // position.
        if (klik.aansluiten) GevelAansluitingenVolgen(gi, AansluitHoogte::Geen, klik.openingenVast);
    }
    // A lone facade has nothing to align to: nothing was written.
    if (klik.selectie.size() > 1) klik.wijziging = "gevel";
    selectieactief = false;
    return true;
}

} // namespace

bool Vergroten(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    // Refused before any cell is written, so the grid is unchanged.
    if (klik.selectie.size() > 1 && klik.aansluiten) {
        ui::ShowMessage("Meerdere gevels vergroten, met optie \"gevel gesloten houden\" is niet mogelijk....");
        return false;
    }
    ui::StringGrid& grid = Gevelgrid();
    for (int i : klik.selectie) {
        const int rij = Gevel(i).gridindex;
        // Field 3 is the new height itself, not an addition; 0 keeps the present height.
        if (std::abs(klik.waarde[3]) > 1.0) grid.setCell(6, rij, F3(klik.waarde[3]));
        const std::string naam = grid.cell(1, rij);
        if (naam.empty()) continue;
        const int fi = ZoekGevel(naam);
        // A row without a name, or whose name finds no facade, keeps its end points; only its
        // height may have been set above.
        if (fi < 1) continue;
        const Tgevel& f = Gevel(fi);
        // The end points move outwards along the facade's own direction, a by field 1 and b by
        // field 2. With a at x = 0, b at x = 5, v_rechts along x with length 1 and fields 1 and 2,
        // they land at -1 and 7. Negative values shorten the facade.
        SchrijfPunt(rij, 2, VecSub(f.a, VecScale(f.v_rechts, klik.waarde[1])));
        SchrijfPunt(rij, 4, VecAdd(f.b, VecScale(f.v_rechts, klik.waarde[2])));
        // Only field 1 is passed on, the distance by which a moved; the shift of b plays no part.
        if (klik.openingenVast) OpeningenInGevelVerschuiven(fi, inputform->StringGrid1, klik.waarde[1]);
        if (klik.aansluiten) GevelAansluitingenVolgen(fi, AansluitHoogte::OverlapOfRaakt, klik.openingenVast);
    }
    klik.wijziging = "gevel opening";
    return true;
}

// Turns the selection as one rigid group by field 1, in degrees, so the facades keep their
// positions relative to each other.
bool Draaien(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    const double phi = klik.waarde[1] * Pi / 180.0;
    // The pivot is point a of the first selected facade, which therefore stays in place.
    const TVectorj c = Gevel(klik.selectie.front()).a;
    for (int i : klik.selectie) {
        const Tgevel& g = Gevel(i);
        SchrijfPunt(g.gridindex, 2, RotatePointAroundCentre(g.a, c, phi));
        SchrijfPunt(g.gridindex, 4, RotatePointAroundCentre(g.b, c, phi));
    }
    klik.wijziging = "gevel";
    return true;
}

// Swaps the end points of each selected facade, so that (0, 0)-(5, 0) becomes (5, 0)-(0, 0). The
// cell texts are exchanged as they stand, without parsing or rounding.
bool Omkeren(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    ui::StringGrid& grid = Gevelgrid();
    for (int i : klik.selectie) {
        const int rij = Gevel(i).gridindex;
        for (int c : {2, 3}) {
            const std::string t = grid.cell(c, rij);
            grid.setCell(c, rij, grid.cell(c + 2, rij));
            grid.setCell(c + 2, rij, t);
        }
    }
    klik.wijziging = "gevel";
    return true;
}

bool InstellenGegevens(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    ui::StringGrid& grid = Gevelgrid();
    // Read from the model while the loop writes grid cells, so "-999" means the first facade's
    // values from before this operation.
    const Tgevel& eerste = Gevel(klik.selectie.front());
    for (size_t k = 0; k < klik.selectie.size(); ++k) {
        // Refusals are shown for the first facade only, so one bad value for twenty facades does
        // not give twenty messages.
        const bool eersteKeer = k == 0;
        const Tgevel& g = Gevel(klik.selectie[k]);
        const int rij = g.gridindex;
        const double hoogte = Veldwaarde(klik, 1, g.hoogte, eerste.hoogte);
        const double nivo = Veldwaarde(klik, 2, g.omhoog, eerste.omhoog);
        const double helling = Veldwaarde(klik, 3, HellingGevelvormen(g), HellingGevelvormen(eerste));
        double dikte = Veldwaarde(klik, 4, g.wanddikte, eerste.wanddikte);
        // Unlike the other fields, an empty width gives -1, which fails the test below and leaves
        // the end points alone.
        const double breed = Veldwaarde(klik, 5, -1.0, eerste.breed);

        if (hoogte > 1.0)
            grid.setCell(6, rij, F3(hoogte));
        else if (eersteKeer)
            ui::ShowMessage("Minimale gevelhoogte bedraagt 1 m! Nivo niet aangepast");

        if (nivo > -8.00001)
            grid.setCell(8, rij, F3(nivo));
        else if (eersteKeer)
            ui::ShowMessage("Minimale waarde voor het nivo is -8 m! Nivo niet aangepast");

        // A value at the minimum less the margin itself counts as below it, with its message.
        const double onder = mingevelhelling - 1e-12, boven = maxgevelhelling + 1e-12;
        if (helling > onder && helling < boven) {
            grid.setCell(7, rij, F3(helling));
        } else if (eersteKeer) {
            if (helling <= onder)
                ui::ShowMessage("Gevelhelling moet ten minste " + os::FormatFloat("0", mingevelhelling) + " bedragen");
            else
                ui::ShowMessage("Vooroverhellende gevels niet toegestaan");
            return false;
        }

        // A negative thickness is taken as 0 rather than refused; above 0.5 the cell keeps its old
        // value.
        if (dikte < 0.0) dikte = 0.0;
        if (dikte > 0.5) {
            if (eersteKeer)
                ui::ShowMessage("Maximale wanddikte bedraagt " + os::FormatFloat("0.0", 0.5) +
                                " m ! Waarde niet aangepast");
        } else {
            grid.setCell(9, rij, F3(dikte));
        }

        if (breed > 0.05) {
            const double lox = ParseFloatSafe(grid.cell(2, rij)), loy = ParseFloatSafe(grid.cell(3, rij));
            const double rox = ParseFloatSafe(grid.cell(4, rij)), roy = ParseFloatSafe(grid.cell(5, rij));
            const double l = std::hypot(rox - lox, roy - loy);
            // A facade of zero length has no direction to extend in, and the division below would
            // fail.
            if (l > 0.0) {
                // The left point stays and the right one moves along the line between them: from
                // (0, 0) to (3, 4) the length is 5, so a width of 10 puts the right point at (6,
                // 8).
                grid.setCell(4, rij, F3(lox + breed / l * (rox - lox)));
                grid.setCell(5, rij, F3(loy + breed / l * (roy - loy)));
            }
        }
    }
    klik.wijziging = "gevel";
    return true;
}

bool UitlijnenEvenwijdig(GevelKlik& klik) {
    return Uitlijnen(klik, false);
}
bool UitlijnenSamenvallend(GevelKlik& klik) {
    return Uitlijnen(klik, true);
}

} // namespace qv
