// The safe writer that replaces a file through a new file beside it: symbolic links, permissions, files that may
// not be written and the longest file names.
#include "common/tempdir.h"
#include "common/unprivileged.h"
#include "platform/os/textfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using namespace qv::os;
namespace fs = std::filesystem;

using qvtest::WithoutRootRights;

TEST(SafeFileWrite, LinksRightsAndLongNames) {
    using fs::perms;
    const perms rwxr = perms::owner_all | perms::group_read; // a mode the default for new files never gives
    const perms rw = perms::owner_read | perms::owner_write;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const struct {
        const char* name;
        std::string link;   // written through this symbolic link to the target, when given
        std::string target; // holds "oud" with the mode before the write
        perms mode;
        bool unprivileged; // written with the file rights of an unprivileged user
        bool ok;
    } cases[] = {
        {"replaced file keeps its permissions", "", "plan.txt", rwxr, false, true},
        {"symbolic link is followed and stays a link", "link.txt", "doel.txt", rw, false, true},
        {"file name of 255 bytes", "", std::string(255, 'n'), rw, false, true},
        // Last: it is skipped where the permissions do not apply to the unprivileged user.
        {"file that may not be written is refused", "", "alleenlezen.txt", readOnly, true, false},
    };
    qvtest::TempDir dir;
    fs::permissions(dir.path(), perms::owner_all | perms::others_exec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir.path() / std::to_string(&c - cases);
        fs::create_directory(folder);
        fs::permissions(folder, perms::all);
        const std::string target = (folder / c.target).string();
        std::ofstream(target) << "oud";
        fs::permissions(target, c.mode);
        std::string path = target;
        if (!c.link.empty()) {
            path = (folder / c.link).string();
            fs::create_symlink(c.target, path);
        }

        std::string error;
        bool written = false;
        {
            WithoutRootRights rights(c.unprivileged);
            if (c.unprivileged && std::ofstream(target, std::ios::app))
                GTEST_SKIP() << "the permissions do not apply to this user";
            written = WriteFileBytes(path, "nieuw", &error);
        }
        EXPECT_EQ(written, c.ok) << error;
        EXPECT_EQ(error.empty(), c.ok) << error;
        EXPECT_EQ(ReadFileBytes(target).value_or("?"), c.ok ? "nieuw" : "oud");
        EXPECT_EQ(static_cast<unsigned>(fs::status(target).permissions()), static_cast<unsigned>(c.mode));
        if (!c.link.empty()) {
            EXPECT_TRUE(fs::is_symlink(path));
            std::error_code ec;
            EXPECT_EQ(fs::read_symlink(path, ec), c.target);
        }
        // No temporary file is left beside the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), c.link.empty() ? 1 : 2);
    }
}

// A save killed between writing and renaming leaves its temporary file; the next save of the same target removes
// it, and leaves alone what may still be written or belongs to another file.
TEST(SafeFileWrite, TheNextSaveRemovesWhatAKilledSaveLeftBehind) {
    qvtest::TempDir dir;
    const std::string target = dir.file("plan.txt");
    std::ofstream(target) << "oud";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacementFile file;
        const bool ok = file.open(target) && file.write("half");
        ::_exit(ok ? 0 : 1); // ends the process as a kill does: no destructor, no rename
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string killed;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("plan.txt.tmp" + std::to_string(child) + "_", 0) == 0)
            killed = e.path().string();
    ASSERT_FALSE(killed.empty());

    const std::string dead = std::to_string(child);
    const std::vector<std::string> kept = {
        target + ".tmp" + std::to_string(::getpid()) + "_77", // this process's own, perhaps being written
        target + ".tmp" + std::to_string(::getppid()) + "_3", // a process that still runs
        dir.file("ander.txt.tmp" + dead + "_0"),              // another target's
        target + ".tmp" + dead + "_0x",                       // no name the writer gives
        target + ".tmp" + dead,
    };
    for (const std::string& f : kept)
        std::ofstream(f) << "x";
    const std::string second = target + ".tmp" + dead + "_12";
    std::ofstream(second) << "x";

    ASSERT_TRUE(WriteFileBytes(target, "nieuw"));
    EXPECT_EQ(ReadFileBytes(target).value_or("?"), "nieuw");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_FALSE(fs::exists(second));
    for (const std::string& f : kept)
        EXPECT_TRUE(fs::exists(f)) << f;
}

} // namespace
