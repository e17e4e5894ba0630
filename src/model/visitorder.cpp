// Visit-order tables of the balcony and overhang flame facets, filled from their row texts and checked to be
// permutations.
#include "model/visitorder.h"

#include "model/rekenmodel.h"

#include "platform/ui/dialogs.h"

#include <string>
#include <string_view>

namespace qv {

// A reference is bound once per thread, to the table inside the model that GebondenModel() returns
// at that moment, and cannot be rebound. A thread therefore keeps reading and filling the tables
// of that first model, which must stay alive as long as the thread uses them.
thread_local TVisitOrderTable& balkonvolgorde = GebondenModel().balkonvolgorde;
thread_local TVisitOrderTable& overstekvolgorde = GebondenModel().overstekvolgorde;

namespace {

// Rows 1..n as texts of two-digit numbers separated by single blanks; an empty text is the natural order.
constexpr std::string_view balkonRijen[25] = {
    "13 12 11 10 02 03 04 05 14 20 15 21 16 22 17 23 18 24 09 06 08 07 19 25 01", // 1
    "",                                                                           // 2
    "",                                                                           // 3
    "",                                                                           // 4
    "09 08 07 06 18 19 24 25 04 10 17 23 11 16 22 15 21 14 20 12 13 01 02 03 05", // 5
    "08 09 07 05 18 19 24 25 04 10 17 23 11 16 22 15 21 14 20 12 13 01 02 03 06", // 6
    "06 08 25 19 05 09 18 24 17 23 04 10 03 02 01 11 12 13 16 22 15 21 14 20 07", // 7
    "06 25 19 05 09 18 24 17 23 04 10 03 02 01 11 12 13 16 22 15 21 14 20 07 08", // 8
    "05 06 18 19 24 25 04 10 17 23 07 11 12 13 16 15 14 22 21 20 01 02 03 08 09", // 9
    "04 02 05 17 23 16 18 22 24 09 11 08 07 06 12 15 21 14 20 19 25 01 13 03 10", // 10
    "02 03 04 15 21 16 22 06 09 08 07 12 20 14 05 17 23 18 24 19 25 01 13 10 11", // 11
    "02 03 01 14 15 20 21 16 22 17 23 10 04 09 24 18 05 06 07 08 19 25 11 13 12", // 12
    "01 02 03 14 15 20 21 16 22 17 23 10 04 09 24 18 05 06 07 08 19 25 11 12 13", // 13
    "01 02 03 13 12 11 20 21 22 23 10 09 08 07 06 05 24 25 04 15 16 17 18 19 14", // 14
    "20 21 02 03 22 12 01 13 11 23 10 09 08 07 06 05 24 25 04 14 16 17 18 19 15", // 15
    "11 10 22 12 01 02 03 04 21 20 23 24 25 05 09 06 07 13 08 14 15 18 19 17 16", // 16
    "11 09 04 10 22 23 24 05 03 21 20 02 12 13 01 08 07 06 25 14 15 16 18 19 17", // 17
    "09 05 24 06 07 08 25 04 12 20 23 22 10 11 13 21 01 02 03 14 15 16 17 19 18", // 18
    "25 08 07 06 05 18 24 04 10 17 23 09 11 16 22 15 21 14 20 12 13 01 02 03 19", // 19
    "01 02 14 13 03 12 15 16 11 17 10 09 08 07 06 19 18 05 04 21 22 23 24 25 20", // 20
    "14 02 03 15 16 11 12 01 17 10 04 09 13 08 07 06 19 18 05 20 21 22 23 24 25", // 21
    "02 12 14 01 15 11 03 16 17 04 10 18 09 05 08 06 19 07 13 20 21 22 23 24 25", // 22
    "11 04 16 10 03 15 14 02 05 09 08 17 18 19 06 07 12 01 13 20 21 22 23 24 25", // 23
    "09 05 06 07 08 25 18 23 22 21 10 11 12 13 04 03 02 01 14 15 16 17 19 24 20", // 24
    "19 08 09 07 06 05 18 24 04 10 17 23 11 16 22 15 21 14 20 12 13 01 02 03 25", // 25
};

// Overhang flames of the rule sets before 2020.
constexpr std::string_view overstekRijen[21] = {
    "10 11 12 09 08 07 02 03 14 15 16 13 17 04 05 06 01 18 19 20 21", // 1
    "10 11 12 14 15 16 07 08 09 03 13 17 06 05 04 01 02 18 19 20 21", // 2
    "10 11 12 14 15 16 07 08 09 02 01 04 05 06 13 17 03 18 19 20 21", // 3
    "13 17 05 06 07 12 16 10 11 14 15 08 09 02 03 01 04 18 19 20 21", // 4
    "04 06 13 17 07 16 12 08 09 10 11 15 14 03 02 01 05 18 19 20 21", // 5
    "04 05 13 17 07 16 12 08 11 15 10 14 09 03 02 01 06 18 19 20 21", // 6
    "12 16 03 04 02 01 11 15 10 14 05 06 13 17 08 09 07 18 19 20 21", // 7
    "11 15 10 14 02 03 01 12 16 06 05 13 17 04 07 09 08 18 19 20 21", // 8
    "01 02 10 14 03 11 15 12 16 06 13 17 05 04 07 08 09 18 19 20 21", // 9
    "01 14 15 16 02 03 08 09 07 06 05 17 11 12 13 04 10 18 19 20 21", // 10
    "14 15 16 17 01 02 03 08 04 05 06 07 09 10 12 13 11 18 19 20 21", // 11
    "14 15 16 17 04 07 03 02 01 05 06 10 11 13 08 09 12 18 19 20 21", // 12
    "17 16 04 06 05 15 07 08 09 10 11 12 03 02 01 14 13 18 19 20 21", // 13
    "10 11 01 02 03 09 08 07 12 13 04 05 06 15 16 17 14 18 19 20 21", // 14
    "11 10 12 13 01 02 03 08 09 07 06 05 04 14 16 17 15 18 19 20 21", // 15
    "12 11 13 10 07 08 02 03 04 05 06 01 09 14 15 17 16 18 19 20 21", // 16
    "13 12 11 10 04 06 05 07 08 01 09 02 03 14 15 16 17 18 19 20 21", // 17
    "",                                                               // 18
    "",                                                               // 19
    "",                                                               // 20
    "",                                                               // 21
};

// Overhang flames from 2020 on.
constexpr std::string_view overstekRijen2020[21] = {
    "02 03 04 10 11 12 09 08 07 14 15 16 13 17 05 06 01 18 19 20 21", // 1
    "02 03 04 10 11 12 14 15 16 07 08 09 13 17 06 05 01 18 19 20 21", // 2
    "02 03 04 10 11 12 14 15 16 07 08 09 01 05 06 13 17 18 19 20 21", // 3
    "02 03 04 13 17 05 06 07 12 16 10 11 14 15 08 09 01 18 19 20 21", // 4
    "02 03 04 06 13 17 07 16 12 08 09 10 11 15 14 01 05 18 19 20 21", // 5
    "02 03 04 05 13 17 07 16 12 08 11 15 10 14 09 01 06 18 19 20 21", // 6
    "02 03 04 12 16 01 11 15 10 14 05 06 13 17 08 09 07 18 19 20 21", // 7
    "02 03 04 11 15 10 14 01 12 16 06 05 13 17 07 09 08 18 19 20 21", // 8
    "02 03 04 01 10 14 11 15 12 16 06 13 17 05 07 08 09 18 19 20 21", // 9
    "02 03 04 01 14 15 16 08 09 07 06 05 17 11 12 13 10 18 19 20 21", // 10
    "02 03 04 14 15 16 17 01 08 05 06 07 09 10 12 13 11 18 19 20 21", // 11
    "02 03 04 14 15 16 17 07 01 05 06 10 11 13 08 09 12 18 19 20 21", // 12
    "02 03 04 17 16 06 05 15 07 08 09 10 11 12 01 14 13 18 19 20 21", // 13
    "02 03 04 10 11 01 09 08 07 12 13 05 06 15 16 17 14 18 19 20 21", // 14
    "02 03 04 11 10 12 13 01 08 09 07 06 05 14 16 17 15 18 19 20 21", // 15
    "02 03 04 12 11 13 10 07 08 05 06 01 09 14 15 17 16 18 19 20 21", // 16
    "02 03 04 13 12 11 10 06 05 07 08 01 09 14 15 16 17 18 19 20 21", // 17
    "",                                                               // 18
    "",                                                               // 19
    "",                                                               // 20
    "",                                                               // 21
};

// The number at position k (from 1) of a row text: the two characters from character 3k - 2; 0 when absent.
int NumberAt(std::string_view row, int k) {
    // k counts from 1 and each number takes three characters with its blank, so k = 1 starts at
    // index 0, k = 2 at 3 and k = 25 at 72.
    const size_t at = static_cast<size_t>(3 * k - 3);
    // The last number has no blank after it, so only two characters must fit. A row of 25 numbers
    // has 74 characters and position 25 ends exactly there (72 + 2); in a row of 21 numbers (62
    // characters) position 22 would need 65 and gives 0.
    if (at + 2 > row.size()) return 0;
    const char hi = row[at];
    const char lo = row[at + 1];
    // A row that has slipped by one character puts a blank in one of the two places and yields 0,
    // which FillTable then notices as a missing number.
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return 0;
    return (hi - '0') * 10 + (lo - '0');
}

// Gives a number the notation of the row texts, so that 7 appears in the message as "07" and can
// be searched for there.
std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Fills rows 1..n, positions 1..n of the table from the row texts, then tells about every row that is no
// permutation of 1..n (a number twice, a number missing).
void FillTable(TVisitOrderTable& table, const std::string_view* rows, int n) {
    // Clears all 26 rows, not just 1..n, so a refill leaves nothing behind in row 0, position 0
    // or, with n = 21, the rows and positions 22..25.
    for (auto& row : table)
        row.fill(0);
    for (int f = 1; f <= n; ++f) {
        // The table counts facets from 1 and the text array from 0; rows must hold at least n
        // texts.
        const std::string_view text = rows[f - 1];
        for (int k = 1; k <= n; ++k)
            table[f][k] = text.empty() ? k : NumberAt(text, k);
    }
    // The check only reports: a faulty row stays in the table as it was read, and filling is not
    // undone.
    for (int f = 1; f <= n; ++f) {
        std::array<int, 26> seen{};
        for (int k = 1; k <= n; ++k) {
            const int v = table[f][k];
            // NumberAt can return up to 99, while seen has indices 0..25. A number beyond that is
            // skipped here and shows up only through the one it displaced: 31 typed for 13 is
            // reported as 13 missing.
            if (v < 0 || v > 25) continue;
            // Tested before the count goes up, so the first occurrence is silent and each further
            // one gives a message. With 08 in place of 09 in row 5, this shows "08 dubbel in 5"
            // and the loop below reports 9. Two unreadable positions count as 00 twice.
            if (seen[v] > 0) ui::ShowMessage(TwoDigits(v) + " dubbel in " + std::to_string(f));
            ++seen[v];
        }
        // With n positions, finding each of 1..n at least once already proves a permutation. Zero
        // is not asked for, nor are 22..25 when n = 21.
        for (int v = 1; v <= n; ++v)
            if (seen[v] == 0) ui::ShowMessage(std::to_string(f) + " getal  " + std::to_string(v));
    }
}

} // namespace

// Either init function overwrites both tables completely, so the last call on a model decides
// which overhang order applies.
void InitFacetVisitOrder() {
    FillTable(balkonvolgorde, balkonRijen, 25);
    // The count must match the length of the text array, since FillTable cannot check it; 21 also
    // limits the permutation test to the overhang facets.
    FillTable(overstekvolgorde, overstekRijen, 21);
}

void InitFacetVisitOrder2() {
    FillTable(balkonvolgorde, balkonRijen, 25);
    // Here rows 1 to 17 all open with 02 03 04, including rows 2, 3 and 4, whose own number thus
    // comes early instead of at position 17 as in overstekRijen. Rows 18 to 21 are in natural
    // order in both sets.
    FillTable(overstekvolgorde, overstekRijen2020, 21);
}

} // namespace qv
