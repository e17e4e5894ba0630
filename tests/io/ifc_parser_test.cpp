// The IFC line reader: schema test, line fields, the number index, failures and hostile files.
#include "ifc_fixture.h"

#include "../../bench/ifc_generator.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using qvtest::IfcKop;
using qvtest::IfcStaart;

class IfcParser : public qvtest::IfcFixture {};

const TIFCline& regel(int nr) {
    return IFCLines[static_cast<size_t>(IFCIndex[nr])];
}

TEST_F(IfcParser, SchemaOtherThanIfc2x3IsRefused) {
    const std::string data = "#1=IFCCARTESIANPOINT((1.,2.,3.));\r\n";
    EXPECT_FALSE(
        ReadIFCbestand(write("ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC4'));\r\nENDSEC;\r\nDATA;\r\n" + data)));
    EXPECT_EQ(lastMessage(), "IFC schema is niet \"IFC2X3\"; bestand kan niet woren geïmporteerd");
    EXPECT_EQ(nrIFCLines, 0);
    EXPECT_EQ(nrIFCcartesianpoints, 0);

    ui::Headless().reset();
    EXPECT_TRUE(read(data));
    EXPECT_EQ(nrIFCcartesianpoints, 1);
    EXPECT_TRUE(ReadIFCbestand(write("ISO-10303-21;\r\nHEADER;\r\nENDSEC;\r\nDATA;\r\n" + data)));
    AnalyseIFCbestand();
    EXPECT_EQ(nrIFCcartesianpoints, 1);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST_F(IfcParser, LineFields) {
    ASSERT_TRUE(read("#12= IFCWALLSTANDARDCASE('2x',#5,'Wand 1',$,$,#40,#60,'t');\r\n"
                     "#7=IFCDIRECTION((1.,0.,0.));\r\n"
                     "#8=IFCPROPERTYSET('x',$,'P',$,\r\n(#1,#2));\r\n"));
    const TIFCline& wand = regel(12);
    EXPECT_EQ(wand.IFCnr, 12);
    EXPECT_EQ(wand.IFCObjectType(), "ifcwallstandardcase");
    EXPECT_EQ(wand.IFCObjectValue(), "'2x',#5,'wand 1',$,$,#40,#60,'t'");
    EXPECT_EQ(wand.IFSstring(), "#12= ifcwallstandardcase('2x',#5,'wand 1',$,$,#40,#60,'t');");
    EXPECT_EQ(regel(7).IFCObjectValue(), "(1.,0.,0.)");
    // An instance over two lines is one record, its lines joined.
    EXPECT_EQ(nrIFCLines, 3);
    EXPECT_EQ(regel(8).IFCObjectType(), "ifcpropertyset");
    EXPECT_EQ(regel(8).IFCObjectValue(), "'x',$,'p',$,(#1,#2)");
    EXPECT_EQ(IFCRegelNummer("#12= X(1)"), 12);
    EXPECT_EQ(IFCRegelNummer("  #9 =X()"), 9);
    EXPECT_EQ(IFCRegelNummer("ENDSEC;"), 0);
    EXPECT_EQ(IFCRegelNummer("#x=1"), 0);
    EXPECT_EQ(IFCRegelNummer("#12(1)"), 0); // no "=": no number
    EXPECT_EQ(IFCRegelNummer("#99999999999=A()"), 0);
}

// An instance runs from its number to the ';' outside a string ('' a quote inside one), over any number of lines
// (their ends dropped, also inside a string), several on a line; comments between tokens are dropped, a "/*" in a
// string is text.
TEST_F(IfcParser, InstancesRunToTheirSemicolonOutsideStrings) {
    struct Geval {
        const char* wat;
        std::string data;
        std::vector<std::pair<int, std::string>> records;
    };
    const Geval gevallen[] = {
        {"broken between tokens",
         "#8=IFCPROPERTYSET('x',$,\n'P',\n$,(#1,\r\n#2)\r\n)\r\n;\r\n#9=\nIFCDIRECTION\n((1.,0.,0.));\n",
         {{8, "#8=ifcpropertyset('x',$,'p',$,(#1,#2));"}, {9, "#9=ifcdirection((1.,0.,0.));"}}},
        {"a string over lines",
         "#3=IFCLABEL('Wand\r\n 1;\r\nlinks',#4);\r\n#4=IFCLABEL('a''\n''b');\r\n",
         {{3, "#3=ifclabel('wand 1;links',#4);"}, {4, "#4=ifclabel('a''''b');"}}},
        {"a quote pair broken by a line end",
         "#5=IFCLABEL('it'\r's;x',1);\r#6=IFCX(2);\r",
         {{5, "#5=ifclabel('it''s;x',1);"}, {6, "#6=ifcx(2);"}}},
        {"several on one line",
         "#1=IFCX(1);#2=IFCY('a;b');  #3 = IFCZ(3);\r\n",
         {{1, "#1=ifcx(1);"}, {2, "#2=ifcy('a;b');"}, {3, "#3 = ifcz(3);"}}},
        {"comments",
         "/* #7=IFCX(0); */#7=IFCX(/* a ; 'b */1,/*\r\n#8=IFCY(0);\r\n*/2);#8=IFCY('/*',3);\r\n",
         {{7, "#7=ifcx(1,2);"}, {8, "#8=ifcy('/*',3);"}}},
        {"a tab before a continuation", "#2=IFCX(1,\r\n\t2);\r\n", {{2, "#2=ifcx(1, 2);"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ui::Headless().reset();
        ASSERT_TRUE(read(g.data));
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        EXPECT_EQ(nrIFCLines, static_cast<int>(g.records.size()));
        for (const auto& [nr, tekst] : g.records)
            EXPECT_EQ(regel(nr).IFSstring(), tekst) << nr;
    }
}

// The header is read as records too: FILE_SCHEMA over lines, beside other records on a line or with a comment is
// still checked, and the data may start on the line of DATA.
TEST_F(IfcParser, TheSchemaIsCheckedOverLinesAndComments) {
    struct Geval {
        const char* wat;
        std::string kop;
        bool gelezen;
    };
    const Geval gevallen[] = {
        {"IFC2X3 over lines", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA((\n'IFC2X3'\n));\nENDSEC;\nDATA;\n", true},
        {"IFC2X3, CR only", "ISO-10303-21;\rHEADER;\rFILE_SCHEMA\r(('IFC2X3'));ENDSEC;\rDATA;", true},
        {"IFC2X3, lower case", "ISO-10303-21;\nHEADER;\nfile_schema(('ifc2x3'));\nENDSEC;\nDATA;\n", true},
        {"IFC4 over lines", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(\n(\n'IFC4'));\nENDSEC;\nDATA;\n", false},
        {"IFC4 beside IFC2X3 in a comment",
         "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4' /* not 'IFC2X3' */));\nENDSEC;\nDATA;\n", false},
        {"IFC4 on one line with the rest", "ISO-10303-21;HEADER;FILE_SCHEMA (('IFC4'));ENDSEC;DATA;", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ui::Headless().reset();
        EXPECT_EQ(ReadIFCbestand(write(g.kop + "#1=IFCCARTESIANPOINT((1.,2.,3.));\n" + IfcStaart)), g.gelezen);
        if (g.gelezen) {
            AnalyseIFCbestand();
            EXPECT_EQ(ui::Headless().messageCount(), 0);
            EXPECT_EQ(nrIFCcartesianpoints, 1);
        } else {
            EXPECT_EQ(lastMessage(), "IFC schema is niet \"IFC2X3\"; bestand kan niet woren geïmporteerd");
            EXPECT_EQ(nrIFCLines, 0);
        }
    }
}

// An instance that does not end where it should is taken up to the line before the next instance or up to the end
// of the file, and named with its reason; the rest of the file is read as usual. A comment that does not end is
// named too.
TEST_F(IfcParser, InstancesWithoutAnEndAreNamed) {
    struct Geval {
        const char* wat;
        std::string data;
        std::vector<std::pair<int, std::string>> records;
        std::string melding;
    };
    const std::string kop = "IFC-bestand niet geheel leesbaar: entiteit #5";
    const Geval gevallen[] = {
        {"a quote that does not close",
         "#4=IFCX(4);\r\n#5=IFCWALL('O'Brien',#4);\r\n#6=IFCY('a;\r\nb');\r\n" + IfcStaart,
         {{4, "#4=ifcx(4);"}, {5, "#5=ifcwall('o'brien',#4);"}, {6, "#6=ifcy('a;b');"}},
         kop + " heeft een tekst zonder slotaanhalingsteken (gelezen tot de volgende entiteit)"},
        {"no ';'",
         "#4=IFCX(4);\r\n#5=IFCWALL('a',\r\n#4)\r\n  #6 =IFCY(6);\r\n" + IfcStaart,
         {{4, "#4=ifcx(4);"}, {5, "#5=ifcwall('a',#4)"}, {6, "#6 =ifcy(6);"}},
         kop + " eindigt niet op ';' (gelezen tot de volgende entiteit)"},
        {"a quote open at the end of the file",
         "#4=IFCX(4);\r\n#5=IFCWALL('a;\r\n" + IfcStaart,
         {{4, "#4=ifcx(4);"}, {5, "#5=ifcwall('a;endsec;end-iso-10303-21;"}},
         kop + " heeft een tekst zonder slotaanhalingsteken (gelezen tot het eind van het bestand)"},
        {"no ';' before the end of the file",
         "#4=IFCX(4);\r\n#5=IFCWALL('a',\r\n#4)",
         {{4, "#4=ifcx(4);"}, {5, "#5=ifcwall('a',#4)"}},
         kop + " eindigt niet op ';' (gelezen tot het eind van het bestand)"},
        {"a comment that does not close",
         "#4=IFCX(4);\r\n/* #5=IFCWALL('a');\r\n#6=IFCY(6);\r\n" + IfcStaart,
         {{4, "#4=ifcx(4);"}},
         "IFC-bestand niet geheel leesbaar: een commentaar loopt tot het eind van het bestand zonder */"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ui::Headless().reset();
        ASSERT_TRUE(ReadIFCbestand(write(IfcKop + g.data)));
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_EQ(lastMessage(), g.melding);
        EXPECT_EQ(nrIFCLines, static_cast<int>(g.records.size()));
        for (const auto& [nr, tekst] : g.records)
            EXPECT_EQ(regel(nr).IFSstring(), tekst) << nr;
    }
    // Many are named up to five, then counted.
    std::string veel;
    for (int nr = 1; nr <= 7; ++nr)
        veel += "#" + std::to_string(nr) + "=IFCX(" + std::to_string(nr) + ")\n";
    ui::Headless().reset();
    ASSERT_TRUE(ReadIFCbestand(write(IfcKop + veel)));
    EXPECT_EQ(nrIFCLines, 7);
    EXPECT_EQ(lastMessage(), "IFC-bestand niet geheel leesbaar: entiteit #1 eindigt niet op ';' (gelezen tot de "
                             "volgende entiteit); entiteit #2 eindigt niet op ';' (gelezen tot de volgende entiteit); "
                             "entiteit #3 eindigt niet op ';' (gelezen tot de volgende entiteit); entiteit #4 eindigt "
                             "niet op ';' (gelezen tot de volgende entiteit); entiteit #5 eindigt niet op ';' (gelezen "
                             "tot de volgende entiteit); en 2 meer");
}

TEST_F(IfcParser, NumberIndexIsSparse) {
    ASSERT_TRUE(read("#2000000000=IFCDIRECTION((1.,0.,0.));\r\n"
                     "#2147483647=IFCDIRECTION((0.,1.,0.));\r\n"
                     "#-5=IFCDIRECTION((0.,0.,1.));\r\n"
                     "#3=IFCCARTESIANPOINT((1.,1.,1.));\r\n"
                     "#3=IFCCARTESIANPOINT((2.,2.,2.));\r\n"));
    EXPECT_EQ(regel(2000000000).IFCObjectValue(), "(1.,0.,0.)");
    EXPECT_EQ(regel(2147483647).IFCObjectValue(), "(0.,1.,0.)");
    EXPECT_EQ(IFCIndex[-5], 0);
    EXPECT_EQ(IFCIndex[4], 0);
    EXPECT_EQ(IFCIndex[1999999999], 0);
    // A repeated number: the index names the later line, the typed table's look-up finds the first entry.
    EXPECT_EQ(regel(3).IFCObjectValue(), "(2.,2.,2.)");
    EXPECT_EQ(IFCcartesianpoints[static_cast<size_t>(ZoekIFCCartesianPoint(3))].X, 1.0);
    EXPECT_EQ(nrIFCDirections, 3);
    EXPECT_EQ(IFCDirections[static_cast<size_t>(ZoekIFCDirection(-5))].Z, 1.0);
    EXPECT_EQ(ZoekIFCDirection(6), 0);
}

TEST_F(IfcParser, FilesWithoutDataSayWhy) {
    struct Case {
        const char* wat;
        std::string tekst;
    };
    const Case cases[] = {
        {"no DATA", "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\n"},
        {"no entity", IfcKop + IfcStaart},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        ui::Headless().reset();
        EXPECT_FALSE(ReadIFCbestand(write(c.tekst)));
        EXPECT_EQ(lastMessage(), "geen IFC gegevens gevonden");
        EXPECT_EQ(nrIFCLines, 0);
    }
}

TEST_F(IfcParser, UnreadableFileEmptiesTheTables) {
    ASSERT_TRUE(read("#1=IFCCARTESIANPOINT((1.,2.,3.));\r\n"));
    ui::Headless().reset();
    for (const std::string& pad : {dir.file("missing.ifc"), dir.path().string()}) {
        EXPECT_FALSE(ReadIFCbestand(pad));
        EXPECT_EQ(lastMessage(), "IFC-bestand kan niet worden gelezen: " + pad);
        EXPECT_EQ(nrIFCLines, 0);
        EXPECT_EQ(nrIFCcartesianpoints, 0);
    }
}

TEST_F(IfcParser, EveryPrefixOfASampleEndsCleanly) {
    qvbench::IfcGebouw g;
    g.muren = 1;
    g.ramen = 1;
    const std::string all = qvbench::MaakIfcGebouw(g);
    const std::string pad = dir.file("prefix.ifc");
    for (size_t n = 0; n <= all.size(); ++n) {
        { std::ofstream(pad, std::ios::binary) << all.substr(0, n); }
        ui::Headless().reset();
        const bool gelezen = ReadIFCbestand(pad);
        if (gelezen) AnalyseIFCbestand();
        // Read with no message or with its last instance named as cut off by the end; else refused with a message.
        const bool afgebroken = lastMessage().rfind("IFC-bestand niet geheel leesbaar: entiteit #", 0) == 0 &&
                                lastMessage().find("(gelezen tot het eind van het bestand)") != std::string::npos;
        if (gelezen)
            ASSERT_TRUE(ui::Headless().messageCount() == 0 || (ui::Headless().messageCount() == 1 && afgebroken))
                << n << ": " << lastMessage();
        else
            ASSERT_TRUE(ui::Headless().messageCount() >= 1 && !afgebroken) << n;
        ASSERT_LE(nrIFCObjects, 2) << n;
    }
    EXPECT_EQ(nrIFCObjects, 2);
}

// Refused with a message and nothing read; a reader that did not end would be stopped by the test run's case time-out.
TEST_F(IfcParser, LargeHostileFilesAreRefused) {
    const size_t groot = 100u << 20;
    std::string bytes(groot, '\n');
    const std::string regeleinden = write(IfcKop + bytes, "eol.ifc");
    std::mt19937 rng(11);
    for (char& c : bytes)
        c = static_cast<char>(rng());
    const std::string ruis = write(IfcKop + bytes, "rnd.ifc");
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = "#1=(,);\n"[i % 8];
    const std::string kort = write(IfcKop + bytes, "short.ifc");
    bytes.clear();
    bytes.shrink_to_fit();
    const std::pair<std::string, std::string> cases[] = {{regeleinden, "geen IFC gegevens gevonden"},
                                                         {ruis, "geen IFC gegevens gevonden"},
                                                         {kort, "IFC-bestand is te groot: meer dan 5000000 regels"}};
    for (const auto& [p, melding] : cases) {
        ui::Headless().reset();
        EXPECT_FALSE(ReadIFCbestand(p));
        EXPECT_EQ(lastMessage(), melding);
        EXPECT_EQ(nrIFCLines, 0);
    }
}

// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
long ParserStatusKb(const std::string& veld) {
    std::ifstream in("/proc/self/status");
    for (std::string regel; std::getline(in, regel);)
        if (regel.rfind(veld + ":", 0) == 0) return std::stol(regel.substr(veld.size() + 1));
    return -1;
}

// An instance that never ends, longer than an instance may be (a string that never closes, or no ';'), is read on
// to the end of the file and dropped with its reason, in memory no larger than the limit whatever the file's size.
TEST_F(IfcParser, AnInstanceThatNeverEndsIsDroppedInBoundedMemory) {
    struct Geval {
        const char* wat;
        std::string begin, regel;
    };
    const Geval gevallen[] = {
        {"a string that never closes", "#1=IFCLABEL('", "ab;cd,ef);#9=IFCX(1);\r\n"},
        {"no ';'", "#1=IFCPOLYLOOP((", "#12,#13,#14,#15,#16,#17,#18,#19,#20,\r\n"},
    };
    // A limit of the test's own keeps the files at tens of MB; the reader takes it the way it takes the program's.
    // The file is three and a half times the limit, so a reader that kept what it read would exceed the bound.
    const std::size_t limiet = std::min(MaxIFCRegel, std::size_t{16} << 20);
    // The bound: twice the limit (a long instance moves to a block twice its size and its old block goes after the
    // copy), a few MB of the reader's own, and what the allocator keeps of the smaller blocks the instance outgrew.
    // Under AddressSanitizer freed blocks are held back in a quarantine of 256 MB and every block is padded.
    const double grens = 2.0 * static_cast<double>(limiet) + 8e6
#if defined(__SANITIZE_ADDRESS__)
                         + 384e6
#endif
        ;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::string pad = dir.file("eindeloos.ifc");
        {
            std::ofstream uit(pad, std::ios::binary);
            uit << IfcKop << "#2=IFCX(2);\r\n" << g.begin;
            std::string blok;
            while (blok.size() < (1u << 20))
                blok += g.regel;
            for (size_t n = 0; n < 3 * limiet + (limiet >> 1); n += blok.size())
                uit << blok;
            uit << IfcStaart;
        }
        ui::Headless().reset();
        const long voor = ParserStatusKb("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
        ASSERT_TRUE(ReadIFCbestand(pad, limiet));
        const double piek = (ParserStatusKb("VmHWM") - voor) * 1024.0;
        EXPECT_LT(piek, grens);
        RecordProperty("peak_extra_mb", std::to_string(piek / 1e6));
        EXPECT_EQ(lastMessage(), "IFC-bestand niet geheel leesbaar: entiteit #1 is langer dan " +
                                     std::to_string(limiet >> 20) + " MB en is overgeslagen");
        EXPECT_EQ(nrIFCLines, 1);
        EXPECT_EQ(IFCIndex[1], 0);
        EXPECT_EQ(regel(2).IFSstring(), "#2=ifcx(2);");
        InitIFC();
    }
}

} // namespace
