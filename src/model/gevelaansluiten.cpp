// Facade joins: nearest-end snap and the joins on the crossing of one facade's bottom line with the other's plane.
#include "model/gevelaansluiten.h"

#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

#include <cmath>

namespace qv {

namespace {

// Moves the bottom corners of facades so that two of them meet, and keeps grid cells and openings
// in step. The three public joins differ just in the Soort they hand to SluitAan, which finds both
// facades, computes the crossing or falls back on the nearest-end snap, writes the corner cells
// and then corrects the openings. That correction compares the new corners with the width still
// stored in breed, so breed must hold the old width until it is done. ZetGevelHoeken takes the
// same path for corners given directly and renews breed last.
enum class Soort { Snap, Snijpunt, Enkelzijdig };

std::string F3Gevelaansluiten(double x) {
    return os::FormatFloat("0.000", x);
}

bool Verplaatst(const TVectorj& oud, const TVectorj& nieuw) {
    return Distance(oud, nieuw) > 1e-12;
}

// A stays put and one end of B takes over the full position of an end of A. On equal distances the
// first pair in the order of d wins. When all four distances exceed 99999, no pair matches and B
// stays where it is.
void SnapDichtsteEinden(const Tgevel& A, Tgevel& B) {
    const double d[4] = {Distance(A.a, B.a), Distance(A.a, B.b), Distance(A.b, B.a), Distance(A.b, B.b)};
    double m = 99999.0;
    for (double x : d)
        m = std::min(m, x);
    if (std::fabs(d[0] - m) <= 1e-12)
        B.a = A.a;
    else if (std::fabs(d[1] - m) <= 1e-12)
        B.b = A.a;
    else if (std::fabs(d[2] - m) <= 1e-12)
        B.a = A.b;
    else if (std::fabs(d[3] - m) <= 1e-12)
        B.b = A.b;
}

// The crossing X = A.b + t (A.b - A.a) of A's bottom line with B's plane and its place s along B's bottom edge
// (X = B.a + s (B.b - B.a) + w (B.c - B.a)); false when A runs parallel to that plane.
bool Snijpunt(const Tgevel& A, const Tgevel& B, TVectorj& X, double& t, double& s) {
    // u runs along B's bottom edge and v from B.a to B.c; together they span B's plane, and their
    // cross product gives its normal.
    const TVectorj u = VecSub(B.b, B.a);
    const TVectorj v = VecSub(B.c, B.a);
    const TVectorj n = VecNormalize(VecCross(u, v));
    const TVectorj r = VecSub(A.b, A.a);
    const double lr = VecLength(r);
    // A unit normal has length 1, so a length below 0.5 means that u and v span no plane. An A
    // without length has no direction to extend.
    if (VecLength(n) < 0.5 || lr <= 0.0) return false;
    const double noemer = VecDot(r, n);
    // Divided by A's length this is the sine of the angle between A's line and B's plane, so the
    // parallel test does not depend on how long A is.
    if (std::fabs(noemer / lr) < 1e-12) return false;
    // t counts in lengths of A from A.b: 0 is A.b and -1 is A.a. With A from X = 0 to X = 4 and
    // B's plane at X = 5, t = 1 / 4 = 0.25.
    t = VecDot(VecSub(B.a, A.b), n) / noemer;
    X = VecAdd(A.b, VecScale(r, t));
    const TVectorj d = VecSub(X, B.a);
    // Solves d = s u + w v by taking the dot product with u and with v, which gives two equations
    // in s and w. This keeps s right when B.c does not stand square above B.a.
    const double uu = VecDot(u, u), uv = VecDot(u, v), vv = VecDot(v, v);
    const double det = uu * vv - uv * uv;
    if (std::fabs(det) < 1e-24) return false;
    s = (VecDot(d, u) * vv - VecDot(d, v) * uv) / det;
    return true;
}

// Openings on the facade keep their place when its left end moved: rechts grows by the change of length.
void OpeningenBijLinkerEind(const Tgevel& g, ui::StringGrid& openinggrid) {
    // breed still holds the width from before the move, so diff is positive when the facade grew.
    // Growing from 4.000 to 4.500 takes an opening at rechts 1.000 to 1.500; changes up to a
    // millimetre are ignored.
    const double diff = Distance(g.a, g.b) - g.breed;
    if (std::fabs(diff) <= 0.001) return;
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= n; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.name.empty() || !SameNameAz(o.g_name, g.name)) continue;
        o.rechts += diff;
        if (o.gridindex >= 1) openinggrid.setCell(2, o.gridindex, F3Gevelaansluiten(o.rechts));
    }
}

// The grid shows plan coordinates with Z negated, so code that reads these cells back has to turn
// the sign again. A facade without a grid row is skipped.
void HoekenSchrijven(const Tgevel& g, ui::StringGrid& gevelgrid) {
    if (g.gridindex < 1) return;
    gevelgrid.setCell(2, g.gridindex, F3Gevelaansluiten(g.a.X));
    gevelgrid.setCell(3, g.gridindex, F3Gevelaansluiten(-g.a.Z));
    gevelgrid.setCell(4, g.gridindex, F3Gevelaansluiten(g.b.X));
    gevelgrid.setCell(5, g.gridindex, F3Gevelaansluiten(-g.b.Z));
}

void SluitAan(Soort soort, const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
              ui::StringGrid& openinggrid, bool openingenvast) {
    const int ia = ZoekGevel(naamA);
    const int ib = ZoekGevel(naamB);
    if (ia < 1 || ib < 1 || ia == ib) return;
    Tgevel& A = gevels[static_cast<size_t>(ia)];
    Tgevel& B = gevels[static_cast<size_t>(ib)];
    // A and B are references into the table, so the old left ends must be copied before the
    // corners change.
    const TVectorj oudA = A.a;
    const TVectorj oudB = B.a;

    TVectorj X;
    double t = 0.0;
    double s = 0.0;
    // Snap skips the crossing altogether. Parallel facades have none, so the other two kinds end
    // in the snap as well, and then just B moves.
    if (soort == Soort::Snap || !Snijpunt(A, B, X, t, s)) {
        SnapDichtsteEinden(A, B);
    } else {
        // The middle of A lies at t = -0.5, which decides the end that moves. At t = -0.25
        // Snijpunt cuts A back to three quarters, while Enkelzijdig leaves it, since it moves an
        // end for t above 0 or below -1. B's nearer end goes to X in both cases.
        if (soort == Soort::Snijpunt) {
            (t > -0.5 ? A.b : A.a) = X;
        } else if (t > -0.5) {
            if (t > 0.0) A.b = X;
        } else if (t < -1.0) {
            A.a = X;
        }
        (s < 0.5 ? B.a : B.b) = X;
    }

    HoekenSchrijven(A, gevelgrid);
    HoekenSchrijven(B, gevelgrid);
    // A moved right end needs no correction, because rechts is measured from the left end. The
    // flag openingenvast governs B's openings alone.
    if (openingenvast && Verplaatst(oudB, B.a)) OpeningenBijLinkerEind(B, openinggrid);
    if (soort != Soort::Snap && Verplaatst(oudA, A.a)) OpeningenBijLinkerEind(A, openinggrid);
}

} // namespace

void SluitGevelsAanXY(const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
                      ui::StringGrid& openinggrid, bool openingenvast) {
    SluitAan(Soort::Snap, naamA, naamB, gevelgrid, openinggrid, openingenvast);
}

void SluitGevelsAanOpSnijpunt(const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
                              ui::StringGrid& openinggrid, bool openingenvast) {
    SluitAan(Soort::Snijpunt, naamA, naamB, gevelgrid, openinggrid, openingenvast);
}

void SluitGevelsEnkelzijdigAan(const std::string& naamA, const std::string& naamB, ui::StringGrid& gevelgrid,
                               ui::StringGrid& openinggrid, bool openingenvast) {
    SluitAan(Soort::Enkelzijdig, naamA, naamB, gevelgrid, openinggrid, openingenvast);
}

void ZetGevelHoeken(int gevel, const TVectorj& a, const TVectorj& b, ui::StringGrid& gevelgrid,
                    ui::StringGrid& openinggrid) {
    if (gevel < 1 || gevel >= static_cast<int>(gevels.size())) return;
    Tgevel& g = gevels[static_cast<size_t>(gevel)];
    const TVectorj oudA = g.a;
    g.a.X = a.X;
    g.a.Z = a.Z;
    g.b.X = b.X;
    g.b.Z = b.Z;
    HoekenSchrijven(g, gevelgrid);
    // Has to come before breed is renewed below; afterwards the difference in width would be zero
    // and the openings would not be corrected.
    if (Verplaatst(oudA, g.a)) OpeningenBijLinkerEind(g, openinggrid);
    // The width follows, so that a second change before the next rebuild measures from this one.
    g.breed = Distance(g.a, g.b);
}

void OpeningenInGevelVerschuiven(int gevel, ui::StringGrid& openinggrid, double afstand) {
    if (gevel < 1 || gevel >= static_cast<int>(gevels.size())) return;
    const std::string& naam = gevels[static_cast<size_t>(gevel)].name;
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= n; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.name.empty() || !SameNameAz(o.g_name, naam) || o.gridindex < 1) continue;
        // Starts from the record and not from the cell, so repeated calls do not add up: with
        // rechts 1.000, shifts of 0.5 and then 0.8 show 1.500 and then 1.800.
        openinggrid.setCell(2, o.gridindex, F3Gevelaansluiten(o.rechts + afstand));
    }
}

} // namespace qv
