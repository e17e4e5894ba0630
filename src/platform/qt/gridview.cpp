// Table model and view over a StringGrid, kept in step with it in both directions.
#include "platform/qt/gridview.h"

#include "platform/qt/convert.h"
#include "platform/qt/keys.h"
#include "platform/ui/menu.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace qv::qtfe {

// ---- model ----

GridModel::GridModel(ui::StringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(&grid) {}

int GridModel::rowOffset() const {
    return grid_ && grid_->fixedRows() > 0 ? 1 : 0;
}
int GridModel::colOffset() const {
    return grid_ && grid_->fixedCols() > 0 ? 1 : 0;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_) return 0;
    return grid_->rowCount() - rowOffset();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_) return 0;
    return grid_->colCount() - colOffset();
}

QModelIndex GridModel::indexOfCell(int col, int row) const {
    if (!grid_) return {};
    const int r = row - rowOffset(), c = col - colOffset();
    if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount()) return {};
    return index(r, c);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid()) return {};
    const int col = index.column() + colOffset(), row = index.row() + rowOffset();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Q(grid_->cell(col, row));
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole: {
        // While the view paints, the delegate has asked the drawing handler already (once per cell).
        if (painting_) return {};
        const ui::CellStyle s = grid_->drawStyle(col, row);
        if (role == Qt::ForegroundRole)
            return s.fontColor == ui::clDefault ? QVariant() : QVariant(ToQColor(s.fontColor));
        if (role == Qt::BackgroundRole)
            return s.brushColor == ui::clDefault ? QVariant() : QVariant(ToQColor(s.brushColor));
        if (!s.bold) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_ || role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return rowOffset() ? Q(grid_->cell(section + colOffset(), 0)) : QVariant();
    return colOffset() ? Q(grid_->cell(0, section + rowOffset())) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!grid_ || !index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_->canEditCell(index.column() + colOffset(), index.row() + rowOffset())) f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!grid_ || !index.isValid() || role != Qt::EditRole) return false;
    const int col = index.column() + colOffset(), row = index.row() + rowOffset();
    const std::string text = value.toString().toStdString();
    // Typing already reached the grid key by key; only a different final text counts as a new edit.
    if (text != grid_->cell(col, row)) grid_->userSetEditText(col, row, text);
    return true;
}

void GridModel::cellChanged(int col, int row) {
    if (!grid_) return;
    const int rc = rowCount(), cc = columnCount();
    if (col < 0 && row < 0) {
        if (rc > 0 && cc > 0) emit dataChanged(index(0, 0), index(rc - 1, cc - 1));
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cc - 1));
        emit headerDataChanged(Qt::Vertical, 0, std::max(0, rc - 1));
        return;
    }
    if (row >= 0 && row < rowOffset()) {
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cc - 1));
        return;
    }
    if (col >= 0 && col < colOffset()) emit headerDataChanged(Qt::Vertical, row - rowOffset(), row - rowOffset());
    const int r = row - rowOffset();
    if (r < 0 || r >= rc || cc == 0) return;
    if (col < 0) {
        emit dataChanged(index(r, 0), index(r, cc - 1));
        if (colOffset()) emit headerDataChanged(Qt::Vertical, r, r);
        return;
    }
    const QModelIndex i = indexOfCell(col, row);
    if (i.isValid()) emit dataChanged(i, i);
}

void GridModel::resetAll() {
    beginResetModel();
    endResetModel();
}

// ---- delegate ----

GridDelegate::GridDelegate(ui::StringGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(&grid) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (edit && grid_) {
        auto* model = static_cast<const GridModel*>(index.model());
        const int col = index.column() + model->colOffset(), row = index.row() + model->rowOffset();
        // Every keystroke reaches the grid at once, as its set-edit-text event expects.
        const QPointer<const GridDelegate> self(this);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [self, col, row](const QString& t) {
            if (self && self->grid_) self->grid_->userSetEditText(col, row, t.toStdString());
        });
    }
    editor_ = w;
    return w;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!grid_ || !index.isValid()) return QStyledItemDelegate::paint(painter, option, index);
    auto* model = const_cast<GridModel*>(static_cast<const GridModel*>(index.model()));
    const ui::CellStyle style = grid_->drawStyle(index.column() + model->colOffset(), index.row() + model->rowOffset());
    painting_ = &style;
    model->setPainting(true);
    QStyledItemDelegate::paint(painter, option, index);
    model->setPainting(false);
    painting_ = nullptr;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!painting_) return;
    const ui::CellStyle& s = *painting_;
    if (s.fontColor != ui::clDefault) {
        option->palette.setColor(QPalette::Text, ToQColor(s.fontColor));
        option->palette.setColor(QPalette::HighlightedText, ToQColor(s.fontColor));
    }
    if (s.brushColor != ui::clDefault) option->backgroundBrush = ToQColor(s.brushColor);
    if (s.bold) option->font.setBold(true);
}

// ---- view ----

// The binding of the view: common state plus everything grid-specific.
class GridView::GridBinding : public Binding {
public:
    GridBinding(ui::StringGrid& g, GridView* v) : Binding(g, v), view_(v) {
        filterKeys_ = false;
        filterMouse_ = false; // the view maps its mouse input to cells itself
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        view_->onChange(c);
    }
    void controlGone() override {
        view_->model_->detach();
        view_->delegate_->detach();
        view_->model_->resetAll();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Keys of the in-place editor go to the grid first. Their releases go to the grid alone (the editor has no
        // use for them), so that the window's key-up handlers (F9 of the main window, F5 and F7 of the input screen)
        // hear a key typed while a cell is being edited, once, also when the handler closes the editor.
        if (watched != view_ && event->type() == QEvent::KeyPress && control()) {
            if (DeliverKeyPress(*control(), static_cast<QKeyEvent&>(*event))) return true;
            return false;
        }
        if (watched != view_ && event->type() == QEvent::KeyRelease && control()) {
            DeliverKeyRelease(*control(), static_cast<QKeyEvent&>(*event));
            return true;
        }
        return Binding::eventFilter(watched, event);
    }

private:
    GridView* view_;
};

GridView::GridView(ui::StringGrid& grid, QWidget* parent)
    : QTableView(parent), model_(new GridModel(grid, this)), delegate_(new GridDelegate(grid, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    binding_ = new GridBinding(grid, this);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    // A column or row sized by the user: the grid takes the new size (sections include the grid line).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (syncing_ || !this->grid()) return;
        const Syncing s(syncing_);
        this->grid()->setColWidth(section + model_->colOffset(), std::max(0, size - 1));
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (syncing_ || !this->grid()) return;
        const Syncing s(syncing_);
        this->grid()->setRowHeight(section + model_->rowOffset(), std::max(0, size - 1));
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_ || !this->grid()) return;
        const Syncing s(syncing_);
        this->grid()->setTopRow(v + model_->rowOffset());
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_ || !this->grid()) return;
        const Syncing s(syncing_);
        this->grid()->setLeftCol(v + model_->colOffset());
    });
    binding_->refresh();
    syncSizes();
    syncSelection();
    syncScroll();
}

GridView::~GridView() {
    model_->detach();
    delegate_->detach();
}

ui::StringGrid* GridView::grid() const {
    return static_cast<ui::StringGrid*>(binding_->control());
}

void GridView::onChange(const ui::Change& c) {
    switch (c.prop) {
    case ui::Prop::Cells:
        model_->cellChanged(c.col, c.row);
        break;
    case ui::Prop::GridSize:
        model_->resetAll();
        syncSizes();
        syncSelection();
        syncScroll();
        break;
    case ui::Prop::ColWidths:
        syncSizes();
        break;
    case ui::Prop::Selection:
        syncSelection();
        viewport()->update();
        break;
    case ui::Prop::TopRow:
        syncScroll();
        break;
    case ui::Prop::EditorMode:
        syncEditor();
        break;
    case ui::Prop::Options:
        syncSizes();
        viewport()->update();
        break;
    case ui::Prop::Style:
    case ui::Prop::Focus:
        viewport()->update();
        break;
    default:
        break;
    }
}

void GridView::syncSizes() {
    ui::StringGrid* g = grid();
    if (!g) return;
    const Syncing s(syncing_);
    const int ro = model_->rowOffset(), co = model_->colOffset();
    // Sections include the grid line, as the grid's own pixel geometry does.
    if (ro) {
        horizontalHeader()->show();
        horizontalHeader()->setFixedHeight(std::max(1, g->rowHeight(0) + 1));
    } else {
        horizontalHeader()->hide();
    }
    if (co && g->colWidth(0) >= 0) {
        verticalHeader()->show();
        verticalHeader()->setFixedWidth(std::max(1, g->colWidth(0) + 1));
    } else {
        verticalHeader()->hide();
    }
    verticalHeader()->setDefaultSectionSize(g->defaultRowHeight() + 1);
    horizontalHeader()->setSectionResizeMode(g->hasOption(ui::goColSizing) ? QHeaderView::Interactive
                                                                           : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = co; c < g->colCount(); ++c) {
        const int w = g->colWidth(c);
        setColumnHidden(c - co, w < 0);
        if (w >= 0) setColumnWidth(c - co, w + 1);
    }
    for (int r = ro; r < g->rowCount(); ++r) {
        const int h = std::max(0, g->rowHeight(r)) + 1;
        if (rowHeight(r - ro) != h) setRowHeight(r - ro, h);
    }
}

void GridView::syncSelection() {
    ui::StringGrid* g = grid();
    if (!g || !selectionModel()) return;
    const Syncing s(syncing_);
    const ui::GridRect r = g->selection();
    const QModelIndex tl = model_->indexOfCell(r.left, r.top), br = model_->indexOfCell(r.right, r.bottom);
    if (tl.isValid() && br.isValid())
        selectionModel()->select(QItemSelection(tl, br), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    const QModelIndex cur = model_->indexOfCell(g->col(), g->row());
    if (cur.isValid()) selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    // The view scrolls a new current cell into sight by itself; the grid's own top row is what it shows, so that a
    // selection set by the program (the rows of a run given back) keeps the rows the grid has in view.
    syncScroll();
}

void GridView::syncScroll() {
    ui::StringGrid* g = grid();
    if (!g) return;
    const Syncing s(syncing_);
    verticalScrollBar()->setValue(g->topRow() - model_->rowOffset());
    horizontalScrollBar()->setValue(g->leftCol() - model_->colOffset());
}

void GridView::syncEditor() {
    ui::StringGrid* g = grid();
    if (!g) return;
    const Syncing s(syncing_);
    QWidget* editor = delegate_->openEditor();
    if (g->editorMode()) {
        if (!editor) QTableView::edit(model_->indexOfCell(g->col(), g->row()));
    } else if (editor) {
        commitData(editor);
        delegate_->editorClosed();
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && delegate_->openEditor()) {
        delegate_->openEditor()->installEventFilter(binding_);
        if (!syncing_ && grid()) {
            const Syncing s(syncing_);
            grid()->setEditorMode(true);
        }
    }
    return opened;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint) {
    // The grid decides where the current cell goes; the view does not move it on its own.
    if (editor == delegate_->openEditor()) delegate_->editorClosed();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!syncing_ && grid()) {
        const Syncing s(syncing_);
        grid()->setEditorMode(false);
    }
}

ui::MouseEvent GridView::toMouse(const QMouseEvent& e, QWidget* from) const {
    // Grid client coordinates include the header area, as the grid's fixed rows and columns do: a point of the
    // cell area lies right of the side header and below the top header.
    const QPoint p = e.position().toPoint();
    const int sideWidth = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int topHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    ui::MouseEvent m;
    m.button = ButtonOf(e.button());
    m.shift = ShiftOf(e.modifiers(), e.buttons() | e.button());
    m.x = p.x() + (from == verticalHeader()->viewport() ? 0 : sideWidth);
    m.y = p.y() + (from == horizontalHeader()->viewport() ? 0 : topHeight);
    return m;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // The headers show the fixed row and column: their mouse input is the grid's too (e.g. a click on a column
    // head). Sizing the header sections stays with the headers.
    QWidget* header = nullptr;
    if (watched == horizontalHeader()->viewport()) header = horizontalHeader()->viewport();
    if (watched == verticalHeader()->viewport()) header = verticalHeader()->viewport();
    ui::StringGrid* g = grid();
    if (header && g) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            setFocus(Qt::MouseFocusReason);
            g->setFocus();
            g->mouseDown(toMouse(static_cast<QMouseEvent&>(*event), header));
            break;
        case QEvent::MouseMove:
            g->mouseMove(toMouse(static_cast<QMouseEvent&>(*event), header));
            break;
        case QEvent::MouseButtonRelease:
            g->mouseUp(toMouse(static_cast<QMouseEvent&>(*event), header));
            break;
        case QEvent::MouseButtonDblClick: {
            g->dblClick();
            ui::MouseEvent m = toMouse(static_cast<QMouseEvent&>(*event), header);
            m.shift |= ui::ssDouble;
            g->mouseDown(m);
            break;
        }
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::mousePressEvent(QMouseEvent* e) {
    ui::StringGrid* g = grid();
    if (!g) return;
    setFocus(Qt::MouseFocusReason);
    g->setFocus();
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && idx.isValid()) {
        g->userSelectCell(idx.column() + model_->colOffset(), idx.row() + model_->rowOffset(), ShiftOf(e->modifiers()));
        dragging_ = true;
    }
    g->mouseDown(toMouse(*e, viewport()));
    e->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
    ui::StringGrid* g = grid();
    if (!g) return;
    if (dragging_ && (e->buttons() & Qt::LeftButton) && g->hasOption(ui::goRangeSelect)) {
        const QModelIndex idx = indexAt(e->position().toPoint());
        const int col = idx.column() + model_->colOffset(), row = idx.row() + model_->rowOffset();
        if (idx.isValid() && (col != g->col() || row != g->row())) g->userSelectCell(col, row, ui::ssShift);
    }
    g->mouseMove(toMouse(*e, viewport()));
    e->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    dragging_ = false;
    if (ui::StringGrid* g = grid()) g->mouseUp(toMouse(*e, viewport()));
    e->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    ui::StringGrid* g = grid();
    if (!g) return;
    // The second press of a double click: the double-click event, then a mouse-down marked as double.
    g->dblClick();
    ui::MouseEvent m = toMouse(*e, viewport());
    m.shift |= ui::ssDouble;
    g->mouseDown(m);
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid()) g->setEditorMode(true);
    e->accept();
}

void GridView::keyPressEvent(QKeyEvent* e) {
    ui::StringGrid* g = grid();
    // A key the open editor ignored has been delivered to the grid already.
    const bool fromEditor = cellEditor() && cellEditor()->hasFocus();
    if (g && !fromEditor && !DeliverKeyPress(*g, *e) && !e->text().isEmpty() && e->text().front().isPrint() &&
        g->canEditCell(g->col(), g->row()))
        QTableView::keyPressEvent(e); // typing opens the in-place editor with the character
    e->accept();
}

void GridView::keyReleaseEvent(QKeyEvent* e) {
    const bool fromEditor = cellEditor() && cellEditor()->hasFocus();
    if (ui::StringGrid* g = grid(); g && !fromEditor) DeliverKeyRelease(*g, *e);
    e->accept();
}

void GridView::contextMenuEvent(QContextMenuEvent* e) {
    ui::StringGrid* g = grid();
    if (g && g->popupMenu()) g->popupMenu()->popup(e->globalPos().x(), e->globalPos().y());
    e->accept();
}

void GridView::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    syncBounds();
}

void GridView::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    // The heads show the grid's font too (a header otherwise takes the desktop's header font when shown).
    if (e->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        verticalHeader()->setFont(font());
    }
}

void GridView::syncBounds() {
    ui::StringGrid* g = grid();
    if (!g || syncing_) return;
    const Syncing s(syncing_);
    // The grid counts its visible rows from its own height: give it the real one, and the room its cells have
    // between the scroll bars (the heads hold the fixed row and column), so that it scrolls exactly as far as the
    // scroll bars do.
    g->setBounds(g->left(), g->top(), width(), height());
    const int side = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int head = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    g->setCellArea(viewport()->width() + side, viewport()->height() + head);
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    if (binding_ == nullptr) return; // while the view is being made
    // New ranges (other row counts, scroll bars shown or hidden): the grid learns its room again and the scroll bars
    // take its top row and left column.
    syncBounds();
    syncScroll();
}

} // namespace qv::qtfe
