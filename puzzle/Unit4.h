#pragma once
// The picture puzzle window.

#include "Form.h"

class TForm4 : public TForm
{
public:
    TForm4();

    TImage* Image13; // ExitPicture
    TImage* Image14; // MusicPicture

    void Image13Click();
    void Image14Click();
};

extern TForm4* Form4;
