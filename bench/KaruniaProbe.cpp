// The program itself, reporting its first paint of the title window with its pictures.
#include "Karunia.h"
#include "Probe.h"
#include "QtAccess.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, [] {
        // Ready at the first paint that covers the background picture; that it showed the
        // picture, not the bare form colour, is checked from the window afterwards, since
        // reading the form's own picture would make one.
        const QRect inBackground = Widget(Form1)->ToScreen(QRect(20, 400, 1, 1));
        const TColor face = ColorToRGB(clBtnFace);
        const QRgb bare = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
        new FirstPaintProbe(
            Widget(Form1),
            [inBackground](const QPaintEvent& paint) {
                return paint.region().contains(inBackground);
            },
            [inBackground, bare] {
                return Widget(Form1)->grab(inBackground).toImage().pixel(0, 0) != bare;
            });
    });
}
