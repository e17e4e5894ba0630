// Tests of the checksummed line input and output of the model file and of its code-page text files.
#include "model/checkedlines.h"

#include "common/tempdir.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class CheckedLines : public ::testing::Test {
protected:
    void SetUp() override { qv::crctekst.clear(); }
    void TearDown() override { qv::TextFileOut::SetFailAfterBytes(-1); }
    std::string Bytes(const std::string& path) { return *qv::os::ReadFileBytes(path); }
    int FilesInDir() { return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }

    qvtest::TempDir temp_{"qv_checked"};
    const std::string dir_ = temp_.path().string();
};

TEST_F(CheckedLines, ChecksumOfKnownTexts) {
    // Reference values: CRC-32 of the bytes with the register started at 0 and no final complement
    // (python3: ~zlib.crc32(data, 0xFFFFFFFF) & 0xFFFFFFFF).
    const struct {
        std::string text;
        const char* crc;
    } cases[] = {
        {"", "00000000"},         {"abc", "ca6598d0"}, {"versie:V7.6", "7baa2282"}, {std::string(501, 'x'), "f26a3139"},
        {"\xC3\xAB", "37d83bf0"}, // "ë", U+00EB
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::CrcHexText(c.text), c.crc) << c.text.substr(0, 20);
}

TEST_F(CheckedLines, OnlyTheLowByteOfACharacterCounts) {
    EXPECT_EQ(qv::CrcHexText("\xC5\x81"), qv::CrcHexText("A"));            // U+0141 and U+0041
    EXPECT_EQ(qv::CrcHexText("\xE2\x82\xAC"), qv::CrcHexText("\xC2\xAC")); // U+20AC and U+00AC
    EXPECT_EQ(qv::CrcHexText("\xE2\x82\xAC"), "df60efc3");                 // the low byte 0xAC
    EXPECT_NE(qv::CrcHexText("A"), qv::CrcHexText("B"));
}

TEST_F(CheckedLines, FoldsWhenLongerThan500Characters) {
    qv::AppendCheckText(std::string(499, 'a'));
    qv::AppendCheckText("b");
    EXPECT_EQ(qv::crctekst.size(), 500u);
    const std::string full = qv::crctekst + "c";
    qv::AppendCheckText("c");
    EXPECT_EQ(qv::crctekst, qv::CrcHexText(full));

    // Characters count, not bytes: 300 "ë" are 600 bytes but 300 characters.
    qv::crctekst.clear();
    std::string e;
    for (int i = 0; i < 300; ++i)
        e += "\xC3\xAB";
    qv::AppendCheckText(e);
    EXPECT_EQ(qv::crctekst, e);
}

TEST_F(CheckedLines, WrittenLinesChainIntoTheCheckText) {
    const std::string path = dir_ + "/a.txt";
    {
        qv::TextFileOut f(path);
        qv::WriteLineChecked(f, "Caf\xC3\xA9 ");
        qv::WriteIntChecked(f, -42);
        f.Commit();
    }
    EXPECT_EQ(qv::CrcHexText(qv::crctekst), qv::CrcHexText("Caf\xC3\xA9 -42"));
    EXPECT_EQ(Bytes(path), "Caf\xE9 \r\n-42\r\n");
    EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(CheckedLines, FileNameOfTheLongestLengthCanBeWritten) {
    // 255 bytes is the longest name a folder entry may have; the new file beside it must still fit.
    const std::string path = dir_ + "/" + std::string(251, 'n') + ".npr";
    {
        qv::TextFileOut f(path);
        f.WriteLine("x");
        f.Commit();
    }
    EXPECT_EQ(Bytes(path), "x\r\n");
    EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(CheckedLines, CheckCoversTheTextAsTheFileHoldsIt) {
    // "Ω" is outside the code page and written as "?"; a line break inside a text is written as a blank.
    const std::string path = dir_ + "/b.txt";
    {
        qv::TextFileOut f(path);
        qv::WriteLineChecked(f, "\xCE\xA9-\xE2\x82\xAC");
        qv::WriteLineChecked(f, "x\r\ny");
        f.Commit();
    }
    const std::string written = qv::crctekst;
    EXPECT_EQ(written, "?-\xE2\x82\xAC"
                       "x  y");
    EXPECT_EQ(Bytes(path), "?-\x80\r\nx  y\r\n");

    qv::crctekst.clear();
    qv::TextFileIn in(path);
    std::string s;
    qv::ReadLineChecked(in, s);
    qv::ReadLineChecked(in, s);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(qv::crctekst, written);
}

TEST_F(CheckedLines, ReadsNumbers) {
    qv::os::ScopedDecimalSeparator comma(',');
    qv::TextFileIn in(std::vector<std::string>{"", "17", "202.5", "202,5", "", "1 2", "x"});
    int n = -1;
    double x = -1;
    qv::ReadIntChecked(in, n);
    EXPECT_EQ(n, 0);
    qv::ReadIntChecked(in, n);
    EXPECT_EQ(n, 17);
    qv::ReadFloatChecked(in, x);
    EXPECT_DOUBLE_EQ(x, 202.5);
    qv::ReadFloatChecked(in, x);
    EXPECT_DOUBLE_EQ(x, 202.5);
    qv::ReadFloatChecked(in, x);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_THROW(qv::ReadIntChecked(in, n), qv::EConvertError);
    EXPECT_THROW(qv::ReadFloatChecked(in, x), qv::EConvertError);
    EXPECT_EQ(qv::crctekst, "17202.5202,51 2x");
    // Past the end: empty lines.
    EXPECT_TRUE(in.Eof());
    qv::ReadIntChecked(in, n);
    EXPECT_EQ(n, 0);
}

TEST_F(CheckedLines, FailedWriteLeavesThePreviousFile) {
    const std::string path = dir_ + "/keep.txt";
    ASSERT_TRUE(qv::os::WriteFileBytes(path, "old\r\n"));

    qv::TextFileOut::SetFailAfterBytes(10);
    {
        qv::TextFileOut f(path);
        f.WriteLine("a much longer line than ten bytes");
        EXPECT_THROW(f.Commit(), qv::EInOutError);
    }
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(FilesInDir(), 1); // no temporary file left

    // An abandoned file (the writer gave up half-way) does not replace the target either.
    qv::TextFileOut::SetFailAfterBytes(-1);
    {
        qv::TextFileOut f(path);
        f.WriteLine("new");
    }
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(FilesInDir(), 1);

    EXPECT_THROW(qv::TextFileOut(dir_ + "/missing/x.txt"), qv::EInOutError);
    EXPECT_THROW(qv::TextFileOut(path + "/x.txt"), qv::EInOutError);
    EXPECT_THROW(qv::TextFileIn(dir_ + "/missing.txt"), qv::EInOutError);
}

} // namespace
