#include "Buttons.h"

#include "Application.h"
#include "Form.h"
#include "GraphicControls.h"

#include <QIcon>
#include <QPixmap>

TBitBtn::TBitBtn(TForm& parent, int left, int top, int width, int height, const QString& glyph)
    : QPushButton(&parent)
{
    setGeometry(left, top, width, height);
    const QImage picture = LoadPicture(glyph, true);
    if (!picture.isNull()) {
        setIcon(QIcon(QPixmap::fromImage(picture)));
        setIconSize(picture.size());
    }
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick && Application != nullptr) {
            Application->Dispatch(OnClick);
        }
    });
}
