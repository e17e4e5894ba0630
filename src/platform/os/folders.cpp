// The user's application-data and configuration folders, the temporary folder and the folder of the running program.
#include "platform/os/folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace qv::os {

namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // No HOME: the password database knows the user's home.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// $name when it is set and not empty, else the home folder with `below` after it.
std::string xdgFolder(const char* name, const char* below) {
    const char* xdg = std::getenv(name);
    if (xdg && *xdg) return withoutTrailingSlash(xdg);
    std::string home = withoutTrailingSlash(homeFolder());
    if (home == "/") home.clear();
    return home + below;
}

} // namespace

std::string appDataFolder() {
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string tempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp) return withoutTrailingSlash(tmp);
    return "/tmp";
}

std::string programFolder() {
    std::vector<char> buf(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buf.size()) {
            std::string exe(buf.data(), static_cast<size_t>(n));
            const size_t slash = exe.rfind('/');
            if (slash == std::string::npos) return {};
            return slash == 0 ? std::string("/") : exe.substr(0, slash);
        }
        buf.resize(buf.size() * 2);
    }
}

} // namespace qv::os
