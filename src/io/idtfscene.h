// The IDTF scene text of the 3D PDF export: the line conventions (TAB indentation, CR LF) and the fixed sections
// around the meshes: header and view node, model nodes, light, view and light resources, shaders, materials, shading.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/vectorj.h"

namespace qv {

// Progress of the export as the 3D screen's timer shows it: the text of the phase and the compartments handled.
extern std::string u3dvoortgang;
extern int u3dteller;

// The shared indentation level of the section writers; each writer sets it to 0 when it starts.
extern int idtfniveau;
// As many TABs as idtfniveau says.
std::string IdtfTabs();
// Appends regel at the current level, ended by CR LF.
void IdtfRegel(std::string& uit, std::string_view regel);
// Appends regel (a line opening a block) and goes one level deeper.
void IdtfOpen(std::string& uit, std::string_view regel);
// Goes one level up and appends the closing line ("}" unless given).
void IdtfSluit(std::string& uit, std::string_view regel = "}");

// A position in the file's axes: millimetres, height last (1000 X, -1000 Z, 1000 Y), each number with six decimals
// and a "." whatever the decimal separator setting, each followed by a blank.
std::string IdtfPositie(const TVectorj& p);
// A direction in the file's axes, not scaled (X, -Z, Y), written as IdtfPositie writes its numbers.
std::string IdtfNormaal(const TVectorj& n);

// The four rows of the view node's transform, as the scene has always written them: the second row reads 0 1 1 0
// and the third is all zeros. One place to change should the converter ask for the identity.
inline constexpr std::array<std::string_view, 4> IdtfViewTransform = {
    "1.000000 0.000000 0.000000  0.000000",
    "0.000000 1.000000 1.000000  0.000000",
    "0.000000 0.000000 0.000000  0.000000",
    "0.000000 0.000000 0.000000  1.000000",
};

// The sections; every one returns its lines as one string. The exported compartments are those with u3d_tekenen,
// in index order.
std::string IdtfHeaderAndView();
// Also shows "Busy node" + n on the 3D screen's busy label for every compartment n and processes pending messages.
std::string IdtfModelNodes();
std::string IdtfLightAndResources();
std::string IdtfShadersAndMaterials();
std::string IdtfShadingModifiers();

// A compartment name goes into the file between double quotes as it is; one holding a double quote or a line
// break would break the file. False, with the message naming the first such exported compartment, when there is
// one; true with an empty message otherwise.
bool IdtfNamenBruikbaar(std::string& melding);

} // namespace qv
