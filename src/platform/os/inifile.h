// INI files ("[section]" lines, each followed by its "name=value" lines), and the per-user store that stands in for
// the registry of the desktop system the program came from: one INI file per key under the user's configuration
// folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::os {

// An INI file held in memory. Section and value names compare without regard to the case of the letters A to Z, as
// desktop INI files are read; values keep their case. Blanks and tabs around a name and a value are no part of it; a
// value enclosed in a pair of double or single quotes is read without them, so a value with blanks at its ends is
// written quoted. Lines before the first section, comments (";" or "#" first) and lines of other sections are kept
// as they stand.
class IniFile {
public:
    // Reads the file: UTF-8 (a leading byte-order mark skipped), or Windows-1252 when its bytes are no UTF-8. A
    // missing file gives an empty one; false when the file exists but cannot be read or is saved in UTF-16 (the file
    // held is then empty).
    bool load(const std::string& path);
    // The value of `name` in `section`; nothing when either is missing. The first of two equal names counts.
    std::optional<std::string> readString(std::string_view section, std::string_view name) const;
    // Removes the section with all its lines (every section of that name).
    void eraseSection(std::string_view section);
    // Sets the value in its place, or adds it at the end of its section, the section at the end of the file when it
    // is new. A name that is empty, holds "=" or a line break, or begins with "[", ";" or "#", and a value that holds
    // a line break cannot stand on one line: false, and nothing changes.
    bool writeString(std::string_view section, std::string_view name, std::string_view value);
    // Writes the lines in UTF-8 with LF ends, replacing the file only when complete; false when it cannot be written.
    bool save(const std::string& path) const;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    // The index of the section's head line; npos when missing.
    std::size_t findSection(std::string_view section) const;
    // The index after the last line of the section that starts at `head`.
    std::size_t sectionEnd(std::size_t head) const;

    std::vector<std::string> lines_;
};

// The store of one key of the user's registry: the file configFolder() + "/quorvane/registry/" + the key's parts
// ("\" or "/" between them; empty parts left out) as folders, the last one with ".ini", and its section, which is
// the key's parts joined by "\". Both empty for a key without parts or with a part "." or "..".
struct RegistryKeyStore {
    std::string file;
    std::string section;
};
RegistryKeyStore RegistryKey(std::string_view key);

} // namespace qv::os
