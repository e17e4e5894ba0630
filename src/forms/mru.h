// The recent-files list: model files opened or saved last, most recent first, kept in a text file and shown as
// menu items after an anchor item, with a click event that names the chosen file.
#pragma once

#include <functional>
#include <memory>
#include <string>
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

    std::vector<std::string> files_;
    int maxEntries_ = 9;
    ui::MenuItem* menuItem_ = nullptr;
    bool numbered_ = true;
    bool fullPath_ = true;
    std::string hint_ = "Opens %s";
    int menuItemCount_ = 0;
    Encoding encoding_ = Encoding::CodePage;
    // Cleared on destruction, so that a choice still queued does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace qv
