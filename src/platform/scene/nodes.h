// The nodes of the scene graph: a tree of containers and drawable objects (polygons, lines, cones, cylinders,
// spheres, textured planes, texts in space and on the screen, the arrow), each with visibility, a placement
// (position, direction, up, scale) relative to its parent and a flat-colour material. No drawing happens here: a
// renderer walks the tree and draws what it finds; every change bumps the node's revision so that the renderer
// rebuilds its cached geometry (tessellated polygons, text meshes, textures) only after a change.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace qv::scene {

// What a node is; the renderer switches on it and casts to the class of the same name.
enum class NodeKind {
    Group,     // container without a shape of its own (the "dummy cube"); may show its axes
    Polygon,   // flat polygon, may be non-convex, may hold holes
    Lines,     // polyline with colour, width and stipple
    Cone,      // cone standing on local Y
    Cylinder,  // cylinder or truncated cone along local Y
    Sphere,    // sphere around the local origin
    Plane,     // rectangle in the local XY plane, optionally textured
    SpaceText, // text in space
    HudText,   // text on the screen at a pixel position (head-up)
    ArrowLine, // cylinder along local Z with a cone head
    Camera,    // the camera (class Camera, camera.h)
    Light,     // a light source (the renderer may ignore it: faces are drawn in flat colours)
    Custom,    // a hook the renderer calls with its own drawing (draws nothing unless its callback does)
};

// One side of a material. Faces are drawn flat and unlit in `emission` (red, green, blue), with the alpha of
// `diffuse`; `ambient` and `diffuse` are kept for materials that are lit.
struct MaterialSide {
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    Color diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    bool operator==(const MaterialSide&) const = default;
};

// The material of a node: front side and back side (the back side is used only when `separateBack` is set;
// otherwise both sides show the front). A node whose flat colour has alpha below 1 is transparent: the renderer
// draws such nodes after the opaque ones, farthest first, blended.
struct Material {
    MaterialSide front;
    MaterialSide back;
    bool separateBack = false;
    bool operator==(const Material&) const = default;

    // The flat colour of a side: emission with the diffuse alpha.
    Color flatColor(bool frontSide = true) const {
        const MaterialSide& s = frontSide || !separateBack ? front : back;
        return {s.emission.r, s.emission.g, s.emission.b, s.diffuse.a};
    }
    bool transparent() const { return flatColor(true).a < 1.0f || (separateBack && flatColor(false).a < 1.0f); }
};

// An RGBA picture, rows from top to bottom, 4 bytes a pixel (red, green, blue, alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y (0 = top); must lie inside.
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

// A node of the scene tree. Nodes are created as children of a parent (addChild / AddNew) and owned by it; a child
// is addressed by its index, which never changes while the node lives (children are appended, and only removed all
// at once). The placement: the node's local axes are X = up x direction (right), Y = up, Z = direction, each
// multiplied by scale, and its origin lies at `position` in the parent's frame.
struct Node {
    explicit Node(NodeKind kind);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // ---- tree
    Node* parent() const { return parent_; }
    // Number of children, and child i (0 <= i < childCount()).
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int i) const { return *children_[static_cast<size_t>(i)]; }
    // Appends the node as the last child and returns it; its index is childCount() - 1.
    Node& addChild(std::unique_ptr<Node> node);
    // Appends a new child of class T (a Node class whose constructor takes no argument) and returns it.
    template <class T> T& addNew() { return static_cast<T&>(addChild(std::make_unique<T>())); }
    // Removes and destroys every child (and their children).
    void deleteChildren();
    // Index of this node among its parent's children; -1 for a root.
    int index() const { return index_; }

    // ---- visibility: an invisible node is not drawn, nor are its children
    bool visible() const { return visible_; }
    void setVisible(bool v);

    // ---- placement relative to the parent
    const Vec3& position() const { return position_; }
    void setPosition(const Vec3& p);
    // Moves the node by d (in the parent's frame).
    void translate(const Vec3& d) { setPosition(position_ + d); }
    // Forward direction (local Z) and up (local Y), unit vectors; setters normalise and keep them perpendicular
    // (setDirection keeps the direction and adjusts up, setUp the reverse).
    const Vec3& direction() const { return direction_; }
    void setDirection(const Vec3& d);
    const Vec3& up() const { return up_; }
    void setUp(const Vec3& u);
    // Local X axis: up x direction.
    Vec3 right() const { return Cross(up_, direction_); }
    const Vec3& scale() const { return scale_; }
    void setScale(const Vec3& s);
    void setScale(double s) { setScale(Vec3{s, s, s}); }
    // Turns about local X (pitch), local Y (turn) and local Z (roll) by `degrees`, right-handed.
    void pitch(double degrees);
    void turn(double degrees);
    void roll(double degrees);
    // The angles as properties: setting one turns the node by the difference to its last value.
    double pitchAngle() const { return pitchAngle_; }
    void setPitchAngle(double degrees);
    double turnAngle() const { return turnAngle_; }
    void setTurnAngle(double degrees);
    double rollAngle() const { return rollAngle_; }
    void setRollAngle(double degrees);

    // From local to parent coordinates, and from local to world (root) coordinates.
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    // The node's origin in world coordinates.
    Vec3 absolutePosition() const;

    // ---- look
    const Material& material() const { return material_; }
    // Changes the material through f (e.g. [](Material& m) { m.front.emission = c; }).
    template <class F> void editMaterial(F&& f) {
        f(material_);
        touch();
    }
    void setMaterial(const Material& m);

    // ---- change tracking
    // Bumped by every change of this node (placement, look, shape, visibility, children). A renderer keeps the
    // value it built its cache from and rebuilds when it differs.
    std::uint64_t revision() const { return revision_; }
    // Bumped only by changes of the shape (nodes, radii, sizes, text, texture): the renderer tessellates again.
    std::uint64_t shapeRevision() const { return shapeRevision_; }
    // A counter bumped by every change of any node in any scene: nothing changed since a frame when it still holds
    // the value read at that frame.
    static std::uint64_t changeCount();
    // Redraw on demand: a listener is called (possibly from any thread that edits a scene) at the first change after
    // the signal was armed, once; the host of a viewer arms it again after each frame, so a burst of changes costs
    // one call. Listeners are removed by the id addChangeListener returned.
    static int addChangeListener(std::function<void()> listener);
    static void removeChangeListener(int id);
    static void armChangeSignal();
    // A number no other node of this run has had: a cache keyed by node tells a new node from a deleted one that
    // lived at the same address.
    std::uint64_t serial() const { return serial_; }

protected:
    // Marks a change of placement or look (revision) or of the shape (both).
    void touch();
    void touchShape();

private:
    NodeKind kind_;
    std::string name_;
    Node* parent_ = nullptr;
    int index_ = -1;
    std::vector<std::unique_ptr<Node>> children_;
    bool visible_ = true;
    Vec3 position_{};
    Vec3 direction_{0, 0, 1};
    Vec3 up_{0, 1, 0};
    Vec3 scale_{1, 1, 1};
    double pitchAngle_ = 0.0;
    double turnAngle_ = 0.0;
    double rollAngle_ = 0.0;
    Material material_;
    std::uint64_t revision_ = 1;
    std::uint64_t shapeRevision_ = 1;
    std::uint64_t serial_ = NextSerial();
    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }
};

// A container; draws nothing but, when showAxes is set, its three local axes (X red, Y green, Z blue) of length
// cubeSize / 2 from its origin.
struct Group : Node {
    Group() : Node(NodeKind::Group) {}
    bool showAxes() const { return showAxes_; }
    void setShowAxes(bool s);
    double cubeSize() const { return cubeSize_; }
    void setCubeSize(double s);

private:
    bool showAxes_ = false;
    double cubeSize_ = 1.0;
};

// A flat polygon through its nodes (local coordinates; the outline closes by itself). It may be non-convex; a
// polygon whose holes were joined to the outline by bridge edges (there and back along one cut) is drawn with the
// holes left open, and separate `holes` contours are holes too (odd winding rule over outline and holes).
struct Polygon : Node {
    Polygon() : Node(NodeKind::Polygon) {}
    const std::vector<Vec3>& nodes() const { return nodes_; }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    // Makes the count n: removes nodes from the end or appends nodes at the origin.
    void setNodeCount(int n);
    // Node i (0 <= i < nodeCount()).
    const Vec3& node(int i) const { return nodes_[static_cast<size_t>(i)]; }
    void setNode(int i, const Vec3& p);
    void addNode(const Vec3& p);
    void clearNodes();
    void setNodes(const std::vector<Vec3>& pts);
    const std::vector<std::vector<Vec3>>& holes() const { return holes_; }
    void setHoles(std::vector<std::vector<Vec3>> h);

private:
    std::vector<Vec3> nodes_;
    std::vector<std::vector<Vec3>> holes_;
};

// A polyline through its nodes (not closed: repeat the first node to close it), in `lineColor`, `lineWidth`
// pixels wide, with a 16-bit stipple `linePattern` (0xFFFF solid; bit 0 is the first pixel). With showNodes (off
// when created) a small cube of nodeSize marks every node.
struct Lines : Node {
    Lines() : Node(NodeKind::Lines) {}
    const std::vector<Vec3>& nodes() const { return nodes_; }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    void setNodeCount(int n);
    const Vec3& node(int i) const { return nodes_[static_cast<size_t>(i)]; }
    void setNode(int i, const Vec3& p);
    void addNode(const Vec3& p);
    void clearNodes();
    void setNodes(const std::vector<Vec3>& pts);
    const Color& lineColor() const { return lineColor_; }
    void setLineColor(const Color& c);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double w);
    std::uint16_t linePattern() const { return linePattern_; }
    void setLinePattern(std::uint16_t p);
    bool showNodes() const { return showNodes_; }
    void setShowNodes(bool s);
    double nodeSize() const { return nodeSize_; }
    void setNodeSize(double s);

private:
    std::vector<Vec3> nodes_;
    Color lineColor_{1.0f, 1.0f, 1.0f, 1.0f};
    double lineWidth_ = 2.0;
    std::uint16_t linePattern_ = 0xFFFF;
    bool showNodes_ = false;
    double nodeSize_ = 1.0;
};

// A cone along local Y: its base circle (bottomRadius) at y = -height / 2, its tip at y = +height / 2.
struct Cone : Node {
    Cone() : Node(NodeKind::Cone) {}
    double bottomRadius() const { return bottomRadius_; }
    void setBottomRadius(double r);
    double height() const { return height_; }
    void setHeight(double h);
    int slices() const { return slices_; }
    void setSlices(int s);

private:
    double bottomRadius_ = 0.5;
    double height_ = 1.0;
    int slices_ = 16;
};

// A cylinder along local Y from y = -height / 2 (bottomRadius) to y = +height / 2 (topRadius), closed at both ends.
struct Cylinder : Node {
    Cylinder() : Node(NodeKind::Cylinder) {}
    double bottomRadius() const { return bottomRadius_; }
    void setBottomRadius(double r);
    double topRadius() const { return topRadius_; }
    void setTopRadius(double r);
    double height() const { return height_; }
    void setHeight(double h);
    int slices() const { return slices_; }
    void setSlices(int s);

private:
    double bottomRadius_ = 0.5;
    double topRadius_ = 0.5;
    double height_ = 1.0;
    int slices_ = 16;
};

// A sphere of `radius` around the local origin.
struct Sphere : Node {
    Sphere() : Node(NodeKind::Sphere) {}
    double radius() const { return radius_; }
    void setRadius(double r);
    int slices() const { return slices_; }
    void setSlices(int s);

private:
    double radius_ = 0.5;
    int slices_ = 16;
};

// A rectangle of width (local X) by height (local Y) centred on the local origin, facing local +Z. With a texture
// the picture covers it, its top row at +Y; without one it is drawn in the material's flat colour.
struct Plane : Node {
    Plane() : Node(NodeKind::Plane) {}
    double width() const { return width_; }
    void setWidth(double w);
    double height() const { return height_; }
    void setHeight(double h);
    const std::shared_ptr<const Image>& texture() const { return texture_; }
    // Sets or (nullptr) removes the picture; the renderer uploads it again after each call.
    void setTexture(std::shared_ptr<const Image> picture);

private:
    double width_ = 1.0;
    double height_ = 1.0;
    std::shared_ptr<const Image> texture_;
};

// Horizontal alignment of a text at its anchor.
enum class TextAlign { Left, Center, Right };

// Style of a text's font.
struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

// A text in space, drawn flat in the local XY plane facing local +Z, in the material's flat colour: the letters
// are 1 unit high (capital height), the baseline runs along local +X through the origin, aligned there by
// `alignment`. The node's scale sizes it.
struct SpaceText : Node {
    SpaceText() : Node(NodeKind::SpaceText) {}
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string f);
    const FontStyle& fontStyle() const { return fontStyle_; }
    void setFontStyle(const FontStyle& s);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a);

private:
    std::string text_;
    std::string fontName_ = "Arial";
    FontStyle fontStyle_;
    TextAlign alignment_ = TextAlign::Left;
};

// A text on the screen, over the scene: its anchor at pixel (x, y) of the viewer (y down from the top), the text's
// top edge at y, aligned at x by `alignment`; in `color`, `fontSize` points. Its placement and scale in space are
// not used.
struct HudText : Node {
    HudText() : Node(NodeKind::HudText) {}
    const std::string& text() const { return text_; }
    void setText(std::string t);
    double x() const { return x_; }
    double y() const { return y_; }
    void setPixelPosition(double x, double y);
    const Color& color() const { return color_; }
    void setColor(const Color& c);
    int fontSize() const { return fontSize_; }
    void setFontSize(int points);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string f);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a);

private:
    std::string text_;
    double x_ = 0.0;
    double y_ = 0.0;
    Color color_{0.0f, 0.0f, 0.0f, 1.0f};
    int fontSize_ = 10;
    std::string fontName_ = "Arial";
    TextAlign alignment_ = TextAlign::Left;
};

// An arrow along local +Z: a cylinder from z = -height / 2 (bottomRadius) to z = +height / 2 (topRadius), with a
// cone head (topArrowHeadRadius, topArrowHeadHeight) on top whose tip lies at z = +height / 2 + the head's height.
struct ArrowLine : Node {
    ArrowLine() : Node(NodeKind::ArrowLine) {}
    double bottomRadius() const { return bottomRadius_; }
    void setBottomRadius(double r);
    double topRadius() const { return topRadius_; }
    void setTopRadius(double r);
    double height() const { return height_; }
    void setHeight(double h);
    int slices() const { return slices_; }
    void setSlices(int s);
    double topArrowHeadHeight() const { return headHeight_; }
    void setTopArrowHeadHeight(double h);
    double topArrowHeadRadius() const { return headRadius_; }
    void setTopArrowHeadRadius(double r);

private:
    double bottomRadius_ = 0.1;
    double topRadius_ = 0.1;
    double height_ = 1.0;
    int slices_ = 4;
    double headHeight_ = 0.5;
    double headRadius_ = 0.2;
};

// A light source at the node's position; `parallel` lights along -Z of the node. The renderer of flat-coloured
// scenes may ignore it.
struct Light : Node {
    Light() : Node(NodeKind::Light) {}
    bool shining() const { return shining_; }
    void setShining(bool s);
    bool parallel() const { return parallel_; }
    void setParallel(bool p);

private:
    bool shining_ = true;
    bool parallel_ = false;
};

// A place in the tree where the renderer calls `onRender` in its drawing order (the program's own painting with
// the renderer's context current); draws nothing else.
struct Custom : Node {
    Custom() : Node(NodeKind::Custom) {}
    std::function<void()> onRender;
};

// The tree of a scene: a root container owned by the scene.
class Scene {
public:
    Scene();
    Group& root() { return *root_; }
    const Group& root() const { return *root_; }

private:
    std::unique_ptr<Group> root_;
};

} // namespace qv::scene
