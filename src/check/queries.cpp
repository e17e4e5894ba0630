// Read-only look-ups on the model tables: facade ring positions, openings per facade, rooms and roof openings.
#include "check/queries.h"

#include <vector>

#include "model/checkreport.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// The record returned for a ring position without facade when the facade table is empty.
const Tgevel geengevel{};

// Ring length that can be read: nrblokgevels, never past the stored facade indices.
int RingLength(const Tbrandruimte& ruimte) {
    return LaatsteIndex(ruimte.nrblokgevels, ruimte.blokgevels);
}

// Facade index before (step -1) or after (step +1) the other occurrence of the facade at ring position pos.
int BuurVanBlokgevel(int pos, int brandruimte, int step) {
    const Tbrandruimte* ruimte = BrandruimteBijIndex(brandruimte);
    // A missing compartment and a position outside the ring both give 0, the same value as a ring
    // position without a facade, so a caller cannot tell these apart.
    if (ruimte == nullptr) return 0;
    const int n = RingLength(*ruimte);
    if (pos < 1 || pos > n) return 0;
    const int f = ruimte->blokgevels[pos];
    int p = pos;
    // The search starts just after pos, wraps, and reaches pos itself last: with n = 5 and pos = 4
    // it visits 5, 1, 2, 3, 4. A facade listed once therefore finds itself, and one listed more
    // often yields its next occurrence after pos. Stored indices are compared as they are, so
    // positions holding 0 match each other too.
    for (int stap = 0; stap < n; ++stap) {
        const int q = (pos + stap) % n + 1;
        if (ruimte->blokgevels[q] == f) {
            p = q;
            break;
        }
    }
    return ruimte->blokgevels[step < 0 ? RingPrev(p, n) : RingNext(p, n)];
}

} // namespace

Tbrandruimte* BrandruimteBijIndex(int index) {
    // The bound is the table's size and not nrbrandruimten, so a stored record past the count can
    // still be reached; LaatsteBrandruimte is what limits a loop to the count.
    if (index < 1 || index >= static_cast<int>(brandruimtes.size())) return nullptr;
    return &brandruimtes[index];
}

int LaatsteBrandruimte() {
    return LaatsteIndex(nrbrandruimten, brandruimtes);
}

int RingGevelIndex(const Tbrandruimte& ruimte, int pos) {
    // Tested against the stored ring and not against nrblokgevels; a caller that must stay within
    // the ring has to limit pos itself.
    if (pos < 1 || pos >= static_cast<int>(ruimte.blokgevels.size())) return 0;
    const int g = ruimte.blokgevels[pos];
    if (g < 1 || g >= static_cast<int>(gevels.size())) return 0;
    return g;
}

const Tgevel& RingGevel(const Tbrandruimte& ruimte, int pos) {
    // The result is a reference, so an empty table needs a record that outlives the call.
    if (gevels.empty()) return geengevel;
    return gevels[RingGevelIndex(ruimte, pos)];
}

bool RingDraai(const Tbrandruimte& ruimte, int pos) {
    return pos >= 1 && pos < static_cast<int>(ruimte.wanden.size()) && ruimte.wanden[pos].draai;
}

bool IsDubbeleBlokgevel(int gevel, int brandruimte) {
    const Tbrandruimte* ruimte = BrandruimteBijIndex(brandruimte);
    if (ruimte == nullptr || gevel < 1 || gevel >= static_cast<int>(gevels.size())) return false;
    // The added blanks let the first and last names match as whole words and keep A1 from matching
    // within A10. For the list "A1 A1" the padded text is " A1 A1 ": the first match is at 0, the
    // next search starts at 3, and the shared blank there lets the second match be found.
    const std::string s = " " + ruimte->bloknaam + " ";
    const std::string w = " " + gevels[gevel].name + " ";
    const std::size_t eerste = FindNameAz(s, w);
    if (eerste == std::string::npos) return false;
    // The rest starts at the blank that closes the first occurrence.
    return FindNameAz(s, w, eerste + w.size() - 1) != std::string::npos;
}

int VorigeBlokgevel(int pos, int brandruimte) {
    return BuurVanBlokgevel(pos, brandruimte, -1);
}

int VolgendeBlokgevel(int pos, int brandruimte) {
    return BuurVanBlokgevel(pos, brandruimte, 1);
}

bool EersteOpeningVanGevel(const std::string& gevelnaam, std::string& openingnaam) {
    const int last = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= last; ++i) {
        if (SameNameAz(openingen[i].g_name, gevelnaam)) {
            // Written only on a match; without one the caller's text stays as it was.
            openingnaam = openingen[i].name;
            return true;
        }
    }
    return false;
}

bool OpeningTussenNivos(const std::string& gevelnaam, int& opening, double nivo, double topnivo) {
    const int last = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= last; ++i) {
        const TOpening& o = openingen[i];
        // An overlap test, so the edge need not lie wholly inside: for the band 0 to 3, an edge
        // from 2.8 to 3.5 counts, while one from 3 to 5 does not.
        if (SameNameAz(o.g_name, gevelnaam) && o.rRB.Y > nivo && o.rRO.Y < topnivo) {
            opening = i;
            return true;
        }
    }
    return false;
}

bool GevelZonderOpeningen(int gevel) {
    // Index 0 passes here, unlike in the ring look-ups, and is judged by the name in record 0.
    if (gevel < 0 || gevel >= static_cast<int>(gevels.size())) return true;
    const std::string& naam = gevels[gevel].name;
    const int last = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= last; ++i)
        if (SameNameAz(openingen[i].g_name, naam)) return false;
    return true;
}

bool HoekpuntInRuimte(int ruimte, int brandruimte, bool binnen, bool modus) {
    const Tbrandruimte* r = BrandruimteBijIndex(ruimte);
    if (r == nullptr) return false;
    const std::vector<TVectorj>& hoeken = binnen ? r->PosarrIn : r->PosarrOut;
    const int n = LaatsteIndex(r->nrblokgevels, hoeken);
    // One corner inside is enough, and an outline that has not been built yet has no corners to
    // test.
    for (int i = 1; i <= n; ++i)
        if (PointInBrandruimteOutline(hoeken[i], brandruimte, !modus)) return true;
    return false;
}

int AantalOpenDakopeningen() {
    int aantal = 0;
    const int last = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= last; ++i)
        if (openingen[i].dakopening && openingen[i].brandwerend < 0.001) ++aantal;
    return aantal;
}

} // namespace qv
