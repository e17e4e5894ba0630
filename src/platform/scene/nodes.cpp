// Scene nodes: the tree, placement and rotation, change tracking and the property setters of each kind.
#include "platform/scene/nodes.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace qv::scene {

namespace {

// One counter for all nodes of all scenes: a change anywhere raises it, so an equal count means
// that no touch() came in between.
std::atomic<std::uint64_t> changes{1};

// The change signal: armed until the first change after arming; the listeners run under the lock, so removing one
// waits for a call in progress.
std::atomic<bool> changeSignalArmed{false};
// The mutex is not recursive, so a listener must not add or remove listeners, nor arm the signal
// and then touch a node, from inside its call.
struct ChangeListeners {
    std::mutex lock;
    std::vector<std::pair<int, std::function<void()>>> list;
    int nextId = 1;
};
ChangeListeners& Listeners() {
    static ChangeListeners l;
    return l;
}

// Stores v in field and reports whether it changed.
template <class T> bool Store(T& field, const T& v) {
    // An equal value returns false, and the setters then skip touch(), so setting the same value
    // again neither raises a revision nor fires the signal.
    if (field == v) return false;
    field = v;
    return true;
}

// A unit vector perpendicular to d, as near to `hint` as possible (another axis when hint is parallel to d).
Vec3 PerpendicularTo(const Vec3& d, const Vec3& hint) {
    // Takes away the part of hint that runs along d, which must be a unit vector: d = (0, 0, 1)
    // and hint = (0, 1, 1) leave (0, 1, 0).
    Vec3 u = hint - d * Dot(hint, d);
    if (Length(u) < 1e-9) {
        // The 0.9 limit keeps the substitute axis well away from d, so the remainder below cannot
        // vanish: with |d.y| under 0.9, at least 0.43 of the y axis is left.
        const Vec3 alt = std::abs(d.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
        u = alt - d * Dot(alt, d);
    }
    return Normalized(u);
}

} // namespace

Node::Node(NodeKind kind) : kind_(kind) {}

Node::~Node() = default;

std::uint64_t Node::changeCount() {
    // Relaxed order makes this a plain count: reading a new value does not by itself make another
    // thread's node data visible.
    return changes.load(std::memory_order_relaxed);
}

void Node::touch() {
    ++revision_;
    changes.fetch_add(1, std::memory_order_relaxed);
    // The cheap load spares most calls the exchange; the exchange lets just one thread win the
    // armed signal. It is disarmed before the listeners run, so a listener that touches a node
    // does not call them again.
    if (changeSignalArmed.load(std::memory_order_relaxed) && changeSignalArmed.exchange(false)) {
        ChangeListeners& l = Listeners();
        std::lock_guard<std::mutex> guard(l.lock);
        for (auto& [id, listener] : l.list)
            listener();
    }
}

int Node::addChangeListener(std::function<void()> listener) {
    ChangeListeners& l = Listeners();
    std::lock_guard<std::mutex> guard(l.lock);
    l.list.emplace_back(l.nextId, std::move(listener));
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a later listener.
    return l.nextId++;
}

void Node::removeChangeListener(int id) {
    ChangeListeners& l = Listeners();
    std::lock_guard<std::mutex> guard(l.lock);
    std::erase_if(l.list, [id](const auto& e) { return e.first == id; });
}

void Node::armChangeSignal() {
    // Arming lasts for one signal; a listener hears of later changes only after another call.
    changeSignalArmed.store(true);
}

void Node::touchShape() {
    // Counts a change of geometry on top of the general revision. Setters that leave the shape
    // alone, such as those for position or line colour, call touch() only.
    ++shapeRevision_;
    touch();
}

// Takes ownership of node, which must not be null. The returned reference stays valid when
// children_ grows, since the node itself does not move, and ends with deleteChildren().
Node& Node::addChild(std::unique_ptr<Node> node) {
    node->parent_ = this;
    // Read before the push, so that the first child gets index 0.
    node->index_ = static_cast<int>(children_.size());
    children_.push_back(std::move(node));
    touch();
    return *children_.back();
}

void Node::deleteChildren() {
    if (children_.empty()) return;
    children_.clear();
    touch();
}

void Node::setVisible(bool v) {
    if (Store(visible_, v)) touch();
}

void Node::setPosition(const Vec3& p) {
    if (Store(position_, p)) touch();
}

void Node::setDirection(const Vec3& d) {
    const Vec3 n = Normalized(d);
    if (Length(n) == 0.0) return;
    // The new direction wins and the old up vector bends to stay perpendicular. A zero direction
    // has been ignored above, leaving both as they were.
    const Vec3 u = PerpendicularTo(n, up_);
    if (n == direction_ && u == up_) return;
    direction_ = n;
    up_ = u;
    touch();
}

void Node::setUp(const Vec3& u) {
    const Vec3 n = Normalized(u);
    if (Length(n) == 0.0) return;
    // The reverse of setDirection: up is kept exactly and the direction gives way. When both are
    // set, the later call decides which one holds exactly.
    const Vec3 d = PerpendicularTo(n, direction_);
    if (n == up_ && d == direction_) return;
    up_ = n;
    direction_ = d;
    touch();
}

void Node::setScale(const Vec3& s) {
    if (Store(scale_, s)) touch();
}

void Node::pitch(double degrees) {
    if (degrees == 0.0) return;
    // The axis is fixed before either vector changes, so both turn about the same line and stay
    // perpendicular. Normalising keeps rounding errors from building up over many small turns.
    const Vec3 axis = right();
    direction_ = Normalized(Rotated(direction_, axis, degrees));
    up_ = Normalized(Rotated(up_, axis, degrees));
    touch();
}

void Node::turn(double degrees) {
    if (degrees == 0.0) return;
    // Turning about up_ leaves up_ itself in place, so only the direction changes; roll() does the
    // same with the two swapped.
    direction_ = Normalized(Rotated(direction_, up_, degrees));
    touch();
}

void Node::roll(double degrees) {
    if (degrees == 0.0) return;
    up_ = Normalized(Rotated(up_, direction_, degrees));
    touch();
}

void Node::setPitchAngle(double degrees) {
    // Only the difference to the last angle set is applied: going from 30 to 45 pitches by 15.
    // Direct calls of pitch() do not enter pitchAngle_, and the result depends on the order in
    // which pitch, turn and roll are set.
    pitch(degrees - pitchAngle_);
    pitchAngle_ = degrees;
}

void Node::setTurnAngle(double degrees) {
    turn(degrees - turnAngle_);
    turnAngle_ = degrees;
}

void Node::setRollAngle(double degrees) {
    roll(degrees - rollAngle_);
    rollAngle_ = degrees;
}

Mat4 Node::localMatrix() const {
    // The scale multiplies the axis columns, so it acts along the node's own axes, before rotation
    // and translation.
    return Mat4::FromAxes(right() * scale_.x, up_ * scale_.y, direction_ * scale_.z, position_);
}

Mat4 Node::worldMatrix() const {
    Mat4 m = localMatrix();
    // Each ancestor is multiplied on from the left, up to the root. Nothing is cached, so the cost
    // grows with the depth of the node.
    for (const Node* p = parent_; p != nullptr; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Vec3 Node::absolutePosition() const {
    // position_ is given in the parent's frame, so the node's own rotation and scale play no part.
    return parent_ != nullptr ? parent_->worldMatrix().transformPoint(position_) : position_;
}

void Node::setMaterial(const Material& m) {
    if (Store(material_, m)) touch();
}

// ---- Group

void Group::setShowAxes(bool s) {
    if (Store(showAxes_, s)) touch();
}

void Group::setCubeSize(double s) {
    if (Store(cubeSize_, s)) touch();
}

// ---- Polygon and Lines share their node handling

namespace {

bool SetCount(std::vector<Vec3>& nodes, int n) {
    // A negative count becomes 0. Growing keeps the existing nodes and puts the new ones at the
    // origin: from 3 to 5, nodes 3 and 4 are (0, 0, 0).
    const size_t want = static_cast<size_t>(std::max(n, 0));
    if (nodes.size() == want) return false;
    nodes.resize(want, Vec3{});
    return true;
}

bool SetAt(std::vector<Vec3>& nodes, int i, const Vec3& p) {
    // An index outside the list is ignored and does not extend it, so the count must be set first.
    // The test for i < 0 has to precede the cast to size_t.
    if (i < 0 || i >= static_cast<int>(nodes.size())) return false;
    return Store(nodes[static_cast<size_t>(i)], p);
}

} // namespace

void Polygon::setNodeCount(int n) {
    if (SetCount(nodes_, n)) touchShape();
}
void Polygon::setNode(int i, const Vec3& p) {
    if (SetAt(nodes_, i, p)) touchShape();
}
void Polygon::addNode(const Vec3& p) {
    nodes_.push_back(p);
    touchShape();
}
void Polygon::clearNodes() {
    // Goes through SetCount, so clearing an empty polygon counts as no change.
    if (SetCount(nodes_, 0)) touchShape();
}
void Polygon::setNodes(const std::vector<Vec3>& pts) {
    if (Store(nodes_, pts)) touchShape();
}
void Polygon::setHoles(std::vector<std::vector<Vec3>> h) {
    // Compared before the move, as h is empty or unspecified afterwards.
    if (holes_ == h) return;
    holes_ = std::move(h);
    touchShape();
}

void Lines::setNodeCount(int n) {
    if (SetCount(nodes_, n)) touchShape();
}
void Lines::setNode(int i, const Vec3& p) {
    if (SetAt(nodes_, i, p)) touchShape();
}
void Lines::addNode(const Vec3& p) {
    nodes_.push_back(p);
    touchShape();
}
void Lines::clearNodes() {
    if (SetCount(nodes_, 0)) touchShape();
}
void Lines::setNodes(const std::vector<Vec3>& pts) {
    if (Store(nodes_, pts)) touchShape();
}
void Lines::setLineColor(const Color& c) {
    if (Store(lineColor_, c)) touch();
}
void Lines::setLineWidth(double w) {
    if (Store(lineWidth_, w)) touch();
}
void Lines::setLinePattern(std::uint16_t p) {
    if (Store(linePattern_, p)) touch();
}
void Lines::setShowNodes(bool s) {
    // Node markers count as shape, unlike the colour, width and pattern above.
    if (Store(showNodes_, s)) touchShape();
}
void Lines::setNodeSize(double s) {
    if (Store(nodeSize_, s)) touchShape();
}

// ---- solids

void Cone::setBottomRadius(double r) {
    if (Store(bottomRadius_, r)) touchShape();
}
void Cone::setHeight(double h) {
    if (Store(height_, h)) touchShape();
}
void Cone::setSlices(int s) {
    // Clamped before the comparison: asking for 1 and then 2 stores 3 both times, and the second
    // call changes nothing.
    if (Store(slices_, std::max(s, 3))) touchShape();
}

void Cylinder::setBottomRadius(double r) {
    if (Store(bottomRadius_, r)) touchShape();
}
void Cylinder::setTopRadius(double r) {
    if (Store(topRadius_, r)) touchShape();
}
void Cylinder::setHeight(double h) {
    if (Store(height_, h)) touchShape();
}
void Cylinder::setSlices(int s) {
    if (Store(slices_, std::max(s, 3))) touchShape();
}

void Sphere::setRadius(double r) {
    if (Store(radius_, r)) touchShape();
}
void Sphere::setSlices(int s) {
    if (Store(slices_, std::max(s, 3))) touchShape();
}

void Plane::setWidth(double w) {
    if (Store(width_, w)) touchShape();
}
void Plane::setHeight(double h) {
    if (Store(height_, h)) touchShape();
}
void Plane::setTexture(std::shared_ptr<const Image> picture) {
    texture_ = std::move(picture);
    // There is no comparison here: setting the same picture again still counts as a change of
    // shape.
    touchShape();
}

// ---- texts

void SpaceText::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    touchShape();
}
void SpaceText::setFontName(std::string f) {
    if (f == fontName_) return;
    fontName_ = std::move(f);
    touchShape();
}
void SpaceText::setFontStyle(const FontStyle& s) {
    if (Store(fontStyle_, s)) touchShape();
}
void SpaceText::setAlignment(TextAlign a) {
    if (Store(alignment_, a)) touchShape();
}

void HudText::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    touchShape();
}
void HudText::setPixelPosition(double x, double y) {
    // Both coordinates are compared together, so a move in x and y is one change. It leaves the
    // shape revision alone.
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    touch();
}
void HudText::setColor(const Color& c) {
    if (Store(color_, c)) touch();
}
void HudText::setFontSize(int points) {
    if (Store(fontSize_, points)) touchShape();
}
void HudText::setFontName(std::string f) {
    if (f == fontName_) return;
    fontName_ = std::move(f);
    touchShape();
}
void HudText::setAlignment(TextAlign a) {
    // Alignment here is a plain change, whereas SpaceText counts it as a change of shape.
    if (Store(alignment_, a)) touch();
}

// ---- arrow and light

void ArrowLine::setBottomRadius(double r) {
    if (Store(bottomRadius_, r)) touchShape();
}
void ArrowLine::setTopRadius(double r) {
    if (Store(topRadius_, r)) touchShape();
}
void ArrowLine::setHeight(double h) {
    if (Store(height_, h)) touchShape();
}
void ArrowLine::setSlices(int s) {
    // The lower limit is 2 here, against 3 for the cone, cylinder and sphere.
    if (Store(slices_, std::max(s, 2))) touchShape();
}
void ArrowLine::setTopArrowHeadHeight(double h) {
    if (Store(headHeight_, h)) touchShape();
}
void ArrowLine::setTopArrowHeadRadius(double r) {
    if (Store(headRadius_, r)) touchShape();
}

void Light::setShining(bool s) {
    if (Store(shining_, s)) touch();
}
void Light::setParallel(bool p) {
    if (Store(parallel_, p)) touch();
}

Scene::Scene() : root_(std::make_unique<Group>()) {
    root_->setName("root");
}

} // namespace qv::scene
