// Running other programs with posix_spawn: waiting with the idle hook served, or detached and reaped in the
// background; opening documents with the desktop's opener.
#include "platform/os/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace qv::os {

namespace {

std::mutex hookMutex;
std::function<void()> idleHook;
std::function<bool()> stopWaitingQuery;

int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Waits for the child on a thread of its own, so that it leaves no zombie behind.
void reapInBackground(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Starts argv; the child gets the default signal handling and an empty signal mask whatever this process uses.
// With `quietInput` its standard input is /dev/null; with `outputFd` >= 0 its standard output and standard error
// go to that descriptor. Returns 0 or the error number.
int spawn(const std::vector<std::string>& argv, const std::string& folder, bool quietInput, pid_t& pid,
          int outputFd = -1) {
    if (argv.empty() || argv[0].empty()) return ENOENT;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (quietInput) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    }
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const bool searchPath = argv[0].find('/') == std::string::npos;
    const int rc = searchPath ? ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ)
                              : ::posix_spawn(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// The pipe that collects a child's output: the child writes into writeEnd, we read the other end without blocking.
struct OutputPipe {
    int readEnd = -1;
    int writeEnd = -1;

    bool open() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return false;
        readEnd = fds[0];
        writeEnd = fds[1];
        ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);
        return true;
    }
    void closeWriteEnd() {
        if (writeEnd >= 0) ::close(writeEnd);
        writeEnd = -1;
    }
    // Appends what is waiting in the pipe to `out`, keeping its last kRunOutputLimit bytes. Once the child has
    // ended, everything it wrote is waiting (a grandchild that keeps the pipe open is not waited for).
    void drain(std::string& out) {
        if (readEnd < 0) return;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(readEnd, buf, sizeof buf);
            if (n > 0) {
                out.append(buf, static_cast<std::size_t>(n));
                if (out.size() > kRunOutputLimit) out.erase(0, out.size() - kRunOutputLimit);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break; // end of file, or nothing more waiting
        }
    }
    ~OutputPipe() {
        closeWriteEnd();
        if (readEnd >= 0) ::close(readEnd);
    }
};

std::string spawnError(const std::vector<std::string>& argv, int err) {
    return "cannot start \"" + (argv.empty() ? std::string() : argv[0]) + "\": " + std::strerror(err);
}

} // namespace

void SetIdleHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(hookMutex);
    idleHook = std::move(hook);
}

void SetStopWaitingQuery(std::function<bool()> query) {
    std::lock_guard<std::mutex> lock(hookMutex);
    stopWaitingQuery = std::move(query);
}

RunResult RunProgram(const std::vector<std::string>& argv, const std::string& folder, std::string* output) {
    RunResult result;
    pid_t pid = 0;
    OutputPipe pipe;
    if (output) {
        output->clear();
        if (!pipe.open()) {
            result.error = spawnError(argv, errno);
            return result;
        }
    }
    const int rc = spawn(argv, folder, output != nullptr, pid, pipe.writeEnd);
    pipe.closeWriteEnd();
    if (rc != 0) {
        result.error = spawnError(argv, rc);
        return result;
    }
    result.started = true;
    std::function<void()> hook;
    std::function<bool()> stopWaiting;
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        hook = idleHook;
        stopWaiting = stopWaitingQuery;
    }
    for (;;) {
        int status = 0;
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) {
            result.finished = true;
            result.exitCode = exitCodeOf(status);
            if (output) pipe.drain(*output);
            return result;
        }
        if (w < 0 && errno != EINTR) {
            // Someone else reaped the child (SIGCHLD ignored): it has ended, its code is unknown.
            result.finished = true;
            if (output) pipe.drain(*output);
            return result;
        }
        // Read as it comes, so that a child writing much never blocks on a full pipe.
        if (output) pipe.drain(*output);
        if (hook) hook();
        if (stopWaiting && stopWaiting()) {
            reapInBackground(pid);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool StartDetached(const std::vector<std::string>& argv, const std::string& folder, std::string* error) {
    pid_t pid = 0;
    const int rc = spawn(argv, folder, true, pid);
    if (rc != 0) {
        if (error) *error = spawnError(argv, rc);
        return false;
    }
    reapInBackground(pid);
    return true;
}

bool OpenWithDesktop(const std::string& target, std::string* error) {
    return StartDetached({"xdg-open", target}, {}, error);
}

std::vector<std::string> SplitParameters(const std::string& params) {
    std::vector<std::string> out;
    std::string current;
    bool inWord = false, quoted = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) out.push_back(std::move(current));
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord) out.push_back(std::move(current));
    return out;
}

} // namespace qv::os
