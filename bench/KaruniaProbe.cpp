// The program itself, reporting its first paint of the title window with its pictures.
#include "Karunia.h"
#include "Probe.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, [] {
        // Ready at the first paint that covers the background picture; that it showed the
        // picture, not the bare form colour, is checked from the window afterwards, since
        // reading the form's own picture would make one.
        const QPoint inBackground(20, 400);
        const TColor face = ColorToRGB(clBtnFace);
        const QRgb bare = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
        new FirstPaintProbe(
            Form1,
            [inBackground](const QPaintEvent& paint) {
                return paint.region().contains(Form1->ToScreen(QRect(inBackground, QSize(1, 1))));
            },
            [inBackground, bare] {
                const QRect onScreen = Form1->ToScreen(QRect(inBackground, QSize(1, 1)));
                return Form1->grab(onScreen).toImage().pixel(0, 0) != bare;
            });
    });
}
