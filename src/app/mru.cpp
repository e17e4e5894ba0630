// The recent-files list: its entries, the list file in its encoding, the INI and registry stores, and the menu items
// it keeps after its anchor.
#include "forms/mru.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "model/files.h"
#include "platform/os/codepage.h"
#include "platform/os/inifile.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// The marks are matched at the start of the list file, and their sizes tell how many bytes to
// skip. SaveToFile writes the same mark back, so a list keeps the encoding it was read in.
constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16LE = "\xFF\xFE";
constexpr std::string_view kBomUtf16BE = "\xFE\xFF";

// UTF-8 text split at CR LF, LF or a lone CR; a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text) {
    // Blank lines stay as empty entries: "a\n\nb" gives "a", "" and "b". A line end at the very
    // end adds nothing, so "a\r\n" gives just "a".
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(begin, i - begin));
        // Steps over the LF of a CR LF pair; without this each pair would yield an extra empty
        // line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < text.size()) lines.emplace_back(text.substr(begin));
    return lines;
}

// Takes the bytes after the mark, two per unit, and joins surrogate pairs before encoding. An odd
// last byte is dropped by the loop's bound.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        // The bound i + 3 makes sure both bytes of the second unit exist. A high surrogate without
        // a low one behind it goes on as it stands, and the next unit is read on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i
                // keeps the low half from being read again as a unit.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        os::AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](char32_t u) {
        const char hi = static_cast<char>((u >> 8) & 0xFF);
        const char lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        // The decoder moves pos past the character it read; the loop has no step of its own.
        const char32_t cp = os::DecodeUtf8(text, pos);
        if (cp >= 0x10000) {
            // The reverse of Utf16ToUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
            // give D83D and whose lower ten bits 0x200 give DE00.
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of s, so a text shorter than the prefix compares unequal instead of
    // reading past its end.
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace

TMRUFiles::TMRUFiles() = default;

// Takes the items out of the menu while the anchor is still known, then lowers the flag that
// queued clicks look at, so a choice still waiting in the queue does not reach a destroyed list.
TMRUFiles::~TMRUFiles() {
    ClearMenuItems();
    *alive_ = false;
}

void TMRUFiles::Add(const std::string& fileName) {
    if (fileName.empty()) return;
    // On Linux two paths that differ only in case name two files: the comparison is exact.
    if (const auto it = std::find(files_.begin(), files_.end(), fileName); it != files_.end()) files_.erase(it);
    // Room is made before the insertion: with maxEntries_ 4 at most three older entries stay, and
    // the new one in front makes four. The oldest are at the end, so those go.
    const auto keep = static_cast<std::size_t>(std::max(0, maxEntries_ - 1));
    if (files_.size() > keep) files_.resize(keep);
    files_.insert(files_.begin(), fileName);
    UpdateMenu();
}

void TMRUFiles::Remove(const std::string& fileName) {
    if (fileName.empty()) return;
    if (const auto it = std::find(files_.begin(), files_.end(), fileName); it != files_.end()) {
        files_.erase(it);
        UpdateMenu();
    }
}

// The entry keeps its place in the list, unlike with Add, which moves it to the front. An empty
// old name means Add, an empty new one Remove; an old name that is not listed changes nothing.
void TMRUFiles::Rename(const std::string& oldFileName, const std::string& newFileName) {
    if (oldFileName == newFileName) return;
    if (oldFileName.empty()) {
        Add(newFileName);
    } else if (newFileName.empty()) {
        Remove(oldFileName);
    } else if (const auto it = std::find(files_.begin(), files_.end(), oldFileName); it != files_.end()) {
        *it = newFileName;
        UpdateMenu();
    }
}

bool TMRUFiles::LoadFromFile(const std::string& fileName) {
    // List and encoding are reset before reading, so a file that can't be read leaves an empty
    // list, an emptied menu and the code page for the next save.
    files_.clear();
    encoding_ = Encoding::CodePage;
    const std::optional<std::string> bytes = os::ReadFileBytes(fileName);
    if (bytes) {
        const std::string_view b = *bytes;
        if (StartsWith(b, kBomUtf8)) {
            encoding_ = Encoding::Utf8Bom;
            files_ = SplitLines(b.substr(kBomUtf8.size()));
        } else if (StartsWith(b, kBomUtf16LE)) {
            encoding_ = Encoding::Utf16LE;
            files_ = SplitLines(Utf16ToUtf8(b.substr(kBomUtf16LE.size()), false));
        } else if (StartsWith(b, kBomUtf16BE)) {
            encoding_ = Encoding::Utf16BE;
            files_ = SplitLines(Utf16ToUtf8(b.substr(kBomUtf16BE.size()), true));
        } else {
            files_ = os::DecodeTextLines(b);
        }
    }
    UpdateMenu();
    return bytes.has_value();
}

// Writes in the encoding the last LoadFromFile found. The code page branch encodes the entries
// themselves; the others put their mark before the joined text, in which every entry ends with CR
// LF.
bool TMRUFiles::SaveToFile(const std::string& fileName) const {
    std::string text;
    for (const std::string& f : files_)
        text += f + "\r\n";
    std::string bytes;
    switch (encoding_) {
    case Encoding::CodePage:
        bytes = os::EncodeTextLines(files_);
        break;
    case Encoding::Utf8Bom:
        bytes = std::string(kBomUtf8) + text;
        break;
    case Encoding::Utf16LE:
        bytes = std::string(kBomUtf16LE) + Utf8ToUtf16(text, false);
        break;
    case Encoding::Utf16BE:
        bytes = std::string(kBomUtf16BE) + Utf8ToUtf16(text, true);
        break;
    }
    return os::WriteFileBytes(fileName, bytes);
}

// Reads the values prefix_1 up to prefix_ with maxEntries_, the shared part of the INI and
// registry loads. With values 1, 2 and 4 present, stopAtEmpty gives two entries; without it the
// gap is passed over and there are three. Of equal values the first one stays.
bool TMRUFiles::LoadFromStore(const std::string& file, const std::string& section, bool stopAtEmpty) {
    files_.clear();
    os::IniFile ini;
    const bool gelezen = !file.empty() && ini.load(file);
    for (int n = 1; gelezen && n <= maxEntries_; ++n) {
        const std::optional<std::string> waarde = ini.readString(section, prefix_ + std::to_string(n));
        if (!waarde || waarde->empty()) {
            if (stopAtEmpty) break;
            continue;
        }
        // The same comparison as Add's.
        if (std::find(files_.begin(), files_.end(), *waarde) == files_.end()) files_.push_back(*waarde);
    }
    UpdateMenu();
    return gelezen;
}

bool TMRUFiles::LoadFromIni(const std::string& iniFileName, const std::string& section) {
    return LoadFromStore(iniFileName, section, true);
}

bool TMRUFiles::SaveToIni(const std::string& iniFileName, const std::string& section) const {
    os::IniFile ini;
    // The present file is read first because save writes the whole of it: its other sections must
    // survive. When it can't be read, nothing is written.
    if (!ini.load(iniFileName)) return false;
    // Clears old values that the new list wouldn't overwrite: going from five entries to three
    // would otherwise leave numbers 4 and 5 to be loaded again.
    ini.eraseSection(section);
    int n = 0;
    for (const std::string& f : files_) {
        // The number rises only after a successful write, so the values stay consecutive;
        // LoadFromIni stops at the first gap.
        if (ini.writeString(section, prefix_ + std::to_string(n + 1), f)) ++n;
    }
    return ini.save(iniFileName);
}

bool TMRUFiles::LoadFromRegistry(const std::string& key) {
    const os::RegistryKeyStore store = os::RegistryKey(key);
    return LoadFromStore(store.file, store.section, false);
}

bool TMRUFiles::SaveToRegistry(const std::string& key) const {
    const os::RegistryKeyStore store = os::RegistryKey(key);
    if (store.file.empty()) return false;
    // The key is made anew: the values it held before go.
    os::IniFile ini;
    int n = 0;
    for (const std::string& f : files_) {
        if (ini.writeString(store.section, prefix_ + std::to_string(n + 1), f)) ++n;
    }
    std::error_code ec;
    // A failure here does not throw and is not looked at; the result of the save below is what the
    // caller gets.
    std::filesystem::create_directories(std::filesystem::path(store.file).parent_path(), ec);
    return ini.save(store.file);
}

void TMRUFiles::SetMenuItem(ui::MenuItem* item) {
    if (item == menuItem_) return;
    // Must come before the anchor changes: the old items are found by their place behind the old
    // anchor.
    ClearMenuItems();
    menuItem_ = item;
    UpdateMenu();
}

void TMRUFiles::SetMaxEntries(int n) {
    if (n == maxEntries_) return;
    // A negative number counts as 0. Raising the limit doesn't bring back entries cut off earlier,
    // so the menu is rebuilt only when the list shrinks.
    maxEntries_ = std::max(0, n);
    if (files_.size() > static_cast<std::size_t>(maxEntries_)) {
        files_.resize(static_cast<std::size_t>(maxEntries_));
        UpdateMenu();
    }
}

void TMRUFiles::SetFullPath(bool f) {
    if (f == fullPath_) return;
    fullPath_ = f;
    UpdateMenu();
}

void TMRUFiles::SetNumbered(bool n) {
    if (n == numbered_) return;
    numbered_ = n;
    UpdateMenu();
}

void TMRUFiles::SetHint(std::string h) {
    if (h == hint_) return;
    hint_ = std::move(h);
    UpdateMenu();
}

std::string TMRUFiles::Caption(int index) const {
    // An index outside the list throws std::out_of_range.
    const std::string& entry = files_.at(static_cast<std::size_t>(index));
    const std::string shown = fullPath_ ? entry : ExtractFileNamePart(entry);
    // "&" marks an accelerator in a caption: "&&" shows it as it stands.
    std::string name;
    name.reserve(shown.size() + 4);
    for (const char c : shown) {
        name += c;
        if (c == '&') name += '&';
    }
    if (!numbered_) return name;
    // Entry 0, "R&D.txt", becomes "&1 R&&D.txt" when numbered. From index 10 on, two blanks stand
    // in place of the number.
    if (index < 10) return "&" + std::to_string(index + 1) + " " + name;
    return "  " + name;
}

void TMRUFiles::DoClick(int index) {
    // The index is checked again because the click was queued: the list may have become shorter
    // since the menu was built.
    if (OnClick && index >= 0 && index < static_cast<int>(files_.size())) {
        // A copy, since the handler may call Add or Remove, which move or erase the entry a
        // reference would point to.
        const std::string fileName = files_[static_cast<std::size_t>(index)];
        OnClick(*this, fileName);
    }
}

void TMRUFiles::DoMenuItem(int index, ui::MenuItem& item) {
    if (OnMenuItem) OnMenuItem(*this, index, item);
}

// Relies on the items standing directly behind the anchor and on menuItemCount_ counting them,
// separator included. The position stays fixed while removing, as each removal moves the next item
// into it.
void TMRUFiles::ClearMenuItems() {
    ui::MenuItem* parent = menuItem_ != nullptr ? menuItem_->parentItem() : nullptr;
    if (parent != nullptr) {
        const int pos = parent->indexOf(menuItem_) + 1;
        for (int i = 0; i < menuItemCount_ && pos < parent->count(); ++i)
            parent->remove(pos);
    }
    menuItemCount_ = 0;
}

// Rebuilds the whole block behind the anchor: a separator, then the entries in list order. Without
// an anchor, or with one that is in no menu, nothing is shown.
void TMRUFiles::UpdateMenu() {
    if (menuItem_ == nullptr) return;
    ClearMenuItems();
    ui::MenuItem* parent = menuItem_->parentItem();
    if (parent == nullptr) return;
    const int pos = parent->indexOf(menuItem_) + 1;
    // Runs from the last entry to the first, because each insertion at the same position pushes
    // the earlier ones down; entry 0 ends on top.
    for (int i = static_cast<int>(files_.size()) - 1; i >= 0; --i) {
        const std::string& entry = files_[static_cast<std::size_t>(i)];
        ui::MenuItem& item = parent->insert(pos, Caption(i));
        std::string hint = hint_;
        // Only the first "%s" is replaced, by the entry's full text even when the caption shows
        // just the file name.
        if (const auto at = hint.find("%s"); at != std::string::npos) hint.replace(at, 2, entry);
        item.setHint(hint);
        item.setTag(i);
        // The choice runs from the queue: opening a file rebuilds this menu, which must not delete the item whose
        // click is being handled.
        item.onClick = [this, i, alive = std::weak_ptr<bool>(alive_)] {
            ui::Application::Queue([this, i, alive] {
                if (const auto a = alive.lock(); a && *a) DoClick(i);
            });
        };
        // Called when caption, hint, tag and click are set, so the handler can change any of them
        // for this item.
        DoMenuItem(i, item);
        ++menuItemCount_;
    }
    if (!files_.empty()) {
        // Inserted last at the same position, so it lands between the anchor and entry 0.
        parent->insert(pos, "-");
        ++menuItemCount_;
    }
}

} // namespace qv
