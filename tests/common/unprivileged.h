// Under root, the file rights of an unprivileged user for the calling thread, so that folder and file permissions
// apply in tests of failed writes; does nothing for other users, whom the permissions already bind.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace qvtest {

class WithoutRootRights {
public:
    explicit WithoutRootRights(bool wanted = true) {
        if (!wanted || ::geteuid() != 0) return;
        active_ = true;
        ::setfsgid(65534);
        ::setfsuid(65534);
    }
    ~WithoutRootRights() {
        if (!active_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

private:
    bool active_ = false;
};

} // namespace qvtest
