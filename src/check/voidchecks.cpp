// Vide, patio and inner compartment checks. The floor tests triangulate into the shared triangle list.
#include "check/voidchecks.h"

#include <span>
#include <vector>

#include "check/activefire.h"
#include "check/compartmentlimits.h"
#include "check/outline.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/roompolygons.h"
#include "check/triangulate.h"
#include "forms/foutfrm.h"
#include "model/brandomvang.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// " " + soort + " " occurs in " vide patio ", without making the texts.
bool IsVideOfPatioWoord(const std::string& soort) {
    return soort == "vide" || soort == "patio" || soort == "vide patio";
}

// naam starts with hoofd + "#", a to z compared without case as names are, without making the text.
bool IsOnderNaam(const std::string& naam, const std::string& hoofd) {
    // The size test comes first because it guards the index. For hoofd "KANT", "KANT#P1" passes on
    // the "#" at index 4, "KANTOOR" fails there, and "KANT" itself is too short.
    return naam.size() > hoofd.size() && naam[hoofd.size()] == '#' && StartsWithNameAz(naam, hoofd);
}

// Appends index to a 1-based room list, growing it by 10 entries when full.
void VoegToeVoidchecks(std::vector<int>& lijst, int& aantal, int index) {
    // Slot 0 stays unused, so writing entry aantal + 1 needs a size of at least aantal + 2. An
    // empty list grows to 10 and holds entries 1 to 9; the tenth entry makes it 20.
    while (static_cast<int>(lijst.size()) <= aantal + 1) {
        lijst.resize(lijst.size() + 10);
    }
    ++aantal;
    lijst[aantal] = index;
}

// Sets ernstfout itself, whatever MeldTekstOnce does with the text, so callers need not set the
// flag for a room message.
void MeldRuimte(const std::string& tekst, int brandruimte) {
    ernstfout = true;
    MeldTekstOnce(tekst, modelchecklimiet, 0, 0, 0, brandruimte);
}

// A vide of b: orientation, kind of b and the storey range; true when it may join b's vides.
bool VideTeltMee(int b, int i) {
    Tbrandruimte& v = brandruimtes[i];
    // A concave vide that is turned the wrong way is reported but not refused: the tests below
    // still decide whether it joins b.
    if (!IsLinksom(i) && v.concaaf) {
        MeldRuimte("Gevels van vide " + v.naam +
                       " staan omgekeerd; Selecteer de gevels van patios (van boven gezien) tegen de klok in, en "
                       "koppel gevels opnieuw! ",
                   i);
    }
    const Tbrandruimte& B = brandruimtes[b];
    if (B.soort != soortMeerlaags) {
        MeldRuimte("Vide " + v.naam + " mag alleen onderdeel zijn van een ruimte type " + aanhaling + soortMeerlaags +
                       aanhaling + "! ",
                   i);
        return false;
    }
    // CombiBranden counts from 1, with the lowest storey taken from entry 1 and the top storey
    // from entry n. Without a usable first and last storey there is no height range to test, and
    // the vide is accepted as it is.
    const int n = LaatsteIndex(B.nrCombiBranden, B.CombiBranden);
    if (n < 1 || !GeldigeBrandruimte(B.CombiBranden[1]) || !GeldigeBrandruimte(B.CombiBranden[n])) {
        return true;
    }
    const Tbrandruimte& T = brandruimtes[B.CombiBranden[n]];
    const Tbrandruimte& L = brandruimtes[B.CombiBranden[1]];
    const double top = v.nivo + v.bH + v.plafond;
    // The vide's top includes its plafond, the storey's limit does not, and equality is refused.
    // With a top storey at nivo 3 and bH 2.5 the limit is 5.5: a vide from 0 with bH 5 and plafond
    // 0.5 is refused, one with bH 4.75 reaches 5.25 and passes.
    if (top >= T.nivo + T.bH) {
        MeldRuimte("Vide " + v.naam + " steekt boven het plafond van de bovenste laag van het 2/3compartiment " +
                       B.naam + " uit. Pas hoogte vide " + os::FormatFloat("0.000", top) + " aan",
                   i);
        return false;
    }
    // Strictly below: a vide that starts exactly at the floor of the lowest storey passes.
    if (v.nivo < L.nivo) {
        MeldRuimte("Vide " + v.naam + " steekt onder de onderste laag van het 2/3compartiment " + B.naam +
                       " uit. Pas model aan",
                   i);
        return false;
    }
    return true;
}

// Builds a's floor polygon and triangulates it; r's floor polygon is built too.
void TrianguleerVloer(int a, int r) {
    // Both Posarr polygons are needed by the callers: the triangles refer to points of a's
    // polygon, and the corners tested against them come from r's.
    MaakVlakPolygoon(a, true, true, "vloer");
    MaakVlakPolygoon(r, true, true, "vloer");
    // The triangle list and tesselok are shared by all floor tests, so they are reset before each
    // run; otherwise triangles of an earlier room could be taken for part of this floor.
    nrdriehoeken = 0;
    tesselok = true;
    const Tbrandruimte& A = brandruimtes[a];
    Tesselleer(A.Posarr, static_cast<int>(A.Posarr.size()) - 1, 1, A.nrblokgevels);
}

// Point p lies in triangle t, whose corners are points of polygon.
bool InDriehoek(const Tdrieindex& t, const std::vector<TVectorj>& polygon, const TVectorj& p) {
    const int n = static_cast<int>(polygon.size());
    // The corner numbers come from the shared list, so they are checked against this polygon
    // before use. A triangle that does not fit it counts as not containing the point.
    if (t.p1 < 0 || t.p1 >= n || t.p2 < 0 || t.p2 >= n || t.p3 < 0 || t.p3 >= n) {
        return false;
    }
    return PointInTriangle2DStrict(polygon[t.p1], polygon[t.p2], polygon[t.p3], p);
}

int LaatsteDriehoek() {
    return LaatsteIndex(nrdriehoeken, driehoeken);
}

// Some edge of P's outer outline crosses some edge of R's outer outline.
bool RandenKruisen(const Tbrandruimte& P, const Tbrandruimte& R) {
    const int np = LaatsteIndex(P.nrblokgevels, P.PosarrOut);
    const int nr = LaatsteIndex(R.nrblokgevels, R.PosarrOut);
    // RingNext joins the last corner to the first, so the closing edge is tested too. Every edge
    // of P is tried against every edge of R until one pair crosses.
    for (int k = 1; k <= np; ++k) {
        const TVectorj& p1 = P.PosarrOut[k];
        const TVectorj& p2 = P.PosarrOut[RingNext(k, np)];
        for (int m = 1; m <= nr; ++m) {
            if (SegmentsCrossMargin(p1, p2, R.PosarrOut[m], R.PosarrOut[RingNext(m, nr)])) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The result holds indices into brandruimtes, not copies of the rooms, so it is valid only as long
// as rooms are not added, removed, reordered or given another kind.
std::vector<int> VidesEnPatiosVanModel() {
    std::vector<int> lijst;
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= last; ++i) {
        if (IsVideOfPatioWoord(brandruimtes[i].soort)) lijst.push_back(i);
    }
    return lijst;
}

// Scans the whole model on each call. A caller that handles many compartments can make the list
// once and use the overload below.
void CheckVidesEnPatios(const std::string& naam, int b) {
    CheckVidesEnPatios(naam, b, VidesEnPatiosVanModel());
}

// Works in two passes: first each candidate is sorted into b's vides or wintertuinen, then the
// finished lists are tested against each other. Reported errors do not stop the pass, so one call
// can report several rooms.
void CheckVidesEnPatios(const std::string& naam, int b, std::span<const int> videsEnPatios) {
    if (!GeldigeBrandruimte(b)) {
        return;
    }
    // The counts are cleared before the kind is tested, so a room whose kind lacks "ruimte" ends
    // with no vides or patios. The vectors keep their old entries; only entries 1 up to the count
    // are valid.
    brandruimtes[b].nrVides = 0;
    brandruimtes[b].nrWintertuinen = 0;
    if (!BevatTekst(brandruimtes[b].soort, "ruimte")) {
        return;
    }
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (const int i : videsEnPatios) {
        // The list comes from the caller, so its indices are checked against the model again, and
        // b is never linked to itself.
        if (i == b || i < 1 || i > last) {
            continue;
        }
        const std::string& soort = brandruimtes[i].soort;
        const std::string& inaam = brandruimtes[i].naam;
        // A kind that is a word or the words of " vide patio ", and a name under naam or its main name.
        if (!IsVideOfPatioWoord(soort) || !IsSubruimteVan(inaam, naam)) {
            continue;
        }
        // A ring that does not close has no outline to lie inside b: the build says where it is open, as it says
        // it of a compartment, and the fire of b has no fire (OpenRingVanVideOfPatio).
        if (!RingSluit(i)) {
            MaakBrandruimteGeometrie(i, true);
            continue;
        }
        if (soort == "vide") {
            if (VideTeltMee(b, i)) {
                VoegToeVoidchecks(brandruimtes[b].vides, brandruimtes[b].nrVides, i);
            }
        } else if (soort == "patio") {
            // A patio partly outside has been reported by PatioBinnenRuimte at this point. One
            // wholly outside is passed over without a message here; CheckPatiosBuitenRuimte deals
            // with that case.
            if (!PatioBinnenRuimte(i, b)) {
                continue;
            }
            // Added before its orientation is tested, so a reversed patio still takes part in the
            // overlap test below.
            VoegToeVoidchecks(brandruimtes[b].wintertuinen, brandruimtes[b].nrWintertuinen, i);
            if (!IsLinksom(i) && brandruimtes[i].concaaf) {
                MeldRuimte("Gevels van patio " + brandruimtes[i].naam +
                               " staan omgekeerd; Selecteer de gevels van patios (van boven gezien) tegen de klok in, "
                               "en koppel gevels opnieuw",
                           i);
            }
        }
    }

    const Tbrandruimte& B = brandruimtes[b];
    for (int k = 1; k <= B.nrWintertuinen; ++k) {
        // Starting at k + 1 takes each pair once: three patios give 1-2, 1-3 and 2-3.
        for (int m = k + 1; m <= B.nrWintertuinen; ++m) {
            const int p = B.wintertuinen[k];
            const int q = B.wintertuinen[m];
            // Both directions are needed: when a small patio lies inside a large one, only the
            // small one's corners fall within the other.
            if (HoekpuntInRuimte(p, q, true, true) || HoekpuntInRuimte(q, p, true, true)) {
                ernstfout = true;
                MeldRecord("Patios " + brandruimtes[p].naam + " en " + brandruimtes[q].naam +
                               " overlappen. Pas model aan",
                           modelchecklimiet, 0, 0, 0, 0, 0, 0, p, q);
            }
        }
    }
    // Only reported: both lists stay filled, and the caller has ernstfout to go by.
    if (B.nrVides > 0 && B.nrWintertuinen > 0) {
        MeldRuimte("Brandruimte " + B.naam + " bevat zowel vides als patios. Niet toegestaan. Pas het model aan ", b);
    }
}

// Looks only at kinds, names and rings, not at b's vides and wintertuinen lists, so it does not
// depend on CheckVidesEnPatios having run. When several rings are open, the lowest index is
// returned.
int OpenRingVanVideOfPatio(int b) {
    if (!GeldigeBrandruimte(b)) {
        return 0;
    }
    const std::string& naam = brandruimtes[b].naam;
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& r = brandruimtes[i];
        if (i == b || !IsVideOfPatioWoord(r.soort)) {
            continue;
        }
        if (IsSubruimteVan(r.naam, naam) && !RingSluit(r)) {
            return i;
        }
    }
    return 0;
}

// An index that gives no room returns false, so false alone does not prove that there is a
// compartment with a fire.
bool RuimteZonderBrand(int b) {
    const Tbrandruimte* r = BrandruimteBijIndex(b);
    if (r == nullptr) {
        return false;
    }
    int opening = 0;
    const bool omgekeerd = OmgekeerdeGevelMetOpening(*r, opening) != 0;
    // Besides open rings and a single reversed facade with an opening, a ring for which
    // RingRechtsom holds also leaves the compartment without fire. The opening number found above
    // is not used; only whether there is one matters.
    return !RingSluit(*r) || OpenRingVanVideOfPatio(b) != 0 || omgekeerd || RingRechtsom(*r);
}

// Counts the corners of the patio's inner outline that lie in b. With four corners, four inside
// gives true, one to three gives a report and false, and none gives false without a report.
// PosarrIn must have been built before.
bool PatioBinnenRuimte(int p, int b) {
    if (!GeldigeBrandruimte(p) || !GeldigeBrandruimte(b)) {
        return false;
    }
    // A ring that does not close has no outline: it lies neither inside nor partly outside.
    if (!RingSluit(p)) {
        return false;
    }
    const Tbrandruimte& P = brandruimtes[p];
    const int n = LaatsteIndex(P.nrblokgevels, P.PosarrIn);
    int binnen = 0;
    for (int k = 1; k <= n; ++k) {
        if (PointInBrandruimteOutline(P.PosarrIn[k], b, false)) {
            ++binnen;
        }
    }
    if (binnen > 0 && binnen < n) {
        ernstfout = true;
        MeldRecord("Patio " + P.naam + " valt gedeeltelijk buiten brandruimte " + aanhaling + brandruimtes[b].naam +
                       aanhaling + " pas model aan!",
                   modelchecklimiet, 0, 0, 0, 0, 0, 0, p, b);
        return false;
    }
    // Without n > 0 a patio with no outline would pass, because 0 of 0 corners are inside.
    return n > 0 && binnen == n;
}

void CheckPatiosBuitenRuimte(int b) {
    if (!GeldigeBrandruimte(b)) {
        return;
    }
    // Names are reduced to the part before the first "#", so calling this for "KANT#A" checks the
    // same patios as calling it for "KANT".
    const std::string hoofd = GetCharSeparatedField(brandruimtes[b].naam, 1, '#');
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    // The compartments a patio's name puts it in: the main compartment and its "#" sub-compartments. A main
    // compartment over storeys has no outline of its own to hold a patio.
    std::vector<int> familie;
    // The first room that bears the main name itself. It is the one named in the message, and
    // without it there is nothing to judge the patios against, even when sub-compartments were
    // found.
    int hoofdindex = 0;
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& R = brandruimtes[i];
        if (IsVideOfPatioWoord(R.soort) || !BevatTekst(R.soort, "ruimte")) {
            continue;
        }
        if (SameNameAz(R.naam, hoofd)) {
            if (BevatTekst(R.soort, "2/3")) {
                // A main compartment over storeys ends the whole check, also when sub-compartments
                // have already been gathered.
                return;
            }
            if (hoofdindex == 0) {
                hoofdindex = i;
            }
            familie.push_back(i);
        } else if (IsOnderNaam(R.naam, hoofd) && !BevatTekst(R.soort, "2/3")) {
            familie.push_back(i);
        }
    }
    if (hoofdindex == 0) {
        return;
    }
    for (int p = 1; p <= last; ++p) {
        const Tbrandruimte& P = brandruimtes[p];
        if (P.soort != "patio" || !IsOnderNaam(P.naam, hoofd) || !RingSluit(p)) {
            continue;
        }
        const int n = LaatsteIndex(P.nrblokgevels, P.PosarrIn);
        if (n == 0) {
            continue; // no outline built to judge by
        }
        bool ergens = false;
        // One corner inside one member of the family is enough, so a patio partly outside is not
        // reported here but by PatioBinnenRuimte.
        for (const int f : familie) {
            for (int k = 1; k <= n && !ergens; ++k) {
                ergens = PointInBrandruimteOutline(P.PosarrIn[k], f, false);
            }
            if (ergens) {
                break;
            }
        }
        if (!ergens) {
            // Named as a patio of this compartment, yet outside it: a slip, never a patio left out in silence.
            const std::string tekst = "vide/patio/dakopening " + P.naam + " valt niet (geheel) binnen brandruimte " +
                                      brandruimtes[hoofdindex].naam + " Pas het rekenmodel aan!";
            MeldRuimte(tekst, p);
        }
    }
}

// Goes through the wintertuinen and vides lists of b, so CheckVidesEnPatios must have filled them
// first.
void CheckVidePatioGevels(int b) {
    if (!GeldigeBrandruimte(b)) {
        return;
    }
    const Tbrandruimte& B = brandruimtes[b];
    auto ringen = [b](const std::vector<int>& lijst, int aantal, bool patio) {
        const int last = LaatsteIndex(aantal, lijst);
        for (int k = 1; k <= last; ++k) {
            const int w = lijst[k];
            if (!GeldigeBrandruimte(w)) {
                continue;
            }
            const Tbrandruimte& W = brandruimtes[w];
            // Each facade is compared with its successor, and RingNext leads the last back to the
            // first: four facades give the pairs 1-2, 2-3, 3-4 and 4-1.
            for (int j = 1; j <= W.nrblokgevels; ++j) {
                const int gi = RingGevelIndex(W, j);
                const int hi = RingGevelIndex(W, RingNext(j, W.nrblokgevels));
                const Tgevel& g = RingGevel(W, j);
                const Tgevel& h = RingGevel(W, RingNext(j, W.nrblokgevels));
                bool eindA = false;
                bool eindB = false;
                // Only whether the two facades share an end point counts; which ends meet,
                // returned in eindA and eindB, is not used.
                if (!SegmentsShareEndpoint(g.a, g.b, h.a, h.b, eindA, eindB)) {
                    AddFoutRecord("De gevels van " + W.soort + " van " + W.naam + " sluiten niet op elkaar aan", 0, 0,
                                  0, 0, gi, hi, b, 0);
                    ernstfout = true;
                }
                // Orientation is tested for patios only; the call for the vides passes false and
                // so checks just the joints.
                if (patio && RingDraai(W, j)) {
                    AddFoutRecord("Gevel " + g.name + " van de " + W.soort + " van " + W.naam +
                                      " staat omgekeerd. Draai deze gevel om!",
                                  0, 0, 0, 0, gi, 0, w, 0);
                    ernstfout = true;
                }
            }
        }
    };
    ringen(B.wintertuinen, B.nrWintertuinen, true);
    ringen(B.vides, B.nrVides, false);
}

void CheckPatioOverlap(const std::string& naam) {
    const std::string hoofd = GetCharSeparatedField(naam, 1, '#');
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    // The roof-opening rooms of the main compartment, gathered once instead of for every patio.
    std::vector<int> dakruimten;
    for (int r = 1; r <= last; ++r) {
        const Tbrandruimte& R = brandruimtes[r];
        if (R.soort == "dakopening" && R.DakCompartiment && SameNameAz(GetCharSeparatedField(R.naam, 1, '#'), hoofd))
            dakruimten.push_back(r);
    }
    // The loop ends at once when no roof-opening room was gathered, as there is then nothing a
    // patio could overlap.
    for (int p = 1; p <= last && !dakruimten.empty(); ++p) {
        const Tbrandruimte& P = brandruimtes[p];
        if (SameNameAz(P.naam, naam) || P.soort != "patio" ||
            !SameNameAz(GetCharSeparatedField(P.naam, 1, '#'), hoofd)) {
            continue;
        }
        for (const int r : dakruimten) {
            const Tbrandruimte& R = brandruimtes[r];
            // Corners alone are not enough. A bar of 10 by 2 laid crosswise over one of 2 by 10
            // has no corner inside the other, yet their edges cross, which RandenKruisen finds.
            const bool overlap =
                HoekpuntInRuimte(p, r, true, true) || HoekpuntInRuimte(r, p, true, true) || RandenKruisen(P, R);
            if (!overlap) {
                continue;
            }
            ernstfout = true;
            // When MeldRecord returns true the whole check stops, and the remaining pairs are not
            // examined; ernstfout has been set by then.
            if (MeldRecord("Patio " + P.naam + " is overlappend met ruimte/dakopening " + R.naam + " pas model aan",
                           modelchecklimiet, 0, 0, 0, 0, 0, 0, r, p)) {
                return;
            }
        }
    }
}

void CheckBinnenBrandruimte(int a, int r) {
    if (!GeldigeBrandruimte(a) || !GeldigeBrandruimte(r)) {
        return;
    }
    if (brandruimtes[r].soort == "vide") {
        const Tbrandruimte& A = brandruimtes[a];
        // A vide is tested only against a compartment whose floor level or top, plafond included,
        // falls within the vide's height. Patios and roof openings are tested whatever their
        // level.
        if (!NivoBinnenBrandruimte(r, A.nivo) && !NivoBinnenBrandruimte(r, A.nivo + A.bH + A.plafond)) {
            return;
        }
    }
    TrianguleerVloer(a, r);
    const Tbrandruimte& A = brandruimtes[a];
    const Tbrandruimte& R = brandruimtes[r];
    const int laatste = LaatsteDriehoek();
    const int n = LaatsteIndex(R.PosarrNr, R.Posarr);
    // Every corner of r must lie in some triangle of a's floor. The first that does not is
    // reported and ends the check, so a room gives one message at most. If there are no triangles,
    // the first corner already counts as outside; if r has no corners, nothing is reported.
    for (int k = 1; k <= n; ++k) {
        bool binnen = false;
        for (int t = 1; t <= laatste && !binnen; ++t) {
            binnen = InDriehoek(driehoeken[t], A.Posarr, R.Posarr[k]);
        }
        if (!binnen) {
            const std::string tekst = "vide/patio/dakopening " + R.naam + " valt niet (geheel) binnen brandruimte " +
                                      A.naam + " Pas het rekenmodel aan!";
            FoutLijstToevoegen(tekst, 0);
            AddFoutRecord(tekst, 0, 0, 0, 0, 0, 0, r, a);
            ernstfout = true;
            return;
        }
    }
}

void CheckOverlapRuimten(int a, int b) {
    if (!GeldigeBrandruimte(a) || !GeldigeBrandruimte(b)) {
        return;
    }
    {
        const Tbrandruimte& A = brandruimtes[a];
        const Tbrandruimte& B = brandruimtes[b];
        // Tested from both sides because a room enclosed in height shows from one side only. With
        // a from 0 to 10 and b from 3 to 6, neither level of a lies in b, but both levels of b lie
        // in a. The tops leave out plafond here.
        const bool hoogteOverlap = NivoBinnenBrandruimte(b, A.nivo) || NivoBinnenBrandruimte(b, A.nivo + A.bH) ||
                                   NivoBinnenBrandruimte(a, B.nivo) || NivoBinnenBrandruimte(a, B.nivo + B.bH);
        if (!hoogteOverlap) {
            return;
        }
    }
    // Runs before the kind of b is looked at, so the floor polygons and the shared triangle list
    // are replaced even when the function returns just below.
    TrianguleerVloer(a, b);
    const Tbrandruimte& A = brandruimtes[a];
    const Tbrandruimte& B = brandruimtes[b];
    if (B.soort != "vide" && B.soort != "dakopening") {
        return;
    }
    const int laatste = LaatsteDriehoek();
    const int n = LaatsteIndex(B.PosarrNr, B.Posarr);
    for (int t = 1; t <= laatste; ++t) {
        for (int k = 1; k <= n; ++k) {
            // The reverse of CheckBinnenBrandruimte: there every corner has to be inside, here a
            // single corner of b inside a triangle of a is enough to report and stop.
            if (InDriehoek(driehoeken[t], A.Posarr, B.Posarr[k])) {
                const std::string tekst = "ruimte " + aanhaling + B.naam + aanhaling + " is overlappend met ruimte " +
                                          aanhaling + A.naam + aanhaling + " Pas het rekenmodel aan!";
                FoutLijstToevoegen(tekst, 0);
                AddFoutRecord(tekst, 0, 0, 0, 0, 0, 0, b, a);
                ernstfout = true;
                return;
            }
        }
    }
}

// Needs the vides list of b to be complete, so it belongs after CheckVidesEnPatios for b. A later
// change to b's list does not reach the storeys, as the entries are copied.
void KopieerVidesInCombiBranden(int b) {
    if (!GeldigeBrandruimte(b)) {
        return;
    }
    const int nrStoreys = LaatsteIndex(brandruimtes[b].nrCombiBranden, brandruimtes[b].CombiBranden);
    for (int k = 1; k <= nrStoreys; ++k) {
        const int s = brandruimtes[b].CombiBranden[k];
        // b may occur among its own storeys; it already has the list and is passed over.
        if (!GeldigeBrandruimte(s) || s == b) {
            continue;
        }
        const Tbrandruimte& B = brandruimtes[b];
        Tbrandruimte& S = brandruimtes[s];
        const int n = LaatsteIndex(B.nrVides, B.vides);
        // Replaces the storey's own list rather than adding to it; when b has no vides, the storey
        // ends with none.
        S.nrVides = n;
        // Entries run from 1 to n, so the size must be at least n + 1. With n = 3, a vector of 3
        // or fewer grows to 13, while a larger one keeps its size and its old entries beyond n,
        // which the count leaves out.
        if (static_cast<int>(S.vides.size()) <= n) {
            S.vides.resize(n + 10);
        }
        for (int v = 1; v <= n; ++v) {
            S.vides[v] = B.vides[v];
        }
    }
}

} // namespace qv
