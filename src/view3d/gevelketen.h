// The decisions of drawing a chain of facades by click and by typed length, without a window: the typed text after
// one more character, the length Enter asks for, and the end point of a segment of that length.
#pragma once

#include <string>

namespace qv {

// The typed length after the character ch: ch appended, then emptied unless it reads as a number with the decimal
// separator `sep` or is exactly "-" (so that a negative length can be typed).
std::string ToetsgetalNaTeken(const std::string& toetsgetal, char32_t ch, char sep);

// The length that Enter asks for: 0 for "-", the number typed, 1 (one metre) when the text is no number (empty).
double GetypteLengte(const std::string& toetsgetal, char sep);

// The end of a segment from (x1, y1) in the direction of the band to (x2, y2) on the plan, |lengte| long (a negative
// length points backwards); a length of 0 keeps the band's end.
struct TGetyptEinde {
    enum class Uitslag { Goed, GeenRichting, TeVer };
    Uitslag uitslag = Uitslag::Goed;
    double x = 0.0, y = 0.0; // the end point when Goed
};
TGetyptEinde GetyptEinde(double x1, double y1, double x2, double y2, double lengte);

// Messages of the chain.
inline constexpr const char* kGevelTeSmal = " gevel niet aangemaakt; gevelbreedte waarschijnlijk te klein < 0.05 m  ";
inline constexpr const char* kGeenRichting =
    "Geen gevel getekend: begin- en eindpunt van de lijn vallen samen, dus de richting is onbekend. Beweeg de muis "
    "in de richting van de gevel en typ de lengte opnieuw.";
inline constexpr const char* kTeVer = "Geen gevel getekend: de getypte lengte is te groot.";

} // namespace qv
