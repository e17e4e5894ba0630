// The recent-files list kept in an INI file section and in the per-user store of registry keys, with its value
// names' prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/mru.h"
#include "platform/os/inifile.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using qv::TMRUFiles;
using Lijst = std::vector<std::string>;

std::string ReadAllStores(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecentFilesStores : public ::testing::Test {
protected:
    void SetUp() override {
        qv::ui::Application::Reset();
        // The registry's stand-in lives in the configuration folder: the test's own.
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) oudeConfig_ = c;
        ::setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
        mru.SetMaxEntries(30);
    }
    void TearDown() override {
        if (oudeConfig_)
            ::setenv("XDG_CONFIG_HOME", oudeConfig_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        qv::ui::Application::Reset();
    }
    void Zet(const Lijst& files) {
        mru.LoadFromFile(dir.file("geen.txt"));
        for (auto it = files.rbegin(); it != files.rend(); ++it)
            mru.Add(*it);
        ASSERT_EQ(mru.Files(), files);
    }

    TempDir dir{"qv_mru_stores"};
    TempDir config_{"qv_mru_config"};
    std::optional<std::string> oudeConfig_;
    TMRUFiles mru;
};

// Loading stops at the first empty value and at MaxEntries, skips a value already listed (a path differing only in
// case is another file); saving replaces the section and leaves the file's other sections alone.
TEST_F(RecentFilesStores, IniSectionWithPrefix) {
    EXPECT_EQ(mru.Prefix(), "File");
    mru.SetPrefix("Item");
    const std::string ini = dir.file("quorvane.ini");
    std::ofstream(ini, std::ios::binary) << "; eigen\r\n[Ander]\r\nItem1=/blijft.npr\r\n\r\n[Recent]\r\n"
                                            "Item1=/p/a.npr\r\nitem2 = /p/b.npr\r\nItem3=/p/a.npr\r\nItem4=/p/A.npr\r\n"
                                            "Item5=\r\nItem6=/p/z.npr\r\n";
    ASSERT_TRUE(mru.LoadFromIni(ini, "recent"));
    EXPECT_EQ(mru.Files(), (Lijst{"/p/a.npr", "/p/b.npr", "/p/A.npr"}));
    mru.SetMaxEntries(2);
    ASSERT_TRUE(mru.LoadFromIni(ini, "Recent"));
    EXPECT_EQ(mru.Files(), (Lijst{"/p/a.npr", "/p/b.npr"}));
    mru.SetMaxEntries(30);

    Zet({"/q/met blanco ", "/q/b.npr"});
    ASSERT_TRUE(mru.SaveToIni(ini, "Recent"));
    qv::os::IniFile gelezen;
    ASSERT_TRUE(gelezen.load(ini));
    EXPECT_EQ(gelezen.readString("Ander", "Item1"), "/blijft.npr");
    EXPECT_EQ(gelezen.readString("Recent", "Item3"), std::nullopt);
    EXPECT_EQ(gelezen.lines().front(), "; eigen");
    TMRUFiles terug;
    terug.SetMaxEntries(30);
    terug.SetPrefix("Item");
    ASSERT_TRUE(terug.LoadFromIni(ini, "Recent"));
    EXPECT_EQ(terug.Files(), (Lijst{"/q/met blanco ", "/q/b.npr"}));
}

// The registry's stand-in: one INI file per key under the configuration folder. Loading reads every value up to
// MaxEntries, passing over missing and empty ones and those already listed; saving makes the key anew.
TEST_F(RecentFilesStores, RegistryKeyInTheConfigurationFolder) {
    mru.SetPrefix("Rec");
    const std::string key = "Software\\Quorvane\\Recent";
    const std::string bestand = config_.file("quorvane/registry/Software/Quorvane/Recent.ini");
    Zet({"/p/1.npr", "/p/2.npr", "/p/3.npr"});
    ASSERT_TRUE(mru.SaveToRegistry(key));
    Zet({"/p/4.npr"});
    ASSERT_TRUE(mru.SaveToRegistry(key));
    EXPECT_EQ(ReadAllStores(bestand), "[Software\\Quorvane\\Recent]\nRec1=/p/4.npr\n");

    std::ofstream(bestand, std::ios::binary) << "[Software\\Quorvane\\Recent]\nRec1=/p/x.npr\nRec2=\nRec4=/p/y.npr\n"
                                                "Rec5=/p/x.npr\nRec6=/p/X.npr\nFile7=/p/ander.npr\n";
    ASSERT_TRUE(mru.LoadFromRegistry(key));
    EXPECT_EQ(mru.Files(), (Lijst{"/p/x.npr", "/p/y.npr", "/p/X.npr"}));

    // A key that was never written gives an empty list; a key that would climb out of the store is refused.
    EXPECT_TRUE(mru.LoadFromRegistry("Software\\Quorvane\\Nergens"));
    EXPECT_TRUE(mru.Files().empty());
    mru.Add("/p/a.npr");
    EXPECT_FALSE(mru.SaveToRegistry("Software\\..\\..\\..\\buiten"));
    EXPECT_FALSE(std::filesystem::exists(config_.path().parent_path() / "buiten.ini"));
}

} // namespace
} // namespace qvtest
