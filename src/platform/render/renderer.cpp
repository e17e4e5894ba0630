// Scene renderer: one walk of the tree per frame collects what is visible with its world matrix; opaque shapes are
// drawn in tree order, then transparent shapes and texts farthest first with blending, then the head-up texts in
// pixel coordinates. The depth range is fitted to what is visible, so that layers a millimetre apart in a model
// scaled down to a few scene units still get depth values of their own.
#include "platform/render/renderer.h"

#include "platform/render/meshes.h"
#include "platform/render/tessellate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace qv::render {

namespace {

using scene::Color;
using scene::Mat4;
using scene::NodeKind;
using scene::Vec3;

// Frames an unseen node's cache is kept before it is dropped (hidden pool objects come back often).
constexpr std::uint64_t kKeepUnseenFrames = 600;
// Rasterisation height of texts in space, in texture pixels per capital height.
constexpr int kSpaceTextPixels = 40;

// Cached drawing data of one node, built from its shape.
struct Entry {
    // Identity of the node the entry was built for. The cache is keyed by address, and a new node
    // may get the address of a deleted one; the serial tells them apart.
    std::uint64_t serial = 0;
    // Shape state at the last build. A fresh entry holds 0, so the first build depends on the
    // node's own revision being another number.
    std::uint64_t shapeRevision = 0;
    // Stamped whenever the walk uses the entry; evict() measures its age from here.
    std::uint64_t lastFrame = 0;
    std::vector<float> vertices; // polygon triangles, line strip, axes
    Mesh mesh;                   // round solids
    // 0 means no texture. An Entry has no destructor that frees it, so whoever drops or resets an
    // entry deletes the texture first, with the context current.
    GLuint texture = 0;
    // Quad of a text or plane in local units (texts in space) or pixels (head-up texts): x0, y0, x1, y1.
    float quad[4] = {0, 0, 0, 0};
    // Bounding sphere in local coordinates.
    Vec3 centre;
    double radius = -1.0; // negative: nothing to draw
};

// The opaque polygons and lines among a container's children, merged into a few arrays in the container's frame:
// one draw call for all faces and one per line style, instead of one per child. Rebuilt when any child changed.
struct Batch {
    std::uint64_t serial = 0;
    std::uint64_t key = 0; // children's serials and revisions, mixed
    std::uint64_t lastFrame = 0;
    // Points into SceneRenderer::Impl::cache. An unordered_map keeps its elements in place when it
    // grows, so the pointers hold until an entry is erased.
    std::vector<Entry*> members;
    // Three floats a vertex here and four bytes a vertex in faceColours; both must describe the
    // same number of vertices, as one draw call reads them side by side.
    std::vector<float> faces;
    std::vector<std::uint8_t> faceColours;
    struct LineRun {
        float width;
        std::uint16_t pattern;
        std::vector<float> vertices; // segments
        std::vector<std::uint8_t> colours;
    };
    // Runs outlive a rebuild with their arrays emptied, so a run without vertices is normal and is
    // skipped when drawing.
    std::vector<LineRun> lines;
    Vec3 centre;
    double radius = -1.0;
    int count = 0; // children drawn through the batch
};

// Containers with fewer children are drawn child by child.
constexpr int kBatchMinChildren = 8;

// One thing to draw in the current frame. A batch item has no entry, a custom node has neither
// entry nor batch, and other items have an entry alone; code that reads a size must tell these
// cases apart.
struct Item {
    const scene::Node* node;
    Entry* entry;
    Mat4 world;
    double depth; // eye z of the centre (more negative: farther)
    Batch* batch = nullptr;
    int order = 0; // place in the walk: ties of depth keep it
};

// OpenGL reads the 16 numbers column by column, so Mat4 has to store them in that order.
void LoadMatrix(const Mat4& m) {
    glLoadMatrixd(m.m.data());
}

void SetColor(const Color& c) {
    glColor4f(c.r, c.g, c.b, c.a);
}

// The longest of the three axis columns. A matrix that stretches by 1, 2 and 3 along the axes
// gives 3, so a bounding radius multiplied by it still covers the stretched shape.
double MaxScale(const Mat4& m) {
    double s = 0;
    for (int c = 0; c < 3; ++c)
        s = std::max(s, std::sqrt(m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c)));
    return s;
}

// Takes the box around the points and the sphere through its corners. Points (0, 0, 0) and (2, 2,
// 1) give the centre (1, 1, 0.5) and the radius 3 / 2 = 1.5. A single point gives radius 0, which
// still counts as drawable; no point gives -1.
void Bound(Entry& e, const std::vector<float>& v) {
    if (v.size() < 3) {
        e.radius = -1;
        return;
    }
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], double(v[i + k]));
            hi[k] = std::max(hi[k], double(v[i + k]));
        }
    e.centre = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    e.radius = Length(Vec3{hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) / 2;
}

// Two opposite corners are enough, because Bound looks at the box around its points.
void BoundQuad(Entry& e) {
    const std::vector<float> corners{e.quad[0], e.quad[1], 0, e.quad[2], e.quad[3], 0};
    Bound(e, corners);
}

QFont MakeFont(const std::string& name, bool bold, bool italic) {
    QFont f(QString::fromStdString(name.empty() ? std::string("Arial") : name));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The text drawn into an alpha picture (coverage), line by line at the font's line spacing (a line break is "\n",
// with or without "\r"); the lines are aligned with each other as `align` says. The first line's baseline lies at
// row `baseline`; `advance` is the width of the widest line.
QImage RasteriseText(const QString& text, const QFont& font, scene::TextAlign align, int& baseline, double& capHeight,
                     double& advance) {
    const QFontMetricsF fm(font);
    QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<double> widths;
    // Starting at 1 keeps the picture's width positive when all lines are empty.
    advance = 1.0;
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        widths.push_back(fm.horizontalAdvance(line));
        advance = std::max(advance, widths.back());
    }
    // buildSpaceText divides by this height, so a font that reports no capital height gets an
    // estimate from its ascent.
    capHeight = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent() * 0.7;
    // An empty border keeps the letters' soft edges off the picture's edge. buildSpaceText takes
    // the same 2 pixels off again when it places the quad, so the two must change together.
    const int pad = 2;
    const double spacing = fm.lineSpacing();
    const int w = std::min(8192, int(std::ceil(advance)) + 2 * pad);
    // The first line needs ascent plus descent, each further line one line spacing. Both sides
    // stop at 8192 pixels; what lies beyond is cut off.
    const int h =
        std::min(8192, int(std::ceil(fm.ascent() + fm.descent() + spacing * double(lines.size() - 1))) + 2 * pad);
    baseline = pad + int(std::ceil(fm.ascent()));
    QImage img(w, h, QImage::Format_Alpha8);
    img.fill(0);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        double x = pad;
        // With the widest line at 100 pixels, a line of 60 starts at 2 + 20 = 22 when centred and
        // at 2 + 40 = 42 when aligned right.
        if (align == scene::TextAlign::Center) x += (advance - widths[size_t(i)]) / 2;
        if (align == scene::TextAlign::Right) x += advance - widths[size_t(i)];
        p.drawText(QPointF(x, baseline + spacing * double(i)), lines[i]);
    }
    p.end();
    return img;
}

// Makes a texture that carries coverage alone. Under GL_MODULATE the current colour supplies red,
// green and blue, and its alpha is multiplied by the coverage, so one texture serves for any text
// colour.
GLuint UploadAlpha(const QImage& img) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // QImage pads its rows to multiples of 4 bytes. At one byte a pixel the row length equals the
    // bytes per line: a picture 13 pixels wide has rows of 16.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(img.bytesPerLine()));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, img.width(), img.height(), 0, GL_ALPHA, GL_UNSIGNED_BYTE, img.constBits());
    // The row length is state of the context; left set, it would skew the next upload that relies
    // on the default.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

GLuint UploadPicture(const scene::Image& pic) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // This QImage wraps the picture's bytes without copying them, so pic must stay alive and hold
    // width * height * 4 bytes; buildPlane checks that size before it calls.
    QImage img(pic.rgba.data(), pic.width, pic.height, pic.width * 4, QImage::Format_RGBA8888);
    const TextureSize fit = FitTextureSize(pic.width, pic.height, maxSize);
    // OpenGL refuses textures above its size limit. The quad is sized by the plane and not by the
    // picture, so a reduced picture still covers the same area.
    if (fit.width != pic.width || fit.height != pic.height)
        img = img.scaled(fit.width, fit.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length counts pixels, hence the division by 4 bytes a pixel.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(img.bytesPerLine() / 4));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width(), img.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, img.constBits());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// A quad x0..x1 by y0..y1 in the local XY plane with the texture's top row at y1.
void DrawTexturedQuad(const float q[4]) {
    // The corners run (x0, y0), (x1, y0), (x1, y1), (x0, y1). The image's top row was uploaded
    // first and so lies at texture coordinate 0, which is why y1 gets 0 and y0 gets 1. The vertex
    // array must already be enabled and the texture bound.
    const float v[] = {q[0], q[1], 0, q[2], q[1], 0, q[2], q[3], 0, q[0], q[3], 0};
    const float t[] = {0, 1, 1, 1, 1, 0, 0, 0};
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, t);
    glVertexPointer(3, GL_FLOAT, 0, v);
    glDrawArrays(GL_QUADS, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Chooses the list in collect(): true sends a node to the sorted, blended pass. Head-up texts are
// not asked about, since they have a list of their own.
bool Transparent(const scene::Node& n) {
    switch (n.kind()) {
    case NodeKind::SpaceText:
        return true; // the letters' edges are blended
    case NodeKind::Lines:
        return static_cast<const scene::Lines&>(n).lineColor().a < 1.0f;
    case NodeKind::Polygon:
    case NodeKind::Plane:
    case NodeKind::Cone:
    case NodeKind::Cylinder:
    case NodeKind::Sphere:
    case NodeKind::ArrowLine:
        return n.material().transparent();
    default:
        return false;
    }
}

} // namespace

// The state behind SceneRenderer. The cache and the batches live from frame to frame, while the
// three item lists are refilled by each walk and point into them. Nothing here frees textures on
// destruction, so releaseGL() has to be called before, with the context current.
struct SceneRenderer::Impl {
    std::unordered_map<const scene::Node*, Entry> cache;
    std::unordered_map<const scene::Node*, Batch> batches;
    std::vector<Item> opaque, transparent, hud;
    // Working arrays of buildPolygon, kept as members so that their memory is reused from polygon
    // to polygon.
    std::vector<P3> ring, outline;
    std::vector<std::vector<P3>> holes;
    std::vector<std::uint32_t> triangles;
    TessScratch scratch;
    FrameStats stats;
    std::uint64_t frame = 0;
    // Must be set before collect() runs, which uses it to work out the depth of the items.
    Mat4 view;
    // Device pixels per unit of the viewer's width, at least 1; line widths, point sizes and
    // head-up font sizes are multiplied by it.
    double pixelRatio = 1.0;
    int order = 0;

    // Finds or makes the node's entry, stamps it as used in this frame and rebuilds it if the
    // shape has changed. The reference stays valid while further nodes are added, so items may
    // keep its address.
    Entry& entryOf(const scene::Node& n) {
        Entry& e = cache[&n];
        if (e.serial != n.serial()) {
            // Another node than the one cached here before (the old one is gone): start afresh.
            if (e.texture) glDeleteTextures(1, &e.texture);
            // Clears the deleted texture's name as well, so that no build function deletes it a
            // second time, and sets the revision back to 0.
            e = Entry{};
            e.serial = n.serial();
        }
        e.lastFrame = frame;
        if (e.shapeRevision != n.shapeRevision()) {
            build(n, e);
            e.shapeRevision = n.shapeRevision();
            ++stats.tessellated;
        }
        return e;
    }

    // Gathers the outline into ring, joins the holes into it if there are any, and turns the
    // resulting indices into plain triangles in local coordinates.
    void buildPolygon(const scene::Polygon& p, Entry& e) {
        ring.clear();
        for (const Vec3& v : p.nodes())
            ring.push_back({v.x, v.y, v.z});
        // Separate hole contours are joined to the outline by bridge edges.
        if (!p.holes().empty()) {
            holes.clear();
            for (const auto& hole : p.holes()) {
                holes.emplace_back();
                for (const Vec3& v : hole)
                    holes.back().push_back({v.x, v.y, v.z});
            }
            // Moves the outline out of ring without copying, because ring takes the joined
            // contour. The triangle indices below refer to that contour and not to the polygon's
            // own nodes.
            outline.swap(ring);
            JoinHoles(outline, holes, ring);
        }
        triangles.clear();
        Tessellate(ring, triangles, scratch);
        e.vertices.clear();
        // Corners are written out per triangle, since both glDrawArrays and buildBatch read the
        // vertices in sequence without an index.
        for (std::uint32_t i : triangles) {
            e.vertices.push_back(static_cast<float>(ring[i].x));
            e.vertices.push_back(static_cast<float>(ring[i].y));
            e.vertices.push_back(static_cast<float>(ring[i].z));
        }
        Bound(e, e.vertices);
    }

    // Rasterises the text once at a fixed pixel size and scales the quad so that a capital letter
    // is 1 unit high; the node's matrices do the rest of the sizing.
    void buildSpaceText(const scene::SpaceText& t, Entry& e) {
        if (e.texture) glDeleteTextures(1, &e.texture), e.texture = 0;
        // Set before the early return, so that a text that has become empty is no longer drawn.
        e.radius = -1;
        if (t.text().empty()) return;
        QFont font = MakeFont(t.fontName(), t.fontStyle().bold, t.fontStyle().italic);
        // Capitals take up roughly 7/10 of a font's pixel size. In whole numbers 40 * 10 / 7 is
        // 57, and 0.7 of that is about 40 pixels.
        font.setPixelSize(kSpaceTextPixels * 10 / 7);
        int baseline = 0;
        double cap = 1, advance = 1;
        const QImage img = RasteriseText(QString::fromStdString(t.text()), font, t.alignment(), baseline, cap, advance);
        e.texture = UploadAlpha(img);
        ++stats.textures;
        const double unit = 1.0 / cap; // scene units per texture pixel: the capital height is 1
        const double w = img.width() * unit;
        // Shifts the quad left by the border of 2 pixels, so that the text itself starts at x = 0;
        // at a capital height of 40 pixels that is -0.05. Right alignment mirrors this and lets
        // the text end at 0.
        double x0 = -2 * unit;
        if (t.alignment() == scene::TextAlign::Center) x0 = -w / 2;
        if (t.alignment() == scene::TextAlign::Right) x0 = -w + 2 * unit;
        e.quad[0] = float(x0);
        e.quad[2] = float(x0 + w);
        // Puts the baseline at y = 0. With a height of 70, the baseline at row 55 and a unit of
        // 0.025, the quad runs from -0.375 up to 1.375.
        e.quad[1] = float(-(img.height() - baseline) * unit);
        e.quad[3] = float(baseline * unit);
        BoundQuad(e);
    }

    // Unlike texts in space, this one is rasterised at its final pixel size: 12 points become 16
    // pixels at a pixel ratio of 1 and 32 at a ratio of 2.
    void buildHudText(const scene::HudText& t, Entry& e) {
        if (e.texture) glDeleteTextures(1, &e.texture), e.texture = 0;
        e.radius = -1;
        if (t.text().empty()) return;
        QFont font = MakeFont(t.fontName(), false, false);
        // Points at the desktop's 96 pixels an inch, times the screen's pixel ratio.
        font.setPixelSize(std::max(1, int(std::lround(t.fontSize() * 96.0 / 72.0 * pixelRatio))));
        int baseline = 0;
        double cap = 1, advance = 1;
        const QImage img = RasteriseText(QString::fromStdString(t.text()), font, t.alignment(), baseline, cap, advance);
        e.texture = UploadAlpha(img);
        ++stats.textures;
        e.quad[0] = 0, e.quad[1] = 0;
        e.quad[2] = float(img.width()), e.quad[3] = float(img.height());
        // Not negative, since there is something to draw. The value has no further use as a size:
        // drawHud() places the quad in pixels, and depthRange() does not walk the head-up list.
        e.radius = 0;
    }

    void buildPlane(const scene::Plane& p, Entry& e) {
        if (e.texture) glDeleteTextures(1, &e.texture), e.texture = 0;
        // The picture must hold 4 bytes for each pixel, or the upload would read past its end.
        // Otherwise the texture stays 0 and drawItem() paints the plane in its material's colour.
        // The size_t factors keep the product from overflowing an int.
        if (p.texture() && !p.texture()->empty() &&
            p.texture()->rgba.size() >= size_t(p.texture()->width) * size_t(p.texture()->height) * 4) {
            e.texture = UploadPicture(*p.texture());
            ++stats.textures;
        }
        e.quad[0] = float(-p.width() / 2), e.quad[1] = float(-p.height() / 2);
        e.quad[2] = float(p.width() / 2), e.quad[3] = float(p.height() / 2);
        BoundQuad(e);
    }

    void buildGroupAxes(const scene::Group& g, Entry& e) {
        const float h = float(g.cubeSize() / 2);
        // Three segments from the origin along X, Y and Z. Their order has to match the colour
        // table in drawItem(): red, green, blue.
        e.vertices = {0, 0, 0, h, 0, 0, 0, 0, 0, 0, h, 0, 0, 0, 0, 0, 0, h};
        Bound(e, e.vertices);
    }

    // Fills the entry by the node's kind. The casts rely on kind() naming the real type, so a new
    // kind needs its case here as well as in drawItem().
    void build(const scene::Node& n, Entry& e) {
        switch (n.kind()) {
        case NodeKind::Polygon:
            buildPolygon(static_cast<const scene::Polygon&>(n), e);
            break;
        case NodeKind::Lines: {
            const auto& l = static_cast<const scene::Lines&>(n);
            e.vertices.clear();
            for (const Vec3& v : l.nodes()) {
                e.vertices.push_back(float(v.x));
                e.vertices.push_back(float(v.y));
                e.vertices.push_back(float(v.z));
            }
            Bound(e, e.vertices);
            break;
        }
        case NodeKind::Cone: {
            const auto& c = static_cast<const scene::Cone&>(n);
            BuildCone(e.mesh, c.bottomRadius(), c.height(), c.slices());
            Bound(e, e.mesh.positions);
            break;
        }
        case NodeKind::Cylinder: {
            const auto& c = static_cast<const scene::Cylinder&>(n);
            BuildCylinder(e.mesh, c.bottomRadius(), c.topRadius(), c.height(), c.slices());
            Bound(e, e.mesh.positions);
            break;
        }
        case NodeKind::Sphere: {
            const auto& s = static_cast<const scene::Sphere&>(n);
            BuildSphere(e.mesh, s.radius(), s.slices());
            Bound(e, e.mesh.positions);
            break;
        }
        case NodeKind::ArrowLine: {
            const auto& a = static_cast<const scene::ArrowLine&>(n);
            BuildArrow(e.mesh, a.bottomRadius(), a.topRadius(), a.height(), a.slices(), a.topArrowHeadRadius(),
                       a.topArrowHeadHeight());
            Bound(e, e.mesh.positions);
            break;
        }
        case NodeKind::Plane:
            buildPlane(static_cast<const scene::Plane&>(n), e);
            break;
        case NodeKind::SpaceText:
            buildSpaceText(static_cast<const scene::SpaceText&>(n), e);
            break;
        case NodeKind::HudText:
            buildHudText(static_cast<const scene::HudText&>(n), e);
            break;
        case NodeKind::Group:
            buildGroupAxes(static_cast<const scene::Group&>(n), e);
            break;
        default:
            // Other kinds have no cached shape, and the negative radius keeps them out of the
            // lists.
            e.radius = -1;
            break;
        }
    }

    // A child that goes into its container's batch: an opaque polygon or plain line without children of its own.
    static bool Batchable(const scene::Node& c) {
        // A batched child is not passed to collect(), so children below it would never be reached.
        if (c.childCount() > 0) return false;
        // A back side in its own colour needs two culled passes, and transparent faces must be
        // sorted one by one; a merged array allows neither.
        if (c.kind() == NodeKind::Polygon) return !c.material().separateBack && !c.material().transparent();
        if (c.kind() == NodeKind::Lines) {
            const auto& l = static_cast<const scene::Lines&>(c);
            // Node points are drawn as GL_POINTS, which a batch of triangles and segments does not
            // hold.
            return l.lineColor().a >= 1.0f && !l.showNodes();
        }
        return false;
    }

    static void PutColour(std::vector<std::uint8_t>& to, const Color& c, int vertices) {
        // Clamped before rounding, so that a value outside 0..1 cannot wrap round in a byte; 0.5
        // becomes 128.
        auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        const std::uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b);
        for (int i = 0; i < vertices; ++i)
            to.insert(to.end(), {r, g, b, 255});
    }

    // Takes a point from the child's coordinates to the container's, so that a whole batch can be
    // drawn under the container's matrix alone.
    static void PutPoint(std::vector<float>& to, const Mat4& m, const float* v) {
        const Vec3 p = m.transformPoint({v[0], v[1], v[2]});
        to.insert(to.end(), {float(p.x), float(p.y), float(p.z)});
    }

    // Bakes the children's matrices and colours into the arrays. A later change of a child
    // therefore shows only after a rebuild.
    void buildBatch(const scene::Node& group, Batch& b) {
        b.members.clear();
        b.faces.clear();
        b.faceColours.clear();
        for (auto& run : b.lines)
            run.vertices.clear(), run.colours.clear();
        b.count = 0;
        for (int i = 0; i < group.childCount(); ++i) {
            const scene::Node& c = group.child(i);
            if (!c.visible() || !Batchable(c)) continue;
            // Also builds the child's shape if it is out of date, so e.vertices below is current.
            Entry& e = entryOf(c);
            b.members.push_back(&e);
            ++b.count;
            const Mat4 local = c.localMatrix();
            const std::vector<float>& v = e.vertices;
            if (c.kind() == NodeKind::Polygon) {
                for (size_t k = 0; k + 2 < v.size(); k += 3)
                    PutPoint(b.faces, local, &v[k]);
                PutColour(b.faceColours, c.material().flatColor(true), int(v.size() / 3));
                continue;
            }
            const auto& l = static_cast<const scene::Lines&>(c);
            const float width = float(l.lineWidth());
            // Lines of equal width and pattern share a run, because neither can change within one
            // draw call.
            auto run = std::find_if(b.lines.begin(), b.lines.end(), [&](const Batch::LineRun& r) {
                return r.width == width && r.pattern == l.linePattern();
            });
            if (run == b.lines.end()) run = b.lines.insert(b.lines.end(), {width, l.linePattern(), {}, {}});
            // Turns the strip into separate segments, so that neighbouring lines in a run are not
            // connected. Four points are 12 floats: k takes 0, 3 and 6, which gives 3 segments.
            for (size_t k = 0; k + 5 < v.size(); k += 3) {
                PutPoint(run->vertices, local, &v[k]);
                PutPoint(run->vertices, local, &v[k + 3]);
            }
            // Two vertices a segment: four points give (4 - 1) * 2 = 6 colours. Fewer than two
            // points give no segment and no colour.
            PutColour(run->colours, l.lineColor(), int(v.size() >= 6 ? (v.size() / 3 - 1) * 2 : 0));
        }
        // Bounds over faces and lines together.
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        auto widen = [&](const std::vector<float>& v) {
            for (size_t k = 0; k + 2 < v.size(); k += 3)
                for (int j = 0; j < 3; ++j)
                    lo[j] = std::min(lo[j], double(v[k + j])), hi[j] = std::max(hi[j], double(v[k + j]));
        };
        widen(b.faces);
        for (const auto& run : b.lines)
            widen(run.vertices);
        b.radius = -1;
        // Holds only if a vertex was seen, since lo and hi start the wrong way round. Otherwise
        // the radius stays negative and the batch gets no item.
        if (hi[0] >= lo[0]) {
            b.centre = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
            b.radius = Length(Vec3{hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) / 2;
        }
    }

    // The container's batch, rebuilt when a child changed since it was built; its children that cannot be batched
    // are walked one by one.
    void collectBatched(const scene::Node& group, const Mat4& world) {
        // Mixes the children's serials and revisions in order, so that the key depends on their
        // sequence too. This is the sole sign of a change: visibility, matrix, colour and shape of
        // a child must all show in its revision().
        std::uint64_t key = 1469598103934665603ull;
        for (int i = 0; i < group.childCount(); ++i) {
            const scene::Node& c = group.child(i);
            key = (key ^ c.serial()) * 1099511628211ull;
            key = (key ^ c.revision()) * 1099511628211ull;
        }
        Batch& b = batches[&group];
        // The serial guards against another container at the same address, as in entryOf().
        if (b.serial != group.serial() || b.key != key) {
            b.serial = group.serial();
            b.key = key;
            buildBatch(group, b);
        } else {
            // An unchanged batch does not call entryOf() for its members. Without this stamp
            // evict() would erase entries the batch still points to.
            for (Entry* e : b.members)
                e->lastFrame = frame;
        }
        b.lastFrame = frame;
        if (b.radius >= 0) {
            Item it{&group, nullptr, world, view.transformPoint(world.transformPoint(b.centre)).z, &b, order++};
            opaque.push_back(it);
        }
        for (int i = 0; i < group.childCount(); ++i) {
            const scene::Node& c = group.child(i);
            // Hidden batchable children are passed over both here and in buildBatch().
            if (!Batchable(c)) collect(c, world);
        }
    }

    // Walks the tree depth first, a parent before its children, and files each drawable node with
    // its world matrix. Returning on a hidden node hides everything below it too.
    void collect(const scene::Node& n, const Mat4& parentWorld) {
        if (!n.visible()) return;
        const NodeKind kind = n.kind();
        if (kind == NodeKind::Camera || kind == NodeKind::Light) return; // nothing to draw, nor below them
        const Mat4 world = parentWorld * n.localMatrix();
        // A group without axes yields no item of its own, but its children are still walked.
        const bool drawable = kind != NodeKind::Group || static_cast<const scene::Group&>(n).showAxes();
        if (kind == NodeKind::Custom) {
            // Its size is unknown, so it gets no entry and the depth 0, and depthRange() leaves it
            // out.
            opaque.push_back({&n, nullptr, world, 0, nullptr, order++});
        } else if (drawable) {
            Entry& e = entryOf(n);
            if (kind == NodeKind::HudText) {
                // A head-up text has a texture exactly when it is not empty.
                if (e.texture) hud.push_back({&n, &e, world, 0, nullptr, order++});
            } else if (e.radius >= 0) {
                // Eye z of the bounding sphere's centre. One value stands for the whole shape,
                // both for sorting and for the depth range.
                const double depth = view.transformPoint(world.transformPoint(e.centre)).z;
                (Transparent(n) ? transparent : opaque).push_back({&n, &e, world, depth, nullptr, order++});
            }
        }
        if (n.childCount() >= kBatchMinChildren) {
            collectBatched(n, world);
            return;
        }
        for (int i = 0; i < n.childCount(); ++i)
            collect(n.child(i), world);
    }

    // Draws all faces first and then the line runs, all under the container's matrix.
    void drawBatch(const Item& it) {
        const Batch& b = *it.batch;
        LoadMatrix(view * it.world);
        // Counts the children shown, not the draw calls.
        stats.drawn += b.count;
        glEnableClientState(GL_COLOR_ARRAY);
        if (!b.faces.empty()) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, b.faceColours.data());
            glVertexPointer(3, GL_FLOAT, 0, b.faces.data());
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(b.faces.size() / 3));
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        for (const auto& run : b.lines) {
            if (run.vertices.empty()) continue;
            glLineWidth(float(std::max(1.0, run.width * pixelRatio)));
            // A pattern with all 16 bits set is a solid line and needs no stippling.
            if (run.pattern != 0xFFFF) {
                glEnable(GL_LINE_STIPPLE);
                glLineStipple(1, run.pattern);
            }
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, run.colours.data());
            glVertexPointer(3, GL_FLOAT, 0, run.vertices.data());
            glDrawArrays(GL_LINES, 0, GLsizei(run.vertices.size() / 3));
            glDisable(GL_LINE_STIPPLE);
        }
        // The current colour is undefined after a draw with a colour array, so what follows has to
        // set its own.
        glDisableClientState(GL_COLOR_ARRAY);
    }

    // Nearest and farthest eye distance of what will be drawn; false when nothing has a size.
    bool depthRange(double& nearZ, double& farZ) const {
        nearZ = 1e300, farZ = -1e300;
        for (const auto* list : {&opaque, &transparent})
            for (const Item& it : *list) {
                // Custom nodes have no known size.
                if (!it.entry && !it.batch) continue;
                const double r = (it.batch ? it.batch->radius : it.entry->radius) * MaxScale(it.world);
                // The eye looks along -Z, so the distance is the negated depth: a depth of -10
                // with a radius of 2 covers 8 to 12. Shapes behind the eye give negative
                // distances, which render() limits to the camera's planes.
                const double d = -it.depth;
                nearZ = std::min(nearZ, d - r);
                farZ = std::max(farZ, d + r);
            }
        return farZ > -1e300;
    }

    // Round solids are the lit shapes here. setUpState() ties the material to the current colour,
    // so SetColor works under lighting as well, and lighting goes off again for the flat shapes
    // that follow.
    void drawSolid(const Item& it, const Color& c) {
        const Mesh& m = it.entry->mesh;
        if (m.vertexCount() == 0) return;
        glEnable(GL_LIGHTING);
        SetColor(c);
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, m.normals.data());
        glVertexPointer(3, GL_FLOAT, 0, m.positions.data());
        glDrawArrays(GL_TRIANGLES, 0, m.vertexCount());
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisable(GL_LIGHTING);
    }

    // Faces: both sides in the front colour, or each side in its own colour (drawn twice, culled).
    template <class Draw> void drawFaces(const scene::Node& n, Draw&& draw) {
        const scene::Material& m = n.material();
        if (!m.separateBack) {
            draw(m.flatColor(true));
            return;
        }
        // Front means anticlockwise, as setUpState() sets it. The first pass drops the back sides,
        // the second the front sides; culling then goes off, because other shapes are drawn from
        // both sides.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        draw(m.flatColor(true));
        glCullFace(GL_FRONT);
        draw(m.flatColor(false));
        glDisable(GL_CULL_FACE);
    }

    void drawItem(const Item& it) {
        // Has to come first: the item's node is the container, and its entry is null.
        if (it.batch) {
            drawBatch(it);
            return;
        }
        const scene::Node& n = *it.node;
        LoadMatrix(view * it.world);
        ++stats.drawn;
        switch (n.kind()) {
        case NodeKind::Custom: {
            const auto& c = static_cast<const scene::Custom&>(n);
            // The callback runs with the node's matrix loaded. Any OpenGL state it changes stays
            // in force for the items after it, so it should restore what it touches.
            if (c.onRender) c.onRender();
            break;
        }
        case NodeKind::Polygon: {
            const Entry& e = *it.entry;
            glEnable(GL_POLYGON_OFFSET_FILL);
            drawFaces(n, [&](const Color& c) {
                SetColor(c);
                glVertexPointer(3, GL_FLOAT, 0, e.vertices.data());
                glDrawArrays(GL_TRIANGLES, 0, GLsizei(e.vertices.size() / 3));
            });
            glDisable(GL_POLYGON_OFFSET_FILL);
            break;
        }
        case NodeKind::Lines: {
            const auto& l = static_cast<const scene::Lines&>(n);
            const Entry& e = *it.entry;
            glLineWidth(float(std::max(1.0, l.lineWidth() * pixelRatio)));
            if (l.linePattern() != 0xFFFF) {
                glEnable(GL_LINE_STIPPLE);
                glLineStipple(1, l.linePattern());
            }
            SetColor(l.lineColor());
            glVertexPointer(3, GL_FLOAT, 0, e.vertices.data());
            glDrawArrays(GL_LINE_STRIP, 0, GLsizei(e.vertices.size() / 3));
            glDisable(GL_LINE_STIPPLE);
            if (l.showNodes()) {
                glPointSize(float(4 * pixelRatio));
                // The points reuse the vertex array and colour set for the strip.
                glDrawArrays(GL_POINTS, 0, GLsizei(e.vertices.size() / 3));
            }
            break;
        }
        case NodeKind::Group: {
            static const float colours[] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1};
            glLineWidth(float(std::max(1.0, pixelRatio)));
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(3, GL_FLOAT, 0, colours);
            glVertexPointer(3, GL_FLOAT, 0, it.entry->vertices.data());
            glDrawArrays(GL_LINES, 0, 6);
            glDisableClientState(GL_COLOR_ARRAY);
            break;
        }
        case NodeKind::Cone:
        case NodeKind::Cylinder:
        case NodeKind::Sphere:
        case NodeKind::ArrowLine:
            glEnable(GL_POLYGON_OFFSET_FILL);
            drawFaces(n, [&](const Color& c) { drawSolid(it, c); });
            glDisable(GL_POLYGON_OFFSET_FILL);
            break;
        case NodeKind::Plane: {
            const Entry& e = *it.entry;
            glEnable(GL_POLYGON_OFFSET_FILL);
            if (e.texture) {
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, e.texture);
                // White times the picture leaves its colours as they are; the material adds its
                // alpha.
                glColor4f(1, 1, 1, n.material().flatColor(true).a);
                DrawTexturedQuad(e.quad);
                glDisable(GL_TEXTURE_2D);
            } else {
                drawFaces(n, [&](const Color& c) {
                    SetColor(c);
                    // OpenGL reads client arrays at the draw call, so v has to live until
                    // glDrawArrays returns.
                    const float v[] = {e.quad[0], e.quad[1], 0, e.quad[2], e.quad[1], 0,
                                       e.quad[2], e.quad[3], 0, e.quad[0], e.quad[3], 0};
                    glVertexPointer(3, GL_FLOAT, 0, v);
                    glDrawArrays(GL_QUADS, 0, 4);
                });
            }
            glDisable(GL_POLYGON_OFFSET_FILL);
            break;
        }
        case NodeKind::SpaceText: {
            const Entry& e = *it.entry;
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, e.texture);
            // Relies on blending being on, which holds because texts in space go to the
            // transparent list.
            SetColor(n.material().flatColor(true));
            DrawTexturedQuad(e.quad);
            glDisable(GL_TEXTURE_2D);
            break;
        }
        default:
            break;
        }
    }

    void drawHud(const scene::Viewer& viewer, int pixelWidth, int pixelHeight) {
        if (hud.empty()) return;
        // Head-up texts lie over the scene whatever its depth values are.
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, with the origin at the top left and y running down. The scene's
        // projection is lost here, so this must come after the scene has been drawn.
        glOrtho(0, pixelWidth, pixelHeight, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
        // Positions are given in the viewer's units: at 1600 pixels for a width of 800, x = 100
        // lands at 200. The lower bound of 1 avoids a division by zero.
        const double sx = double(pixelWidth) / std::max(1, viewer.width());
        const double sy = double(pixelHeight) / std::max(1, viewer.height());
        for (const Item& it : hud) {
            const auto& t = static_cast<const scene::HudText&>(*it.node);
            const Entry& e = *it.entry;
            double x = t.x() * sx;
            // The quad is already in pixels and is not scaled: a text 60 pixels wide centred on
            // 200 starts at 170.
            if (t.alignment() == scene::TextAlign::Center) x -= e.quad[2] / 2;
            if (t.alignment() == scene::TextAlign::Right) x -= e.quad[2];
            glLoadIdentity();
            // Whole pixels keep the texture's pixels on those of the screen; in between, linear
            // filtering would blur the letters.
            glTranslated(std::round(x), std::round(t.y() * sy), 0);
            glBindTexture(GL_TEXTURE_2D, e.texture);
            SetColor(t.color());
            // Pixel rows run down the screen: the texture's top row at y = 0.
            const float q[4] = {e.quad[0], e.quad[3], e.quad[2], e.quad[1]};
            DrawTexturedQuad(q);
            ++stats.drawn;
        }
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
    }

    // Drops what has not been used for more than kKeepUnseenFrames. A batch stamps its members
    // whenever it is used, so they are never older than the batch and a surviving batch keeps
    // valid pointers. Needs the context current for the textures.
    void evict() {
        for (auto it = batches.begin(); it != batches.end();) {
            if (frame - it->second.lastFrame > kKeepUnseenFrames)
                it = batches.erase(it);
            else
                ++it;
        }
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame - it->second.lastFrame > kKeepUnseenFrames) {
                if (it->second.texture) glDeleteTextures(1, &it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Sets the state the drawing relies on anew each frame, since other users of the context and
    // custom nodes may have changed it.
    void setUpState(const scene::Viewer& viewer, int w, int h) {
        glViewport(0, 0, w, h);
        const Color& bg = viewer.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        // glClear leaves the depth buffer alone while depth writing is off, so this has to come
        // before it.
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        // At equal depth the later shape wins, so order in the tree decides between shapes in one
        // plane.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_LINE_STIPPLE);
        glDisable(GL_ALPHA_TEST);
        glShadeModel(GL_SMOOTH);
        glFrontFace(GL_CCW);
        // Faces give way to lines and texts lying on them.
        glPolygonOffset(1.0f, 1.0f);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnableClientState(GL_VERTEX_ARRAY);
        // Round solids: a light from the eye, half ambient, so that their shape reads without darkening them much.
        glMatrixMode(GL_MODELVIEW);
        // OpenGL transforms a light's position by the matrix in force when it is set. The identity
        // fixes the light to the eye instead of the scene.
        glLoadIdentity();
        // A surface facing the eye gets 0.55 + 0.45 = 1, its full colour; one seen edge-on keeps
        // 0.55 of it.
        const float dir[] = {0, 0, 1, 0}, amb[] = {0.55f, 0.55f, 0.55f, 1}, dif[] = {0.45f, 0.45f, 0.45f, 1};
        const float none[] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, dir);
        glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        // Scaling in the matrices changes the length of the normals, which would alter the
        // brightness.
        glEnable(GL_NORMALIZE);
    }
};

TextureSize FitTextureSize(int width, int height, int limit) {
    // A limit of 0 or less counts as unknown and leaves the size alone.
    if (limit <= 0 || (width <= limit && height <= limit)) return {width, height};
    // The longer side becomes the limit; the shorter keeps the proportion, rounded, and never vanishes.
    const double f = static_cast<double>(limit) / std::max(width, height);
    // With a limit of 4096, 8192 x 3 is halved to 4096 x 2, and 10000 x 1 becomes 4096 x 1, where
    // rounding alone would give a height of 0.
    const auto side = [&](int s) { return std::clamp(static_cast<int>(std::lround(s * f)), 1, limit); };
    return {side(width), side(height)};
}

SceneRenderer::SceneRenderer() : d_(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() = default;

const FrameStats& SceneRenderer::stats() const {
    return d_->stats;
}

// Needs the context that made the textures to be current. Cache and batches go together, because
// batches point into the cache; the next frame builds both again.
void SceneRenderer::releaseGL() {
    for (auto& [node, e] : d_->cache)
        if (e.texture) glDeleteTextures(1, &e.texture);
    d_->cache.clear();
    d_->batches.clear();
}

// Draws one frame into the current context: listeners, state, walk, depth range, opaque items,
// transparent items, head-up texts. The order matters, as each step uses what the one before has
// left.
void SceneRenderer::render(scene::Viewer& viewer, int pixelWidth, int pixelHeight) {
    Impl& d = *d_;
    // Comes before anything is read from the viewer, so that changes made by a listener show in
    // this frame.
    viewer.notifyBeforeRender();
    d.stats = FrameStats{};
    ++d.frame;
    d.pixelRatio = viewer.width() > 0 ? std::max(1.0, double(pixelWidth) / viewer.width()) : 1.0;
    d.opaque.clear();
    d.transparent.clear();
    d.hud.clear();
    d.order = 0;
    d.setUpState(viewer, pixelWidth, pixelHeight);
    if (viewer.scene != nullptr) {
        d.view = viewer.viewMatrix();
        d.collect(viewer.scene->root(), Mat4::Identity());

        // The camera's projection, its depth range narrowed to what is visible (the picture stays the same).
        Mat4 proj = viewer.projectionMatrix();
        double camNear = 0.1, camFar = 100.0;
        if (viewer.camera != nullptr) camNear = viewer.camera->nearPlane(), camFar = viewer.camera->farPlane();
        double nearZ = camNear, farZ = camFar;
        double lo = 0, hi = 0;
        if (d.depthRange(lo, hi)) {
            // Keeps the range from collapsing: a flat shape facing the eye at distance 5 has lo =
            // hi = 5 and gets 5 plus or minus 0.000001.
            const double margin = std::max(1e-6, (hi - lo) * 1e-3);
            // The range is only narrowed, never taken beyond the camera's own planes.
            nearZ = std::max(camNear, lo - margin);
            farZ = std::min(camFar, hi + margin);
            // Happens when nothing lies between the camera's planes, for example with everything
            // behind the eye at -12 to -8; the camera's range then stands.
            if (!(farZ > nearZ)) nearZ = camNear, farZ = camFar;
            // A depth range wider than this ratio would lose the nearby layers again.
            nearZ = std::max(nearZ, farZ * 1e-5);
        }
        d.stats.nearZ = nearZ;
        d.stats.farZ = farZ;
        // These two elements determine the depth of a perspective projection. For near 1 and far 3
        // they are -2 and -3, which maps distance 1 to -1 and distance 3 to 1. The rows for x and
        // y stay as they are.
        proj.at(2, 2) = -(farZ + nearZ) / (farZ - nearZ);
        proj.at(2, 3) = -2 * farZ * nearZ / (farZ - nearZ);
        glMatrixMode(GL_PROJECTION);
        LoadMatrix(proj);
        glMatrixMode(GL_MODELVIEW);

        for (const Item& it : d.opaque)
            d.drawItem(it);
        if (!d.transparent.empty()) {
            // Eye z is more negative farther away, so ascending order draws the farthest first.
            // std::sort does not keep equal elements in order, hence the place in the walk as
            // second key.
            std::sort(d.transparent.begin(), d.transparent.end(), [](const Item& a, const Item& b) {
                return a.depth < b.depth || (a.depth == b.depth && a.order < b.order);
            });
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent shapes are still tested against the opaque ones but do not hide each
            // other. Writing comes back on afterwards for later drawing.
            glDepthMask(GL_FALSE);
            for (const Item& it : d.transparent)
                d.drawItem(it);
            glDepthMask(GL_TRUE);
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        d.drawHud(viewer, pixelWidth, pixelHeight);
        glDisable(GL_BLEND);
        // A sweep every 64 frames is enough: an entry last used in frame 100 goes in frame 704,
        // the first multiple of 64 more than 600 frames later.
        if (d.frame % 64 == 0) d.evict();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glFlush();
    viewer.notifyAfterRender();
}

} // namespace qv::render
