// The pictures of the tool palette's quick buttons: walls seen from above, facades and windows seen from the front,
// drawn with a few lines and shapes on a 20 x 20 square.
#include "view3d/paletplaatjes.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace qv {

namespace {

constexpr ui::Color kMuur = ui::RGB(80, 80, 80);
constexpr ui::Color kVlak = ui::RGB(215, 215, 215);
constexpr ui::Color kRood = ui::RGB(205, 30, 30);
constexpr ui::Color kRaam = ui::RGB(40, 100, 190);
constexpr ui::Color kRaamVlak = ui::RGB(175, 210, 245);
constexpr ui::Color kBand = ui::RGB(235, 130, 20);
constexpr ui::Color kGroen = ui::RGB(30, 150, 60);
constexpr ui::Color kWit = ui::RGB(255, 255, 255);

class Tekenaar {
public:
    void lijn(int x1, int y1, int x2, int y2, ui::Color kleur, int dikte = 1) {
        c.pen = {kleur, dikte};
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    }
    void lijnen(const std::vector<ui::Point>& punten, ui::Color kleur, int dikte = 1) {
        c.pen = {kleur, dikte};
        c.polyline(punten);
    }
    // Rectangle from (x1, y1) to (x2, y2) inclusive, filled, with an edge.
    void blok(int x1, int y1, int x2, int y2, ui::Color vulling, ui::Color rand, int dikte = 1) {
        c.pen = {rand, dikte};
        c.brush = {vulling, false};
        c.rectangle(x1, y1, x2 + 1, y2 + 1);
    }
    void kader(int x1, int y1, int x2, int y2, ui::Color rand, int dikte) {
        c.pen = {rand, dikte};
        c.brush = {kWit, true};
        c.rectangle(x1, y1, x2 + 1, y2 + 1);
    }
    void vlak(const std::vector<ui::Point>& punten, ui::Color vulling, ui::Color rand) {
        c.pen = {rand, 1};
        c.brush = {vulling, false};
        c.polygon(punten);
    }
    void ovaal(int x1, int y1, int x2, int y2, ui::Color rand, int dikte, bool gevuld = false) {
        c.pen = {rand, dikte};
        c.brush = {rand, !gevuld};
        c.ellipse(x1, y1, x2 + 1, y2 + 1);
    }
    // A filled arrow head at (x, y) pointing along the angle (degrees, 0 = right, 90 = down).
    void punt(double x, double y, double hoekGraden, ui::Color kleur, double lengte = 5.0) {
        const double h = hoekGraden * std::numbers::pi / 180.0;
        const double open = 0.5;
        const auto p = [&](double a) {
            return ui::Point{static_cast<int>(std::lround(x - lengte * std::cos(a))),
                             static_cast<int>(std::lround(y - lengte * std::sin(a)))};
        };
        vlak({{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}, p(h + open), p(h - open)}, kleur,
             kleur);
    }
    // Points of an arc around (mx, my) from angle a1 to a2 (degrees, clockwise on screen).
    static std::vector<ui::Point> boog(double mx, double my, double r, double a1, double a2) {
        std::vector<ui::Point> uit;
        const int n = 12;
        for (int i = 0; i <= n; ++i) {
            const double a = (a1 + (a2 - a1) * i / n) * std::numbers::pi / 180.0;
            uit.push_back({static_cast<int>(std::lround(mx + r * std::cos(a))),
                           static_cast<int>(std::lround(my + r * std::sin(a)))});
        }
        return uit;
    }
    ui::Canvas c;
};

using Schets = std::function<void(Tekenaar&)>;

const std::map<std::string, Schets>& Plaatjes() {
    static const std::map<std::string, Schets> plaatjes = {
        // Two walls seen from above, both lengthened to where their lines cross.
        {"sb_aansluit",
         [](Tekenaar& t) {
             t.lijn(2, 15, 10, 15, kMuur, 3);
             t.lijn(15, 2, 15, 9, kMuur, 3);
             t.lijn(10, 15, 16, 15, kRood, 2);
             t.lijn(15, 9, 15, 16, kRood, 2);
             t.ovaal(13, 13, 17, 17, kRood, 1, true);
         }},
        // The second wall lengthened up to the first, which stays as it is.
        {"SpeedButton4",
         [](Tekenaar& t) {
             t.lijn(2, 16, 18, 16, kMuur, 3);
             t.lijn(10, 2, 10, 8, kMuur, 3);
             t.lijn(10, 8, 10, 12, kRood, 2);
             t.punt(10, 15, 90, kRood);
         }},
        // Three facades brought to one height and level.
        {"SpeedButton15",
         [](Tekenaar& t) {
             t.blok(2, 6, 5, 16, kVlak, kMuur);
             t.blok(8, 6, 11, 16, kVlak, kMuur);
             t.blok(14, 6, 17, 16, kVlak, kMuur);
             t.lijn(1, 4, 19, 4, kRood, 2);
             t.lijn(1, 18, 19, 18, kRood, 2);
         }},
        // A wall turned about its end.
        {"SpeedButton5",
         [](Tekenaar& t) {
             t.lijn(4, 16, 16, 4, kMuur, 3);
             t.ovaal(2, 14, 6, 18, kMuur, 1, true);
             t.lijnen(Tekenaar::boog(4, 16, 13, -75, -15), kRood, 2);
             t.punt(16.6, 12.6, 80, kRood);
         }},
        // A facade split at a point along its length.
        {"SpeedButton1",
         [](Tekenaar& t) {
             t.blok(2, 6, 17, 15, kVlak, kMuur);
             t.lijn(10, 2, 10, 19, kRood, 2);
         }},
        // A facade split at a height.
        {"SpeedButton2",
         [](Tekenaar& t) {
             t.blok(4, 2, 15, 17, kVlak, kMuur);
             t.lijn(1, 10, 19, 10, kRood, 2);
         }},
        // A compartment seen from above with a link.
        {"SpeedButton8",
         [](Tekenaar& t) {
             t.blok(2, 8, 12, 18, ui::RGB(250, 240, 190), kMuur, 2);
             t.ovaal(9, 2, 15, 8, kGroen, 2);
             t.ovaal(13, 5, 19, 11, kGroen, 2);
         }},
        // Windows lined up on the left.
        {"SpeedButton10",
         [](Tekenaar& t) {
             t.blok(4, 3, 16, 8, kRaamVlak, kRaam);
             t.blok(4, 11, 11, 17, kRaamVlak, kRaam);
             t.lijn(3, 1, 3, 19, kRood, 2);
         }},
        // Windows lined up on the right.
        {"SpeedButton9",
         [](Tekenaar& t) {
             t.blok(3, 3, 15, 8, kRaamVlak, kRaam);
             t.blok(8, 11, 15, 17, kRaamVlak, kRaam);
             t.lijn(17, 1, 17, 19, kRood, 2);
         }},
        // Windows lined up at the bottom.
        {"SpeedButton11",
         [](Tekenaar& t) {
             t.blok(3, 3, 8, 15, kRaamVlak, kRaam);
             t.blok(11, 9, 17, 15, kRaamVlak, kRaam);
             t.lijn(1, 17, 19, 17, kRood, 2);
         }},
        // Windows lined up at the top.
        {"SpeedButton12",
         [](Tekenaar& t) {
             t.blok(3, 5, 8, 17, kRaamVlak, kRaam);
             t.blok(11, 5, 17, 11, kRaamVlak, kRaam);
             t.lijn(1, 3, 19, 3, kRood, 2);
         }},
        // A window with a fire-resistant band around it.
        {"SpeedButton13",
         [](Tekenaar& t) {
             t.kader(3, 2, 16, 17, kBand, 3);
             t.blok(7, 6, 12, 13, kRaamVlak, kRaam);
         }},
        // Move: arrows in four directions.
        {"sb_verschuif",
         [](Tekenaar& t) {
             t.lijn(10, 4, 10, 16, kMuur, 2);
             t.lijn(4, 10, 16, 10, kMuur, 2);
             t.punt(10, 1, -90, kMuur);
             t.punt(10, 19, 90, kMuur);
             t.punt(1, 10, 180, kMuur);
             t.punt(19, 10, 0, kMuur);
         }},
        // Copy: a second object beside the first.
        {"sb_copie",
         [](Tekenaar& t) {
             t.blok(2, 2, 11, 11, kWit, kMuur);
             t.blok(8, 8, 17, 17, kRaamVlak, kRaam);
         }},
        // Delete.
        {"SpeedButton3",
         [](Tekenaar& t) {
             t.lijn(4, 4, 16, 16, kRood, 3);
             t.lijn(16, 4, 4, 16, kRood, 3);
         }},
        // Undo: an arrow turning back.
        {"SpeedButton6",
         [](Tekenaar& t) {
             t.lijnen(Tekenaar::boog(10, 12, 6, 0, -180), kRaam, 2);
             t.lijn(16, 12, 16, 16, kRaam, 2);
             t.punt(4, 16, 90, kRaam);
         }},
        // Hide: an eye struck through.
        {"SpeedButton7",
         [](Tekenaar& t) {
             t.ovaal(2, 6, 18, 14, kMuur, 1);
             t.ovaal(7, 7, 12, 12, kMuur, 1, true);
             t.lijn(3, 17, 17, 3, kRood, 2);
         }},
        // A box-shaped compartment added.
        {"SpeedButton14",
         [](Tekenaar& t) {
             t.vlak({{1, 9}, {7, 6}, {13, 9}, {7, 12}}, ui::RGB(250, 240, 190), kMuur);
             t.vlak({{1, 9}, {7, 12}, {7, 19}, {1, 16}}, kVlak, kMuur);
             t.vlak({{7, 12}, {13, 9}, {13, 16}, {7, 19}}, ui::RGB(180, 180, 180), kMuur);
             t.lijn(16, 1, 16, 8, kGroen, 2);
             t.lijn(13, 4, 19, 4, kGroen, 2);
         }},
    };
    return plaatjes;
}

} // namespace

ui::Canvas PaletPlaatje(const std::string& knop) {
    Tekenaar t;
    const auto it = Plaatjes().find(knop);
    if (it != Plaatjes().end()) it->second(t);
    return t.c;
}

} // namespace qv
