// The recent-files list: model files opened or saved last, most recent first, kept in a text file (or an INI file, or
// the per-user store of registry keys) and shown as menu items after an anchor item, with a click event that names
// the chosen file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/menu.h"

namespace qv {

class TMRUFiles {
public:
    // Text encoding of the list file; a file that begins with a byte-order mark is written back with it.
    enum class Encoding { CodePage, Utf8Bom, Utf16LE, Utf16BE };

    TMRUFiles();
    virtual ~TMRUFiles();
    TMRUFiles(const TMRUFiles&) = delete;
    TMRUFiles& operator=(const TMRUFiles&) = delete;

    // Puts fileName at the top; an equal entry (paths compare with exact case) is taken out first, and the list
    // is cut to MaxEntries. An empty name does nothing.
    void Add(const std::string& fileName);
    // Deletes the first entry equal to fileName. An empty name does nothing.
    void Remove(const std::string& fileName);
    // Replaces the first entry equal to oldFileName in its place; an empty old name adds, an empty new one removes.
    void Rename(const std::string& oldFileName, const std::string& newFileName);
    // Replaces the list by the lines of the file as they stand (no cut, no removal of doubles). False when the file
    // cannot be read; the list is then empty.
    bool LoadFromFile(const std::string& fileName);
    // Writes the entries, one per line ended by CR LF, in the encoding the list was read in. The file is replaced
    // only when complete; false when it cannot be written.
    bool SaveToFile(const std::string& fileName) const;
    // Replaces the list by the values Prefix1, Prefix2, ... Prefix<MaxEntries> of the section, stopping at the first
    // empty or missing value; a value already in the list (compared as Add compares) is skipped. A missing file gives
    // an empty list; false when the file exists but cannot be read.
    bool LoadFromIni(const std::string& iniFileName, const std::string& section);
    // Erases the section and writes entry i as Prefix<i + 1>; the file's other sections stay. An entry holding a line
    // break cannot stand in the file and is left out (the numbers stay consecutive). False when the file cannot be
    // written.
    bool SaveToIni(const std::string& iniFileName, const std::string& section) const;
    // The same with a key of the user's registry, kept as an INI file under the user's configuration folder
    // (os::RegistryKey). Loading reads Prefix1 ... Prefix<MaxEntries>, skipping missing and empty values and values
    // already in the list; a missing key gives an empty list. Saving replaces the key's values by the entries.
    bool LoadFromRegistry(const std::string& key);
    bool SaveToRegistry(const std::string& key) const;

    const std::vector<std::string>& Files() const { return files_; }
    Encoding encoding() const { return encoding_; }

    // The anchor after which the items stand (not owned); nullptr: no menu.
    ui::MenuItem* MenuItem() const { return menuItem_; }
    void SetMenuItem(ui::MenuItem* item);
    int MaxEntries() const { return maxEntries_; }
    // Cuts the list to the most recent n entries.
    void SetMaxEntries(int n);
    bool FullPath() const { return fullPath_; }
    void SetFullPath(bool f);
    bool Numbered() const { return numbered_; }
    void SetNumbered(bool n);
    // Format of each item's hint, "%s" standing for the entry.
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string h);
    // Start of the value names in the INI and registry stores: "File" gives File1, File2, ...
    const std::string& Prefix() const { return prefix_; }
    void SetPrefix(std::string p) { prefix_ = std::move(p); }
    // Number of menu items this list has put under the anchor's parent (file items and the separator).
    int MenuItemCount() const { return menuItemCount_; }

    // A chosen item: the entry's text.
    std::function<void(TMRUFiles& sender, const std::string& fileName)> OnClick;
    // Each item as it is made, before it is inserted.
    std::function<void(TMRUFiles& sender, int index, ui::MenuItem& item)> OnMenuItem;

    // The caption of entry `index`: "&1 name" for the first ten, "  name" after them, "&" in the name doubled.
    std::string Caption(int index) const;

protected:
    virtual void DoClick(int index);
    virtual void DoMenuItem(int index, ui::MenuItem& item);

private:
    void UpdateMenu();
    void ClearMenuItems();
    void CutTo(int n);
    // The entries from the store's values Prefix1 ... Prefix<MaxEntries>; with stopAtEmpty the first empty or missing
    // value ends the reading, else it is skipped.
    bool LoadFromStore(const std::string& file, const std::string& section, bool stopAtEmpty);

    std::vector<std::string> files_;
    int maxEntries_ = 9;
    ui::MenuItem* menuItem_ = nullptr;
    bool numbered_ = true;
    bool fullPath_ = true;
    std::string hint_ = "Opens %s";
    std::string prefix_ = "File";
    int menuItemCount_ = 0;
    Encoding encoding_ = Encoding::CodePage;
    // Cleared on destruction, so that a choice still queued does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace qv
