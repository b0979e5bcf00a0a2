/*
 * Shows the twelve puzzle places as buttons, turns a chosen photo into a fitted preview and writes
 * it over the place's file. SelectPlace comes first, since the other steps act on selected_;
 * ChoosePhoto then reads and fits the photo into preview_, and Save encodes that preview as a BMP.
 * Save and Restore both go through Write, which replaces the file and refreshes its thumbnail.
 * previewIsNew_ tells a fitted photo waiting to be saved from a picture merely shown, and the
 * outcome of a step is reported in the status line.
 */
#include "PicturesWindow.h"

#include "Pictures.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <utility>

namespace picturetool {

namespace {

constexpr QSize kThumbnail(150, 112);

QString Quoted(const QString& text)
{
    return QStringLiteral("«%1»").arg(text);
}

// The place's file name without its folder and last extension. The index goes into the picture
// table unchecked, so it must be 0 to 11 here and in the other place functions.
QString PlaceName(int index)
{
    return QFileInfo(QString::fromUtf8(pictures::All[index].File)).completeBaseName();
}

TSize PlaceSize(int index)
{
    return {pictures::All[index].Width, pictures::All[index].Height};
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// Fits the picture inside the thumbnail box with its proportions kept: 600 by 300 becomes 150 by
// 75. Null when the file is absent or unreadable, which ShowPlace turns into the placeholder.
QImage Thumbnail(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    return image.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Exactly as large as the icon box, so a place without a readable picture still has an area to
// click.
QImage Placeholder()
{
    QImage empty(kThumbnail, QImage::Format_RGB32);
    empty.fill(QColor(0xdd, 0xdd, 0xdd));
    return empty;
}

} // namespace

// Exactly one part of the result is filled: the image on success, the message on failure. The file
// is opened before the reader sees it, so that an access problem and a file that is no picture get
// different messages.
TPhoto ReadPhoto(const QString& path)
{
    const QString name = Quoted(QFileInfo(path).fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString why = file.error() == QFileDevice::OpenError && !file.exists()
                                ? QStringLiteral("такого файла нет")
                                : QStringLiteral("нет доступа к файлу");
        return {{}, QStringLiteral("Не удалось открыть %1: %2.").arg(name, why)};
    }
    QImageReader reader(&file);
    // Without this a phone photo stored sideways with an orientation tag would be measured and
    // cropped lying on its side.
    reader.setAutoTransform(true);
    // A photo's pixels, not its whole file, may be larger than Qt's guard allows by default.
    reader.setAllocationLimit(1024);
    QImage image = reader.read();
    if (image.isNull()) {
        return {{},
                QStringLiteral("%1 — не картинка, которую можно прочитать (подходят JPEG, PNG, "
                               "BMP, WebP), или файл повреждён.")
                    .arg(name)};
    }
    return {std::move(image), {}};
}

// Crops first and scales afterwards. The crop already has the target's proportions to within a
// pixel of rounding, so ignoring the aspect ratio stretches nothing visibly and gives exactly the
// size FitToPlace chose, with both sides divisible by 4.
QImage FittedPicture(const QImage& photo, TSize place)
{
    const auto fit = FitToPlace({photo.width(), photo.height()}, place);
    if (!fit) {
        return {};
    }
    const QRect crop(fit->Crop.Left, fit->Crop.Top, fit->Crop.Width(), fit->Crop.Height());
    return photo.copy(crop)
        .scaled(fit->Size.Width, fit->Size.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

// Encodes in memory, so ReplaceFile receives the complete file and no encoder ever writes to the
// place itself.
QByteArray BmpBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// Groups the errno values by what the user can do about them; the rest get the system's own text.
// The closing words, that the old picture is still there, hold because ReplaceFile renames only
// after every earlier step has succeeded.
QString SaveErrorText(int error, const QString& folder)
{
    QString why;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        why = QStringLiteral("на диске нет места");
        break;
    case EROFS:
    case EACCES:
    case EPERM:
        why = QStringLiteral("в папку %1 нельзя записывать (она только для чтения)")
                  .arg(Quoted(folder));
        break;
    case ENOENT:
    case ENOTDIR:
        why = QStringLiteral("папки %1 нет").arg(Quoted(folder));
        break;
    default:
        why = QString::fromLocal8Bit(std::strerror(error));
        break;
    }
    return QStringLiteral("Картинка не сохранена: %1. Старая картинка осталась.").arg(why);
}

TPicturesWindow::TPicturesWindow(QString gamesFolder, QString demoFolder, TWrite write)
    : folder_(std::move(gamesFolder)), demo_(std::move(demoFolder)), write_(std::move(write)),
      places_(new QButtonGroup(this)), previewLabel_(new QLabel(this)), status_(new QLabel(this)),
      choose_(new QPushButton(QStringLiteral("Выбрать картинку…"), this)),
      save_(new QPushButton(QStringLiteral("Сохранить"), this)),
      restore_(new QPushButton(QStringLiteral("Вернуть картинку"), this))
{
    setWindowTitle(QStringLiteral("Свои картинки для пятнашек"));
    // The enlarged font is set on the window, so the child widgets inherit it; the bold status
    // font below starts from the same copy.
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    setFont(font);

    auto* heading = new QLabel(QStringLiteral("1. Выберите место в пятнашках.   2. Выберите "
                                              "свою картинку.   3. Нажмите «Сохранить»."),
                               this);
    heading->setWordWrap(true);

    auto* grid = new QGridLayout;
    // The button's id in the group is the place's index, which is what idClicked hands to
    // SelectPlace. Three places to a row: index 7 lands in row 2, column 1, counted from 0.
    for (int index = 0; index < 12; ++index) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("place%1").arg(index + 1));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(kThumbnail);
        button->setText(PlaceName(index));
        places_->addButton(button, index);
        placeButtons_[static_cast<std::size_t>(index)] = button;
        grid->addWidget(button, index / 3, index % 3);
    }
    // The chosen place stands out at a glance.
    setStyleSheet(QStringLiteral("QToolButton:checked { background: #ffd54f; "
                                 "border: 3px solid #e65100; border-radius: 4px; }"));
    connect(places_, &QButtonGroup::idClicked, this, [this](int index) { SelectPlace(index); });

    // As large as the board's free area, so a fitted picture shows at its real size from the
    // corner, as on the board.
    previewLabel_->setFixedSize(kBoardLimit.Width, kBoardLimit.Height);
    previewLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewLabel_->setStyleSheet(QStringLiteral("background: #000080;"));

    auto* openFolder = new QPushButton(QStringLiteral("Открыть папку игр"), this);
    choose_->setObjectName(QStringLiteral("choose"));
    save_->setObjectName(QStringLiteral("save"));
    restore_->setObjectName(QStringLiteral("restore"));
    openFolder->setObjectName(QStringLiteral("openFolder"));
    connect(choose_, &QPushButton::clicked, this, [this] { AskForPhoto(); });
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(restore_, &QPushButton::clicked, this, [this] { Restore(); });
    connect(openFolder, &QPushButton::clicked, this, [this] { OpenFolder(); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {choose_, save_, restore_, openFolder}) {
        button->setMinimumHeight(48);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* folderLabel =
        new QLabel(QStringLiteral("Папка игр:\n%1").arg(QDir::toNativeSeparators(folder_)), this);
    folderLabel->setWordWrap(true);
    folderLabel->setMaximumWidth(240);
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    buttons->addWidget(folderLabel);

    auto* middle = new QHBoxLayout;
    middle->addLayout(grid);
    middle->addWidget(previewLabel_, 0, Qt::AlignTop);
    middle->addLayout(buttons);

    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    // Room for two lines from the start, so the layout does not jump when a longer message wraps.
    status_->setMinimumHeight(2 * fontMetrics().height());
    QFont bold = font;
    bold.setBold(true);
    status_->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(middle);
    layout->addWidget(status_);

    ShowPlaces();
    // Nothing can be chosen, saved or restored until SelectPlace gives the buttons a place to act
    // on.
    save_->setEnabled(false);
    choose_->setEnabled(false);
    restore_->setEnabled(false);
    if (folder_.isEmpty()) {
        Tell(QStringLiteral("Папки игр нет: не задана домашняя папка (HOME)."), true);
    } else if (!QFileInfo(folder_).isDir()) {
        Tell(QStringLiteral("Папки игр %1 нет: запустите игры один раз, и она появится.")
                 .arg(Quoted(folder_)),
             true);
    } else {
        Tell(QStringLiteral("Выберите место, в которое поставить свою картинку."));
    }
}

QString TPicturesWindow::PlacePath(int index) const
{
    return folder_ + QLatin1Char('/') + QString::fromUtf8(pictures::All[index].File);
}

QString TPicturesWindow::Status() const
{
    return status_->text();
}

void TPicturesWindow::ShowPlaces()
{
    for (int index = 0; index < 12; ++index) {
        ShowPlace(index);
    }
}

// Reads the file again each time, so the button shows what is on the disk now and not what was
// meant to be written.
void TPicturesWindow::ShowPlace(int index)
{
    QImage thumbnail = Thumbnail(PlacePath(index));
    placeButtons_[static_cast<std::size_t>(index)]->setIcon(
        QPixmap::fromImage(thumbnail.isNull() ? Placeholder() : thumbnail));
}

// Keeps the image beside the label's pixmap, because Save encodes preview_. A null image clears
// the label.
void TPicturesWindow::ShowPreview(const QImage& picture)
{
    preview_ = picture;
    previewLabel_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void TPicturesWindow::Tell(const QString& text, bool error)
{
    status_->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
    status_->setText(text);
}

// Any photo fitted before is dropped here: it was cut to the former place's proportions and must
// not be saved into this one.
void TPicturesWindow::SelectPlace(int index)
{
    selected_ = index;
    // A click has checked the button already; a direct call has not. Setting it does not emit
    // idClicked, so this does not call itself again.
    placeButtons_[static_cast<std::size_t>(index)]->setChecked(true);
    previewIsNew_ = false;
    save_->setEnabled(false);
    choose_->setEnabled(true);
    restore_->setEnabled(true);
    QImageReader reader(PlacePath(index));
    const QImage current = reader.read();
    ShowPreview(current);
    if (current.isNull()) {
        Tell(QStringLiteral("В месте %1 сейчас нет картинки, которую можно показать. "
                            "Выберите свою картинку или верните картинку из набора.")
                 .arg(Quoted(PlaceName(index))));
    } else {
        Tell(QStringLiteral("Место %1: сейчас здесь эта картинка (%2). Выберите свою.")
                 .arg(Quoted(PlaceName(index)), SizeText(current.size())));
    }
}

void TPicturesWindow::AskForPhoto()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Своя картинка"), QDir::homePath(),
        QStringLiteral("Картинки (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG "
                       "*.BMP *.WEBP);;Все файлы (*)"));
    // The path is empty when the dialog is cancelled; the preview and status then stay as they
    // were.
    if (!path.isEmpty()) {
        ChoosePhoto(path);
    }
}

// Works in memory only; the place's file changes in Save. On failure the earlier preview and its
// flag are left alone, so a photo fitted before can still be saved.
bool TPicturesWindow::ChoosePhoto(const QString& path)
{
    if (selected_ < 0) {
        return false;
    }
    const TPhoto photo = ReadPhoto(path);
    if (photo.Image.isNull()) {
        Tell(photo.Error, true);
        return false;
    }
    const QImage fitted = FittedPicture(photo.Image, PlaceSize(selected_));
    if (fitted.isNull()) {
        Tell(QStringLiteral("Картинка %1 слишком маленькая (%2).")
                 .arg(Quoted(QFileInfo(path).fileName()), SizeText(photo.Image.size())),
             true);
        return false;
    }
    ShowPreview(fitted);
    previewIsNew_ = true;
    save_->setEnabled(true);
    Tell(QStringLiteral("Так картинка будет выглядеть в игре (%1). Если нравится, "
                        "нажмите «Сохранить».")
             .arg(SizeText(fitted.size())));
    return true;
}

// Needs a selected place, which both callers check. An empty write_ means the system's own write;
// one given to the constructor takes its place.
bool TPicturesWindow::Write(const QByteArray& bytes)
{
    const std::string path = QFile::encodeName(PlacePath(selected_)).toStdString();
    const std::span<const char> data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int error = write_ ? ReplaceFile(path, data, write_) : ReplaceFile(path, data);
    // Done before the error check, so the thumbnail matches the disk whichever way the write went.
    ShowPlace(selected_);
    if (error != 0) {
        Tell(SaveErrorText(error, folder_), true);
        return false;
    }
    return true;
}

bool TPicturesWindow::Save()
{
    if (selected_ < 0 || !previewIsNew_) {
        return false;
    }
    // A failed write returns with previewIsNew_ and the button untouched, so saving can be tried
    // again, for example once the disk has room.
    if (!Write(BmpBytes(preview_))) {
        return false;
    }
    previewIsNew_ = false;
    save_->setEnabled(false);
    Tell(QStringLiteral("Готово: картинка сохранена в месте %1. В пятнашках выберите её "
                        "кружок, и она разрежется на фишки.")
             .arg(Quoted(PlaceName(selected_))));
    return true;
}

// Copies the demo file byte for byte, without decoding or fitting it. A fitted photo still waiting
// to be saved is dropped only after the copy has succeeded.
bool TPicturesWindow::Restore()
{
    if (selected_ < 0) {
        return false;
    }
    QFile demo(demo_ + QLatin1Char('/') + QString::fromUtf8(pictures::All[selected_].File));
    if (!demo.open(QIODevice::ReadOnly)) {
        Tell(QStringLiteral("Картинки из набора для места %1 нет в папке %2: вернуть нечего. "
                            "Старая картинка осталась.")
                 .arg(Quoted(PlaceName(selected_)), Quoted(demo_)),
             true);
        return false;
    }
    if (!Write(demo.readAll())) {
        return false;
    }
    previewIsNew_ = false;
    save_->setEnabled(false);
    // Loaded from the place and not from the demo folder, so the preview shows what was really
    // written.
    ShowPreview(QImage(PlacePath(selected_)));
    Tell(QStringLiteral("Готово: в месте %1 снова картинка из набора.")
             .arg(Quoted(PlaceName(selected_))));
    return true;
}

void TPicturesWindow::OpenFolder()
{
    // The desktop's file manager; its argument is handed over as it is, with no shell between.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {folder_})) {
        Tell(QStringLiteral("Папку не удалось открыть: нет программы xdg-open. Папка игр: %1")
                 .arg(Quoted(folder_)),
             true);
    }
}

} // namespace picturetool
