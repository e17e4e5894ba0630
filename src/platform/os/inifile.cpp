// INI files in memory, read and written whole, and the per-user store of registry keys.
#include "platform/os/inifile.h"

#include <filesystem>
#include <utility>

#include "platform/os/bytemark.h"
#include "platform/os/codepage.h"
#include "platform/os/folders.h"
#include "platform/os/textfile.h"

namespace qv::os {

namespace {

bool IsBlankIni(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's bytes, so it must not outlive them.
std::string_view TrimIni(std::string_view s) {
    while (!s.empty() && IsBlankIni(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankIni(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds only the ASCII letters, independent of the locale; an accented letter in UTF-8 matches
// only its own case.
bool EqualNoCaseIni(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// DecodeUtf8 returns U+FFFD both for a malformed sequence and for a real U+FFFD in the text, so
// the three bytes EF BF BD are checked to tell them apart. Empty and pure ASCII input count as
// UTF-8.
bool IsUtf8Ini(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t at = pos;
        if (DecodeUtf8(bytes, pos) == 0xFFFD && bytes.substr(at, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

bool HasLineBreakIni(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The name of a section head "[name]"; nothing for another line.
std::optional<std::string_view> SectionHeadIni(std::string_view line) {
    line = TrimIni(line);
    // The "]" must be the last character, so "[a] ;x" is no head. "[]" is one, with an empty name.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return TrimIni(line.substr(1, line.size() - 2));
}

// The name and value of a "name=value" line; nothing for a comment or a line without "=".
std::optional<std::pair<std::string_view, std::string_view>> ValueLineIni(std::string_view line) {
    const std::string_view t = TrimIni(line);
    if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return std::nullopt;
    // The first "=" separates, so "a=b=c" gives the name a and the value b=c.
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return std::make_pair(TrimIni(t.substr(0, eq)), TrimIni(t.substr(eq + 1)));
}

std::string UnquoteIni(std::string_view v) {
    // Takes off one matching pair and knows no escapes. A lone quote, being one character long,
    // stays.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// The value as it stands in its line: quoted when reading would otherwise lose blanks at its ends or quotes around it.
std::string QuoteIni(std::string_view v) {
    // The counterpart of UnquoteIni: a value that is itself "a" with its quotes gets a second
    // pair, and reading removes just that one.
    const bool quote =
        !v.empty() && (IsBlankIni(v.front()) || IsBlankIni(v.back()) ||
                       (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()));
    return quote ? "\"" + std::string(v) + "\"" : std::string(v);
}

} // namespace

bool IniFile::load(const std::string& path) {
    // Cleared first, so that each failing return leaves an empty file held.
    lines_.clear();
    std::error_code ec;
    // A missing file leaves ec clear and gives true; an error while looking for it gives false.
    if (!std::filesystem::exists(path, ec)) return !ec;
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes || StartMark(*bytes) == ByteOrderMark::Utf16) return false;
    const std::string_view b = WithoutUtf8Mark(*bytes);
    // Decided once for the whole file: a single malformed sequence makes every line be read as
    // Windows-1252.
    const bool utf8 = IsUtf8Ini(b);
    std::size_t begin = 0;
    // Runs one step past the end so that a last line without a line break is stored too; the test
    // below keeps a final line break from adding an empty line. CR, LF and CRLF each end one line.
    for (std::size_t i = 0; i <= b.size(); ++i) {
        if (i < b.size() && b[i] != '\r' && b[i] != '\n') continue;
        if (i == b.size() && begin == i) break;
        const std::string_view line = b.substr(begin, i - begin);
        lines_.push_back(utf8 ? std::string(line) : Cp1252ToUtf8(line));
        if (i + 1 < b.size() && b[i] == '\r' && b[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    return true;
}

std::size_t IniFile::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto head = SectionHeadIni(lines_[i]);
        if (head && EqualNoCaseIni(*head, TrimIni(section))) return i;
    }
    return std::string::npos;
}

// The result is one past the section's last line: the next head, or the number of lines for the
// last section.
std::size_t IniFile::sectionEnd(std::size_t head) const {
    std::size_t i = head + 1;
    while (i < lines_.size() && !SectionHeadIni(lines_[i]))
        ++i;
    return i;
}

std::optional<std::string> IniFile::readString(std::string_view section, std::string_view name) const {
    // Only the first section of this name is searched, even when a later one of the same name
    // holds the value.
    const std::size_t head = findSection(section);
    if (head == std::string::npos) return std::nullopt;
    const std::size_t end = sectionEnd(head);
    for (std::size_t i = head + 1; i < end; ++i) {
        const auto kv = ValueLineIni(lines_[i]);
        if (kv && EqualNoCaseIni(kv->first, TrimIni(name))) return UnquoteIni(kv->second);
    }
    return std::nullopt;
}

void IniFile::eraseSection(std::string_view section) {
    // Erasing shifts the indices, so the search starts afresh each time. It ends because every
    // pass removes at least the head line.
    for (std::size_t head = findSection(section); head != std::string::npos; head = findSection(section)) {
        const std::size_t end = sectionEnd(head);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(head),
                     lines_.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

bool IniFile::writeString(std::string_view section, std::string_view name, std::string_view value) {
    name = TrimIni(name);
    section = TrimIni(section);
    // Everything is checked before the first change. The section name is held to similar rules: no
    // line break and no "]". An empty section name is accepted and stands as "[]".
    if (name.empty() || name.find('=') != std::string_view::npos || HasLineBreakIni(name) || name.front() == '[' ||
        name.front() == ';' || name.front() == '#' || HasLineBreakIni(value) || HasLineBreakIni(section) ||
        section.find(']') != std::string_view::npos)
        return false;
    const std::string line = std::string(name) + "=" + QuoteIni(value);
    std::size_t head = findSection(section);
    if (head == std::string::npos) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(line);
        return true;
    }
    const std::size_t end = sectionEnd(head);
    for (std::size_t i = head + 1; i < end; ++i) {
        const auto kv = ValueLineIni(lines_[i]);
        if (kv && EqualNoCaseIni(kv->first, name)) {
            // The whole line is replaced, so the name takes the caller's spelling and any
            // indentation goes.
            lines_[i] = line;
            return true;
        }
    }
    // After the section's last value line, so that blank lines before the next section stay there.
    std::size_t at = end;
    // Example: head at 0, a value at 1, a blank line at 2 and the next head at 3 give end = 3 and
    // at = 2. The bound keeps the new line below its own head.
    while (at > head + 1 && TrimIni(lines_[at - 1]).empty())
        --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
    return true;
}

// The lines are held as UTF-8 whatever the file was, so one loaded as Windows-1252 is written back
// converted, and a UTF-8 mark skipped on loading is not restored.
bool IniFile::save(const std::string& path) const {
    std::string bytes;
    for (const std::string& l : lines_)
        bytes += l + "\n";
    return WriteFileBytes(path, bytes);
}

// Example: A\B/C gives a file ending in /quorvane/registry/A/B/C.ini and the section A\B\C.
RegistryKeyStore RegistryKey(std::string_view key) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= key.size(); ++i) {
        if (i < key.size() && key[i] != '\\' && key[i] != '/') continue;
        if (i > begin) parts.emplace_back(key.substr(begin, i - begin));
        begin = i + 1;
    }
    if (parts.empty()) return {};
    RegistryKeyStore store;
    store.file = configFolder() + "/quorvane/registry";
    for (const std::string& p : parts) {
        // "." and ".." would lead the path to another folder than the key names; brackets and line
        // breaks could not stand in the section head. The whole key is then refused, with both
        // fields empty.
        if (p == "." || p == ".." || p.find_first_of("[]\r\n") != std::string::npos) return {};
        store.file += "/" + p;
        if (!store.section.empty()) store.section += "\\";
        store.section += p;
    }
    store.file += ".ini";
    return store;
}

} // namespace qv::os
