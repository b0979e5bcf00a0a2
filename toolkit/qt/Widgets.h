#pragma once
// The Qt widgets and objects behind the toolkit's controls, and the painter graphic controls
// are drawn with.

#include "UITypes.h"

#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

// The toolkit's cursors as the pointer over a widget.
inline void SetCursorShape(QWidget& widget, TCursor cursor)
{
    switch (cursor) {
    case crHandPoint:
        widget.setCursor(Qt::PointingHandCursor);
        break;
    case crCross:
        widget.setCursor(Qt::CrossCursor);
        break;
    case crDefault:
        widget.unsetCursor();
        break;
    }
}

class TPainter : public QPainter
{
public:
    using QPainter::QPainter;
};

class TEditBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};

// A push button that is its picture.
class TGlyphButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    void SetPicture(const QImage& picture) { picture_ = picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

class TTimerClock : public QTimer
{
public:
    using QTimer::QTimer;
};

// A picture of the program's own art, kept once loaded.
class TStoredImage
{
public:
    QImage image;
};

class TRadioMark : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    // A white circle with a dark ring, and a dark dot inside while selected: the desktop
    // style's faint dot is hard to see on a coloured window.
    void paintEvent(QPaintEvent* event) override;
};

class TBarSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TListItems;

class TListView : public QListView
{
public:
    TListView(QWidget* parent, int itemHeight, double scale);

    void SetItems(std::vector<std::string> items);
    int Count() const;
    const std::string& At(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetEmptyText(const QString& text);
    // An item as the list shows it, and where.
    QString ShownText(int index) const;
    QRect ItemRect(int index) const;
    void ScrollTo(int index);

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
    double scale_;
    int rowAtPress_ = -1;
    bool leftHeld_ = false;
};
