// Checks from outside of what an IFC import's completion does to the import's facades (ends stay finite; joins move
// ends within their limit, never turn a facade round nor leave it under 0.01 m), for its tests and its fuzz target.
#pragma once

#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qvtest {

class IfcAfrondenControle {
public:
    // What a check found after the completion: the first failure (empty when every check holds) and how many
    // facade ends the joins moved.
    struct Uitslag {
        std::string fout;
        int verschoven = 0;
    };

    // Before the completion, with the model converted from the grids as the import command leaves it. The joins are
    // judged against where the move to the outer wall faces puts the facades, which the completion does first: that
    // move shifts a facade by up to half its wall's thickness over the sine of the wall's slope, so it is run here
    // on a copy of the facade grid.
    IfcAfrondenControle(const qv::IfcWandenUitkomst& uitkomst, const qv::ui::StringGrid& gevelgrid) {
        const std::unordered_set<int> overgeslagen(uitkomst.overgeslagen.begin(), uitkomst.overgeslagen.end());
        const qv::GevelNaamIndex index;
        std::unordered_map<int, std::size_t> perGevel;
        for (int i = 1; i <= qv::nrIFCObjects; ++i) {
            const qv::TIFCObject& p = qv::IFCObjects[static_cast<std::size_t>(i)];
            if (std::string_view(p.IFCObjectType).find("ifcwall") == std::string_view::npos ||
                p.VeltroGevelNaam.empty() || overgeslagen.count(p.IFCnr) != 0)
                continue;
            const std::vector<std::string> namen =
                p.BoogGevels.empty() ? std::vector<std::string>{p.VeltroGevelNaam} : p.BoogGevels;
            for (const std::string& naam : namen) {
                const int k = index.Zoek(naam);
                if (k < 1) continue;
                const auto [it, nieuw] = perGevel.try_emplace(k, gevels_.size());
                if (nieuw) {
                    gevels_.emplace_back();
                    gevels_.back().naam = naam;
                    gevels_.back().rij = qv::gevels[static_cast<std::size_t>(k)].gridindex;
                }
                // A facade that two walls claim may be joined as either's: the thicker counts.
                Gevel& g = gevels_[it->second];
                g.dikte = std::max(g.dikte, Dikte(p));
            }
        }
        qv::ui::StringGrid kopie;
        kopie.setColCount(gevelgrid.colCount());
        kopie.setRowCount(gevelgrid.rowCount());
        for (Gevel& g : gevels_) {
            if (g.rij < 1 || g.rij >= gevelgrid.rowCount() || gevelgrid.cell(1, g.rij).empty()) {
                g.rij = 0;
                continue;
            }
            kopie.setRowCells(g.rij, gevelgrid.rowCells(g.rij));
            g.eindig = Eindig(gevelgrid, g.rij, nullptr);
        }
        qv::IfcGevelsNaarBuitenvlak(uitkomst, kopie);
        for (Gevel& g : gevels_)
            if (g.rij > 0) g.gelezen = Gelezen(kopie, g.rij, g.voor);
    }

    // After the completion, on the same facade grid.
    Uitslag Na(const qv::ui::StringGrid& gevelgrid) const {
        Uitslag u;
        for (const Gevel& g : gevels_) {
            if (g.rij < 1 || !g.eindig) continue;
            Lijn na;
            if (!Eindig(gevelgrid, g.rij, &na)) {
                u.fout = "gevel " + g.naam + ": een einde is niet eindig";
                return u;
            }
            if (!g.gelezen) continue; // the model could not read the row after the move: the joins had no ends to go by
            const bool verschovenA = na.ax != g.voor.ax || na.ay != g.voor.ay;
            const bool verschovenB = na.bx != g.voor.bx || na.by != g.voor.by;
            if (!verschovenA && !verschovenB) continue;
            u.verschoven += verschovenA + verschovenB;
            // A join moves an end along the facade's line, so the facade keeps its sense and over 0.01 m of length
            // (less the rounding of both ends to the millimetre).
            const double dx = g.voor.bx - g.voor.ax, dy = g.voor.by - g.voor.ay, lengte = std::hypot(dx, dy);
            const double langs = ((na.bx - na.ax) * dx + (na.by - na.ay) * dy) / lengte;
            if (!(langs > kMinLengte - 2 * kAfronding)) {
                u.fout = "gevel " + g.naam + ": draait om of houdt minder dan 0.01 m over (" + Getal(langs) + " m)";
                return u;
            }
            for (const bool eindA : {true, false}) {
                if (!(eindA ? verschovenA : verschovenB)) continue;
                const double x0 = eindA ? g.voor.ax : g.voor.bx, y0 = eindA ? g.voor.ay : g.voor.by;
                const double x = eindA ? na.ax : na.bx, y = eindA ? na.ay : na.by;
                const double afstand = std::hypot(x - x0, y - y0), grens = Grens(g, x, y);
                if (!(afstand <= grens + kAfronding)) {
                    u.fout = "gevel " + g.naam + ": einde " + (eindA ? "a" : "b") + " " + Getal(afstand) +
                             " m verplaatst, meer dan " + Getal(grens) + " m";
                    return u;
                }
            }
        }
        return u;
    }

private:
    // A facade's bottom line in the grid's plan: left end (ax, ay), right end (bx, by), metres.
    struct Lijn {
        double ax = 0, ay = 0, bx = 0, by = 0;
    };
    struct Gevel {
        std::string naam;
        int rij = 0;          // its grid row; 0 when the completion leaves the row alone
        double dikte = 0;     // the thickest of its walls (metres)
        bool eindig = false;  // its ends read as finite numbers before the completion
        bool gelezen = false; // after the move to the outer faces the model reads its row whole
        Lijn voor;            // its line then, where the joins start from
    };

    static constexpr double kMinLengte = 0.01;  // metres
    static constexpr double kAfronding = 0.001; // a written end is rounded to the millimetre: at most 0.0007 m off

    // A wall's thickness as the joins measure it: between its faces when they are known, else its width.
    static double Dikte(const qv::TIFCObject& p) {
        const double d = p.HeeftVlakken ? p.VlakMax - p.VlakMin : p.IFCWidth;
        return std::isfinite(d) ? std::fabs(d) / 1000 : 0.0;
    }
    // The ends of a row as finite numbers, of any size.
    static bool Eindig(const qv::ui::StringGrid& grid, int rij, Lijn* lijn) {
        double v[4];
        for (int c = 2; c <= 5; ++c)
            if (!qv::TryParseFloat(grid.cell(c, rij), v[c - 2]) || !std::isfinite(v[c - 2])) return false;
        if (lijn != nullptr) *lijn = {v[0], v[1], v[2], v[3]};
        return true;
    }
    // A row as the model's conversion reads it: every number column within the grids' range.
    static bool Gelezen(const qv::ui::StringGrid& grid, int rij, Lijn& lijn) {
        double v[8];
        for (int c = 2; c <= 9; ++c)
            if (!qv::TryParseGridgetal(grid.cell(c, rij), v[c - 2])) return false;
        lijn = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static std::string Getal(double v) { return std::to_string(v); }

    // How far a join may move an end of facade g to (x, y): the thicker wall's thickness plus 0.1 m. The end lies on
    // the line of the facade it was joined to, as it stood before the joins (a join keeps every line); of the
    // facades whose lines pass there the thickest wall counts, and when none does, or a facade's line is not known,
    // that of any wall of the import may.
    double Grens(const Gevel& g, double x, double y) const {
        double ander = -1.0, dikste = 0.0;
        for (const Gevel& q : gevels_) {
            dikste = std::max(dikste, q.dikte);
            if (&q == &g) continue;
            if (!q.gelezen) {
                ander = std::max(ander, q.dikte);
                continue;
            }
            const double dx = q.voor.bx - q.voor.ax, dy = q.voor.by - q.voor.ay, lengte = std::hypot(dx, dy);
            const double ux = x - q.voor.ax, uy = y - q.voor.ay;
            const double afstand = lengte > 0 ? std::fabs(dx * uy - dy * ux) / lengte : std::hypot(ux, uy);
            // The rounding of the end, and the floating-point error of a crossing far from the origin.
            const double schaal = std::max({std::fabs(x), std::fabs(y), std::fabs(q.voor.ax), std::fabs(q.voor.ay)});
            if (afstand <= 2 * kAfronding + 1e-12 * schaal) ander = std::max(ander, q.dikte);
        }
        return std::max(g.dikte, ander < 0 ? dikste : ander) + 0.1;
    }

    std::vector<Gevel> gevels_;
};

} // namespace qvtest
