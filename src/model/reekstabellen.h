// The built-in parameter series: every combination of eleven parameters of a rectangular compartment and its
// openings as rows of `reekstabel`, and the two CSV layouts of the series with its results.
#pragma once

#include <array>
#include <string>

namespace qv {

// The value texts of parameters 1..11, up to 25 each (index 0 unused).
extern std::array<std::array<std::string, 25>, 12> reekswaardeteksten;

// Fills the value texts and counts, sizes `reekstabel` to the number of combinations + 10 rows (rows that exist keep
// their texts beyond 12) and writes texts 1..12 of every row, the first parameter of the nesting order outermost.
void InitBatchVariants();

// The series as one line per row: the head line, then texts 1..19 of rows 1..reeksafmeting[0], each followed by
// ";". The file is replaced as a whole; false and `error` filled on a failure (the old file stays).
bool WriteBatchCsvLines(const std::string& fileName, std::string* error = nullptr);

// The series as blocks of a table: per block a head line with the opening widths, then one line per opening
// height with the results of the widths. Replaced as a whole as above.
bool WriteBatchCsvTable(const std::string& fileName, std::string* error = nullptr);

} // namespace qv
