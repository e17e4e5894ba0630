// Classification of IFC lines: products, properties and quantities, shells, units and long lists.
#include "ifc_fixture.h"

#include "../../bench/ifc_generator.h"

#include <cmath>
#include <vector>

namespace {

using namespace qv;

// Feeds short IFC texts through the reader and checks the global tables it fills: objects,
// placements, points, property sets, loops and the length factor. The tables are filled from index
// 1 while the lines carry their own # numbers, so a test goes from number to index with a Zoek
// function before it looks at a record. Later reads replace what earlier ones left, so a test that
// compares two files must copy the tables first.
class IfcEntities : public qvtest::IfcFixture {
protected:
    // The lookup gives 0 for a number that is not in the table, so an unknown nr reads slot 0
    // instead of failing here. Check the count or IFCnr first where an expected value could also
    // be that of an empty record.
    const TIFCObject& object(int nr) { return IFCObjects[static_cast<size_t>(ZoekIFCObject(nr))]; }
};

TEST_F(IfcEntities, ProductsTakeNamePlacementAndShape) {
    ASSERT_TRUE(read("#12= IFCWALLSTANDARDCASE('2x',#5,'Wand 1',$,$,#40,#60,'t');\r\n"
                     "#13=IFCWINDOW('3x',#5,'Raam, links',$,$,#41,#61,$,1200.,900.);\r\n"
                     "#14=IFCSLAB('4x',#5,'Vloer',$,$,#42,#62,$);\r\n"
                     "#5=(IFCA()IFCB());\r\n"));
    // Three of the four lines count: #12, #13 and the complex #5. The slab is left out, as the
    // lookup of 14 below confirms.
    ASSERT_EQ(nrIFCObjects, 3);
    const TIFCObject& wand = object(12);
    // Type and name come back in lower case, and the name keeps its quotes.
    EXPECT_EQ(wand.IFCObjectType, "ifcwallstandardcase");
    EXPECT_EQ(wand.IFCObjectName, "'wand 1'");
    // Placement and shape are the sixth and seventh arguments of the line, here #40 and #60.
    EXPECT_EQ(wand.IFCLocalPlacementnr, 40);
    EXPECT_EQ(wand.IFCProductDefitionShapeNr, 60);
    // A comma inside the quoted name shifts no field.
    const TIFCObject& raam = object(13);
    EXPECT_EQ(raam.IFCObjectName, "'raam, links'");
    EXPECT_EQ(raam.IFCLocalPlacementnr, 41);
    EXPECT_EQ(raam.IFCProductDefitionShapeNr, 61);
    // The complex instance has an empty type and is a product of empty type.
    const TIFCObject& complex = object(5);
    // Shows that the record really is that of #5; the empty type alone would also fit an unused
    // slot.
    EXPECT_EQ(complex.IFCnr, 5);
    EXPECT_EQ(complex.IFCObjectType, "");
    EXPECT_EQ(ZoekIFCObject(14), 0);
}

// A line is classified by where its patterns first occur anywhere in it, names included; a kind is a product when it
// stands in the product list before a "(", so part of a product kind is one too.
TEST_F(IfcEntities, PatternsAnywhereInTheLineClassifyIt) {
    // #1 holds two placements inside quoted texts, #2 a bare DOOR, #3 a point in a text followed
    // by a real direction, and #4 a wall kind with one letter too many.
    ASSERT_TRUE(read("#1=IFCLABELS('ifclocalplacement(#7,#8)','ifclocalplacement(#9,#10)');\r\n"
                     "#2=DOOR('g',$,'n',$,$,#40,#60);\r\n"
                     "#3=IFCNOTE('ifccartesianpoint((1.,2.,3.))',IFCDIRECTION((0.,0.,1.)));\r\n"
                     "#4=IFCWALLX('a',$,'n',$,$,#41,#61);\r\n"));
    // One line gives one placement, however often the pattern occurs in it: the first occurrence,
    // with #7 as its previous placement, is taken and the one with #9 is not.
    ASSERT_EQ(nrIFCLocalPlacements, 1);
    EXPECT_EQ(IFCLocalPlacements[1].IFCnr, 1);
    EXPECT_EQ(IFCLocalPlacements[1].IFCPrevLocalPlacementNr, 7);
    // Only #2 is a product: "door(" is found in the list, "ifcwallx(" is not.
    ASSERT_EQ(nrIFCObjects, 1);
    EXPECT_EQ(object(2).IFCObjectType, "door");
    EXPECT_EQ(object(2).IFCLocalPlacementnr, 40);
    EXPECT_EQ(ZoekIFCObject(4), 0);
    // Line #3 lands in two tables at once, a point and a direction, both under number 3.
    ASSERT_EQ(nrIFCcartesianpoints, 1);
    ASSERT_EQ(nrIFCDirections, 1);
    const TIFCcoords& p = IFCcartesianpoints[static_cast<size_t>(ZoekIFCCartesianPoint(3))];
    const TIFCcoords& d = IFCDirections[static_cast<size_t>(ZoekIFCDirection(3))];
    // Six coordinates in one comparison, so a failure prints the whole point and direction
    // together.
    EXPECT_EQ(std::vector<double>({p.X, p.Y, p.Z, d.X, d.Y, d.Z}), std::vector<double>({1, 2, 3, 0, 0, 1}));
}

TEST_F(IfcEntities, QuantitiesSetValuesMeasuresDoNot) {
    // The wall gets two sets: #7 ties it to the quantities of #5, #8 to the properties of #6. #99
    // is listed in #6 but has no line of its own.
    ASSERT_TRUE(read("#1=IFCWALL('a',$,'w',$,$,$,$,$);\r\n"
                     "#2=IFCQUANTITYLENGTH('Height',$,$,3000.);\r\n"
                     "#3=IFCPROPERTYSINGLEVALUE('Width',$,IFCLENGTHMEASURE(200.),$);\r\n"
                     "#4=IFCPROPERTYSINGLEVALUE('Location Line',$,IFCLABEL('Exterior face'),$);\r\n"
                     "#5=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#2));\r\n"
                     "#6=IFCPROPERTYSET('p',$,'Pset',$,(#3,#4,#99));\r\n"
                     "#7=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#1),#5);\r\n"
                     "#8=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#1),#6);\r\n"));
    const TIFCproperty& h = IFCProperties[static_cast<size_t>(ZoekIFCProperty(2))];
    // Type 2 is what a quantity gets with its number in PropertyValueFloat; the length measure of
    // #3 gets type 3.
    EXPECT_EQ(h.PropertyValueType, 2);
    EXPECT_EQ(h.PropertyValueFloat, 3000.0);
    EXPECT_EQ(IFCProperties[static_cast<size_t>(ZoekIFCProperty(3))].PropertyValueType, 3);
    const TIFCPropertySet& set = IFCPropertySets[static_cast<size_t>(ZoekIFCPropertySet(6))];
    EXPECT_EQ(set.PropertyType, "ifcpropertyset");
    // The dangling #99 still counts, and the list is filled from index 1, so it stands at [3].
    ASSERT_EQ(set.nrProperties, 3);
    EXPECT_EQ(set.PropertyListIFCnrs[3], 99);
    // The two kinds of set are stored under differently formed names: this one without "ifc", the
    // other with it.
    EXPECT_EQ(IFCPropertySets[static_cast<size_t>(ZoekIFCPropertySet(5))].PropertyType, "elementquantity");
    const TIFCObject& w = object(1);
    EXPECT_EQ(w.IFCHeight, 3000.0);
    // The property 'Width' of 200 is a measure and not a quantity, so the wall's width stays 0.
    EXPECT_EQ(w.IFCWidth, 0.0);
    // The label 'Exterior face' gives type 1, while the text is kept whole with its ifclabel
    // wrapper.
    EXPECT_EQ(w.IFCLocationLineType, 1);
    EXPECT_EQ(w.IFCLocationLine, "ifclabel('exterior face')");
}

// A set of many properties shared by several products: the last height of the set wins for each of them.
TEST_F(IfcEntities, LargeSharedSetSetsEveryProduct) {
    // Builds heights #101 to #120 with values 100 to 2000, and the list of their numbers for one
    // shared set #5.
    std::string data, lijst;
    for (int i = 1; i <= 20; ++i) {
        data +=
            "#" + std::to_string(100 + i) + "=IFCQUANTITYLENGTH('Height',$,$," + std::to_string(i * 100) + ".);\r\n";
        lijst += (i > 1 ? ",#" : "#") + std::to_string(100 + i);
    }
    data += "#5=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(" + lijst + "));\r\n";
    // Walls are #1 to #3 and their relations #11 to #13, which keeps them clear of the set #5 and
    // the heights from #101 on.
    for (int p = 1; p <= 3; ++p) {
        data += "#" + std::to_string(p) + "=IFCWALL('a',$,'w',$,$,$,$,$);\r\n";
        data +=
            "#" + std::to_string(10 + p) + "=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#" + std::to_string(p) + "),#5);\r\n";
    }
    ASSERT_TRUE(read(data));
    // The last height is 20 * 100 = 2000; a first-wins rule would give 100.
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(object(p).IFCHeight, 2000.0) << p;
}

// A relation with several related objects gives its set to each of them; a name with a comma shifts nothing.
TEST_F(IfcEntities, RelationWithTwoObjectsAttachesToBoth) {
    // #32 stands in no relation and serves as the control: its height must stay 0.
    ASSERT_TRUE(read("#30=IFCWALL('a',$,'w',$,$,$,$,$);\r\n"
                     "#31=IFCWALL('b',$,'v',$,$,$,$,$);\r\n"
                     "#32=IFCWALL('c',$,'u',$,$,$,$,$);\r\n"
                     "#2=IFCQUANTITYLENGTH('Height',$,$,3000.);\r\n"
                     "#5=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#2));\r\n"
                     "#7=IFCRELDEFINESBYPROPERTIES('r',$,'a, b',$,(#30,#31),#5);\r\n"));
    // One relation line becomes two records, one for each related object, both pointing to set #5.
    ASSERT_EQ(nrIFCRelDefines, 2);
    EXPECT_EQ(IFCRelDefines[1].IFCnrObject, 30);
    EXPECT_EQ(IFCRelDefines[2].IFCnrObject, 31);
    EXPECT_EQ(IFCRelDefines[2].IFCnrPropertySet, 5);
    EXPECT_EQ(object(30).IFCHeight, 3000.0);
    EXPECT_EQ(object(31).IFCHeight, 3000.0);
    EXPECT_EQ(object(32).IFCHeight, 0.0);
}

// Shape chains: every representation is examined, whatever its place in the list.
TEST_F(IfcEntities, ClosedShellFromAnyRepresentation) {
    // The chain runs from wall #1 through shape #30, representation #23 and brep #22 to shell #20.
    // Representation #24 names #25, which has no line, so it leads to no shell.
    const std::string common = "#20=IFCCLOSEDSHELL((#21));\r\n"
                               "#22=IFCFACETEDBREP(#20);\r\n"
                               "#23=IFCSHAPEREPRESENTATION(#9,'Body','Brep',(#22));\r\n"
                               "#24=IFCSHAPEREPRESENTATION(#9,'Axis','Curve2D',(#25));\r\n";
    // vorm is the argument text of the product's shape; schil is the shell number expected on the
    // wall, 0 for none.
    struct Case {
        const char* vorm;
        int schil;
    };
    const Case cases[] = {{"$,$,(#24,#23)", 20}, {"$,$,(#23,#24)", 20}, {"$,$,(#23)", 20}, {"$,$,(#24)", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vorm);
        ASSERT_TRUE(read(common + "#30=IFCPRODUCTDEFINITIONSHAPE(" + c.vorm + ");\r\n" +
                         "#1=IFCWALL('a',$,'w',$,$,$,#30,$);\r\n"));
        // The case that expects 0 comes after three that give 20, so a shell left over from an
        // earlier read would show here.
        EXPECT_EQ(object(1).IFCClosedShellNr, c.schil);
    }
}

TEST_F(IfcEntities, LongListsAreReadWhole) {
    std::string pts, data;
    for (int i = 1; i <= 3000; ++i) {
        // Each point's x equals its own number, and the loop's #5000 lies beyond the last point.
        data += "#" + std::to_string(i) + "=IFCCARTESIANPOINT((" + std::to_string(i) + ".,0.,0.));\r\n";
        pts += (i > 1 ? "," : "") + std::string("#") + std::to_string(i);
    }
    // Keeps the test honest: the list is 16892 characters long (10893 digits, 3000 # signs, 2999
    // commas), and a shorter one would no longer exercise a long line.
    ASSERT_GT(pts.size(), 9999u);
    ASSERT_TRUE(read(data + "#5000=IFCPOLYLOOP((" + pts + "));\r\n"));
    const TIFCPolyLoops& lus = IFCPolyLoopTable[static_cast<size_t>(ZoekIFCPolyLoop(5000))];
    ASSERT_EQ(lus.nrIFCPoints, 3000);
    // The last point sits at index 3000, since the list starts at 1; a list cut off midway would
    // fail here or at the count.
    EXPECT_EQ(lus.IFCPointNrs[3000], 3000);
}

TEST_F(IfcEntities, Helpers) {
    // Starting from 7, 8, 9 lets a field that was left alone be told from one that was set to 0.
    TIFCcoords c{7, 8, 9, 0};
    // Spaces around a field do no harm, and an exponent without a decimal point is read: -2E3 is
    // -2000.
    IFCLeesCoords("1.5, x ,-2E3", c);
    EXPECT_EQ(c.X, 1.5);
    EXPECT_TRUE(std::isnan(c.Y)); // no real: not a number, never a coordinate of 0 or the one before
    EXPECT_EQ(c.Z, -2000);
    // Nor are these reals of the file format; an unset coordinate ("$") is left as it was.
    for (const char* geen : {"NaN", "inf", "-INF", "1E400", "0x1A", "1.#INF"}) {
        TIFCcoords d{7, 8, 9, 0};
        IFCLeesCoords(std::string("1.,") + geen + ",$", d);
        EXPECT_EQ(d.X, 1.0) << geen;
        EXPECT_TRUE(std::isnan(d.Y)) << geen;
        EXPECT_EQ(d.Z, 9.0) << geen;
    }
    // Positions in the list count from 1; a position past the end gives 0, as does an item that is
    // no number.
    EXPECT_EQ(IFCNummerUitLijst("(#4,#5)", 2), 5);
    EXPECT_EQ(IFCNummerUitLijst("(#4,#x1a)", 2), 0); // decimal only
    EXPECT_EQ(IFCNummerUitLijst("(#4,#5)", 3), 0);
    // The character before the digits need not be a #, but a letter after them spoils the item:
    // "#5a" gives 0, not 5.
    EXPECT_EQ(IFCNummerUitLijst("(#4,x5)", 2), 5);
    EXPECT_EQ(IFCNummerUitLijst("(#4,#5a)", 2), 0);
}

// A building in metres reads as its twin in millimetres: points, placements, faces and length quantities.
TEST_F(IfcEntities, MetreFileEqualsItsMillimetreTwin) {
    qvbench::IfcGebouw g;
    g.muren = 3;
    g.ramen = 4;
    // Reading only loads the file; the analysis must follow before the tables and the factor can
    // be compared.
    ASSERT_TRUE(ReadIFCbestand(write(qvbench::MaakIfcGebouw(g))));
    AnalyseIFCbestand();
    EXPECT_EQ(IFCLengteFactor, 1.0);
    // Copies, not references: the second read overwrites these global tables.
    const auto punten = IFCcartesianpoints;
    const auto plaatsingen = IFCLocalPlacements;
    const auto lussen = IFCPolyLoopTable;
    const auto objecten = IFCObjects;
    const int n = nrIFCcartesianpoints, nl = nrIFCPolyLoopTable, np = nrIFCLocalPlacements, no = nrIFCObjects;
    // The same building again, with only its unit changed.
    g.meters = true;
    ASSERT_TRUE(ReadIFCbestand(write(qvbench::MaakIfcGebouw(g))));
    AnalyseIFCbestand();
    EXPECT_EQ(IFCLengteFactor, 1000.0);
    // The counts must match before the loops below, which use one index for both the new tables
    // and the copies.
    ASSERT_EQ(nrIFCcartesianpoints, n);
    ASSERT_EQ(nrIFCPolyLoopTable, nl);
    ASSERT_EQ(nrIFCLocalPlacements, np);
    ASSERT_EQ(nrIFCObjects, no);
    // Metres written with ten digits, then scaled: equal to well within a micrometre.
    const double tol = 1e-6;
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(IFCcartesianpoints[i].X, punten[i].X, tol);
        EXPECT_NEAR(IFCcartesianpoints[i].Z, punten[i].Z, tol);
    }
    for (int i = 1; i <= np; ++i)
        EXPECT_NEAR(IFCLocalPlacements[i].WC.X, plaatsingen[i].WC.X, tol);
    int wanden = 0;
    for (int i = 1; i <= nl; ++i) {
        EXPECT_NEAR(IFCPolyLoopTable[i].breedte, lussen[i].breedte, tol);
        EXPECT_NEAR(IFCPolyLoopTable[i].Hoogte, lussen[i].Hoogte, tol);
        EXPECT_EQ(IFCPolyLoopTable[i].IsWall, lussen[i].IsWall);
        wanden += IFCPolyLoopTable[i].IsWall;
    }
    // With 3 walls this is 6 loops; it also shows that the comparison above did not merely match
    // unset flags.
    EXPECT_EQ(wanden, 2 * g.muren); // the two long sides of every wall
    for (int i = 1; i <= no; ++i) {
        EXPECT_NEAR(IFCObjects[i].IFCHeight, objecten[i].IFCHeight, tol);
        EXPECT_NEAR(IFCObjects[i].IFCWidth, objecten[i].IFCWidth, tol);
    }
    // An absolute anchor: twins that both came out with height 0 would have passed the loop.
    EXPECT_NEAR(object(IFCObjects[1].IFCnr).IFCHeight, 2700, tol);
}

// The unit is reached from project #4 through assignment #3 to #2, and #1 is a decoy that no
// assignment names. The comma in the project's name must not shift the argument that holds #3.
TEST_F(IfcEntities, LengthUnitFromTheProjectOnly) {
    struct Case {
        const char* voorvoegsel;
        double factor;
    };
    // The factor is millimetres per unit: a centimetre gives 10, a kilometre 1000 * 1000, a
    // micrometre 0.001.
    const Case cases[] = {{"$", 1000},    {".CENTI.", 10},     {".DECI.", 100},
                          {".MILLI.", 1}, {".KILO.", 1000000}, {".MICRO.", 0.001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voorvoegsel);
        // A metre unit that nothing names does not count.
        ASSERT_TRUE(read(std::string("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\r\n") + "#2=IFCSIUNIT(*,.LENGTHUNIT.," +
                         c.voorvoegsel + ",.METRE.);\r\n" + "#3=IFCUNITASSIGNMENT((#2));\r\n" +
                         "#4=IFCPROJECT('p',$,'a, b',$,$,$,$,(#9),#3);\r\n" +
                         "#5=IFCCARTESIANPOINT((1.5,2.,0.));\r\n"));
        EXPECT_EQ(IFCLengteFactor, c.factor);
        // Coordinates are stored already scaled: 1.5 under .CENTI. becomes 15.
        EXPECT_DOUBLE_EQ(IFCcartesianpoints[1].X, 1.5 * c.factor);
    }
    // Without a project and assignment the metre unit is ignored and the factor stays 1.
    ASSERT_TRUE(read("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\r\n#5=IFCCARTESIANPOINT((1.5,2.,0.));\r\n"));
    EXPECT_EQ(IFCLengteFactor, 1.0);
}

// A length unit that does not read leaves millimetres, and the message says which unit and why.
TEST_F(IfcEntities, LengthUnitThatDoesNotReadLeavesMillimetres) {
    const std::string metre =
        "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\r\n#2=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\r\n";
    // A conversion-based unit #4 'FOOT' of `maat` times unit #`onder`.
    const auto voet = [&](const std::string& maat, const std::string& onder) {
        // The foot #4 takes its size from measure #3, which is maat times the unit onder; passing
        // "#4" as onder closes a circle.
        return metre + "#3=IFCMEASUREWITHUNIT(" + maat + "," + onder + ");\r\n" +
               "#4=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'FOOT',#3);\r\n";
    };
    // The measures are numbered #110 to #129 and all have ratio 1, so only the depth of the chain
    // can make it fail.
    std::string keten; // #10 through #29, each defined through the next, the last through the metre
    for (int i = 10; i < 30; ++i)
        keten += "#" + std::to_string(100 + i) + "=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(1.),#" +
                 (i == 29 ? std::string("1") : std::to_string(i + 1)) + ");\r\n#" + std::to_string(i) +
                 "=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'K',#" + std::to_string(100 + i) + ");\r\n";
    // wat labels the case in a failure, eenheden holds the unit lines, lijst is the unit the
    // project assigns, and melding is the exact message expected.
    struct Geval {
        const char* wat;
        std::string eenheden;
        const char* lijst;
        std::string melding;
    };
    const std::string zonder = " zonder bruikbare omrekenfactor; millimeter aangenomen";
    // Names appear in lower case in the messages because the file's text is lowered on reading. A
    // unit without a name is reported by its number and kind alone, as the unknown prefix shows.
    const Geval gevallen[] = {
        {"zero", voet("IFCRATIOMEASURE(0.)", "#1"), "#4", "lengte-eenheid #4 'foot'" + zonder},
        {"negative", voet("IFCLENGTHMEASURE(-0.3048)", "#1"), "#4", "lengte-eenheid #4 'foot'" + zonder},
        {"not a number", voet("IFCRATIOMEASURE(NAN)", "#1"), "#4", "lengte-eenheid #4 'foot'" + zonder},
        {"beyond every unit", voet("IFCRATIOMEASURE(1.E300)", "#1"), "#4", "lengte-eenheid #4 'foot'" + zonder},
        {"a text", voet("IFCLABEL('0.3048')", "#1"), "#4", "lengte-eenheid #4 'foot'" + zonder},
        {"through a missing unit", voet("IFCRATIOMEASURE(0.3048)", "#77"), "#4", "lengte-eenheid #4 'foot'" + zonder},
        {"through an area unit",
         voet("IFCRATIOMEASURE(0.3048)", "#5") + "#5=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);\r\n", "#4",
         "lengte-eenheid #4 'foot'" + zonder},
        {"itself", voet("IFCRATIOMEASURE(0.3048)", "#4"), "#4",
         "lengte-eenheid #4 'foot' verwijst in een kring naar zichzelf; millimeter aangenomen"},
        {"twenty deep", metre + keten, "#10",
         "lengte-eenheid #10 'k' wordt via te veel andere eenheden omgerekend; millimeter aangenomen"},
        {"a context dependent unit", "#1=IFCCONTEXTDEPENDENTUNIT(#2,.LENGTHUNIT.,'EL');\r\n", "#1",
         "lengte-eenheid #1 'el' (ifccontextdependentunit) onbekend; millimeter aangenomen"},
        {"an unknown prefix", "#1=IFCSIUNIT(*,.LENGTHUNIT.,.YOTTA.,.METRE.);\r\n", "#1",
         "lengte-eenheid #1 (ifcsiunit) onbekend; millimeter aangenomen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // #90 to #92 lie between the unit numbers and the chain's measures from #110, so no case
        // redefines a line.
        ASSERT_TRUE(read(g.eenheden + "#90=IFCUNITASSIGNMENT((" + g.lijst + "));\r\n" +
                         "#91=IFCPROJECT('p',$,'a',$,$,$,$,(#9),#90);\r\n#92=IFCCARTESIANPOINT((1.5,2.,0.));\r\n"));
        EXPECT_EQ(IFCLengteFactor, 1.0);
        EXPECT_EQ(IFCLengteMelding, g.melding);
        // The point keeps its 1.5 unscaled: a unit that fails must not leave a partial factor
        // behind.
        EXPECT_EQ(IFCcartesianpoints[static_cast<size_t>(ZoekIFCCartesianPoint(92))].X, 1.5);
    }
}

} // namespace
