// Appending a check's message to the error list window and to the error table.
#include "model/checkreport.h"

#include "forms/foutfrm.h"
#include "model/fouten.h"

namespace qv {

// The limit is tested before anything is stored, so a refused message reaches neither the window
// nor the error table: with limiet 500, a count of 499 still lets it through and 500 drops it.
bool MeldTekstOnce(const std::string& tekst, int limiet, int scenario, int opening, int gevel, int brandruimte) {
    if (FoutLijstAantal() >= limiet) {
        return false;
    }
    FoutLijstToevoegen(tekst, limiet);
    AddFoutTextOnce(tekst, scenario, opening, gevel, brandruimte);
    return true;
}

// The window gets only the text; the index pairs go to the error table.
bool MeldRecord(const std::string& tekst, int limiet, int scenario, int scenario2, int opening, int opening2, int gevel,
                int gevel2, int brandruimte, int brandruimte2) {
    if (FoutLijstAantal() >= limiet) {
        return false;
    }
    FoutLijstToevoegen(tekst, limiet);
    AddFoutRecord(tekst, scenario, scenario2, opening, opening2, gevel, gevel2, brandruimte, brandruimte2);
    return true;
}

} // namespace qv
