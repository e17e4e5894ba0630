// Facade copies with their compartments and openings. Names are checked against indexes built once per copy, so
// that a copy of many facades does not walk the tables for every candidate name.
#include "model/gevelskopieren.h"

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/modeltogrids.h"
#include "model/rijschrijvers.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qv {

namespace {

// Appends copies of the facades listed in ListBox2 to the model tables and input grids, shifted or
// mirrored, on request with their compartments and openings. GevelsKopieren runs one Kopieerder:
// Verzamel reads the tables and fixes the index of every copy, after which facades, compartments
// and openings are written in that order, since rings need the new facade names and openings need
// both. Each Kopie ties a source index to its copy's index. The free functions below find the
// compartments standing on given facades, raise their levels in the grid, and copy a facade's
// openings as grid rows alone.
struct Kopie {
    int oud = 0;
    // Table index of the copy. For openings it stays 0 until Verzamel has gathered the whole list
    // and numbers it.
    int kopie = 0;
    int dakbrand = 0; // position in the compartment list of a roof opening's compartment (1-based), 0: none
};

// Cuts at the first "_co", so a copy of "G1_co2" is numbered on from "G1" and does not become
// "G1_co2_co1".
std::string Basis(const std::string& naam) {
    const size_t p = naam.find("_co");
    return p == std::string::npos ? naam : naam.substr(0, p);
}

// Names in use (case of a to z ignored) and the first "_co" number still free per base. Names only get added
// while a copy runs, so the search for a base goes on where it stopped last time.
class Namen {
public:
    void Voeg(const std::string& naam) {
        if (!naam.empty()) namen_.insert(NameKeyAz(naam));
    }
    bool Bestaat(const std::string& naam) const { return namen_.count(NameKeyAz(naam)) > 0; }
    // base + "_co" + the first number from 1 on that is not in use; it is taken at once.
    std::string VrijeKopieNaam(const std::string& naam) {
        const std::string basis = Basis(naam);
        // A base seen for the first time starts at 0 and is lifted to 1. With "G1" and "G1_co1" in
        // use, copying either gives "G1_co2" and the next copy "G1_co3". The number just handed
        // out is not stepped over here; the next search finds it in use and moves on.
        int& n = volgende_[NameKeyAz(basis)];
        if (n < 1) n = 1;
        while (Bestaat(basis + "_co" + std::to_string(n)))
            ++n;
        const std::string nieuw = basis + "_co" + std::to_string(n);
        Voeg(nieuw);
        return nieuw;
    }

private:
    std::unordered_set<std::string> namen_;
    std::unordered_map<std::string, int> volgende_;
};

// The row after the last row whose name cell is not blank (after trimming when trim is set); 1 at the lowest.
int EersteVrijeRij(const ui::StringGrid& grid, bool trim) {
    // Searching from the bottom means that blank rows between filled ones are not reused: with
    // names in rows 1, 2 and 5 the result is 6. Row 0 is not tested.
    int r = grid.rowCount() - 1;
    while (r > 0 && (trim ? Trim(grid.cell(1, r)) : grid.cell(1, r)).empty())
        --r;
    return r + 1;
}

// Keeps at least one spare row below r and grows in steps, so that not every new row resizes the
// grid. With 20 rows, row 18 still fits and row 19 makes it 29.
void RuimteVoorRij(ui::StringGrid& grid, int r) {
    if (r > grid.rowCount() - 2) grid.setRowCount(r + 10);
}

// Grows the table but does not shrink it. Growing can move the records, so references into the
// table have to be taken after this call.
template <class Tabel> void MinstensLengte(Tabel& tabel, int lengte) {
    if (static_cast<int>(tabel.size()) < lengte) tabel.resize(static_cast<size_t>(lengte));
}

std::vector<std::string> Woorden(const std::string& tekst) {
    std::vector<std::string> w;
    const int n = SplitBySpaces(tekst, w);
    // The words are taken from place 1 on, so n words need n + 1 places; dropping place 0 gives
    // the callers a plain list from 0.
    w.resize(static_cast<size_t>(n) + 1);
    w.erase(w.begin());
    return w;
}

// The reflection of p in the vertical plane through punt with horizontal unit normal n.
TVectorj Spiegel(const TVectorj& p, const TVectorj& punt, const TVectorj& n) {
    // t is the signed distance from p to the plane, and going twice that far lands on the other
    // side: with the plane at X = 5, a point at X = 3 moves to 7. The normal is horizontal, so the
    // height stays.
    const double t = VecDot(VecSub(punt, p), n);
    return VecAdd(p, VecScale(n, 2.0 * t));
}

// Serves a single copy run: Verzamel adds to the lists without clearing them, and the other steps
// rely on what it gathered.
class Kopieerder {
public:
    Kopieerder(const TVectorj& v1, const TVectorj& v2, int referentie, bool openingenmee, bool spiegelen)
        : v1_(v1), v2_(v2), referentie_(referentie), openingenmee_(openingenmee), spiegelen_(spiegelen) {}

    bool Verzamel();
    void Gevels();
    void Brandruimten();
    void Openingen();

private:
    std::string Ring(const std::string& bron, bool alleenNieuwe) const;
    std::string AliasKopie(const std::string& alias);
    void Samenstelling(const Kopie& k);

    // In a plain copy v1_ shifts both ends of every facade. In a mirrored one v1_ and v2_ shift
    // the ends a and b of the reference facade, and the mirror plane stands on the line between
    // them.
    TVectorj v1_, v2_;
    int referentie_;
    bool openingenmee_, spiegelen_;
    // Last indices from before the copy. Loops up to these see the sources and not the records
    // being added.
    int nGevels_ = 0, nRuimten_ = 0, nOpeningen_ = 0;
    std::vector<Kopie> gevelKopie_, ruimteKopie_, openingKopie_;
    std::unordered_map<int, int> gevelPlek_, ruimtePlek_;         // source index -> first position in its list
    std::unordered_map<std::string, std::string> gevelNaamKopie_; // NameKeyAz of the source's name -> the copy's name
    std::unordered_set<std::string> nieuweGevels_;
    // The aliases from before the copy, each between blanks. It is not extended during the run;
    // aliasKopie_ remembers the new ones.
    std::string aliaslijst_;
    std::unordered_map<std::string, std::string> aliasKopie_; // NameKeyAz of the base alias -> the copy's alias
    // Grid row of each compartment copy, by its position in ruimteKopie_, so that a row can be
    // written again once its composition is known.
    std::vector<int> ruimteRij_;
};

// Changes no table or grid, so a false result leaves the model as it was.
bool Kopieerder::Verzamel() {
    nGevels_ = LaatsteIndex(nrgevels, gevels);
    nRuimten_ = std::max(0, LaatsteIndex(nrbrandruimten, brandruimtes));
    nOpeningen_ = std::max(0, LaatsteIndex(nropeningen, openingen));
    const ui::ListBox& lijst = visualform->ListBox2;
    for (int i = 0; i < lijst.count(); ++i) {
        int g = 0;
        // One entry that is not a number from 1 to nGevels_ rejects the whole copy.
        if (!TryParseInt(Trim(lijst.item(i)), g) || g < 1 || g > nGevels_) return false;
        // With 10 facades in the table the first two entries become 11 and 12. A facade listed
        // twice is copied twice, while gevelPlek_ keeps pointing to its first copy.
        gevelKopie_.push_back({g, nGevels_ + i + 1, 0});
        gevelPlek_.try_emplace(g, i);
    }
    if (spiegelen_ && (referentie_ < 1 || referentie_ > nGevels_)) return false;
    for (int b = 1; b <= nRuimten_; ++b)
        if (!brandruimtes[static_cast<size_t>(b)].alias.empty())
            aliaslijst_ += " " + brandruimtes[static_cast<size_t>(b)].alias + " ";
    if (!openingenmee_) return true;

    // Openings by their facade: one pass over the table.
    std::unordered_map<int, std::vector<int>> openingenVanGevel;
    for (int o = 1; o <= nOpeningen_; ++o)
        openingenVanGevel[openingen[static_cast<size_t>(o)].g_index].push_back(o);

    std::vector<int> oud;
    for (const Kopie& g : gevelKopie_)
        oud.push_back(g.oud);
    // With false, one copied facade in its ring is enough for a compartment to come along.
    for (int b : RuimtenOpGevels(oud, false)) {
        ruimtePlek_.try_emplace(b, static_cast<int>(ruimteKopie_.size()));
        ruimteKopie_.push_back({b, nRuimten_ + static_cast<int>(ruimteKopie_.size()) + 1, 0});
    }
    for (const Kopie& g : gevelKopie_) {
        const auto o = openingenVanGevel.find(g.oud);
        if (o != openingenVanGevel.end())
            for (int i : o->second)
                openingKopie_.push_back({i, 0, 0});
    }
    // Roof openings hang on a compartment, so they are looked up by DakopeningB_index. The
    // position is stored plus 1 because 0 stands for none.
    for (int o = 1; o <= nOpeningen_; ++o) {
        const TOpening& op = openingen[static_cast<size_t>(o)];
        if (!op.dakopening || op.DakopeningB_index <= 0) continue;
        const auto p = ruimtePlek_.find(op.DakopeningB_index);
        if (p != ruimtePlek_.end()) openingKopie_.push_back({o, 0, p->second + 1});
    }
    // Numbered after both loops, so that facade and roof openings form one unbroken range behind
    // the existing ones.
    for (size_t k = 0; k < openingKopie_.size(); ++k)
        openingKopie_[k].kopie = nOpeningen_ + static_cast<int>(k) + 1;
    return true;
}

void Kopieerder::Gevels() {
    ui::StringGrid& grid = inputform->StringGrid2;
    int r = EersteVrijeRij(grid, true);
    nrgevels = nGevels_ + static_cast<int>(gevelKopie_.size());
    MinstensLengte(gevels, nrgevels + 1);

    TVectorj vlakA, normaal;
    if (spiegelen_) {
        const Tgevel& ref = gevels[static_cast<size_t>(referentie_)];
        // The cross product with the upward axis has no Y part, so the mirror plane is vertical
        // even when the two ends differ in height.
        vlakA = {ref.a.X + v1_.X, ref.a.Y, ref.a.Z + v1_.Z};
        const TVectorj vlakB = {ref.b.X + v2_.X, ref.b.Y, ref.b.Z + v2_.Z};
        normaal = VecNormalize(VecCross(VecSub(vlakA, vlakB), TVectorj{0.0, 1.0, 0.0}));
    }

    Namen namen;
    for (int i = 1; i <= nGevels_; ++i)
        namen.Voeg(gevels[static_cast<size_t>(i)].name);
    for (const Kopie& k : gevelKopie_) {
        RuimteVoorRij(grid, r);
        // Comes before the whole record is assigned to the copy, so the copy takes the source as
        // this call leaves it.
        ReleaseFacadeScene(k.oud);
        Tgevel& bron = gevels[static_cast<size_t>(k.oud)];
        bron.changed = true;
        Tgevel& g = gevels[static_cast<size_t>(k.kopie)];
        g = bron;
        g.changed = true;
        if (spiegelen_) {
            // The ends change places because a reflection reverses the direction of the facade;
            // the exchange restores it. With the plane at X = 5, ends a = 1 and b = 3 become a = 7
            // and b = 9. The old a is kept aside since it is overwritten first.
            const TVectorj a = g.a;
            g.a = Spiegel(g.b, vlakA, normaal);
            g.b = Spiegel(a, vlakA, normaal);
        } else {
            g.a.X += v1_.X;
            g.b.X += v1_.X;
            g.a.Z += v1_.Z;
            g.b.Z += v1_.Z;
            // The vertical shift goes into omhoog; the Y of the corners is left alone.
            g.omhoog += v1_.Y;
        }
        g.name = namen.VrijeKopieNaam(bron.name);
        g.gridindex = r;
        // try_emplace keeps the first copy of a facade listed twice, in line with gevelPlek_.
        gevelNaamKopie_.try_emplace(NameKeyAz(bron.name), g.name);
        nieuweGevels_.insert(g.name);
        GevelRijSchrijven(k.kopie, r);
        ++r;
    }
}

// The ring with every copied facade replaced by its copy as a whole word, single blanks between the names; with
// alleenNieuwe only the copies remain.
std::string Kopieerder::Ring(const std::string& bron, bool alleenNieuwe) const {
    std::string ring;
    // Mirroring reverses the sense in which the facades follow each other around the compartment,
    // so the names are put in reverse order.
    if (spiegelen_)
        WoordvolgordeOmkeren(bron, ring);
    else
        ring = bron;
    std::string uit;
    for (const std::string& w : Woorden(ring)) {
        // With G1 and G2 copied, "G1 G2 G3" becomes "G1_co1 G2_co1 G3", or "G1_co1 G2_co1" when
        // alleenNieuwe is set.
        const auto k = gevelNaamKopie_.find(NameKeyAz(w));
        const std::string& naam = k == gevelNaamKopie_.end() ? w : k->second;
        if (alleenNieuwe && nieuweGevels_.count(naam) == 0) continue;
        if (!uit.empty()) uit += ' ';
        uit += naam;
    }
    return uit;
}

// base alias + "_co" + the first m for which that text occurs nowhere in the aliases as they were before the copy
// (a to z in any case); compartments that shared an alias, in any case, share the copy's alias.
std::string Kopieerder::AliasKopie(const std::string& alias) {
    const std::string basis = Basis(alias);
    // The key is the base, so "W" and "w_co1" lead to the same new alias within one run.
    const std::string sleutel = NameKeyAz(basis);
    const auto gevonden = aliasKopie_.find(sleutel);
    if (gevonden != aliasKopie_.end()) return gevonden->second;
    int m = 1;
    while (FindNameAz(aliaslijst_, basis + "_co" + std::to_string(m)) != std::string::npos)
        ++m;
    return aliasKopie_[sleutel] = basis + "_co" + std::to_string(m);
}

// Renames the members of a "+" list to their copies. It reads the names of other copies, so the
// main compartments must all have been named before. A member that is not copied keeps its name:
// with A copied alone, "A+B" becomes "A_co1+B".
void Kopieerder::Samenstelling(const Kopie& k) {
    Tbrandruimte& b = brandruimtes[static_cast<size_t>(k.kopie)];
    std::vector<std::string> leden;
    std::string s = b.samenstelling;
    // Without a further "+", p is npos and substr takes the rest as the last member, so an empty
    // text gives one empty member.
    for (size_t p = s.find('+');; p = s.find('+')) {
        leden.push_back(Trim(s.substr(0, p)));
        if (p == std::string::npos) break;
        s.erase(0, p + 1);
    }
    std::string uit;
    for (size_t i = 0; i < leden.size(); ++i) {
        std::string lid = leden[i];
        for (const Kopie& ander : ruimteKopie_) {
            if (ander.oud == k.oud) continue;
            if (SameNameAz(brandruimtes[static_cast<size_t>(ander.oud)].naam, lid)) {
                lid = brandruimtes[static_cast<size_t>(ander.kopie)].naam;
                break;
            }
        }
        uit += (i == 0 ? "" : "+") + lid;
    }
    // A text that begins with ":" is dropped as a whole; otherwise one ":" at the end is cut off.
    if (!uit.empty() && uit.front() == ':') uit.clear();
    if (!uit.empty() && uit.back() == ':') uit.pop_back();
    b.samenstelling = uit;
}

// Works in three passes: main compartments get their names and rings, then their compositions, and
// last come the compartments with "#" in their name, which build on the name of a copied main one.
void Kopieerder::Brandruimten() {
    ui::StringGrid& grid = inputform->StringGrid3;
    int r = EersteVrijeRij(grid, false);
    nrbrandruimten = nRuimten_ + static_cast<int>(ruimteKopie_.size());
    MinstensLengte(brandruimtes, nrbrandruimten + 2);
    ruimteRij_.assign(ruimteKopie_.size(), 0);

    // Names and aliases share one set because FindBrandruimteByName matches both; a new name equal
    // to some alias would make that look-up ambiguous.
    Namen namen;
    for (int i = 1; i <= nRuimten_; ++i) {
        namen.Voeg(brandruimtes[static_cast<size_t>(i)].naam);
        namen.Voeg(brandruimtes[static_cast<size_t>(i)].alias);
    }
    // Returns a reference into the table, which holds because the table was brought to its full
    // length above and is not resized again here.
    const auto kopieer = [this](const Kopie& k) -> Tbrandruimte& {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(k.kopie)];
        BrandruimteGegevensKopieren(b, brandruimtes[static_cast<size_t>(k.oud)]);
        b.nivo += v1_.Y;
        return b;
    };
    std::vector<size_t> hoofd, sub;
    for (size_t i = 0; i < ruimteKopie_.size(); ++i)
        (brandruimtes[static_cast<size_t>(ruimteKopie_[i].oud)].naam.find('#') == std::string::npos ? hoofd : sub)
            .push_back(i);

    for (size_t i : hoofd) {
        const Kopie& k = ruimteKopie_[i];
        Tbrandruimte& b = kopieer(k);
        b.naam = namen.VrijeKopieNaam(b.naam);
        if (!b.alias.empty()) {
            b.alias = AliasKopie(b.alias);
            namen.Voeg(b.alias);
        }
        b.bloknaam = Ring(b.bloknaam, true);
        ruimteRij_[i] = r;
        RuimteVoorRij(grid, r);
        BrandruimteRijSchrijven(k.kopie, r++);
    }
    // A composition can name a compartment that comes later in the list, so this waits until all
    // main copies have names. The rows were written before that and are written again.
    for (size_t i : hoofd) {
        Samenstelling(ruimteKopie_[i]);
        BrandruimteRijSchrijven(ruimteKopie_[i].kopie, ruimteRij_[i]);
    }
    for (size_t i : sub) {
        const Kopie& k = ruimteKopie_[i];
        Tbrandruimte& b = kopieer(k);
        // With "R1" copied to "R1_co1", the source "R1#2" yields "R1_co1#2": the part from "#" on
        // is kept.
        const size_t hekje = b.naam.find('#');
        const std::string hoofdnaam = b.naam.substr(0, hekje);
        for (size_t j : hoofd)
            if (SameNameAz(brandruimtes[static_cast<size_t>(ruimteKopie_[j].oud)].naam, hoofdnaam)) {
                b.naam = brandruimtes[static_cast<size_t>(ruimteKopie_[j].kopie)].naam + b.naam.substr(hekje);
                break;
            }
        if (!b.alias.empty()) b.alias += "co";
        // Unlike the ring of a main compartment, this one keeps the facades that were not copied.
        b.bloknaam = Ring(b.bloknaam, false);
        ruimteRij_[i] = r;
        RuimteVoorRij(grid, r);
        BrandruimteRijSchrijven(k.kopie, r++);
    }
}

void Kopieerder::Openingen() {
    ui::StringGrid& grid = inputform->StringGrid1;
    int r = EersteVrijeRij(grid, false);
    nropeningen = nOpeningen_ + static_cast<int>(openingKopie_.size());
    MinstensLengte(openingen, nropeningen + 1);

    Namen namen;
    for (int i = 1; i <= nOpeningen_; ++i)
        namen.Voeg(openingen[static_cast<size_t>(i)].name);
    for (const Kopie& k : openingKopie_) {
        RuimteVoorRij(grid, r);
        const TOpening& bron = openingen[static_cast<size_t>(k.oud)];
        TOpening& o = openingen[static_cast<size_t>(k.kopie)];
        OpeningGegevensKopieren(o, bron);
        if (spiegelen_) {
            // The distance is taken from the other end: an opening 2 wide at 1 in a facade 10 wide
            // comes to 10 - 1 - 2 = 7. Without a valid facade index the width counts as 0.
            const int g = bron.g_index;
            const double gevelbreed = g >= 1 && g <= nGevels_ ? gevels[static_cast<size_t>(g)].breed : 0.0;
            o.rechts = gevelbreed - o.rechts - o.breed;
            if (o.rechtsbrandwerend) o.brandwerend = -o.brandwerend;
        }
        o.name = namen.VrijeKopieNaam(o.name);

        // At this point b_index still holds the source's compartment. If that one was not copied,
        // the opening stays linked to it.
        const auto ruimte = ruimtePlek_.find(o.b_index);
        if (ruimte != ruimtePlek_.end()) {
            o.b_index = ruimteKopie_[static_cast<size_t>(ruimte->second)].kopie;
            o.b_name = brandruimtes[static_cast<size_t>(o.b_index)].naam;
        }
        // For a roof opening g_name holds the name of a compartment. Those gathered through their
        // compartment carry its position in dakbrand; the others are looked up by that name, which
        // is still the source's here.
        if (o.dakopening) {
            bool viaAlias = false;
            const int dak = k.dakbrand > 0 ? ruimteKopie_[static_cast<size_t>(k.dakbrand - 1)].oud
                                           : FindBrandruimteByName(o.g_name, viaAlias);
            const auto p = ruimtePlek_.find(dak);
            if (p != ruimtePlek_.end())
                o.g_name = brandruimtes[static_cast<size_t>(ruimteKopie_[p->second].kopie)].naam;
        }
        const auto gevel = gevelPlek_.find(o.g_index);
        if (gevel != gevelPlek_.end()) {
            o.g_index = gevelKopie_[static_cast<size_t>(gevel->second)].kopie;
            o.g_name = gevels[static_cast<size_t>(o.g_index)].name;
        }
        o.gridindex = r;
        OpeningRijSchrijven(k.kopie, r++);
    }
}

} // namespace

// Gives the compartments whose rings name the given facades, each once, in the order of the
// facades and then of the table. With heel the whole ring must lie within the given facades: for
// G1 and G2, a ring "G1 G2 G3" counts without heel and not with it.
std::vector<int> RuimtenOpGevels(const std::vector<int>& gevelindices, bool heel) {
    const int nRuimten = std::max(0, LaatsteIndex(nrbrandruimten, brandruimtes));
    const int nGevels = LaatsteIndex(nrgevels, gevels);
    // Compartments by the facade names of their rings (a to z in any case): one pass over the table.
    std::unordered_map<std::string, std::vector<int>> ruimtenVanGevel;
    for (int b = 1; b <= nRuimten; ++b)
        for (const std::string& w : Woorden(brandruimtes[static_cast<size_t>(b)].bloknaam)) {
            std::vector<int>& v = ruimtenVanGevel[NameKeyAz(w)];
            // Compartments are passed in ascending order, so comparing with the last entry is
            // enough to keep out a facade named twice in one ring.
            if (v.empty() || v.back() != b) v.push_back(b);
        }
    std::unordered_set<std::string> namen;
    for (int g : gevelindices)
        if (g >= 1 && g <= nGevels) namen.insert(NameKeyAz(gevels[static_cast<size_t>(g)].name));
    std::vector<int> uit;
    std::unordered_set<int> gezien;
    for (int g : gevelindices) {
        if (g < 1 || g > nGevels) continue;
        const auto r = ruimtenVanGevel.find(NameKeyAz(gevels[static_cast<size_t>(g)].name));
        if (r == ruimtenVanGevel.end()) continue;
        for (int b : r->second) {
            // Marked before the ring test, so a compartment that fails it is not tested again for
            // the next facade.
            if (!gezien.insert(b).second) continue;
            if (heel) {
                const std::vector<std::string> ring = Woorden(brandruimtes[static_cast<size_t>(b)].bloknaam);
                if (!std::all_of(ring.begin(), ring.end(),
                                 [&namen](const std::string& w) { return namen.count(NameKeyAz(w)) > 0; }))
                    continue;
            }
            uit.push_back(b);
        }
    }
    return uit;
}

// Takes the compartments standing wholly on the given facades and adds those of soortMeerlaags
// whose members are all in the result already.
std::vector<int> RuimtenMetGevelsOmhoog(const std::vector<int>& gevelindices) {
    std::vector<int> uit = RuimtenOpGevels(gevelindices, true);
    const int nRuimten = std::max(0, LaatsteIndex(nrbrandruimten, brandruimtes));
    for (int b = 1; b <= nRuimten; ++b) {
        const Tbrandruimte& br = brandruimtes[static_cast<size_t>(b)];
        if (br.soort != soortMeerlaags || std::find(uit.begin(), uit.end(), b) != uit.end()) continue;
        // Starts at false so that an empty composition does not count as complete. Fields are read
        // from 1 until the first empty one.
        bool alle = false;
        for (int n = 1;; ++n) {
            const std::string lid = Trim(GetCharSeparatedField(br.samenstelling, n, '+'));
            if (lid.empty()) break;
            bool viaAlias = false;
            const int k = FindBrandruimteByName(lid, viaAlias);
            alle = k >= 1 && std::find(uit.begin(), uit.end(), k) != uit.end();
            if (!alle) break;
        }
        if (alle) uit.push_back(b);
    }
    return uit;
}

void RuimtenMeeOmhoog(const std::vector<int>& gevelindices, double omhoog) {
    if (omhoog == 0.0) return;
    ui::StringGrid& grid = inputform->StringGrid3;
    for (int b : RuimtenMetGevelsOmhoog(gevelindices)) {
        const Tbrandruimte& br = brandruimtes[static_cast<size_t>(b)];
        // Writes the cell and leaves nivo as it is, so a repeated call with the same value shows
        // the same level: 3.000 raised by 0.5 gives 3.500 each time.
        if (br.gridindex >= 1 && br.gridindex < grid.rowCount())
            grid.setCell(6, br.gridindex, os::FormatFloat("0.000", br.nivo + omhoog));
    }
}

int GevelsKopieren(const TVectorj& verschuiving1, const TVectorj& verschuiving2, int referentiegevel, bool openingenmee,
                   bool spiegelen) {
    Kopieerder k(verschuiving1, verschuiving2, referentiegevel, openingenmee, spiegelen);
    // Returns 0 with nothing changed when the selection or the reference facade is not valid, and
    // 1 after a copy.
    if (!k.Verzamel()) return 0;
    k.Gevels();
    if (openingenmee) {
        k.Brandruimten();
        k.Openingen();
    }
    return 1;
}

void OpeningenKopieren(int gevel, const std::string& nieuwegevelnaam, double verschuivingomhoog) {
    if (gevel < 1 || gevel > LaatsteIndex(nrgevels, gevels)) return;
    const std::string naam = gevels[static_cast<size_t>(gevel)].name;
    ui::StringGrid& grid = inputform->StringGrid1;
    const int n = std::max(0, LaatsteIndex(nropeningen, openingen));
    int aantal = 0;
    for (int i = 1; i <= n; ++i)
        if (SameNameAz(openingen[static_cast<size_t>(i)].g_name, naam)) ++aantal;
    // The rows are added before the first free row is sought; the number for the new names starts
    // at that row.
    grid.setRowCount(grid.rowCount() + aantal);
    int r = EersteVrijeRij(grid, false);
    int nummer = r;
    // Only grid rows are written below: the openings table and its names stay as they are.
    std::optional<NaamOpzoeker> namen;
    for (int i = 1; i <= n; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.name.empty() || !SameNameAz(o.g_name, naam) || o.gridindex < 1) continue;
        // Built at the first opening that is really copied, so a facade without any does not pay
        // for it.
        if (!namen) namen.emplace();
        // The new names are not in the table, so this look-up does not see them; raising nummer
        // after each row keeps them apart. Starting at 8 with "O8" in use gives "O9" and then
        // "O10".
        while (namen->Opening("O" + std::to_string(nummer)) >= 1)
            ++nummer;
        RuimteVoorRij(grid, r);
        // All cells are taken over first, and the name, facade and height are then overwritten.
        // The height comes from the record and not from the copied cell.
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, grid.cell(c, o.gridindex));
        grid.setCell(1, r, "O" + std::to_string(nummer));
        grid.setCell(7, r, nieuwegevelnaam);
        grid.setCell(3, r, os::FormatFloat("0.000", o.omhoog + verschuivingomhoog));
        ++r;
        ++nummer;
    }
}

} // namespace qv
