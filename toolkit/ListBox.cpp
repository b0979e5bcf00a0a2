#include "ListBox.h"

#include "Application.h"
#include "Errors.h"
#include "Form.h"
#include "QtFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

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
    setGeometry(left, top, width, height);
    setFont(ToQtFont(font));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TFixedRowDelegate(itemHeight_, this));
    setFocusPolicy(Qt::StrongFocus);
}

void TListBox::Clear()
{
    clear();
}

void TListBox::Add(const std::string& item)
{
    addItem(QString::fromStdString(item));
}

std::string TListBox::Items(int index) const
{
    if (index < 0 || index >= count()) {
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return item(index)->text().toStdString();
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
    // Only the left button chooses, as in the platform's list.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (!leftHeld_) {
        rowAtPress_ = ItemIndex();
    }
    leftHeld_ = true;
    QListWidget::mousePressEvent(event);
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
    QListWidget::mouseMoveEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !leftHeld_) {
        event->accept();
        return;
    }
    leftHeld_ = false;
    QListWidget::mouseReleaseEvent(event);
    if (ItemIndex() != rowAtPress_ || indexAt(event->position().toPoint()).isValid()) {
        Click();
    }
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before) {
        Click();
    }
}

void TListBox::Click()
{
    if (OnClick && Application != nullptr) {
        Application->Dispatch(OnClick);
    }
}
