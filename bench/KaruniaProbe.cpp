// The program itself, reporting its first paint of the title window with its pictures.
#include "Karunia.h"
#include "Probe.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, [] {
        // Ready once the surface shows the background picture, not the bare form colour.
        const TColor face = ColorToRGB(clBtnFace);
        const QRgb bare = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
        new FirstPaintProbe(Form1, [bare] { return Form1->Surface().pixel(20, 400) != bare; });
    });
}
