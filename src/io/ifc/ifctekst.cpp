// Comma fields, references and numbers of IFC argument texts.
#include "io/ifc/ifctekst.h"

#include "platform/os/numformat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qv::ifc {

// Cuts argument texts into fields and turns those fields into numbers. The field readers return
// views into the caller's text, which must outlive them. Velden and Veld split at every separator,
// while StepVeld keeps track of quotes and brackets. References pass through LeesVerwijzing to
// LeesGeheel, so both follow the same rules for blanks, signs and range.
std::string_view TrimBlanks(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

// The piece after the last separator is a field too: "a," gives "a" and then an empty field, after
// which klaar_ ends the walk.
bool Velden::volgende(std::string_view& veld) {
    if (klaar_) return false;
    const std::size_t p = rest_.find(sep_);
    if (p == std::string_view::npos) {
        veld = TrimBlanks(rest_);
        klaar_ = true;
    } else {
        veld = TrimBlanks(rest_.substr(0, p));
        rest_.remove_prefix(p + 1);
    }
    return true;
}

std::string_view Veld(std::string_view text, int n, char sep) {
    if (n < 1) return TrimBlanks(text);
    Velden velden(text, sep);
    std::string_view v;
    for (int i = 1; velden.volgende(v); ++i)
        if (i == n) return v;
    return {};
}

bool LeesGeheel(std::string_view text, int& value) {
    // Fast path for the usual entity number: up to nine plain digits, which cannot overflow.
    if (!text.empty() && text.size() <= 9) {
        int v = 0;
        std::size_t i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            v = v * 10 + (text[i] - '0');
        if (i == text.size()) {
            value = v;
            return true;
        }
    }
    // Control characters count as blank here, but TrimBlanks below strips spaces only, so a tab
    // beside digits makes the reading fail.
    bool leeg = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') {
            leeg = false;
            break;
        }
    if (leeg) {
        value = 0;
        return true;
    }
    // Decimal only, as the file's integers are written: no hexadecimal prefix, no overflow.
    text = TrimBlanks(text);
    const bool min = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Tested after each digit, so v cannot overflow however long the text is. 2147483648
        // passes here because it is valid after a minus; without one the check below refuses it.
        if (v > 2147483648LL) return false;
    }
    if (min) v = -v;
    if (v > 2147483647LL) return false;
    value = static_cast<int>(v);
    return true;
}

// The first character is dropped unseen, so "$" leaves an empty text and reads as 0 with success,
// as an empty field does.
bool LeesVerwijzing(std::string_view veld, int& nr) {
    if (!veld.empty()) veld.remove_prefix(1);
    return LeesGeheel(veld, nr);
}

int Verwijzing(std::string_view veld) {
    int nr = 0;
    return LeesVerwijzing(veld, nr) ? nr : 0;
}

bool LeesGetal(std::string_view text, double& value) {
    bool leeg = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') {
            leeg = false;
            break;
        }
    if (leeg) {
        value = 0.0;
        return true;
    }
    const char sep = os::DecimalSeparator();
    // The first "." serves as the separator, as does the user's own; then the strict reading with that separator.
    char buf[80];
    if (text.size() >= sizeof buf) {
        std::string t(text);
        const std::size_t dot = t.find('.');
        if (dot != std::string::npos) t[dot] = sep;
        return os::StrToFloat(t, value, sep);
    }
    std::memcpy(buf, text.data(), text.size());
    if (sep != '.') {
        void* dot = std::memchr(buf, '.', text.size());
        if (dot != nullptr) *static_cast<char*>(dot) = sep;
    }
    // Fast path for the usual plain number: digits, sign, one point, exponent, no blanks.
    std::string_view t(buf, text.size());
    // std::from_chars knows only "." as decimal point, so any other separator goes to StrToFloat.
    bool plain = sep == '.';
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) plain = false;
    // std::from_chars takes no leading plus; a text such as "1." or "1e" is also left to
    // StrToFloat.
    if (plain && !t.empty() && t.front() != '+' && t.back() >= '0' && t.back() <= '9') {
        double v = 0.0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec == std::errc() && ptr == t.data() + t.size() && std::isfinite(v)) {
            value = v;
            return true;
        }
    }
    return os::StrToFloat(t, value, sep);
}

void ZonderHaakjes(std::string_view text, std::string& uit) {
    uit.clear();
    uit.reserve(text.size());
    for (char c : text)
        if (c != '(' && c != ')') uit += c;
}

// Nested lists come out flat: "((#1,#2),(#3))" gives 1, 2, 3. The fields are views into kaal,
// which must stay unchanged during the walk.
void Verwijzingen(std::string_view lijst, std::vector<int>& uit) {
    thread_local std::string kaal;
    uit.clear();
    ZonderHaakjes(lijst, kaal);
    Velden velden(kaal);
    std::string_view v;
    int nr = 0;
    while (velden.volgende(v))
        if (LeesVerwijzing(v, nr)) uit.push_back(nr);
}

std::string_view StepVeld(std::string_view text, int n) {
    int veld = 1, diepte = 0;
    bool inTekst = false;
    std::size_t start = 0;
    // One step past the end acts as a comma, so that the last field is closed like the others.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (inTekst) {
            // A doubled quote inside a text closes it and reopens it at once, so commas after it
            // still count as quoted.
            if (c == '\'') inTekst = false;
            continue;
        }
        if (c == '\'') {
            inTekst = true;
        } else if (c == '(') {
            ++diepte;
        } else if (c == ')') {
            --diepte;
        } else if (c == ',' && (diepte <= 0 || i == text.size())) {
            // For "#1,(#2,#3),#4" and n = 2, start is 3 and the comma at 6 is skipped at depth 1;
            // the one at 10 ends the field "(#2,#3)".
            if (veld == n) return TrimBlanks(text.substr(start, i - start));
            ++veld;
            start = i + 1;
        }
    }
    return {};
}

} // namespace qv::ifc
