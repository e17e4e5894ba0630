// Reading the argument texts of IFC lines without copying: comma fields, references and numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::ifc {

// The text without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view s);

// Walks the comma fields of a text, each without its surrounding blanks; the text is taken without its leading
// and trailing blanks first, so that an empty text has one empty field.
class Velden {
public:
    explicit Velden(std::string_view text, char sep = ',') : rest_(TrimBlanks(text)), sep_(sep) {}
    // The next field; false when there is none.
    bool volgende(std::string_view& veld);

private:
    std::string_view rest_;
    char sep_;
    bool klaar_ = false;
};

// Field n (from 1) of the text split at every separator, brackets and quotes not respected; empty beyond the last.
std::string_view Veld(std::string_view text, int n, char sep = ',');

// A whole number, decimal (blanks around it and a sign allowed): a blank text gives 0; false (value untouched) when it
// does not read or does not fit.
bool LeesGeheel(std::string_view text, int& value);
// A reference field ("#45"): its first character dropped, the rest read as a whole number; false when it does not.
bool LeesVerwijzing(std::string_view veld, int& nr);
// The reference of a field, 0 when it does not read.
int Verwijzing(std::string_view veld);
// A floating-point number as TryParseFloat reads it ("." or the user's decimal separator; a blank text gives 0);
// false (value untouched) when it does not read.
bool LeesGetal(std::string_view text, double& value);

// The text with every "(" and ")" removed, into `uit`.
void ZonderHaakjes(std::string_view text, std::string& uit);

// The references of a bracketed list ("(#1,#2)"), in order, into `uit`; fields that are no reference are passed over.
void Verwijzingen(std::string_view lijst, std::vector<int>& uit);

// Splits a STEP argument list at the commas that stand outside quotes and brackets (for the fields this program
// reads beyond the plain comma fields).
std::string_view StepVeld(std::string_view text, int n);

} // namespace qv::ifc
