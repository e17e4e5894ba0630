// Widgets of the flat panel and the tool-window controls: speed button, status bar, scroll box, picture and the
// paint box that replays its control's recorded drawing.
#include "platform/picture/canvaspicture.h"
#include "platform/qt/convert.h"
#include "platform/qt/widgets.h"
#include "platform/ui/morecontrols.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace qv::qtfe {

// ---- flat panel ----

void PanelWidget::setCaption(const QString& c) {
    // refresh() of the panel's binding passes the caption on every refresh, changed or not, so an
    // equal one returns here without a repaint.
    if (c == caption_) return;
    caption_ = c;
    update();
}

void PanelWidget::setLook(ui::TextAlign align, ui::Bevel bevel) {
    // Vertical centring is part of each case, and an alignment other than Left or Right is
    // centred. paintEvent hands the combined flags to drawText.
    align_ = Qt::AlignVCenter | (align == ui::TextAlign::Left    ? Qt::AlignLeft
                                 : align == ui::TextAlign::Right ? Qt::AlignRight
                                                                 : Qt::AlignHCenter);
    // A bevel other than None and Lowered is drawn raised. With NoFrame the shadow set on the next
    // line has nothing to show on.
    setFrameShape(bevel == ui::Bevel::None ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(bevel == ui::Bevel::Lowered ? QFrame::Sunken : QFrame::Raised);
    update();
}

void PanelWidget::paintEvent(QPaintEvent* e) {
    // The frame is painted first and the caption over it. contentsRect() leaves the frame out, and
    // 4 pixels more are kept free at each side, so contents 100 pixels wide give the text 92.
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect().adjusted(4, 0, -4, 0), static_cast<int>(align_), caption_);
}

namespace {

// Draws one recorded call of a canvas; a text without a size of its own keeps the widget's font size.
void Replay(QPainter& p, const ui::DrawOp& op) {
    picture::DrawCanvasOp(p, op, 0);
}

// A canvas painted in code on a square of `design` pixels, drawn into a transparent picture of `size` pixels.
QPixmap PaintedPicture(const ui::Canvas& canvas, int design, QSize size) {
    QPixmap pm(size);
    // A new pixmap starts with undefined pixels, so without this fill the parts the canvas leaves
    // unpainted would show garbage instead of the button behind them.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so a size that is not square stretches the drawing: a
    // design of 16 on 32 by 24 pixels is scaled by 2 across and 1.5 down.
    p.scale(static_cast<double>(size.width()) / design, static_cast<double>(size.height()) / design);
    for (const ui::DrawOp& op : canvas.ops())
        Replay(p, op);
    return pm;
}

// ---- speed button ----

class SpeedButtonBinding : public Binding {
public:
    SpeedButtonBinding(ui::SpeedButton& b, QToolButton* w) : Binding(b, w), button_(b), w_(w) {
        // Qt has already flipped a checkable button when clicked arrives. The control then handles
        // the click by its own rules, and refresh() puts the widget back to what button_.down()
        // says. control() is asked a second time because the click may have ended the control.
        QObject::connect(w, &QToolButton::clicked, this, [this] {
            if (!control() || syncing_) return;
            button_.click();
            if (control()) refresh(); // the group rule decides whether it stays down
        });
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        // The icon leaves 6 pixels of the button free in each direction but never falls below 8: a
        // button of 25 by 22 gets 19 by 16, and one 10 pixels wide gets 8 rather than 4.
        const QSize iconSize(std::max(8, button_.width() - 6), std::max(8, button_.height() - 6));
        // A recorded glyph takes precedence over the glyph file. With no glyph and an empty file
        // name the icon is null, and the caption is shown instead.
        const QIcon icon = button_.glyph().ops().empty()
                               ? QIcon(Q(button_.glyphFile()))
                               : QIcon(PaintedPicture(button_.glyph(), ui::SpeedButton::kGlyphSize, iconSize));
        w_->setIcon(icon);
        w_->setIconSize(iconSize);
        w_->setText(Q(button_.caption()));
        w_->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        w_->setAutoRaise(button_.flat());
        // Checkable has to be set before checked, since Qt ignores setChecked on a button that is
        // not checkable. A button with group index 0 therefore never stays down.
        w_->setCheckable(button_.groupIndex() > 0);
        w_->setChecked(button_.down());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        // Bounds belongs to this list because the glyph is drawn for the button's current size:
        // after a resize the icon must be made again.
        if (c.prop == ui::Prop::Caption || c.prop == ui::Prop::Style || c.prop == ui::Prop::Checked ||
            c.prop == ui::Prop::Options || c.prop == ui::Prop::Bounds)
            refresh();
    }

private:
    ui::SpeedButton& button_;
    QToolButton* w_;
};

// ---- status bar ----

class StatusBarWidget : public QWidget {
public:
    StatusBarWidget(ui::StatusBar& bar, QWidget* parent) : QWidget(parent), bar_(&bar) {}
    // After this call paintEvent returns at once, so a late repaint does not reach into a control
    // that is gone.
    void detach() { bar_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!bar_) return;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        const int h = height();
        if (bar_->simplePanel()) {
            p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(bar_->simpleText()));
            return;
        }
        int x = 0;
        const int n = bar_->panelCount();
        for (int i = 0; i < n; ++i) {
            // The last panel ignores its own width and takes what is left: in a bar 300 pixels
            // wide, panels of 100, 50 and 80 are drawn 100, 50 and 150 wide.
            const int w = i == n - 1 ? width() - x : bar_->panels()[i].width;
            const QRect r(x, 1, w - 2, h - 2);
            p.setPen(palette().color(QPalette::Mid));
            // drawRect with a pen one pixel wide covers one pixel more than the rectangle's size,
            // so the size is cut by one to keep the right and bottom edges inside r. For a panel
            // of 100 at x 0, r is 98 wide and the box covers pixels 0 to 97.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(bar_->panels()[i].text));
            x += w;
        }
    }

private:
    ui::StatusBar* bar_;
};

class StatusBarBinding : public Binding {
public:
    StatusBarBinding(ui::StatusBar& b, StatusBarWidget* w) : Binding(b, w), w_(w) {
        clickOnRelease_ = true;
        refresh();
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        // The widget keeps no copy of the panels: it reads them from the bar while painting, so a
        // repaint is all a changed text or width needs.
        if (c.prop == ui::Prop::Items) w_->update();
    }
    void controlGone() override { w_->detach(); }

private:
    StatusBarWidget* w_;
};

// ---- scroll box ----

class ScrollBoxBinding : public Binding {
public:
    ScrollBoxBinding(ui::ScrollBox& b, QScrollArea* w) : Binding(b, w), box_(b), area_(w), inner_(new QWidget) {
        // The area takes ownership of inner_, which was made without a parent. It must not resize
        // inner_ to the viewport, because fitContent() sets its size from the box's content.
        area_->setWidget(inner_);
        area_->setWidgetResizable(false);
        inner_->installEventFilter(this);
        watchViewport(area_->viewport());
        viewport_ = area_->viewport();
        viewport_->installEventFilter(this);
        clickOnRelease_ = true;
        // The user's scrolling goes back into the box.
        for (QScrollBar* bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()})
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
                // The scroll bars also report values set by applyPosition(). Those arrive with
                // syncing_ set and are dropped here, so that only the user's scrolling reaches the
                // box.
                if (!control() || syncing_) return;
                box_.userScroll(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value());
            });
        refresh();
    }
    // Child controls get inner_ as their parent, so they move with the scrolled content, and their
    // arrival is seen by eventFilter().
    QWidget* childArea() const override { return inner_; }
    void refresh() override {
        Binding::refresh();
        // The content size comes first because the scroll bars' range follows from it and
        // setValue() clamps to that range. Content 500 high in a viewport of 200 allows positions
        // up to 300; with the old, smaller size a position of 250 could be cut down.
        fitContent();
        applyPosition();
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Position) applyPosition();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport is compared by the pointer kept at set-up: while the scroll area is taken down, its events
        // still come here, and it can no longer be asked for its viewport.
        if (watched == viewport_ && event->type() == QEvent::Resize && control())
            box_.setVisibleSize(viewport_->width(), viewport_->height());
        // The scrolled area covers the children: follow them as they come, go, move and resize.
        if (watched == inner_ && event->type() == QEvent::ChildAdded)
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        // A filtered child's events end here, and false lets the child handle them as usual.
        // fitContent() resizes inner_, whose own events do not enter this branch, so the resize
        // does not call itself again.
        if (watched != inner_ && watched->parent() == inner_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                fitContent();
                break;
            default:
                break;
            }
            return false;
        }
        return Binding::eventFilter(watched, event);
    }

private:
    void fitContent() {
        if (!control()) return;
        // An empty box still gets an area of 1 by 1 pixel instead of a size of zero.
        inner_->resize(std::max(1, box_.contentWidth()), std::max(1, box_.contentHeight()));
    }
    void applyPosition() {
        if (!control()) return;
        // The handler of the bars reads both values at once. Without this guard, setting the
        // horizontal bar would send the box its new horizontal position together with the old
        // vertical one, before the vertical bar is set.
        const Syncing s(syncing_);
        area_->horizontalScrollBar()->setValue(box_.horzPosition());
        area_->verticalScrollBar()->setValue(box_.vertPosition());
    }
    ui::ScrollBox& box_;
    QScrollArea* area_;
    QWidget* inner_;
    QWidget* viewport_ = nullptr;
};

// ---- picture ----

class ImageWidget : public QWidget {
public:
    ImageWidget(ui::Image& image, QWidget* parent) : QWidget(parent), image_(&image) { reload(); }
    void detach() { image_ = nullptr; }
    void reload() {
        // Replacing bitmap_ may free the pixels that picture_ still views. Both branches below
        // assign picture_ before control returns to the event loop, so no paint comes between;
        // keep the two assignments together.
        bitmap_ = image_ ? image_->bitmap() : nullptr;
        if (bitmap_)
            // A view on the control's pixels (no copy); bitmap_ keeps them alive.
            picture_ = QImage(bitmap_->rgba.data(), bitmap_->width, bitmap_->height, bitmap_->width * 4,
                              QImage::Format_RGBA8888);
        else
            picture_ = image_ && !image_->empty() ? QImage(Q(image_->fileName())) : QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        // Without a picture the overlay is not drawn either, as its scale depends on the picture's
        // size.
        if (!image_ || picture_.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const bool stretched = image_->stretch();
        // Widget pixels per picture pixel: a picture 200 wide stretched over a widget of 400 gives
        // 2. Unstretched, it is drawn at its own size from the top left corner.
        const double sx = stretched ? static_cast<double>(width()) / picture_.width() : 1.0;
        const double sy = stretched ? static_cast<double>(height()) / picture_.height() : 1.0;
        // Only the exposed part is scaled and drawn: a picture zoomed to thousands of pixels stays cheap to show.
        const QRect target = e->rect().intersected(stretched ? rect() : QRect(QPoint(0, 0), picture_.size()));
        if (!target.isEmpty()) {
            // The exposed part is mapped back into picture pixels: at scale 2, a target at x 100
            // and 50 wide reads the picture from x 50 over 25 pixels.
            const QRectF source(target.x() / sx, target.y() / sy, target.width() / sx, target.height() / sy);
            p.drawImage(QRectF(target), picture_, source);
        }
        if (image_->overlay.ops().empty()) return;
        p.setRenderHint(QPainter::Antialiasing);
        // The overlay is recorded in picture coordinates, so it is scaled along with the picture.
        // The scale is set only now because the picture above was placed in widget coordinates.
        p.scale(sx, sy);
        for (const ui::DrawOp& op : image_->overlay.ops())
            Replay(p, op);
    }

private:
    ui::Image* image_;
    // Declared before picture_ and so destroyed after it: the image never outlasts the pixels it
    // views.
    std::shared_ptr<const ui::Bitmap> bitmap_;
    QImage picture_;
};

class ImageBinding : public Binding {
public:
    ImageBinding(ui::Image& i, ImageWidget* w) : Binding(i, w), w_(w) {
        clickOnRelease_ = true;
        refresh();
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        // A change of style fetches the bitmap or file again, while a change of items only
        // repaints, as the overlay is read from the control at each paint.
        if (c.prop == ui::Prop::Style) w_->reload();
        if (c.prop == ui::Prop::Items) w_->update();
    }
    void controlGone() override { w_->detach(); }

private:
    ImageWidget* w_;
};

// ---- paint box ----

class PaintBoxWidget : public QWidget {
public:
    PaintBoxWidget(ui::PaintBox& box, QWidget* parent) : QWidget(parent), box_(&box) {}
    void detach() { box_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!box_) return;
        QPainter p(this);
        // The box is asked for its drawing at each paint event; nothing is kept between paints.
        for (const ui::DrawOp& op : box_->paint())
            Replay(p, op);
    }

private:
    ui::PaintBox* box_;
};

class PaintBoxBinding : public Binding {
public:
    PaintBoxBinding(ui::PaintBox& b, PaintBoxWidget* w) : Binding(b, w), w_(w) {
        clickOnRelease_ = true;
        refresh();
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Style) w_->update();
    }
    void controlGone() override { w_->detach(); }

private:
    PaintBoxWidget* w_;
};

// Takes a finished widget, as some of these need the control in their constructor. W and B are
// named by the caller, and C follows from the argument.
template <class W, class B, class C> QWidget* MakeWith(C& c, W* w) {
    w->setObjectName(Q(c.name()));
    new B(c, w);
    return w;
}

} // namespace

// The null result for other kinds makes CreateControlWidget go on with its own list.
QWidget* CreateToolWidget(ui::Control& c, QWidget* parent) {
    if (auto* x = dynamic_cast<ui::SpeedButton*>(&c))
        return MakeWith<QToolButton, SpeedButtonBinding>(*x, new QToolButton(parent));
    if (auto* x = dynamic_cast<ui::StatusBar*>(&c))
        return MakeWith<StatusBarWidget, StatusBarBinding>(*x, new StatusBarWidget(*x, parent));
    if (auto* x = dynamic_cast<ui::ScrollBox*>(&c))
        return MakeWith<QScrollArea, ScrollBoxBinding>(*x, new QScrollArea(parent));
    if (auto* x = dynamic_cast<ui::Image*>(&c))
        return MakeWith<ImageWidget, ImageBinding>(*x, new ImageWidget(*x, parent));
    if (auto* x = dynamic_cast<ui::PaintBox*>(&c))
        return MakeWith<PaintBoxWidget, PaintBoxBinding>(*x, new PaintBoxWidget(*x, parent));
    return nullptr;
}

} // namespace qv::qtfe
