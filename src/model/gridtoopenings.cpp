// Opening rows of the grid conversion and the link pass of openings and roof openings.
#include "model/gridtoopenings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/facetstorage.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/gridstomodel.h"
#include "model/rowmatch.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr int kLijstGrensGridtoopenings = 500;
// A window in a facade more than 15 degrees from the vertical is a roof window.
constexpr double kDakraamHelling = 0.26179938780014944;

void Meld(const std::string& tekst, int opening) {
    FoutLijstToevoegen(tekst, kLijstGrensGridtoopenings);
    AddFoutTextOnce(tekst, 0, opening, 0, 0);
}

// The parts of a "brandw/dicht" text: semi-open ("S"), single-sided ("#"), strip at the side ("R"), the strip
// width in metres (throws EConvertError when it is not a number) and the text as kept for the grid.
struct TBrandwerendTekst {
    bool semiopening = false;
    bool enkelzijdig = false;
    bool rechtsbrandwerend = false;
    double brandwerend = 0.0;
    std::string gridbrandwerend;
};

// At most `max` characters of a UTF-8 text.
std::string FirstChars(const std::string& text, int max) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++count > max) return text.substr(0, i);
    }
    return text;
}

// Levels of the opening against its compartment and its fire-resistant strip; returns the bottom offset of the
// burning part along the facade.
double NivosEnStrook(TOpening& o, const Tgevel& G, const Tbrandruimte& B, int g, double omh) {
    o.bnivo = B.nivo;
    o.btopnivo = B.topnivo;
    o.dplafond = B.plafond > 0.0 ? B.plafond : 1e-12;
    o.bhoogte = B.bH + B.plafond;
    o.omhoog = omh;
    o.nivo = std::cos(G.alfa) * o.omhoog + o.bnivo;
    o.topnivo = o.hi * o.cos_alfa + o.nivo;
    o.rnivo = o.nivo;
    o.rtopnivo = o.topnivo;
    if (g < 1) {
        o.wareomhoog = 0.0;
    } else if (o.dakopening) {
        o.wareomhoog = o.btopnivo;
    } else {
        o.wareomhoog = (o.bnivo - G.omhoog) / std::cos(G.alfa) + omh;
    }

    const double w = o.brandwerend;
    double h0 = o.omhoog;
    if (!o.rechtsbrandwerend) {
        if (w > 0.0) {
            o.hoogte = o.gridhoogte - w;
            o.hi -= w;
            o.nivo += w * o.cos_alfa;
            h0 = o.omhoog + w;
        } else {
            o.hoogte += w;
            o.hi += w;
            o.topnivo += w * o.cos_alfa;
        }
        if (o.hi < 1e-12) {
            o.hi = 0.001;
            o.flaming = false;
        }
    } else {
        o.bi -= std::abs(w);
        o.wi -= std::abs(w);
        if (o.bi < 0.01) {
            o.bi = 0.01;
            o.flaming = false;
        }
        o.hoogte = o.gridhoogte;
    }
    return h0;
}

} // namespace

void Hoeken(TOpening& o, const Tgevel& G, double h0) {
    if (o.dakopening) {
        o.normaal = {0.0, 1.0, 0.0};
        o.MM = {0.0, 1.0, 0.0};
        return;
    }
    const double w = o.brandwerend;
    const double d = o.bnivo - G.omhoog;
    const double x = (o.rechtsbrandwerend && w < 0.0) ? o.rechts - w : o.rechts;
    const TVectorj p = VecAdd(G.a, VecScale(G.v_rechts, x));
    if (!o.dakkapel) {
        o.LO = VecAdd(p, VecScale(G.v_omhoog, d / std::cos(G.alfa) + h0));
        o.RO = VecAdd(o.LO, VecScale(G.v_rechts, o.wi));
        o.MO = VecScale(VecAdd(o.LO, o.RO), 0.5);
        o.LB = VecAdd(o.LO, VecScale(G.v_omhoog, o.hi));
        o.RB = VecAdd(o.RO, VecScale(G.v_omhoog, o.hi));
        o.MM = VecAdd(o.MO, VecScale(G.v_omhoog, o.hi / 2.0));
    } else {
        // The dormer window stands vertical on the sloped roof.
        TVectorj u = VecScale(G.v_omhoog, d / std::cos(G.alfa) + o.omhoog);
        if (w > 0.0 && !o.rechtsbrandwerend) u.Y += w;
        o.LO = VecAdd(p, u);
        o.RO = VecAdd(o.LO, VecScale(G.v_rechts, o.wi));
        o.MO = VecScale(VecAdd(o.LO, o.RO), 0.5);
        o.LB = VecAdd(o.LO, TVectorj{0.0, o.hi, 0.0});
        o.RB = VecAdd(o.RO, TVectorj{0.0, o.hi, 0.0});
        o.MM = VecAdd(o.MO, TVectorj{0.0, o.hi / 2.0, 0.0});
    }
    o.normaal = VecNormalize(VecCross(VecSub(o.RO, o.LO), VecSub(o.LB, o.LO)));
    o.normaalHor = VecNormalize(TVectorj{o.normaal.X, 0.0, o.normaal.Z});
    o.v_omhoog = VecNormalize(VecSub(o.LB, o.LO));
    o.v_rechts = VecNormalize(VecSub(o.RO, o.LO));
    // An opening without width or height spans no plane of its own: it takes the directions of its place in the
    // facade, so that an observation point in front of it lies in front of the facade and faces it.
    if (VecLength(o.normaal) < 0.5) {
        o.v_rechts = VecNormalize(G.v_rechts);
        o.v_omhoog = o.dakkapel ? TVectorj{0.0, 1.0, 0.0} : VecNormalize(G.v_omhoog);
        o.normaal = VecNormalize(VecCross(o.v_rechts, o.v_omhoog));
        o.normaalHor = VecNormalize(TVectorj{o.normaal.X, 0.0, o.normaal.Z});
    }
}

void HeleOpening(TOpening& o) {
    o.rLO = o.LO;
    o.rRO = o.RO;
    o.rLB = o.LB;
    o.rRB = o.RB;
    const double w = o.brandwerend;
    if (!o.rechtsbrandwerend) {
        if (w > 0.0) {
            o.rLO = VecSub(o.LO, VecScale(o.v_omhoog, w));
            o.rRO = VecSub(o.RO, VecScale(o.v_omhoog, w));
        } else if (w < 0.0) {
            o.rLB = VecSub(o.LB, VecScale(o.v_omhoog, w));
            o.rRB = VecSub(o.RB, VecScale(o.v_omhoog, w));
        }
        // A strip as tall as the window left a burning part of 1 mm: the whole opening is the window as typed, not
        // 1 mm taller (a single-sided strip gives it back to its own fire at that size).
        if (w != 0.0 && !o.dakopening && o.gridhoogte >= 0.0 && o.gridhoogte - std::fabs(w) < 1e-12) {
            o.rLB = VecAdd(o.rLO, VecScale(o.v_omhoog, o.gridhoogte));
            o.rRB = VecAdd(o.rRO, VecScale(o.v_omhoog, o.gridhoogte));
        }
    } else {
        if (w > 0.0) {
            o.rRB = VecAdd(o.RB, VecScale(o.v_rechts, w));
            o.rRO = VecAdd(o.RO, VecScale(o.v_rechts, w));
        } else if (w < 0.0) {
            o.rLB = VecAdd(o.LB, VecScale(o.v_rechts, w));
            o.rLO = VecAdd(o.LO, VecScale(o.v_rechts, w));
        }
    }
}

namespace {

// ParseFloatAnyDecimal without its copies for the common case of a number written with the "." the locale also uses;
// every other text (blank, another separator, no number) goes through ParseFloatAnyDecimal itself.
// A number beyond the bound throws EGetalBuitenBereik, as ParseGridgetal does.
double GetalGridtoopenings(const std::string& text) {
    double value = 0.0;
    if (os::DecimalSeparator() == '.' && os::StrToFloat(text, value, '.') && IsGridgetal(value)) return value;
    return ParseGridgetal(text);
}

// The same for the cell of a grid column: a number beyond the bound tells its column.
double CelGridtoopenings(const ui::StringGrid& grid, int col, int row) {
    try {
        return GetalGridtoopenings(grid.cell(col, row));
    } catch (EGetalBuitenBereik& e) {
        e.kolom = col;
        throw;
    }
}

TBrandwerendTekst ParseBrandwerend(const std::string& cell) {
    TBrandwerendTekst r;
    const std::string upper = UpperCase(cell);
    r.semiopening = upper.find('S') != std::string::npos;
    r.enkelzijdig = upper.find('#') != std::string::npos;
    r.rechtsbrandwerend = upper.find('R') != std::string::npos;
    std::string rest = upper;
    while (!rest.empty() && (rest[0] == '#' || rest[0] == 'S' || rest[0] == 'R'))
        rest = FirstChars(rest.substr(1), 99);
    r.brandwerend = GetalGridtoopenings(rest);
    r.gridbrandwerend = RemoveChar(upper, 'S');
    return r;
}

// Column 9 of the row; a number beyond the bound in it tells the column.
TBrandwerendTekst BrandwerendGridtoopenings(const ui::StringGrid& grid, int row) {
    try {
        return ParseBrandwerend(grid.cell(9, row));
    } catch (EGetalBuitenBereik& e) {
        e.kolom = 9;
        throw;
    }
}

// Name lookups of facades and compartments for a whole pass over the openings: the first record whose name (or, for
// a compartment, alias) equals the name with a-z and A-Z alike, as ZoekGevel and FindBrandruimteByName give, without
// walking the tables for every opening. The tables must not change names or counts while the index is used.
class TNaamIndex {
public:
    TNaamIndex() {
        const int lastGevel = std::min(nrgevels, static_cast<int>(gevels.size()) - 1);
        gevels_.reserve(static_cast<size_t>(std::max(lastGevel, 0)));
        for (int i = 1; i <= lastGevel; ++i)
            gevels_.try_emplace(Sleutel(gevels[static_cast<size_t>(i)].name), i);
        const int lastRuimte = nrbrandruimten <= 0 ? 0 : LaatsteIndex(nrbrandruimten, brandruimtes);
        for (int i = 1; i <= lastRuimte; ++i) {
            const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
            aliassen_.try_emplace(Sleutel(b.alias), i);
            ruimten_.try_emplace(Sleutel(b.naam), i);
        }
    }

    int Gevel(const std::string& naam) {
        if (naam.empty()) return 0;
        const auto it = gevels_.find(Sleutel(naam));
        return it == gevels_.end() ? 0 : it->second;
    }

    // The compartment named (0: none); viaAlias tells whether that compartment matched through its alias.
    int Brandruimte(const std::string& naam, bool& viaAlias) {
        viaAlias = false;
        if (naam.empty()) return 0;
        const std::string& sleutel = Sleutel(naam);
        const auto a = aliassen_.find(sleutel);
        const auto r = ruimten_.find(sleutel);
        const int viaNaam = r == ruimten_.end() ? 0 : r->second;
        if (a != aliassen_.end() && (viaNaam == 0 || a->second <= viaNaam)) {
            viaAlias = true;
            return a->second;
        }
        return viaNaam;
    }

private:
    // The name with a-z written as A-Z, in a buffer reused for every lookup.
    const std::string& Sleutel(const std::string& naam) {
        sleutel_.assign(naam);
        for (char& c : sleutel_)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return sleutel_;
    }

    std::string sleutel_;
    std::unordered_map<std::string, int> gevels_, aliassen_, ruimten_;
};

void ConvertOpeningRow(ui::StringGrid& grid, int row, int n, int g, int b) {
    TOpening& o = openingen[static_cast<size_t>(n)];
    const Tgevel& G = gevels[static_cast<size_t>(g)];
    o.Oindex = n;
    o.g_index = g;

    const std::string tekst = GridRowText(grid, row);
    if (o.MemGridTekst.empty()) {
        o.onzichtbaar = false;
        o.changed = true;
        o.schilderen = true;
        o.ActieveBrand = visualform != nullptr ? visualform->vfBrandcombo.item(vorigebrandcomboindex) : "";
    }
    if (tekst != o.MemGridTekst && !o.onzichtbaar) o.changed = true;
    o.MemGridTekst = tekst;

    o.g_name = grid.cell(7, row);
    o.b_name = grid.cell(8, row);
    o.name = grid.cell(1, row);
    if (nrnieuweopeningen > 0) o.selected = false;
    grid.setCell(0, row, std::to_string(n));
    o.number = n;
    o.gridindex = row;

    // Each number column is read once, at its first use, so that an unreadable cell stops the row where it did.
    std::array<double, 11> getallen{};
    std::array<bool, 11> gelezen{};
    const auto v = [&grid, row, &getallen, &gelezen](int col) {
        if (!gelezen[static_cast<size_t>(col)]) {
            getallen[static_cast<size_t>(col)] = CelGridtoopenings(grid, col, row);
            gelezen[static_cast<size_t>(col)] = true;
        }
        return getallen[static_cast<size_t>(col)];
    };
    o.wi = v(4);
    o.wi_ori = v(4);
    o.hi = v(5);
    o.bi = v(4);
    o.rechts = v(2);
    o.breed = v(4);
    o.hoogte = v(5);
    o.omhoog = v(3);
    o.gridhoogte = v(5);
    o.alfa = G.alfa;

    const TBrandwerendTekst bw = BrandwerendGridtoopenings(grid, row);
    o.semiopening = bw.semiopening;
    o.enkelzijdig = bw.enkelzijdig;
    o.rechtsbrandwerend = bw.rechtsbrandwerend;
    o.brandwerend = bw.brandwerend;
    o.gridbrandwerend = bw.gridbrandwerend;

    o.gridbalkon = grid.cell(10, row);
    o.warehoogte = v(5);

    const std::string soort = UpperCase(grid.cell(6, row));
    o.dakopening = soort == "DAKOPENING";
    o.dakkapel = soort == "DAKKAPEL";
    o.dakraam = !o.dakkapel && G.alfa > kDakraamHelling;
    o.sinalfa = o.dakkapel ? 0.0 : std::sin(o.alfa);
    o.cos_alfa = o.dakkapel ? 1.0 : std::cos(o.alfa);
    o.doorlopend = IsYesText(grid.cell(6, row)) && !o.dakopening;

    if (o.enkelzijdig && o.brandwerend < -1e-12 && !o.rechtsbrandwerend) {
        ernstbuitennorm = true;
        Meld("Opening " + o.name + " enkelzijdig brandwerend glas is alleen zinvol als borstwering", n);
    }
    o.enkel_aangepast = false;

    const double diepte = grid.cell(10, row).empty() ? 0.0 : v(10);
    if (diepte > 0.0) {
        o.balkon = diepte < 1e-12 ? 1e-12 : diepte;
        o.balkonMem = o.balkon;
        o.overstek = 0.0;
    } else {
        o.balkon = 0.0;
        o.balkonMem = 0.0;
        o.overstek = -diepte;
    }
    if (rekenopties.jaartal >= 2020 && o.balkon > 1e-12) {
        o.overstek = o.balkon;
        o.balkon = 0.0;
    }

    // Levels and corners need the compartment; without one the corners keep their previous values.
    if (b > 0) {
        const double h0 = NivosEnStrook(o, G, brandruimtes[static_cast<size_t>(b)], g, v(3));
        Hoeken(o, G, h0);
    }
    HeleOpening(o);
    // A row that no longer gives a balcony, overhang or dormer takes the construction facets with it.
    ReleaseFacetStorage(o);
}

} // namespace

namespace {

// The row at which the last conversion of the openings grid ended unread; 0 when it read every row.
int gestoptOpRij = 0;

} // namespace

void ConvertOpeningRows() {
    ui::StringGrid& grid = inputform->StringGrid1;
    nropeningen = 0;
    gestoptOpRij = 0;
    // Room for every named row is reserved once, so that no record moves; a missing record is built where it goes,
    // just before its row is converted into it, and the table ends at least that long with 100 spare records.
    int rijen = 0;
    for (int row = 1; row < grid.rowCount(); ++row)
        if (!grid.cell(1, row).empty()) ++rijen;
    const size_t lengte =
        static_cast<size_t>(rijen) >= openingen.size() ? static_cast<size_t>(rijen) + 100 : openingen.size();
    openingen.reserve(lengte);
    TNaamIndex index;
    int row = 1;
    try {
        for (; row < grid.rowCount(); ++row) {
            if (grid.cell(1, row).empty()) continue;
            const int g = index.Gevel(grid.cell(7, row));
            bool viaAlias = false;
            const int b = index.Brandruimte(grid.cell(8, row), viaAlias);
            const int n = nropeningen + 1;
            if (static_cast<size_t>(n) >= openingen.size()) openingen.emplace_back();
            nropeningen = n;
            ConvertOpeningRow(grid, row, n, g, b);
        }
    } catch (const std::exception& e) {
        // The first unreadable row ends the step; later rows wait until it is corrected.
        ernstfout = true;
        Meld("Verkeerd getal ingevuld gegevens van opening " + grid.cell(1, row), nropeningen);
        if (const auto* b = dynamic_cast<const EGetalBuitenBereik*>(&e); b != nullptr && b->kolom > 0)
            MeldGridcelFout(grid, b->kolom, row, 1, kLijstGrensGridtoopenings);
        MeldOngelezenRij("opening " + grid.cell(1, row));
        gestoptOpRij = row;
    }
    if (openingen.size() < lengte) openingen.resize(lengte);
}

bool OpeningNietBereikt(const std::string& naam) {
    if (gestoptOpRij < 1 || naam.empty() || inputform == nullptr) return false;
    const ui::StringGrid& grid = inputform->StringGrid1;
    for (int r = gestoptOpRij; r < grid.rowCount(); ++r)
        if (SameNameAz(grid.cell(1, r), naam)) return true;
    return false;
}

bool OpeningRijOngewijzigd(int o) {
    if (!GeldigeIndex(o, nropeningen, openingen) || inputform == nullptr) return false;
    const TOpening& rec = openingen[static_cast<size_t>(o)];
    const ui::StringGrid& grid = inputform->StringGrid1;
    const int rij = rec.gridindex;
    const bool ongewijzigd =
        rij >= 1 && rij < grid.rowCount() && !rec.MemGridTekst.empty() && GridRowText(grid, rij) == rec.MemGridTekst;
    if (!ongewijzigd) {
        ui::ShowMessage("Gegevens van opening " + rec.name +
                        " zijn gewijzigd na de laatste update van het 3D-beeld: update eerst (toets U), de opdracht "
                        "is niet uitgevoerd....");
        return false;
    }
    // The row the conversion stopped at holds the text it was read from, but its record only what came before the
    // unreadable cell.
    return RijGelezen(gestoptOpRij > 0 && rij >= gestoptOpRij ? "opening " + grid.cell(1, rij) : std::string());
}

void LinkOpenings() {
    TNaamIndex index;
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        bool viaAlias = false;
        o.g_index = index.Gevel(o.g_name);
        o.b_index = index.Brandruimte(o.b_name, viaAlias);
        o.DakopeningB_index = index.Brandruimte(o.g_name, viaAlias);
        if (o.DakopeningB_index > 0) {
            o.dakopening = true;
            BuildRoofOpening(i);
        }
    }
}

} // namespace qv
