// Headless controls of the tool windows: speed button, status bar with panels, check list box, scroll box,
// picture (Image) and a paintable surface (PaintBox) whose drawing is recorded as calls on its Canvas.
#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Pen {
    Color color = clBlack;
    int width = 1;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Color color = clWhite;
    bool clear = false; // no fill
    bool operator==(const Brush&) const = default;
};

// One recorded drawing call with the pen, brush and font in force when it was made.
struct DrawOp {
    enum class Kind { Line, Rectangle, FillRect, Ellipse, Text, Polyline, Polygon };
    Kind kind = Kind::Line;
    std::vector<Point> points; // Line: from, to; Rectangle/FillRect/Ellipse: top-left, bottom-right (exclusive);
                               // Text: its top-left; Polyline/Polygon: the corners
    std::string text;
    Pen pen;
    Brush brush;
    Font font;
};

// A drawing surface that records its calls; the front end replays them on screen, tests read them.
class Canvas {
public:
    Pen pen;
    Brush brush;
    Font font;

    void moveTo(int x, int y) { penPos_ = {x, y}; }
    void lineTo(int x, int y);
    Point penPos() const { return penPos_; }
    void rectangle(int x1, int y1, int x2, int y2); // outline with the pen, filled with the brush
    void fillRect(int x1, int y1, int x2, int y2);  // brush only
    void ellipse(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const std::string& text);
    void polyline(const std::vector<Point>& points);
    void polygon(const std::vector<Point>& points);

    const std::vector<DrawOp>& ops() const { return ops_; }
    void clear();

private:
    void record(DrawOp::Kind kind, std::vector<Point> points, std::string text = {});
    std::vector<DrawOp> ops_;
    Point penPos_;
};

// A small flat button with a picture and a hint. With a group index > 0 it stays down when clicked and lets the
// other buttons of its group (same form and container) come up; with allowAllUp a second click brings it up.
class SpeedButton : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "SpeedButton"; }
    // Picture file shown on the button ("" none).
    const std::string& glyphFile() const { return glyphFile_; }
    void setGlyphFile(std::string f);
    // A picture painted in code on a square of kGlyphSize pixels; when it holds drawing it is shown instead of the
    // picture file, scaled to the button.
    static constexpr int kGlyphSize = 20;
    const Canvas& glyph() const { return glyph_; }
    void setGlyph(Canvas c);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool a);
    // From code: no click; putting one down brings the others of its group up.
    bool down() const { return down_; }
    void setDown(bool d);
    bool flat() const { return flat_; }
    void setFlat(bool f);
    // A click (user or code): the group rule above, then onClick.
    void click() override;

private:
    std::string glyphFile_;
    Canvas glyph_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool flat_ = true;
};

struct StatusPanel {
    std::string text;
    int width = 50; // pixels; the last panel takes the rest of the bar
};

// Status bar: docked at the bottom of its container, a row of panels with texts (or one simple text).
class StatusBar : public Control {
public:
    explicit StatusBar(Form* owner = nullptr, std::string name = {});
    const char* kind() const override { return "StatusBar"; }
    const std::vector<StatusPanel>& panels() const { return panels_; }
    int panelCount() const { return static_cast<int>(panels_.size()); }
    void setPanels(std::vector<StatusPanel> p);
    std::string panelText(int i) const; // "" outside
    void setPanelText(int i, std::string t);
    // With simplePanel set the bar shows simpleText over its whole width instead of the panels.
    bool simplePanel() const { return simplePanel_; }
    void setSimplePanel(bool s);
    const std::string& simpleText() const { return simpleText_; }
    void setSimpleText(std::string t);

private:
    std::vector<StatusPanel> panels_;
    bool simplePanel_ = false;
    std::string simpleText_;
};

// List box whose lines carry a check box. The user's toggle fires onClickCheck; setting from code fires nothing.
class CheckListBox : public ListBox {
public:
    using ListBox::ListBox;
    const char* kind() const override { return "CheckListBox"; }
    bool checked(int i) const; // false outside
    void setChecked(int i, bool c);
    void userToggle(int i);
    std::function<void()> onClickCheck;

protected:
    void onInserted(int i) override;
    void onRemoved(int i) override;
    void onItemsReset() override;

private:
    std::vector<char> checked_;
};

// A scrollable container: controls whose parent it is may extend beyond it; scroll bars show then.
class ScrollBox : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "ScrollBox"; }
    // Width and height of the area its children cover (from 0, 0).
    int contentWidth() const;
    int contentHeight() const;

    // Scroll positions: the content point shown at the box's top-left corner. Set from code they are kept within
    // 0 .. content size - visible size; the front end reports the user's scrolling through userScroll.
    int horzPosition() const { return horzPos_; }
    int vertPosition() const { return vertPos_; }
    void setHorzPosition(int x);
    void setVertPosition(int y);
    // The size of the part that shows the content (the box less its scroll bars; the box itself until the front
    // end reports it).
    int visibleWidth() const { return visibleWidth_ >= 0 ? visibleWidth_ : width(); }
    int visibleHeight() const { return visibleHeight_ >= 0 ? visibleHeight_ : height(); }
    void setVisibleSize(int w, int h);
    void userScroll(int x, int y);
    std::function<void()> onScroll;

private:
    int clampPos(int v, int content, int visible) const;
    int horzPos_ = 0, vertPos_ = 0;
    int visibleWidth_ = -1, visibleHeight_ = -1;
};

// A picture from a file. With stretch the picture fills the control's bounds; otherwise it is drawn at its own
// size at the top-left corner. autoSize makes the control take the picture's size when one is loaded.
class Image : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Image"; }
    // Loads the picture's size from the file (JPEG, PNG, BMP); false (and no picture) when it cannot be read.
    bool loadFromFile(const std::string& path);
    void clear();
    const std::string& fileName() const { return fileName_; }
    bool empty() const { return fileName_.empty() && !bitmap_; }
    int pictureWidth() const { return pictureWidth_; }
    int pictureHeight() const { return pictureHeight_; }
    bool stretch() const { return stretch_; }
    void setStretch(bool s);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);

    // An in-memory picture shown instead of a file (nullptr: none); its size becomes the picture size. clear()
    // removes it too.
    void setBitmap(std::shared_ptr<const Bitmap> b);
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    // Lines and shapes drawn over the picture, in picture pixels (scaled with the picture when it is stretched).
    // The picture's own pixels are never touched; call overlayChanged() after drawing.
    Canvas overlay;
    void overlayChanged() { notify(Prop::Items); }

private:
    std::shared_ptr<const Bitmap> bitmap_;
    std::string fileName_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    bool stretch_ = false;
    bool autoSize_ = false;
};

// A surface whose look its onPaint handler draws on `canvas`. invalidate() asks the front end to paint again.
class PaintBox : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "PaintBox"; }
    Canvas canvas;
    // Clears the canvas's recorded calls and runs onPaint; returns what it drew.
    const std::vector<DrawOp>& paint();
    void invalidate() { notify(Prop::Style); }
    std::function<void()> onPaint;
};

} // namespace qv::ui
