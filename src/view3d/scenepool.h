// The reuse pool of scene objects: the six containers of pooled objects with their free lists, the release of one
// object and of a model record's objects, and the reset of the whole pool.
#pragma once

#include <string>
#include <vector>

namespace qv {

// A container of pooled scene objects of one class. Child 0 is a placeholder that is never handed out; a record
// refers to child i (1..childCount - 1) by its index. Only visibility is tracked until the scene graph is built.
struct TPoolContainer {
    std::string klasse; // "polygon", "polyline", "spacetext" or "cone"
    std::vector<bool> zichtbaar;
    int childCount() const { return static_cast<int>(zichtbaar.size()); }
    bool geldig(int index) const { return index >= 1 && index < childCount(); }
};

// Release of one object: when index is 1..childCount - 1 the child is hidden and its index appended to the free
// list of its kind; any other index is ignored. soort: "poly", "vlam" or "constructie".
void GLVlakVrijgeven(int index, const std::string& soort);
void GLPolylijnVrijgeven(int index);
void GLKegelVrijgeven(int index);
void GLTekstVrijgeven(int index);

// Release of every scene object of one record (1-based table index) and zeroing of its object fields. Facades,
// openings and compartments below 1 are left alone; a scenario index is not tested (0 clears element 0).
// Indices outside their table are ignored. Nothing reaches the caller.
void GevelGLVrijgeven(int gevel);
void OpeningGLVrijgeven(int opening);
void BrandruimteGLVrijgeven(int brandruimte);
void ScenarioGLVrijgeven(int scenario);

// Empties the six free lists and the six containers of the 3D view; each container gets one hidden placeholder.
void Clear3DLists();

} // namespace qv
