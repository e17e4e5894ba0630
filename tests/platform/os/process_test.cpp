// Running programs and waiting for them, detached starts, parameter splitting.
#include "common/tempdir.h"
#include "platform/os/process.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace qv::os;
namespace fs = std::filesystem;
using qvtest::TempDir;

namespace {

// Zombie children of this process, from /proc.
int zombieChildren() {
    int count = 0;
    const std::string me = std::to_string(getpid());
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream stat(e.path() / "stat");
        std::string line;
        // Entries of /proc that are no process have no such line to read, and a process may end
        // between the listing and the opening; both are passed over.
        if (!stat || !std::getline(stat, line)) continue;
        // The command name stands in parentheses and may itself hold blanks or a ")". Searching
        // from the end finds the real close: in "12 (a) b) Z 7" the rest after it is "Z 7", the
        // state and the parent's id.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == me && state == "Z") ++count;
    }
    return count;
}

} // namespace

TEST(RunProgram, ReturnsTheExitCodeOfTheChild) {
    const RunResult r = RunProgram({"/bin/sh", "-c", "exit 3"});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(RunProgram({"sh", "-c", "exit 0"}).exitCode, 0); // looked up in PATH
    // A child ended by a signal has no exit code of its own and is reported as 128 plus the signal
    // number; SIGTERM is 15, so 143.
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "kill -TERM $$"}).exitCode, 128 + 15);
}

TEST(RunProgram, ServesTheIdleHookWhileWaiting) {
    int calls = 0;
    SetIdleHook([&calls] { ++calls; });
    const RunResult r = RunProgram({"/bin/sh", "-c", "sleep 0.2"});
    // The hook refers to the local counter, so it has to be cleared before this test returns; a
    // later wait would otherwise write to a variable that is gone.
    SetIdleHook({});
    EXPECT_TRUE(r.finished);
    EXPECT_GE(calls, 3);
}

TEST(RunProgram, RunsInTheGivenFolderWithArgumentsUntouched) {
    TempDir dir;
    // The "sh" after the script becomes $0, and the three arguments behind it become "$@". printf
    // repeats its format for each argument, so "a b|$HOME|*|" proves that nothing was split,
    // expanded or matched against file names on the way.
    const RunResult r =
        RunProgram({"/bin/sh", "-c", "pwd > out.txt; printf '%s|' \"$@\" >> out.txt", "sh", "a b", "$HOME", "*"},
                   dir.path().string());
    ASSERT_TRUE(r.finished);
    std::ifstream in(dir.path() / "out.txt");
    std::string pwd, args;
    std::getline(in, pwd);
    std::getline(in, args);
    // Both paths are resolved first, since the temporary folder may be reached through a symbolic
    // link and pwd may then print another spelling.
    EXPECT_EQ(fs::canonical(pwd), fs::canonical(dir.path()));
    EXPECT_EQ(args, "a b|$HOME|*|");
}

TEST(RunProgram, CollectsStandardOutputAndErrorInOrderWithInputFromNull) {
    // The text set beforehand shows that the output is replaced, not appended to.
    std::string output = "left over";
    const RunResult r =
        RunProgram({"/bin/sh", "-c", "echo one; echo two >&2; cat; printf 'three'; exit 4"}, {}, &output);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 4);
    // cat ends at once on /dev/null instead of waiting for a terminal.
    EXPECT_EQ(output, "one\ntwo\nthree");
}

TEST(RunProgram, KeepsTheLastPartOfALongOutput) {
    // More than the limit, in one burst the pipe cannot hold: the child must not block on it.
    std::string output;
    const RunResult r = RunProgram({"/bin/sh", "-c", "head -c 300000 /dev/zero | tr '\\0' a; printf END"}, {}, &output);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    // This has to be an ASSERT: with a shorter output the substr below could start beyond the end
    // and throw.
    ASSERT_EQ(output.size(), kRunOutputLimit);
    EXPECT_EQ(output.substr(output.size() - 4), "aEND");
    // The first character that is no "a" is the E of END, so what was kept is one unbroken tail of
    // the 300003 bytes.
    EXPECT_EQ(output.find_first_not_of('a'), output.size() - 3);
}

TEST(RunProgram, ReportsAProgramThatCannotStart) {
    const RunResult r = RunProgram({"/nonexistent/converter", "x"});
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(RunProgram({}).started);
    TempDir dir;
    EXPECT_FALSE(RunProgram({"/bin/true"}, (dir.path() / "missing").string()).started);
}

// The wait ends before the program does: it is not reported finished.
TEST(RunProgram, StopsWaitingWhenTheApplicationTerminates) {
    // The query says yes from the start, so the wait is given up while the child still sleeps. It
    // is cleared afterwards, or later RunProgram calls would stop waiting too.
    SetStopWaitingQuery([] { return true; });
    const RunResult r = RunProgram({"/bin/sh", "-c", "sleep 5"});
    SetStopWaitingQuery({});
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
}

TEST(RunProgram, DetachedChildrenLeaveNoZombie) {
    TempDir dir;
    const fs::path marker = dir.path() / "ran";
    ASSERT_TRUE(StartDetached({"/bin/sh", "-c", "touch ran"}, dir.path().string()));
    // A detached start hands back nothing to wait on, so the test polls every 10 ms until the
    // marker exists and no zombie is left. The deadline turns a hang into a failed check.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((!fs::exists(marker) || zombieChildren() > 0) && std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_EQ(zombieChildren(), 0);
    std::string error;
    EXPECT_FALSE(StartDetached({"/nonexistent/viewer"}, {}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(RunProgram, SplitParametersGroupsQuotedBlanks) {
    struct Case {
        const char* params;
        std::vector<std::string> args;
    };
    // Quotes group blanks and then disappear, also in the middle of a word: a"b c"d is the one
    // argument "ab cd". An empty pair gives one empty argument, whereas blanks alone give none.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"-o x.u3d  in.idtf", {"-o", "x.u3d", "in.idtf"}},
        {"\"C:/Project map/a b.tex\" -q", {"C:/Project map/a b.tex", "-q"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitParameters(c.params), c.args) << c.params;
}
