// Raster pictures on disk: an RGBA or RGB picture written as a JPEG file at a chosen quality, any picture the platform
// reads (JPEG, PNG, BMP, Targa, TIFF, GIF, WebP) read back as RGBA, and a picture's size and recorded resolution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scene/nodes.h"

namespace qv::picture {

// Writes the picture as a JPEG file at `quality` (1..100; values outside are clamped). The file is written under a
// temporary name in the same folder and renamed over `path` only when complete, so a failed write leaves an earlier
// file untouched. False (and `error` filled when given) on an empty picture or when the file cannot be written.
bool WriteJpeg(const scene::Image& image, const std::string& path, int quality, std::string* error = nullptr);

// The same for an RGB picture held by the caller (3 bytes a pixel, rows `stride` bytes apart): written row by row
// from the caller's buffer, without a copy of the whole picture.
bool WriteJpeg(const std::uint8_t* rgb, int width, int height, std::size_t stride, const std::string& path, int quality,
               std::string* error = nullptr);

// Reads a picture file into `out` (RGBA, rows from the top). False, with `out` emptied, when the file is missing
// or is no picture the platform can decode. A picture larger than the platform's image allocation limit is decoded
// at a reduced size within it (`out` then holds fewer pixels than the file); `fileWidth` and `fileHeight`, when
// given, receive the file's own size.
bool ReadPicture(const std::string& path, scene::Image& out, int* fileWidth = nullptr, int* fileHeight = nullptr);

// The size a picture of width x height is decoded at: its own, or for one beyond the image allocation limit a size
// reduced by a step of eighths (as JPEG decodes fast) that fits within the limit.
void DecodedSize(int width, int height, int& decodedWidth, int& decodedHeight);

// ---- pictures as drawings: size, recorded resolution, and why one cannot be read ----

struct PictureInfo {
    int width = 0;
    int height = 0;
    // The resolution the file records, in dots per inch across and up; 0 when it records none.
    double dpiX = 0;
    double dpiY = 0;
};

// Reads the whole picture (so that a broken one is found now) and reports its size and recorded resolution. False,
// with `message` (Dutch, for the user) filled when given, when it cannot be read.
bool MeasurePicture(const std::string& path, PictureInfo& info, std::string* message = nullptr);

// The size from the file's header only, without decoding the pixels. False when the header cannot be read.
bool PictureSize(const std::string& path, int& width, int& height);

// The resolution recorded in a picture file's header bytes (JPEG with a JFIF density, PNG with pHYs, BMP): false
// when the bytes record none. Takes any bytes.
bool RecordedResolution(const std::string& header, double& dpiX, double& dpiY);

// A Windows metafile (EMF or WMF) by its name or its first bytes: no reader exists for these on this platform.
bool IsMetafile(const std::string& path);

// The user's message for a picture that cannot be read: the metafile text for EMF and WMF, else a plain one naming
// the file.
std::string UnreadablePictureMessage(const std::string& path);

} // namespace qv::picture
