// Small services on the model tables used throughout the program: facade look-up by name and name indexes for
// many look-ups, composition texts, ring positions and the reset of single-sided openings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// The first facade 1..nrgevels whose name equals naam, letters a to z compared without case; 0 when none.
int ZoekGevel(const std::string& naam);

// A hash of a name that ignores the case of a to z, as SameNameAz compares.
size_t NaamHashAz(const std::string& naam);

// The first of the names 1..last that equals a name, a to z compared without case, found in one probe instead of a
// scan. The index keeps the addresses of the names: they must stay where and as they are while it is used.
class NaamIndexAz {
public:
    // naamVan(i) gives a reference to the i-th name. Empty names are never found.
    template <class NaamVan> NaamIndexAz(int last, NaamVan naamVan) {
        size_t aantal = 16;
        while (aantal < 2 * static_cast<size_t>(last > 0 ? last : 0))
            aantal *= 2;
        slots_.assign(aantal, Slot{});
        mask_ = aantal - 1;
        // The first of equal names takes the slot; a later one is never found, as in a scan from 1.
        for (int i = 1; i <= last; ++i) {
            const std::string& naam = naamVan(i);
            if (!naam.empty()) Voeg(i, naam);
        }
    }
    // The first position of the name; 0 when none holds it or the name is empty.
    int Zoek(const std::string& naam) const;

private:
    struct Slot {
        int index = 0; // 0: free
        const std::string* naam = nullptr;
    };
    void Voeg(int index, const std::string& naam);
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

// ZoekGevel's answers over the facade table as it stood when the index was made, for a step that looks up many
// names while the facades stay as they are. Rebuild it after facades are added, removed, moved or renamed.
class GevelNaamIndex {
public:
    GevelNaamIndex();
    // What ZoekGevel(naam) answers, as long as the facade table is unchanged.
    int Zoek(const std::string& naam) const { return namen_.Zoek(naam); }

private:
    NaamIndexAz namen_;
};

// FindOpeningByName's answers over the openings table as it stood when the index was made.
class OpeningNaamIndex {
public:
    OpeningNaamIndex();
    // As FindOpeningByName: -1 when none.
    int Zoek(const std::string& naam) const;

private:
    NaamIndexAz namen_;
};

// FindBrandruimteByName's answers over the compartment table as it stood when the index was made.
class BrandruimteNaamIndex {
public:
    BrandruimteNaamIndex();
    // As FindBrandruimteByName: the first compartment whose alias or naam equals naam; viaAlias when its alias does.
    int Zoek(const std::string& naam, bool& viaAlias) const;

private:
    NaamIndexAz namen_;
    NaamIndexAz aliassen_;
};

// FindBrandruimteByName and FindOpeningByName over the compartment and opening tables as they stood when it was
// made, for a step with many look-ups that renames, adds and removes nothing.
class NaamOpzoeker {
public:
    // As FindBrandruimteByName: the first compartment whose alias or naam equals naam; viaAlias when its alias does.
    int Brandruimte(const std::string& naam, bool& viaAlias) const { return brandruimten_.Zoek(naam, viaAlias); }
    // As FindOpeningByName: -1 when none.
    int Opening(const std::string& naam) const { return openingen_.Zoek(naam); }

private:
    BrandruimteNaamIndex brandruimten_;
    OpeningNaamIndex openingen_;
};

// Every blank removed from the composition text, then every "+" written as " + ".
void SamenstellingOpmaken(const std::string& tekst, std::string& uit);

// The alias in a composition text as SamenstellingOpmaken writes it: the part after ":" when the text names storeys
// or holds a ":" ("A + B : alias", ":alias"), else the whole text.
std::string AliasVanSamenstelling(const std::string& samen);

// The storeys a compartment's composition names ("A + B"), trimmed, in the order typed, up to the first empty one,
// as the run reads them.
std::vector<std::string> LagenVanSamenstelling(const std::string& samenstelling);

// Sorts the storeys CombiBranden[1..nrCombiBranden] of the compartment by floor level (lowest first, equal levels
// keep their order) and rewrites its samenstelling as " A + B + C ".
void StelSamenstellingIn(int brandruimte);

// Position 1..nrblokgevels of the first occurrence of facade index gevel in the compartment's ring; 0 when absent.
int PositieBlokgevel(int brandruimte, int gevel);

// Gives the single-sided openings of the compartment naam (cut before "#") back their real corners and size, and
// takes the level that a bottom band raised back down once; Omhoog stays as typed.
void ResetSingleSidedOpenings(const std::string& naam);

// The first scenario 1..nrscenarios whose gridindex equals row; 0 when none.
int ScenarioOfGridRow(int row);

} // namespace qv
