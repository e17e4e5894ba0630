// Picture files through Qt's image codecs: JPEG writing with an atomic replace, and reading any supported picture.
#include "platform/picture/picture.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstring>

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

bool ReadPicture(const std::string& path, scene::Image& out) {
    out = scene::Image{};
    QImageReader reader(QString::fromStdString(path));
    QImage img = reader.read();
    if (img.isNull()) return false;
    img = img.convertToFormat(QImage::Format_RGBA8888);
    out.width = img.width();
    out.height = img.height();
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const size_t row = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * row, img.constScanLine(y), row);
    return true;
}

} // namespace qv::picture
