// A recorded canvas drawn into a raster picture with Qt's painter.
#include "platform/picture/canvaspicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cstring>

namespace qv::picture {

namespace {

// Replays the drawing operations recorded on a canvas with a QPainter over an in-memory picture,
// then copies the pixels into a scene::Image. DrawCanvas fills the background and passes the
// operations in recorded order to DrawCanvasOp, which sets pen and brush for each. Colours carry
// red in the lowest byte, so 0x0000FF is red; clDefault becomes black for operations and white for
// the background.
QColor KleurCanvaspicture(ui::Color c, const QColor& standaard = Qt::black) {
    if (c == ui::clDefault) return standaard;
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

void DrawCanvasOp(QPainter& p, const ui::DrawOp& op, int standaardGrootte) {
    using K = ui::DrawOp::Kind;
    QPen pen(KleurCanvaspicture(op.pen.color));
    // Negative widths become 0, which Qt draws as a line one pixel wide.
    pen.setWidth(std::max(0, op.pen.width));
    p.setPen(pen);
    p.setBrush(op.brush.clear ? QBrush(Qt::NoBrush) : QBrush(KleurCanvaspicture(op.brush.color)));
    const auto& pts = op.points;
    // The second point lies just outside the area, while QRect includes both corners: (0,0) and
    // (10,10) give 10 by 10 pixels. Call it only with two points or more.
    auto rect = [&] { return QRect(QPoint(pts[0].x, pts[0].y), QPoint(pts[1].x - 1, pts[1].y - 1)); };
    switch (op.kind) {
    case K::Line:
        if (pts.size() >= 2) p.drawLine(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
    case K::Rectangle:
        // Qt's outline reaches one pixel beyond the rectangle's size, so it shrinks once more to
        // stay inside the area; the ellipse does the same, FillRect has no outline and does not.
        if (pts.size() >= 2) p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    case K::FillRect:
        if (pts.size() >= 2 && !op.brush.clear) p.fillRect(rect(), KleurCanvaspicture(op.brush.color));
        break;
    case K::Ellipse:
        if (pts.size() >= 2) p.drawEllipse(rect().adjusted(0, 0, -1, -1));
        break;
    case K::Text: {
        if (pts.empty()) break;
        QFont f = p.font();
        if (!op.font.name.empty()) f.setFamily(QString::fromStdString(op.font.name));
        const int grootte = op.font.size > 0 ? op.font.size : standaardGrootte;
        if (grootte > 0) f.setPointSize(grootte);
        f.setBold(op.font.bold);
        f.setItalic(op.font.italic);
        p.setFont(f);
        p.setPen(KleurCanvaspicture(op.font.color));
        const QFontMetrics m(f);
        p.save();
        // Moving the origin first makes the text turn about its own point; save and restore keep
        // the turn from later operations.
        p.translate(pts[0].x, pts[0].y);
        // Orientation is in tenths of a degree, counterclockwise, while Qt turns clockwise: 900
        // becomes -90 and the text runs upward.
        p.rotate(-op.font.orientation / 10.0);
        // The point is the top of the text, but Qt draws from the baseline, hence the ascent.
        p.drawText(0, m.ascent(), QString::fromStdString(op.text));
        p.restore();
        break;
    }
    case K::Polyline:
    case K::Polygon: {
        QPolygon poly;
        for (const ui::Point& q : pts)
            poly << QPoint(q.x, q.y);
        if (op.kind == K::Polyline)
            p.drawPolyline(poly);
        else
            p.drawPolygon(poly);
        break;
    }
    }
}

bool DrawCanvas(const ui::Canvas& canvas, int width, int height, ui::Color achtergrond, scene::Image& out) {
    out = {};
    if (width < 1 || height < 1) return false;
    // This format stores bytes as R, G, B, A on every machine, so rows can be copied unchanged.
    QImage beeld(width, height, QImage::Format_RGBA8888);
    beeld.fill(KleurCanvaspicture(achtergrond, Qt::white));
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&beeld);
        // Qt needs a QGuiApplication for fonts; without one texts are left out and the other
        // shapes are still drawn.
        const bool metTekst = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        // The desktop's own size is 9 points, as the windows show their texts.
        for (const ui::DrawOp& op : canvas.ops())
            if (metTekst || op.kind != ui::DrawOp::Kind::Text) DrawCanvasOp(p, op, 9);
    }
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * width * 4, beeld.constScanLine(y),
                    static_cast<std::size_t>(width) * 4);
    return true;
}

ui::Bitmap ToBitmap(const scene::Image& image) {
    ui::Bitmap b;
    b.width = image.width;
    b.height = image.height;
    b.rgba = image.rgba;
    return b;
}

} // namespace qv::picture
