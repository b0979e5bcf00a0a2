#pragma once
// The tangram window.

#include "Form.h"

// Set by the exit picture: the next repaint deals a new layout.
extern bool ScatterOnPaint;

class TForm5 : public TForm
{
public:
    TForm5();

    TImage* Image3; // ExitPicture
    TImage* Image4; // MusicPicture

    void Image3Click();
    void Image4Click();
};

extern TForm5* Form5;
