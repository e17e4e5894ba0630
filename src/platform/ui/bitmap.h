// An in-memory raster picture (RGBA, rows from the top) as the window layer passes it around: shown by an Image
// control and exchanged with the clipboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv::ui {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    bool empty() const {
        return width <= 0 || height <= 0 ||
               rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

} // namespace qv::ui
