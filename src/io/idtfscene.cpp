// The fixed sections of the IDTF scene text and its line and number conventions.
#include "io/idtfscene.h"

#include <algorithm>
#include <cmath>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

// Builds the scene text piece by piece: section writers append lines to a string through
// IdtfRegel, IdtfOpen and IdtfSluit, which share one indentation level. Because that level is a
// global, each writer must finish its string before another starts, and every opened block needs
// its own close. Sections refer to each other only by quoted names, such as a node's resource name
// or a shader's material name, so a name changed in one section must change in the others.
// Compartments come from the global table, filtered on u3d_tekenen.
std::string u3dvoortgang;
int u3dteller = 0;
int idtfniveau = 0;

namespace {

constexpr std::string_view kRegeleinde = "\r\n";

// One number of a position or normal line: six decimals, "." always; a value that is no number gives 0 so that
// the file stays readable.
std::string GetalIdtfscene(double x) {
    if (!std::isfinite(x)) x = 0.0;
    return os::FormatFloat("0.000000", x, '.') + " ";
}

// Every number brings its own trailing blank, so the three join without a separator and the result
// ends in a blank: 1, 0, 0 gives "1.000000 0.000000 0.000000 ".
std::string Drie(double x, double y, double z) {
    return GetalIdtfscene(x) + GetalIdtfscene(y) + GetalIdtfscene(z);
}

// The exported compartments' indices in table order.
template <typename F> void VoorElkeExport(F&& f) {
    // The table is walked from index 1, so slot 0 is never passed to f. There is no early exit: a
    // callback that has found what it wants must ignore the later calls itself.
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= laatste; ++i)
        if (brandruimtes[i].u3d_tekenen) f(i);
}

// The parent list of a node: one parent, the scene root, with the transform rows given.
void OuderLijst(std::string& uit, const std::array<std::string_view, 4>& rijen) {
    IdtfOpen(uit, "PARENT_LIST {");
    IdtfRegel(uit, "PARENT_COUNT 1");
    IdtfOpen(uit, "PARENT 0 {");
    IdtfRegel(uit, "PARENT_NAME \"<NULL>\"");
    IdtfOpen(uit, "PARENT_TM {");
    for (const std::string_view rij : rijen)
        IdtfRegel(uit, rij);
    // Three closes answer the three IdtfOpen calls above, which brings the level back to what the
    // caller had.
    IdtfSluit(uit);
    IdtfSluit(uit);
    IdtfSluit(uit);
}

// Processing messages lets other event handlers run in the middle of an export, so a caller should
// not count on global state being unchanged across this call.
void ToonBezigIdtfscene(const std::string& tekst) {
    if (visualform != nullptr) visualform->Label1.setCaption(tekst);
    ui::Application::ProcessMessages();
}

} // namespace

std::string IdtfTabs() {
    // A negative level counts as zero; cast to size_t as it is, it would ask for an enormous
    // string.
    return std::string(static_cast<std::size_t>(std::max(idtfniveau, 0)), '\t');
}

void IdtfRegel(std::string& uit, std::string_view regel) {
    uit += IdtfTabs();
    uit += regel;
    uit += kRegeleinde;
}

void IdtfOpen(std::string& uit, std::string_view regel) {
    // The line is written before the level goes up, so it stands at the level of the surrounding
    // block and only its contents move in.
    IdtfRegel(uit, regel);
    ++idtfniveau;
}

void IdtfSluit(std::string& uit, std::string_view regel) {
    // The level drops first, so the closing line gets the same indentation as the line that opened
    // the block.
    --idtfniveau;
    IdtfRegel(uit, regel);
}

std::string IdtfPositie(const TVectorj& p) {
    // The axis change is a quarter turn about X, not a mirroring, so the winding of faces is kept.
    // Example: (1, 2.5, 3) becomes "1000.000000 -3000.000000 2500.000000 ".
    return Drie(1000.0 * p.X, -1000.0 * p.Z, 1000.0 * p.Y);
}

std::string IdtfNormaal(const TVectorj& n) {
    // Must turn the axes exactly as IdtfPositie does, or normals would no longer match their
    // faces. Without the factor 1000 a unit normal keeps length 1.
    return Drie(n.X, -n.Z, n.Y);
}

std::string IdtfHeaderAndView() {
    idtfniveau = 0;
    std::string uit;
    IdtfRegel(uit, "FILE_FORMAT \"IDTF\"");
    IdtfRegel(uit, "FORMAT_VERSION 100");
    IdtfOpen(uit, "NODE \"VIEW\" {");
    IdtfRegel(uit, "NODE_NAME \"DefaultView\"");
    OuderLijst(uit, IdtfViewTransform);
    // Has to equal the name in the "VIEW" resource list that IdtfLightAndResources writes.
    IdtfRegel(uit, "RESOURCE_NAME \"SceneViewResource\"");
    IdtfOpen(uit, "VIEW_DATA {");
    IdtfRegel(uit, "VIEW_TYPE \"PERSPECTIVE\"");
    IdtfRegel(uit, "VIEW_PROJECTION 35");
    IdtfSluit(uit);
    IdtfSluit(uit);
    return uit;
}

std::string IdtfModelNodes() {
    idtfniveau = 0;
    static constexpr std::array<std::string_view, 4> identiteit = {
        "1.000000 0.000000 0.000000 0.000000",
        "0.000000 1.000000 0.000000 0.000000",
        "0.000000 0.000000 1.000000 0.000000",
        "0.000000 0.000000 0.000000 1.000000",
    };
    std::string uit;
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int n = 1; n <= laatste; ++n) {
        // Called before the reference to the compartment is taken and its flag read, so both
        // reflect whatever the processed messages did. Compartments that are not exported also
        // pass here, so the label counts table indices, not nodes.
        ToonBezigIdtfscene("Busy node" + std::to_string(n));
        const Tbrandruimte& b = brandruimtes[n];
        if (!b.u3d_tekenen) continue;
        IdtfOpen(uit, "NODE \"MODEL\" {");
        IdtfRegel(uit, "NODE_NAME \"" + b.naam + "\"");
        OuderLijst(uit, identiteit);
        // Node and resource carry the same compartment name, and IdtfShadingModifiers uses it
        // again as the modifier name.
        IdtfRegel(uit, "RESOURCE_NAME \"" + b.naam + "\"");
        IdtfRegel(uit, "MODEL_VISIBILITY \"BOTH\"");
        IdtfSluit(uit);
    }
    return uit;
}

std::string IdtfLightAndResources() {
    idtfniveau = 0;
    static constexpr std::array<std::string_view, 4> lamp = {
        "25.000000 0.000000 0.000000 0.000000",
        "0.000000 5.000000 0.000000 0.000000",
        "0.000000 0.000000 1.000000 0.000000",
        "100.000000 100.000000 100.000000 1.000000",
    };
    std::string uit;
    IdtfOpen(uit, "NODE \"LIGHT\" {");
    IdtfRegel(uit, "NODE_NAME \"Omni01\"");
    OuderLijst(uit, lamp);
    // Refers to the entry in the "LIGHT" resource list further down.
    IdtfRegel(uit, "RESOURCE_NAME \"DefaultPointLight\"");
    IdtfSluit(uit);

    IdtfOpen(uit, "RESOURCE_LIST \"VIEW\" {");
    IdtfRegel(uit, "RESOURCE_COUNT 1");
    IdtfOpen(uit, "RESOURCE 0 {");
    IdtfRegel(uit, "RESOURCE_NAME \"SceneViewResource\"");
    IdtfRegel(uit, "VIEW_PASS_COUNT 1");
    IdtfOpen(uit, "VIEW_ROOT_NODE_LIST {");
    IdtfOpen(uit, "ROOT_NODE 0 {");
    IdtfRegel(uit, "ROOT_NODE_NAME \"<NULL>\"");
    IdtfSluit(uit);
    IdtfSluit(uit);
    IdtfSluit(uit);
    IdtfSluit(uit);

    IdtfOpen(uit, "RESOURCE_LIST \"LIGHT\" {");
    IdtfRegel(uit, "RESOURCE_COUNT 1");
    IdtfOpen(uit, "RESOURCE 0 {");
    IdtfRegel(uit, "RESOURCE_NAME \"DefaultPointLight\"");
    IdtfRegel(uit, "LIGHT_TYPE \"AMBIENT\"");
    IdtfRegel(uit, "LIGHT_COLOR 0.000000 0.000000 0.000000");
    IdtfRegel(uit, "LIGHT_ATTENUATION 1.000000 1.000000 1.000000");
    IdtfRegel(uit, "LIGHT_INTENSITY 0.0000");
    IdtfSluit(uit);
    IdtfSluit(uit);
    return uit;
}

std::string IdtfShadersAndMaterials() {
    idtfniveau = 0;
    std::string uit;
    IdtfOpen(uit, "RESOURCE_LIST \"SHADER\" {");
    // The count is fixed text: it has to follow the loop below, the material list with its two
    // colour arrays, and the shader lists in IdtfShadingModifiers.
    IdtfRegel(uit, "RESOURCE_COUNT 6");
    for (int s = 0; s <= 5; ++s) {
        const std::string nr = std::to_string(s);
        IdtfOpen(uit, "RESOURCE " + nr + " {");
        IdtfRegel(uit, "RESOURCE_NAME \"Box01" + nr + "\"");
        // Shader s points to material s. For s = 2, "Box012" uses "Material2", which takes its
        // colours from index 2 of the arrays below.
        IdtfRegel(uit, "SHADER_MATERIAL_NAME \"Material" + nr + "\"");
        IdtfRegel(uit, "SHADER_ACTIVE_TEXTURE_COUNT 0");
        IdtfSluit(uit);
    }
    IdtfSluit(uit);

    // Only the emissive colours show: the scene's one light is black. 0 grey (unused), 1 walls, 2 openings,
    // 3 floors, 4 balconies, 5 dormers.
    static constexpr std::string_view zwart = "MATERIAL_AMBIENT 0.00000 0.000000 0.000000";
    static constexpr std::string_view rood = "MATERIAL_AMBIENT 1.00000 0.000000 0.000000";
    static constexpr std::array<std::string_view, 6> ambient = {zwart, zwart, rood, zwart, zwart, rood};
    static constexpr std::array<std::string_view, 6> emissive = {
        "MATERIAL_EMISSIVE 0.600000 0.60000 0.60000", "MATERIAL_EMISSIVE 0.8000 0.8000 0.8000",
        "MATERIAL_EMISSIVE 0.20000 0.6000 0.000000",  "MATERIAL_EMISSIVE 0.9000 0.90000 0.0000",
        "MATERIAL_EMISSIVE 0.50000 0.5000 0.500000",  "MATERIAL_EMISSIVE 0.00000 0.0000 0.900000",
    };
    IdtfOpen(uit, "RESOURCE_LIST \"MATERIAL\" {");
    IdtfRegel(uit, "RESOURCE_COUNT 6 ");
    for (int m = 0; m <= 5; ++m) {
        const std::string nr = std::to_string(m);
        IdtfOpen(uit, "RESOURCE " + nr + " {");
        IdtfRegel(uit, "RESOURCE_NAME \"Material" + nr + "\"");
        IdtfRegel(uit, ambient[m]);
        IdtfRegel(uit, "MATERIAL_DIFFUSE 0.0 0.0 0.00");
        IdtfRegel(uit, "MATERIAL_SPECULAR 0.0000000 0.000000 0.0000000");
        IdtfRegel(uit, emissive[m]);
        IdtfRegel(uit, "MATERIAL_REFLECTIVITY 0.00000 ");
        IdtfRegel(uit, "MATERIAL_OPACITY 1.000000 ");
        IdtfSluit(uit);
    }
    IdtfSluit(uit, "} ");
    return uit;
}

std::string IdtfShadingModifiers() {
    idtfniveau = 0;
    std::string uit;
    VoorElkeExport([&](int i) {
        IdtfOpen(uit, "MODIFIER \"SHADING\" {");
        IdtfRegel(uit, "MODIFIER_NAME \"" + brandruimtes[i].naam + "\"");
        IdtfOpen(uit, "PARAMETERS {");
        // Each modifier gets six lists of one shader, where list s names shader s, so a list
        // number, a shader number and a material number all mean the same surface kind.
        IdtfRegel(uit, "SHADER_LIST_COUNT 6");
        IdtfOpen(uit, "SHADER_LIST_LIST {");
        for (int s = 0; s <= 5; ++s) {
            const std::string nr = std::to_string(s);
            IdtfOpen(uit, "SHADER_LIST " + nr + " {");
            IdtfRegel(uit, "SHADER_COUNT 1");
            IdtfOpen(uit, "SHADER_NAME_LIST {");
            IdtfRegel(uit, "SHADER 0 NAME: \"Box01" + nr + "\"");
            IdtfSluit(uit);
            IdtfSluit(uit);
        }
        IdtfSluit(uit);
        IdtfSluit(uit);
        IdtfSluit(uit);
    });
    return uit;
}

bool IdtfNamenBruikbaar(std::string& melding) {
    // The message doubles as the result: empty means no unusable name was found, so text left by
    // the caller has to go first.
    melding.clear();
    VoorElkeExport([&](int i) {
        const std::string& naam = brandruimtes[i].naam;
        // The test on an empty message keeps the first hit, since the walk continues over the
        // remaining compartments. An empty name passes; a name such as A"1 does not.
        if (melding.empty() && naam.find_first_of("\"\r\n") != std::string::npos)
            melding = "De naam van brandruimte " + naam +
                      " bevat een aanhalingsteken of regeleinde; pas de naam aan om een 3D pdf te maken.";
    });
    return melding.empty();
}

} // namespace qv
