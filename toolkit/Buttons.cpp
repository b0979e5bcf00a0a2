/*
 * Provides two buttons that reach the screen in different ways. TSpeedButton has no widget and
 * draws itself with the painter it is handed, while TBitBtn owns a Qt child widget, made by Button
 * at the parent's first showing or sooner if TQt::Widget asks for it. That widget paints the glyph
 * over its whole face and passes its clicks on to OnClick.
 */
#include "Buttons.h"

#include "qt/Access.h"
#include "qt/Desktop.h"
#include "qt/FormWindow.h"
#include "qt/Pictures.h"
#include "qt/QtFont.h"
#include "qt/QtTypes.h"
#include "qt/Widgets.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

void TSpeedButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Invalidate();
}

void TSpeedButton::SetFont(const TFont& font)
{
    font_ = font;
    Invalidate();
}

void TSpeedButton::Paint(TPainter& painter)
{
    const TRect r = BoundsRect();
    const QRect box = ToQRect(r);
    // Pen, font and hint change below; saving them keeps what is painted next unaffected.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, ToQColor(clBtnFace));
    // A raised face: light above and to the left, shadow and a dark edge below and right.
    const int x1 = box.left();
    const int y1 = box.top();
    // QRect's right is the last column inside: left 10 and width 20 give 29.
    const int x2 = box.right();
    const int y2 = box.bottom();
    painter.setPen(ToQColor(clWhite));
    painter.drawLine(x1, y1, x2 - 1, y1);
    painter.drawLine(x1, y1, x1, y2 - 1);
    painter.setPen(ToQColor(clBlack));
    painter.drawLine(x1, y2, x2, y2);
    painter.drawLine(x2, y1, x2, y2);
    painter.setPen(ToQColor(clGray));
    painter.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    painter.drawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    painter.setFont(ToQtFont(font_));
    painter.setPen(ToQColor(font_.Color));
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(caption_));
    painter.restore();
}

TBitBtn::TBitBtn(TWinControl& parent, int left, int top, int width, int height,
                 const std::string& glyph)
    : parent_(parent), bounds_(Bounds(left, top, width, height)), glyph_(glyph)
{
    TQt::AtFirstShowing(parent, [this] { Button(); });
}

// Later calls return the same widget, so the click is connected once.
TGlyphButton& TBitBtn::Button() const
{
    if (button_ != nullptr) {
        return *button_;
    }
    button_ = new TGlyphButton(&TQt::ChildWindow(parent_));
    const double scale = TQt::Scale(parent_);
    PlaceControl(*button_, bounds_, scale);
    const QImage picture = LoadPicture(QString::fromStdString(glyph_), true);
    button_->SetPicture(picture);
    // Without a picture the button still exists and takes clicks, only with no icon.
    if (!picture.isNull()) {
        button_->setIcon(QIcon(QPixmap::fromImage(picture)));
        button_->setIconSize(picture.size() * scale);
    }
    // OnClick is read at the click, so it may be assigned after the widget is made.
    QObject::connect(button_, &QAbstractButton::clicked, button_,
                     [this] { DispatchEvent(OnClick); });
    return *button_;
}

TGlyphButton& TQt::Widget(const TBitBtn& button)
{
    return button.Button();
}

TBitBtn::~TBitBtn()
{
    delete button_;
}

void TGlyphButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A pressed button shows its picture one pixel further right and down.
    const int sunk = isDown() ? 1 : 0;
    painter.drawImage(rect().translated(sunk, sunk), picture_);
}
