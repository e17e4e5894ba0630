// Compartment limits and compositions: every finding is reported with the compartment it concerns.
#include "check/compartmentlimits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/runstop.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

void MeldCompartmentlimits(const std::string& tekst, int opening, int gevel, int brandruimte) {
    MeldTekstOnce(tekst, modelchecklimiet, 0, opening, gevel, brandruimte);
}

void Waarschuwing(const std::string& tekst, int brandruimte) {
    ernstwaarschuwing = true;
    MeldCompartmentlimits(tekst, 0, 0, brandruimte);
}

void BuitenNorm(const std::string& tekst, int brandruimte) {
    ernstbuitennorm = true;
    MeldCompartmentlimits(tekst, 0, 0, brandruimte);
}

void FoutCompartmentlimits(const std::string& tekst, int opening, int gevel, int brandruimte) {
    ernstfout = true;
    MeldCompartmentlimits(tekst, opening, gevel, brandruimte);
}

// The height test, which depends on the kind and the edition.
void CheckHoogte(int index) {
    const Tbrandruimte& b = brandruimtes[index];
    if (b.soort == "industrie") {
        if (b.bH > maxhoogte15) {
            Waarschuwing("Hoogte van de brandruimte " + b.naam + " is groter dan " + os::FormatFloat("0", maxhoogte15) +
                             " m ",
                         index);
        }
    } else if (BevatTekst(rekenopties.versie, "NEN6060")) {
        if (b.bH > 15) {
            Waarschuwing("Hoogte brandruimte " + b.naam + " groter dan " + " 15 m", index);
        }
    } else if (b.soort != soortMeerlaags) {
        if (b.bH > maxbrandruimtehoogte) {
            Waarschuwing("Hoogte brandruimte " + b.naam + " groter dan " + os::FloatToStr(maxbrandruimtehoogte) + "m",
                         index);
        }
    } else if (b.bH > maxbrandruimtehoogte + 2.001) {
        Waarschuwing("Hoogte brandruimte " + b.naam + " te groot!", index);
    }
}

// A multi-storey compartment must start at its bottom storey's floor and end within its top storey.
void CheckPassingOpLagen(int index) {
    const Tbrandruimte& b = brandruimtes[index];
    if (b.nrCombiBranden < 1 || b.nrCombiBranden >= static_cast<int>(b.CombiBranden.size())) {
        return;
    }
    const int onder = b.CombiBranden[1];
    const int boven = b.CombiBranden[b.nrCombiBranden];
    if (!GeldigeBrandruimte(onder) || !GeldigeBrandruimte(boven)) {
        return;
    }
    const Tbrandruimte& B = brandruimtes[onder];
    const Tbrandruimte& T = brandruimtes[boven];
    if (std::fabs(b.nivo - B.nivo) > 1e-12) {
        Waarschuwing("Onderzijde/nivo meerlaagse brandruimte " + aanhaling + b.naam + aanhaling +
                         " valt niet samen met onderzijde van de onderste bouwlaag!",
                     index);
    }
    const double top = b.nivo + b.bH + b.plafond;
    if (top < T.nivo - 1e-12 || top > T.nivo + T.bH + T.plafond + 1e-12) {
        Waarschuwing("Bovenzijde meerlaagse brandruimte " + aanhaling + b.naam + aanhaling +
                         " (nivo+hoogte) valt niet binnen de bovenste bouwlaag!",
                     index);
    }
}

// A sub-compartment must share floor level and height with its main compartment (within 1 mm).
void CheckSubcompartiment(int index) {
    const Tbrandruimte& b = brandruimtes[index];
    const std::size_t hekje = b.naam.find('#');
    if (hekje == std::string::npos) {
        return;
    }
    const std::string hoofd = b.naam.substr(0, hekje);
    bool viaAlias = false;
    const int m = FindBrandruimteByName(hoofd, viaAlias);
    if (m < 1) {
        BuitenNorm(b.naam + "  is een subcompartiment (# in naam), maar het hoofdcompartiment " + hoofd +
                       " bestaat niet!",
                   index);
        return;
    }
    const Tbrandruimte& M = brandruimtes[m];
    std::string verschil;
    if (std::fabs(b.nivo - M.nivo) > 0.001) {
        verschil += "nivo ;";
    }
    if (std::fabs((b.bH + b.plafond) - (M.bH + M.plafond)) > 0.001) {
        verschil += "hoogte ;";
    }
    if (!verschil.empty()) {
        BuitenNorm("Brandruimte " + b.naam + "  is een subcompartiment, maar " + verschil +
                       " verschilt van het hoofdcompartiment " + M.naam,
                   index);
    }
}

// An alias names a fire: one compartment, or a group of compartments that share it. Every compartment's alias is
// held against every other compartment, names compared whole and without case:
// - the alias is another compartment's name (the fire's own name too): a fire of that name would take both in;
// - the alias is shared by a compartment whose composition names the other as a storey: a fire of the alias would
//   burn that storey twice, alone and in the compartment over storeys.
// Each clash is one line, naming the compartment of the alias and the other one. A storey written as the alias of a
// group is met where the compositions are read.
void CheckAliassen(int brandruimte) {
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    const NaamIndexAz namen(last, [](int i) -> const std::string& { return brandruimtes[i].naam; });
    // The compartments whose composition names each storey, by the storey's key.
    std::unordered_map<std::string, std::vector<int>> lagenVan;
    for (int k = 1; k <= last; ++k)
        for (const std::string& laag : LagenVanSamenstelling(brandruimtes[k].samenstelling))
            lagenVan[NameKeyAz(laag)].push_back(k);
    const auto ruimtenMetLaag = [&lagenVan](const std::string& naam) -> const std::vector<int>* {
        const auto it = lagenVan.find(NameKeyAz(naam));
        return it == lagenVan.end() ? nullptr : &it->second;
    };
    for (int k = 1; k <= last; ++k) {
        const Tbrandruimte& A = brandruimtes[k];
        if (A.alias.empty()) continue;
        const int n = namen.Zoek(A.alias);
        if (n >= 1 && (n != k || k == brandruimte)) {
            FoutCompartmentlimits("Aliasnaam " + A.alias + " van brandruimte " + A.naam + "  " +
                                      "is gelijk aan de naam van brandruimte  " + brandruimtes[n].naam +
                                      " pas het model aan",
                                  0, 0, k);
        }
        const auto verdieping = [&A, k](int m) {
            FoutCompartmentlimits("Aliasnaam: " + A.alias + " van brandruimte " + A.naam +
                                      " komt voor in de verdiepingen van brandruimte  " + brandruimtes[m].naam +
                                      ". Pas het model aan ",
                                  0, 0, k);
        };
        if (const std::vector<int>* lagen = ruimtenMetLaag(A.naam)) {
            for (int m : *lagen)
                if (m != k && SameNameAz(brandruimtes[m].alias, A.alias)) verdieping(m);
        }
    }
}

} // namespace

namespace {

// Reads compartment brandruimte's composition with zoek, which gives the compartment a name or alias refers to (0
// when none). The storeys are sorted by level and written back as the composition only when every storey was found
// once: a composition at fault keeps its text, so that every later reading finds the same fault.
template <class Zoek> void LeesSamenstellingMet(int brandruimte, const Zoek& zoek) {
    Tbrandruimte& b = brandruimtes[brandruimte];
    if (b.soort != soortMeerlaags || Trim(b.samenstelling).empty()) {
        return;
    }
    // Only storeys that exist enter the list, once each, so the list and its count always agree.
    int gevonden = 0;
    bool fout = false;
    const std::vector<std::string> lagen = LagenVanSamenstelling(b.samenstelling);
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const std::string& veld = lagen[i];
        if (i >= 3) {
            FoutCompartmentlimits(
                "maximaal 3laags brandruimte kan worden berekend! \nVerwijder extra combibrandruimten van "
                "brandruimte: " +
                    b.naam,
                0, 0, 0);
        }
        const int k = zoek(veld);
        if (k < 1) {
            FoutCompartmentlimits("De 2/3laags brandruimte " + b.naam + " bevat niet-bestaande ruimte : (" + veld +
                                      ") pas model aan.",
                                  0, 0, 0);
            fout = true;
            continue;
        }
        if (!SameNameAz(brandruimtes[k].naam, veld)) {
            // A storey written as an alias is the first compartment of that alias: to every other compartment of
            // the same alias that is a clash, as when an alias is a storey's name.
            const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
            for (int j = 1; j <= last; ++j) {
                const Tbrandruimte& J = brandruimtes[j];
                if (j == k || j == brandruimte || !SameNameAz(J.alias, veld)) continue;
                FoutCompartmentlimits("Aliasnaam: " + J.alias + " van brandruimte " + J.naam +
                                          " komt voor in de verdiepingen van brandruimte  " + b.naam +
                                          ". Pas het model aan ",
                                      0, 0, j);
                fout = true;
            }
        }
        if (brandruimtes[k].soort != "brandruimte") {
            FoutCompartmentlimits("De 2/3laags brandruimte " + b.naam + " mag geen ruimten van de soort " +
                                      brandruimtes[k].soort + " bevatten: (" + brandruimtes[k].naam + ")",
                                  0, 0, 0);
        }
        bool dubbel = false;
        for (int i = 1; i <= gevonden && !dubbel; ++i)
            dubbel = b.CombiBranden[static_cast<std::size_t>(i)] == k;
        if (dubbel) {
            // A storey named twice would count its floor, walls and openings twice.
            FoutCompartmentlimits("De 2/3laags brandruimte " + b.naam + " bevat ruimte (" + brandruimtes[k].naam +
                                      ") meer dan één keer. Pas model aan.",
                                  0, 0, brandruimte);
            fout = true;
            continue;
        }
        ++gevonden;
        if (static_cast<int>(b.CombiBranden.size()) <= gevonden) {
            b.CombiBranden.resize(gevonden + 10);
        }
        b.CombiBranden[gevonden] = k;
    }
    b.nrCombiBranden = gevonden;
    const std::string getypt = b.samenstelling;
    StelSamenstellingIn(brandruimte);
    if (fout) b.samenstelling = getypt;
}

} // namespace

void LeesSamenstelling(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return;
    }
    LeesSamenstellingMet(brandruimte, [](const std::string& naam) {
        bool viaAlias = false;
        return FindBrandruimteByName(naam, viaAlias);
    });
}

void LeesSamenstellingen() {
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    bool meerlaags = false;
    for (int i = 1; i <= last && !meerlaags; ++i)
        meerlaags = brandruimtes[i].soort == soortMeerlaags;
    if (!meerlaags) return;
    // A name refers to the first compartment whose name or alias it is, as FindBrandruimteByName finds it; the
    // two indexes answer that without a scan per storey.
    const NaamIndexAz namen(last, [](int i) -> const std::string& { return brandruimtes[i].naam; });
    const NaamIndexAz aliassen(last, [](int i) -> const std::string& { return brandruimtes[i].alias; });
    const auto zoek = [&namen, &aliassen](const std::string& naam) {
        const int n = namen.Zoek(naam);
        const int a = aliassen.Zoek(naam);
        return n == 0 ? a : a == 0 ? n : std::min(n, a);
    };
    for (int i = 1; i <= last; ++i) {
        if (RunStopRequested()) return;
        LeesSamenstellingMet(i, zoek);
    }
}

void CheckBrandruimteGrenzen(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return;
    }
    const Tbrandruimte& b = brandruimtes[brandruimte];
    CheckHoogte(brandruimte);
    if (b.soort == "industrie") {
        return;
    }
    if (b.soort == soortMeerlaags) {
        CheckPassingOpLagen(brandruimte);
    }
    if (b.bd > maxdiepte) {
        Waarschuwing(b.naam + " heeft een diepte groter dan " + os::FloatToStr(maxdiepte) + "m", brandruimte);
    }
    if (b.bb > maxbreedte) {
        Waarschuwing(b.naam + " heeft een breedte groter dan " + os::FloatToStr(maxbreedte) + "m", brandruimte);
    }
    if (b.Vref < 20 || b.Vref > 240) {
        BuitenNorm(b.naam + ": WBO (eis) moet tussen 20 en 240 liggen ", brandruimte);
    }
    CheckSubcompartiment(brandruimte);
}

void CheckGevelsHoogte23Laags(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return;
    }
    const Tbrandruimte& b = brandruimtes[brandruimte];
    const std::string lijst = " " + b.bloknaam + " ";
    const double ruimtetop = b.nivo + b.bH;
    const int last = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= last; ++i) {
        const Tgevel& g = gevels[i];
        if (FindNameAz(lijst, " " + g.name + " ") == std::string::npos) {
            continue;
        }
        const double geveltop = g.omhoog + g.hoogte;
        if (b.soort == soortMeerlaags) {
            if (b.nivo > geveltop || g.omhoog > ruimtetop) {
                FoutCompartmentlimits("Gevel " + g.name + " valt vertikaal buiten brandruimte " + b.naam, 0, i,
                                      brandruimte);
            }
            continue;
        }
        if (ruimtetop - geveltop > 0.01) {
            FoutCompartmentlimits("Brandruimte " + b.naam + " steekt uit boven " + g.name, 0, i, brandruimte);
        }
        if (b.nivo - g.omhoog < -0.01) {
            FoutCompartmentlimits("Brandruimte " + b.naam + " steekt uit onder " + g.name, 0, i, brandruimte);
        }
    }
}

void CheckSamengesteldeBrandruimten(int brandruimte) {
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= last; ++i) {
        brandruimtes[i].DakCompartiment = true;
    }
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& c = brandruimtes[i];
        const int n = LaatsteIndex(c.nrCombiBranden, c.CombiBranden);
        for (int k = 1; k < n; ++k) {
            if (GeldigeBrandruimte(c.CombiBranden[k])) {
                brandruimtes[c.CombiBranden[k]].DakCompartiment = false;
            }
        }
    }
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& c = brandruimtes[i];
        const int n = LaatsteIndex(c.nrCombiBranden, c.CombiBranden);
        for (int k = 1; k <= n; ++k) {
            const int s = c.CombiBranden[k];
            if (!GeldigeBrandruimte(s)) {
                continue;
            }
            const Tbrandruimte& S = brandruimtes[s];
            if (std::fabs(S.Vref - c.Vref) > 1e-12) {
                FoutCompartmentlimits("De samenstellende delen van 2/3brandruimte " + aanhaling + c.naam + aanhaling +
                                          " moeten dezelfde wbo-eis hebben. Brandruimte " + aanhaling + S.naam +
                                          aanhaling + " wijkt af. Pas het model aan",
                                      0, 0, s);
            }
            if (S.reductie != c.reductie) {
                FoutCompartmentlimits("De samenstellende delen van 2/3brandruimte " + aanhaling + c.naam + aanhaling +
                                          " moeten allemaal identiek qua " + aanhaling + "gereduceerde brand" +
                                          aanhaling + " zijn. Brandruimte " + aanhaling + S.naam + aanhaling +
                                          " wijkt af. Pas het model aan",
                                      0, 0, s);
            }
        }
    }
    CheckAliassen(brandruimte);
}

} // namespace qv
