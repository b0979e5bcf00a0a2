// karunia-pictures [GAMES_FOLDER [DEMO_FOLDER]]: the picture tool. The launcher gives it both
// folders; started alone it takes the games folder the launcher would make and the demo folder
// from its own place.
#include "PictureFit.h"
#include "PicturesWindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1
                               ? arguments.at(1)
                               : QString::fromStdString(picturetool::GamesFolder(
                                     qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                                     qEnvironmentVariable("HOME").toStdString()));
    const QString demo = arguments.size() > 2
                             ? arguments.at(2)
                             : QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                               QStringLiteral("/" KARUNIA_TOOL_TO_DEMO));
    picturetool::TPicturesWindow window(folder, demo);
    window.show();
    return QApplication::exec();
}
