#include "StdCtrls.h"

#include "Application.h"
#include "Form.h"
#include "QtColor.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

TRadioButton::TRadioButton(TForm& parent, int left, int top, int width, int height, TColor color,
                           const std::string& caption)
    : QRadioButton(QString::fromStdString(caption), &parent)
{
    TForm::PlaceControl(*this, QRect(left, top, width, height));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    colours.setColor(QPalette::Button, ToQColor(color));
    setPalette(colours);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected && OnClick && Application != nullptr) {
            Application->Dispatch(OnClick);
        }
    });
}

void TRadioButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect mark = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const int diameter = std::min(mark.width(), mark.height());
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
        const qreal inset = diameter * 0.16;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
}
