#pragma once
// The music player window.

#include "Form.h"

class TForm6 : public TForm
{
public:
    TForm6();
};

extern TForm6* Form6;
