// Picture files through Qt's image codecs: JPEG writing with an atomic replace, reading any supported picture, and
// the size and recorded resolution of a picture used as a drawing.
#include "platform/picture/picture.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>

namespace qv::picture {

bool WriteJpeg(const scene::Image& image, const std::string& path, int quality, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return fail("empty picture");
    if (path.empty()) return fail("no file name");
    // QImage over the caller's pixels (no copy); JPEG has no alpha, so the writer drops it.
    const QImage view(image.rgba.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
    const QImage rgb = view.convertToFormat(QImage::Format_RGB888);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString().toStdString());
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(std::clamp(quality, 1, 100));
    if (!writer.write(rgb)) {
        file.cancelWriting();
        return fail(writer.errorString().toStdString());
    }
    if (!file.commit()) return fail(file.errorString().toStdString());
    return true;
}

bool WriteJpeg(const std::uint8_t* rgb, int width, int height, std::size_t stride, const std::string& path, int quality,
               std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    if (rgb == nullptr || width <= 0 || height <= 0 || stride < static_cast<std::size_t>(width) * 3)
        return fail("empty picture");
    if (path.empty()) return fail("no file name");
    // QImage over the caller's rows: Qt's JPEG writer takes RGB888 rows as they are, one at a time.
    const QImage view(rgb, width, height, static_cast<qsizetype>(stride), QImage::Format_RGB888);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString().toStdString());
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(std::clamp(quality, 1, 100));
    if (!writer.write(view)) {
        file.cancelWriting();
        return fail(writer.errorString().toStdString());
    }
    if (!file.commit()) return fail(file.errorString().toStdString());
    return true;
}

namespace {

// Pictures are decoded into 4 bytes a pixel; a little room is kept below the limit for the decoder's rounding.
double LimitPixels() {
    const double mb = QImageReader::allocationLimit();
    return mb > 0 ? mb * 1024.0 * 1024.0 / 4.0 * 0.95 : 0.0;
}

// Sets the reader to the size DecodedSize gives and reports the file's size; nothing when its header gives none.
void ScaleReader(QImageReader& reader, int* fileWidth, int* fileHeight) {
    const QSize s = reader.size();
    if (!s.isValid() || s.isEmpty()) return;
    if (fileWidth != nullptr) *fileWidth = s.width();
    if (fileHeight != nullptr) *fileHeight = s.height();
    int w = 0, h = 0;
    DecodedSize(s.width(), s.height(), w, h);
    if (w != s.width() || h != s.height()) reader.setScaledSize(QSize(w, h));
}

} // namespace

void DecodedSize(int width, int height, int& decodedWidth, int& decodedHeight) {
    decodedWidth = width;
    decodedHeight = height;
    const double limit = LimitPixels();
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    if (limit <= 0 || pixels <= limit) return;
    // The JPEG decoder scales by eighths and then to the size asked: asking a whole number of eighths (rounded
    // down) keeps its first picture within the limit too.
    const double f = std::sqrt(limit / pixels);
    const double achtsten = std::floor(f * 8.0);
    const double s = achtsten >= 1.0 ? achtsten / 8.0 : f;
    decodedWidth = std::max(1, static_cast<int>(std::floor(width * s)));
    decodedHeight = std::max(1, static_cast<int>(std::floor(height * s)));
}

bool ReadPicture(const std::string& path, scene::Image& out, int* fileWidth, int* fileHeight) {
    out = scene::Image{};
    int w = 0, h = 0;
    QImageReader reader(QString::fromStdString(path));
    ScaleReader(reader, &w, &h);
    QImage img = reader.read();
    if (img.isNull()) return false;
    if (fileWidth != nullptr) *fileWidth = w > 0 ? w : img.width();
    if (fileHeight != nullptr) *fileHeight = h > 0 ? h : img.height();
    // In place where Qt can (32-bit pictures), so that a large picture is held twice at most.
    img.convertTo(QImage::Format_RGBA8888);
    out.width = img.width();
    out.height = img.height();
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const size_t row = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * row, img.constScanLine(y), row);
    return true;
}

namespace {

unsigned Be16(const std::string& b, size_t i) {
    return (static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1]);
}
std::uint32_t Be32(const std::string& b, size_t i) {
    return (std::uint32_t{Be16(b, i)} << 16) | Be16(b, i + 2);
}
std::int32_t Le32(const std::string& b, size_t i) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(b[i + static_cast<size_t>(k)]);
    return static_cast<std::int32_t>(v);
}

// The JFIF density of a JPEG: units 1 are dots per inch, 2 dots per centimetre.
bool JpegResolution(const std::string& b, double& dx, double& dy) {
    size_t i = 2;
    while (i + 4 <= b.size() && static_cast<unsigned char>(b[i]) == 0xFF) {
        const unsigned marker = static_cast<unsigned char>(b[i + 1]);
        if (marker == 0xDA || marker == 0xD9) return false; // image data or end: no density before it
        const size_t len = Be16(b, i + 2);
        if (len < 2) return false;
        if (marker == 0xE0 && len >= 16 && i + 4 + 12 <= b.size() &&
            b.compare(i + 4, 5, std::string("JFIF\0", 5)) == 0) {
            const unsigned units = static_cast<unsigned char>(b[i + 11]);
            const double x = Be16(b, i + 12), y = Be16(b, i + 14);
            if ((units != 1 && units != 2) || x <= 0 || y <= 0) return false;
            const double f = units == 2 ? 2.54 : 1.0;
            dx = x * f;
            dy = y * f;
            return true;
        }
        i += 2 + len;
    }
    return false;
}

// The pHYs chunk of a PNG in pixels per metre (unit 1).
bool PngResolution(const std::string& b, double& dx, double& dy) {
    size_t i = 8;
    while (i + 8 <= b.size()) {
        const std::uint32_t len = Be32(b, i);
        const std::string type = b.substr(i + 4, 4);
        if (type == "IDAT" || type == "IEND") return false;
        if (type == "pHYs" && len >= 9 && i + 8 + 9 <= b.size()) {
            const double x = Be32(b, i + 8), y = Be32(b, i + 12);
            if (static_cast<unsigned char>(b[i + 16]) != 1 || x <= 0 || y <= 0) return false;
            dx = x * 0.0254;
            dy = y * 0.0254;
            return true;
        }
        if (len > b.size()) return false;
        i += 12 + static_cast<size_t>(len);
    }
    return false;
}

// The pixels per metre of a BMP's information header.
bool BmpResolution(const std::string& b, double& dx, double& dy) {
    if (b.size() < 46 || Le32(b, 14) < 40) return false;
    const double x = Le32(b, 38), y = Le32(b, 42);
    if (x <= 0 || y <= 0) return false;
    dx = x * 0.0254;
    dy = y * 0.0254;
    return true;
}

std::string HeaderBytes(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string b(n, '\0');
    in.read(b.data(), static_cast<std::streamsize>(n));
    b.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return b;
}

std::string LowerExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

} // namespace

bool RecordedResolution(const std::string& header, double& dpiX, double& dpiY) {
    double x = 0, y = 0;
    bool found = false;
    if (header.size() >= 4 && static_cast<unsigned char>(header[0]) == 0xFF &&
        static_cast<unsigned char>(header[1]) == 0xD8)
        found = JpegResolution(header, x, y);
    else if (header.size() >= 8 && header.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        found = PngResolution(header, x, y);
    else if (header.size() >= 2 && header.compare(0, 2, "BM") == 0)
        found = BmpResolution(header, x, y);
    if (!found) return false;
    dpiX = x;
    dpiY = y;
    return true;
}

bool IsMetafile(const std::string& path) {
    const std::string ext = LowerExtension(path);
    if (ext == "emf" || ext == "wmf" || ext == "emz" || ext == "wmz") return true;
    const std::string b = HeaderBytes(path, 44);
    // EMF: header record type 1 with the signature " EMF" at byte 40; WMF: the placeable key or a disk metafile.
    if (b.size() >= 44 && Le32(b, 0) == 1 && b.compare(40, 4, " EMF") == 0) return true;
    if (b.size() >= 4 && static_cast<std::uint32_t>(Le32(b, 0)) == 0x9AC6CDD7u) return true;
    return b.size() >= 6 && b[0] == 1 && b[1] == 0 && b[2] == 9 && b[3] == 0 && (b[4] == 0 || b[4] == 3) && b[5] == 0;
}

std::string UnreadablePictureMessage(const std::string& path) {
    if (IsMetafile(path))
        return "Windows-metabestanden (EMF en WMF) kunnen niet worden ingelezen. Sla de tekening op als PDF, PNG of "
               "JPEG en kies dat bestand.";
    return "Afbeelding " + path + " kan niet worden ingelezen.";
}

bool PictureSize(const std::string& path, int& width, int& height) {
    QImageReader reader(QString::fromStdString(path));
    const QSize s = reader.size();
    if (!reader.canRead() || !s.isValid() || s.isEmpty()) return false;
    width = s.width();
    height = s.height();
    return true;
}

bool MeasurePicture(const std::string& path, PictureInfo& info, std::string* message) {
    info = PictureInfo{};
    QImage img;
    int w = 0, h = 0;
    if (!IsMetafile(path)) {
        // A picture beyond the allocation limit is checked at the size it will be shown at.
        QImageReader reader(QString::fromStdString(path));
        ScaleReader(reader, &w, &h);
        img = reader.read();
    }
    if (img.isNull()) {
        if (message != nullptr) *message = UnreadablePictureMessage(path);
        return false;
    }
    info.width = w > 0 ? w : img.width();
    info.height = h > 0 ? h : img.height();
    if (!RecordedResolution(HeaderBytes(path, 1 << 16), info.dpiX, info.dpiY)) {
        // Other kinds (TIFF): what Qt's reader found, when it differs from the value it gives a picture without one.
        const QImage plain(1, 1, QImage::Format_RGB32);
        if (img.dotsPerMeterX() > 0 && img.dotsPerMeterY() > 0 &&
            (img.dotsPerMeterX() != plain.dotsPerMeterX() || img.dotsPerMeterY() != plain.dotsPerMeterY())) {
            info.dpiX = img.dotsPerMeterX() * 0.0254;
            info.dpiY = img.dotsPerMeterY() * 0.0254;
        }
    }
    return true;
}

} // namespace qv::picture
