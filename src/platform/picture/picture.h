// Raster pictures on disk: an RGBA picture written as a JPEG file at a chosen quality, and any picture the platform
// reads (JPEG, PNG, BMP) read back as RGBA.
#pragma once

#include <string>

#include "platform/scene/nodes.h"

namespace qv::picture {

// Writes the picture as a JPEG file at `quality` (1..100; values outside are clamped). The file is written under a
// temporary name in the same folder and renamed over `path` only when complete, so a failed write leaves an earlier
// file untouched. False (and `error` filled when given) on an empty picture or when the file cannot be written.
bool WriteJpeg(const scene::Image& image, const std::string& path, int quality, std::string* error = nullptr);

// Reads a picture file into `out` (RGBA, rows from the top). False, with `out` emptied, when the file is missing
// or is no picture the platform can decode.
bool ReadPicture(const std::string& path, scene::Image& out);

} // namespace qv::picture
