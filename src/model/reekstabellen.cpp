// The built-in parameter series and its two CSV exports.
#include "model/reekstabellen.h"

#include <vector>

#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"

namespace qv {

// Builds the parameter table by running an odometer over the value texts, then writes it out
// either row by row or as blocks of heights against widths. The set-up fills the texts, counts and
// table sizes that both exports read, so it has to run first. The block export walks the rows in
// steps of the width count and therefore depends on the nesting order used to build them.
std::array<std::array<std::string, 25>, 12> reekswaardeteksten;

namespace {

// Parameters 1..11 in the order of the nested loops, outermost first; parameter 8 (the spacing) has no loop of its
// own and goes with parameter 7.
constexpr std::array<int, 10> kNesting = {3, 11, 4, 5, 6, 1, 2, 9, 7, 10};

void ZetWaarden(int p, std::initializer_list<double> waarden) {
    int i = 0;
    for (double w : waarden)
        reekswaardeteksten[p][i++] = os::FloatToStr(w);
}

void ZetTeksten(int p, std::initializer_list<const char*> teksten) {
    int i = 0;
    for (const char* t : teksten)
        reekswaardeteksten[p][i++] = t;
}

// Text `kolom` of row `rij`, "" outside the table.
const std::string& Tekst(int rij, int kolom) {
    // A static empty text, because the function returns a reference that must outlive the call.
    static const std::string leeg;
    if (rij < 0 || rij >= static_cast<int>(reekstabel.size()) || kolom < 0 || kolom > 25) return leeg;
    return reekstabel[rij][kolom];
}

} // namespace

void InitBatchVariants() {
    for (auto& lijst : reekswaardeteksten)
        lijst.fill({});
    ZetWaarden(1, {7.2, 14.4, 28.8, 57.6, 86.4});
    ZetWaarden(2, {5.4, 7.2, 12.6, 14.4, 19.8});
    ZetWaarden(3, {3});
    ZetTeksten(4, {"false", "true"});
    ZetWaarden(5, {60, 30, 20});
    ZetWaarden(6, {2, 1});
    ZetWaarden(7, {1.6, 2.4, 3.6});
    ZetWaarden(8, {2, 1.2, 0});
    ZetWaarden(9, {1, 1.4, 1.8, 2.2, 2.6});
    ZetTeksten(10, {"true", "false"});
    ZetTeksten(11, {"false", "true"});
    // Counts per parameter, which may be lower than the number of texts set above: parameter 10
    // has two texts but a count of 1, so "false" is not used. Parameter 8 must keep count 1, since
    // it has no loop and a higher count would make the odometer wrap and repeat rows.
    reekswaarden = {0, 5, 5, 1, 2, 3, 2, 3, 1, 5, 1, 1};

    // With these counts 5*5*1*2*3*2*3*1*5*1*1 = 4500 rows.
    int n = 1;
    for (int p = 1; p <= 11; ++p)
        n *= reekswaarden[p];
    reeksafmeting[0] = n;
    reeksgrootte = n;
    reeksafmeting[1] = reekswaarden[7] * reekswaarden[8];
    reekstabel.resize(n + 10);

    // An odometer over the nesting order, the innermost parameter turning fastest.
    std::array<int, 12> index{};
    for (int r = 1; r <= n; ++r) {
        Treeksrij& rij = reekstabel[r];
        rij[1] = "opp";
        for (int p = 1; p <= 11; ++p) {
            // The spacing takes the index of the width: 1.6 goes with 2, 2.4 with 1.2 and 3.6 with
            // 0.
            const int i = p == 8 ? index[7] : index[p];
            rij[p + 1] = reekswaardeteksten[p][i];
        }
        for (int k = static_cast<int>(kNesting.size()) - 1; k >= 0; --k) {
            const int p = kNesting[k];
            // Stops at the first parameter that still has a next value; one that is through
            // returns to 0 and carries outward. Rows 1..3 thus differ in width, and row 4 starts
            // again at 1.6 with height 1.4.
            if (++index[p] < reekswaarden[p]) break;
            index[p] = 0;
        }
    }
}

bool WriteBatchCsvLines(const std::string& fileName, std::string* error) {
    std::vector<std::string> regels;
    regels.push_back("opp;breed;diep;hoog;red;vuurb;1/2zijdig;breed;tussen;hoog;opgaand;tegenover;"
                     "Hveilig;kw/m2;Zi;R;R_fbc;Tf;Toi");
    for (int r = 1; r <= reeksafmeting[0]; ++r) {
        std::string regel;
        for (int k = 1; k <= 19; ++k)
            regel += Tekst(r, k) + ";";
        regels.push_back(std::move(regel));
    }
    return os::WriteTextLines(fileName, regels, error);
}

bool WriteBatchCsvTable(const std::string& fileName, std::string* error) {
    const int w = reekswaarden[7];
    const int h = reekswaarden[9];
    std::vector<std::string> regels;
    // Without widths or heights a block would never advance: nothing to write then.
    for (int b = 1; w > 0 && h > 0 && b < reeksafmeting[0];) {
        // The four separators put the widths in field 5 onward, above the results: each line below
        // has three separators before its height.
        std::string kop = IsYesText(Tekst(b, 12)) ? "BRANDOVERSLAG OVERZIJDE;;;;" : "BRANDOVERSLAG OMHOOG ;;;;";
        for (int j = 0; j < w; ++j)
            kop += Tekst(b + j, 8) + ";";
        regels.push_back(std::move(kop));
        for (int i = 1; i <= h; ++i) {
            std::string regel;
            if (i == 1)
                regel =
                    Tekst(b, 6) + " kg/s ;" + (IsYesText(Tekst(b, 5)) ? "Gereduceerde brand;;" : "Volledige brand;;");
            else if (i == 2)
                regel = Tekst(b, 7) == "1" ? "Enkelzijdige ventilatie;;;" : "Tweezijdige ventilatie;;;";
            else if (i == 3)
                regel = "W = " + Tekst(b, 2) + ";" + "D = " + Tekst(b, 3) + ";;";
            else
                regel = ";;;";
            regel += Tekst(b, 10) + ";";
            for (int j = 0; j < w; ++j)
                regel += Tekst(b + j, 13) + ";";
            regels.push_back(std::move(regel));
            // The next height lies w rows on, so after h lines b stands at the next block: 1, 16,
            // 31 with 3 widths and 5 heights.
            b += w;
        }
        regels.emplace_back();
    }
    return os::WriteTextLines(fileName, regels, error);
}

} // namespace qv
