// Windows-1252 <-> UTF-8 and the code-page text files with CR LF line ends.
#include "common/tempdir.h"
#include "platform/os/codepage.h"
#include "platform/os/textfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qv::os;
namespace fs = std::filesystem;
using qvtest::TempDir;

TEST(CodePage, Cp1252RoundTripOfDutchAndSymbols) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"\xC3\xAB", "\xEB"},                           // ë
        {"\xE2\x82\xAC", "\x80"},                       // €
        {"\xC2\xB2", "\xB2"},                           // ²
        {"m\xC2\xB2 \xE2\x80\x93 ok", "m\xB2 \x96 ok"}, // m² – ok
        {"\xC2\x81", "\x81"},                           // an undefined byte survives as U+0081
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(CodePage, Cp1252MarksWhatItCannotHold) {
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"
                           "a"),
              "?a");                                  // a Chinese character
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x94\xA5"), "?"); // one character beyond the BMP: one "?"
    EXPECT_EQ(Utf8ToCp1252("a\xC3"
                           "b"),
              "a?b");                             // a cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xEF\xBF\xBD"), "?"); // U+FFFD itself
    EXPECT_EQ(Utf8ToCp1252("\xE2\x89\xA4"), "?"); // ≤
}

TEST(CodePage, TextLinesAreWrittenWithCrLfInTheCodePage) {
    const std::vector<std::string> lines = {"eerste",
                                            "tw\xC3\xAB"
                                            "e \xE2\x82\xAC",
                                            "", "m\xC2\xB2"};
    EXPECT_EQ(EncodeTextLines(lines), std::string("eerste\r\ntw\xEB"
                                                  "e \x80\r\n\r\nm\xB2\r\n"));

    TempDir dir;
    const std::string file = (dir.path() / "t.txt").string();
    std::string error;
    ASSERT_TRUE(WriteTextLines(file, lines, &error)) << error;
    EXPECT_EQ(*ReadFileBytes(file), EncodeTextLines(lines));
    auto back = ReadTextLines(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, lines);
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(CodePage, TextLinesAcceptEveryLineEnd) {
    EXPECT_EQ(DecodeTextLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(DecodeTextLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(DecodeTextLines("a\rb\r\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(DecodeTextLines(""), std::vector<std::string>{});
    EXPECT_EQ(DecodeTextLines("\xEB"), std::vector<std::string>{"\xC3\xAB"});
}

TEST(CodePage, FailedWriteLeavesThePreviousFile) {
    TempDir dir;
    const std::string file = (dir.path() / "keep.txt").string();
    ASSERT_TRUE(WriteTextLines(file, {"oud"}));
    std::string error;
    // A path through a regular file cannot be written, not even by root.
    EXPECT_FALSE(WriteTextLines(file + "/sub.txt", {"nieuw"}, &error));
    EXPECT_FALSE(error.empty());
    // A folder as the target cannot be replaced.
    fs::create_directory(dir.path() / "map");
    EXPECT_FALSE(WriteTextLines((dir.path() / "map").string(), {"nieuw"}));
    EXPECT_TRUE(fs::is_directory(dir.path() / "map"));
    EXPECT_EQ(*ReadTextLines(file), std::vector<std::string>{"oud"});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(CodePage, ReadingAMissingFileOrAFolderFails) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(ReadTextLines((dir.path() / "nothere.txt").string(), &error));
    EXPECT_NE(error.find("nothere.txt"), std::string::npos);
    EXPECT_FALSE(ReadTextLines(dir.path().string()));
    // Only regular files are read: a named pipe without a writer or an endless device fails at once.
    const std::string pipe = (dir.path() / "pijp").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ReadTextLines(pipe, &error));
    EXPECT_NE(error.find("pijp"), std::string::npos);
    EXPECT_FALSE(ReadFileBytes("/dev/zero"));
}
