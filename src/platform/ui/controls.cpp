// The simple controls: captions, buttons, check and radio buttons, edit and memo, lists, gauge and track bar.
#include "platform/ui/controls.h"

#include "platform/ui/form.h"

#include <algorithm>
#include <cctype>

namespace qv::ui {

namespace {
// Case-insensitive compare of ASCII letters; other bytes compare as they are.
int CompareText(const std::string& a, const std::string& b) {
    // Only the common prefix is compared here. If it matches, the shorter text sorts first, so
    // "ab" comes before "abc", and "AB" equals "ab".
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast is needed because tolower takes an unsigned char value or EOF; a plain char
        // above 127 may be negative, which is undefined behaviour.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The order of a sorted list.
bool TextLess(const std::string& a, const std::string& b) {
    return CompareText(a, b) < 0;
}
} // namespace

// ---- caption controls ----

void CaptionControl::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    notify(Prop::Caption);
}

void CaptionControl::setFontColor(Color c) {
    if (c == fontColor_) return;
    fontColor_ = c;
    notify(Prop::Style);
}

void CaptionControl::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    notify(Prop::Style);
}

void Panel::setAlignment(TextAlign a) {
    if (a == alignment_) return;
    alignment_ = a;
    notify(Prop::Style);
}

void Panel::setBevel(Bevel b) {
    if (b == bevel_) return;
    bevel_ = b;
    notify(Prop::Style);
}

void Button::setDefault(bool d) {
    if (d == default_) return;
    default_ = d;
    notify(Prop::Options);
}

void Button::setCancel(bool c) {
    if (c == cancel_) return;
    cancel_ = c;
    notify(Prop::Options);
}

void Edit::setMaxLength(int n) {
    // Negative limits become 0, which means no limit. Clamping comes before the comparison, so
    // setting -5 on an unlimited field counts as no change.
    n = std::max(0, n);
    if (n == maxLength_) return;
    maxLength_ = n;
    notify(Prop::Options);
}

void ComboBox::setDropDownCount(int n) {
    // At least one row is kept, so 0 and negative counts are stored as 1.
    n = std::max(1, n);
    if (n == dropDownCount_) return;
    dropDownCount_ = n;
    notify(Prop::Options);
}

void Button::setModalResult(int r) {
    if (r == modalResult_) return;
    modalResult_ = r;
    notify(Prop::Options);
}

void CheckBox::setAllowGrayed(bool a) {
    if (a == allowGrayed_) return;
    allowGrayed_ = a;
    notify(Prop::Options);
}

void RadioButton::setGroup(int g) {
    if (g == group_) return;
    group_ = g;
    notify(Prop::Options);
}

void Button::click() {
    // Without a modal result or an owning form there is nothing to pass on, so this is an ordinary
    // click.
    if (modalResult_ == mrNone || !owner_) {
        Control::click();
        return;
    }
    // The form's result is set before the handler runs, so the handler can read it or take it back (mrNone keeps
    // the window open, e.g. after a rejected input); what is left afterwards ends the modal showing.
    Form& form = *owner_;
    form.modalResult_ = modalResult_;
    {
        // The hold count covers just the handler's run. Release lowers it again when the block is
        // left, even if the handler throws, so holds stay balanced.
        ++form.holdModal_;
        struct Release {
            Form& f;
            ~Release() { --f.holdModal_; }
        } release{form};
        Control::click();
    }
    // The value is taken out and the field reset to mrNone first, so setModalResult starts from a
    // form with no pending result. If the handler left mrNone, that call is skipped.
    const int result = form.modalResult_;
    form.modalResult_ = mrNone;
    if (result != mrNone) form.setModalResult(result);
}

// Observers are told before onClick runs, and both already see the new state. An unchanged state
// fires neither.
void CheckBox::setState(CheckState s) {
    if (s == state_) return;
    state_ = s;
    notify(Prop::Checked);
    if (onClick) onClick();
}

void CheckBox::toggle() {
    switch (state_) {
    case CheckState::Unchecked:
        setState(CheckState::Checked);
        break;
    case CheckState::Checked:
        setState(allowGrayed_ ? CheckState::Grayed : CheckState::Unchecked);
        break;
    case CheckState::Grayed:
        setState(CheckState::Unchecked);
        break;
    }
}

// Checking B while A is checked runs in this order: B is stored and announced, A is unchecked and
// announced, then B's onClick fires. By the time the handler runs, the group has settled. Without
// an owning form no other button is touched.
void RadioButton::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    notify(Prop::Checked);
    // Unchecking stops here: no scan and no onClick. This also ends the nested setChecked(false)
    // calls made by the loop below.
    if (!c) return;
    if (owner_) {
        for (Control* other : owner_->controls()) {
            auto* rb = dynamic_cast<RadioButton*>(other);
            // The parent must match as well as the group, so two panels whose buttons all have
            // group 0 each keep their own choice.
            if (rb && rb != this && rb->group_ == group_ && rb->parentControl() == parentControl())
                rb->setChecked(false);
        }
    }
    if (onClick) onClick();
}

// ---- edit and memo ----

void Edit::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    notify(Prop::Text);
    if (onChange) onChange();
}

void Edit::setReadOnly(bool r) {
    if (r == readOnly_) return;
    readOnly_ = r;
    notify(Prop::Options);
}

void Edit::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    notify(Prop::Style);
}

std::string Memo::line(int i) const {
    return i >= 0 && i < lineCount() ? lines_[static_cast<size_t>(i)] : std::string();
}

// There is no comparison with the old lines, so observers and onChange are called even when the
// content is the same.
void Memo::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    notify(Prop::Text);
    if (onChange) onChange();
}

void Memo::addLine(std::string s) {
    lines_.push_back(std::move(s));
    notify(Prop::Text);
    if (onChange) onChange();
}

void Memo::setLine(int i, std::string s) {
    if (i < 0 || i >= lineCount()) return;
    lines_[static_cast<size_t>(i)] = std::move(s);
    notify(Prop::Text);
    if (onChange) onChange();
}

// An already empty memo stays silent, whereas setLines with an empty list would still fire
// onChange.
void Memo::clear() {
    if (lines_.empty()) return;
    setLines({});
}

// Breaks go between lines only: {"a", "b"} gives "a", CR LF, "b", with nothing after the last
// line. No lines and one empty line both give "".
std::string Memo::text() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += "\r\n";
        out += lines_[i];
    }
    return out;
}

void Memo::setText(const std::string& t) {
    std::vector<std::string> lines;
    std::string cur;
    // True while characters have been read since the last break. It decides whether a final line
    // is added after the loop: "a\n" gives one line, "a\n\nb" gives "a", "" and "b", and an empty
    // text gives no lines.
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        any = true;
        if (ch == '\r' || ch == '\n') {
            lines.push_back(std::move(cur));
            // A moved-from string has unspecified content, so it must be cleared before the next
            // line is collected.
            cur.clear();
            // Skips the LF of a CR LF pair, which would otherwise count as a second break and add
            // an empty line.
            if (ch == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            any = false;
        } else {
            cur += ch;
        }
    }
    if (any) lines.push_back(std::move(cur));
    setLines(std::move(lines));
}

void Memo::setReadOnly(bool r) {
    if (r == readOnly_) return;
    readOnly_ = r;
    notify(Prop::Options);
}

// ---- lists ----

std::string ListControl::item(int i) const {
    return i >= 0 && i < count() ? items_[static_cast<size_t>(i)] : std::string();
}

// Inside an update the index and kind are dropped and only the fact of a change is kept; endUpdate
// then reports the whole list. Changes of the current index made through setItemIndex do not pass
// through here and are announced at once.
void ListControl::itemsChanged(int index, Prop what) {
    if (updateDepth_ > 0) {
        pendingItems_ = true;
        return;
    }
    notify(what, index);
}

void ListControl::endUpdate() {
    // Updates nest, and only the outermost end notifies, and only if something changed. A surplus
    // endUpdate is ignored, so the depth never goes negative.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && pendingItems_) {
        pendingItems_ = false;
        notify(Prop::Items);
    }
}

int ListControl::add(std::string s) {
    size_t pos = items_.size();
    if (sorted_) {
        // The search relies on items_ being in TextLess order. upper_bound places a line after its
        // equals: adding "b" to {"a", "B", "c"} returns 2.
        pos = static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), s, TextLess) - items_.begin());
    }
    const int at = static_cast<int>(pos);
    items_.insert(items_.begin() + at, std::move(s));
    if (at <= itemIndex_) ++itemIndex_;
    // The hook runs before the notification, so a subclass's per-line state already matches items_
    // when observers read it.
    onInserted(at);
    itemsChanged(at, Prop::ItemInserted);
    return at;
}

void ListControl::insert(int i, std::string s) {
    // An index equal to count() is accepted and appends.
    if (i < 0 || i > count()) return;
    items_.insert(items_.begin() + i, std::move(s));
    if (i <= itemIndex_) ++itemIndex_;
    onInserted(i);
    itemsChanged(i, Prop::ItemInserted);
}

void ListControl::setItem(int i, std::string s) {
    if (i < 0 || i >= count()) return;
    items_[static_cast<size_t>(i)] = std::move(s);
    itemsChanged(i);
}

void ListControl::remove(int i) {
    if (i < 0 || i >= count()) return;
    items_.erase(items_.begin() + i);
    // Removing the current line leaves none current; removing an earlier one shifts the index down
    // so that the same line stays current.
    if (itemIndex_ == i)
        itemIndex_ = -1;
    else if (itemIndex_ > i)
        --itemIndex_;
    onRemoved(i);
    itemsChanged(i, Prop::ItemRemoved);
}

void ListControl::clear() {
    items_.clear();
    itemIndex_ = -1;
    onItemsReset();
    itemsChanged(-1);
}

void ListControl::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The stable sort keeps lines that differ only in case in the order they were given.
    if (sorted_) std::stable_sort(items_.begin(), items_.end(), TextLess);
    itemIndex_ = -1;
    onItemsReset();
    itemsChanged(-1);
}

int ListControl::indexOf(const std::string& s) const {
    for (int i = 0; i < count(); ++i)
        if (CompareText(items_[static_cast<size_t>(i)], s) == 0) return i;
    return -1;
}

void ListControl::setSorted(bool s) {
    if (s == sorted_) return;
    sorted_ = s;
    // The by-value parameter takes the lines out of items_ before setItems assigns them back, so
    // there is no self-move. Switching sorting on therefore also resets the current index;
    // switching it off leaves the lines as they are.
    if (s) setItems(std::move(items_));
}

void ListControl::setItemIndex(int i) {
    if (i < -1 || i >= count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    notify(Prop::ItemIndex);
}

void ComboBox::setStyle(ComboStyle s) {
    if (s == style_) return;
    style_ = s;
    notify(Prop::Options);
}

std::string ComboBox::text() const {
    if (style_ == ComboStyle::DropDownList) return item(itemIndex_);
    return text_;
}

void ComboBox::setText(std::string t) {
    // The look-up has to come before t is moved from.
    const int idx = indexOf(t);
    if (style_ == ComboStyle::DropDownList) {
        // A list-only combo can show only one of its lines.
        ListControl::setItemIndex(idx);
        return;
    }
    text_ = std::move(t);
    // The index is assigned directly because setItemIndex would replace the given text with the
    // line's own spelling, e.g. "red" with "Red".
    if (idx != itemIndex_) itemIndex_ = idx;
    notify(Prop::Text);
    notify(Prop::ItemIndex);
}

void ComboBox::setItemIndex(int i) {
    ListControl::setItemIndex(i);
    // With no current line the edit text is left as it was.
    if (itemIndex_ >= 0) {
        text_ = items_[static_cast<size_t>(itemIndex_)];
        notify(Prop::Text);
    }
}

void ComboBox::select(int i) {
    if (!enabled() || i < 0 || i >= count()) return;
    // The index and text are updated before the events, so handlers read the new choice. Choosing
    // the line that is already current still fires them.
    setItemIndex(i);
    // A choice from the list clicks the combo, then selects: onSelect when it has one, else onChange.
    if (onClick) onClick();
    if (onSelect)
        onSelect();
    else if (onChange)
        onChange();
}

void ComboBox::userEditText(std::string t) {
    if (!enabled() || style_ == ComboStyle::DropDownList) return;
    text_ = std::move(t);
    // Typing "red" makes a line "Red" current yet keeps the text as typed; text matching no line
    // sets the index to -1.
    itemIndex_ = indexOf(text_);
    notify(Prop::Text);
    if (onChange) onChange();
}

void ListBox::setItemIndex(int i) {
    ListControl::setItemIndex(i);
    if (!multiSelect_) return;
    // In a multi-select list the current line is also selected, as a click would do.
    if (itemIndex_ >= 0) setSelected(itemIndex_, true);
}

void ListBox::setMultiSelect(bool m) {
    if (m == multiSelect_) return;
    multiSelect_ = m;
    // Flags are cleared on every mode switch, so no old selection reappears when multi-select is
    // turned on again.
    std::fill(selected_.begin(), selected_.end(), 0);
    notify(Prop::Options);
}

bool ListBox::selected(int i) const {
    if (i < 0 || i >= count()) return false;
    if (!multiSelect_) return i == itemIndex_;
    return static_cast<size_t>(i) < selected_.size() && selected_[static_cast<size_t>(i)] != 0;
}

void ListBox::setSelected(int i, bool s) {
    if (i < 0 || i >= count()) return;
    // In single-select mode the current index is the selection, so deselecting a line has an
    // effect only if it is the current one.
    if (!multiSelect_) {
        if (s)
            ListControl::setItemIndex(i);
        else if (itemIndex_ == i)
            ListControl::setItemIndex(-1);
        return;
    }
    if (selected_.size() < items_.size()) selected_.resize(items_.size(), 0);
    if ((selected_[static_cast<size_t>(i)] != 0) == s) return;
    selected_[static_cast<size_t>(i)] = s ? 1 : 0;
    notify(Prop::ItemIndex, i);
}

int ListBox::selCount() const {
    if (!multiSelect_) return itemIndex_ >= 0 ? 1 : 0;
    int n = 0;
    for (size_t i = 0; i < selected_.size() && i < items_.size(); ++i)
        n += selected_[i] != 0;
    return n;
}

void ListBox::setTopIndex(int i) {
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs a range that
    // is not reversed.
    i = std::clamp(i, 0, std::max(0, count() - 1));
    if (i == topIndex_) return;
    topIndex_ = i;
    notify(Prop::TopRow);
}

void ListBox::userSelect(int i, ShiftState shift) {
    if (!enabled() || i < 0 || i >= count()) return;
    if (multiSelect_) {
        if (shift & ssCtrl) {
            setSelected(i, !selected(i));
        } else if ((shift & ssShift) && itemIndex_ >= 0) {
            const int a = std::min(i, itemIndex_), b = std::max(i, itemIndex_);
            for (int k = 0; k < count(); ++k)
                setSelected(k, k >= a && k <= b);
        } else {
            for (int k = 0; k < count(); ++k)
                setSelected(k, k == i);
        }
    }
    // The base setter is called on purpose: ListBox::setItemIndex would select the line again
    // right after Ctrl had deselected it.
    ListControl::setItemIndex(i);
    if (onClick) onClick();
}

void ListBox::onInserted(int i) {
    // A new line starts unselected, and the flags after it move along with their lines.
    if (static_cast<size_t>(i) <= selected_.size()) selected_.insert(selected_.begin() + i, 0);
}

void ListBox::onRemoved(int i) {
    if (static_cast<size_t>(i) < selected_.size()) selected_.erase(selected_.begin() + i);
    if (topIndex_ >= count()) topIndex_ = std::max(0, count() - 1);
}

void ListBox::onItemsReset() {
    selected_.assign(items_.size(), 0);
    topIndex_ = 0;
}

// ---- gauge and track bar ----

void Gauge::setMinValue(int v) {
    if (v == min_) return;
    min_ = v;
    // The other bound is dragged along so that min_ never exceeds max_, which clamp requires. On
    // 0..100, a minimum of 120 gives 120..120 with progress 120.
    if (max_ < min_) max_ = min_;
    progress_ = std::clamp(progress_, min_, max_);
    notify(Prop::Range);
}

void Gauge::setMaxValue(int v) {
    if (v == max_) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    progress_ = std::clamp(progress_, min_, max_);
    notify(Prop::Range);
}

void Gauge::setProgress(int v) {
    v = std::clamp(v, min_, max_);
    if (v == progress_) return;
    progress_ = v;
    notify(Prop::Position);
}

int Gauge::percentDone() const {
    // An empty range reports 0 and avoids dividing by zero.
    if (max_ == min_) return 0;
    // The product is computed in long long because multiplying by 100 could overflow int. The
    // result is truncated: 2 of 0..3 gives 66.
    return static_cast<int>((static_cast<long long>(progress_ - min_) * 100) / (max_ - min_));
}

void TrackBar::setMin(int v) {
    if (v == min_) return;
    min_ = v;
    if (max_ < min_) max_ = min_;
    notify(Prop::Range);
    // Passing the old position through setPosition pulls it into the new range, and fires onChange
    // only if it moves: position 2 with a new minimum of 5 becomes 5. Observers hear of the range
    // first.
    setPosition(position_);
}

void TrackBar::setMax(int v) {
    if (v == max_) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    notify(Prop::Range);
    setPosition(position_);
}

void TrackBar::setPosition(int v) {
    // Clamping comes before the comparison, so pushing past an end already reached fires nothing.
    v = std::clamp(v, min_, max_);
    if (v == position_) return;
    position_ = v;
    notify(Prop::Position);
    if (onChange) onChange();
}

void TrackBar::setFrequency(int f) {
    if (f == frequency_) return;
    frequency_ = f;
    notify(Prop::Range);
}

} // namespace qv::ui
