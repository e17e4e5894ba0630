// Polygon triangulation: the closing edge is the base of a triangle whose apex is the first vertex that makes a
// valid triangle; the parts on either side of the apex are triangulated the same way.
#include "check/triangulate.h"

#include <new>
#include <numbers>
#include <stdexcept>

#include "model/plangeo.h"
#include "model/vectors.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr const char* geheugenmelding =
    "Dynamisch toewijzen van geheugen is mislukt; waarschijnlijk een geheugentekort!";

// Makes room for one more triangle; on failure tells the user, clears tesselok and returns false.
bool RuimteVoorDriehoek() {
    if (nrdriehoeken + 1 < static_cast<int>(driehoeken.size())) return true;
    try {
        driehoeken.resize(driehoeken.size() + 100);
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    tesselok = false;
    ui::Application::Synchronize([] { ui::ShowMessage(geheugenmelding); });
    return false;
}

TVectorj PlanTriangulate(const TVectorj& v) {
    return {v.X, 0.0, v.Z};
}

// The diagonal d1->d2 crosses the edge e1->e2: strictly inside the diagonal, on the edge with its ends.
bool KruistTriangulate(const TVectorj& d1, const TVectorj& d2, const TVectorj& e1, const TVectorj& e2) {
    double t = 0.0;
    double u = 0.0;
    bool parallel = false;
    bool collinear = false;
    IntersectLines2D(d1, d2, e1, e2, t, u, parallel, collinear);
    if (parallel || collinear) return false;
    return t > 1e-12 && t < 0.999999999999 && u >= 0.0 && u <= 1.0;
}

// One polygon of the splitting: L[1] = laatste, L[2] = eerste, L[3..s] = eerste + 1 .. laatste - 1, L[s+1] = L[1];
// hoek holds the angle at L[1] from the base edge to each point.
class Splitser {
public:
    Splitser(const std::vector<TVectorj>& punten, std::vector<Ttessel>& L) : P_(punten), L_(L) {}

    // Builds L for the polygon eerste..laatste and returns the list position of the apex.
    int ZoekTop(int eerste, int laatste) {
        s_ = laatste - eerste + 1;
        L_.assign(s_ + 2, Ttessel{});
        L_[1].i = laatste;
        L_[2].i = eerste;
        for (int w = 3; w <= s_; ++w)
            L_[w].i = eerste + w - 2;
        L_[s_ + 1].i = L_[1].i;
        const TVectorj basis = PlanTriangulate(VecSub(Pt(2), Pt(1)));
        for (int w = 3; w <= s_; ++w)
            L_[w].hoek = AngleBetween2Pi(basis, PlanTriangulate(VecSub(Pt(w), Pt(1))));
        int k = 3;
        while (k < s_ && !Aanvaard(k))
            ++k;
        return k;
    }

private:
    const TVectorj& Pt(int w) const { return P_[L_[w].i]; }

    bool Aanvaard(int k) const {
        if (!(L_[k].hoek < std::numbers::pi)) return false;
        for (int w = 3; w <= s_; ++w)
            if (w != k && PointInTriangle2D(Pt(1), Pt(2), Pt(k), Pt(w))) return false;
        return !DiagonaalKruist(1, k, 2) && !DiagonaalKruist(2, k, 3);
    }

    // The diagonal L[van] -> L[k] crosses an edge L[w] -> L[w+1], w = vanaf..s, other than the two ending at L[k].
    bool DiagonaalKruist(int van, int k, int vanaf) const {
        for (int w = vanaf; w <= s_; ++w) {
            if (w == k - 1 || w == k) continue;
            if (KruistTriangulate(Pt(van), Pt(k), Pt(w), Pt(w + 1))) return true;
        }
        return false;
    }

    const std::vector<TVectorj>& P_;
    std::vector<Ttessel>& L_;
    int s_ = 0;
};

} // namespace

void InitTesselatie() {
    tesspunten.clear();
    driehoeken.clear();
    nrdriehoeken = 0;
    tesselok = true;
}

void VoegDriehoekToe(int p1, int p2, int p3) {
    if (!RuimteVoorDriehoek()) return;
    ++nrdriehoeken;
    Tdrieindex& d = driehoeken[nrdriehoeken];
    d.p1 = p1;
    d.p2 = p2;
    d.p3 = p3;
}

void Tesselleer(const std::vector<TVectorj>& punten, int hoogste, int eerste, int laatste) {
    if (!tesselok || laatste - eerste + 1 < 3) return;
    if (eerste < 0 || laatste > hoogste || laatste >= static_cast<int>(punten.size())) return;
    // The parts still to split, handled in the order of the recursive description: the part before the apex
    // first, then the part after it.
    struct Deel {
        int eerste;
        int laatste;
    };
    std::vector<Deel> stapel{{eerste, laatste}};
    std::vector<Ttessel> L;
    L.reserve(laatste - eerste + 3);
    Splitser splitser(punten, L);
    while (!stapel.empty()) {
        const Deel deel = stapel.back();
        stapel.pop_back();
        const int k = splitser.ZoekTop(deel.eerste, deel.laatste);
        const int top = L[k].i;
        VoegDriehoekToe(L[1].i, L[2].i, top);
        if (!tesselok) return; // the list could not grow
        if (deel.laatste - top - 1 > 0) stapel.push_back({top, deel.laatste});
        if (top - deel.eerste - 1 > 0) stapel.push_back({deel.eerste, top});
    }
}

bool TesselleerVeilig(int n) {
    try {
        Tesselleer(tesspunten, static_cast<int>(tesspunten.size()) - 1, 1, n);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace qv
