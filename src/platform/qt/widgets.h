// Qt widgets for the simple controls, kept in step with them in both directions, and the factory that makes the
// right widget for any control.
#pragma once

#include "platform/qt/binding.h"
#include "platform/ui/controls.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

namespace qv::qtfe {

// Makes the widget of a control (nullptr for controls without one: menus, timers, forms).
QWidget* CreateControlWidget(ui::Control& c, QWidget* parent);
// The widgets of the tool-window controls (speed button, status bar, scroll box, picture, paint box); nullptr for
// other kinds.
QWidget* CreateToolWidget(ui::Control& c, QWidget* parent);

// A flat panel: background, optional bevel and its caption drawn inside.
class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent = nullptr) : QFrame(parent) {}
    void setCaption(const QString& c);
    QString caption() const { return caption_; }
    void setLook(ui::TextAlign align, ui::Bevel bevel);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    Qt::Alignment align_ = Qt::AlignCenter;
};

// A word-wrapped label (ui::WrapLabel): its caption broken into lines at the area's width, scrolled up and down when
// the lines are more than its height holds.
class WrapLabelWidget : public QScrollArea {
public:
    explicit WrapLabelWidget(QWidget* parent = nullptr);
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};

// List model over a ListBox or ComboBox's lines (fast for many lines).
class ListModel : public QAbstractListModel {
    Q_OBJECT
public:
    ListModel(ui::ListControl& list, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void lineChanged(int index); // -1: all
    void lineInserted(int index);
    void lineRemoved(int index);
    void detach() { list_ = nullptr; }

private:
    ui::ListControl* list_;
    int rows_ = 0; // the row count the views know, changed only inside the model's notifications
};

} // namespace qv::qtfe
