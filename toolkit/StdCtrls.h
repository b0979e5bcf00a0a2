#pragma once
// The standard controls: the label, drawn into its form like the other graphic controls, and
// the windowed ones (edit, radio button, list box), real child widgets above the form's
// surface. Drawing on the canvas never covers a windowed control, and it takes its own presses
// and keys.

#include "Colors.h"
#include "Controls.h"
#include "Graphics.h"
#include "UITypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TEditBox;
class TListView;
class TRadioMark;
struct TTextLayer;

// A line of text sized to itself; a transparent label draws only its letters.
class TLabel : public TControl
{
public:
    using TControl::TControl;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    bool Transparent = false;
    TColor Color = clBtnFace;

    void Paint(TPainter& painter) override;

private:
    friend struct TQt;
    // Measured when the form is first shown, or at once after that.
    void AutoSize();
    void Measure();
    std::string caption_;
    TFont font_;
    bool measurePending_ = false;
    // Its pixels as the last run drew them, from the first showing until the fonts are checked.
    std::shared_ptr<const TTextLayer> remembered_;
};

// A one-line text field. Read-only fields show their text for reading and selecting only. Its
// widget is made when the form is first shown, with the values set until then.
class TEdit : public TComponent
{
public:
    TEdit(TWinControl& parent, int left, int top, int width, int height);
    ~TEdit() override;

    void SetText(const std::string& text);
    std::string Text() const;
    void SetReadOnly(bool readOnly);
    // Without a border the text sits on the field's colour alone.
    void SetBorder(bool border);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    // The mouse pointer over the field.
    void SetCursor(TCursor cursor);

private:
    friend struct TQt;
    TEditBox& Box() const;
    void ApplyColours() const;
    TWinControl& parent_;
    const TRect bounds_;
    double scale_;
    mutable TEditBox* box_ = nullptr;
    std::string text_;
    bool readOnly_ = false;
    bool border_ = true;
    bool fontSet_ = false;
    TCursor cursor_ = crDefault;
    TColor color_ = clWhite;
    TFont font_;
};

// All radio buttons of one parent form one group: selecting one clears the others. OnClick
// runs when a button becomes selected, by mouse or keyboard, never for the selected one. Its
// widget is made when the form is first shown.
class TRadioButton : public TComponent
{
public:
    TRadioButton(TWinControl& parent, int left, int top, int width, int height, TColor color,
                 const std::string& caption);
    ~TRadioButton() override;

    bool Checked() const;

    std::function<void()> OnClick;

private:
    friend struct TQt;
    TRadioMark& Mark() const;
    TWinControl& parent_;
    const TRect bounds_;
    const TColor color_;
    const std::string caption_;
    mutable TRadioMark* mark_ = nullptr;
};

// The list box: one selected item at most, the current item. OnClick runs on every change of
// the selection by the user, by mouse or keyboard, and on every click on an item, the current
// one included; setting ItemIndex runs nothing. The items are kept as given and made readable
// only as they are shown, so a long list costs little more than its names. Its widget is made
// when the form is first shown; until then the list keeps the items and the current one.
class TListBox : public TComponent
{
public:
    TListBox(TWinControl& parent, int left, int top, int width, int height, const TFont& font,
             int itemHeight);
    ~TListBox() override;

    // All the items at once, in place of the ones there were.
    void SetItems(std::vector<std::string> items);
    int Count() const;
    // The text of an item; EListError "List index out of bounds (%d)" outside the list.
    std::string Items(int index) const;
    // -1 when no item is current.
    int ItemIndex() const;
    // An index outside the list leaves no item current.
    void SetItemIndex(int index);

    // Shown inside the list while it has no items; not an item itself.
    void SetEmptyText(const std::string& text);

    std::function<void()> OnClick;

private:
    friend struct TQt;
    TListView& View() const;
    TWinControl& parent_;
    const TRect bounds_;
    const TFont font_;
    const int itemHeight_;
    mutable TListView* view_ = nullptr;
    mutable std::vector<std::string> items_; // handed to the widget when it is made
    int itemIndex_ = -1;
    std::string emptyText_;
};
