// Speed button groups, status bar panels, check list box states, scroll box extent, pictures and recorded drawing.
#include "platform/ui/morecontrols.h"

#include "platform/ui/form.h"

#include <QImageReader>
#include <QString>
#include <algorithm>

namespace qv::ui {

// ---- speed button ----

void SpeedButton::setGlyphFile(std::string f) {
    if (f == glyphFile_) return;
    glyphFile_ = std::move(f);
    notify(Prop::Style);
}

// Canvas has no comparison operator, so this setter notifies on each call, even when the drawing
// is the same.
void SpeedButton::setGlyph(Canvas c) {
    glyph_ = std::move(c);
    notify(Prop::Style);
}

void SpeedButton::setGroupIndex(int g) {
    if (g == groupIndex_) return;
    groupIndex_ = g;
    notify(Prop::Options);
}

void SpeedButton::setAllowAllUp(bool a) {
    if (a == allowAllUp_) return;
    allowAllUp_ = a;
    notify(Prop::Options);
}

void SpeedButton::setFlat(bool f) {
    if (f == flat_) return;
    flat_ = f;
    notify(Prop::Style);
}

void SpeedButton::setDown(bool d) {
    if (d == down_) return;
    down_ = d;
    notify(Prop::Checked);
    // Only pressing a button spreads to its group. A release returns here, so the setDown(false)
    // calls made in the loop below go no deeper than one level.
    if (!d || groupIndex_ == 0 || !owner()) return;
    for (Control* c : owner()->controls()) {
        auto* other = dynamic_cast<SpeedButton*>(c);
        // The container has to match too, so two panels of one form can both use group 1 without
        // releasing each other's buttons.
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->parentControl() == parentControl())
            other->setDown(false);
    }
}

void SpeedButton::click() {
    // With the button down and allowAllUp_ set, !(true && true) is false and the click releases
    // it. Without allowAllUp_ the result is true, which setDown ignores as unchanged. This runs
    // before the base click, so onClick reads the new state.
    if (groupIndex_ > 0) setDown(!(down_ && allowAllUp_));
    CaptionControl::click();
}

// ---- status bar ----

StatusBar::StatusBar(Form* owner, std::string name) : Control(owner, std::move(name)) {
    setBounds(0, 0, 0, 19);
    setAlign(Align::Bottom);
}

void StatusBar::setPanels(std::vector<StatusPanel> p) {
    panels_ = std::move(p);
    notify(Prop::Items);
}

std::string StatusBar::panelText(int i) const {
    return i >= 0 && i < panelCount() ? panels_[i].text : std::string();
}

void StatusBar::setPanelText(int i, std::string t) {
    if (i < 0 || i >= panelCount() || panels_[i].text == t) return;
    panels_[i].text = std::move(t);
    notify(Prop::Items, i);
}

void StatusBar::setSimplePanel(bool s) {
    if (s == simplePanel_) return;
    simplePanel_ = s;
    notify(Prop::Items);
}

void StatusBar::setSimpleText(std::string t) {
    if (t == simpleText_) return;
    simpleText_ = std::move(t);
    notify(Prop::Items);
}

// ---- check list box ----

bool CheckListBox::checked(int i) const {
    return i >= 0 && i < static_cast<int>(checked_.size()) && checked_[i];
}

void CheckListBox::setChecked(int i, bool c) {
    // The range is tested before checked_[i] is read, and an unchanged state sends no
    // notification.
    if (i < 0 || i >= static_cast<int>(checked_.size()) || bool(checked_[i]) == c) return;
    checked_[i] = c;
    notify(Prop::Checked, i);
}

// The state changes before onClickCheck fires, so the handler reads the new value through
// checked(i).
void CheckListBox::userToggle(int i) {
    if (!enabled() || i < 0 || i >= static_cast<int>(checked_.size())) return;
    setChecked(i, !checked_[i]);
    if (onClickCheck) onClickCheck();
}

void CheckListBox::onInserted(int i) {
    ListBox::onInserted(i);
    // checked_ runs parallel to the list's lines. Inserting at 1 into {1, 1} gives {1, 0, 1}, so
    // later lines keep their own state. i must lie within 0 .. checked_.size().
    checked_.insert(checked_.begin() + i, 0);
}

void CheckListBox::onRemoved(int i) {
    ListBox::onRemoved(i);
    // i must name an existing entry, because erasing at the end position is undefined.
    checked_.erase(checked_.begin() + i);
}

void CheckListBox::onItemsReset() {
    ListBox::onItemsReset();
    checked_.assign(items_.size(), 0);
}

// ---- scroll box ----

int ScrollBox::contentWidth() const {
    // Starting from 0 makes an empty box, or one with only hidden children, report 0. A child at
    // left 30 with width 100 gives 130.
    int w = 0;
    for (const Control* c : children())
        if (c->visible()) w = std::max(w, c->left() + c->width());
    return w;
}

int ScrollBox::contentHeight() const {
    int h = 0;
    for (const Control* c : children())
        if (c->visible()) h = std::max(h, c->top() + c->height());
    return h;
}

int ScrollBox::clampPos(int v, int content, int visible) const {
    // With content 300 and visible 100 the limit is 200. With content 80 it would be -20, and the
    // outer max turns that into 0, so content smaller than the box stays at its origin.
    return std::max(0, std::min(v, content - visible));
}

void ScrollBox::setHorzPosition(int x) {
    x = clampPos(x, contentWidth(), visibleWidth());
    if (x == horzPos_) return;
    horzPos_ = x;
    notify(Prop::Position);
}

void ScrollBox::setVertPosition(int y) {
    y = clampPos(y, contentHeight(), visibleHeight());
    if (y == vertPos_) return;
    vertPos_ = y;
    notify(Prop::Position);
}

void ScrollBox::setVisibleSize(int w, int h) {
    visibleWidth_ = w;
    visibleHeight_ = h;
}

// Positions reported by the front end are only kept from going below 0; they are not held to the
// content size, and no notification is sent back.
void ScrollBox::userScroll(int x, int y) {
    if (x == horzPos_ && y == vertPos_) return;
    horzPos_ = std::max(0, x);
    vertPos_ = std::max(0, y);
    if (onScroll) onScroll();
}

// ---- image ----

bool Image::loadFromFile(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    // QImageReader takes the size without decoding the pixels. Formats that cannot tell their size
    // give an invalid one, which is treated as a failed load.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        clear();
        return false;
    }
    fileName_ = path;
    bitmap_.reset();
    pictureWidth_ = size.width();
    pictureHeight_ = size.height();
    notify(Prop::Style);
    if (autoSize_) setBounds(left(), top(), pictureWidth_, pictureHeight_);
    return true;
}

void Image::clear() {
    if (fileName_.empty() && !bitmap_) return;
    fileName_.clear();
    bitmap_.reset();
    pictureWidth_ = pictureHeight_ = 0;
    notify(Prop::Style);
}

void Image::setBitmap(std::shared_ptr<const Bitmap> b) {
    // An empty bitmap counts as none, so empty() then returns true and the picture size becomes 0
    // by 0.
    if (b && b->empty()) b.reset();
    fileName_.clear();
    bitmap_ = std::move(b);
    pictureWidth_ = bitmap_ ? bitmap_->width : 0;
    pictureHeight_ = bitmap_ ? bitmap_->height : 0;
    notify(Prop::Style);
    if (autoSize_ && bitmap_) setBounds(left(), top(), pictureWidth_, pictureHeight_);
}

void Image::setStretch(bool s) {
    if (s == stretch_) return;
    stretch_ = s;
    notify(Prop::Style);
}

void Image::setAutoSize(bool a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    // Switching autoSize on applies it to a picture already loaded; switching it off leaves the
    // bounds as they are.
    if (autoSize_ && !empty()) setBounds(left(), top(), pictureWidth_, pictureHeight_);
}

// ---- canvas ----

void Canvas::record(DrawOp::Kind kind, std::vector<Point> points, std::string text) {
    // Pen, brush and font are copied into the operation, so changing them later does not alter
    // what is already recorded.
    ops_.push_back(DrawOp{kind, std::move(points), std::move(text), pen, brush, font});
}

void Canvas::lineTo(int x, int y) {
    record(DrawOp::Kind::Line, {penPos_, {x, y}});
    penPos_ = {x, y};
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    record(DrawOp::Kind::Rectangle, {{x1, y1}, {x2, y2}});
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    record(DrawOp::Kind::FillRect, {{x1, y1}, {x2, y2}});
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    record(DrawOp::Kind::Ellipse, {{x1, y1}, {x2, y2}});
}

void Canvas::textOut(int x, int y, const std::string& text) {
    record(DrawOp::Kind::Text, {{x, y}}, text);
}

void Canvas::polyline(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    record(DrawOp::Kind::Polyline, points);
    // The pen ends at the last corner, so a following lineTo continues from there. polygon leaves
    // the pen where it was.
    penPos_ = points.back();
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.size() < 3) return;
    record(DrawOp::Kind::Polygon, points);
}

void Canvas::clear() {
    // Only the recorded calls go; pen, brush, font and pen position carry over to the next
    // drawing.
    ops_.clear();
}

const std::vector<DrawOp>& PaintBox::paint() {
    // Without this the calls of earlier paints would pile up. The returned reference points into
    // canvas, so the next paint changes what it shows.
    canvas.clear();
    if (onPaint) onPaint();
    return canvas.ops();
}

} // namespace qv::ui
