// Large and hostile inputs of the text readers: the project file reader refuses a count that the rest of the file
// cannot hold, reads a file with a UTF-8 byte order mark as a sound file, and refuses a UTF-16 file with its message
// and the model as it was; the other text readers skip the mark and refuse UTF-16 likewise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/driedopties.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/staal_form.h"
#include "io/ifc/ifcbestand.h"
#include "io/staalbestanden.h"
#include "io/tracing/overtrekdxf.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/nprreader.h"
#include "model/resultatenbestand.h"
#include "model/settings.h"
#include "platform/os/bytemark.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/os/textreader.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace {

namespace fs = std::filesystem;

const std::string BomLargeInputs = "\xEF\xBB\xBF";
const char* const TeKortLargeInputs = "het bestand is te kort voor het aantal rijen dat het noemt";

std::string ReadBytesLargeInputs(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytesLargeInputs(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The single-byte text as UTF-16 with its byte order mark, little- or big-endian.
std::string Utf16LargeInputs(const std::string& text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

// A small model file (one scenario, opening, facade and compartment) whose check line covers it; the indexes of its
// four row counts are given back.
struct ModelLargeInputs {
    std::vector<std::string> lines;
    int scenarioRows = 0, openingRows = 0, facadeRows = 0, compartmentRows = 0;

    ModelLargeInputs() {
        lines = {"versie:V7.6", "P", "N", "V"};
        const auto add = [this](std::initializer_list<const char*> values) {
            lines.insert(lines.end(), values.begin(), values.end());
        };
        scenarioRows = static_cast<int>(lines.size());
        add({"1", "17", "1", "K1", "R1", "Middenmidden"});
        lines.resize(lines.size() + 14); // the rest of the scenario row: 18 values in all
        openingRows = static_cast<int>(lines.size());
        add({"1", "11", "R1", "1", "0.5", "1.2", "1.5", "nee", "G1", "K1", "0", "0", ""});
        facadeRows = static_cast<int>(lines.size());
        add({"1", "10", "G1", "0", "0", "5", "0", "3", "90", "0", "0.2", ""});
        compartmentRows = static_cast<int>(lines.size());
        add({"1", "12", "K1", "5", "4", "3", "nee", "0", "brandruimte", "60", "0.2", "", "G1", ""});
        add({"nee", "0"});
    }

    // The file's bytes: the lines with CR LF and the check line over them.
    std::string Bytes() const {
        qv::crctekst.clear();
        std::string out;
        for (const std::string& line : lines) {
            qv::AppendCheckText(line);
            out += line + "\r\n";
        }
        out += qv::CrcHexText(qv::crctekst) + "\r\n";
        qv::crctekst.clear();
        return out;
    }
};

// What a read leaves in the model: the grids, the project fields and the table counts.
std::vector<std::string> ModelStateLargeInputs() {
    std::vector<std::string> s;
    for (const qv::ui::StringGrid* grid : {&qv::Form1->StringGrid0, &qv::inputform->StringGrid1,
                                           &qv::inputform->StringGrid2, &qv::inputform->StringGrid3}) {
        s.push_back(std::to_string(grid->rowCount()) + "x" + std::to_string(grid->colCount()));
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->colCount(); ++c)
                s.push_back(grid->cell(c, r));
    }
    for (const auto* e : {&qv::Form1->Edit2, &qv::Form1->Edit12, &qv::Form1->Edit13, &qv::Form1->Edit14})
        s.push_back(e->text());
    s.push_back(qv::bestandsversie + " " + std::to_string(qv::Form1->Label2.visible()));
    s.push_back(std::to_string(qv::nrgevels) + " " + std::to_string(qv::nropeningen) + " " +
                std::to_string(qv::nrbrandruimten) + " " + std::to_string(qv::nrscenarios));
    return s;
}

std::vector<std::string> MessagesLargeInputs() {
    std::vector<std::string> m;
    for (const auto& c : qv::ui::Headless().calls())
        if (c.kind == qv::ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
    return m;
}

class LargeInputs : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", tmp_.path().c_str(), 1);
        qv::os::SetDecimalSeparator('.');
        qv::CreateForms();
        qv::ui::Headless().reset();
    }
    void TearDown() override { qv::DestroyForms(); }

    // Reads the sound model, so that a refused read has a model to leave as it was.
    void ReadSoundModel() {
        WriteBytesLargeInputs(dir_ / "sound.npr", ModelLargeInputs().Bytes());
        ASSERT_TRUE(qv::read_inputfile((dir_ / "sound.npr").string(), false));
        ASSERT_EQ(qv::nropeningen, 1);
        qv::ui::Headless().reset();
    }

    qvtest::TempDir tmp_{"qv_largeinputs"};
    const fs::path dir_ = tmp_.path();
};

// Every count that the rest of the file cannot hold is refused with its reason, and the model stays as it was.
TEST_F(LargeInputs, ReaderRefusesImpossibleCounts) {
    const ModelLargeInputs model;
    struct Case {
        const char* section;
        int line;
        const char* count;
    };
    const Case cases[] = {
        {"scenario rows", model.scenarioRows, "2000000000"},
        {"opening rows", model.openingRows, "2000000000"},
        {"facade rows", model.facadeRows, "2000000000"},
        {"compartment rows, one more than the file holds", model.compartmentRows, "2"},
    };
    ReadSoundModel();
    const std::vector<std::string> before = ModelStateLargeInputs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ModelLargeInputs lying;
        lying.lines[static_cast<std::size_t>(c.line)] = c.count;
        const fs::path p = dir_ / "lying.npr";
        WriteBytesLargeInputs(p, lying.Bytes());
        qv::ui::Headless().reset();
        EXPECT_FALSE(qv::read_inputfile(p.string(), false));
        EXPECT_EQ(MessagesLargeInputs(), std::vector<std::string>{"openen van het bestand is mislukt......\r" +
                                                                  p.string() + "\r" + TeKortLargeInputs});
        EXPECT_EQ(ModelStateLargeInputs(), before);
    }
}

// The reader's line count, held against every declared count, is the number of lines the file splits into, and
// the lines it gives are those lines, whatever mix of line ends and marks the bytes hold.
TEST_F(LargeInputs, ReaderLineCountMatchesTheLinesOfTheFile) {
    std::mt19937 random(50);
    const char alphabet[] = {'a', '7', ' ', '\r', '\n', '\r', '\n', '\xE9', '\xEF', '\xBB', '\xBF'};
    const fs::path p = dir_ / "lines.txt";
    for (int i = 0; i < 300; ++i) {
        std::string bytes = i % 3 == 0 ? BomLargeInputs : std::string();
        const int length = static_cast<int>(random() % (i < 200 ? 40 : 2000));
        for (int k = 0; k < length; ++k)
            bytes += alphabet[random() % sizeof alphabet];
        WriteBytesLargeInputs(p, bytes);
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const std::vector<std::string> expected = qv::os::DecodeTextLines(bytes);
        qv::TextFileIn in(p.string());
        ASSERT_EQ(in.Left(), expected.size());
        for (const std::string& line : expected)
            ASSERT_EQ(in.ReadLine(), line);
        EXPECT_TRUE(in.Eof());
        EXPECT_EQ(in.ReadLine(), "");
    }
}

// A project file that an editor saved with a UTF-8 mark reads as the same file without it: the same model, a sound
// check line, no message and no stale results.
TEST_F(LargeInputs, ByteOrderMarkProjectFileReadsWithSoundCheckSum) {
    const std::string bytes = ModelLargeInputs().Bytes();
    WriteBytesLargeInputs(dir_ / "plain.npr", bytes);
    ASSERT_TRUE(qv::read_inputfile((dir_ / "plain.npr").string(), false));
    std::vector<std::string> plain = ModelStateLargeInputs();
    ASSERT_TRUE(MessagesLargeInputs().empty());

    qv::DestroyForms();
    qv::CreateForms();
    qv::ui::Headless().reset();
    WriteBytesLargeInputs(dir_ / "marked.npr", BomLargeInputs + bytes);
    ASSERT_TRUE(qv::read_inputfile((dir_ / "marked.npr").string(), false));
    EXPECT_TRUE(MessagesLargeInputs().empty());
    EXPECT_EQ(qv::bestandsversie, "versie:V7.6");
    EXPECT_FALSE(qv::Form1->Label2.visible());
    EXPECT_EQ(qv::Form1->Edit2.text() + "\r\n", bytes.substr(bytes.rfind("\r\n", bytes.size() - 3) + 2));
    std::vector<std::string> marked = ModelStateLargeInputs();
    // The file's name differs, nothing else.
    for (std::vector<std::string>* s : {&plain, &marked})
        for (std::string& cell : *s)
            if (cell.find(".npr") != std::string::npos) cell = "(file name)";
    EXPECT_EQ(marked, plain);
}

// A UTF-16 project file, in either byte order, gets its message and leaves the model as it was.
TEST_F(LargeInputs, ByteOrderMarkUtf16ProjectFileRefused) {
    ReadSoundModel();
    const std::vector<std::string> before = ModelStateLargeInputs();
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const fs::path p = dir_ / "utf16.npr";
        WriteBytesLargeInputs(p, Utf16LargeInputs(ModelLargeInputs().Bytes(), bigEndian));
        qv::ui::Headless().reset();
        EXPECT_FALSE(qv::read_inputfile(p.string(), false));
        EXPECT_EQ(MessagesLargeInputs(),
                  std::vector<std::string>{p.string() + " is in UTF-16 opgeslagen; sla het op als ANSI of UTF-8"});
        EXPECT_EQ(ModelStateLargeInputs(), before);
    }
}

// The line readers under every text reader leave a UTF-8 mark out of the first line.
TEST_F(LargeInputs, ByteOrderMarkLeftOutByTheLineReaders) {
    const std::string bytes = BomLargeInputs + "eerste\r\ntweede\r\n";
    const fs::path p = dir_ / "marked.txt";
    WriteBytesLargeInputs(p, bytes);
    EXPECT_EQ(qv::os::DecodeTextLines(bytes), (std::vector<std::string>{"eerste", "tweede"}));
    qv::os::TextReader reader;
    ASSERT_TRUE(reader.open(p.string()));
    std::string line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "eerste");
    ASSERT_TRUE(reader.open(p.string()));
    reader.readWord(line, 100);
    EXPECT_EQ(line, "eerste");
    qv::TextFileIn in(p.string());
    EXPECT_EQ(in.Left(), 2u);
    EXPECT_EQ(in.ReadLine(), "eerste");
    // A mark elsewhere is text like any other.
    EXPECT_EQ(qv::os::DecodeTextLines("a\r\n" + BomLargeInputs + "b").back(), "\xC3\xAF\xC2\xBB\xC2\xBF"
                                                                              "b");
}

// Every other text reader reads a file with a UTF-8 mark as the file without it, and refuses the file saved in
// UTF-16 with the message that names it.
TEST_F(LargeInputs, ByteOrderMarkSkippedByEveryOtherReader) {
    const fs::path fixtures = fs::path(QV_FIXTURES);
    struct Reader {
        const char* name;
        std::function<std::string()> plain;                  // the file's bytes without a mark
        std::function<std::string()> path;                   // where the reader looks for it
        std::function<std::string(const std::string&)> read; // what the read gave
        const char* plainStart;                              // how that begins for the file without a mark
    };
    const auto inTemp = [this](const char* name) { return [this, name] { return (dir_ / name).string(); }; };
    const auto fixture = [fixtures](const char* rel) {
        return [fixtures, rel] { return ReadBytesLargeInputs(fixtures / rel); };
    };
    const std::vector<Reader> readers = {
        {"settings",
         [] {
             qv::drieD_opties->cb_autosave.setChecked(false);
             qv::drieD_opties->gevelnamen.setChecked(true);
             qv::WriteSettings();
             return ReadBytesLargeInputs(qv::instellingenbestand);
         },
         [] { return qv::instellingenbestand; },
         [](const std::string&) {
             qv::drieD_opties->cb_autosave.setChecked(true);
             qv::drieD_opties->gevelnamen.setChecked(false);
             qv::ReadSettings();
             return std::to_string(qv::drieD_opties->cb_autosave.checked()) +
                    std::to_string(qv::drieD_opties->gevelnamen.checked());
         },
         "01"},
        {"results file", fixture("resultaten/studie.csv"), inTemp("studie.csv"),
         [](const std::string& p) {
             qv::InitResultatenState();
             qv::ui::StringGrid grid;
             grid.setColCount(8);
             const bool ok = qv::LeesVariantResultaat(p, grid, [](const std::string&) { return true; });
             std::string s = std::to_string(ok) + " " + std::to_string(qv::nrdataregels);
             for (int r = 0; r < grid.rowCount(); ++r)
                 for (int c = 0; c < grid.colCount(); ++c)
                     s += "|" + grid.cell(c, r);
             return s;
         },
         "1 "},
        {"tracing DXF", fixture("io/plattegrond_r12.dxf"), inTemp("plattegrond.dxf"),
         [](const std::string& p) {
             qv::DxfPlaatje plaatje;
             std::string melding;
             const bool ok = qv::MaakDxfPlaatje(p, plaatje, melding);
             // The tracing window shows the message given back.
             return std::to_string(ok) + " " + std::to_string(plaatje.polylijnen) +
                    (melding.empty() ? "" : "\nmessage: " + melding);
         },
         "1 "},
        {"IFC", fixture("io/offset.ifc"), inTemp("offset.ifc"),
         [](const std::string& p) {
             const bool ok = qv::ReadIFCbestand(p);
             if (ok) qv::AnalyseIFCbestand();
             return std::to_string(ok) + " " + std::to_string(qv::nrIFCObjects) + " " +
                    std::to_string(qv::nrIFCcartesianpoints);
         },
         "1 "},
        {"steel elements", fixture("io/staal/elementen.txt"), inTemp("elementen.txt"),
         [](const std::string& p) {
             qv::ZetStaalTabellen(*std::make_unique<qv::StaalTabellen>());
             qv::staal_frm->OpenDialog1.files.clear();
             qv::staal_frm->OpenDialog1.fileName = p;
             bool ok = false;
             qv::inputform->read_staal(ok);
             return std::to_string(ok) + " " + std::to_string(qv::nrstaalknopen) + " " +
                    std::to_string(qv::nrstaalregels);
         },
         "1 "},
    };
    qv::ReadSettings(); // names the settings file
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        const std::string plain = r.plain();
        const std::string p = r.path();
        const auto readAs = [&](const std::string& bytes) {
            WriteBytesLargeInputs(p, bytes);
            qv::ui::Headless().reset();
            std::string s = r.read(p);
            for (const std::string& m : MessagesLargeInputs())
                s += "\nmessage: " + m;
            return s;
        };
        const std::string fromPlain = readAs(plain);
        EXPECT_EQ(fromPlain.rfind(r.plainStart, 0), 0u) << fromPlain;
        EXPECT_EQ(readAs(BomLargeInputs + plain), fromPlain);
        const std::string fromUtf16 = readAs(Utf16LargeInputs(plain, false));
        EXPECT_NE(fromUtf16.find("\nmessage: " + qv::os::Utf16Message(p)), std::string::npos) << fromUtf16;
        EXPECT_NE(fromUtf16, fromPlain);
    }
}

} // namespace
