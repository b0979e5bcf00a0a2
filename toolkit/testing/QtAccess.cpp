/*
 * Gives tests a copy of the window order, which later raises leave unchanged.
 */
#include "QtAccess.h"

std::vector<QWidget*> Stack(TApplication& application)
{
    return application.Windows().Windows();
}
