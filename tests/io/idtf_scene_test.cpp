// The IDTF scene text: header and view node, model nodes, light and resources, shaders and materials and the
// shading modifiers byte for byte, the order of the compartments through the whole file, the busy label, and the
// refusal of a compartment name that would break the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/idtfmesh.h"
#include "check/fixtures.h"
#include "common/program_forms.h"
#include "forms/visualfrm.h"
#include "io/idtfscene.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

// A line as the file holds it: its TABs, its text, CR LF.
std::string LIdtfScene(int tabs, const std::string& tekst) {
    // The count constructor repeats the TAB, so zero tabs gives none and LIdtfScene(0, "") is a
    // bare CR LF, the empty line expected before the model resource list. The count must not be
    // negative: as a size it would become huge.
    return std::string(tabs, '\t') + tekst + "\r\n";
}

// The parent list of a node with the four transform rows.
std::string Ouders(const std::vector<std::string>& rijen) {
    // Builds levels 1 to 4 of a node and closes its own three braces again, but not the node's
    // brace; the caller adds its remaining lines and that last "}".
    std::string s = LIdtfScene(1, "PARENT_LIST {") + LIdtfScene(2, "PARENT_COUNT 1") + LIdtfScene(2, "PARENT 0 {") +
                    LIdtfScene(3, "PARENT_NAME \"<NULL>\"") + LIdtfScene(3, "PARENT_TM {");
    // Rows are copied as they stand and their number is not checked, so the caller's spacing, such
    // as the double space before the last number in the view's rows, stays part of the comparison.
    for (const std::string& r : rijen)
        s += LIdtfScene(4, r);
    return s + LIdtfScene(3, "}") + LIdtfScene(2, "}") + LIdtfScene(1, "}");
}

// Built during static initialisation from functions alone, so it does not depend on another global
// being ready first. The four rows differ in spacing from those in ModelNode; evening them out
// would make the byte comparison fail.
const std::string kKop = LIdtfScene(0, "FILE_FORMAT \"IDTF\"") + LIdtfScene(0, "FORMAT_VERSION 100") +
                         LIdtfScene(0, "NODE \"VIEW\" {") + LIdtfScene(1, "NODE_NAME \"DefaultView\"") +
                         Ouders({"1.000000 0.000000 0.000000  0.000000", "0.000000 1.000000 1.000000  0.000000",
                                 "0.000000 0.000000 0.000000  0.000000", "0.000000 0.000000 0.000000  1.000000"}) +
                         LIdtfScene(1, "RESOURCE_NAME \"SceneViewResource\"") + LIdtfScene(1, "VIEW_DATA {") +
                         LIdtfScene(2, "VIEW_TYPE \"PERSPECTIVE\"") + LIdtfScene(2, "VIEW_PROJECTION 35") +
                         LIdtfScene(1, "}") + LIdtfScene(0, "}");

// Holds three sections in a row: the light's node, the view resources and the light resources. The
// resource names must equal the ones the two nodes refer to, SceneViewResource in kKop and
// DefaultPointLight here.
const std::string kLicht =
    LIdtfScene(0, "NODE \"LIGHT\" {") + LIdtfScene(1, "NODE_NAME \"Omni01\"") +
    Ouders({"25.000000 0.000000 0.000000 0.000000", "0.000000 5.000000 0.000000 0.000000",
            "0.000000 0.000000 1.000000 0.000000", "100.000000 100.000000 100.000000 1.000000"}) +
    LIdtfScene(1, "RESOURCE_NAME \"DefaultPointLight\"") + LIdtfScene(0, "}") +
    LIdtfScene(0, "RESOURCE_LIST \"VIEW\" {") + LIdtfScene(1, "RESOURCE_COUNT 1") + LIdtfScene(1, "RESOURCE 0 {") +
    LIdtfScene(2, "RESOURCE_NAME \"SceneViewResource\"") + LIdtfScene(2, "VIEW_PASS_COUNT 1") +
    LIdtfScene(2, "VIEW_ROOT_NODE_LIST {") + LIdtfScene(3, "ROOT_NODE 0 {") +
    LIdtfScene(4, "ROOT_NODE_NAME \"<NULL>\"") + LIdtfScene(3, "}") + LIdtfScene(2, "}") + LIdtfScene(1, "}") +
    LIdtfScene(0, "}") + LIdtfScene(0, "RESOURCE_LIST \"LIGHT\" {") + LIdtfScene(1, "RESOURCE_COUNT 1") +
    LIdtfScene(1, "RESOURCE 0 {") + LIdtfScene(2, "RESOURCE_NAME \"DefaultPointLight\"") +
    LIdtfScene(2, "LIGHT_TYPE \"AMBIENT\"") + LIdtfScene(2, "LIGHT_COLOR 0.000000 0.000000 0.000000") +
    LIdtfScene(2, "LIGHT_ATTENUATION 1.000000 1.000000 1.000000") + LIdtfScene(2, "LIGHT_INTENSITY 0.0000") +
    LIdtfScene(1, "}") + LIdtfScene(0, "}");

// Ambient and emissive come in as whole lines because their number of decimals varies from one
// material to the next. The spaces after the reflectivity and opacity values belong to the
// expected bytes.
std::string Materiaal(int m, const std::string& ambient, const std::string& emissive) {
    const std::string nr = std::to_string(m);
    return LIdtfScene(1, "RESOURCE " + nr + " {") + LIdtfScene(2, "RESOURCE_NAME \"Material" + nr + "\"") +
           LIdtfScene(2, ambient) + LIdtfScene(2, "MATERIAL_DIFFUSE 0.0 0.0 0.00") +
           LIdtfScene(2, "MATERIAL_SPECULAR 0.0000000 0.000000 0.0000000") + LIdtfScene(2, emissive) +
           LIdtfScene(2, "MATERIAL_REFLECTIVITY 0.00000 ") + LIdtfScene(2, "MATERIAL_OPACITY 1.000000 ") +
           LIdtfScene(1, "}");
}

// Shader n is named Box01n and points to Materialn, so both lists have to run over the same
// numbers 0 to 5. Modifier refers to the same Box01 names.
std::string Shaders() {
    std::string s = LIdtfScene(0, "RESOURCE_LIST \"SHADER\" {") + LIdtfScene(1, "RESOURCE_COUNT 6");
    // The list holds plain character pointers; copying each into a std::string is what lets
    // "RESOURCE " + nr join text.
    for (const std::string nr : {"0", "1", "2", "3", "4", "5"})
        s += LIdtfScene(1, "RESOURCE " + nr + " {") + LIdtfScene(2, "RESOURCE_NAME \"Box01" + nr + "\"") +
             LIdtfScene(2, "SHADER_MATERIAL_NAME \"Material" + nr + "\"") +
             LIdtfScene(2, "SHADER_ACTIVE_TEXTURE_COUNT 0") + LIdtfScene(1, "}");
    s += LIdtfScene(0, "}");
    const std::string zwart = "MATERIAL_AMBIENT 0.00000 0.000000 0.000000";
    const std::string rood = "MATERIAL_AMBIENT 1.00000 0.000000 0.000000";
    // The material list has a space after its count and after its closing brace, where the shader
    // list has neither.
    return s + LIdtfScene(0, "RESOURCE_LIST \"MATERIAL\" {") + LIdtfScene(1, "RESOURCE_COUNT 6 ") +
           Materiaal(0, zwart, "MATERIAL_EMISSIVE 0.600000 0.60000 0.60000") +
           Materiaal(1, zwart, "MATERIAL_EMISSIVE 0.8000 0.8000 0.8000") +
           Materiaal(2, rood, "MATERIAL_EMISSIVE 0.20000 0.6000 0.000000") +
           Materiaal(3, zwart, "MATERIAL_EMISSIVE 0.9000 0.90000 0.0000") +
           Materiaal(4, zwart, "MATERIAL_EMISSIVE 0.50000 0.5000 0.500000") +
           Materiaal(5, rood, "MATERIAL_EMISSIVE 0.00000 0.0000 0.900000") + LIdtfScene(0, "} ");
}

// The name appears twice, as node name and as resource name. The second is the link to the entry
// with that RESOURCE_NAME in the model resource list.
std::string ModelNode(const std::string& naam) {
    return LIdtfScene(0, "NODE \"MODEL\" {") + LIdtfScene(1, "NODE_NAME \"" + naam + "\"") +
           Ouders({"1.000000 0.000000 0.000000 0.000000", "0.000000 1.000000 0.000000 0.000000",
                   "0.000000 0.000000 1.000000 0.000000", "0.000000 0.000000 0.000000 1.000000"}) +
           LIdtfScene(1, "RESOURCE_NAME \"" + naam + "\"") + LIdtfScene(1, "MODEL_VISIBILITY \"BOTH\"") +
           LIdtfScene(0, "}");
}

// Six shader lists of one shader each: list 3, for instance, holds only "SHADER 0 NAME: "Box013"".
// The index after SHADER stays 0 because it counts within its own list.
std::string Modifier(const std::string& naam) {
    std::string s = LIdtfScene(0, "MODIFIER \"SHADING\" {") + LIdtfScene(1, "MODIFIER_NAME \"" + naam + "\"") +
                    LIdtfScene(1, "PARAMETERS {") + LIdtfScene(2, "SHADER_LIST_COUNT 6") +
                    LIdtfScene(2, "SHADER_LIST_LIST {");
    for (const std::string nr : {"0", "1", "2", "3", "4", "5"})
        s += LIdtfScene(3, "SHADER_LIST " + nr + " {") + LIdtfScene(4, "SHADER_COUNT 1") +
             LIdtfScene(4, "SHADER_NAME_LIST {") + LIdtfScene(5, "SHADER 0 NAME: \"Box01" + nr + "\"") +
             LIdtfScene(4, "}") + LIdtfScene(3, "}");
    return s + LIdtfScene(2, "}") + LIdtfScene(1, "}") + LIdtfScene(0, "}");
}

class IdtfScene : public ProgramForms {
protected:
    // This override hides the base version, so it calls it explicitly. The tests count on their
    // own compartments being the only ones exported: the expected counts of 0 and 2 hold only
    // then.
    void SetUp() override {
        ProgramForms::SetUp();
        ResetModel();
    }
    // An exported (or not) 6 x 6 m compartment at its own level.
    static int Ruimte(const std::string& naam, bool export_ = true) {
        // The level is worked out before the compartment is added: with nrbrandruimten at 0, 1 and
        // 2, the calls pass 0, 3 and 6, steps equal to the 3.0 in the last argument.
        const int k = AddRingCompartment(naam, SquareCcw(6.0), 3.0 * nrbrandruimten, 3.0);
        brandruimtes[k].u3d_tekenen = export_;
        return k;
    }
    // Position of the text in the file; npos shows as a failure of the order checks.
    static std::size_t Op(const std::string& tekst, const std::string& stuk) { return tekst.find(stuk); }
};

TEST_F(IdtfScene, FixedSectionsAreWrittenByteForByte) {
    // Every writer starts at level 0, whatever the one before left.
    idtfniveau = 3;
    EXPECT_EQ(IdtfHeaderAndView(), kKop);
    idtfniveau = -2;
    EXPECT_EQ(IdtfLightAndResources(), kLicht);
    idtfniveau = 5;
    EXPECT_EQ(IdtfShadersAndMaterials(), Shaders());
}

TEST_F(IdtfScene, ModelNodeAndModifierCarryTheNameAsItIs) {
    Ruimte("Kamer é 1");
    idtfniveau = 2;
    EXPECT_EQ(IdtfModelNodes(), ModelNode("Kamer é 1"));
    // Set again because the call before may have changed the level; each writer has to start from
    // a wrong one.
    idtfniveau = 2;
    EXPECT_EQ(IdtfShadingModifiers(), Modifier("Kamer é 1"));
}

TEST_F(IdtfScene, NothingExportedGivesTheFrameOnly) {
    Ruimte("A", false);
    std::string tekst;
    std::string melding;
    ASSERT_TRUE(IdtfSceneText(tekst, melding));
    EXPECT_EQ(melding, "");
    // The model resource list stays in the file with a count of 0, while the nodes and modifiers
    // vanish altogether.
    EXPECT_EQ(tekst, kKop + kLicht + LIdtfScene(0, "") + LIdtfScene(0, "RESOURCE_LIST \"MODEL\" {") +
                         LIdtfScene(1, "RESOURCE_COUNT 0") + LIdtfScene(0, "}") + Shaders());
    EXPECT_EQ(IdtfModelNodes(), "");
    EXPECT_EQ(IdtfShadingModifiers(), "");
}

TEST_F(IdtfScene, CompartmentsKeepTheirOrderInEverySection) {
    Ruimte("A");
    Ruimte("X", false);
    Ruimte("B#1");
    std::string tekst;
    std::string melding;
    ASSERT_TRUE(IdtfSceneText(tekst, melding));
    EXPECT_EQ(melding, "");
    // Three pieces that must follow each other; the mesh data between them is not compared. X sits
    // between the exported two, yet B#1 gets RESOURCE 1, so the numbers count exported
    // compartments, not table positions.
    const std::vector<std::string> volgorde = {kKop + ModelNode("A") + ModelNode("B#1") + kLicht + LIdtfScene(0, "") +
                                                   LIdtfScene(0, "RESOURCE_LIST \"MODEL\" {") +
                                                   LIdtfScene(1, "RESOURCE_COUNT 2") + LIdtfScene(1, "RESOURCE 0 {") +
                                                   LIdtfScene(2, "RESOURCE_NAME \"A\""),
                                               LIdtfScene(1, "RESOURCE 1 {") + LIdtfScene(2, "RESOURCE_NAME \"B#1\""),
                                               LIdtfScene(0, "}") + Shaders() + Modifier("A") + Modifier("B#1")};
    std::size_t vanaf = 0;
    for (const std::string& stuk : volgorde) {
        const std::size_t p = tekst.find(stuk, vanaf);
        // This has to stop the test: npos plus the piece's length would wrap round to a small
        // position, and the next search would start from there.
        ASSERT_NE(p, std::string::npos) << stuk;
        vanaf = p + stuk.size();
    }
    // Nothing may follow the last modifier.
    EXPECT_EQ(vanaf, tekst.size());
    // Searched with its quotes, so a loose letter X elsewhere would not count.
    EXPECT_EQ(tekst.find("\"X\""), std::string::npos);
}

TEST_F(IdtfScene, CountLinesOfShadersAndMaterials) {
    const std::string tekst = IdtfShadersAndMaterials();
    EXPECT_EQ(tekst.find("RESOURCE_LIST \"SHADER\" {\r\n\tRESOURCE_COUNT 6\r\n"), 0u);
    EXPECT_NE(tekst.find("RESOURCE_LIST \"MATERIAL\" {\r\n\tRESOURCE_COUNT 6 \r\n"), std::string::npos);
    EXPECT_TRUE(tekst.ends_with("\t}\r\n} \r\n"));
}

TEST_F(IdtfScene, CompartmentNotExportedAdvancesTheBusyLabelOnly) {
    Ruimte("A");
    Ruimte("X", false);
    std::vector<std::string> bijschriften;
    // The observer notes the caption at each change, so the test sees the passing texts as well as
    // the last one.
    const int id = visualform->Label1.addObserver(
        [&](ui::Control&, const ui::Change&) { bijschriften.push_back(visualform->Label1.caption()); });
    const std::string tekst = IdtfModelNodes();
    // Two captions for one written node: the counter also passes the compartment that is not
    // exported.
    EXPECT_EQ(bijschriften, (std::vector<std::string>{"Busy node1", "Busy node2"}));
    EXPECT_EQ(tekst, ModelNode("A"));
    // The meshes show only the compartments they write.
    bijschriften.clear();
    IdtfMeshResources();
    // The observer refers to the local vector, so it has to go before the test returns.
    visualform->Label1.removeObserver(id);
    EXPECT_EQ(bijschriften, (std::vector<std::string>{"Busy res: 1"}));
}

TEST_F(IdtfScene, NameThatWouldBreakTheFileIsRefused) {
    const int k = Ruimte("Kamer \"oost\"");
    struct Geval {
        std::string naam;
        bool exporteren;
        // The expected return value. The same quoted name is refused when exported and accepted
        // when not, since it then never reaches the file.
        bool bruikbaar;
    } const gevallen[] = {{"Kamer \"oost\"", true, false},
                          {"Kamer \"oost\"", false, true},
                          {"Kamer\r\noost", true, false},
                          {"Kamer 'oost' #2 é", true, true}};
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        // All cases share one compartment, so both fields are set each round; the third needs the
        // export the second switched off.
        brandruimtes[k].naam = c.naam;
        brandruimtes[k].u3d_tekenen = c.exporteren;
        // Starts filled, so that a refusal has to empty the text and not merely leave it alone.
        std::string tekst = "oud";
        std::string melding;
        EXPECT_EQ(IdtfSceneText(tekst, melding), c.bruikbaar);
        if (c.bruikbaar) {
            EXPECT_EQ(melding, "");
            // Only the header is compared, as the accepted cases differ after it: one exports
            // nothing, the other writes a node.
            EXPECT_TRUE(tekst.starts_with(kKop));
            continue;
        }
        EXPECT_EQ(tekst, "");
        // The message repeats the name unchanged, including the line break in the third case.
        EXPECT_EQ(melding, "De naam van brandruimte " + c.naam +
                               " bevat een aanhalingsteken of regeleinde; pas de naam aan om een 3D pdf te maken.");
    }
}

} // namespace
} // namespace qvtest
