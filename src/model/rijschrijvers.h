// Small writers of new facade rows, the copying of a record's editable fields, and the word lists (facade rings,
// name lists) that the editing operations build and search.
#pragma once

#include <string>

namespace qv {

struct Tbrandruimte;
struct TOpening;

// The last n used rows of the facade grid get height hoogte (column 6) and level omhoog (column 8).
void GevelRijenHoogteZetten(int n, double hoogte, double omhoog);

// A new facade row from grid point (x1, y1) to (x2, y2), named "tg_" + a free number (with "~" and the 3D
// window's name filter when that is set); false, and nothing written, for points less than 0.05 apart.
bool GevelRijToevoegen(double x1, double y1, double x2, double y2, double hoogte, double omhoog);

// The editable fields of a compartment; the ring and wall tables get room for one more than the source's.
void BrandruimteGegevensKopieren(Tbrandruimte& doel, const Tbrandruimte& bron);

// The editable fields of an opening. The destination loses the cell texts of the row it was read from, so that
// its row is written from the copied numbers.
void OpeningGegevensKopieren(TOpening& doel, const TOpening& bron);

// The blank-separated words in reverse order, each between single blanks (" g3  g2  g1 "); "" for a blank text.
void WoordvolgordeOmkeren(const std::string& tekst, std::string& uit);

// The words of tekst (in its order) that occur as whole words in lijst (" " + word + " "), each followed by a blank.
void GemeenschappelijkeWoorden(const std::string& tekst, const std::string& lijst, std::string& uit);

// The word list without every occurrence of woord as a whole word, a to z in any case as names compare; the other
// words keep their order, separated by single blanks.
std::string WoordVerwijderen(const std::string& lijst, const std::string& woord);

} // namespace qv
