// Checks from outside of what an IFC import's completion does to the import's facades: each facade ends on the face
// of its wall that its normal points at, worked out here from the wall's faces, or its thickness and the facade's
// slope; a row the model could not read stays as written; ends stay finite; joins move ends along that face within
// their limit, never turn a facade round nor leave it under 0.01 m. For its tests and its fuzz target.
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
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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

    // Before the completion, with the model converted from the grids as the import command leaves it. The
    // completion first moves each facade from its wall's axis (or centre line) onto the wall face its normal points
    // at; where that face lies is worked out here, for every facade, from the rows as they stand now.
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
            int vorige = 0; // the facade of the previous chord
            for (std::size_t j = 0; j < namen.size(); ++j) {
                const int k = index.Zoek(namen[j]);
                if (k > 0 && vorige > 0 && k != vorige) ketens_.emplace_back(vorige, k);
                vorige = k;
                if (k < 1) continue;
                const qv::Tgevel& model = qv::gevels[static_cast<std::size_t>(k)];
                const auto [it, nieuw] = perGevel.try_emplace(k, gevels_.size());
                if (nieuw) {
                    gevels_.emplace_back();
                    Gevel& g = gevels_.back();
                    g.naam = namen[j];
                    g.rij = model.gridindex;
                    if (g.rij < 1 || g.rij >= gevelgrid.rowCount() || gevelgrid.cell(1, g.rij).empty())
                        g.rij = 0;
                    else
                        g.eindig = Eindig(gevelgrid, g.rij, &g.voor);
                    double v = 0;
                    g.leesbaar = g.rij > 0;
                    for (int c = 2; c <= 9 && g.leesbaar; ++c)
                        g.leesbaar = qv::TryParseGridgetal(gevelgrid.cell(c, g.rij), v);
                    // The model holds none of the ends of a row it could not read: the row stays as written.
                    if (g.eindig && !g.leesbaar) g.vlak.push_back({g.voor});
                }
                // A facade that two walls claim may stand on either's face and be joined as either's: the thicker
                // counts.
                Gevel& g = gevels_[it->second];
                g.dikte = std::max(g.dikte, Dikte(p));
                if (g.rij > 0 && g.eindig && g.leesbaar)
                    OpVlak(p, p.BoogGevels.empty() ? -1 : static_cast<int>(j), model, gevelgrid, g);
            }
        }
        for (auto& [a, b] : ketens_) {
            a = static_cast<int>(perGevel.at(a));
            b = static_cast<int>(perGevel.at(b));
        }
        for (Gevel& g : gevels_) {
            if (g.vlak.size() != 1) continue;
            // The model reads the row after the move, and so the joins go by it, when its numbers stay within the
            // grids' range.
            double v[4];
            g.gelezen = true;
            for (int c = 6; c <= 9; ++c)
                g.gelezen = g.gelezen && qv::TryParseGridgetal(gevelgrid.cell(c, g.rij), v[0]);
            const Lijn& l = g.vlak[0].lijn;
            for (const double w : {l.ax, l.ay, l.bx, l.by})
                g.gelezen = g.gelezen && qv::IsGridgetal(w);
        }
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
            if (g.vlak.empty()) continue;
            // How far a join may have moved each end beyond the facade's end: nothing where no join had the row.
            const double verder[2] = {g.gelezen ? Grens(g, na.ax, na.ay) : 0.0,
                                      g.gelezen ? Grens(g, na.bx, na.by) : 0.0};
            // The face the facade lies on: of the faces its walls give, the one nearest its ends.
            const Vlak* vlak = nullptr;
            double naast[2] = {0, 0}, ruimte[2] = {0, 0};
            for (const Vlak& l : g.vlak) {
                double n[2], r[2];
                Naast(l, na, verder, n, r);
                if (vlak == nullptr ||
                    std::max(n[0] - r[0], n[1] - r[1]) < std::max(naast[0] - ruimte[0], naast[1] - ruimte[1])) {
                    vlak = &l;
                    std::copy(n, n + 2, naast);
                    std::copy(r, r + 2, ruimte);
                }
            }
            for (int e = 0; e < 2; ++e)
                if (!(naast[e] <= ruimte[e])) {
                    u.fout = "gevel " + g.naam + ": einde " + (e == 0 ? "a" : "b") + " staat " + Getal(naast[e]) +
                             " m naast het wandvlak";
                    return u;
                }
            const Lijn& voor = vlak->lijn;
            const double dx = voor.bx - voor.ax, dy = voor.by - voor.ay, lengte = std::hypot(dx, dy);
            if (!(lengte > 1e-6)) continue;
            // A join moves an end along the face; beyond the rounding of the move itself that counts as a move.
            const bool verschovenA = std::hypot(na.ax - voor.ax, na.ay - voor.ay) > 2 * kAfronding;
            const bool verschovenB = std::hypot(na.bx - voor.bx, na.by - voor.by) > 2 * kAfronding;
            if (!verschovenA && !verschovenB) continue;
            if (!g.leesbaar) {
                u.fout = "gevel " + g.naam + ": de rij die het model niet las, blijft niet zoals geschreven";
                return u;
            }
            u.verschoven += verschovenA + verschovenB;
            if (!g.gelezen) continue; // the model could not read the row after the move: no join had it
            // The facade keeps its sense and over 0.01 m of length (less the rounding of both ends, twice).
            const double langs = ((na.bx - na.ax) * dx + (na.by - na.ay) * dy) / lengte;
            if (!(langs > kMinLengte - 3 * kAfronding)) {
                u.fout = "gevel " + g.naam + ": draait om of houdt minder dan 0.01 m over (" + Getal(langs) + " m)";
                return u;
            }
            for (const bool eindA : {true, false}) {
                if (!(eindA ? verschovenA : verschovenB)) continue;
                const double x0 = eindA ? voor.ax : voor.bx, y0 = eindA ? voor.ay : voor.by;
                const double x = eindA ? na.ax : na.bx, y = eindA ? na.ay : na.by;
                const double afstand = std::hypot(x - x0, y - y0), grens = Grens(g, x, y);
                if (!(afstand <= grens + 2 * kAfronding)) {
                    u.fout = "gevel " + g.naam + ": einde " + (eindA ? "a" : "b") + " " + Getal(afstand) +
                             " m verplaatst, meer dan " + Getal(grens) + " m";
                    return u;
                }
            }
        }
        // A curved wall's consecutive chords that meet on their face keep meeting: only the ends at the wall's ends
        // take part in joins.
        for (const auto& [i, j] : ketens_) {
            const Gevel &g = gevels_[static_cast<std::size_t>(i)], &h = gevels_[static_cast<std::size_t>(j)];
            if (!g.gelezen || !h.gelezen) continue;
            Lijn ng, nh;
            if (!Eindig(gevelgrid, g.rij, &ng) || !Eindig(gevelgrid, h.rij, &nh)) continue;
            const double schaal = std::max({std::fabs(ng.ax), std::fabs(ng.ay), std::fabs(ng.bx), std::fabs(ng.by)});
            if (!(Raken(g.vlak[0].lijn, h.vlak[0].lijn) <= 2 * kAfronding + 1e-12 * schaal)) continue;
            if (!(Raken(ng, nh) <= 4 * kAfronding + 1e-12 * schaal)) {
                u.fout = "gevel " + g.naam + ": raakt " + h.naam + " van dezelfde gebogen wand niet meer (" +
                         Getal(Raken(ng, nh)) + " m)";
                return u;
            }
        }
        return u;
    }

private:
    // A facade's bottom line in the grid's plan: left end (ax, ay), right end (bx, by), metres.
    struct Lijn {
        double ax = 0, ay = 0, bx = 0, by = 0;
    };
    // A line on a wall face, and how far off it the move may put a facade besides the rounding of its ends.
    struct Vlak {
        Lijn lijn;
        double speling = 0;
    };
    struct Gevel {
        std::string naam;
        int rij = 0;            // its grid row; 0 when the completion leaves the row alone
        double dikte = 0;       // the thickest of its walls (metres)
        bool eindig = false;    // its ends read as finite numbers before the completion
        bool leesbaar = false;  // the model read its row before the completion (its numbers within the grids' range)
        bool gelezen = false;   // one face, on which the model reads its row whole
        Lijn voor;              // its line before the completion
        std::vector<Vlak> vlak; // where the move to the outer face may put it: one line per wall (and way) it may go
    };

    static constexpr double kMinLengte = 0.01;  // metres
    static constexpr double kAfronding = 0.001; // a written end is rounded to the millimetre: at most 0.0007 m off
    static constexpr double kGraad = std::numbers::pi / 180.0;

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
    static std::string Getal(double v) { return std::to_string(v); }
    // How near two lines come at their ends: the least distance between an end of one and an end of the other.
    static double Raken(const Lijn& p, const Lijn& q) {
        return std::min({std::hypot(p.ax - q.ax, p.ay - q.ay), std::hypot(p.ax - q.bx, p.ay - q.by),
                         std::hypot(p.bx - q.ax, p.by - q.ay), std::hypot(p.bx - q.bx, p.by - q.by)});
    }
    // A plan vector (the grid's x, y) of unit length; zero when it has no length.
    static void Eenheid(double& x, double& y) {
        const double l = std::hypot(x, y);
        if (l > 1e-12 && std::isfinite(l)) {
            x /= l;
            y /= l;
        } else {
            x = y = 0;
        }
    }

    // Adds to g.vlak the line on the face of wall p that the facade's normal points at (chord: which chord of a
    // curved wall, -1 for a straight wall), or the line as it stands where the wall is not moved.
    static void OpVlak(const qv::TIFCObject& p, int chord, const qv::Tgevel& model, const qv::ui::StringGrid& grid,
                       Gevel& g) {
        const Lijn& l = g.voor;
        // The facade's normal in plan, as the model has it (the grid's y runs against the model's z).
        double nx = model.normaal.X, ny = -model.normaal.Z;
        Eenheid(nx, ny);
        const auto verschuif = [&](double s, double speling) {
            g.vlak.push_back({{l.ax + s * nx, l.ay + s * ny, l.bx + s * nx, l.by + s * ny}, speling});
        };
        if (chord >= 0) {
            // A chord of a curved wall: each end from the axis point it stands on along the axis's left vector
            // there, as far as the face lies from the axis.
            const std::size_t j = static_cast<std::size_t>(chord), n = p.BoogGevels.size();
            if (p.BoogPunten.size() != n + 1 || p.BoogLinks.size() != n + 1) {
                g.vlak.push_back({l});
                return;
            }
            const qv::TIFCcoords &P = p.BoogPunten[j], &Q = p.BoogPunten[j + 1];
            double lx = -(Q.Y - P.Y), ly = Q.X - P.X;
            Eenheid(lx, ly);
            const double d = nx * lx + ny * ly;
            const double links =
                (p.HeeftVlakken ? (d > 0 ? p.VlakMax : p.VlakMin) : (d > 0 ? 0.5 : -0.5) * p.IFCWidth) / 1000;
            if (!(std::fabs(d) > 0.5) || !std::isfinite(links)) {
                g.vlak.push_back({l});
                return;
            }
            const auto eind = [&](double x, double y, double& ux, double& uy) {
                const bool opP =
                    std::hypot(x - P.X / 1000, y - P.Y / 1000) <= std::hypot(x - Q.X / 1000, y - Q.Y / 1000);
                const qv::TIFCcoords& v = p.BoogLinks[opP ? j : j + 1];
                ux = x + links * v.X;
                uy = y + links * v.Y;
            };
            Lijn op;
            eind(l.ax, l.ay, op.ax, op.ay);
            eind(l.bx, l.by, op.bx, op.by);
            g.vlak.push_back({op});
            return;
        }
        // A straight wall whose faces are known: the facade's line moves square to itself until it lies as far from
        // the axis, along the wall's left vector, as the face.
        const qv::TIFCcoords& L = p.WereldLinks;
        if (p.HeeftVlakken && std::sqrt(L.X * L.X + L.Y * L.Y + L.Z * L.Z) >= 0.5) {
            double lx = L.X, ly = L.Y;
            Eenheid(lx, ly);
            const double d = nx * lx + ny * ly;
            const double s = (d > 0 ? p.VlakMax : p.VlakMin) / 1000 / d;
            if (std::fabs(d) > 0.5 && std::isfinite(s)) {
                verschuif(s, 0);
                return;
            }
        }
        // Else the facade stands on the wall's centre line: its face lies half the thickness away, measured square
        // to the wall, which is half the thickness over the sine of the slope in plan. Walls sloping less than 1
        // degree and walls under 1 mm thick stay (the slope as the row gives it, to 0.001 degree: at 1 degree either
        // way may hold).
        double hoek = 90;
        if (!qv::TryParseFloat(grid.cell(7, g.rij), hoek) || !std::isfinite(hoek)) {
            g.vlak.clear();
            return;
        }
        const double sinus = std::fabs(std::sin(hoek * kGraad)), w = std::fabs(p.IFCWidth) / 1000;
        if (!(w >= 0.001) || !(sinus >= std::sin(1.001 * kGraad))) g.vlak.push_back({l});
        if (w >= 0.001 && sinus >= std::sin(0.999 * kGraad)) {
            // The slope's rounding changes the sine by under 0.001 of itself above 1 degree.
            const double s = (w / 2) / sinus;
            verschuif(s, 1e-3 * s);
        }
    }

    // How far ends a and b of `na` stand off the segment of line l, extended beyond each end by as far as a join may
    // have moved that end (verder), and how far they may: the rounding of the ends written by the move and by a
    // join (a join extends the moved line, and with it the moved ends' rounding), the slope's rounding in the row
    // (the face's speling), and the floating-point error far from the origin. Measured to the segment, not the
    // infinite line: an end moved along the line to where no join may take it (the origin, for a wall on the x axis)
    // stands off it.
    static void Naast(const Vlak& vlak, const Lijn& na, const double verder[2], double naast[2], double ruimte[2]) {
        const Lijn& l = vlak.lijn;
        double ux = l.bx - l.ax, uy = l.by - l.ay;
        const double lengte = std::hypot(ux, uy);
        Eenheid(ux, uy);
        const double schaal = std::max({std::fabs(l.ax), std::fabs(l.ay), std::fabs(l.bx), std::fabs(l.by),
                                        std::fabs(na.ax), std::fabs(na.ay), std::fabs(na.bx), std::fabs(na.by)});
        for (int e = 0; e < 2; ++e) {
            const double x = e == 0 ? na.ax : na.bx, y = e == 0 ? na.ay : na.by;
            if (!(lengte > 1e-6)) {
                // No line to go by: the end stays where the move put it.
                const double x0 = e == 0 ? l.ax : l.bx, y0 = e == 0 ? l.ay : l.by;
                naast[e] = std::hypot(x - x0, y - y0);
                ruimte[e] = 2 * kAfronding + vlak.speling + 1e-12 * schaal;
                continue;
            }
            const double t = ((x - l.ax) * ux + (y - l.ay) * uy) / lengte;
            // The segment extended beyond each end by as far as a join may have moved that end.
            const double van = -verder[0] / lengte, tot = 1.0 + verder[1] / lengte;
            const double buiten = t < van ? (van - t) * lengte : (t > tot ? (t - tot) * lengte : 0.0);
            naast[e] = std::hypot(std::fabs((x - l.ax) * uy - (y - l.ay) * ux), buiten);
            const double tc = std::clamp(t, van, tot); // the rounding as far as the end may lie along the line
            ruimte[e] = kAfronding * (1 + std::fabs(1 - tc) + std::fabs(tc)) + vlak.speling + 1e-12 * schaal;
        }
    }
    // How far a join may move an end of facade g (whose row the model read) to (x, y). The end lies on the line of
    // the facade it was joined to, as it stood before the joins (a join keeps every line). Any join: the thicker
    // wall's thickness plus 0.1 m; of the facades whose lines pass there the thickest wall counts, and when none
    // does, or a facade's line is not known, that of any wall of the import may. A join that a path connection asks
    // for between walls that touch (each end within both thicknesses plus 0.1 m of the other's facade) reaches the
    // faces' meeting point however sharp the angle: at most both thicknesses plus 0.1 m over the sine of the angle
    // between the two lines (no join is made under 1 degree), where that point lies beyond both facades' ends or
    // within both.
    double Grens(const Gevel& g, double x, double y) const {
        double ander = -1.0, dikste = 0.0, scherp = 0.0;
        const Lijn& eigen = g.vlak[0].lijn;
        double gx = eigen.bx - eigen.ax, gy = eigen.by - eigen.ay;
        const double glengte = std::hypot(gx, gy);
        Eenheid(gx, gy);
        for (const Gevel& q : gevels_) {
            dikste = std::max(dikste, q.dikte);
            if (&q == &g) continue;
            if (!q.gelezen) {
                ander = std::max(ander, q.dikte);
                continue;
            }
            const Lijn& l = q.vlak[0].lijn;
            const double dx = l.bx - l.ax, dy = l.by - l.ay, lengte = std::hypot(dx, dy);
            const double ux = x - l.ax, uy = y - l.ay;
            const double t = lengte > 0 ? (ux * dx + uy * dy) / (lengte * lengte) : 0.0;
            const double afstand = lengte > 0 ? std::fabs(dx * uy - dy * ux) / lengte : std::hypot(ux, uy);
            // The rounding of the end and of the line (the latter growing as the line is extended beyond its ends),
            // and the floating-point error of a crossing far from the origin.
            const double schaal = std::max({std::fabs(x), std::fabs(y), std::fabs(l.ax), std::fabs(l.ay)});
            if (!(afstand <= kAfronding * (2 + std::fabs(1 - t) + std::fabs(t)) + 1e-12 * schaal)) continue;
            ander = std::max(ander, q.dikte);
            // Past that limit only where the faces meet: the end beyond its facade's end and beyond q's facade, or
            // within both (a join that shortens it). An end beyond its own facade and within q's, or the other way
            // round, belongs to faces that are offset, not meeting, and keeps the limit. Near an end (the rounding
            // of the rows) either holds.
            const double tg = glengte > 0 ? ((x - eigen.ax) * gx + (y - eigen.ay) * gy) / glengte : 0.0;
            const double mg = glengte > 0 ? 5 * kAfronding / glengte : 0.0,
                         mq = lengte > 0 ? 5 * kAfronding / lengte : 0.0;
            const bool gBinnen = tg > -mg && tg < 1 + mg, gBuiten = tg < mg || tg > 1 - mg;
            const bool qBinnen = t > -mq && t < 1 + mq, qBuiten = t < mq || t > 1 - mq;
            if (lengte > 0 && glengte > 0 && ((gBuiten && qBuiten) || (gBinnen && qBinnen))) {
                // The angle less what the rounding of both rows may turn them.
                const double sinus = std::fabs(gx * dy - gy * dx) / lengte;
                const double s = std::max(sinus - 2 * kAfronding / glengte - 2 * kAfronding / lengte, std::sin(kGraad));
                scherp = std::max(scherp, (g.dikte + q.dikte + 0.1 + 4 * kAfronding) / s);
            }
        }
        return std::max(std::max(g.dikte, ander < 0 ? dikste : ander) + 0.1, scherp);
    }

    std::vector<Gevel> gevels_;
    // Consecutive chords of a curved wall, as indices in gevels_ (facade numbers of the model while the constructor
    // runs).
    std::vector<std::pair<int, int>> ketens_;
};

} // namespace qvtest
