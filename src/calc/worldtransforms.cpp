// Facade and opening frames to model coordinates, and the resets of flows and burning marks.
#include "calc/worldtransforms.h"

#include "check/burningopenings.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

namespace {

// oorsprong + langs * unit(rand) + omhoog * unit(normaal x rand) + uit * normaal.
TVectorj InFrame(const TVectorj& oorsprong, const TVectorj& rand, const TVectorj& normaal, double langs, double omhoog,
                 double uit) {
    const TVectorj u = VecNormalize(rand);
    const TVectorj v = VecNormalize(VecCross(normaal, rand));
    return VecAdd(VecAdd(VecAdd(oorsprong, VecScale(u, langs)), VecScale(v, omhoog)), VecScale(normaal, uit));
}

void WisDebieten(TOpening& o) {
    o.AwH = 0.0;
    o.inuitflow = 0.0;
    // Wind-driven flows of an earlier analysis must not survive into a run in which the opening does not burn.
    o.EC2wind = {};
    o.EC2Muitmax = 0.0;
}

} // namespace

void GevelNaarWereld(const TVectorj& oorsprong, int gevel, TVectorj& punt, double langs, double omhoog, double uit) {
    if (gevel < 0 || gevel >= static_cast<int>(gevels.size())) {
        punt = oorsprong;
        return;
    }
    const Tgevel& g = gevels[gevel];
    punt = InFrame(oorsprong, VecSub(g.b, g.a), g.normaal, langs, omhoog, uit);
}

void OpeningNaarWereld(const TVectorj& oorsprong, int opening, TVectorj& punt, double langs, double omhoog,
                       double uit) {
    if (opening < 0 || opening >= static_cast<int>(openingen.size())) {
        punt = oorsprong;
        return;
    }
    const TOpening& o = openingen[opening];
    punt = InFrame(oorsprong, VecSub(o.RO, o.LO), o.normaal, langs, omhoog, uit);
}

void WisOpeningDebieten() {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= laatste; ++i)
        WisDebieten(openingen[i]);
}

void WisBrandendeOpeningen() {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = openingen[i];
        o.brandend = false;
        o.flaming = false;
        WisDebieten(o);
    }
    nrbrandendeopeningen = 0;
    nrbrandendeopeningen2 = 0;
    // The second list holds nothing now; it keeps its capacity.
    brandendeopeningen2.resize(1);
}

} // namespace qv
