/*
 * Checks the file that remembers a form's label texts as pictures, so that a later run can draw
 * them before its fonts are checked. The form tests run a whole program once to get the file
 * written, then run it again and compare screen, painting and label bounds with those of the first
 * run. The file tests work on the format itself: what was written must read back equal, and cut,
 * altered, oversized or special files must give no layers at all. The fixture points the cache
 * folder at a temporary one, which the runs of one test share.
 */
#include "qt/TextLayers.h"

#include "AfterFirstPaint.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "QtAccess.h"
#include "Settle.h"
#include "StdCtrls.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// 160 x 120 of colours changing from pixel to pixel, for letters to be smoothed against.
QString MakePicture(const QTemporaryDir& dir)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // For example, the pixel at (40, 20) gets red 280 % 256 = 24, green 260 % 256 = 4 and
            // blue 800 % 256 = 32.
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, x * y % 256));
        }
    }
    QString path = dir.filePath("picture.png");
    picture.save(path);
    return path;
}

// Letters over a stretched picture, over the form's colour, and on a label's own ground.
class LettersForm : public TForm
{
public:
    LettersForm() : TForm(320, 120)
    {
        SetColor(clGreen);
        AddImage(0, 0, 160, 120, picture.toStdString(), false);
        overPicture = AddLabel(10, 20, {"Arial", 21, true, clNavy}, "Весёлый клубок «ё»");
        // Starts 40 pixels inside the picture's right edge at x = 160, so its text runs on from
        // the picture onto the form's colour.
        underPicture = AddLabel(120, 60, {"MS Sans Serif", 16, true, clBlack}, "над проектом");
        opaque = AddLabel(30, 90, {"Arial", 13, false, clWhite, true}, "игры и забавы");
        opaque->Transparent = false;
        opaque->Color = clMaroon;
    }
    // Static because CreateForm builds the form without arguments; it has to be filled before Run,
    // which SetUp does.
    static inline QString picture;
    TLabel* overPicture;
    TLabel* underPicture;
    TLabel* opaque;
};

class TextLayersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any application starts, so that every run of the test finds its file in the
        // same temporary folder.
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        LettersForm::picture = MakePicture(pictures);
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", previousCache); }

    // One run of a program whose main form is the letters form: `atFirstPaint` sees it as it is
    // first drawn, before the fonts are checked; `afterwards` once they were.
    static void Run(const std::function<void(LettersForm&)>& atFirstPaint,
                    const std::function<void(LettersForm&)>& afterwards)
    {
        TApplication application{"/usr/games/karunia"};
        LettersForm* form = nullptr;
        application.CreateForm(form);
        Widget(form)->move(0, 0);
        bool painted = false;
        // Installed before Show, or the first paint would be missed.
        const AfterFirstPaint watch(*Widget(form), [&] {
            painted = true;
            atFirstPaint(*form);
        });
        form->Show();
        // The check waits for the main form's first paint, which waits for its exposure.
        QElapsedTimer waited;
        waited.start();
        // Gives up after two seconds; the expectations that follow then report what did not
        // happen.
        while (!Checked(*form) && waited.elapsed() < 2000) {
            Settle();
        }
        // Lets the repainting that follows the check reach the screen, which Shown reads.
        Settle();
        // Without this, a form that was never painted would silently skip the expectations in
        // atFirstPaint.
        EXPECT_TRUE(painted);
        afterwards(*form);
    }
    static std::vector<TLabel*> Labels(const LettersForm& form)
    {
        // The order is relied on: index 0 of the bounds is overPicture.
        return {form.overPicture, form.underPicture, form.opaque};
    }
    // Needs both signs. In a first run no label draws remembered text, so the file's appearance
    // decides; in a later run the file is there from the start, so the labels decide.
    static bool Checked(const LettersForm& form)
    {
        for (const TLabel* label : Labels(form)) {
            if (TQt::DrawsRememberedText(*label)) {
                return false;
            }
        }
        return QFileInfo::exists(TextLayersPath());
    }
    static std::vector<TRect> Bounds(const LettersForm& form)
    {
        std::vector<TRect> bounds;
        for (const TLabel* label : Labels(form)) {
            bounds.push_back(label->BoundsRect());
        }
        return bounds;
    }
    // The form painted now, and what the screen shows of it without painting it again.
    static QImage Drawn(LettersForm& form)
    {
        // Both this and Shown convert to one format, so that comparing their images compares
        // colours only.
        return Widget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Shown(LettersForm& form)
    {
        QWidget& window = *Widget(form);
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static QByteArray Remembered()
    {
        // A missing file and an empty one both give an empty array.
        QFile file(TextLayersPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The first run, with nothing remembered: the letters as the fonts draw them.
    void RunWithNothingRemembered()
    {
        Run(
            [](LettersForm& form) {
                for (const TLabel* label : Labels(form)) {
                    EXPECT_FALSE(TQt::DrawsRememberedText(*label));
                }
            },
            [this](LettersForm& form) {
                // Kept in the fixture, since the form is gone once Run returns.
                withFonts = Drawn(form);
                fontBounds = Bounds(form);
                keyOverPicture = TQt::TextKey(*form.overPicture);
            });
        ASSERT_FALSE(Remembered().isEmpty());
    }

    // Read while the fixture is constructed, before SetUp replaces the variable.
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    QTemporaryDir cache;
    QTemporaryDir pictures;
    QImage withFonts;
    std::vector<TRect> fontBounds;
    std::string keyOverPicture;
};

} // namespace

TEST_F(TextLayersTest, ANextRunDrawsTheMainFormsLettersWithoutFontsAsTheFontsDrewThem)
{
    RunWithNothingRemembered();
    const QByteArray written = Remembered();
    Run(
        [this](LettersForm& form) {
            for (const TLabel* label : Labels(form)) {
                EXPECT_TRUE(TQt::DrawsRememberedText(*label));
            }
            EXPECT_EQ(Bounds(form), fontBounds);
            // Taken from the screen, because Drawn would paint the form anew and prove nothing
            // about its first paint.
            EXPECT_EQ(Shown(form), withFonts);
        },
        [this](LettersForm& form) {
            EXPECT_EQ(Shown(form), withFonts);
            EXPECT_EQ(Drawn(form), withFonts); // with the fonts now
        });
    EXPECT_EQ(Remembered(), written); // nothing to remember anew
}

TEST_F(TextLayersTest, LettersRememberedWrongAreMeasuredAndDrawnAgainWithTheFontsOnceChecked)
{
    RunWithNothingRemembered();
    const QByteArray written = Remembered();
    // As if the fonts had changed since: other pixels, another size.
    TTextLayers layers = TTextLayers::FromBytes(written);
    // Stops here if the key is unknown, as the next line dereferences the result.
    ASSERT_NE(layers.Find(keyOverPicture), nullptr);
    TTextLayer wrong = *layers.Find(keyOverPicture);
    // Pixels and box are made wrong separately: the red shows in the drawing, the box in the
    // label's width. The area stays, so the red covers the place of the true letters.
    wrong.pixels.fill(Qt::red);
    wrong.box += QSize(7, 3);
    layers.Put(keyOverPicture, wrong);
    ASSERT_TRUE(layers.Write(TextLayersPath()));
    Run(
        [this](LettersForm& form) {
            const QImage shown = Shown(form);
            // Red to a pixel past the letters' box, on every side.
            const TRect box = fontBounds[0];
            EXPECT_EQ(shown.pixel(box.Left - 1, box.Top - 1), qRgb(255, 0, 0));
            // Right and Bottom are already the first column and row outside the box, so they need
            // no step outwards as Left and Top do.
            EXPECT_EQ(shown.pixel(box.Right, box.Bottom), qRgb(255, 0, 0));
            EXPECT_EQ(form.overPicture->Width(), fontBounds[0].Width() + 7);
        },
        [this](LettersForm& form) {
            EXPECT_EQ(Shown(form), withFonts);
            EXPECT_EQ(Bounds(form), fontBounds);
        });
    // The wrong layer must have been replaced in the file, not just on the screen.
    EXPECT_EQ(TTextLayers::FromBytes(Remembered()), TTextLayers::FromBytes(written));
}

namespace {

// The area has the same 3 x 2 size as the image, whatever the ratio, because a file where they
// differ is refused.
TTextLayer SmallLayer(double ratio)
{
    TTextLayer layer;
    layer.box = QSize(5, 2);
    layer.area = QRect(4, 6, 3, 2);
    layer.pixels = QImage(3, 2, QImage::Format_RGB32);
    layer.pixels.fill(qRgb(1, 2, 3));
    // One odd pixel in the last corner, so that swapped rows, columns or colour channels would not
    // compare equal.
    layer.pixels.setPixel(2, 1, qRgb(200, 100, 50));
    layer.pixels.setDevicePixelRatio(ratio);
    return layer;
}

// The bytes of a file of one small layer under a one-letter key, with `change` applied.
QByteArray OneLayerFile(const std::function<void(QByteArray&)>& change = {})
{
    TTextLayers layers;
    // The key is one byte long, which the offsets below count on.
    layers.Put("k", SmallLayer(1));
    QByteArray bytes = layers.ToBytes();
    // Calling an empty std::function would throw; without a change the file stays whole.
    if (change) {
        change(bytes);
    }
    return bytes;
}

// Where the one layer's numbers lie: after the letters, version, count, key size and key.
constexpr int kNumbersAt = 4 + 4 + 4 + 4 + 1;
// kNumbersAt is 17. Six four-byte numbers follow, the box's sides at +0, the area's place at +8
// and its sides at +16, so the ratio lies at 41 and the pixels' width, after its eight bytes, at
// 49.
constexpr int kRatioAt = kNumbersAt + 6 * 4;
constexpr int kWidthAt = kRatioAt + 8;

// T decides how many bytes are overwritten, so callers name it: four for the whole numbers, eight
// for the ratio. The offsets need not be aligned, hence memcpy. The value must fit inside the
// array, as nothing here checks it.
template <class T> std::function<void(QByteArray&)> Set(int at, T value)
{
    return [at, value](QByteArray& bytes) { std::memcpy(bytes.data() + at, &value, sizeof value); };
}

} // namespace

TEST(TextLayersFileTest, ReadsBackWhatItWroteAndNothingOfADamagedFile)
{
    TTextLayers layers;
    layers.Put("Arial 21 at 200,16 x1\nТ в о р ч е с к а я", SmallLayer(1));
    // The keys differ only in x1 and x2, so both layers must be kept apart.
    layers.Put("Arial 21 at 200,16 x2\nТ в о р ч е с к а я", SmallLayer(2));
    const QByteArray bytes = layers.ToBytes();
    EXPECT_EQ(TTextLayers::FromBytes(bytes), layers);
    // The whole file does read, so the damaged ones below are refused for their damage alone.
    EXPECT_FALSE(TTextLayers::FromBytes(OneLayerFile()).Empty());
    // Tries every cut, also those that leave the first layer whole: half a file must not give half
    // the layers.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        EXPECT_TRUE(TTextLayers::FromBytes(bytes.first(size)).Empty()) << size << " bytes";
    }
    // Each row spoils a fresh copy. Offset 4 is the version, 8 the count and 12 the key's size.
    const struct
    {
        const char* damage;
        std::function<void(QByteArray&)> change;
    } damaged[] = {
        {"other letters", [](QByteArray& b) { b[0] = 'X'; }},
        {"a later version", Set<std::uint32_t>(4, 2)},
        {"more layers than it holds", Set<std::uint32_t>(8, 2)},
        {"a count past any file of ours", Set<std::uint32_t>(8, 100000)},
        {"a key longer than the file", Set<std::uint32_t>(12, 1u << 30)},
        {"a byte after the last layer", [](QByteArray& b) { b.append('\0'); }},
        {"a negative side", Set<std::int32_t>(kNumbersAt, -1)},
        {"a place outside any window", Set<std::int32_t>(kNumbersAt + 8, -5)},
        {"pixels other than the area", Set<std::int32_t>(kWidthAt, 2)},
        {"an empty area",
         [](QByteArray& b) {
             // Both widths become 0, so they still agree and only the emptiness can be the reason
             // for refusal.
             Set<std::int32_t>(kNumbersAt + 16, 0)(b);
             Set<std::int32_t>(kWidthAt, 0)(b);
         }},
        {"pixels past the file", Set<std::int32_t>(kNumbersAt + 16, 16000)},
        {"no pixel ratio", Set<double>(kRatioAt, 0)},
        {"a ratio that is no number", Set<double>(kRatioAt, std::nan(""))},
        {"an endless ratio", Set<double>(kRatioAt, INFINITY)},
    };
    for (const auto& row : damaged) {
        EXPECT_TRUE(TTextLayers::FromBytes(OneLayerFile(row.change)).Empty()) << row.damage;
    }
}

TEST(TextLayersFileTest, AFileIsWrittenWholeOrNotAtAllAndAHugeOneIsNotRead)
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so the folder below it cannot be made.
    QFile notAFolder(dir.filePath("cache"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    TTextLayers layers;
    layers.Put("k", SmallLayer(1));
    EXPECT_FALSE(layers.Write(dir.filePath("cache/karunia/text-layers")));
    const QString path = dir.filePath("text-layers");
    ASSERT_TRUE(layers.Write(path));
    // A name of 300 characters is over the 255 bytes that common Linux file systems allow.
    EXPECT_FALSE(TTextLayers().Write(dir.filePath("missing/") + QString(300, 'x') + "/layers"));
    EXPECT_EQ(TTextLayers::Read(path), layers);
    EXPECT_TRUE(TTextLayers::Read(dir.filePath("none")).Empty());
    // A file far larger than the title's letters ever take is not read, even when it reads
    // as one of ours.
    TTextLayer large = SmallLayer(1);
    // 2100 x 2100 pixels of four bytes make 17,640,000 bytes.
    large.area = QRect(0, 0, 2100, 2100);
    large.pixels = QImage(large.area.size(), QImage::Format_RGB32);
    large.pixels.fill(Qt::blue);
    TTextLayers huge;
    huge.Put("k", large);
    ASSERT_TRUE(huge.Write(path));
    // The bytes themselves are well formed, so the empty result of Read below comes from the size.
    EXPECT_EQ(TTextLayers::FromBytes(huge.ToBytes()), huge);
    EXPECT_TRUE(TTextLayers::Read(path).Empty());
    // Nor anything but a plain file: a device that never ends, a pipe with no writer.
    EXPECT_TRUE(TTextLayers::Read("/dev/zero").Empty());
    const QString pipe = dir.filePath("pipe");
    // Opening a pipe for reading normally waits for a writer, so a Read that tried it would hang
    // here. Mode 0600 lets the owner read it, so missing rights are not what makes the result
    // empty.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(TTextLayers::Read(pipe).Empty());
}
