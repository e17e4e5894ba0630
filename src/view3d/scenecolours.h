// The flat colours of the 3D scene: the palette, the facet colour table per kind of opening, and the routines that
// colour faces, lines, facades, compartment walls and the facets of flames, window panes and constructions.
#pragma once

#include <string>

#include "platform/scene/nodes.h"

namespace qv {

// The column of the facet colour table that applies to an opening.
enum class FacetKolom { Gewoon, Balkon, Overstek2020, OverstekVoor2020 };

// The colour of facet number facetnr in a column of the table; (0.6, 0.6, 0) for a number the table lacks.
scene::Color FacetTabelKleur(FacetKolom kolom, int facetnr);

// Colours of facades and compartment walls.
namespace kleur {
inline constexpr scene::Color GevelVoor{0.35f, 0.35f, 0.35f, 1.0f};
inline constexpr scene::Color GevelAchter{0.25f, 0.25f, 0.25f, 1.0f};
inline constexpr scene::Color GevelVoorGekozen{0.52f, 0.37f, 0.26f, 1.0f};
inline constexpr scene::Color GevelAchterGekozen{0.36f, 0.20f, 0.09f, 1.0f};
inline constexpr scene::Color Wand{0.3f, 0.3f, 0.0f, 1.0f};
inline constexpr scene::Color WandGekozen{0.2f, 0.2f, 0.0f, 1.0f};
inline constexpr scene::Color Zwart{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr scene::Color Blauw{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr scene::Color Anders{0.6f, 0.6f, 0.0f, 1.0f};
inline constexpr scene::Color Geel{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr scene::Color Dak{0.1843f, 0.3098f, 0.1843f, 1.0f};
} // namespace kleur

// Front ambient and front emission of the pooled polygon index of kind soort ("poly", "vlam", "constructie")
// become kleur with alpha 1; an index that addresses no child is ignored.
void KleurPolygoon(int index, const scene::Color& kleur, const std::string& soort);
// The same on a given node; nothing for nullptr.
void KleurObject(scene::Node* object, const scene::Color& kleur);
// Line index of the line container: colour kleur, width breedte; an index that addresses no child is ignored.
void KleurLijn(int index, const scene::Color& kleur, double breedte);
// Colours facade gevel (1-based) by its selection; modus 2 highlights its outline in blue; then its walls.
void KleurGevel3D(int gevel, int modus);
// Colours the walls standing on the facades whose numbers, each enclosed in single blanks, occur in lijst (an empty
// text: all facades).
void KleurWandenVanGevels(const std::string& lijst);
// Colour pooled polygon index as facet number facetnr of opening (1-based): flame facets ("vlam"), window panes
// ("poly"), construction facets ("constructie").
void KleurVlamvlak(int index, int facetnr, int opening);
void KleurRaamvlak(int index, int facetnr, int opening);
void KleurConstructievlak(int index, int facetnr, int opening);

} // namespace qv
