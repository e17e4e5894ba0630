// The point and vector type of the model: X and Z span the plan, Y is the height.
#pragma once

namespace qv {

struct TVectorj {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

} // namespace qv
