// The Qt face of a StringGrid: a table model over the grid's cells (the first fixed row and column become the
// headers) and a table view that feeds selection, scrolling, mouse, keys and in-place editing into the grid.
#pragma once

#include "platform/qt/binding.h"
#include "platform/ui/stringgrid.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace qv::qtfe {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(ui::StringGrid& grid, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Grid rows/columns shown as headers (0 or 1) and the mapping between model and grid coordinates.
    int rowOffset() const;
    int colOffset() const;
    QModelIndex indexOfCell(int col, int row) const; // invalid for header cells
    void cellChanged(int col, int row);              // -1: all
    void resetAll();
    void detach() { grid_ = nullptr; }
    // Set while the delegate paints a cell: the style roles are left to it.
    void setPainting(bool p) { painting_ = p; }

private:
    ui::StringGrid* grid_;
    bool painting_ = false;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(ui::StringGrid& grid, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* openEditor() const { return editor_; }
    void editorClosed() { editor_ = nullptr; }
    void detach() { grid_ = nullptr; }
    // Paints a cell with the style the grid's drawing handler gives it, asked once per cell and paint.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    ui::StringGrid* grid_;
    mutable QPointer<QWidget> editor_;
    mutable const ui::CellStyle* painting_ = nullptr; // the style of the cell being painted
};

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(ui::StringGrid& grid, QWidget* parent = nullptr);
    ~GridView() override;
    GridModel* gridModel() const { return model_; }
    ui::StringGrid* grid() const;
    // The in-place editor while one is open (nullptr otherwise).
    QWidget* cellEditor() const { return delegate_->openEditor(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void updateGeometries() override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class GridBinding;
    friend class GridBinding;
    void onChange(const ui::Change& c);
    void syncSizes();
    void syncSelection();
    void syncScroll();
    void syncEditor();
    void syncBounds();
    // A mouse event of the cell area (viewport) or of a header's viewport in grid client coordinates.
    ui::MouseEvent toMouse(const QMouseEvent& e, QWidget* from) const;

    GridModel* model_;
    GridDelegate* delegate_;
    GridBinding* binding_ = nullptr;
    bool syncing_ = false;
    bool dragging_ = false;
};

} // namespace qv::qtfe
