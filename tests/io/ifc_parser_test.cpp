// The IFC line reader: schema test, line fields, the number index, failures and hostile files.
#include "ifc_fixture.h"

#include "../../bench/ifc_generator.h"

#include <random>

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
    // The second physical line of an instance carries no number: it is not kept.
    EXPECT_EQ(nrIFCLines, 3);
    EXPECT_EQ(regel(8).IFCObjectType(), "ifcpropertyset");
    EXPECT_EQ(regel(8).IFCObjectValue(), ""); // no closing bracket on its line
    EXPECT_EQ(IFCRegelNummer("#12= X(1)"), 12);
    EXPECT_EQ(IFCRegelNummer("  #9 =X()"), 9);
    EXPECT_EQ(IFCRegelNummer("ENDSEC;"), 0);
    EXPECT_EQ(IFCRegelNummer("#x=1"), 0);
    EXPECT_EQ(IFCRegelNummer("#12(1)"), 0); // no "=": no number
    EXPECT_EQ(IFCRegelNummer("#99999999999=A()"), 0);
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
        ASSERT_EQ(gelezen, ui::Headless().messageCount() == 0) << n;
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
        bytes[i] = "#1=(,)\n"[i % 7];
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

} // namespace
