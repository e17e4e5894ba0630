// Starting other programs: run one and wait for its exit code while the user interface keeps being served, or
// hand a document or address to the desktop's opener without waiting. No shell is involved anywhere.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qv::os {

// Called repeatedly while RunProgram waits for its child (the window layer installs its message pump here).
// An empty function removes the hook. The hook runs on the thread that called RunProgram.
void SetIdleHook(std::function<void()> hook);

// Asked while RunProgram waits: when it returns true (the application is terminating), the wait ends early and
// the child is left running; it is reaped in the background. An empty function removes the query.
void SetStopWaitingQuery(std::function<bool()> query);

struct RunResult {
    bool started = false;  // the program could be started
    bool finished = false; // the program ended while we waited (false when the wait was given up)
    int exitCode = -1;     // its exit status (0..255), or 128 + signal number when a signal ended it
    std::string error;     // why the start failed, for messages and logs
};

// Runs argv[0] (a path; without a "/" it is looked up in $PATH) with the arguments argv[1..] in the working
// folder `folder` (empty: the current one) and waits until it ends, calling the idle hook about every 10 ms.
// When the stop-waiting query says so, the wait ends early.
// With `output`, the child reads its standard input from /dev/null and what it writes to standard output and
// standard error is collected into *output, in the order written (only the last kRunOutputLimit bytes are kept);
// without it the child shares this process's standard files.
RunResult RunProgram(const std::vector<std::string>& argv, const std::string& folder = {},
                     std::string* output = nullptr);

// How much of a child's output RunProgram keeps: the last 64 KiB.
inline constexpr std::size_t kRunOutputLimit = 64 * 1024;

// Starts argv without waiting; the child is reaped in the background so that no zombie remains.
// Returns false (with `error` filled when given) when the program could not be started.
bool StartDetached(const std::vector<std::string>& argv, const std::string& folder = {}, std::string* error = nullptr);

// Opens a document, folder or web address with the desktop's opener (xdg-open), without waiting.
// Returns false when the opener could not be started.
bool OpenWithDesktop(const std::string& target, std::string* error = nullptr);

// Splits a parameter text into arguments: blanks and tabs separate them, double quotes group blanks into one
// argument (the quotes themselves are dropped). No other character is special.
std::vector<std::string> SplitParameters(const std::string& params);

} // namespace qv::os
