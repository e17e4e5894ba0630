// The arithmetic of an underlay's placement: scale, plane size and position from the clicked reference point.
#include "view3d/onderleggerplaatsing.h"

#include <cmath>

#include "model/vectors.h"

namespace qv {

// Both limits are allowed; NaN fails both comparisons and is refused.
bool SchaalToegestaan(double n) {
    return n >= 10.0 && n <= 1000.0;
}

// Picture of 3000 x 4000, diagonal 0.5 m, scale 100: 5000 / 50 gives scx = 100 pixels per metre
// and a width of 30 m. A click at w1x = 500 lies 5 m in, so b1x = 2 and px = 0 give posX = -3. The
// diagonal, scale, cosAlfa and picture size must not be zero, as they end up in divisors.
OnderleggerMaat BerekenOnderleggerMaat(double W, double H, double diagonaal, double schaal, double w1x, double w1y,
                                       double b1x, double b1y, double cosAlfa, double px, double pz) {
    OnderleggerMaat m;
    const double D = std::sqrt(W * W + H * H);
    const double R = diagonaal * schaal;
    m.scx = D / R;
    m.scy = m.scx * cosAlfa;
    m.Ox = w1x / m.scx;
    m.Oy = w1y / m.scy;
    m.width = W / m.scx;
    m.height = H / m.scy;
    m.posX = px + b1x - m.Ox;
    m.posZ = m.Oy - b1y - pz;
    return m;
}

// Only vRechts is normalised; up and normaal count at their given length. A positive posZ moves
// against up.
TVectorj AanzichtPositie(const TVectorj& a, const TVectorj& vRechts, const TVectorj& up, const TVectorj& normaal,
                         double posX, double posZ) {
    TVectorj p = VecAdd(a, VecScale(VecNormalize(vRechts), posX));
    p = VecAdd(p, VecScale(up, -posZ));
    return VecAdd(p, VecScale(normaal, 0.008));
}

// 0.30 becomes 0.25; 0.05 would become 0 and is held at 0.01, so the step stays positive.
double FiguurstapNaLos(double stap) {
    const double s = stap - 0.05;
    return s < 0.01 ? 0.01 : s;
}

} // namespace qv
