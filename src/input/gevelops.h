// The inputs of one click of the facade editor, as its frame reads them before an operation runs, and what the
// operation reports back. Each operation is a function that reads these, writes grid text and returns false when
// it refused (its message shown).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv {

struct GevelKlik {
    std::string bewerking;          // the operation text
    std::array<double, 6> waarde{}; // values 1..5 of the editor's fields (index 0 unused; an empty field is 0)
    std::vector<int> selectie;      // facade indices of the 3D window's facade selection, in list order
    int eerste = 0;                 // the first selected facade (0: none)
    int eersteRij = 0;              // its row in the facade grid
    bool aansluiten = false;        // keep the joins with neighbouring facades
    bool openingenVast = false;     // openings keep their place in plan when a facade's LO end moves
    bool nieuweBrandruimte = false; // the compartment operation makes a new compartment
    bool openingenMee = false;      // copies take their openings and compartments along
    std::string wijziging;          // what the operation changed ("gevel", "gevel opening", ...); empty: nothing
    bool sluiten = false;           // the editor closes even though the operation refused
    // The texts of fields 1..5 as typed (index 0 unused), for operations to which an empty field or "-999" differs
    // from its number.
    std::array<std::string, 6> veld{};
};

using GevelBewerking = bool (*)(GevelKlik& klik);

} // namespace qv
