// The relations of an IFC file that the shapes of walls and windows need: a product's material, the opening a window
// fills, the wall an opening voids, and the parts aggregated to a wall.
#pragma once

#include <unordered_map>
#include <vector>

namespace qv {

// Each by the number of the related object.
struct IfcRelaties {
    std::unordered_map<int, int> materiaalVan;          // product -> its material (IfcRelAssociatesMaterial)
    std::unordered_map<int, int> openingVanRaam;        // window -> the opening it fills (IfcRelFillsElement)
    std::unordered_map<int, int> wandVanOpening;        // opening -> the element it voids (IfcRelVoidsElement)
    std::unordered_map<int, int> wandVanDeel;           // building element part -> its whole (IfcRelAggregates)
    std::unordered_map<int, std::vector<int>> delenVan; // whole -> its building element parts, in file order

    // The value of nr in m; 0 when there is none.
    static int Zoek(const std::unordered_map<int, int>& m, int nr) {
        const auto it = m.find(nr);
        return it == m.end() ? 0 : it->second;
    }
};

// Reads the relations from the file's lines (IFCLines).
void LeesIfcRelaties(IfcRelaties& rel);

} // namespace qv
