// The decisions of drawing a chain of facades: the typed text, the typed length and the end point it gives.
#include "view3d/gevelketen.h"

#include <cmath>

#include "platform/os/numformat.h"

namespace qv {

namespace {

// One character as UTF-8.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace

std::string ToetsgetalNaTeken(const std::string& toetsgetal, char32_t ch, char sep) {
    std::string t = toetsgetal + Utf8(ch);
    double v = 0.0;
    if (t != "-" && !os::StrToFloat(t, v, sep)) t.clear();
    return t;
}

double GetypteLengte(const std::string& toetsgetal, char sep) {
    if (toetsgetal == "-") return 0.0;
    double v = 1.0;
    return os::StrToFloat(toetsgetal, v, sep) ? v : 1.0;
}

TGetyptEinde GetyptEinde(double x1, double y1, double x2, double y2, double lengte) {
    TGetyptEinde e;
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = std::hypot(dx, dy);
    // Without a band the direction is unknown (and a typed 0 would give no segment either).
    if (!(l > 1e-9)) {
        e.uitslag = TGetyptEinde::Uitslag::GeenRichting;
        return e;
    }
    e.x = x2;
    e.y = y2;
    if (std::abs(lengte) > 1e-12) {
        // The unit direction first, so that a long length cannot overflow through a short band.
        e.x = x1 + lengte * (dx / l);
        e.y = y1 + lengte * (dy / l);
    }
    if (!std::isfinite(e.x) || !std::isfinite(e.y)) e.uitslag = TGetyptEinde::Uitslag::TeVer;
    return e;
}

} // namespace qv
