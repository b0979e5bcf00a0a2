#pragma once
// «Свои картинки»: the window in which a parent puts pictures of their own into the puzzle's
// twelve places in the games folder, and puts the demo pictures back.

#include "PictureFit.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;

namespace picturetool {

// A photo as it is shown (turned upright by its orientation tag), or why it cannot be read.
struct TPhoto
{
    QImage Image;
    QString Error;
};
TPhoto ReadPhoto(const QString& path);

// The photo cut to the place's proportions and scaled for the board (see FitToPlace); null
// when it is too small.
QImage FittedPicture(const QImage& photo, TSize place);

// The picture as a 24-bit BMP file.
QByteArray BmpBytes(const QImage& picture);

// What a failed write of the file means for a parent.
QString SaveErrorText(int error, const QString& folder);

class TPicturesWindow : public QWidget
{
public:
    TPicturesWindow(QString gamesFolder, QString demoFolder, TWrite write = {});

    // What the buttons do; the file dialog hands its choice to ChoosePhoto.
    void SelectPlace(int index);
    bool ChoosePhoto(const QString& path);
    bool Save();
    bool Restore();
    void OpenFolder();

    int SelectedPlace() const { return selected_; }
    QImage Preview() const { return preview_; }
    QString Status() const;
    QString PlacePath(int index) const;

private:
    void AskForPhoto();
    void ShowPlaces();
    void ShowPlace(int index);
    void ShowPreview(const QImage& picture);
    void Tell(const QString& text, bool error = false);
    bool Write(const QByteArray& bytes);

    QString folder_;
    QString demo_;
    TWrite write_;
    int selected_ = -1;
    QImage preview_;
    bool previewIsNew_ = false;

    QButtonGroup* places_;
    std::array<QToolButton*, 12> placeButtons_{};
    QLabel* previewLabel_;
    QLabel* status_;
    QPushButton* choose_;
    QPushButton* save_;
    QPushButton* restore_;
};

} // namespace picturetool
