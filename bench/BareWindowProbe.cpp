// A bare Qt window of the title's size and frame: the yardstick for the program's start-up.
#include "Probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
    window.setFixedSize(1026, 730);
    window.move(2, 1);
    new FirstPaintProbe(&window, [](const QPaintEvent&) { return true; });
    window.show();
    return QApplication::exec();
}
