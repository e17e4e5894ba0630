// Files, folders and programs on the OS layer, and the path text helpers.
#include "model/files.h"

#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/ui/dialogs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

// A "://" counts anywhere in the text, but "mailto:" only at its very start, so "docs/mailto:x" is
// still a file path.
bool isAddress(const std::string& file) {
    return file.find("://") != std::string::npos || file.rfind("mailto:", 0) == 0;
}

// A regular file (st describes it) that may be executed.
bool isProgramFile(const std::string& file, const struct stat& st) {
    // The regular-file test has to stay beside the access test: folders normally carry the execute
    // bit too, where it means permission to enter them.
    return S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

// The program itself becomes element 0, as argv expects, and the split parameters follow in their
// order.
std::vector<std::string> commandLine(const std::string& file, const std::string& params) {
    std::vector<std::string> argv{file};
    for (std::string& a : os::SplitParameters(params))
        argv.push_back(std::move(a));
    return argv;
}

// Matches a name against a pattern of "*" (any run) and "?" (any one character), case-sensitive.
bool wildcardMatch(const std::string& pattern, const std::string& name) {
    // Greedy scan that remembers only the latest "*": starP is its place in the pattern, starN the
    // place in the name where the text after it is being tried. For "*ab" on "aab" the first try
    // fails at the second "a"; the star then takes one character, and "ab" matches from index 1.
    size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            if (pattern[p] == '?') {
                // "?" takes one whole UTF-8 character
                ++n;
                // UTF-8 continuation bytes have the form 10xxxxxx, so this skips the rest of a
                // multi-byte character.
                while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
                    ++n;
                ++p;
                continue;
            }
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing; the mismatch branch below lengthens its run when
            // needed.
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which may match nothing, can remain: "abc*" matches
    // "abc".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

// Addresses are recognised before stat, which would report them as missing files. Only an
// executable file receives params and folder; documents and folders go to the desktop without
// them.
int ExecuteFile(const std::string& file, const std::string& params, const std::string& folder, int /*showCmd*/) {
    if (file.empty()) return ExecuteFileNotFound;
    if (isAddress(file)) return os::OpenWithDesktop(file) ? ExecuteStarted : ExecuteNoAssociation;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return ExecuteFileNotFound;
    if (isProgramFile(file, st)) {
        return os::StartDetached(commandLine(file, params), folder) ? ExecuteStarted : ExecuteNoAssociation;
    }
    return os::OpenWithDesktop(file) ? ExecuteStarted : ExecuteNoAssociation;
}

// Only a failed start is reported to the user; the program's exit status is not examined here.
void ExecuteFileAndWait(const std::string& file, const std::string& params, const std::string& folder) {
    const os::RunResult r = os::RunProgram(commandLine(file, params), folder);
    if (!r.started) ui::ShowMessage("Fout opgetreden bij het starten van " + file);
}

// The result always ends in "/", so a file name can be appended directly; an empty folder text
// becomes "/".
std::string GetTempFolder() {
    std::string t = os::tempFolder();
    if (t.empty() || t.back() != '/') t += '/';
    return t;
}

std::string GetSpecialFolder(int folderId) {
    if (folderId == CSIDL_APPDATA) return os::appDataFolder();
    return {};
}

std::string GetProgramFolder() {
    return os::programFolder();
}

void OpenHelpPdf() { OpenHelpPdfIn(GetProgramFolder()); }

int ShowDocument(const std::string& file) {
    const int result = ExecuteFile(file, "", "", SW_SHOW);
    // A missing file gives ExecuteFileNotFound, which shows no message here and is left to the
    // caller. An address is shown whole, as it has no folder to point to.
    if (result == ExecuteNoAssociation && isAddress(file)) {
        ui::ShowMessage("Er is geen programma gevonden om " + file + " te tonen.");
    } else if (result == ExecuteNoAssociation) {
        const size_t slash = file.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".") : file.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
        ui::ShowMessage("Er is geen programma gevonden om " + name + " te tonen.\n\nHet bestand staat in de map " +
                        folder);
    }
    return result;
}

void OpenHelpPdfIn(const std::string& folder) { ShowDocument(folder + "/helpfilequorvane.pdf"); }

// Folders count as well as files. Without wildcards one lstat decides; otherwise the folder is
// scanned until the first match.
bool FileExistsAny(const std::string& name) {
    if (name.empty()) return false;
    const size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if (folder.find_first_of("*?") != std::string::npos) return false; // wildcards only in the last component
    if (last.find_first_of("*?") == std::string::npos) {
        struct stat st {};
        // lstat does not follow links, so a dangling link exists here, just as the folder scan
        // would find it.
        return ::lstat(name.c_str(), &st) == 0;
    }
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        // Without this skip, "*" would match even in an empty folder.
        if (entry == "." || entry == "..") continue;
        if (wildcardMatch(last, entry)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool CanOpenFile(const std::string& name) {
    if (name.empty()) return false;
    // Without blocking: opening a pipe or device for reading could otherwise wait for ever.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    // Opening a folder read-only succeeds on POSIX systems, so the descriptor must be checked as
    // well.
    const bool isFolder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    return !isFolder;
}

std::string ExtractFolder(const std::string& path) {
    const size_t p = path.rfind('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string ExtractFolder2(const std::string& path) {
    return ExtractFolder(path);
}

// Unlike ExtractFolder, a path that already ends in "/" gives an empty text: "/a/" gives "", while
// "/a/b" gives "/a/".
std::string ExtractFolderWithSlash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return {};
    return ExtractFolder(path);
}

std::string ExtractFileNamePart(const std::string& path) {
    const size_t p = path.rfind('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

// The split is at the last "/"; a backslash is treated as an ordinary character.
std::string TextAfterLastBackslash(const std::string& path) {
    return ExtractFileNamePart(path);
}

// Without a dot the result is empty, not the name; "a.tar.gz" gives "a.tar.".
std::string StripExtensionKeepDot(const std::string& name) {
    const size_t p = name.rfind('.');
    return p == std::string::npos ? std::string() : name.substr(0, p + 1);
}

std::string StripExtension(const std::string& name) {
    const size_t p = name.rfind('.');
    return p == std::string::npos ? std::string() : name.substr(0, p);
}

std::string TextBeforeFirstDot(const std::string& text) {
    const size_t p = text.find('.');
    return p == std::string::npos ? std::string() : text.substr(0, p);
}

// Without a dot the whole text comes back, unlike the stripping functions above, so a result equal
// to the input means no extension was found.
std::string TextAfterLastDot(const std::string& name) {
    const size_t p = name.rfind('.');
    return p == std::string::npos ? name : name.substr(p + 1);
}

std::string TextAfterLastDot2(const std::string& name) {
    return TextAfterLastDot(name);
}

} // namespace qv
