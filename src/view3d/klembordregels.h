// The openings clipboard text: its lines, the words of a line, and the check of a whole paste (every line read and
// tested for overlap before anything is written) with the lines that fall beyond the facade; no window needed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One opening of the clipboard text: words 2, 4, 6 and 8 as typed and their values.
struct KlembordOpening {
    int regel = 0; // 1-based line number in the text
    std::string rechtsTekst, omhoogTekst, breedTekst, hoogteTekst;
    double rechts = 0.0;
    double omhoog = 0.0;
    double breed = 0.0;
    double hoogte = 0.0;
};

// Why a paste is refused.
enum class KlembordFout {
    Geen,
    Leeg,         // no text
    Sleutelwoord, // the first word is not "re"
    Onvolledig,   // fewer than eight words
    Getal,        // word 2, 4, 6 or 8 is no number
    Maat,         // width or height not above 0
    OverlapModel, // overlaps an opening of the facade and compartment
    OverlapRegel, // overlaps an earlier line of the same paste
};

// What a paste does: the lines written on the facade, in order, and the text of the lines beyond it; or why it is
// refused, naming the line.
struct KlembordPlan {
    KlembordFout fout = KlembordFout::Geen;
    int foutregel = 0;     // the refused line
    int andereregel = 0;   // OverlapRegel: the earlier line it overlaps
    std::string foutwoord; // Getal: the word that is no number
    std::vector<KlembordOpening> rijen;
    std::string overloop; // lines beyond the facade, shifted by its width, joined with CR
    int aantalOverloop = 0;
};

// An opening of the model on the target facade and compartment, as the overlap check sees it.
struct KlembordRechthoek {
    double rechts = 0.0;
    double omhoog = 0.0;
    double breed = 0.0;
    double hoogte = 0.0;
};

// True when the text holds a line to paste (any character above the blank).
bool KlembordHeeftRegels(std::string_view tekst);

// The lines of the text up to the first empty (or blank) line: the text trimmed of leading and trailing blanks and
// line breaks, then cut at CR LF, CR or LF. Empty for a blank text.
std::vector<std::string> KlembordRegels(std::string_view tekst);

// Reads one line into o (its number is left alone): "re", the position, any word, the bottom height, any word,
// the width, any word, the height, separated by blanks; later words are ignored. Numbers with "." or the
// locale's decimal separator. On Getal foutwoord holds the word.
KlembordFout LeesKlembordRegel(std::string_view regel, KlembordOpening& o, std::string& foutwoord);

// The overflow line of an opening shifted by dx to the left: " re " + position ("0.000") + " omh " + ... with the
// other words as typed.
std::string KlembordOverloopRegel(const KlembordOpening& o, double dx);

// Checks every line of the text for a facade gevelbreed wide: lines whose position lies beyond the width go to the
// overflow; the others must not overlap an opening of the model (overlaptModel) nor an earlier written line
// (touching edges do not overlap). The first fault in line order refuses the whole paste; an overlap with an earlier
// line names the first such line. The lines are compared with one another by a sweep along the facade, not pair by
// pair; overlaptModel is asked for the written lines in order up to the first fault.
KlembordPlan PlanKlembordPlakken(std::string_view tekst, double gevelbreed,
                                 const std::function<bool(const KlembordOpening&)>& overlaptModel);

// The same with the model's openings of the facade and compartment given as rectangles, which join the sweep.
KlembordPlan PlanKlembordPlakken(std::string_view tekst, double gevelbreed,
                                 const std::vector<KlembordRechthoek>& modelOpeningen);

// The Dutch message of a refused paste, naming the line; "" when the plan is not refused.
std::string KlembordMelding(const KlembordPlan& plan);

} // namespace qv
