// Joining backward-leaning facades at their top edges, pair by pair over the model, and the check per compartment
// ring that no top edge was turned inside out.
#include "check/hellendegevels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "check/queries.h"
#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/intersect.h"
#include "model/plangeo.h"
#include "model/runstop.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Reports a join problem of the facades r and s: ernstbuitennorm, the error table and, unless told otherwise, the
// raw error list (without a line limit).
void MeldHellendegevels(const std::string& tekst, int r, int s, bool naarLijst = true) {
    ernstbuitennorm = true;
    if (naarLijst) FoutLijstToevoegen(tekst, 0);
    AddFoutRecord(tekst, 0, 0, 0, 0, r, s, 0, 0);
}

// The facade starts from its entered top corners, without a join.
void ZonderAansluiting(Tgevel& g) {
    g.c = g.c2;
    g.d = g.d2;
    g.clinks = 0.0;
    g.crechts = 0.0;
    g.cmidden = 1.0;
    g.schuingerekend = false;
}

// The join ratios in units of the bottom width; a facade without width keeps those of no join.
void Verhoudingen(Tgevel& g) {
    const double breed = Distance(g.a, g.b);
    if (breed <= 0.0) return;
    g.cmidden = Distance(g.d, g.c) / breed;
    g.clinks = Distance(g.c, g.c2) / breed;
    g.crechts = Distance(g.d, g.d2) / breed;
}

std::string Mislukt(const Tgevel& R, const Tgevel& S) {
    return "Aansluiten van hellende gevels " + R.name + " " + S.name + "is mislukt. ";
}

bool KIn(int k, int k1, int k2, int k3) {
    return k == k1 || k == k2 || k == k3;
}

// Every top edge of the compartment's ring still runs along its bottom edge and has some length.
void ControleerBovenranden(int brandruimte) {
    const Tbrandruimte& B = brandruimtes[brandruimte];
    const int n = B.nrblokgevels;
    for (int i = 1; i <= n; ++i) {
        const int r = RingGevelIndex(B, i);
        if (r <= 0) continue;
        const Tgevel& R = gevels[r];
        const double phi = AngleBetween2Pi(VecSub(R.a, R.b), VecSub(R.c, R.d));
        if (std::cos(phi) >= -0.1 && Distance(R.c, R.d) >= 1e-4) continue;
        const Tgevel& S = RingGevel(B, RingNext(i, n));
        MeldHellendegevels("Aansluiting van achteroverhellende gevel(s) " + R.name + " en " + S.name +
                               " in brandruimte " + B.naam + " is niet gelukt. Bovenzijde van gevel " + R.name +
                               "  te smal",
                           r, RingGevelIndex(B, RingNext(i, n)));
    }
}

} // namespace

void SluitPaarAan(int r, int s) {
    Tgevel& R = gevels[r];
    Tgevel& S = gevels[s];
    if (std::abs(R.omhoog - S.omhoog) > 0.001 || std::abs(R.hoogte - S.hoogte) > 0.001) return;
    if (std::abs(R.alfa) < 1e-12 && std::abs(S.alfa) < 1e-12) return;

    const int k = ClassifySegmentMeetPoint(R.a, R.b, S.a, S.b, 0.001);
    double t = 0.0;
    double u = 0.0;
    bool parallel = false;
    bool collinear = false;
    IntersectLines2D(R.a, R.b, S.a, S.b, t, u, parallel, collinear);
    if (k == 0 || parallel || collinear || t < -0.001 || t > 1.001 || u < -0.001 || u > 1.001) return;
    const bool inR = 0.1 < t && t < 0.9; // s ends against r away from r's ends
    const bool inS = 0.1 < u && u < 0.9;

    if (inR && R.alfa > 0.0 && !GevelZonderOpeningen(s)) {
        MeldHellendegevels("Aansluiting aan hellende gevel " + R.name + " mag alleen als er geen gevelopeningen in " +
                               S.name + " zitten. Pas het model aan!",
                           r, s);
    }
    if (inS && S.alfa > 0.0 && !GevelZonderOpeningen(r)) {
        MeldHellendegevels("Aansluiting aan hellende gevel " + S.name + " mag alleen als er geen gevelopeningen in " +
                               R.name + " zitten. Pas het model aan!",
                           r, s);
    }

    // Where the line of r's entered top edge meets the plane of s, taken on s's entered top edge.
    TVlamvlak vlak;
    vlak.a = S.a;
    vlak.b = S.b;
    vlak.c = S.c2;
    vlak.normaal = S.normaal;
    const double sv = IntersectSegmentVlamvlak(R.c2, R.d2, vlak).Y;
    const TVectorj P = VecAdd(S.c2, VecScale(VecSub(S.b, S.a), sv));

    // A corner that an earlier pair moved cannot be joined again.
    if (inR && ((KIn(k, 1, 5, 6) && Distance(R.c, R.c2) > 0.001) || (KIn(k, 2, 7, 8) && Distance(R.d, R.d2) > 0.001))) {
        MeldHellendegevels(Mislukt(R, S) + "Pas de indeling in compartimenten aan1!", r, s, false);
    }
    if (inS && ((KIn(k, 3, 5, 7) && Distance(S.c, S.c2) > 1e-12) || (KIn(k, 4, 6, 8) && Distance(S.d, S.d2) > 1e-12))) {
        MeldHellendegevels(Mislukt(R, S) + "Pas de indeling in compartimenten aan2!", r, s);
    }

    if (KIn(k, 1, 5, 6) && !inR) R.c = P;
    if (KIn(k, 2, 7, 8) && !inR) R.d = P;
    if (KIn(k, 3, 5, 7) && !inS) S.c = P;
    if (KIn(k, 4, 6, 8) && !inS) S.d = P;
    Verhoudingen(R);
    Verhoudingen(S);
}

void SluitHellendeGevelsAan() {
    const int laatste = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= laatste; ++i) {
        ZonderAansluiting(gevels[i]);
    }
    // Only a pair with a sloped facade is joined: the pairs r < s in which r or s leans are visited in the order of
    // the walk over all pairs, as a join moves corners that later pairs look at.
    std::vector<int> hellend;
    for (int i = 1; i <= laatste; ++i) {
        if (!(std::abs(gevels[i].alfa) < 1e-12)) hellend.push_back(i);
    }
    // A stopped run leaves the joining between two facades (the next run converts the grids anew).
    for (int r = 1; r <= laatste && !RunStopRequested(); ++r) {
        if (!(std::abs(gevels[r].alfa) < 1e-12)) {
            for (int s = r + 1; s <= laatste; ++s) {
                SluitPaarAan(r, s);
            }
            continue;
        }
        for (auto it = std::upper_bound(hellend.begin(), hellend.end(), r); it != hellend.end(); ++it) {
            SluitPaarAan(r, *it);
        }
    }
    const int ruimten = LaatsteBrandruimte();
    for (int b = 1; b <= ruimten; ++b) {
        ControleerBovenranden(b);
    }
}

} // namespace qv
