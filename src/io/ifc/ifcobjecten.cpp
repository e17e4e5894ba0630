// Classification of IFC lines into the typed tables, the file's length unit, and the properties and closed shells
// of the products.
#include "io/ifc/ifcbestand.h"

#include "io/ifc/ifctekst.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

namespace qv {

namespace {

using std::string_view;
constexpr auto npos = string_view::npos;

// Appends a fresh entry; a full table grows by `stap` entries (its entries never move).
template <class Tabel> typename Tabel::value_type& voegToe(Tabel& tabel, int& aantal, std::size_t stap) {
    ++aantal;
    const auto n = static_cast<std::size_t>(aantal);
    if (n >= tabel.size()) tabel.resize(tabel.size() + stap);
    tabel[n] = typename Tabel::value_type{};
    return tabel[n];
}

// The text after `begin` up to the last ")" of the line (excluded).
string_view argumenten(string_view regel, std::size_t begin) {
    const std::size_t sluit = regel.rfind(')');
    if (sluit == npos || sluit < begin) return {};
    return regel.substr(begin, sluit - begin);
}

// Position of the first occurrence of `woord` directly followed by "(", npos when none.
std::size_t vindMetHaakje(string_view tekst, string_view woord) {
    for (std::size_t p = tekst.find(woord); p != npos; p = tekst.find(woord, p + 1))
        if (p + woord.size() < tekst.size() && tekst[p + woord.size()] == '(') return p;
    return npos;
}

constexpr string_view Productsoorten = " ifcwindow( ifcwall( ifcwallstandardcase( ifcdoor( ";

bool bevatTeken(string_view tekens, char c) {
    return tekens.find(c) != npos;
}

std::string kladblok; // reused for texts with their brackets removed

// Appends the references of a list (brackets removed, up to the first empty field) to a 1-based array.
void leesLijst(string_view lijst, std::vector<int>& nrs, int& aantal) {
    aantal = 0;
    ifc::ZonderHaakjes(lijst, kladblok);
    nrs.clear();
    nrs.reserve(static_cast<std::size_t>(std::count(kladblok.begin(), kladblok.end(), ',')) + 2);
    nrs.push_back(0);
    ifc::Velden velden(kladblok);
    string_view v;
    while (velden.volgende(v) && !v.empty()) {
        int nr = 0;
        if (!ifc::LeesVerwijzing(v, nr)) continue;
        nrs.push_back(nr);
        ++aantal;
    }
}

// The entity patterns a line is classified by, and where each first occurs in the line. All but the last begin
// with "ifc": one pass over the occurrences of "ifc" finds them all, instead of one pass over the line per pattern.
enum Patroon { Richting, Punt, Plaatsing, Assen, Relatie, Set, Lengte, Enkel, Hoeveelheden, AantalPatronen };
constexpr string_view Patronen[AantalPatronen] = {
    "ifcdirection((",       "ifccartesianpoint((",        "ifclocalplacement(",
    "ifcaxis2placement3d(", "ifcreldefinesbyproperties(", "ifcpropertyset(",
    "ifcquantitylength(",   "ifcpropertysinglevalue(",    "elementquantity(",
};

struct Vindplaatsen {
    std::size_t plek[AantalPatronen];

    explicit Vindplaatsen(string_view regel) {
        std::fill(std::begin(plek), std::end(plek), npos);
        int open = Hoeveelheden;
        for (std::size_t p = regel.find("ifc"); p != npos && open > 0; p = regel.find("ifc", p + 1)) {
            const string_view vanaf = regel.substr(p);
            for (int k = 0; k < Hoeveelheden; ++k) {
                if (plek[k] == npos && vanaf.starts_with(Patronen[k])) {
                    plek[k] = p;
                    --open;
                }
            }
        }
        plek[Hoeveelheden] = regel.find(Patronen[Hoeveelheden]);
    }

    bool heeft(Patroon k) const { return plek[k] != npos; }
    // The arguments after the first occurrence of the pattern; false when the line does not hold it.
    bool args(string_view regel, Patroon k, string_view& uit) const {
        if (plek[k] == npos) return false;
        uit = argumenten(regel, plek[k] + Patronen[k].size());
        return true;
    }
};

// A coordinate field that holds something but no number (for instance a value in nested brackets).
bool onleesbaarGetal(string_view veld) {
    double v = 0.0;
    return !veld.empty() && veld != "$" && !ifc::LeesGetal(veld, v);
}

// The coordinates between the double brackets; a point whose coordinates do not read is noted by its number.
void leesCoordsTussenHaakjes(string_view regel, const Vindplaatsen& vind, Patroon patroon, TIFCcoords& c) {
    string_view args;
    vind.args(regel, patroon, args);
    const std::size_t sluit = args.find(')');
    const string_view coords = sluit == npos ? args : args.substr(0, sluit);
    IFCLeesCoords(coords, c);
    if (patroon != Punt) return;
    ifc::Velden velden(coords);
    string_view v;
    for (int k = 0; k < 3 && velden.volgende(v); ++k)
        if (onleesbaarGetal(v)) {
            IFCOnleesbaar.push_back(c.IFCnr);
            return;
        }
}

const TIFCline& regelVanIfcobjecten(int nr) {
    return IFCLines[static_cast<std::size_t>(IFCIndex[nr])];
}

} // namespace

void IFCLeesCoords(string_view text, TIFCcoords& c) {
    ifc::Velden velden(text);
    double* doel[3] = {&c.X, &c.Y, &c.Z};
    string_view v;
    for (double* d : doel) {
        if (!velden.volgende(v)) v = {};
        // A coordinate that holds something but no real ("NaN", "inf", "1E400", a hex number) stays not a number,
        // so that nothing measured from it passes for a place.
        if (!ifc::LeesGetal(v, *d) && !v.empty() && v != "$") *d = std::numeric_limits<double>::quiet_NaN();
    }
}

int IFCNummerUitLijst(string_view text, int n) {
    ifc::ZonderHaakjes(text, kladblok);
    const string_view v = ifc::Veld(kladblok, n);
    if (v.empty()) return 0;
    return ifc::Verwijzing(v);
}

bool ReadIFCObject(int LineIndex) {
    if (LineIndex < 1 || LineIndex > nrIFCLines) return true;
    const TIFCline& r = IFCLines[static_cast<std::size_t>(LineIndex)];
    const string_view regel = r.IFSstring();
    const string_view soort = r.IFCObjectType();
    string_view args;
    const Vindplaatsen vind(regel);

    // 1: products. A kind that occurs in the list before a "(" ends in one of the letters before the list's "(" (an
    // empty kind matches at any "("); other kinds need no search.
    const bool kanProduct =
        soort.empty() || (soort.size() <= Productsoorten.size() && bevatTeken("wler", soort.back()));
    if (kanProduct && vindMetHaakje(Productsoorten, soort) != npos) {
        const std::size_t p = vindMetHaakje(regel, soort);
        if (p != npos) {
            args = argumenten(regel, p + soort.size() + 1);
            TIFCObject& o = voegToe(IFCObjects, nrIFCObjects, 100);
            o.IFCnr = r.IFCnr;
            o.IFCObjectType = soort;
            // The name and description are quoted texts that may hold commas.
            o.IFCObjectName = ifc::StepVeld(args, 3);
            o.IFCLocalPlacementnr = ifc::Verwijzing(ifc::StepVeld(args, 6));
            o.IFCProductDefitionShapeNr = ifc::Verwijzing(ifc::StepVeld(args, 7));
        }
    }
    // 2: directions.
    if (vind.heeft(Richting)) {
        TIFCcoords& c = voegToe(IFCDirections, nrIFCDirections, 25);
        c.IFCnr = r.IFCnr;
        leesCoordsTussenHaakjes(regel, vind, Richting, c);
    }
    // 3: connections between walls.
    if (soort == "ifcrelconnectspathelements") {
        TIFCRelConnect& c = voegToe(IFCRelConnects, nrIFCRelConnects, 25);
        c.IFCnr = r.IFCnr;
        c.IFCnr1 = ifc::Verwijzing(ifc::StepVeld(r.IFCObjectValue(), 6));
        c.IFCnr2 = ifc::Verwijzing(ifc::StepVeld(r.IFCObjectValue(), 7));
        // The connection types, after the two lists of priorities: the related element's comes first, then the
        // relating element's.
        const auto soort = [](string_view v) {
            if (v == ".atstart.") return IFCVerbindingssoort::Begin;
            if (v == ".atend.") return IFCVerbindingssoort::Eind;
            if (v == ".atpath.") return IFCVerbindingssoort::Pad;
            return IFCVerbindingssoort::Onbekend;
        };
        c.Soort2 = soort(ifc::StepVeld(r.IFCObjectValue(), 10));
        c.Soort1 = soort(ifc::StepVeld(r.IFCObjectValue(), 11));
    }
    // 4: points.
    if (vind.heeft(Punt)) {
        TIFCcoords& c = voegToe(IFCcartesianpoints, nrIFCcartesianpoints, 25);
        c.IFCnr = r.IFCnr;
        leesCoordsTussenHaakjes(regel, vind, Punt, c);
    }
    // 5: local placements.
    if (vind.args(regel, Plaatsing, args)) {
        TIFCLocalPlacement& l = voegToe(IFCLocalPlacements, nrIFCLocalPlacements, 25);
        l.IFCnr = r.IFCnr;
        l.IFCPrevLocalPlacementNr = ifc::Verwijzing(ifc::Veld(args, 1));
        l.IFCaxis2placement3Dnr = ifc::Verwijzing(ifc::Veld(args, 2));
    }
    // 6: axis placements.
    if (vind.args(regel, Assen, args)) {
        TIFCaxis2placement3D& a = voegToe(IFCAxis2Placements, nrIFCAxis2Placements, 25);
        a.IFCnr = r.IFCnr;
        a.IFCcartesianPointNr = ifc::Verwijzing(ifc::Veld(args, 1));
        a.IFCDirectionNr1 = ifc::Verwijzing(ifc::Veld(args, 2));
        a.IFCDirectionNr2 = ifc::Verwijzing(ifc::Veld(args, 3));
    }
    // 7: property relations; the related objects "(#30,#31)" each get the set.
    if (vind.args(regel, Relatie, args)) {
        const int set = ifc::Verwijzing(ifc::StepVeld(args, 6));
        ifc::ZonderHaakjes(ifc::StepVeld(args, 5), kladblok);
        ifc::Velden velden(kladblok);
        string_view v;
        bool eentje = false;
        while (velden.volgende(v)) {
            int nr = 0;
            if (!ifc::LeesVerwijzing(v, nr)) continue;
            TIFCReldefinesByProperties& d = voegToe(IFCRelDefines, nrIFCRelDefines, 25);
            d.IFCnr = r.IFCnr;
            d.IFCnrObject = nr;
            d.IFCnrPropertySet = set;
            eentje = true;
        }
        if (!eentje) {
            TIFCReldefinesByProperties& d = voegToe(IFCRelDefines, nrIFCRelDefines, 25);
            d.IFCnr = r.IFCnr;
            d.IFCnrPropertySet = set;
        }
    }
    // 8: poly loops.
    if (soort == "ifcpolyloop") {
        TIFCPolyLoops& p = voegToe(IFCPolyLoopTable, nrIFCPolyLoopTable, 25);
        p.IFCnr = r.IFCnr;
        p.IFCPointSet = r.IFCObjectValue();
        leesLijst(r.IFCObjectValue(), p.IFCPointNrs, p.nrIFCPoints);
    }
    // 9: closed shells.
    if (soort == "ifcclosedshell") {
        TIFCClosedShell& s = voegToe(IFCClosedShells, nrIFCClosedShells, 25);
        s.IFCnr = r.IFCnr;
        s.IFCPolyloopSet = r.IFCObjectValue();
        leesLijst(r.IFCObjectValue(), s.IFCPolyLoopNrs, s.nrIFCPolyLoops);
    }
    // 10 and 11: property sets and element quantities.
    const bool set = vind.args(regel, Set, args);
    if (set) {
        TIFCPropertySet& s = voegToe(IFCPropertySets, nrIFCPropertySets, 25);
        s.IFCnr = r.IFCnr;
        s.PropertyType = "ifcpropertyset";
        leesLijst(ifc::StepVeld(args, 5), s.PropertyListIFCnrs, s.nrProperties);
    }
    if (vind.args(regel, Hoeveelheden, args)) {
        TIFCPropertySet& s = voegToe(IFCPropertySets, nrIFCPropertySets, 25);
        s.IFCnr = r.IFCnr;
        s.PropertyType = "elementquantity";
        leesLijst(ifc::StepVeld(args, 6), s.PropertyListIFCnrs, s.nrProperties);
    }
    // 12: quantities and single values.
    const bool lengte = vind.args(regel, Lengte, args);
    string_view enkelArgs;
    const bool enkel = vind.args(regel, Enkel, enkelArgs);
    if (lengte || enkel) {
        if (!lengte) args = enkelArgs;
        TIFCproperty& p = voegToe(IFCProperties, nrIFCProperties, 25);
        p.IFCnr = r.IFCnr;
        p.PropertyType = args;
        p.IsLengte = lengte;
        p.PropertyValueText = ifc::StepVeld(args, enkel ? 3 : 4);
        if (ifc::LeesGeheel(p.PropertyValueText, p.PropertyValueInt)) {
            p.PropertyValueType = 1;
            p.PropertyValueFloat = p.PropertyValueInt;
        } else if (ifc::LeesGetal(p.PropertyValueText, p.PropertyValueFloat)) {
            p.PropertyValueType = 2;
        } else {
            p.PropertyValueType = 3;
            if (lengte) IFCOnleesbaar.push_back(r.IFCnr); // a length quantity whose value does not read
        }
    }
    return true;
}

const TIFCline* IFCProjectEenheid(const std::function<bool(const TIFCline&)>& past) {
    for (int i = 1; i <= nrIFCLines; ++i) {
        const TIFCline& project = IFCLines[static_cast<std::size_t>(i)];
        if (project.IFCObjectType() != "ifcproject") continue;
        const TIFCline& toewijzing = regelVanIfcobjecten(ifc::Verwijzing(ifc::StepVeld(project.IFCObjectValue(), 9)));
        if (toewijzing.IFCObjectType() != "ifcunitassignment") return nullptr;
        std::string eenheden;
        ifc::ZonderHaakjes(toewijzing.IFCObjectValue(), eenheden);
        ifc::Velden velden(eenheden);
        string_view v;
        while (velden.volgende(v)) {
            const TIFCline& eenheid = regelVanIfcobjecten(ifc::Verwijzing(v));
            if (past(eenheid)) return &eenheid;
        }
        return nullptr;
    }
    return nullptr;
}

namespace {

// Millimetres per unit of the metre with each prefix an SI unit may carry ("$": none).
struct MetreVoorvoegsel {
    string_view naam;
    double mm;
};
constexpr MetreVoorvoegsel MetreVoorvoegsels[] = {
    {"$", 1e3},        {".milli.", 1.0}, {".centi.", 1e1}, {".deci.", 1e2},    {".kilo.", 1e6},   {".deca.", 1e4},
    {".hecto.", 1e5},  {".mega.", 1e9},  {".giga.", 1e12}, {".tera.", 1e15},   {".peta.", 1e18},  {".exa.", 1e21},
    {".micro.", 1e-3}, {".nano.", 1e-6}, {".pico.", 1e-9}, {".femto.", 1e-12}, {".atto.", 1e-15},
};

// A length unit lies between the attometre and the exametre; a factor beyond is no unit any model is drawn in.
constexpr double MinLengteMm = 1e-16, MaxLengteMm = 1e22;
// Conversion-based units defined through one another: at most this many deep.
constexpr int MaxEenheidDiepte = 8;

enum class EenheidUitslag { Gelezen, Onbekend, GeenFactor, Kring, TeDiep };

// The number of a measure value: typed ("ifcratiomeasure(0.3048)", "ifclengthmeasure(...)", any type) or plain.
bool maatGetal(string_view veld, double& v) {
    const std::size_t open = veld.find('(');
    if (open != npos) {
        const std::size_t dicht = veld.rfind(')');
        if (dicht == npos || dicht <= open) return false;
        veld = veld.substr(open + 1, dicht - open - 1);
    }
    veld = ifc::TrimBlanks(veld);
    return !veld.empty() && veld != "$" && ifc::LeesGetal(veld, v) && std::isfinite(v);
}

// Millimetres per unit of length unit `nr`: an SI metre with its prefix, or a conversion-based unit through its
// measure with unit, followed to the SI unit it rests on. `keten` holds the units being followed (against loops).
EenheidUitslag lengteEenheidMm(int nr, int (&keten)[MaxEenheidDiepte], int diepte, double& mm) {
    for (int i = 0; i < diepte; ++i)
        if (keten[i] == nr) return EenheidUitslag::Kring;
    if (diepte >= MaxEenheidDiepte) return EenheidUitslag::TeDiep;
    keten[diepte] = nr;
    const TIFCline& e = regelVanIfcobjecten(nr);
    const string_view w = e.IFCObjectValue();
    if (ifc::StepVeld(w, 2) != ".lengthunit.") return EenheidUitslag::Onbekend;
    if (e.IFCObjectType() == "ifcsiunit") {
        if (ifc::StepVeld(w, 4) != ".metre.") return EenheidUitslag::Onbekend;
        const string_view voorvoegsel = ifc::StepVeld(w, 3);
        for (const MetreVoorvoegsel& v : MetreVoorvoegsels)
            if (v.naam == voorvoegsel) {
                mm = v.mm;
                return EenheidUitslag::Gelezen;
            }
        return EenheidUitslag::Onbekend;
    }
    if (e.IFCObjectType() != "ifcconversionbasedunit") return EenheidUitslag::Onbekend;
    const TIFCline& maat = regelVanIfcobjecten(ifc::Verwijzing(ifc::StepVeld(w, 4)));
    double waarde = 0.0, eenheidMm = 0.0;
    if (maat.IFCObjectType() != "ifcmeasurewithunit" || !maatGetal(ifc::StepVeld(maat.IFCObjectValue(), 1), waarde))
        return EenheidUitslag::GeenFactor;
    const EenheidUitslag onder =
        lengteEenheidMm(ifc::Verwijzing(ifc::StepVeld(maat.IFCObjectValue(), 2)), keten, diepte + 1, eenheidMm);
    if (onder == EenheidUitslag::Kring || onder == EenheidUitslag::TeDiep) return onder;
    if (onder != EenheidUitslag::Gelezen) return EenheidUitslag::GeenFactor;
    mm = waarde * eenheidMm;
    return std::isfinite(mm) && mm >= MinLengteMm && mm <= MaxLengteMm ? EenheidUitslag::Gelezen
                                                                       : EenheidUitslag::GeenFactor;
}

} // namespace

double IFCBepaalLengteFactor(std::string& melding) {
    // The first length unit of the project that reads; when none does, the first one names why. A few are tried at
    // most: a file names one.
    constexpr int MaxPogingen = 4;
    double mm = 1.0;
    int eerste = 0, pogingen = 0;
    EenheidUitslag waarom = EenheidUitslag::Onbekend;
    const TIFCline* eenheid = IFCProjectEenheid([&](const TIFCline& e) {
        if (pogingen >= MaxPogingen || ifc::StepVeld(e.IFCObjectValue(), 2) != ".lengthunit.") return false;
        ++pogingen;
        int keten[MaxEenheidDiepte] = {};
        double f = 0.0;
        const EenheidUitslag u = lengteEenheidMm(e.IFCnr, keten, 0, f);
        if (u == EenheidUitslag::Gelezen) {
            mm = f;
            return true;
        }
        if (eerste == 0) eerste = e.IFCnr, waarom = u;
        return false;
    });
    melding.clear();
    if (eenheid != nullptr) return mm;
    if (eerste == 0) {
        melding = "lengte-eenheid niet gevonden";
    } else {
        const TIFCline& e = regelVanIfcobjecten(eerste);
        melding = "lengte-eenheid #" + std::to_string(eerste);
        const string_view naam = ifc::StepVeld(e.IFCObjectValue(), 3);
        const string_view soort = e.IFCObjectType();
        // The name and kind as written, when they are short enough to show.
        if (naam.size() > 2 && naam.size() <= 40 && naam.front() == '\'') melding += " " + std::string(naam);
        if (waarom == EenheidUitslag::Onbekend && soort.size() <= 40) melding += " (" + std::string(soort) + ")";
        if (waarom == EenheidUitslag::Onbekend) melding += " onbekend";
        if (waarom == EenheidUitslag::GeenFactor) melding += " zonder bruikbare omrekenfactor";
        if (waarom == EenheidUitslag::Kring) melding += " verwijst in een kring naar zichzelf";
        if (waarom == EenheidUitslag::TeDiep) melding += " wordt via te veel andere eenheden omgerekend";
    }
    melding += "; millimeter aangenomen";
    return 1.0;
}

std::string IFCLengteMelding;

bool IFCLengteInMm(string_view veld, double& mm) {
    double v = 0.0;
    if (veld.empty() || veld == "$" || !ifc::LeesGetal(veld, v)) return false;
    v *= IFCLengteFactor;
    if (!std::isfinite(v)) return false;
    mm = v;
    return true;
}

namespace {

// Scales points and length quantities from file units to millimetres; a value that overflows reads as unset.
void schaalNaarMillimeters(double f) {
    auto schaal = [f](double& v) {
        v *= f;
        if (!std::isfinite(v)) v = 0.0;
    };
    for (int i = 1; i <= nrIFCcartesianpoints; ++i) {
        TIFCcoords& c = IFCcartesianpoints[static_cast<std::size_t>(i)];
        schaal(c.X);
        schaal(c.Y);
        schaal(c.Z);
    }
    for (int i = 1; i <= nrIFCProperties; ++i) {
        TIFCproperty& p = IFCProperties[static_cast<std::size_t>(i)];
        if (p.IsLengte) schaal(p.PropertyValueFloat);
    }
}

// What one property sets on a product, worked out once per property.
struct Eigenschapwerking {
    bool bekend = false;
    bool hoogte = false, breedte = false, lengte = false, lijn = false;
    int lijnsoort = 0; // 0: the location line text names no kind
};

// What a property set sets on a product, worked out once per set: the last property of each kind wins.
struct Setwerking {
    bool bekend = false;
    bool hoogte = false, breedte = false, lengte = false, lijn = false, lijnsoortGezet = false;
    double H = 0.0, W = 0.0, L = 0.0;
    string_view lijntekst;
    int lijnsoort = 0;
};

const Eigenschapwerking& werkingVan(std::vector<Eigenschapwerking>& cache, int pi) {
    Eigenschapwerking& w = cache[static_cast<std::size_t>(pi)];
    if (w.bekend) return w;
    w.bekend = true;
    const TIFCproperty& p = IFCProperties[static_cast<std::size_t>(pi)];
    const bool getal = p.PropertyValueType == 1 || p.PropertyValueType == 2;
    w.hoogte = getal && p.PropertyType.find("height") != npos;
    w.breedte = getal && p.PropertyType.find("width") != npos;
    w.lengte = getal && p.PropertyType.find("length") != npos;
    w.lijn = p.PropertyType.find("location line") != npos;
    if (w.lijn) {
        if (p.PropertyValueText.find("exterior") != npos) w.lijnsoort = 1;
        if (p.PropertyValueText.find("center") != npos) w.lijnsoort = 2;
        if (p.PropertyValueText.find("inter") != npos) w.lijnsoort = 3;
    }
    return w;
}

Setwerking bepaalSetwerking(std::vector<Eigenschapwerking>& eigen, int si) {
    Setwerking w;
    w.bekend = true;
    const TIFCPropertySet& set = IFCPropertySets[static_cast<std::size_t>(si)];
    const int n = std::min(set.nrProperties, static_cast<int>(set.PropertyListIFCnrs.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const int pi = ZoekIFCProperty(set.PropertyListIFCnrs[static_cast<std::size_t>(k)]);
        if (pi == 0) continue;
        const Eigenschapwerking& e = werkingVan(eigen, pi);
        const TIFCproperty& p = IFCProperties[static_cast<std::size_t>(pi)];
        if (e.hoogte) w.hoogte = true, w.H = p.PropertyValueFloat;
        if (e.breedte) w.breedte = true, w.W = p.PropertyValueFloat;
        if (e.lengte) w.lengte = true, w.L = p.PropertyValueFloat;
        if (e.lijn) {
            w.lijn = true;
            w.lijntekst = p.PropertyValueText;
            if (e.lijnsoort != 0) w.lijnsoortGezet = true, w.lijnsoort = e.lijnsoort;
        }
    }
    return w;
}

// Sets of a few properties are worked out at every use; larger ones once, so that a large set shared by many
// products costs its length only once.
constexpr int KleineSet = 16;

Setwerking setwerkingVan(std::unordered_map<int, Setwerking>& cache, std::vector<Eigenschapwerking>& eigen, int si) {
    if (IFCPropertySets[static_cast<std::size_t>(si)].nrProperties <= KleineSet) return bepaalSetwerking(eigen, si);
    const auto [plek, nieuw] = cache.try_emplace(si);
    if (nieuw) plek->second = bepaalSetwerking(eigen, si);
    return plek->second;
}

// Lines up to this length are followed directly; the results for longer ones are kept, so that a long line shared
// by many products is read only once.
constexpr std::uint32_t KorteRegel = 256;

// A representation's faceted breps give at most this many closed shells to one wall.
constexpr std::size_t MaxSchillen = 256;

// The closed shells of a representation: of each of its items that is a faceted brep, in order, when the first item
// is one; none when the chain breaks there.
void schillenVanRepresentatie(const TIFCline& rep, std::vector<int>& uit) {
    uit.clear();
    if (rep.IFCObjectType() != "ifcshaperepresentation") return;
    std::string lijst;
    ifc::ZonderHaakjes(ifc::StepVeld(rep.IFCObjectValue(), 4), lijst);
    ifc::Velden velden(lijst);
    string_view v;
    while (uit.size() < MaxSchillen && velden.volgende(v)) {
        const TIFCline& brep = regelVanIfcobjecten(ifc::Verwijzing(v));
        int schil = 0;
        const string_view w = brep.IFCObjectValue();
        if (brep.IFCObjectType() != "ifcfacetedbrep" || !ifc::LeesGeheel(w.empty() ? w : w.substr(1), schil) ||
            regelVanIfcobjecten(schil).IFCObjectType() != "ifcclosedshell") {
            if (uit.empty()) return;
            continue;
        }
        uit.push_back(schil);
    }
}

// The closed shells of a product's shape (a product definition shape or its supertype, a plain product
// representation): those of the first of its representations that leads to one, none when none does.
void schillenVanVorm(int vormNr, std::unordered_map<int, std::vector<int>>& perVorm,
                     std::unordered_map<int, std::vector<int>>& perRep, std::vector<int>& uit) {
    uit.clear();
    const TIFCline& vorm = regelVanIfcobjecten(vormNr);
    if (vorm.IFCObjectType() != "ifcproductdefinitionshape" && vorm.IFCObjectType() != "ifcproductrepresentation")
        return;
    const bool langeVorm = vorm.lengte > KorteRegel;
    if (langeVorm) {
        const auto gevonden = perVorm.find(vormNr);
        if (gevonden != perVorm.end()) {
            uit = gevonden->second;
            return;
        }
    }
    std::string lijst;
    ifc::ZonderHaakjes(ifc::StepVeld(vorm.IFCObjectValue(), 3), lijst);
    ifc::Velden velden(lijst);
    string_view v;
    while (uit.empty() && velden.volgende(v)) {
        const int repNr = ifc::Verwijzing(v);
        const TIFCline& rep = regelVanIfcobjecten(repNr);
        if (rep.lengte > KorteRegel) {
            const auto [plek, nieuw] = perRep.try_emplace(repNr);
            if (nieuw) schillenVanRepresentatie(rep, plek->second);
            uit = plek->second;
        } else {
            schillenVanRepresentatie(rep, uit);
        }
    }
    if (langeVorm) perVorm.emplace(vormNr, uit);
}

} // namespace

void LoadIFCObjectProps() {
    // The property relations of each product number, in table order.
    std::vector<std::pair<int, int>> relaties;
    relaties.reserve(static_cast<std::size_t>(nrIFCRelDefines));
    for (int i = 1; i <= nrIFCRelDefines; ++i)
        relaties.emplace_back(IFCRelDefines[static_cast<std::size_t>(i)].IFCnrObject, i);
    std::stable_sort(relaties.begin(), relaties.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Eigenschapwerking> eigen(static_cast<std::size_t>(nrIFCProperties) + 1);
    std::unordered_map<int, Setwerking> sets;
    std::unordered_map<int, std::vector<int>> schilPerVorm, schilPerRep;

    for (int i = 1; i <= nrIFCObjects; ++i) {
        TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        const int eerste = ZoekIFCObject(o.IFCnr);
        if (eerste > 0 && eerste < i) {
            // Products of one number share their relations: the first one's result serves.
            const TIFCObject& e = IFCObjects[static_cast<std::size_t>(eerste)];
            o.IFCHeight = e.IFCHeight;
            o.IFCWidth = e.IFCWidth;
            o.IFCLength = e.IFCLength;
            o.IFCLocationLine = e.IFCLocationLine;
            o.IFCLocationLineType = e.IFCLocationLineType;
        } else {
            auto it = std::lower_bound(relaties.begin(), relaties.end(), o.IFCnr,
                                       [](const std::pair<int, int>& p, int n) { return p.first < n; });
            for (; it != relaties.end() && it->first == o.IFCnr; ++it) {
                const int si = ZoekIFCPropertySet(IFCRelDefines[static_cast<std::size_t>(it->second)].IFCnrPropertySet);
                if (si == 0) continue;
                const Setwerking w = setwerkingVan(sets, eigen, si);
                if (w.hoogte) o.IFCHeight = w.H;
                if (w.breedte) o.IFCWidth = w.W;
                if (w.lengte) o.IFCLength = w.L;
                if (w.lijn) o.IFCLocationLine = w.lijntekst;
                if (w.lijnsoortGezet) o.IFCLocationLineType = w.lijnsoort;
            }
        }
        schillenVanVorm(o.IFCProductDefitionShapeNr, schilPerVorm, schilPerRep, o.IFCClosedShellNrs);
        o.IFCClosedShellNr = o.IFCClosedShellNrs.empty() ? 0 : o.IFCClosedShellNrs.front();
    }
}

void AnalyseIFCbestand() {
    for (int i = 1; i <= nrIFCLines; ++i)
        ReadIFCObject(i);
    ifcTabellenGewijzigd();
    IFCLengteFactor = IFCBepaalLengteFactor(IFCLengteMelding);
    if (IFCLengteFactor != 1.0) schaalNaarMillimeters(IFCLengteFactor);
    for (int i = 1; i <= nrIFCLocalPlacements; ++i)
        BepaalIFCAssen(IFCLocalPlacements[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= nrIFCLocalPlacements; ++i)
        BepaalIFCDeltaWC(IFCLocalPlacements[static_cast<std::size_t>(i)]);
    BepaalIFCWCAlle();
    LoadIFCObjectProps();
    LeesIFCVormen();
    for (int i = 1; i <= nrIFCClosedShells; ++i)
        LoadIFCClosedShellProps(i);
    LaadIFCShellLoops();
    TelIFCWandVlakken();
    for (int i = 1; i <= nrIFCObjects; ++i)
        IFCBewaarWandMaten(IFCObjects[static_cast<std::size_t>(i)]);
}

void IFCBewaarWandMaten(TIFCObject& o) {
    TIFCWandMaten& m = o.Gelezen;
    m.gezet = true;
    m.HeeftAs = o.HeeftAs;
    m.AsBegin = o.AsBegin;
    m.AsEind = o.AsEind;
    m.AsLinks = o.AsLinks;
    m.AsBoog = o.AsBoog;
    m.IFCHeight = o.IFCHeight;
    m.IFCLength = o.IFCLength;
    m.IFCWidth = o.IFCWidth;
    m.HeeftVlakken = o.HeeftVlakken;
    m.VlakMin = o.VlakMin;
    m.VlakMax = o.VlakMax;
    m.TeVeelWerk = o.TeVeelWerk;
}

bool IFCHerstelWandMaten(TIFCObject& o) {
    const TIFCWandMaten& m = o.Gelezen;
    if (!m.gezet) return false;
    o.HeeftAs = m.HeeftAs;
    o.AsBegin = m.AsBegin;
    o.AsEind = m.AsEind;
    o.AsLinks = m.AsLinks;
    o.AsBoog = m.AsBoog;
    o.IFCHeight = m.IFCHeight;
    o.IFCLength = m.IFCLength;
    o.IFCWidth = m.IFCWidth;
    o.HeeftVlakken = m.HeeftVlakken;
    o.VlakMin = m.VlakMin;
    o.VlakMax = m.VlakMax;
    o.TeVeelWerk = m.TeVeelWerk;
    return true;
}

} // namespace qv
