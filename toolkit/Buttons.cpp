#include "Buttons.h"

#include "Application.h"
#include "Form.h"
#include "QtColor.h"
#include "QtFont.h"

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

void TSpeedButton::Paint(QPainter& painter)
{
    const TRect r = BoundsRect();
    const QRect box(r.Left, r.Top, r.Width(), r.Height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, ToQColor(clBtnFace));
    // A raised face: light above and to the left, shadow and a dark edge below and right.
    const int x1 = box.left();
    const int y1 = box.top();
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

TBitBtn::TBitBtn(TForm& parent, int left, int top, int width, int height, const QString& glyph)
    : QPushButton(&parent)
{
    TForm::PlaceControl(*this, QRect(left, top, width, height));
    picture_ = LoadPicture(glyph, true);
    if (!picture_.isNull()) {
        setIcon(QIcon(QPixmap::fromImage(picture_)));
        setIconSize(picture_.size() * InterfaceScale());
    }
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick && Application != nullptr) {
            Application->Dispatch(OnClick);
        }
    });
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int sunk = isDown() ? 1 : 0;
    painter.drawImage(rect().translated(sunk, sunk), picture_);
}
