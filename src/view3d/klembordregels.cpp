// The openings clipboard text: lines, words and numbers of a paste, its check before anything is written, the
// overflow lines and the messages of a refused paste.
#include "view3d/klembordregels.h"

#include <cmath>
#include <string>

#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// Only characters up to the blank: an empty line ends the text.
bool IsLeeg(std::string_view regel) {
    for (const char c : regel)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

// The words of a line, separated by one or more blanks.
std::vector<std::string_view> WoordenKlembordregels(std::string_view regel) {
    std::vector<std::string_view> woorden;
    size_t i = 0;
    while (i < regel.size()) {
        while (i < regel.size() && regel[i] == ' ')
            ++i;
        const size_t begin = i;
        while (i < regel.size() && regel[i] != ' ')
            ++i;
        if (i > begin) woorden.push_back(regel.substr(begin, i - begin));
    }
    return woorden;
}

// A number word: "." or the locale's separator; no control characters, which the number reading would skip.
bool LeesGetalKlembordregels(const std::string& woord, double& waarde) {
    if (woord.empty() || Trim(woord) != woord) return false;
    double v = 0.0;
    if (!TryParseFloat(woord, v) || !std::isfinite(v)) return false;
    waarde = v;
    return true;
}

// Open intervals, as the overlap of openings on a facade is tested: touching does not overlap.
bool Overlappen(double a0, double a1, double b0, double b1) {
    return a0 + 1e-12 < b1 && b0 + 1e-12 < a1;
}

bool OverlappenRegels(const KlembordOpening& a, const KlembordOpening& b) {
    return Overlappen(a.rechts, a.rechts + a.breed, b.rechts, b.rechts + b.breed) &&
           Overlappen(a.omhoog, a.omhoog + a.hoogte, b.omhoog, b.omhoog + b.hoogte);
}

KlembordPlan Geweigerd(KlembordFout fout, int regel) {
    KlembordPlan plan;
    plan.fout = fout;
    plan.foutregel = regel;
    return plan;
}

} // namespace

std::vector<std::string> KlembordRegels(std::string_view tekst) {
    const std::string t = Trim(std::string(tekst));
    std::vector<std::string> regels;
    size_t i = 0;
    while (i < t.size()) {
        const size_t eind = t.find_first_of("\r\n", i);
        const std::string_view regel =
            std::string_view(t).substr(i, eind == std::string::npos ? std::string::npos : eind - i);
        if (IsLeeg(regel)) break;
        regels.emplace_back(regel);
        if (eind == std::string::npos) break;
        i = eind + (t[eind] == '\r' && eind + 1 < t.size() && t[eind + 1] == '\n' ? 2 : 1);
    }
    return regels;
}

KlembordFout LeesKlembordRegel(std::string_view regel, KlembordOpening& o, std::string& foutwoord) {
    const std::vector<std::string_view> w = WoordenKlembordregels(regel);
    if (w.empty() || w[0] != "re") return KlembordFout::Sleutelwoord;
    if (w.size() < 8) return KlembordFout::Onvolledig;
    o.rechtsTekst = std::string(w[1]);
    o.omhoogTekst = std::string(w[3]);
    o.breedTekst = std::string(w[5]);
    o.hoogteTekst = std::string(w[7]);
    const std::pair<const std::string*, double*> getallen[] = {{&o.rechtsTekst, &o.rechts},
                                                               {&o.omhoogTekst, &o.omhoog},
                                                               {&o.breedTekst, &o.breed},
                                                               {&o.hoogteTekst, &o.hoogte}};
    for (const auto& [tekst, waarde] : getallen) {
        if (!LeesGetalKlembordregels(*tekst, *waarde)) {
            foutwoord = *tekst;
            return KlembordFout::Getal;
        }
    }
    if (!(o.breed > 0.0) || !(o.hoogte > 0.0)) return KlembordFout::Maat;
    return KlembordFout::Geen;
}

std::string KlembordOverloopRegel(const KlembordOpening& o, double dx) {
    return " re " + os::FormatFloat("0.000", o.rechts - dx) + " omh " + o.omhoogTekst + " breed " + o.breedTekst +
           " hoog " + o.hoogteTekst;
}

KlembordPlan PlanKlembordPlakken(std::string_view tekst, double gevelbreed,
                                 const std::function<bool(const KlembordOpening&)>& overlaptModel) {
    const std::vector<std::string> regels = KlembordRegels(tekst);
    if (regels.empty()) return Geweigerd(KlembordFout::Leeg, 0);
    KlembordPlan plan;
    for (size_t i = 0; i < regels.size(); ++i) {
        KlembordOpening o;
        o.regel = static_cast<int>(i) + 1;
        std::string foutwoord;
        const KlembordFout fout = LeesKlembordRegel(regels[i], o, foutwoord);
        if (fout != KlembordFout::Geen) {
            KlembordPlan geweigerd = Geweigerd(fout, o.regel);
            geweigerd.foutwoord = foutwoord;
            return geweigerd;
        }
        if (o.rechts > gevelbreed) {
            if (plan.aantalOverloop > 0) plan.overloop += '\r';
            plan.overloop += KlembordOverloopRegel(o, gevelbreed);
            ++plan.aantalOverloop;
            continue;
        }
        if (overlaptModel && overlaptModel(o)) return Geweigerd(KlembordFout::OverlapModel, o.regel);
        for (const KlembordOpening& eerder : plan.rijen) {
            if (OverlappenRegels(o, eerder)) {
                KlembordPlan geweigerd = Geweigerd(KlembordFout::OverlapRegel, o.regel);
                geweigerd.andereregel = eerder.regel;
                return geweigerd;
            }
        }
        plan.rijen.push_back(std::move(o));
    }
    return plan;
}

std::string KlembordMelding(const KlembordPlan& plan) {
    const std::string regel = "Regel " + std::to_string(plan.foutregel) + " van het klembord";
    const std::string niets = ": er is niets geplakt.";
    const std::string overlap = " Nieuwe gevelopening[en] overlappen met bestaande openingen...\r";
    switch (plan.fout) {
    case KlembordFout::Geen:
        return "";
    case KlembordFout::Leeg:
        return "  Geen gegevens beschikbaar voor plakken !!";
    case KlembordFout::Sleutelwoord:
        return regel + " begint niet met \"re\"" + niets;
    case KlembordFout::Onvolledig:
        return regel + " is onvolledig (verwacht: re <positie> omh <hoogte> breed <breedte> hoog <hoogte>)" + niets;
    case KlembordFout::Getal:
        return regel + ": \"" + plan.foutwoord + "\" is geen correct getal" + niets;
    case KlembordFout::Maat:
        return regel + ": breedte en hoogte moeten groter dan 0 zijn" + niets;
    case KlembordFout::OverlapModel:
        return overlap + regel + " overlapt een bestaande opening" + niets;
    case KlembordFout::OverlapRegel:
        return overlap + regel + " overlapt regel " + std::to_string(plan.andereregel) + niets;
    }
    return "";
}

} // namespace qv
