#include "Unit6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : TForm(317, 220)
{
    SetCaption("mp3");
    SetColor(clFuchsia);
    SetCursor(crDefault);
    SetPosition(poDesigned, 11, 501);
}
