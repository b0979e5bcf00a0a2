/*
 * Starts Qt, then the application object, then the forms, and runs the event loop.
 */
#include "Application.h"
#include "Karunia.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    TApplication application(argc > 0 ? argv[0] : "karunia");
    application.Initialize();
    CreateForms();
    application.Run();
    return 0;
}
