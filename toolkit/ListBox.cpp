#include "ListBox.h"

#include "Errors.h"
#include "FileNames.h"
#include "Forms.h"
#include "QtFont.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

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
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) {
            return {};
        }
        return QString::fromStdString(ReadableName(At(index.row())));
    }

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& At(int row) const { return items_[static_cast<std::size_t>(row)]; }
    void Assign(std::vector<std::string> items)
    {
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
    }

private:
    std::vector<std::string> items_;
};

TListBox::TListBox(TForm& parent, int left, int top, int width, int height, const TFont& font,
                   int itemHeight)
    : QListView(&parent), items_(new TListItems(this)), itemHeight_(itemHeight),
      scale_(parent.Scale())
{
    setModel(items_);
    parent.PlaceControl(*this, QRect(left, top, width, height));
    setFont(parent.ScaledFont(ToQtFont(font)));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TFixedRowDelegate(ScaledLength(itemHeight_, scale_), this));
    setFocusPolicy(Qt::StrongFocus);
}

void TListBox::SetItems(std::vector<std::string> items)
{
    items_->Assign(std::move(items));
}

int TListBox::Count() const
{
    return items_->Count();
}

QModelIndex TListBox::IndexOf(int row) const
{
    return items_->index(row);
}

std::string TListBox::Items(int index) const
{
    if (index < 0 || index >= Count()) {
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return items_->At(index);
}

QString TListBox::ShownText(int index) const
{
    return IndexOf(index).data().toString();
}

QRect TListBox::ItemRect(int index) const
{
    return visualRect(IndexOf(index));
}

void TListBox::ScrollTo(int index)
{
    scrollTo(IndexOf(index));
}

int TListBox::ItemIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionModel()->setCurrentIndex(IndexOf(index), QItemSelectionModel::ClearAndSelect);
}

void TListBox::SetEmptyText(const std::string& text)
{
    emptyText_ = QString::fromStdString(text);
    viewport()->update();
}

void TListBox::paintEvent(QPaintEvent* event)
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

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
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
    return QItemSelectionModel::ClearAndSelect;
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses an item; the others leave the list as it is.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (!leftHeld_) {
        rowAtPress_ = ItemIndex();
    }
    leftHeld_ = true;
    const int selected = ItemIndex();
    QListView::mousePressEvent(event);
    KeepSelected(selected);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!leftHeld_) {
        event->accept();
        return;
    }
    const int selected = ItemIndex();
    QListView::mouseMoveEvent(event);
    KeepSelected(selected);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !leftHeld_) {
        event->accept();
        return;
    }
    leftHeld_ = false;
    const int selected = ItemIndex();
    QListView::mouseReleaseEvent(event);
    KeepSelected(selected);
    if (ItemIndex() != rowAtPress_ || indexAt(event->position().toPoint()).isValid()) {
        Click();
    }
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    QListView::keyPressEvent(event);
    KeepSelected(before);
    if (ItemIndex() != before) {
        Click();
    }
}

void TListBox::KeepSelected(int before)
{
    // The view drops the selection on some mixes of drags and keys (a release after a key
    // moved the current item during a drag, say); the item chosen last stays chosen.
    if (before >= 0 && ItemIndex() < 0) {
        SetItemIndex(before);
    }
}

void TListBox::Click()
{
    DispatchEvent(OnClick);
}
