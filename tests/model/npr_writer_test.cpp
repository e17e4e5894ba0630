// Tests of the project file writer: the file byte for byte in both formats, the check line, the underlay lines and
// failed saves.
#include "model/nprwriter.h"

#include "app/createforms.h"
#include "common/tempdir.h"
#include "common/unprivileged.h"
#include "forms/bitmapfrm.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/nprreader.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace qv;
namespace fs = std::filesystem;

// The exact text both failed-save tests expect, down to the two dots at the end, so rewording the
// writer's message breaks them.
const std::string kMisluktNprWriter =
    "opslaan van het bestand is mislukt; waarschijnlijk geen rechten of bestand in gebruik..";

// Fills cells to the right from firstCol and leaves the other columns of the row as they are. A
// start of 1 therefore keeps whatever column 0 holds, and a short list leaves the tail of the row
// untouched.
void SetRowNprWriter(ui::StringGrid& grid, int row, int firstCol, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
        grid.setCell(firstCol + static_cast<int>(i), row, cells[i]);
}

// Builds one long cell text: 15 bytes of prefix, with a two-byte UTF-8 letter in it, plus 24 times
// 21 bytes gives 519 bytes. It takes the golden files past short cell lengths.
std::string LongRemark() {
    std::string s = "toelichting \xC3\xAB:";
    for (int i = 0; i < 24; ++i)
        s += " straling op de gevel";
    return s;
}

// The model lives in global forms and variables, so each test gets freshly created forms and a
// folder of its own. Globals such as noordhoek, nrfiguren and figuren are not reset here; a test
// that depends on them must set them itself.
class NprWriter : public ::testing::Test {
protected:
    // The data folder is redirected before the forms are created, so whatever looks up
    // XDG_DATA_HOME from then on gets the test folder instead of the user's own. The headless
    // state is reset last, so messages raised while creating the forms do not count.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        CreateForms();
        ui::Headless().reset();
    }
    // The failure hook is static and outlives the fixture. Switching it off here with -1 keeps a
    // test that ends early from making the saves of later tests fail.
    void TearDown() override {
        TextFileOut::SetFailAfterBytes(-1);
        DestroyForms();
    }

    // The small model of the golden files; cells typed with the locale's separator ",".
    void BuildModel() {
        Form1->Projectmemo.setLines({"Berekening brandoverslag", "Gevel ge\xC3\xABvalueerd"});
        Form1->Edit13.setText("Kantoor Zuidas");
        Form1->Edit14.setText("2024-017");
        Form1->Edit15.setText("Variant B");

        ui::StringGrid& g0 = Form1->StringGrid0;
        // Data starts at row 1, so a row count of 3 means two data rows. The same holds for the
        // other grids below.
        g0.setRowCount(3);
        SetRowNprWriter(g0, 1, 0,
                        {"1", "BR1", "R1", "Middenmidden", "0,5", "", "2", "", "NEN6068_2020", "12,3",
                         "conform NEN6068, zie rapport", "1050", "60", "3.500", "1.2", "24", LongRemark()});
        // This row stops at column 8, so its remaining cells are saved as the new form left them.
        // The code page test later puts its special characters in column 10 of this row.
        SetRowNprWriter(g0, 2, 0, {"2", "BR1", "R2", "Linksboven", "", "", "", "", "NEN6068_2016"});

        ui::StringGrid& g1 = inputform->StringGrid1;
        g1.setRowCount(2);
        SetRowNprWriter(g1, 1, 0, {"1", "R1", "1", "0,8", "2,4", "1,5", "nee", "G1", "BR1", "", ""});

        ui::StringGrid& g2 = inputform->StringGrid2;
        g2.setRowCount(3);
        SetRowNprWriter(g2, 1, 1, {"G1", "0", "0", "10", "0", "3", "90", "0", ""});
        SetRowNprWriter(g2, 2, 1, {"G2", "10", "0", "10", "8", "3", "90", "0", "0,3"});

        ui::StringGrid& g3 = inputform->StringGrid3;
        g3.setRowCount(2);
        SetRowNprWriter(g3, 1, 1, {"BR1", "10", "8", "3", "nee", "0", "brandruimte", "", "0", "", "G1 G2"});

        resultatenverouderd = true;
        noordhoek = 202.5;
        // Underlays are numbered from 1: with nrfiguren = 1 the only one in use is figuren[1].
        nrfiguren = 1;
        Tfiguur3D& f = figuren[1];
        f.bitmapnaam = dir_ + "/plattegrond.jpg";
        f.bitmap_xsize = 1024;
        f.bitmap_ysize = 768;
        f.bitmap_xscale = 0.05;
        f.bitmap_yscale = 0.05;
        f.nivo = 3;
        f.naam = "Begane grond";
        f.width = 51.2;
        f.height = 38.4;
        // The position has a positive, a zero and a negative value, so the golden files cover the
        // sign column of the number form in all three cases.
        f.pos = {1.5, 0.0, -2.25};
        f.hoek = 0.5;
        f.gevelnaam = "G1";
    }

    // An unreadable file gives a marker text instead of an empty string, so that it cannot be
    // mistaken for a file that exists but is empty.
    std::string Bytes(const std::string& path) {
        std::optional<std::string> b = os::ReadFileBytes(path);
        return b ? *b : std::string("<missing>");
    }
    // The gauge each time the writer lets the window process its messages.
    template <typename Fn> static std::vector<int> GaugeWhileWriting(Fn write) {
        // The callback records the gauge and queues itself again, so it is waiting each time the
        // writer processes messages. It refers to these locals by reference and must not stay
        // queued after the return. That is why recording is switched off and the queue is run once
        // more at the end: the last callback then returns without queueing itself.
        std::vector<int> seen;
        bool recording = true;
        std::function<void()> record = [&] {
            if (!recording) return;
            seen.push_back(Form1->Gauge1.progress());
            ui::Application::Queue(record);
        };
        ui::Application::Queue(record);
        write();
        recording = false;
        ui::Application::ProcessMessages();
        return seen;
    }
    // Counts the direct entries of the test folder, subfolders included but not their contents. A
    // temporary file left behind by a save shows up as one too many.
    int FilesInDir() { return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }

    // Must stay declared before dir_: members are initialised in order of declaration, and dir_
    // takes its value from temp_.
    qvtest::TempDir temp_{"qv_npr"};
    const std::string dir_ = temp_.path().string();
};

struct GoldenCase {
    const char* fixture;
    bool format2020;
};

// GoogleTest finds this function by argument lookup and uses it to show the parameter in its
// output; without it the struct would be printed as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.fixture;
}

class NprWriterGolden : public NprWriter, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(NprWriterGolden, WritesTheModelByteForByte) {
    // The grid cells hold numbers such as "0,5", so the comma has to be in force while the model
    // is saved. The previous separator returns at the end of the scope.
    os::ScopedDecimalSeparator comma(',');
    BuildModel();
    bestandgewijzigd = true;
    const std::string path = dir_ + "/model.npr";
    // The steps are parts of 9 with the fraction dropped: 5 of 9 is 55.6 and shows as 55, the
    // seventh and last is 77.8 and shows as 77. The gauge never reaches 100 here; it goes back to
    // 0 when the save is done.
    const std::vector<int> gauge = GaugeWhileWriting([&] { WriteInputFile(path, GetParam().format2020); });
    // A step after each data row of the four grids (2, 1, 2, 1) and after the underlay, out of the row counts of the
    // scenario, opening and facade grids and the underlays (3 + 2 + 3 + 1).
    EXPECT_EQ(gauge, (std::vector<int>{11, 22, 33, 44, 55, 66, 77}));

    EXPECT_EQ(Bytes(path), Bytes(std::string(QV_FIXTURES) + "/npr/" + GetParam().fixture));
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(Form1->Gauge1.progress(), 0);
    EXPECT_EQ(Form1->OpenDialog1.initialDir, dir_);
    EXPECT_EQ(Form1->SaveDialog1.initialDir, dir_);
    EXPECT_EQ(bitmapform->OpenPictureDialog1.initialDir, dir_);
    EXPECT_EQ(FilesInDir(), 1);
    // The file written heads the main window's hidden list of recent model files.
    EXPECT_EQ(Form1->ListBox2.items(), (std::vector<std::string>{path}));
}

// Test names may hold only letters, digits and underscores, so the suffix comes from the format
// flag and not from the fixture name, which has a dot in it.
INSTANTIATE_TEST_SUITE_P(Formats, NprWriterGolden,
                         ::testing::Values(GoldenCase{"model.npr", false}, GoldenCase{"model2020.npr", true}),
                         [](const auto& info) { return std::string(info.param.format2020 ? "f2020" : "normal"); });

TEST_F(NprWriter, CheckLineAgreesWithWhatTheFileHolds) {
    // "Ω" cannot be held by the code page: it is written as "?" and the check covers that "?".
    inputform->StringGrid2.setRowCount(2);
    SetRowNprWriter(inputform->StringGrid2, 1, 1, {"G\xCE\xA9", "0", "0", "10", "0", "3", "90", "0", ""});
    noordhoek = 180;
    const std::string path = dir_ + "/omega.npr";
    WriteInputFile(path, false);

    std::optional<std::vector<std::string>> lines = os::ReadTextLines(path);
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 3u);
    // Without underlays the check line is followed only by the count 0.
    EXPECT_EQ(lines->back(), "0");
    const std::string checkLine = (*lines)[lines->size() - 2];
    // ReadLineChecked gathers the lines it reads in the global crctekst, so leftovers from earlier
    // work must go first. The reader gets all but the last two lines, the check line and the
    // underlay count, since the check does not cover these.
    crctekst.clear();
    TextFileIn in(std::vector<std::string>(lines->begin(), lines->end() - 2));
    std::string s;
    bool sawQuestionMark = false;
    while (!in.Eof()) {
        ReadLineChecked(in, s);
        sawQuestionMark = sawQuestionMark || s == "G?";
    }
    EXPECT_TRUE(sawQuestionMark);
    EXPECT_EQ(CrcHexText(crctekst), checkLine);
    // The north angle is the last line the check covers, directly above the check line.
    EXPECT_EQ((*lines)[lines->size() - 3], "180");
}

TEST_F(NprWriter, UnderlayPictureElsewhereKeepsItsFullPath) {
    nrfiguren = 2;
    // The trailing space is expected to be gone from the file, and the "sub/.." of the second
    // picture to be resolved. That picture lies in the same folder as the saved file and is still
    // written with its full path.
    figuren[1].bitmapnaam = "/beelden/gevel noord.jpg ";
    figuren[2].bitmapnaam = dir_ + "/sub/../plan.png";
    const std::string path = dir_ + "/sub/../fig.npr";
    // The file system can follow "sub/.." only if sub exists.
    fs::create_directory(dir_ + "/sub");
    WriteInputFile(path, true);
    std::optional<std::vector<std::string>> lines = os::ReadTextLines(dir_ + "/fig.npr");
    ASSERT_TRUE(lines);
    // count, 2 x 13 lines, 2 facade names.
    ASSERT_GE(lines->size(), 29u);
    // Counting back from the end avoids depending on the length of the model part. The block is 1
    // + 2 x 13 + 2 = 29 lines, so the picture names stand 1 and 1 + 13 = 14 lines after the count.
    const size_t count = lines->size() - 29;
    EXPECT_EQ((*lines)[count], "2");
    EXPECT_EQ((*lines)[count + 1], "/beelden/gevel noord.jpg");
    EXPECT_EQ((*lines)[count + 14], dir_ + "/plan.png");
}

TEST_F(NprWriter, FailedSaveKeepsThePreviousFileAndTheChangedFlag) {
    BuildModel();
    const std::string previous = "versie:V7.6\r\nvorige inhoud\r\n";
    const std::string target = dir_ + "/model.npr";
    ASSERT_TRUE(os::WriteFileBytes(target, previous));
    // A folder under the name of a model file, as a target that cannot be replaced by a file.
    // Together with the previous file it makes the two entries counted after each case.
    fs::create_directory(dir_ + "/map.npr");

    // The first three cases fail on the path itself, with the hook off at -1. The last two fail
    // while writing, the final one a byte short of the golden file of the same model and format.
    const struct {
        const char* name;
        std::string path;
        long long failAfter;
    } cases[] = {
        {"missing folder", dir_ + "/bestaat-niet/model.npr", -1},
        {"path through a file", target + "/model.npr", -1},
        {"target is a folder", dir_ + "/map.npr", -1},
        {"write fails half-way", target, 100},
        {"write fails one byte before the end", target,
         static_cast<long long>(fs::file_size(std::string(QV_FIXTURES) + "/npr/model.npr")) - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Headless().reset();
        // Several cases share a folder, so a value left by the case before could pass unnoticed.
        // Starting from "/elders" proves that this save set the folders, even though it failed.
        Form1->OpenDialog1.initialDir = Form1->SaveDialog1.initialDir = "/elders";
        bitmapform->OpenPictureDialog1.initialDir = "/elders";
        TextFileOut::SetFailAfterBytes(c.failAfter);
        bestandgewijzigd = true;
        WriteInputFile(c.path, false);
        TextFileOut::SetFailAfterBytes(-1);

        // The dialogs start in the folder of the file the user tried to save.
        const std::string folder = fs::path(c.path).lexically_normal().parent_path().string();
        EXPECT_EQ(Form1->OpenDialog1.initialDir, folder);
        EXPECT_EQ(Form1->SaveDialog1.initialDir, folder);
        EXPECT_EQ(bitmapform->OpenPictureDialog1.initialDir, folder);

        EXPECT_TRUE(bestandgewijzigd);
        // Stops the test unless there is exactly one message, because the next line dereferences
        // the last one.
        ASSERT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_EQ(ui::Headless().lastMessage()->text, kMisluktNprWriter);
        EXPECT_EQ(Bytes(target), previous);
        EXPECT_TRUE(fs::is_directory(dir_ + "/map.npr"));
        EXPECT_EQ(FilesInDir(), 2); // the previous file and the folder; no temporary file left
        EXPECT_EQ(Form1->Gauge1.progress(), 0);
    }

    // The same model saves fine once the hook is off, replacing the previous file.
    ui::Headless().reset();
    WriteInputFile(target, false);
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_NE(Bytes(target), previous);
}

using qvtest::WithoutRootRights;

TEST_F(NprWriter, SaveWithoutWriteRightsKeepsThePreviousFile) {
    using fs::perms;
    const perms readExec = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                           perms::others_read | perms::others_exec;
    const perms readWrite = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write |
                            perms::others_read | perms::others_write;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    // In the second case the folder is writable, and on POSIX that is enough to replace a
    // read-only file by renaming another over it. The save is expected to fail all the same, so
    // the writer has to respect the rights of the file itself.
    const struct {
        const char* name;
        perms folder;
        perms file;
        const char* probe; // what may not be written
    } cases[] = {
        {"folder that cannot be written", readExec, readWrite, "probe"},
        {"file that cannot be written", perms::all, readOnly, "model.npr"},
    };
    BuildModel();
    // Group and others need read and search rights here to reach the case folders once the root
    // rights are dropped.
    fs::permissions(dir_, readExec | perms::owner_write);
    const std::string previous = "versie:V7.6\r\nvorige inhoud\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = temp_.file(c.name);
        const std::string target = folder + "/model.npr";
        fs::create_directory(folder);
        ASSERT_TRUE(os::WriteFileBytes(target, previous));
        // The rights are narrowed only after the file is in place, since nothing can be created in
        // a folder without write permission.
        fs::permissions(target, c.file);
        fs::permissions(folder, c.folder);
        // Gives the owner full rights again when the case ends, also on a skip or a failed
        // assertion; otherwise the temporary folder could not be emptied. It is declared outside
        // the unprivileged block, so it runs after that block has ended.
        struct Restore {
            std::string folder;
            ~Restore() { fs::permissions(folder, fs::perms::owner_all); }
        } restore{folder};

        ui::Headless().reset();
        bestandgewijzigd = true;
        {
            WithoutRootRights unprivileged;
            // Tries the forbidden write directly: creating a new file in the first case, opening
            // the existing one in the second. Append mode leaves the old content intact. If it
            // succeeds, the rights do not bind this user and the test would prove nothing.
            if (std::ofstream(folder + "/" + c.probe, std::ios::app))
                GTEST_SKIP() << "the permissions do not apply to this user";
            WriteInputFile(target, false);
        }
        EXPECT_TRUE(bestandgewijzigd);
        ASSERT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_EQ(ui::Headless().lastMessage()->text, kMisluktNprWriter);
        EXPECT_EQ(Bytes(target), previous);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

TEST_F(NprWriter, FileWithCharactersOutsideTheCodePageReadsBackUndamaged) {
    os::ScopedDecimalSeparator comma(',');
    BuildModel();
    // "Ω" is outside the code page, "€" inside it at a byte other than its low byte.
    Form1->StringGrid0.setCell(10, 2, "\xCE\xA9 NEN6068 \xE2\x82\xAC");
    const std::string first = dir_ + "/eerste.npr";
    WriteInputFile(first, false);
    ASSERT_EQ(ui::Headless().messageCount(), 0);

    Form1->Projectmemo.setLines({}); // the reader adds to the memo
    read_inputfile(first, false);
    // A damaged check line would show "Bestand is beschadigd!".
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(Form1->StringGrid0.cell(10, 2), "? NEN6068 \xE2\x82\xAC");
    EXPECT_EQ(Form1->StringGrid0.cell(10, 1), "conform NEN6068, zie rapport");
    EXPECT_EQ(Form1->StringGrid0.cell(8, 1), "NEN6068_2020");

    const std::string second = dir_ + "/tweede.npr";
    WriteInputFile(second, false);
    // The character that could not be held was already "?" after the first save, so a second save
    // of the model read back must give the same bytes. This also shows that nothing else changed
    // on the way through the reader.
    EXPECT_EQ(Bytes(second), Bytes(first));
}

// The form is 23 characters wide: a space or minus, 15 significant digits and an exponent of four
// digits. Negative zero loses its sign, and digits beyond the fifteenth are rounded:
// 123456789012345678 ends in 346, not 345.
TEST_F(NprWriter, UnderlayNumberForm) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {1.5, " 1.50000000000000E+0000"},    {-2.25, "-2.25000000000000E+0000"},
        {0.0, " 0.00000000000000E+0000"},    {-0.0, " 0.00000000000000E+0000"},
        {0.05, " 5.00000000000000E-0002"},   {1024, " 1.02400000000000E+0003"},
        {1e-300, " 1.00000000000000E-0300"}, {123456789012345678.0, " 1.23456789012346E+0017"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToFileText(c.x), c.text) << c.x;
}

} // namespace
