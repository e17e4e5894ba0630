// The simple headless controls: Label, Button, Edit, Memo, CheckBox, RadioButton, ComboBox, ListBox, Gauge,
// TrackBar and Panel. Setting a property from code notifies observers; which events fire is noted per setter.
#pragma once

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace qv::ui {

// A control with a caption (Label, Button, Panel, CheckBox, RadioButton).
class CaptionControl : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color c);
    Color color() const { return color_; }
    void setColor(Color c);

private:
    std::string caption_;
    Color fontColor_ = clDefault;
    Color color_ = clDefault;
};

class Label : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "Label"; }
};

// Horizontal placement of a caption.
enum class TextAlign { Left, Center, Right };
// The edge of a flat panel: none, raised or lowered.
enum class Bevel { None, Raised, Lowered };

// A flat panel: a plain rectangle (with an optional bevel) holding other controls, its caption drawn inside it.
class Panel : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "Panel"; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a);
    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel b);

private:
    TextAlign alignment_ = TextAlign::Center;
    Bevel bevel_ = Bevel::Raised;
};

// A group box: a framed area with its caption as a title on the frame, holding other controls.
class GroupBox : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "GroupBox"; }
};

class Button : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "Button"; }
    // A button with a modal result sets its form's modal result when clicked, before onClick runs; the handler may
    // take it back with setModalResult(mrNone).
    int modalResult() const { return modalResult_; }
    void setModalResult(int r);
    void click() override;
    // The default button is clicked by Enter, the cancel button by Esc, anywhere in the form (Form::dispatchKeyDown).
    bool isDefault() const { return default_; }
    void setDefault(bool d);
    bool cancel() const { return cancel_; }
    void setCancel(bool c);

private:
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

enum class CheckState { Unchecked, Checked, Grayed };

// Setting the state from code fires onClick when it changes (as a user toggle does).
class CheckBox : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "CheckBox"; }
    bool checked() const { return state_ == CheckState::Checked; }
    void setChecked(bool c) { setState(c ? CheckState::Checked : CheckState::Unchecked); }
    CheckState state() const { return state_; }
    void setState(CheckState s);
    bool allowGrayed() const { return allowGrayed_; }
    void setAllowGrayed(bool a);
    // User toggle: unchecked -> checked -> grayed (when allowed) -> unchecked.
    void toggle();

private:
    CheckState state_ = CheckState::Unchecked;
    bool allowGrayed_ = false;
};

// Radio buttons of the same form and group exclude each other. Checking one (from code or by the user) unchecks
// the others and fires its onClick.
class RadioButton : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const char* kind() const override { return "RadioButton"; }
    bool checked() const { return checked_; }
    void setChecked(bool c);
    int group() const { return group_; }
    void setGroup(int g);

private:
    bool checked_ = false;
    int group_ = 0;
};

// Single-line edit field. Setting the text from code or by the user fires onChange when it differs.
class Edit : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Edit"; }
    const std::string& text() const { return text_; }
    void setText(std::string t);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    Color color() const { return color_; }
    void setColor(Color c);
    // The most characters the user can type (0: no limit); text set from code is not cut.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);
    void clear() { setText({}); }
    std::function<void()> onChange;

private:
    std::string text_;
    bool readOnly_ = false;
    int maxLength_ = 0;
    Color color_ = clDefault;
};

// Multi-line text. text() joins the lines with CR LF; setText splits at CR LF, LF or CR. Every change fires
// onChange.
class Memo : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Memo"; }
    const std::vector<std::string>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    std::string line(int i) const; // "" outside
    void setLines(std::vector<std::string> lines);
    void addLine(std::string s);
    void setLine(int i, std::string s); // ignored outside
    void clear();
    std::string text() const;
    void setText(const std::string& t);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    std::function<void()> onChange;

private:
    std::vector<std::string> lines_;
    bool readOnly_ = false;
};

// Base of the list controls (ComboBox, ListBox): an ordered list of lines and a current index (-1: none).
class ListControl : public Control {
public:
    using Control::Control;
    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    std::string item(int i) const; // "" outside
    int add(std::string s);        // returns the new line's index (sorted lists insert in order)
    void insert(int i, std::string s);
    void setItem(int i, std::string s);
    void remove(int i); // deletes line i; ignored outside
    void clear();
    void setItems(std::vector<std::string> items);
    int indexOf(const std::string& s) const; // case-insensitive, as look-ups by name are; -1 when absent
    bool sorted() const { return sorted_; }
    void setSorted(bool s);
    // From code: fires no event. Out of range becomes -1.
    int itemIndex() const { return itemIndex_; }
    virtual void setItemIndex(int i);
    // Batch many changes into one observer notification.
    void beginUpdate() { ++updateDepth_; }
    void endUpdate();

protected:
    // Tell observers: line `index` changed (-1: the whole list), or was inserted or deleted. Inside
    // beginUpdate/endUpdate they hear once, of the whole list.
    void itemsChanged(int index, Prop what = Prop::Items);
    // Hooks for per-line state kept by subclasses.
    virtual void onInserted(int) {}
    virtual void onRemoved(int) {}
    virtual void onItemsReset() {}

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    bool sorted_ = false;
    int updateDepth_ = 0;
    bool pendingItems_ = false;
};

enum class ComboStyle { DropDown, DropDownList };

// Combo box. setItemIndex from code fires nothing; the user's choice from the list (select) fires onClick, then
// onSelect when set, else onChange; typing into a DropDown combo fires onChange.
// text(): the edit text (DropDown) or the chosen line (DropDownList).
class ComboBox : public ListControl {
public:
    using ListControl::ListControl;
    const char* kind() const override { return "ComboBox"; }
    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle s);
    std::string text() const;
    void setText(std::string t); // from code: no event; selects the matching line, if any
    void setItemIndex(int i) override;
    // Number of lines the dropped-down list shows before it scrolls.
    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int n);
    // User input.
    void select(int i);
    void userEditText(std::string t); // typing into a DropDown: fires onChange
    std::function<void()> onChange;
    std::function<void()> onSelect;

private:
    ComboStyle style_ = ComboStyle::DropDown;
    std::string text_;
    int dropDownCount_ = 8;
};

// List box (no size limit). With multiSelect each line carries its own selected flag.
class ListBox : public ListControl {
public:
    using ListControl::ListControl;
    const char* kind() const override { return "ListBox"; }
    void setItemIndex(int i) override;
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool m);
    bool selected(int i) const;
    void setSelected(int i, bool s);
    int selCount() const;
    int topIndex() const { return topIndex_; }
    void setTopIndex(int i);
    // User input: select line i (fires onClick), double click on it (onClick was fired by the first click).
    void userSelect(int i, ShiftState shift = 0);

protected:
    void onInserted(int i) override;
    void onRemoved(int i) override;
    void onItemsReset() override;

private:
    bool multiSelect_ = false;
    std::vector<char> selected_;
    int topIndex_ = 0;
};

// Progress gauge: minValue..maxValue, progress clamped into that range.
class Gauge : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "Gauge"; }
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int progress() const { return progress_; }
    void setMinValue(int v);
    void setMaxValue(int v);
    void setProgress(int v);
    int percentDone() const;

private:
    int min_ = 0, max_ = 100, progress_ = 0;
};

// Track bar: min..max, position clamped; a changed position (from code or the user) fires onChange.
class TrackBar : public Control {
public:
    using Control::Control;
    const char* kind() const override { return "TrackBar"; }
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    int frequency() const { return frequency_; }
    void setMin(int v);
    void setMax(int v);
    void setPosition(int v);
    void setFrequency(int f);
    std::function<void()> onChange;

private:
    int min_ = 0, max_ = 10, position_ = 0, frequency_ = 1;
};

} // namespace qv::ui
