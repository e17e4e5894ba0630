// Files, folders and programs: path texts, file existence, the folders, running programs and opening documents.
#include "common/tempdir.h"
#include "model/files.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/ui/dialogs.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
namespace fs = std::filesystem;

namespace {

using qvtest::TempDir;

void writeFile(const fs::path& p, const std::string& content, bool executable = false) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // permissions change or a test runs it.
    std::ofstream(p) << content;
    if (executable) fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
}

std::string readFile(const fs::path& p) {
    // A file that cannot be opened reads as an empty text, the same as an empty file.
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits up to ten seconds for a file that a detached program writes.
bool waitForFile(const fs::path& p) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // The shell creates the output file before the program writes to it, so existence alone is
        // not enough; waiting for content avoids reading it too early.
        if (fs::exists(p) && !readFile(p).empty()) return true;
        usleep(10000);
    }
    return false;
}

// Puts a stand-in for the desktop's opener first in PATH: it writes its argument to `record`.
struct FakeOpener {
    // Declared first, so this folder exists before the script is written into it and is destroyed
    // after the other members.
    TempDir bin;
    std::string oldPath;
    fs::path record;
    // getenv returns null for an unset variable, from which no std::string may be made. The value
    // is copied because setenv may invalidate the returned pointer.
    FakeOpener() : oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        record = bin.path() / "opened.txt";
        // printf adds no line end, so the record equals the argument exactly and can be compared
        // with it directly.
        writeFile(bin.path() / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record.string() + "'\n", true);
        // The old folders stay behind the new one, so other programs are still found.
        setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath.c_str(), 1); }
};

} // namespace

// The case /data/data checks that the name is found by its position and not by searching for its
// text, which also occurs in the folder. For /data/, where no name follows the slash,
// ExtractFolderWithSlash gives an empty text while the other two still give the folder.
TEST(PathHelpers, FolderAndFileNameParts) {
    struct Case {
        const char* path;
        const char* folder;          // ExtractFolder and ExtractFolder2
        const char* folderWithSlash; // ExtractFolderWithSlash
        const char* name;            // ExtractFileNamePart and TextAfterLastBackslash
    };
    const Case cases[] = {
        {"/data/model.npr", "/data/", "/data/", "model.npr"},
        {"/data/data", "/data/", "/data/", "data"},
        {"model.npr", "", "", "model.npr"},
        {"/data/", "/data/", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFolder2(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFolderWithSlash(c.path), c.folderWithSlash) << c.path;
        EXPECT_EQ(ExtractFileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(TextAfterLastBackslash(c.path), c.name) << c.path;
    }
}

// Without a dot the functions give an empty text, except those for the text after the last dot,
// which return the whole name. A dot in a folder name counts too: /release.2/model is cut after
// /release. With two dots, stripping uses the last one and TextBeforeFirstDot the first.
TEST(PathHelpers, ExtensionParts) {
    struct Case {
        const char* name;
        const char* stripped;  // StripExtension
        const char* keepDot;   // StripExtensionKeepDot
        const char* afterDot;  // TextAfterLastDot and TextAfterLastDot2
        const char* beforeDot; // TextBeforeFirstDot
    };
    const Case cases[] = {
        {"/data/model.npr", "/data/model", "/data/model.", "npr", "/data/model"},
        {"model", "", "", "model", ""},
        {"/release.2/model", "/release", "/release.", "2/model", "/release"},
        {"model.old.npr", "model.old", "model.old.", "npr", "model"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripExtension(c.name), c.stripped) << c.name;
        EXPECT_EQ(StripExtensionKeepDot(c.name), c.keepDot) << c.name;
        EXPECT_EQ(TextAfterLastDot(c.name), c.afterDot) << c.name;
        EXPECT_EQ(TextAfterLastDot2(c.name), c.afterDot) << c.name;
        EXPECT_EQ(TextBeforeFirstDot(c.name), c.beforeDot) << c.name;
    }
}

TEST(PathHelpers, LongPathsAreKeptWhole) {
    const std::string longName = std::string(1500, 'b');
    EXPECT_EQ(ExtractFileNamePart("/x/" + longName), longName);
    EXPECT_EQ(TextAfterLastBackslash("/x/y/" + longName), longName);
    // The last dot lies more than 999 characters after the first one.
    EXPECT_EQ(TextAfterLastDot("a." + longName + ".npr"), "npr");
}

TEST(PathHelpers, Folders) {
    const std::string temp = GetTempFolder();
    ASSERT_FALSE(temp.empty());
    // The temporary folder ends in a slash and the program folder does not; code that appends a
    // file name has to allow for the difference.
    EXPECT_EQ(temp.back(), '/');
    EXPECT_EQ(temp, os::tempFolder() + "/");

    const std::string program = GetProgramFolder();
    ASSERT_FALSE(program.empty());
    EXPECT_NE(program.back(), '/');
    // The test program itself is in the program folder.
    EXPECT_TRUE(fs::exists(program + "/test_model"));

    EXPECT_EQ(GetSpecialFolder(CSIDL_APPDATA), os::appDataFolder());
    // An unknown folder number gives an empty text.
    EXPECT_EQ(GetSpecialFolder(12345), "");
}

TEST(PathHelpers, FileExistsAnyWithWildcards) {
    TempDir dir;
    writeFile(dir.path() / "model12.jpg", "x");
    fs::create_directory(dir.path() / "sub");
    EXPECT_TRUE(FileExistsAny(dir.file("model*.jpg")));
    // Each question mark stands for exactly one character: two match the "12" in model12.jpg, and
    // the single one below does not.
    EXPECT_TRUE(FileExistsAny(dir.file("model??.jpg")));
    EXPECT_TRUE(FileExistsAny(dir.file("*")));
    EXPECT_FALSE(FileExistsAny(dir.file("model?.jpg")));
    EXPECT_FALSE(FileExistsAny(dir.file("other*.jpg")));
    EXPECT_TRUE(FileExistsAny(dir.file("model12.jpg")));
    // A folder counts as existing here, whereas CanOpenFile refuses one.
    EXPECT_TRUE(FileExistsAny(dir.file("sub")));
    EXPECT_TRUE(FileExistsAny(dir.path().string()));
    EXPECT_FALSE(FileExistsAny(dir.file("missing.npr")));
    EXPECT_FALSE(FileExistsAny(dir.file("s*b/model12.jpg"))); // wildcards only in the last component
    EXPECT_FALSE(FileExistsAny(""));
}

TEST(PathHelpers, CanOpenFile) {
    TempDir dir;
    writeFile(dir.path() / "a.jpg", "x");
    EXPECT_TRUE(CanOpenFile(dir.file("a.jpg")));
    EXPECT_FALSE(CanOpenFile(dir.file("b.jpg")));
    EXPECT_FALSE(CanOpenFile(dir.path().string()));
    EXPECT_FALSE(CanOpenFile(""));
    // A named pipe without a writer: the answer comes at once instead of waiting for a writer.
    const std::string pipe = dir.file("pijp");
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(CanOpenFile(pipe));
}

TEST(RunProgram, ExecuteFileAndWaitRunsToTheEnd) {
    TempDir dir;
    int idle = 0;
    // The hook refers to the local counter and is therefore removed again before the test ends; a
    // later call would use a variable that no longer exists.
    os::SetIdleHook([&idle] { ++idle; });
    ui::Headless().reset();
    // The quoted part reaches the shell as one argument. The short sleep keeps the program running
    // long enough for the idle hook to be called, and the relative out.txt ends up in the given
    // working folder.
    ExecuteFileAndWait("/bin/sh", "-c \"sleep 0.1; echo klaar > out.txt\"", dir.path().string());
    os::SetIdleHook({});
    // Read without waiting: the text can only be there if the call returned after the program had
    // finished.
    EXPECT_EQ(readFile(dir.path() / "out.txt"), "klaar\n");
    EXPECT_GT(idle, 0);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST(RunProgram, ExecuteFileAndWaitReportsAStartFailure) {
    ui::Headless().reset();
    ExecuteFileAndWait("/nonexistent/IDTFConverter", "-input x.idtf", "");
    // ASSERT stops the test here if there is no message, before lastMessage is dereferenced.
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Fout opgetreden bij het starten van /nonexistent/IDTFConverter");
}

TEST(RunProgram, ExecuteFileStartsProgramsAndOpensDocuments) {
    TempDir dir;
    const fs::path script = dir.path() / "prog.sh";
    writeFile(script, "#!/bin/sh\nprintf '%s|' \"$@\" > args.txt\n", true);
    // The script writes a bar after every argument, so "a|b c|" proves that the quotes held "b c"
    // together. A result above 32 means success, as with ShellExecute on Windows.
    EXPECT_GT(ExecuteFile(script.string(), "a \"b c\"", dir.path().string(), SW_SHOW), 32);
    // ExecuteFile returns without waiting for the program, so the test has to wait for its output.
    ASSERT_TRUE(waitForFile(dir.path() / "args.txt"));
    EXPECT_EQ(readFile(dir.path() / "args.txt"), "a|b c|");

    FakeOpener opener;
    const fs::path doc = dir.path() / "rapport.pdf";
    // This file is not executable, so it goes to the desktop's opener instead of being started.
    writeFile(doc, "%PDF");
    EXPECT_GT(ExecuteFile(doc.string(), "", "", SW_SHOW), 32);
    ASSERT_TRUE(waitForFile(opener.record));
    EXPECT_EQ(readFile(opener.record), doc.string());

    // Without this the wait below would end at once on the record of the previous document.
    fs::remove(opener.record);
    EXPECT_GT(ExecuteFile("https://example.org/videos", "", "", SW_SHOW), 32);
    ASSERT_TRUE(waitForFile(opener.record));
    EXPECT_EQ(readFile(opener.record), "https://example.org/videos");

    EXPECT_LE(ExecuteFile(dir.file("missing.pdf"), "", "", SW_SHOW), 32);
}

// The program folder holds the real guide (its own test opens it): this one works in a folder of its own.
TEST(RunProgram, OpenHelpPdfOpensTheFoldersHelpFile) {
    FakeOpener opener;
    TempDir folder;
    const std::string help = folder.file("helpfilequorvane.pdf");
    writeFile(help, "%PDF");
    OpenHelpPdfIn(folder.path().string());
    // The outcome is kept and checked only after the help file has been removed, so the removal
    // also happens when the opener never ran.
    const bool opened = waitForFile(opener.record);
    fs::remove(help);
    ASSERT_TRUE(opened);
    EXPECT_EQ(readFile(opener.record), help);
    // Without the file nothing is opened and nothing is reported.
    fs::remove(opener.record);
    ui::Headless().reset();
    OpenHelpPdfIn(folder.path().string());
    // That nothing happens cannot be waited for, so a fixed tenth of a second gives a wrongly
    // started opener time to write its record.
    usleep(100000);
    EXPECT_FALSE(fs::exists(opener.record));
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

// A desktop without an opener: the help file and the report say that no program was found and where the file is.
TEST(RunProgram, ADocumentWithoutAnOpenerNamesItsFolder) {
    TempDir noOpener;
    TempDir folder;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // PATH now consists of one empty folder, so no opener can be found.
    setenv("PATH", noOpener.path().c_str(), 1);
    writeFile(folder.path() / "helpfilequorvane.pdf", "%PDF");
    writeFile(folder.path() / "rapport.pdf", "%PDF");
    const std::string map = folder.path().string() + "/";
    ui::Headless().reset();
    OpenHelpPdfIn(folder.path().string());
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Er is geen programma gevonden om helpfilequorvane.pdf te tonen.\n\nHet bestand staat in de map " + map);
    const int result = ShowDocument(folder.file("rapport.pdf"));
    // PATH is put back before the result is checked; the message has been stored by then.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(result, ExecuteNoAssociation);
    // The messages were not reset in between, so the count includes the one about the help file.
    ASSERT_EQ(ui::Headless().messageCount(), 2);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Er is geen programma gevonden om rapport.pdf te tonen.\n\nHet bestand staat in de map " + map);
}
