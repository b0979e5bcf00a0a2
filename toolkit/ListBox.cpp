#include "ListBox.h"

#include "Application.h"
#include "Errors.h"
#include "FileNames.h"
#include "Form.h"
#include "QtFont.h"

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

TListBox::TListBox(TForm& parent, int left, int top, int width, int height, const TFont& font,
                   int itemHeight)
    : QListWidget(&parent), itemHeight_(itemHeight)
{
    TForm::PlaceControl(*this, QRect(left, top, width, height));
    setFont(TForm::ScaledFont(ToQtFont(font)));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TFixedRowDelegate(ScaledLength(itemHeight_, InterfaceScale()), this));
    setFocusPolicy(Qt::StrongFocus);
}

void TListBox::Clear()
{
    clear();
}

void TListBox::Add(const std::string& item)
{
    // Shown as readable text, kept as given: a file name in an old code page still opens.
    auto* row = new QListWidgetItem(QString::fromStdString(ReadableName(item)));
    row->setData(Qt::UserRole, QByteArray::fromStdString(item));
    addItem(row);
}

std::string TListBox::Items(int index) const
{
    if (index < 0 || index >= count()) {
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return item(index)->data(Qt::UserRole).toByteArray().toStdString();
}

int TListBox::ItemIndex() const
{
    const int row = currentRow();
    return row >= 0 && item(row)->isSelected() ? row : -1;
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
}

void TListBox::SetEmptyText(const std::string& text)
{
    emptyText_ = QString::fromStdString(text);
    viewport()->update();
}

void TListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() != 0 || emptyText_.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    // Shrunk with the list on a small screen.
    const double scale = InterfaceScale();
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
    const auto command = QListWidget::selectionCommand(index, event);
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
    QListWidget::mousePressEvent(event);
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
    QListWidget::mouseMoveEvent(event);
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
    QListWidget::mouseReleaseEvent(event);
    KeepSelected(selected);
    if (ItemIndex() != rowAtPress_ || indexAt(event->position().toPoint()).isValid()) {
        Click();
    }
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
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
        setCurrentRow(before);
    }
}

void TListBox::Click()
{
    if (OnClick && Application != nullptr) {
        Application->Dispatch(OnClick);
    }
}
