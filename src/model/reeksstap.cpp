// The series runs' building blocks: a series row as a small model in the grids, the series table as tab-separated
// text, and the candidates of the candidate series.
#include "model/reeksstap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

namespace qv {

int ReeksOpeningAantal(double L, double w, double s) {
    int n = static_cast<int>(std::ceil(L / (w + s) + 1e-12)) - 1;
    if (L - n * (w + s) >= w) ++n;
    return n;
}

namespace {

void Rij(ui::StringGrid& grid, int rij, std::initializer_list<std::pair<int, std::string>> cellen) {
    if (grid.rowCount() <= rij) grid.setRowCount(rij + 1);
    for (const auto& [kolom, tekst] : cellen)
        grid.setCell(kolom, rij, tekst);
}

// The compartment kind of a series row: the single-compartment window's "Ja"/"Nee" (industrial or not) as the
// model file reader reads them; an empty cell is an ordinary compartment, as a step cannot calculate without kind.
std::string ReeksSoort(const std::string& tekst) {
    std::string t = Trim(tekst);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t.empty() || t == "nee") return "brandruimte";
    if (IsYesText(t)) return "industrie";
    return t;
}

} // namespace

std::string PasReeksrijToe(const Treeksrij& rij, bool zoekveilig, const std::string& veiligewaarde,
                           const TReeksGrids& grids) {
    double L = 0.0, w = 0.0, s = 0.0;
    int v = 0;
    try {
        L = ParseFloatOrZero(rij[2]);
        w = ParseFloatOrZero(rij[8]);
        s = ParseFloatOrZero(rij[9]);
        v = ParseIntOrZero(rij[7]);
    } catch (const EConvertError& e) {
        return e.what();
    }
    if (w <= 0.0) return "Openingbreedte moet groter dan 0 zijn";
    if (w + s <= 0.0) return "Openingbreedte plus tussenafstand moet groter dan 0 zijn";
    const int n = ReeksOpeningAantal(L, w, s);

    // Compartment "BC1", linked to its four facades by name (the grids have no block column).
    Rij(grids.brandruimten, 1,
        {{1, "BC1"},
         {2, rij[2]},
         {3, rij[3]},
         {4, rij[4]},
         {5, rij[5]},
         {6, "0"},
         {7, ReeksSoort(rij[24])},
         {8, rij[6]},
         {9, "0"},
         {11, "gevel1 gevel2 gevel3 gevel4"}});
    rekenopties.calc_neutraal = IsYesText(rij[13]);
    rekenopties.hin_max3 = rekenopties.calc_neutraal;

    // Its openings: one row along gevel1, and with two-sided ventilation the same row on gevel3.
    ui::StringGrid& og = grids.openingen;
    og.setRowCount(std::max(1, v * n + 1));
    auto opening = [&](int r, int nummer, int i, const char* gevel) {
        Rij(og, r,
            {{1, "O_" + std::to_string(nummer)},
             {2, os::FormatFloat("0.000", (w + s) * (i - 1))},
             {3, "0"},
             {4, rij[8]},
             {5, rij[10]},
             {6, rij[11]},
             {7, gevel},
             {8, "BC1"}});
    };
    for (int i = 1; i <= n; ++i)
        opening(i, i, i, "gevel1");
    if (v == 2)
        for (int i = 1; i <= n; ++i)
            opening(n + i, n + i, i, "gevel3");

    // The four facades around the compartment, width B along x and depth D along y, walls of no thickness.
    const std::string& B = rij[2];
    const std::string& D = rij[3];
    const std::string hoeken[4][4] = {{"0", "0", B, "0"}, {B, "0", B, D}, {B, D, "0", D}, {"0", D, "0", "0"}};
    for (int g = 0; g < 4; ++g)
        Rij(grids.gevels, g + 1,
            {{1, "gevel" + std::to_string(g + 1)},
             {2, hoeken[g][0]},
             {3, hoeken[g][1]},
             {4, hoeken[g][2]},
             {5, hoeken[g][3]},
             {6, "20"},
             {7, "90"},
             {8, "0"},
             {9, "0"}});

    // The scenario: above the middle opening of the first facade, or opposite it.
    ui::StringGrid& sg = grids.scenarios;
    if (sg.rowCount() < 2) sg.setRowCount(2);
    // An empty safe value is 0, as the single-compartment window reads it ("-" alone is no number).
    const std::string veilig = Trim(veiligewaarde).empty() ? std::string("0") : Trim(veiligewaarde);
    const std::string tegen = veilig == "0" ? veilig : veilig[0] == '-' ? veilig.substr(1) : "-" + veilig;
    if (IsYesText(rij[12])) {
        Rij(sg, 1, {{0, "@"}, {3, "Tegenover"}, {1, "BC1"}, {6, zoekveilig ? std::string() : tegen}});
    } else {
        Rij(sg, 1, {{0, "*"}, {1, "BC1"}, {3, "Middenboven"}, {5, zoekveilig ? std::string() : veilig}});
    }
    if (!zoekveilig) sg.setCell(0, 1, "");
    sg.setCell(2, 1, "O_" + std::to_string((n + 1) / 2));
    // A scenario without edition cannot be calculated: an empty cell gets the edition a run starts with.
    if (Trim(sg.cell(8, 1)).empty()) sg.setCell(8, 1, "NEN6068_2020");
    return {};
}

void SchrijfReeksUitkomst(Treeksrij& rij, const TReeksuitkomst& u) {
    const bool tegenover = IsYesText(rij[12]);
    const std::string stap = os::FormatFloat("0.00", u.zoekstap);
    if (u.npreindeok) {
        if (tegenover)
            rij[13] = u.zoekverschil > 5.0 ? stap : "0.2*";
        else
            rij[13] = u.zoekverschil <= 0.2 ? "0.2*" : stap;
    } else {
        rij[13] = tegenover ? "5*" : "0.2*";
    }
    rij[14] = os::FormatFloat("0.0", u.zoekwaarde);
    if (!u.brandmodel) {
        // No fire model: no temperature, no burning rate and no flame to give figures of.
        for (int k = 15; k <= 19; ++k)
            rij[k].clear();
        return;
    }
    rij[15] = os::FormatFloat("0.00", u.Zi);
    rij[16] = os::FormatFloat("0.00", u.R);
    rij[17] = os::FormatFloat("0.00", u.R_fbc);
    rij[18] = os::FormatFloat("0.0", u.Tf - 273.0);
    rij[19] = os::FormatFloat("0.0", u.Toi - 273.0);
}

TReeksuitkomst ReeksUitkomst(const Tmodel& m, double zoekstap, double zoekverschil, double zoekwaarde,
                             bool npreindeok) {
    TReeksuitkomst u;
    u.zoekstap = zoekstap;
    u.zoekverschil = zoekverschil;
    u.zoekwaarde = zoekwaarde;
    u.npreindeok = npreindeok;
    if (m.nropeningen >= 1 && m.openingen.size() > 1) {
        u.Zi = m.openingen[1].Zi;
        u.Toi = m.openingen[1].Toi;
    }
    if (m.nrbrandruimten >= 1 && m.brandruimtes.size() > 1) {
        u.R = m.brandruimtes[1].R;
        u.R_fbc = m.brandruimtes[1].R_fbc;
        u.Tf = m.brandruimtes[1].Tf;
        u.brandmodel = m.brandruimtes[1].brandmodel;
    }
    return u;
}

int VolgendeReeksrij(int van) {
    int p = std::max(1, van);
    while (p <= reeksgrootte && p < static_cast<int>(reekstabel.size()) &&
           reekstabel[static_cast<std::size_t>(p)][1].empty())
        ++p;
    return p < static_cast<int>(reekstabel.size()) ? p : reeksgrootte + 1;
}

int LeesReeksTekst(const std::string& tekst) {
    std::vector<std::string> regels;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string::npos) eind = tekst.size();
        std::string regel = tekst.substr(begin, eind - begin);
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        regels.push_back(std::move(regel));
        begin = eind + 1;
    }
    const int n = static_cast<int>(regels.size());
    if (static_cast<int>(reekstabel.size()) < n + 1) reekstabel.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        std::vector<std::string> cellen(1);
        std::size_t b = 0;
        const std::string& regel = regels[static_cast<std::size_t>(i - 1)];
        while (true) {
            const std::size_t t = regel.find('\t', b);
            cellen.push_back(regel.substr(b, t == std::string::npos ? std::string::npos : t - b));
            if (t == std::string::npos) break;
            b = t + 1;
        }
        auto cel = [&](int j) { return j < static_cast<int>(cellen.size()) ? cellen[j] : std::string(); };
        Treeksrij& rij = reekstabel[static_cast<std::size_t>(i)];
        for (int j = 1; j <= 12; ++j)
            rij[j] = cel(j);
        rij[13] = cel(21);
    }
    reeksgrootte = n;
    reekspositie = 1;
    return n;
}

std::string ReeksTekst() {
    std::string tekst;
    for (int i = 1; i <= 100 && i < static_cast<int>(reekstabel.size()); ++i) {
        for (int j = 1; j <= 12; ++j) {
            if (j > 1) tekst += '\t';
            tekst += reekstabel[static_cast<std::size_t>(i)][j];
        }
        tekst += "\r\n";
    }
    return tekst;
}

int MaakKandidaten() {
    scenariosbewaard.assign(static_cast<std::size_t>(std::max(0, nrbrandruimten) * std::max(0, nropeningen) + 6), {});
    int c = 0;
    auto kandidaat = [&c](const std::string& brandruimte, const std::string& opening) {
        ++c;
        if (static_cast<int>(scenariosbewaard.size()) <= c) scenariosbewaard.resize(static_cast<std::size_t>(c) + 1);
        Tbrandscenario& k = scenariosbewaard[static_cast<std::size_t>(c)];
        k = Tbrandscenario{};
        k.brandruimte = brandruimte;
        k.opening = opening;
        k.positie = "Middenonder";
    };
    // Single compartments above 15 m: openings of other compartments up to 4 m above their top.
    for (int bi = 1; bi <= nrbrandruimten; ++bi) {
        const Tbrandruimte& b = brandruimtes[static_cast<std::size_t>(bi)];
        if (!b.alias.empty() || !(b.nivo > 15.0)) continue;
        for (int oi = 1; oi <= nropeningen; ++oi) {
            const TOpening& o = openingen[static_cast<std::size_t>(oi)];
            if (SameNameAz(o.b_name, b.naam)) continue;
            const double top = b.nivo + b.bH;
            if (top < o.nivo && o.nivo <= top + 4.0 && o.hoogte - o.brandwerend >= 0.02) kandidaat(b.naam, o.name);
        }
    }
    // Groups of combined compartments, each alias once.
    std::set<std::string> gedaan;
    std::optional<NaamOpzoeker> namen;
    for (int bi = 1; bi <= nrbrandruimten; ++bi) {
        const Tbrandruimte& b = brandruimtes[static_cast<std::size_t>(bi)];
        if (b.alias.empty() || !gedaan.insert(NameKeyAz(b.alias)).second) continue;
        double hi = -1e99, lo = 1e99;
        for (int k = 1; k <= nrbrandruimten; ++k) {
            const Tbrandruimte& d = brandruimtes[static_cast<std::size_t>(k)];
            if (!SameNameAz(d.alias, b.alias)) continue;
            hi = std::max(hi, d.nivo);
            lo = std::min(lo, d.nivo);
        }
        for (int oi = 1; oi <= nropeningen; ++oi) {
            const TOpening& o = openingen[static_cast<std::size_t>(oi)];
            if (SameNameAz(o.b_name, b.naam)) continue;
            bool viaAlias = false;
            if (!namen) namen.emplace();
            const int eigen = namen->Brandruimte(o.b_name, viaAlias);
            if (eigen > 0 && SameNameAz(brandruimtes[static_cast<std::size_t>(eigen)].alias, b.alias)) continue;
            if (lo < o.nivo && o.nivo <= hi + 8.0) kandidaat(b.alias, o.name);
        }
    }
    rijmarkering = c;
    return c;
}

} // namespace qv
