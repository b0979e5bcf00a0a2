#pragma once
// The catch-me game window.

#include "Form.h"

class TForm3 : public TForm
{
public:
    TForm3();

    TImage* Image2; // ExitPicture
    TImage* Image3; // MusicPicture

    void Image2Click();
    void Image3Click();
};

extern TForm3* Form3;
