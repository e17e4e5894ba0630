// The openings clipboard text: lines, words and numbers of a paste, its check before anything is written, the
// overflow lines and the messages of a refused paste.
#include "view3d/klembordregels.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The first words of a line, separated by one or more blanks: up to `max` of them in `woorden`; returns how many.
size_t WoordenKlembordregels(std::string_view regel, std::string_view* woorden, size_t max) {
    size_t n = 0;
    size_t i = 0;
    while (i < regel.size() && n < max) {
        while (i < regel.size() && regel[i] == ' ')
            ++i;
        const size_t begin = i;
        while (i < regel.size() && regel[i] != ' ')
            ++i;
        if (i > begin) woorden[n++] = regel.substr(begin, i - begin);
    }
    return n;
}

// Calls f for each line of the trimmed text t up to the first empty (or blank) line.
template <class F>
void VoorElkeRegelKlembord(const std::string& t, F&& f) {
    size_t i = 0;
    while (i < t.size()) {
        const size_t eind = t.find_first_of("\r\n", i);
        const std::string_view regel =
            std::string_view(t).substr(i, eind == std::string::npos ? std::string::npos : eind - i);
        if (IsLeeg(regel)) break;
        f(regel);
        if (eind == std::string::npos) break;
        i = eind + (t[eind] == '\r' && eind + 1 < t.size() && t[eind + 1] == '\n' ? 2 : 1);
    }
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

// A rectangle as the overlap test compares it, per axis the begin plus the margin and the end:
// two rectangles overlap when sx < other tx and other sx < tx, and the same up the facade.
struct VlakKlembord {
    double sx, tx, sy, ty;
    int pos; // position among the written lines; -1 for an opening of the model
};

VlakKlembord VlakVanKlembord(double rechts, double omhoog, double breed, double hoogte, int pos) {
    return {rechts + 1e-12, rechts + breed, omhoog + 1e-12, omhoog + hoogte, pos};
}

// Along the facade a rectangle whose end does not pass its begin plus the margin overlaps no rectangle that starts
// at or after it; such a rectangle is looked up but never held in the sweep.
bool BreedGenoegKlembord(const VlakKlembord& v) {
    return v.sx < v.tx;
}

// A maximum tree over the rectangles of one kind in the order of sy: a leaf holds the ty of a rectangle while it is
// in the sweep, -infinity otherwise.
class MaxBoomKlembord {
public:
    void Maak(size_t n) {
        grootte_ = 1;
        while (grootte_ < n)
            grootte_ *= 2;
        boom_.assign(2 * grootte_, -std::numeric_limits<double>::infinity());
    }
    void Zet(size_t blad, double waarde) {
        size_t i = blad + grootte_;
        boom_[i] = waarde;
        for (i /= 2; i > 0; i /= 2)
            boom_[i] = std::max(boom_[2 * i], boom_[2 * i + 1]);
    }
    void Wis(size_t blad) { Zet(blad, -std::numeric_limits<double>::infinity()); }
    // Calls f(leaf) for the leaves below `grens` whose value exceeds `drempel`, in leaf order, while f returns true.
    // f may clear leaves.
    template <class F>
    void Zoek(size_t grens, double drempel, F& f) {
        ZoekVanaf(1, 0, grootte_, grens, drempel, f);
    }

private:
    template <class F>
    bool ZoekVanaf(size_t knoop, size_t lo, size_t hi, size_t grens, double drempel, F& f) {
        if (lo >= grens || !(boom_[knoop] > drempel)) return true;
        if (hi - lo == 1) return f(lo);
        const size_t midden = lo + (hi - lo) / 2;
        return ZoekVanaf(2 * knoop, lo, midden, grens, drempel, f) &&
               ZoekVanaf(2 * knoop + 1, midden, hi, grens, drempel, f);
    }
    size_t grootte_ = 1;
    std::vector<double> boom_;
};

// The rectangles of one kind ordered by sy, with the tree that holds those in the sweep.
struct SoortKlembord {
    std::vector<double> sy;         // sorted
    std::vector<size_t> vlakVanBlad; // leaf -> rectangle
    MaxBoomKlembord boom;
};

void MaakSoortKlembord(const std::vector<VlakKlembord>& vlakken, const std::vector<size_t>& leden, SoortKlembord& soort,
                       std::vector<size_t>& bladVanVlak) {
    soort.vlakVanBlad = leden;
    std::sort(soort.vlakVanBlad.begin(), soort.vlakVanBlad.end(),
              [&vlakken](size_t a, size_t b) { return vlakken[a].sy < vlakken[b].sy; });
    soort.sy.resize(leden.size());
    for (size_t blad = 0; blad < soort.vlakVanBlad.size(); ++blad) {
        soort.sy[blad] = vlakken[soort.vlakVanBlad[blad]].sy;
        bladVanVlak[soort.vlakVanBlad[blad]] = blad;
    }
    soort.boom.Maak(leden.size());
}

// The position of the first written line that overlaps an earlier written line or a rectangle of the model;
// lijnen.size() when none does. Every rectangle goes once through a sweep along the facade in the order of sx; the
// rectangles the sweep holds (those whose tx lies beyond the current sx) are looked up up the facade in a tree per
// kind. Lines at or after the best position found so far no longer matter and leave the sweep, so every overlap
// found lowers that position: the work is O(n log n) however many lines overlap. The model's openings are not
// compared with one another.
size_t EersteOverlapKlembord(const std::vector<KlembordOpening>& lijnen, const std::vector<KlembordRechthoek>& model) {
    std::vector<VlakKlembord> vlakken;
    vlakken.reserve(lijnen.size() + model.size());
    for (size_t i = 0; i < lijnen.size(); ++i) {
        const KlembordOpening& o = lijnen[i];
        vlakken.push_back(VlakVanKlembord(o.rechts, o.omhoog, o.breed, o.hoogte, static_cast<int>(i)));
    }
    for (const KlembordRechthoek& r : model) {
        const VlakKlembord v = VlakVanKlembord(r.rechts, r.omhoog, r.breed, r.hoogte, -1);
        // A rectangle with a NaN overlaps nothing (every comparison with it fails) and cannot be ordered.
        if (std::isnan(v.sx) || std::isnan(v.tx) || std::isnan(v.sy) || std::isnan(v.ty)) continue;
        vlakken.push_back(v);
    }
    std::vector<size_t> lijnLeden, modelLeden, volgorde(vlakken.size()), einden;
    lijnLeden.reserve(lijnen.size());
    modelLeden.reserve(vlakken.size() - lijnen.size());
    einden.reserve(vlakken.size());
    for (size_t i = 0; i < vlakken.size(); ++i) {
        volgorde[i] = i;
        (vlakken[i].pos >= 0 ? lijnLeden : modelLeden).push_back(i);
        if (BreedGenoegKlembord(vlakken[i])) einden.push_back(i);
    }
    std::sort(volgorde.begin(), volgorde.end(), [&vlakken](size_t a, size_t b) { return vlakken[a].sx < vlakken[b].sx; });
    std::sort(einden.begin(), einden.end(), [&vlakken](size_t a, size_t b) { return vlakken[a].tx < vlakken[b].tx; });
    std::vector<size_t> bladVanVlak(vlakken.size());
    SoortKlembord lijnSoort, modelSoort;
    MaakSoortKlembord(vlakken, lijnLeden, lijnSoort, bladVanVlak);
    MaakSoortKlembord(vlakken, modelLeden, modelSoort, bladVanVlak);

    const auto soortVan = [&](size_t v) -> SoortKlembord& { return vlakken[v].pos >= 0 ? lijnSoort : modelSoort; };
    const auto grens = [](const SoortKlembord& soort, double ty) {
        return static_cast<size_t>(std::lower_bound(soort.sy.begin(), soort.sy.end(), ty) - soort.sy.begin());
    };

    int beste = static_cast<int>(lijnen.size());
    const VlakKlembord* a = nullptr;
    // Along the facade the sweep's order gives b.sx <= a.sx < b.tx; a.sx < a.tx then gives b.sx < a.tx, which a
    // narrower rectangle a must test.
    const auto raaktLangs = [&a](const VlakKlembord& b) { return BreedGenoegKlembord(*a) || b.sx < a->tx; };
    // A line found by a line: the pair's later line becomes the best position.
    auto lijnDoorLijn = [&](size_t blad) {
        const VlakKlembord& b = vlakken[lijnSoort.vlakVanBlad[blad]];
        if (b.pos >= beste) {
            lijnSoort.boom.Wis(blad);
            return true;
        }
        if (!raaktLangs(b)) return true;
        if (b.pos < a->pos) {
            beste = a->pos;
            return false;
        }
        beste = b.pos;
        lijnSoort.boom.Wis(blad);
        return true;
    };
    // A model opening found by a line: that line.
    auto modelDoorLijn = [&](size_t blad) {
        if (!raaktLangs(vlakken[modelSoort.vlakVanBlad[blad]])) return true;
        beste = a->pos;
        return false;
    };
    // A line found by a model opening: that line.
    auto lijnDoorModel = [&](size_t blad) {
        const VlakKlembord& b = vlakken[lijnSoort.vlakVanBlad[blad]];
        if (b.pos < beste && raaktLangs(b)) beste = b.pos;
        if (b.pos >= beste) lijnSoort.boom.Wis(blad);
        return true;
    };

    size_t e = 0;
    for (const size_t v : volgorde) {
        a = &vlakken[v];
        while (e < einden.size() && vlakken[einden[e]].tx <= a->sx) {
            soortVan(einden[e]).boom.Wis(bladVanVlak[einden[e]]);
            ++e;
        }
        if (a->pos >= 0) {
            if (a->pos >= beste) continue;
            modelSoort.boom.Zoek(grens(modelSoort, a->ty), a->sy, modelDoorLijn);
            if (a->pos < beste) lijnSoort.boom.Zoek(grens(lijnSoort, a->ty), a->sy, lijnDoorLijn);
            if (a->pos >= beste) continue;
        } else {
            lijnSoort.boom.Zoek(grens(lijnSoort, a->ty), a->sy, lijnDoorModel);
        }
        if (BreedGenoegKlembord(*a)) soortVan(v).boom.Zet(bladVanVlak[v], a->ty);
    }
    return static_cast<size_t>(beste);
}

bool OverlaptRechthoekKlembord(const KlembordOpening& o, const KlembordRechthoek& r) {
    return Overlappen(o.rechts, o.rechts + o.breed, r.rechts, r.rechts + r.breed) &&
           Overlappen(o.omhoog, o.omhoog + o.hoogte, r.omhoog, r.omhoog + r.hoogte);
}

// Reads the lines in order up to the first faulty one, then finds the first line that overlaps the model or an
// earlier line: the model is given as rectangles (which join the sweep) or as a test asked line by line.
KlembordPlan PlanKernKlembord(std::string_view tekst, double gevelbreed, const std::vector<KlembordRechthoek>* model,
                              const std::function<bool(const KlembordOpening&)>* overlaptModel) {
    const std::string t = Trim(std::string(tekst));
    KlembordPlan plan;
    KlembordPlan leesfout; // the first line that does not read, if any
    int nummer = 0;
    // Room for every line at once: a line break per line at most.
    plan.rijen.reserve(static_cast<size_t>(std::count(t.begin(), t.end(), '\r') + std::count(t.begin(), t.end(), '\n')) +
                       1);
    VoorElkeRegelKlembord(t, [&](std::string_view regel) {
        if (leesfout.fout != KlembordFout::Geen) return;
        KlembordOpening o;
        o.regel = ++nummer;
        std::string foutwoord;
        const KlembordFout fout = LeesKlembordRegel(regel, o, foutwoord);
        if (fout != KlembordFout::Geen) {
            leesfout = Geweigerd(fout, o.regel);
            leesfout.foutwoord = foutwoord;
            return;
        }
        if (o.rechts > gevelbreed) {
            if (plan.aantalOverloop > 0) plan.overloop += '\r';
            plan.overloop += KlembordOverloopRegel(o, gevelbreed);
            ++plan.aantalOverloop;
            return;
        }
        plan.rijen.push_back(std::move(o));
    });
    if (nummer == 0) return Geweigerd(KlembordFout::Leeg, 0);

    const std::vector<KlembordRechthoek> geenModel;
    const std::vector<KlembordOpening>& lijnen = plan.rijen;
    size_t eerste = EersteOverlapKlembord(lijnen, model != nullptr ? *model : geenModel);
    bool opModel = false;
    if (model != nullptr && eerste < lijnen.size()) {
        for (const KlembordRechthoek& r : *model)
            if (OverlaptRechthoekKlembord(lijnen[eerste], r)) {
                opModel = true;
                break;
            }
    } else if (overlaptModel != nullptr) {
        // Asked in line order up to the first overlap between lines; at that line the model comes first.
        for (size_t i = 0; i < lijnen.size() && i <= eerste; ++i)
            if ((*overlaptModel)(lijnen[i])) {
                eerste = i;
                opModel = true;
                break;
            }
    }
    if (eerste < lijnen.size()) {
        const KlembordOpening& o = lijnen[eerste];
        if (opModel) return Geweigerd(KlembordFout::OverlapModel, o.regel);
        KlembordPlan geweigerd = Geweigerd(KlembordFout::OverlapRegel, o.regel);
        for (size_t j = 0; j < eerste; ++j)
            if (OverlappenRegels(o, lijnen[j])) {
                geweigerd.andereregel = lijnen[j].regel;
                break;
            }
        return geweigerd;
    }
    if (leesfout.fout != KlembordFout::Geen) return leesfout;
    return plan;
}

} // namespace

bool KlembordHeeftRegels(std::string_view tekst) {
    // The trimmed text starts with a character above the blank, so its first line is not empty.
    for (const char c : tekst)
        if (static_cast<unsigned char>(c) > 32) return true;
    return false;
}

std::vector<std::string> KlembordRegels(std::string_view tekst) {
    std::vector<std::string> regels;
    VoorElkeRegelKlembord(Trim(std::string(tekst)), [&regels](std::string_view regel) { regels.emplace_back(regel); });
    return regels;
}

KlembordFout LeesKlembordRegel(std::string_view regel, KlembordOpening& o, std::string& foutwoord) {
    std::string_view w[8];
    const size_t n = WoordenKlembordregels(regel, w, 8);
    if (n == 0 || w[0] != "re") return KlembordFout::Sleutelwoord;
    if (n < 8) return KlembordFout::Onvolledig;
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
    return PlanKernKlembord(tekst, gevelbreed, nullptr, overlaptModel ? &overlaptModel : nullptr);
}

KlembordPlan PlanKlembordPlakken(std::string_view tekst, double gevelbreed,
                                 const std::vector<KlembordRechthoek>& modelOpeningen) {
    return PlanKernKlembord(tekst, gevelbreed, &modelOpeningen, nullptr);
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
