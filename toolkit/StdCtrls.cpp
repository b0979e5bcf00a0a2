/*
 * Implements a self-sizing label and three windowed controls that put off making their Qt widgets.
 * The edit, radio button and list box keep their bounds and values in plain fields until the form
 * first shows or something asks for the widget; then Box, Mark or View builds it once from those
 * fields and returns the same one afterwards. The label has no widget: a new caption or font
 * schedules a measurement, and painting uses either a remembered image of the text or the fonts.
 * TListView holds the selection, mouse and key rules and reports the user's clicks to TListBox
 * through OnClick.
 */
#include "StdCtrls.h"

#include "Errors.h"
#include "FileNames.h"
#include "qt/Access.h"
#include "qt/Desktop.h"
#include "qt/FormWindow.h"
#include "qt/QtFont.h"
#include "qt/QtTypes.h"
#include "qt/TextLayers.h"
#include "qt/Widgets.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <algorithm>

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    AutoSize();
}

void TLabel::SetFont(const TFont& font)
{
    font_ = font;
    AutoSize();
}

void TLabel::AutoSize()
{
    // A form hidden at start-up loads no font for its labels until it opens.
    if (measurePending_) {
        return;
    }
    // Set before the call, because on a form already shown Measure may run inside it and clear the
    // flag. Set afterwards, the flag would stay true and stop every later resize. While it is set,
    // further changes need no request of their own: Measure reads the fields as they are when it
    // runs.
    measurePending_ = true;
    TQt::AtFirstShowing(Parent(), [this] { Measure(); });
}

// Sizes the label from a remembered drawing of the same text if there is one, which spares the
// font work, and from font metrics otherwise. The position stays as it is.
void TLabel::Measure()
{
    measurePending_ = false;
    remembered_ = TQt::ChildWindow(Parent()).RememberedText(TQt::TextKey(*this));
    if (remembered_) {
        SetBounds(Left(), Top(), remembered_->box.width(), remembered_->box.height());
        return;
    }
    const QSize box = TQt::TextBox(*this);
    SetBounds(Left(), Top(), box.width(), box.height());
}

void TLabel::Paint(TPainter& painter)
{
    // An image made for another pixel ratio would have to be stretched. With pixels at ratio 1 and
    // a painter at ratio 2, the text is drawn from the fonts instead.
    const bool rememberedFits = remembered_ && remembered_->pixels.devicePixelRatio() ==
                                                   painter.device()->devicePixelRatioF();
    TQt::PaintText(*this, painter, rememberedFits ? remembered_.get() : nullptr);
}

// Measuring and drawing both go through this readable form, so the box matches the letters; the
// stored caption and the key keep the raw text.
QString TQt::Text(const TLabel& label)
{
    return QString::fromStdString(ReadableName(label.caption_));
}

// The key covers font, raw caption, position and paint ratio, so a label that differs in one of
// them does not pick up the old drawing by its key.
std::string TQt::TextKey(const TLabel& label)
{
    return TextLayerKey(label.font_, label.caption_, QPoint(label.Left(), label.Top()),
                        ChildWindow(label.Parent()).PaintRatio());
}

QSize TQt::TextBox(const TLabel& label)
{
    // The width follows the text but the height is the font's own, so an empty caption gives a box
    // of width 0 and full line height.
    const QFontMetrics metrics(ToQtFont(label.font_));
    return {metrics.horizontalAdvance(Text(label)), metrics.height()};
}

QRect TQt::TextReach(const TLabel& label)
{
    const QFontMetrics metrics(ToQtFont(label.font_));
    // Letters may reach past the box (accents, overhangs), and smoothing a pixel past them.
    const QRect box(QPoint(0, 0), TextBox(label));
    // Qt gives this rectangle relative to the baseline, with tops above it negative. Adding the
    // ascent moves it into the box: with an ascent of 10, a top of -9 becomes 1.
    const QRect ink = metrics.boundingRect(Text(label)).translated(0, metrics.ascent());
    return ink.united(box).adjusted(-2, -2, 2, 2).translated(label.Left(), label.Top());
}

void TQt::PaintText(const TLabel& label, QPainter& painter, const TTextLayer* layer)
{
    if (layer != nullptr) {
        const double ratio = layer->pixels.devicePixelRatio();
        // The area is in device pixels and the painter works in form units. At ratio 1.5, an area
        // at (30, 60) of 90 by 24 is drawn at (20, 40) as 60 by 16. This path returns before the
        // background fill, so Transparent and Color have no effect on it.
        const QRectF area = layer->area.toRectF();
        painter.drawImage(QRectF(area.topLeft() / ratio, area.size() / ratio), layer->pixels);
        return;
    }
    if (!label.Transparent) {
        painter.fillRect(ToQRect(label.BoundsRect()), ToQColor(label.Color));
    }
    DrawLabelText(painter, QPoint(label.Left(), label.Top()), label.font_, Text(label));
}

bool TQt::DrawsRememberedText(const TLabel& label)
{
    return label.remembered_ != nullptr;
}

// Ends the label's use of its remembered image whether or not it matches what was drawn now; only
// a difference costs a new measurement and a repaint.
void TQt::CheckRememberedText(TLabel& label, const TTextLayer& drawn)
{
    if (!label.remembered_) {
        return;
    }
    // Taken out of the label but kept alive here, since its area is still needed to work out what
    // to repaint.
    const std::shared_ptr<const TTextLayer> remembered = std::move(label.remembered_);
    label.remembered_.reset();
    if (*remembered == drawn) {
        return;
    }
    // Fonts, their settings or what lies under the label changed since the last run: what the
    // fonts draw now, wherever either reached.
    const double ratio = drawn.pixels.devicePixelRatio();
    // Both areas count: the new text must appear, and old pixels outside it must go.
    const QRectF reached = remembered->area.united(drawn.area).toRectF();
    label.Measure();
    // Rounded outwards to whole units, so that no fringe stays behind. At ratio 1.5, device pixels
    // 10 to 25 are 6.67 to 16.67 and repaint 6 to 17.
    label.Parent().InvalidateRect(
        FromQRect(QRectF(reached.topLeft() / ratio, reached.size() / ratio).toAlignedRect()));
}

TEdit::TEdit(TWinControl& parent, int left, int top, int width, int height)
    : parent_(parent), bounds_(Bounds(left, top, width, height)), scale_(TQt::Scale(parent))
{
    TQt::AtFirstShowing(parent, [this] { Box(); });
}

// Const, with a mutable pointer, so that the widget can be made on demand from const callers such
// as TQt::Widget.
TEditBox& TEdit::Box() const
{
    if (box_ != nullptr) {
        return *box_;
    }
    box_ = new TEditBox(&TQt::ChildWindow(parent_));
    PlaceControl(*box_, bounds_, scale_);
    box_->setAutoFillBackground(true);
    box_->setReadOnly(readOnly_);
    box_->setFrame(border_);
    // Without a call to SetFont the widget keeps the font Qt gave it.
    if (fontSet_) {
        box_->setFont(ScaledFont(ToQtFont(font_), scale_));
    }
    SetCursorShape(*box_, cursor_);
    // Does nothing while box_ is null, so it has to come after the widget is assigned.
    ApplyColours();
    box_->setText(QString::fromStdString(text_));
    return *box_;
}

TEditBox& TQt::Widget(const TEdit& edit)
{
    return edit.Box();
}

TRadioMark& TQt::Widget(const TRadioButton& button)
{
    return button.Mark();
}

TListView& TQt::Widget(const TListBox& list)
{
    return list.View();
}

TEdit::~TEdit()
{
    // The control has to go before its parent's window: that window is the widget's Qt parent and
    // deletes the children it still has. Deleting the widget here takes it off that list; a null
    // pointer is fine.
    delete box_;
}

void TEdit::SetText(const std::string& text)
{
    text_ = text;
    if (box_ == nullptr) {
        return;
    }
    const QString value = QString::fromStdString(text);
    // Setting the same text again would only move the caret and repaint.
    if (value != box_->text()) {
        box_->setText(value);
    }
}

// Typing changes only the widget, so once it exists text_ may be out of date and is not read.
std::string TEdit::Text() const
{
    return box_ != nullptr ? box_->text().toStdString() : text_;
}

void TEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (box_ != nullptr) {
        box_->setReadOnly(readOnly);
    }
}

void TEdit::SetBorder(bool border)
{
    border_ = border;
    if (box_ != nullptr) {
        box_->setFrame(border);
    }
}

void TEdit::SetColor(TColor color)
{
    color_ = color;
    ApplyColours();
}

void TEdit::SetFont(const TFont& font)
{
    font_ = font;
    fontSet_ = true;
    if (box_ != nullptr) {
        box_->setFont(ScaledFont(ToQtFont(font), scale_));
        // The text colour is part of TFont but reaches the widget through its palette, not its
        // QFont.
        ApplyColours();
    }
}

void TEdit::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (box_ != nullptr) {
        SetCursorShape(*box_, cursor);
    }
}

void TEdit::ApplyColours() const
{
    if (box_ == nullptr) {
        return;
    }
    QPalette colours = box_->palette();
    // Base lies behind the text and Window is what the automatic background fill uses; both get
    // the field's colour so that no second shade shows.
    for (const auto role : {QPalette::Base, QPalette::Window}) {
        colours.setColor(role, ToQColor(color_));
    }
    colours.setColor(QPalette::Text, ToQColor(font_.Color));
    box_->setPalette(colours);
}

TRadioButton::TRadioButton(TWinControl& parent, int left, int top, int width, int height,
                           TColor color, const std::string& caption)
    : parent_(parent), bounds_(Bounds(left, top, width, height)), color_(color), caption_(caption)
{
    TQt::AtFirstShowing(parent, [this] { Mark(); });
}

TRadioMark& TRadioButton::Mark() const
{
    if (mark_ != nullptr) {
        return *mark_;
    }
    mark_ = new TRadioMark(QString::fromStdString(caption_), &TQt::ChildWindow(parent_));
    PlaceControl(*mark_, bounds_, TQt::Scale(parent_));
    mark_->setAutoFillBackground(true);
    QPalette colours = mark_->palette();
    colours.setColor(QPalette::Window, ToQColor(color_));
    colours.setColor(QPalette::Button, ToQColor(color_));
    mark_->setPalette(colours);
    // The signal also comes from the button that loses the selection, and the test keeps that one
    // silent. The handler is looked up at each event, so OnClick may be assigned after the widget
    // is made.
    QObject::connect(mark_, &QAbstractButton::toggled, mark_, [this](bool selected) {
        if (selected) {
            DispatchEvent(OnClick);
        }
    });
    return *mark_;
}

TRadioButton::~TRadioButton()
{
    delete mark_;
}

// Before the widget exists no button counts as selected.
bool TRadioButton::Checked() const
{
    return mark_ != nullptr && mark_->isChecked();
}

void TRadioMark::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect mark = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const int diameter = std::min(mark.width(), mark.height());
    // One less than the diameter, because the pen straddles the outline. A 13-pixel indicator
    // starting at 0 has its centre at 6, which gives a circle from 0 to 12.
    const QRectF circle(mark.center().x() - diameter / 2.0 + 0.5,
                        mark.center().y() - diameter / 2.0 + 0.5, diameter - 1, diameter - 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The chosen one plain to see from afar: a heavier ring and a large dot.
    painter.setPen(
        QPen(isEnabled() ? QColor(20, 20, 20) : QColor(120, 120, 120), isChecked() ? 2.2 : 1.2));
    painter.setBrush(isDown() ? QColor(220, 220, 220) : QColor(255, 255, 255));
    painter.drawEllipse(circle);
    if (isChecked()) {
        // Taken off each side: at diameter 13 that is 2.08, leaving a dot 7.84 wide inside a
        // circle of 12.
        const qreal inset = diameter * 0.16;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
}

namespace {

// A note for a parent, not an item: larger than the items' text, and as grey as a hint.
constexpr int kEmptyTextPixels = 13;
constexpr int kEmptyTextMargin = 8;

// Every row the list's own item height, whatever the font asks for.
class TFixedRowDelegate : public QStyledItemDelegate
{
public:
    TFixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

private:
    int height_;
};

} // namespace

// The names as given, shown readable.
class TListItems : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list: rows hang from the invalid root index, and an item has no children.
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Other roles, such as font or colour, get an empty value, which leaves the view's
        // defaults in force.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) {
            return {};
        }
        return QString::fromStdString(ReadableName(At(index.row())));
    }

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& At(int row) const { return items_[static_cast<std::size_t>(row)]; }
    void Assign(std::vector<std::string> items)
    {
        // The reset calls must enclose the change. They make the view drop its old indexes, so no
        // item is current afterwards.
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
    }

private:
    std::vector<std::string> items_;
};

TListBox::TListBox(TWinControl& parent, int left, int top, int width, int height, const TFont& font,
                   int itemHeight)
    : parent_(parent), bounds_(Bounds(left, top, width, height)), font_(font),
      itemHeight_(itemHeight)
{
    TQt::AtFirstShowing(parent, [this] { View(); });
}

// Fills the new widget through a local pointer and sets view_ last, so Count, ItemIndex and the
// others answer from the fields until the widget is complete.
TListView& TListBox::View() const
{
    if (view_ != nullptr) {
        return *view_;
    }
    const double scale = TQt::Scale(parent_);
    auto* view = new TListView(&TQt::ChildWindow(parent_), itemHeight_, scale);
    PlaceControl(*view, bounds_, scale);
    view->setFont(ScaledFont(ToQtFont(font_), scale));
    view->OnClick = [this] { DispatchEvent(OnClick); };
    // Moved, not copied, so a long list is not held twice; from here on the widget alone has the
    // items.
    view->SetItems(std::move(items_));
    items_.clear();
    // Has to follow SetItems: in a still empty list every row is out of range and would clear the
    // selection. It runs no OnClick, which only mouse and key handlers raise.
    view->SetItemIndex(itemIndex_);
    if (!emptyText_.empty()) {
        view->SetEmptyText(QString::fromStdString(emptyText_));
    }
    view_ = view;
    return *view_;
}

TListBox::~TListBox()
{
    delete view_;
}

void TListBox::SetItems(std::vector<std::string> items)
{
    if (view_ != nullptr) {
        view_->SetItems(std::move(items));
        return;
    }
    items_ = std::move(items);
    itemIndex_ = -1; // as the list has it after new items
}

int TListBox::Count() const
{
    return view_ != nullptr ? view_->Count() : static_cast<int>(items_.size());
}

std::string TListBox::Items(int index) const
{
    if (index < 0 || index >= Count()) {
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return view_ != nullptr ? view_->At(index) : items_[static_cast<std::size_t>(index)];
}

int TListBox::ItemIndex() const
{
    return view_ != nullptr ? view_->ItemIndex() : itemIndex_;
}

void TListBox::SetItemIndex(int index)
{
    if (view_ != nullptr) {
        view_->SetItemIndex(index);
        return;
    }
    // Checked against the items held now, so an index set before its items is lost as -1.
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
}

void TListBox::SetEmptyText(const std::string& text)
{
    emptyText_ = text;
    if (view_ != nullptr) {
        view_->SetEmptyText(QString::fromStdString(text));
    }
}

// The model and the delegate have the view as their Qt parent and are deleted with it.
TListView::TListView(QWidget* parent, int itemHeight, double scale)
    : QListView(parent), items_(new TListItems(this)), scale_(scale)
{
    setModel(items_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one item for all, which suits the fixed row height and keeps long
    // lists quick to lay out.
    setUniformItemSizes(true);
    setItemDelegate(new TFixedRowDelegate(ScaledLength(itemHeight, scale_), this));
    setFocusPolicy(Qt::StrongFocus);
}

void TListView::SetItems(std::vector<std::string> items)
{
    items_->Assign(std::move(items));
}

int TListView::Count() const
{
    return items_->Count();
}

QModelIndex TListView::IndexOf(int row) const
{
    return items_->index(row);
}

const std::string& TListView::At(int index) const
{
    return items_->At(index);
}

QString TListView::ShownText(int index) const
{
    return IndexOf(index).data().toString();
}

QRect TListView::ItemRect(int index) const
{
    return visualRect(IndexOf(index));
}

void TListView::ScrollTo(int index)
{
    scrollTo(IndexOf(index));
}

// Qt tracks the current item and the selected one separately; a row counts here only when it is
// both.
int TListView::ItemIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void TListView::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        clearSelection();
        // Clearing the selection leaves Qt's current item in place, so that is reset too, with an
        // invalid index.
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionModel()->setCurrentIndex(IndexOf(index), QItemSelectionModel::ClearAndSelect);
}

void TListView::SetEmptyText(const QString& text)
{
    emptyText_ = text;
    viewport()->update();
}

void TListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (Count() != 0 || emptyText_.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    // Shrunk with the list on a small screen.
    const double scale = scale_;
    QFont note = font();
    note.setPixelSize(ScaledLength(kEmptyTextPixels, scale));
    painter.setFont(note);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = ScaledLength(kEmptyTextMargin, scale);
    const QRect area = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
}

QItemSelectionModel::SelectionFlags TListView::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    // One item stays selected, the current one: no Ctrl+click or Ctrl+Space takes it away, nor
    // a press on the blank space below the items or a drag off the list.
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    const auto command = QListView::selectionCommand(index, event);
    if (command == QItemSelectionModel::NoUpdate) {
        return command;
    }
    // Whatever else Qt would do, such as toggling on Ctrl+click, becomes a plain choice of this
    // item.
    return QItemSelectionModel::ClearAndSelect;
}

void TListView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses an item; the others leave the list as it is.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A second press before the release keeps the row of the first, which the release compares
    // with.
    if (!leftHeld_) {
        rowAtPress_ = ItemIndex();
    }
    leftHeld_ = true;
    const int selected = ItemIndex();
    QListView::mousePressEvent(event);
    KeepSelected(selected);
}

// Handled as a press, so that leftHeld_ is set again and the second release also counts as a
// click.
void TListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!leftHeld_) {
        event->accept();
        return;
    }
    const int selected = ItemIndex();
    QListView::mouseMoveEvent(event);
    KeepSelected(selected);
}

void TListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !leftHeld_) {
        event->accept();
        return;
    }
    leftHeld_ = false;
    const int selected = ItemIndex();
    QListView::mouseReleaseEvent(event);
    KeepSelected(selected);
    // A press on row 2 dragged to row 4 and released on blank space still clicks, as 4 differs
    // from 2. A press and release on blank space changes nothing and stays silent. Click comes
    // after KeepSelected, so the handler sees the final row.
    if (ItemIndex() != rowAtPress_ || indexAt(event->position().toPoint()).isValid()) {
        Click();
    }
}

// Compares the row before and after, so keys that leave the selection alone, such as Up on the
// first row, run no OnClick.
void TListView::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    QListView::keyPressEvent(event);
    KeepSelected(before);
    if (ItemIndex() != before) {
        Click();
    }
}

void TListView::KeepSelected(int before)
{
    // The view drops the selection on some mixes of drags and keys (a release after a key
    // moved the current item during a drag, say); the item chosen last stays chosen.
    if (before >= 0 && ItemIndex() < 0) {
        SetItemIndex(before);
    }
}

void TListView::Click()
{
    // Calling an empty std::function throws, so a view without a handler has to be skipped.
    if (OnClick) {
        OnClick();
    }
}
