// The reuse pool of scene objects: the six containers of pooled objects with their free lists, acquiring and
// releasing one object, releasing a model record's objects, the visibility of a record's objects, and the reset of
// the whole pool.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/nodes.h"

namespace qv {

// Acquire: the object at `index` when 1 <= index <= child count - 1 of its container; otherwise a released one from
// the kind's free list (polygons and cones only while the list holds at least two, lines and names while it holds
// one; cones take the entry before the last, the others the last), else a new child at the end. Returns the index,
// 0 when the 3D window does not exist. An empty container first gets its placeholder child 0.
// Polygons and lines get exactly nrnodes nodes (removed from the end or appended at the origin); their visibility is
// left to the caller. Cones are made visible; names are made visible when taken from the list or created.
// soort: "poly", "vlam" or "constructie".
int GLPolygoonOphalen(int index, int nrnodes, const std::string& soort);
int GLPolylijnOphalen(int index, int nrnodes);
int GLKegelOphalen(int index);
int GLTekstOphalen(int index);

// Release of one object: when index is 1..childCount - 1 the child is hidden and its index appended to the free
// list of its kind; any other index is ignored. soort: "poly", "vlam" or "constructie".
void GLVlakVrijgeven(int index, const std::string& soort);
void GLPolylijnVrijgeven(int index);
void GLKegelVrijgeven(int index);
void GLTekstVrijgeven(int index);

// The pooled object at `index` (0 and indices outside the container address the placeholder, which an empty
// container gets first); nullptr when the 3D window does not exist.
scene::Polygon* PoolPolygoon(int index, const std::string& soort);
scene::Lines* PoolLijn(int index);
scene::Cone* PoolKegel(int index);
scene::SpaceText* PoolTekst(int index);
// The child at index (0 is the placeholder) of a kind's container; nullptr when the container has no such child.
scene::Polygon* BestaandPolygoon(int index, const std::string& soort);
scene::Lines* BestaandeLijn(int index);

// Release of every scene object of one record (1-based table index) and zeroing of its object fields. Records
// below 1 and indices outside their table are left alone. Every positive flame and construction facet index of an
// opening is released, whatever the current facet count or kind of the opening. Nothing reaches the caller.
void GevelGLVrijgeven(int gevel);
void OpeningGLVrijgeven(int opening);
void BrandruimteGLVrijgeven(int brandruimte);
void ScenarioGLVrijgeven(int scenario);

// Visibility of a record's existing objects from its flags, the active fire (brandcombotekst) and the display
// options.
void VlammenVerbergen(int opening);
void OpeningZichtbaarZetten(int opening, bool zichtbaar);
void GevelZichtbaarZetten(int gevel);
void WandZichtbaarZetten(int brandruimte, int wand);
void VloerDakZichtbaarZetten(int brandruimte);

// The visibility of every pooled object, container by container. A placement that hides the model for a while takes
// it before and gives it back after, without releasing or taking any object.
using PoolZicht = std::vector<std::vector<bool>>;
PoolZicht NeemPoolZicht();
// Gives the visibility back; false, with nothing changed, when a container holds another number of objects.
bool ZetPoolZicht(const PoolZicht& zicht);
// Grows at every release, every object taken from a free list or made, and every reset of the pool: while it stays
// the same, every record keeps the objects it had.
unsigned long PoolWijzigingen();
// Hides every facade (its faces, name and outline), every compartment's walls, floor and roof, and every flame by
// their visibility alone, for a placement that shows no facades and no fire over its drawing.
void GevelsRuimtesEnVlammenVerbergen();

// Empties the six free lists and the six containers of the 3D view; each container gets one hidden placeholder.
void Clear3DLists();

} // namespace qv
