// The tool window's texts and compartment lists for a clicked opening or facade, and the place of the display
// options window opened at the pointer.
#include "view3d/klikteksten.h"

#include <algorithm>

#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// Formats records of openings, facades and compartments as label and value text separated by CR,
// and gathers compartment names for choosers. InfoBrandruimte yields a compartment index that the
// text functions accept as `b` and read through RuimteKlikteksten, so a missing compartment needs
// no special path. The lists come from scans of `brandruimtes` starting at index 1, where "#" in a
// name marks a sub-compartment and PositieBlokgevel ties a compartment to a facade. The model
// tables are shared state that this code reads; the one global it assigns is `actievebrand`.
constexpr const char* kMeerlaags = "brandruimte(2/3laags)";

// An index that GeldigeIndex rejects gives one shared default record, so callers can read fields
// without a test. The result refers into the table itself and must not be kept across a change of
// that table.
const Tbrandruimte& RuimteKlikteksten(int b) {
    static const Tbrandruimte leeg;
    return GeldigeIndex(b, nrbrandruimten, brandruimtes) ? brandruimtes[static_cast<size_t>(b)] : leeg;
}

// The alias flag is dropped: a compartment found by its alias counts the same as one found by its
// name.
int ZoekRuimteKlikteksten(const std::string& naam) {
    bool viaAlias = false;
    return FindBrandruimteByName(naam, viaAlias);
}

std::string F(const char* patroon, double v) {
    return os::FormatFloat(patroon, v);
}

// A temperature in degrees Celsius from kelvin; a compartment or opening without a fire has none (0 K): "n.v.t.".
std::string Celsius(const char* patroon, double kelvin) {
    // The offset is a whole 273, so 1273 K shows as 1000.
    return kelvin > 0.0 ? F(patroon, kelvin - 273.0) : "n.v.t.";
}

// A line of the opening and facade texts: CR, label, TAB, ": ", value.
void Regel(std::string& t, const std::string& label, const std::string& waarde) {
    t += '\r';
    t += label;
    t += "\t: ";
    t += waarde;
}

// A line of the compartment text: label and value, then CR.
void Zin(std::string& t, const std::string& label, const std::string& waarde) {
    t += label;
    t += waarde;
    t += '\r';
}

// The text before the first "#" (main compartment) or before the last one; the whole name when it holds none.
std::string VoorEersteHekje(const std::string& naam) {
    // Without "#", find gives npos and substr then takes the whole name, so no separate test is
    // needed.
    return naam.substr(0, naam.find('#'));
}
// Differs from VoorEersteHekje once a name is nested: "A#B#C" gives "A#B" here and "A" there.
std::string VoorLaatsteHekje(const std::string& naam) {
    const size_t p = naam.rfind('#');
    return p == std::string::npos ? naam : naam.substr(0, p);
}

// "A#1" and "A#1#2" both belong to "A", but "A" is not a sub-compartment of itself. A `hoofd` that
// holds a "#" matches nothing, because the part compared with it ends before the first "#".
bool IsSubVan(const Tbrandruimte& s, const std::string& hoofd) {
    return s.naam.find('#') != std::string::npos && SameNameAz(VoorEersteHekje(s.naam), hoofd);
}

// A facade number of 0 or less is refused before the look-up; position 0 means the compartment is
// not on that facade.
bool OpGevel(int k, int gevel) {
    return gevel > 0 && PositieBlokgevel(k, gevel) > 0;
}

// Adds a name unless it is empty or listed already.
void VoegEenmaal(std::vector<std::string>& lijst, const std::string& naam) {
    if (naam.empty()) return;
    for (const std::string& n : lijst)
        if (SameNameAz(n, naam)) return;
    lijst.push_back(naam);
}

// The roof opening's main compartment when its compartment is a sub-compartment; empty otherwise.
std::string DakHoofdruimte(const TOpening& o) {
    if (!o.dakopening || o.b_name.find('#') == std::string::npos) return {};
    return VoorEersteHekje(o.b_name);
}

// Every compartment name, sorted without regard to the case of a to z, behind "-".
std::vector<std::string> AlleNamenGesorteerd() {
    std::vector<std::string> namen;
    for (int k = 1; k <= LaatsteIndex(nrbrandruimten, brandruimtes); ++k)
        namen.push_back(brandruimtes[static_cast<size_t>(k)].naam);
    // The stable sort keeps names that differ only in case in table order.
    std::stable_sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            // Compared as unsigned bytes, so characters outside ASCII sort after the letters
            // instead of before them.
            return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
        });
    });
    // Added after the sort, so that no name can end up above it.
    namen.insert(namen.begin(), "-");
    return namen;
}

// The compartments on facade `gevel` (those with "#" first; a non-empty `gevelnaam` also takes the "#" compartment
// of that name), each once, into the memo and on top of the chooser, then the empty item on top; `extra` (when not
// empty) goes at the end of the sorted names.
KoppelLijsten Koppelingen(int gevel, const std::string& gevelnaam, const std::string& extra) {
    KoppelLijsten l;
    l.keuze = AlleNamenGesorteerd();
    if (!extra.empty()) l.keuze.push_back(extra);
    const int n = LaatsteIndex(nrbrandruimten, brandruimtes);
    // One slot more than the count, so that the table index k can be used directly; slot 0 stays
    // unused.
    std::vector<bool> gevonden(static_cast<size_t>(n) + 1, false);
    // Appending to the memo but inserting at the front of the chooser gives the two lists opposite
    // orders. With A and A#1 on the facade and B elsewhere, the memo is A#1, A and the finished
    // chooser is "", A, A#1, "-", A, A#1, B: a found name also stays in the sorted part.
    const auto neem = [&](int k) {
        gevonden[static_cast<size_t>(k)] = true;
        const std::string& naam = brandruimtes[static_cast<size_t>(k)].naam;
        l.memo.push_back(naam);
        l.keuze.insert(l.keuze.begin(), naam);
    };
    for (int k = 1; k <= n; ++k) {
        const std::string& naam = brandruimtes[static_cast<size_t>(k)].naam;
        if (naam.find('#') == std::string::npos) continue;
        if (OpGevel(k, gevel) || (!gevelnaam.empty() && SameNameAz(naam, gevelnaam))) neem(k);
    }
    // The second pass adds the compartments without "#"; `gevonden` keeps those of the first pass
    // from being added again.
    for (int k = 1; k <= n; ++k)
        if (!gevonden[static_cast<size_t>(k)] && OpGevel(k, gevel)) neem(k);
    l.keuze.insert(l.keuze.begin(), "");
    return l;
}

void OpeningWaarden(std::string& t, const TOpening& o, int b, const Tbrandruimte& br) {
    if (o.dakopening) {
        Regel(t, "Opp dakop[m2]", F("0.##", o.dakoppervlak));
        Regel(t, "Omtr dakop[m]", F("0.##", o.dakomtrek));
        Regel(t, "Zi      [m]  ", F("0.##", o.Zi));
        Regel(t, "Xi      [m]  ", F("0.##", o.Xi));
    } else {
        Regel(t, "di      [m]  ", F("0.##", o.Di));
        Regel(t, "Pvi     [m]  ", F("0.##", o.Pvi));
        Regel(t, "Zi      [m]  ", F("0.##", o.Zi));
        Regel(t, "Xi      [m]  ", F("0.##", o.Xi));
        Regel(t, "nfrac   [=]  ", F("0.##", o.nfrac));
        Regel(t, "Awh     [-]  ", F("0.##", o.AwH));
        // The opening height `hi` counts for the part outside `nfrac`: Pvi 3, nfrac 0.6 and hi 2
        // give 3 - 0.4 * 2 = 2.2.
        Regel(t, "d_afl   [m]  ", F("0.##", o.Pvi - (1.0 - o.nfrac) * o.hi));
    }
    // Without a compartment the text stops here, which also leaves out Toi although that is a
    // value of the opening.
    if (b <= 0) return;
    if (!o.dakopening) {
        // The opening's share of the compartment's R, in proportion to its AwH: R 10 with AwH 2
        // out of 8 gives 2.5. A total near zero shows 0 instead of dividing by it.
        Regel(t, "Ri   [kg/s]  ", F("0.##", br.awh > 1e-12 ? br.R * o.AwH / br.awh : 0.0));
        t += '\r';
        Regel(t, "inuit   [-]  ", F("0.##", o.inuitflow));
    }
    Regel(t, "Toi    [\"C]  ", Celsius("0.#", o.Toi));
}

void IndustrieRegels(std::string& t, const Tbrandruimte& br) {
    Zin(t, "Industrie     : ", SameNameAz(br.soort, "industrie") ? "ja" : "nee");
    Zin(t, "Gereduceerd   : ", br.reductie ? "ja" : "nee");
}

void Oppervlakten(std::string& t, const Tbrandruimte& br) {
    // A depth this small counts as not calculated: three "n.v.t." lines replace the whole block of
    // areas.
    if (br.cdiepte <= 0.01) {
        Zin(t, "Oppvl ~  [m2] : ", "n.v.t.");
        Zin(t, "Diepte ~  [m] : ", "n.v.t.");
        Zin(t, "Omtrek ~  [m] : ", "n.v.t.");
        return;
    }
    Zin(t, "Oppervlakten ", "");
    Zin(t, "Vloer     [m2]: ", F("0.##", br.opp_eff));
    // The roof openings are taken off the ceiling because they have their own line below: 100 with
    // 6 of roof opening shows 94.
    Zin(t, "Plafond   [m2]: ", F("0.##", br.PlafondOpp - br.AwDak));
    Zin(t, "Wanden    [m2]: ", F("0.##", br.WandOpp));
    Zin(t, "Opening   [m2]: ", F("0.##", br.aw));
    Zin(t, "DakOpening[m2]: ", F("0.##", br.AwDak));
    if (SameNameAz(br.soort, kMeerlaags)) {
        Zin(t, "Vide      [m2]: ", F("0.##", br.VideOpp));
        t += '\r';
        // The second percentage is shown only for a combination of exactly three fires; otherwise
        // "--" holds its place.
        Zin(t, "VideMtop  [%] : ", br.nrCombiBranden == 3 ? F("0", br.Videperc2) : "--");
        Zin(t, "VideMlow  [%] : ", F("0", br.Videperc1));
    }
    t += '\r';
    if (!SameNameAz(br.soort, "industrie") && rekenopties.versie.find("6068") == std::string::npos)
        Zin(t, "EffDiepte [m] : ", F("0.00", br.cdiepte));
    Zin(t, "Omtrek ~  [m] : ", F("0.##", br.omtrek));
}

} // namespace

int InfoBrandruimte(const TOpening& o, const std::string& brandcombotekst) {
    int b = 0;
    if (o.flaming) {
        if (nractievebranden > 1) {
            for (int i = 1; i <= LaatsteIndex(nractievebranden, actievebranden); ++i) {
                const std::string& n = actievebranden[static_cast<size_t>(i)];
                // Assigned on each pass, so after a match the global holds the main name of the
                // matching fire. An opening whose own compartment name has a "#" cannot match here
                // and falls through to the look-up at the end.
                actievebrand = VoorEersteHekje(n);
                if (SameNameAz(o.b_name, actievebrand)) {
                    // Looks up the full name, not the shortened one: for an opening of "A" and an
                    // active fire "A#1" the result is the index of A#1.
                    b = ZoekRuimteKlikteksten(n);
                    break;
                }
            }
        } else {
            b = ZoekRuimteKlikteksten(brandcombotekst);
        }
    }
    // Also reached when a fire was matched but its name is not in the table.
    return b > 0 ? b : ZoekRuimteKlikteksten(o.b_name);
}

std::string OpeningInfoTekst(const TOpening& o, int b) {
    const Tbrandruimte& br = RuimteKlikteksten(b);
    std::string t = "\rGEVELOPENING\r";
    Regel(t, "naam        ", o.name);
    Regel(t, "gevel       ", o.g_name);
    Regel(t, "brandruimte ", o.b_name);
    if (!br.alias.empty()) Regel(t, "samengevoegd BC", br.alias);
    // Wall positions count from 1, so a list of one element holds no usable wall.
    if (o.flaming && br.wanden.size() > 1) {
        const int p = PositieBlokgevel(b, o.g_index);
        const TWand wand =
            p >= 1 && static_cast<size_t>(p) < br.wanden.size() ? br.wanden[static_cast<size_t>(p)] : TWand{};
        // The distance from the wall's left cut instead of from the facade's edge: rechts 8 on a
        // facade of 20 with snijlinks 0.25 gives 8 - 5 = 3.
        Regel(t, "b_rechts   [m] ", F("0.##", o.rechts - wand.snijlinks * wand.breed));
    }
    Regel(t, "rechts     [m] ", F("0.##", o.rechts));
    Regel(t, "omhoog     [m] ", F("0.##", o.omhoog));
    Regel(t, "breedte    [m] ", F("0.##", o.wi));
    Regel(t, "hoogte     [m] ", F("0.##", o.gridhoogte));
    Regel(t, "brandwerend[m] ", F("0.##", o.brandwerend));
    Regel(t, "hi         [m] ", F("0.##", o.hoogte));
    Regel(t, "nivo       [m] ", F("0.##", o.nivo));
    t += '\r';
    Regel(t, "balkon     [m] ", F("0.###", o.balkon));
    Regel(t, "overstek   [m] ", F("0.###", o.overstek));
    // Z is shown with its sign reversed: X 3 and Z -5 read as (3 ; 5).
    Regel(t, "LO        ", "(" + F("0.##", o.LO.X) + " ; " + F("0.##", -o.LO.Z) + ")");
    Regel(t, "RO        ", "(" + F("0.##", o.RO.X) + " ; " + F("0.##", -o.RO.Z) + ")");
    t += '\r';
    if (o.flaming)
        OpeningWaarden(t, o, b, br);
    else
        Regel(t, "brandopening", "nee");
    return t;
}

std::string BrandruimteInfoTekst(const TOpening& o, int b, const std::string& brandcombotekst) {
    const Tbrandruimte& br = RuimteKlikteksten(b);
    std::string t = "\rBRANDRUIMTE \r\r";
    // An opening that is not flaming gets a short text without fire values, and `brandcombotekst`
    // is not used for it.
    if (!o.flaming) {
        Zin(t, "naam          : ", br.naam);
        if (!br.alias.empty()) Zin(t, "samengevoegd  : ", br.alias);
        Zin(t, "breedte  [m]  : ", F("0.##", br.bb));
        Zin(t, "diepte   [m]  : ", F("0.##", br.bd));
        Zin(t, "Vloernivo[m]  : ", F("0.##", br.nivo));
        Zin(t, "Hoogte   [m]  : ", F("0.##", br.bH + br.plafond));
        Zin(t, "Plafond  [m]  : ", F("0.##", br.plafond));
        t += '\r';
        IndustrieRegels(t, br);
        Zin(t, "WBDBO  [min]  : ", F("0", br.Vref));
        t += "\r\r";
        return t;
    }
    // The fire combo's text follows in brackets only when it differs from the compartment's name,
    // as in "A  (A#1)".
    Zin(t, "naam          : ", br.naam + (!SameNameAz(brandcombotekst, br.naam) ? "  (" + brandcombotekst + ")" : ""));
    Zin(t, "soort         : ", br.soort);
    // Trimmed first, so that a composition of nothing but spaces gives no line.
    const std::string samenstelling = Trim(br.samenstelling);
    if (!samenstelling.empty()) Zin(t, "bouwlagen(BC) : ", samenstelling);
    if (!br.alias.empty()) Zin(t, "samengevoegd  : ", br.alias);
    t += '\r';
    Zin(t, "Hoogte    [m] : ", F("0.##", br.bH + br.plafond));
    Zin(t, "Vloernivo [m] : ", F("0.##", br.nivo));
    Zin(t, "Plafond_d [m] : ", F("0.##", br.plafond));
    t += '\r';
    IndustrieRegels(t, br);
    Zin(t, "WBDBO   [min] : ", F("0", br.Vref));
    t += "\r\r";
    Oppervlakten(t, br);
    t += '\r';
    // A roof opening's compartment text ends here: its flow values belong to the wall openings.
    if (o.dakopening) return t;
    Zin(t, "Awh    [m5/2] : ", F("0.##", br.awh));
    Zin(t, "R      [kg/s] : ", F("0.###", br.R));
    Zin(t, "R_fbc  [kg/s] : ", F("0.###", br.R_fbc));
    Zin(t, "Tf       [\"C] : ", Celsius("0.##", br.Tf));
    return t;
}

std::string GevelInfoTekst(const Tgevel& g) {
    std::string t = "\rGEVEL\r";
    Regel(t, "naam     ", g.name);
    t += '\r';
    Regel(t, "Hoogte    ", F("0.##", g.hoogte));
    Regel(t, "Breedte   ", F("0.##", g.breed));
    Regel(t, "Nivo [m]  ", F("0.##", g.omhoog));
    t += '\r';
    Regel(t, "LO        ", "(" + F("0.###", g.a.X) + " , " + F("0.###", -g.a.Z) + ")");
    Regel(t, "RO        ", "(" + F("0.###", g.b.X) + " , " + F("0.###", -g.b.Z) + ")");
    return t;
}

// VoegEenmaal keeps the first occurrence, so the order of the steps below decides where a name
// stands in the chooser.
std::vector<std::string> BrandkeuzeItems(const TOpening& o) {
    std::vector<std::string> items{"-"};
    VoegEenmaal(items, o.b_name);
    const int n = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int k = 1; k <= n; ++k) {
        const Tbrandruimte& s = brandruimtes[static_cast<size_t>(k)];
        if (!IsSubVan(s, o.b_name)) continue;
        const int p = PositieBlokgevel(k, o.g_index);
        if (p == 0) continue;
        const TWand wand = static_cast<size_t>(p) < s.wanden.size() ? s.wanden[static_cast<size_t>(p)] : TWand{};
        // The opening must lie wholly between the wall's cuts, edges included. With breed 10 and
        // cuts 0.2 and 0.8 the wall runs from 2 to 8: an opening from 3 to 5 passes, one from 7 to
        // 9 is skipped.
        if (wand.snijlinks * wand.breed > o.rechts || o.rechts + o.breed > wand.snijrechts * wand.breed) continue;
        if (SameNameAz(s.soort, "patio") || SameNameAz(s.soort, "vide") || SameNameAz(s.soort, "dakopening")) {
            // Only the last part is removed, so "A#2#1" leads to "A#2" and not to "A"; the parent
            // is listed only if the table has it.
            const int h = ZoekRuimteKlikteksten(VoorLaatsteHekje(s.naam));
            if (h > 0) VoegEenmaal(items, brandruimtes[static_cast<size_t>(h)].naam);
        } else {
            VoegEenmaal(items, s.naam);
        }
    }
    // Multi-storey compartments need only be on the facade; whether their wall spans the opening
    // is not tested.
    for (int k = 1; k <= n; ++k) {
        const Tbrandruimte& m = brandruimtes[static_cast<size_t>(k)];
        if (!SameNameAz(m.soort, kMeerlaags) || !OpGevel(k, o.g_index)) continue;
        VoegEenmaal(items, m.naam);
        VoegEenmaal(items, m.alias);
    }
    // For such a roof opening the first loop found nothing, since its compartment name holds a
    // "#"; its siblings are therefore gathered through the main compartment.
    const std::string hoofd = DakHoofdruimte(o);
    if (!hoofd.empty()) {
        for (int k = 1; k <= n; ++k) {
            const Tbrandruimte& s = brandruimtes[static_cast<size_t>(k)];
            if (!IsSubVan(s, hoofd) || SameNameAz(s.naam, o.b_name)) continue;
            if (SameNameAz(s.soort, "dakopening") || SameNameAz(s.soort, "patio")) continue;
            VoegEenmaal(items, s.naam);
        }
    }
    // An unknown compartment gives the default record, and VoegEenmaal drops an empty alias.
    VoegEenmaal(items, RuimteKlikteksten(ZoekRuimteKlikteksten(o.b_name)).alias);
    return items;
}

// Tests the facade only, so it can be true while BrandkeuzeItems lists no sub-compartment because
// none spans the opening.
bool SubruimteOpGevel(const TOpening& o) {
    for (int k = 1; k <= LaatsteIndex(nrbrandruimten, brandruimtes); ++k)
        if (IsSubVan(brandruimtes[static_cast<size_t>(k)], o.b_name) && OpGevel(k, o.g_index)) return true;
    return false;
}

KoppelLijsten OpeningKoppelingen(const TOpening& o) {
    return Koppelingen(o.g_index, o.g_name, DakHoofdruimte(o));
}

KoppelLijsten GevelKoppelingen(int gevel) {
    return Koppelingen(gevel, {}, {});
}

int OptiesPlek(int begin, int ruimte, int pos, int maat) {
    // With ruimte 1000, maat 300 and pos 900 the window would end at 1200, so it moves to 1000 -
    // 300 - 20 = 680.
    const int plek = maat + pos > ruimte ? ruimte - maat - 20 : pos;
    // A window larger than the space gives a negative place, which becomes 0.
    return begin + std::max(0, plek);
}

} // namespace qv
