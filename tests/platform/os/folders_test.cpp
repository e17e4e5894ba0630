// The application-data, configuration, temporary and program folders.
#include "platform/os/folders.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace qv::os;

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
struct EnvVar {
    std::string name;
    bool had;
    std::string old;
    // A null value clears the variable, while an empty string sets it to empty; the tests below
    // use both cases. The old value is copied into a string before the change, because the pointer
    // from getenv need not stay valid after setenv or unsetenv.
    EnvVar(const char* n, const char* value) : name(n), had(std::getenv(n) != nullptr) {
        if (had) old = std::getenv(n);
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    // The flag keeps a variable that was absent apart from one that was set but empty: the first
    // is unset again, the second gets its empty text back.
    ~EnvVar() {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

} // namespace

TEST(PathHelpers, AppDataFolderFollowsXdgDataHome) {
    {
        EnvVar xdg("XDG_DATA_HOME", "/srv/data/");
        EXPECT_EQ(appDataFolder(), "/srv/data");
    }
    {
        // An empty XDG_DATA_HOME counts as not given, so the folder is built from HOME.
        EnvVar xdg("XDG_DATA_HOME", "");
        EnvVar home("HOME", "/home/piet");
        EXPECT_EQ(appDataFolder(), "/home/piet/.local/share");
    }
}

TEST(PathHelpers, ConfigFolderFollowsXdgConfigHome) {
    {
        EnvVar xdg("XDG_CONFIG_HOME", "/srv/conf/");
        EXPECT_EQ(configFolder(), "/srv/conf");
    }
    {
        EnvVar xdg("XDG_CONFIG_HOME", nullptr);
        EnvVar home("HOME", "/home/piet");
        EXPECT_EQ(configFolder(), "/home/piet/.config");
    }
}

TEST(PathHelpers, TempFolderFollowsTmpdir) {
    {
        EnvVar tmp("TMPDIR", "/var/tmp/x/");
        EXPECT_EQ(tempFolder(), "/var/tmp/x");
    }
    {
        EnvVar tmp("TMPDIR", nullptr);
        EXPECT_EQ(tempFolder(), "/tmp");
    }
}

TEST(PathHelpers, ProgramFolderHoldsTheRunningTest) {
    const std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    // The name of the test executable is fixed here, so renaming that build target makes this
    // check fail.
    EXPECT_TRUE(std::filesystem::exists(folder + "/test_platform_os"));
}
