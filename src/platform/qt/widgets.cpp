// Widgets of the simple controls and their bindings.
#include "platform/qt/widgets.h"

#include "platform/qt/convert.h"
#include "platform/qt/gridview.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/menu.h"
#include "platform/ui/morecontrols.h"
#include "platform/ui/timer.h"
#include "platform/ui/wraplabel.h"

#include <type_traits>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>

namespace qv::qtfe {

namespace {
// Text of a memo for Qt (LF) and back (the memo splits any line end itself).
QString MemoText(const ui::Memo& m) {
    // The line ends stand between the lines only: "a" and "b" give "a\nb", without one at the end,
    // and a memo without lines gives an empty text.
    QStringList lines;
    for (const auto& l : m.lines())
        lines << Q(l);
    return lines.join('\n');
}

void ApplyColors(QWidget* w, ui::Color font, ui::Color back) {
    QPalette p = w->palette();
    // clDefault leaves the palette entries as they are. A colour is written to several roles
    // because widgets differ in the role they draw with: labels use WindowText, buttons
    // ButtonText, and entry fields Text on Base.
    if (font != ui::clDefault) {
        p.setColor(QPalette::WindowText, ToQColor(font));
        p.setColor(QPalette::ButtonText, ToQColor(font));
        p.setColor(QPalette::Text, ToQColor(font));
    }
    if (back != ui::clDefault) {
        p.setColor(QPalette::Window, ToQColor(back));
        p.setColor(QPalette::Base, ToQColor(back));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// ---- caption controls ----

// The caption shown by each kind of caption widget.
void SetCaption(QLabel* w, const QString& t) {
    // A CR in a caption breaks the line, as it does on the desktop the captions were written for.
    QString text = t;
    // The pair is replaced first. If single CRs went first, "a\r\nb" would become "a\n\nb" and
    // show an empty line.
    text.replace("\r\n", "\n").replace('\r', '\n');
    w->setText(text);
}
void SetCaption(WrapLabelWidget* w, const QString& t) {
    // The scroll area has no text of its own, so the caption goes to the label inside it, through
    // the QLabel overload with its line end handling.
    SetCaption(w->label(), t);
}
void SetCaption(QGroupBox* w, const QString& t) {
    w->setTitle(t);
}
void SetCaption(QPushButton* w, const QString& t) {
    w->setText(t);
}
void SetCaption(PanelWidget* w, const QString& t) {
    w->setCaption(t);
}

// Label, Panel and Button: caption and colours.
template <class W> class CaptionBinding : public Binding {
public:
    CaptionBinding(ui::CaptionControl& c, W* w) : Binding(c, w), caption_(c), w_(w) {
        // A push button reports its clicks by its own signal, which ButtonBinding connects. Taking
        // the mouse release as a click too would run the control's click twice, so that is left to
        // widgets without such a signal.
        clickOnRelease_ = !std::is_same_v<W, QPushButton>;
        // A scroll area receives its mouse events on the viewport, not on itself, so the viewport
        // has to be watched as well.
        if constexpr (std::is_same_v<W, WrapLabelWidget>) watchViewport(w->viewport());
        // In a constructor a virtual call reaches only the class being built, so a derived binding
        // such as ButtonBinding has to call refresh() again in its own constructor.
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        SetCaption(w_, Q(caption_.caption()));
        ApplyColors(w_, caption_.fontColor(), caption_.color());
        if constexpr (std::is_same_v<W, PanelWidget>) {
            // The cast relies on the factory, which pairs PanelWidget with this binding only for a
            // ui::Panel. Another caption control given this widget type would be read as a panel
            // wrongly.
            const auto& panel = static_cast<const ui::Panel&>(caption_);
            w_->setLook(panel.alignment(), panel.bevel());
        }
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Caption || c.prop == ui::Prop::Style) refresh();
    }

private:
    ui::CaptionControl& caption_;
    W* w_;
};

class ButtonBinding : public CaptionBinding<QPushButton> {
public:
    ButtonBinding(ui::Button& b, QPushButton* w) : CaptionBinding(b, w), button_(b), w_(w) {
        QObject::connect(w, &QPushButton::clicked, this, [this, &b] {
            if (control()) b.click();
        });
        // In a dialog Qt makes an auto-default button the default one as it gains focus. That
        // would move the default look away from the button the control names.
        w->setAutoDefault(false);
        refresh();
    }
    void refresh() override {
        CaptionBinding::refresh();
        w_->setDefault(button_.isDefault()); // the look only: Enter reaches the button through the form
    }

protected:
    void changed(const ui::Change& c) override {
        CaptionBinding::changed(c);
        // The default mark arrives as an Options change, which the base class does not refresh
        // for.
        if (c.prop == ui::Prop::Options) refresh();
    }

private:
    ui::Button& button_;
    QPushButton* w_;
};

class CheckBoxBinding : public Binding {
public:
    CheckBoxBinding(ui::CheckBox& b, QCheckBox* w) : Binding(b, w), box_(b), w_(w) {
        // The control decides the next state (its cycle may differ from Qt's); the widget then follows it.
        QObject::connect(w, &QCheckBox::clicked, this, [this] {
            // Qt has already moved the box to its own next state. toggle() lets the control
            // choose, and refresh() then overwrites Qt's choice, even where the control's state
            // did not change.
            if (!control() || syncing_) return;
            box_.toggle();
            refresh();
        });
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        w_->setText(Q(box_.caption()));
        // A grayed state needs the third state even where the user may not choose it, so a box set
        // to Grayed by the program is still shown as such.
        w_->setTristate(box_.allowGrayed() || box_.state() == ui::CheckState::Grayed);
        w_->setCheckState(box_.state() == ui::CheckState::Checked  ? Qt::Checked
                          : box_.state() == ui::CheckState::Grayed ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
        ApplyColors(w_, box_.fontColor(), box_.color());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Caption || c.prop == ui::Prop::Style || c.prop == ui::Prop::Checked) refresh();
    }

private:
    ui::CheckBox& box_;
    QCheckBox* w_;
};

class RadioBinding : public Binding {
public:
    RadioBinding(ui::RadioButton& b, QRadioButton* w) : Binding(b, w), radio_(b), w_(w) {
        w->setAutoExclusive(false); // the controls keep their groups themselves
        QObject::connect(w, &QRadioButton::clicked, this, [this] {
            if (!control() || syncing_) return;
            // With auto-exclusive off, Qt unchecks a checked radio button when it is clicked
            // again. The control is set to checked whatever the widget shows, and refresh()
            // restores the mark.
            radio_.setChecked(true);
            refresh();
        });
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        w_->setText(Q(radio_.caption()));
        w_->setChecked(radio_.checked());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Caption || c.prop == ui::Prop::Checked) refresh();
    }

private:
    ui::RadioButton& radio_;
    QRadioButton* w_;
};

// ---- text controls ----

class EditBinding : public Binding {
public:
    EditBinding(ui::Edit& e, QLineEdit* w) : Binding(e, w), edit_(e), w_(w) {
        // textEdited comes from the user's typing only and not from setText(), so the text written
        // by refresh() does not come back through here.
        QObject::connect(w, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (control() && !syncing_) edit_.setText(t.toStdString());
        });
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        const QString t = Q(edit_.text());
        // setText() moves the cursor to the end and clears the undo history. While the user types,
        // the control's change leads back to refresh() with an equal text, and this test keeps the
        // cursor where it is.
        if (w_->text() != t) w_->setText(t);
        w_->setReadOnly(edit_.readOnly());
        // A limit of 0 or less means none; 32767 is the default maximum of QLineEdit.
        w_->setMaxLength(edit_.maxLength() > 0 ? edit_.maxLength() : 32767);
        // Only the background is taken from the control: clDefault as the font colour leaves the
        // text roles alone.
        ApplyColors(w_, ui::clDefault, edit_.color());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Text || c.prop == ui::Prop::Options || c.prop == ui::Prop::Style) refresh();
    }

private:
    ui::Edit& edit_;
    QLineEdit* w_;
};

class MemoBinding : public Binding {
public:
    MemoBinding(ui::Memo& m, QPlainTextEdit* w) : Binding(m, w), memo_(m), w_(w) {
        // A memo takes no tab characters: Tab moves the focus on, as in every other field of a window.
        w->setTabChangesFocus(true);
        QObject::connect(w, &QPlainTextEdit::textChanged, this, [this] {
            if (!control() || syncing_) return;
            // The user's text stays as typed (a trailing line end has no line of its own in the memo).
            const Syncing s(syncing_);
            // The guard above makes changed() skip the refresh this call would cause. If the user
            // types "a" and Enter, the memo holds the single line "a"; writing that back would
            // remove the new empty line and move the cursor.
            memo_.setText(w_->toPlainText().toStdString());
        });
        watchViewport(w->viewport());
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        const QString t = MemoText(memo_);
        // setPlainText() resets cursor, selection and undo history, so it runs only when the text
        // differs.
        if (w_->toPlainText() != t) w_->setPlainText(t);
        w_->setReadOnly(memo_.readOnly());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        // Text changes from the program arrive with syncing_ clear and are shown. Those made by
        // the user's own typing arrive with it set and are left out.
        if ((c.prop == ui::Prop::Text && !syncing_) || c.prop == ui::Prop::Options) refresh();
    }

private:
    ui::Memo& memo_;
    QPlainTextEdit* w_;
};

// ---- lists ----

class ComboBinding : public Binding {
public:
    ComboBinding(ui::ComboBox& c, QComboBox* w) : Binding(c, w), combo_(c), w_(w) {
        // activated is sent only when the user picks an entry, not when refresh() sets the current
        // index.
        QObject::connect(w, &QComboBox::activated, this, [this](int i) {
            if (control() && !syncing_) combo_.select(i);
        });
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        const bool editable = combo_.style() == ui::ComboStyle::DropDown;
        // setEditable(true) creates a new line edit and setEditable(false) deletes it, together
        // with its connection. Connecting only at the switch gives each line edit one handler;
        // doing it at every refresh would report each key stroke several times.
        if (w_->isEditable() != editable) {
            w_->setEditable(editable);
            if (editable)
                QObject::connect(w_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
                    if (control() && !syncing_) combo_.userEditText(t.toStdString());
                });
        }
        QStringList items;
        for (const auto& i : combo_.items())
            items << Q(i);
        // The entries are replaced only when their number or a text differs, since clear() also
        // drops the current entry and the edit text.
        bool same = w_->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = w_->itemText(i) == items[i];
        if (!same) {
            w_->clear();
            w_->addItems(items);
        }
        w_->setCurrentIndex(combo_.itemIndex());
        w_->setMaxVisibleItems(combo_.dropDownCount());
        // Setting the current index can put the entry's text into the line edit, so the control's
        // own text is written after it. An equal text is left alone to keep the cursor in place.
        if (editable && w_->currentText() != Q(combo_.text())) w_->setEditText(Q(combo_.text()));
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Items || c.prop == ui::Prop::ItemInserted || c.prop == ui::Prop::ItemRemoved ||
            c.prop == ui::Prop::ItemIndex || c.prop == ui::Prop::Text || c.prop == ui::Prop::Options)
            refresh();
    }

private:
    ui::ComboBox& combo_;
    QComboBox* w_;
};

class ListBoxBinding : public Binding {
public:
    // The model is a child of the view, not of this binding, so it can outlive the binding; that
    // is why the destructor detaches it from the list.
    ListBoxBinding(ui::ListBox& l, QListView* w) : Binding(l, w), list_(l), w_(w), model_(new ListModel(l, w)) {
        w->setModel(model_);
        w->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w->setUniformItemSizes(true);
        QObject::connect(w, &QListView::clicked, this, [this](const QModelIndex& i) {
            if (!control() || syncing_) return;
            // The list decides what a click with Shift or Ctrl selects. syncSelection() then
            // replaces the selection Qt made by itself with the list's own.
            list_.userSelect(i.row(), ShiftOfKeyboard());
            syncSelection();
        });
        watchViewport(w->viewport()); // mouse input, double clicks included, reaches the list's handlers
        refresh();
    }
    ~ListBoxBinding() override { model_->detach(); }
    void refresh() override {
        Binding::refresh();
        {
            const Syncing s(syncing_);
            w_->setSelectionMode(list_.multiSelect() ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
        }
        syncSelection();
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        switch (c.prop) {
        // The change carries the line number in col. A number outside the rows resets the model,
        // which loses the view's selection, so the selection is set again after it.
        case ui::Prop::Items:
            model_->lineChanged(c.col);
            syncSelection();
            break;
        case ui::Prop::ItemInserted:
            model_->lineInserted(c.col);
            syncSelection();
            break;
        case ui::Prop::ItemRemoved:
            model_->lineRemoved(c.col);
            syncSelection();
            break;
        case ui::Prop::ItemIndex:
        case ui::Prop::Options:
            refresh();
            break;
        // A check mark alters one line only and leaves the selection as it was, so no sync
        // follows.
        case ui::Prop::Checked:
            model_->lineChanged(c.col);
            break;
        case ui::Prop::TopRow:
            w_->scrollTo(model_->index(list_.topIndex()), QAbstractItemView::PositionAtTop);
            break;
        default:
            break;
        }
    }

    void controlGone() override {
        // The order matters: lineChanged(-1) resets the model and counts its rows anew, which must
        // not reach the list any more. Without a list the count becomes 0 and the view is emptied.
        model_->detach();
        model_->lineChanged(-1);
    }

private:
    static ui::ShiftState ShiftOfKeyboard();
    void syncSelection() {
        // The guard against a missing control comes first, as list_ is a reference and must not be
        // read once the control is gone.
        if (!control() || !w_->selectionModel()) return;
        const Syncing s(syncing_);
        // A single-select list selects its current line only: no walk over a long list at every change.
        QItemSelection sel;
        if (list_.multiSelect()) {
            // Each selected line becomes a range of its own, so gaps between selected lines are
            // kept.
            for (int i = 0; i < list_.count(); ++i)
                if (list_.selected(i)) sel.select(model_->index(i), model_->index(i));
        } else if (list_.itemIndex() >= 0) {
            sel.select(model_->index(list_.itemIndex()), model_->index(list_.itemIndex()));
        }
        // ClearAndSelect replaces the whole selection in one step, so an empty sel clears it. The
        // current line is then moved with NoUpdate, which keeps that move from altering the
        // selection just made.
        w_->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
        if (list_.itemIndex() >= 0)
            w_->selectionModel()->setCurrentIndex(model_->index(list_.itemIndex()), QItemSelectionModel::NoUpdate);
    }
    ui::ListBox& list_;
    QListView* w_;
    ListModel* model_;
};

ui::ShiftState ListBoxBinding::ShiftOfKeyboard() {
    // The clicked signal carries no key state, so the modifiers are asked from the application.
    // With both keys held both bits are set; other modifiers are not passed on.
    const auto mods = QGuiApplication::keyboardModifiers();
    ui::ShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ui::ssShift;
    if (mods & Qt::ControlModifier) s |= ui::ssCtrl;
    return s;
}

// ---- gauges ----

class GaugeBinding : public Binding {
public:
    GaugeBinding(ui::Gauge& g, QProgressBar* w) : Binding(g, w), gauge_(g), w_(w) { refresh(); }
    void refresh() override {
        Binding::refresh();
        // The range goes first because a progress bar ignores a value outside it: going from
        // 0..100 to 0..500 with a progress of 300, the value would be lost if set before the
        // range.
        w_->setRange(gauge_.minValue(), gauge_.maxValue());
        w_->setValue(gauge_.progress());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Range || c.prop == ui::Prop::Position) refresh();
    }

private:
    ui::Gauge& gauge_;
    QProgressBar* w_;
};

class TrackBarBinding : public Binding {
public:
    TrackBarBinding(ui::TrackBar& t, QSlider* w) : Binding(t, w), bar_(t), w_(w) {
        w->setOrientation(Qt::Horizontal);
        w->setTickPosition(QSlider::TicksBelow);
        QObject::connect(w, &QSlider::valueChanged, this, [this](int v) {
            // valueChanged also fires for changes made by refresh(), which syncing_ filters out,
            // so only the user's moves set the position.
            if (control() && !syncing_) bar_.setPosition(v);
        });
        refresh();
    }
    void refresh() override {
        Binding::refresh();
        const Syncing s(syncing_);
        // Narrowing the range can make the slider clamp its value and report it: at 80, a new
        // range of 0..50 sends 50. The guard keeps that from overwriting the control's position.
        // The range precedes the value, which would otherwise be clamped to the old one.
        w_->setRange(bar_.min(), bar_.max());
        w_->setTickInterval(bar_.frequency());
        w_->setValue(bar_.position());
    }

protected:
    void changed(const ui::Change& c) override {
        Binding::changed(c);
        if (c.prop == ui::Prop::Range || c.prop == ui::Prop::Position) refresh();
    }

private:
    ui::TrackBar& bar_;
    QSlider* w_;
};

// For widgets that need only a parent. The object name is set before the binding is made, and the
// binding's constructor does the first refresh, so the widget comes back already showing the
// control's state.
template <class W, class B, class C> QWidget* Make(C& c, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(Q(c.name()));
    new B(c, w);
    return w;
}

} // namespace

// ---- word-wrapped label ----

WrapLabelWidget::WrapLabelWidget(QWidget* parent) : QScrollArea(parent), label_(new QLabel) {
    setFrameShape(QFrame::NoFrame);
    // The text wraps at the width of the area, so only vertical scrolling is of use.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true); // the label as wide as the area, as high as its wrapped lines
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The area takes ownership of the label here.
    setWidget(label_);
    // The window's background shows through, as behind a plain label.
    viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns background filling on for the widget it is given.
    label_->setAutoFillBackground(false);
}

// ---- list model ----

ListModel::ListModel(ui::ListControl& list, QObject* parent)
    : QAbstractListModel(parent), list_(&list), rows_(list.count()) {}

// The count comes from rows_, not from the list, which has already changed when the model is told.
// Views must see the old count until the begin call of an insertion or removal. Rows have no
// children, hence 0 below a valid parent.
int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!list_ || !index.isValid()) return {};
    // An empty value for the check role means no check box is drawn, so plain lists show text
    // only.
    if (role == Qt::CheckStateRole) {
        const auto* checks = dynamic_cast<const ui::CheckListBox*>(list_);
        if (!checks) return {};
        return checks->checked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return Q(list_->item(index.row()));
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    // Without this flag the view would draw the check box but not react to clicks on it.
    if (dynamic_cast<const ui::CheckListBox*>(list_)) f |= Qt::ItemIsUserCheckable;
    return f;
}

// The value the view proposes is ignored: the control toggles the line itself, and its change
// notice comes back as lineChanged().
bool ListModel::setData(const QModelIndex& index, const QVariant&, int role) {
    auto* checks = dynamic_cast<ui::CheckListBox*>(list_);
    if (!checks || !index.isValid() || role != Qt::CheckStateRole) return false;
    checks->userToggle(index.row()); // the list tells the view of its new state
    return true;
}

void ListModel::lineChanged(int index) {
    // A valid line is announced alone. Any other number, such as -1, falls through to a reset that
    // takes the row count anew from the list, which is also how the two methods below
    // resynchronise.
    if (index >= 0 && list_ && index < rows_) {
        emit dataChanged(this->index(index), this->index(index));
        return;
    }
    beginResetModel();
    rows_ = list_ ? list_->count() : 0;
    endResetModel();
}

// The list has changed already; the views hear of one line more or less (cheaper than a reset for long lists).
void ListModel::lineInserted(int index) {
    // An index equal to rows_ appends. With 3 rows, index 3 and a list of 4 this is a single
    // insertion; a list of 5 means the model has fallen behind by more than one line, and it
    // resets.
    if (!list_ || index < 0 || index > rows_ || list_->count() != rows_ + 1) return lineChanged(-1);
    beginInsertRows(QModelIndex(), index, index);
    // The count must change between the begin and end calls, as views compare it with the rows
    // announced.
    ++rows_;
    endInsertRows();
}

void ListModel::lineRemoved(int index) {
    // Here the index must name an existing row, so unlike an insertion it may not equal rows_:
    // with 3 rows the last valid index is 2, and the list must now hold 2 lines.
    if (!list_ || index < 0 || index >= rows_ || list_->count() != rows_ - 1) return lineChanged(-1);
    beginRemoveRows(QModelIndex(), index, index);
    --rows_;
    endRemoveRows();
}

// ---- factory ----

QWidget* CreateControlWidget(ui::Control& c, QWidget* parent) {
    // The first cast that succeeds decides the widget, so a kind derived from another one has to
    // be tested before it. The grid's widget is made directly, without the Make helper and a
    // binding from this file.
    if (auto* g = dynamic_cast<ui::StringGrid*>(&c)) {
        auto* v = new GridView(*g, parent);
        v->setObjectName(Q(c.name()));
        return v;
    }
    if (auto* x = dynamic_cast<ui::WrapLabel*>(&c))
        return Make<WrapLabelWidget, CaptionBinding<WrapLabelWidget>>(*x, parent);
    if (auto* x = dynamic_cast<ui::Label*>(&c)) return Make<QLabel, CaptionBinding<QLabel>>(*x, parent);
    if (auto* x = dynamic_cast<scene::SceneViewer*>(&c)) return CreateSceneViewWidget(*x, parent);
    if (auto* x = dynamic_cast<ui::Panel*>(&c)) return Make<PanelWidget, CaptionBinding<PanelWidget>>(*x, parent);
    if (auto* x = dynamic_cast<ui::GroupBox*>(&c)) return Make<QGroupBox, CaptionBinding<QGroupBox>>(*x, parent);
    // The tool kinds are tried at this point, and a null result moves on to the kinds below.
    if (QWidget* w = CreateToolWidget(c, parent)) return w;
    if (auto* x = dynamic_cast<ui::Button*>(&c)) return Make<QPushButton, ButtonBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::CheckBox*>(&c)) return Make<QCheckBox, CheckBoxBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::RadioButton*>(&c)) return Make<QRadioButton, RadioBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::Edit*>(&c)) return Make<QLineEdit, EditBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::Memo*>(&c)) return Make<QPlainTextEdit, MemoBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::ComboBox*>(&c)) return Make<QComboBox, ComboBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::ListBox*>(&c)) return Make<QListView, ListBoxBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::Gauge*>(&c)) return Make<QProgressBar, GaugeBinding>(*x, parent);
    if (auto* x = dynamic_cast<ui::TrackBar*>(&c)) return Make<QSlider, TrackBarBinding>(*x, parent);
    return nullptr; // menus, timers, forms and unknown kinds have no widget of their own
}

} // namespace qv::qtfe
