#pragma once
// The list box: a windowed control with one selected item at most, the current item.
// OnClick runs on every change of the selection by the user, by mouse or keyboard, and on
// every click on an item, the current one included; setting ItemIndex runs nothing.
// The items are kept as given and made readable only as they are shown, so a long list costs
// little more than its names.

#include "GraphicControls.h"

#include <QListView>
#include <functional>
#include <string>
#include <vector>

class TForm;
class TListItems;

class TListBox : public QListView
{
public:
    TListBox(TForm& parent, int left, int top, int width, int height, const TFont& font,
             int itemHeight);

    // All the items at once, in place of the ones there were.
    void SetItems(std::vector<std::string> items);
    int Count() const;
    // The text of an item; EListError "List index out of bounds (%d)" outside the list.
    std::string Items(int index) const;
    // An item as the list shows it, and where.
    QString ShownText(int index) const;
    QRect ItemRect(int index) const;
    void ScrollTo(int index);
    // -1 when no item is current.
    int ItemIndex() const;
    // An index outside the list leaves no item current.
    void SetItemIndex(int index);

    // Shown inside the list while it has no items; not an item itself.
    void SetEmptyText(const std::string& text);

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();
    // Gives the selection back to the item selected before an event, when the event took it.
    void KeepSelected(int before);
    QModelIndex IndexOf(int row) const;
    TListItems* items_;
    QString emptyText_;
    int itemHeight_;
    double scale_;
    int rowAtPress_ = -1;
    bool leftHeld_ = false;
};
