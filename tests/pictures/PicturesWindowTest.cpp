// The picture tool's window on the offscreen platform, on a games folder of its own: a place
// replaced by a photo and given its demo picture back, and every failed write keeping the old
// picture. Full disks and read-only folders are small tmpfs mounts in a mount namespace of the
// test's own, where the system allows one; a write error injected in place of write(2) always.
#include "PicturesWindow.h"

#include "Graphics.h"
#include "Settle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString kDemo = QString::fromUtf8(KARUNIA_DEMO_DIR);

bool WriteText(const char* path, const std::string& text)
{
    std::ofstream out(path);
    return static_cast<bool>(out << text);
}

// Before main, while the process has one thread: a mount namespace of our own (in a user
// namespace of our own when not root), so that the tests may mount tmpfs folders.
const bool kCanMount = [] {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stored 800 x 600, red above and blue below, with the orientation tag of a phone held upright
// (6: turn by 90 degrees clockwise): shown 600 x 800, blue on the left and red on the right.
void WriteTurnedPhoto(const QString& path)
{
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(qRgb(255, 0, 0));
    for (int y = 300; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            photo.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG", 95));
    ASSERT_TRUE(jpeg.startsWith("\xff\xd8"));
    // An Exif segment right after the start of image: a big-endian TIFF header and one entry,
    // Orientation (0x0112), a SHORT of 6.
    static const char exif[] = "\xff\xe1\x00\x22"
                               "Exif\x00\x00"
                               "MM\x00\x2a\x00\x00\x00\x08"
                               "\x00\x01"
                               "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                               "\x00\x00\x00\x00";
    jpeg.insert(2, QByteArray(exif, sizeof exif - 1));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(jpeg), jpeg.size());
}

bool Near(QRgb pixel, QRgb colour)
{
    return std::abs(qRed(pixel) - qRed(colour)) < 24 &&
           std::abs(qGreen(pixel) - qGreen(colour)) < 24 &&
           std::abs(qBlue(pixel) - qBlue(colour)) < 24;
}

class PicturesWindowTest : public ::testing::Test
{
protected:
    PicturesWindowTest()
    {
        root = QDir::tempPath() + QStringLiteral("/karunia-pictures-%1").arg(::getpid());
        games = root + QStringLiteral("/games");
        QDir().mkpath(games);
        QFile::copy(kDemo + QStringLiteral("/утка.bmp"), games + QStringLiteral("/утка.bmp"));
        WriteTurnedPhoto(root + QStringLiteral("/photo.jpg"));
    }
    ~PicturesWindowTest() override
    {
        window.reset();
        if (mounted) {
            ::umount2(QFile::encodeName(games).constData(), MNT_DETACH);
        }
        QDir(root).removeRecursively();
    }

    void Open(picturetool::TWrite write = {})
    {
        window = std::make_unique<picturetool::TPicturesWindow>(games, kDemo, std::move(write));
        window->show();
        Settle();
    }
    void Click(const char* name)
    {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    QString Ducks() const { return window->PlacePath(0); }
    QStringList Entries() const
    {
        return QDir(games).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The games folder as a tmpfs of the given size, holding the demo duck picture.
    bool MountGames(const char* options)
    {
        if (!kCanMount) {
            return false;
        }
        const QByteArray place = QFile::encodeName(games);
        if (::mount("tmpfs", place.constData(), "tmpfs", 0, options) != 0) {
            return false;
        }
        mounted = true;
        return QFile::copy(kDemo + QStringLiteral("/утка.bmp"),
                           games + QStringLiteral("/утка.bmp"));
    }

    QString root;
    QString games;
    bool mounted = false;
    std::unique_ptr<picturetool::TPicturesWindow> window;
};

} // namespace

TEST_F(PicturesWindowTest, APlaceIsReplacedByAnUprightPhotoAndGivenItsDemoPictureBack)
{
    Open();
    Click("place1");
    ASSERT_EQ(window->SelectedPlace(), 0);
    EXPECT_EQ(window->Preview().size(), QSize(480, 348)); // what the place holds now

    ASSERT_TRUE(window->ChoosePhoto(root + QStringLiteral("/photo.jpg")));
    const QImage preview = window->Preview();
    ASSERT_EQ(preview.size(), QSize(488, 352));
    // Turned upright by its tag: blue on the left, red on the right.
    EXPECT_TRUE(Near(preview.pixel(20, 176), qRgb(0, 0, 255)))
        << std::hex << preview.pixel(20, 176);
    EXPECT_TRUE(Near(preview.pixel(467, 176), qRgb(255, 0, 0)))
        << std::hex << preview.pixel(467, 176);

    Click("save");
    EXPECT_TRUE(window->Status().startsWith(QStringLiteral("Готово")))
        << window->Status().toStdString();
    const QByteArray written = Bytes(Ducks());
    ASSERT_GT(written.size(), 54);
    EXPECT_TRUE(written.startsWith("BM"));
    EXPECT_EQ(static_cast<int>(written[28]), 24); // bits per pixel
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("утка.bmp")});

    // The games' own loader reads it, pixel for pixel what the tool showed.
    TBitmap bitmap;
    bitmap.LoadFromFile(QFile::encodeName(Ducks()).toStdString());
    ASSERT_EQ(bitmap.Width(), 488);
    ASSERT_EQ(bitmap.Height(), 352);
    for (const QPoint at : {QPoint(0, 0), QPoint(20, 176), QPoint(467, 176), QPoint(487, 351)}) {
        const TColor colour = bitmap.Canvas->Pixels(at.x(), at.y());
        const QRgb shown = preview.pixel(at);
        EXPECT_EQ(colour,
                  static_cast<TColor>(qRed(shown) | qGreen(shown) << 8 | qBlue(shown) << 16))
            << at.x() << ", " << at.y();
    }

    Click("restore");
    EXPECT_EQ(Bytes(Ducks()), Bytes(kDemo + QStringLiteral("/утка.bmp")));
    EXPECT_EQ(window->Preview().size(), QSize(480, 348));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("утка.bmp")});
    // A place that had no file at all gets its demo picture too.
    Click("place2");
    Click("restore");
    EXPECT_EQ(Bytes(window->PlacePath(1)), Bytes(kDemo + QStringLiteral("/тигр.bmp")));
}

TEST_F(PicturesWindowTest, AFileThatIsNoPictureIsSaidAndNothingChanges)
{
    Open();
    Click("place1");
    const QByteArray before = Bytes(Ducks());
    WriteText(QFile::encodeName(root + QStringLiteral("/notes.jpg")).constData(),
              "a shopping list");
    EXPECT_FALSE(window->ChoosePhoto(root + QStringLiteral("/notes.jpg")));
    EXPECT_TRUE(window->Status().contains(QStringLiteral("«notes.jpg» — не картинка")))
        << window->Status().toStdString();
    EXPECT_FALSE(window->ChoosePhoto(root + QStringLiteral("/none.jpg")));
    EXPECT_TRUE(window->Status().contains(QStringLiteral("такого файла нет")))
        << window->Status().toStdString();
    EXPECT_EQ(window->Preview().size(), QSize(480, 348));
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(Bytes(Ducks()), before);
}

TEST_F(PicturesWindowTest, AFailedWriteIsSaidInPlainWordsAndKeepsTheOldPicture)
{
    const struct
    {
        const char* how;
        const char* mount; // tmpfs options, or nullptr: a write error injected
        int injected;
        const char* said;
    } cases[] = {
        {"full disk", "size=600k", 0, "на диске нет места"},
        {"read-only folder", "ro", 0, "нельзя записывать (она только для чтения)"},
        {"injected: full disk", nullptr, ENOSPC, "на диске нет места"},
        {"injected: read-only", nullptr, EROFS, "нельзя записывать"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        if (c.mount != nullptr) {
            if (!MountGames(std::string(c.mount) == "ro" ? "size=2m" : c.mount)) {
                std::cout << "[ SKIPPED  ] " << c.how << ": no tmpfs can be mounted here\n";
                continue;
            }
            if (std::string(c.mount) == "ro") {
                ASSERT_EQ(::mount(nullptr, QFile::encodeName(games).constData(), nullptr,
                                  MS_REMOUNT | MS_RDONLY, nullptr),
                          0);
            }
        }
        picturetool::TWrite write;
        if (c.injected != 0) {
            write = [&c](int fd, const void* data, std::size_t size) -> ssize_t {
                // Half of it lands, then the disk fails.
                static bool first = true;
                if (first) {
                    first = false;
                    return ::write(fd, data, size / 2);
                }
                first = true;
                errno = c.injected;
                return -1;
            };
        }
        Open(write);
        const QByteArray before = Bytes(Ducks());
        ASSERT_FALSE(before.isEmpty());
        Click("place1");
        ASSERT_TRUE(window->ChoosePhoto(root + QStringLiteral("/photo.jpg")));
        EXPECT_FALSE(window->Save());
        EXPECT_TRUE(window->Status().contains(QString::fromUtf8(c.said)))
            << window->Status().toStdString();
        EXPECT_TRUE(window->Status().endsWith(QStringLiteral("Старая картинка осталась.")));
        EXPECT_EQ(Bytes(Ducks()), before);
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("утка.bmp")});
        // Giving the demo picture back fails alike and keeps it too.
        EXPECT_FALSE(window->Restore());
        EXPECT_EQ(Bytes(Ducks()), before);
        window.reset();
        if (mounted) {
            ASSERT_EQ(::umount2(QFile::encodeName(games).constData(), MNT_DETACH), 0);
            mounted = false;
        }
    }
}
