/*
 * Plays the sliding-tile puzzle through its window: real mouse and key events go in, and the
 * global board, the tile sizes and the painted pixels are checked. The fixture builds the
 * application and the form in a scratch folder, where each test writes the picture files the radio
 * buttons load by relative name. Choosing a button loads its file, cuts it into 4 by 4 tiles and
 * deals a shuffled board. Generated pictures give the pixels away by colour, so a painted cell can
 * be matched to the piece its board value names.
 */
#include "BadFiles.h"
#include "Forms.h"
#include "ModalAnswer.h"
#include "PicturesWindow.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "Rtl.h"
#include "ScratchFolder.h"
#include "Settle.h"
#include "Unit4.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

// Closing it ends the program, as the title window does.
class TMainStandIn : public TForm
{
public:
    TMainStandIn() : TForm(100, 100) {}
};
TMainStandIn* MainStandIn = nullptr;

// In the order of the radio buttons: entry i is the file of RadioButton i + 1.
const char* const kFiles[12] = {"утка.bmp",     "тигр.bmp",  "цветок.bmp",   "подснежник.bmp",
                                "дельфин2.bmp", "еж1.bmp",   "гриб1.bmp",    "черепаха2.bmp",
                                "лиса2.bmp",    "волк2.bmp", "природа2.bmp", "попугай2.bmp"};

// Every pixel its own colour, so each piece of the picture can be told from the others.
QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red and green repeat every 256 pixels, so blue carries how often they did: 16 for
            // each wrap in x, 64 for each in y. Pixel (300, 10) gets red 44, green 10 and blue 24.
            // Colours stay unique up to 1024 by 1024 pixels.
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 16 * (x / 256) + 64 * (y / 256) + 8));
        }
    }
    return picture;
}

// The picture each radio button's file holds in these tests: its own size, so the tile
// size tells which file was loaded; widths are two pixels over a multiple of 4.
QImage PictureOf(int index)
{
    // Picture 0 is 402 by 301, cut into tiles of 100 by 75 with two columns and one row left over.
    // Each step adds 4 pixels both ways, so picture i has tiles of 100 + i by 75 + i.
    return Picture(402 + 4 * index, 300 + 4 * index + 1);
}

void WritePicture(const char* file, const QImage& picture)
{
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(picture.save(QString::fromUtf8(file), "BMP"));
}

void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(Widget(Form4), button, {}, at);
    Settle();
}

// Columns and rows count from 1, and the tile size is read at the time of the call, so a picture
// must have been loaded. With tiles of 100 by 75, cell (4, 4) has its centre at (350, 262).
QPoint CellCentre(int col, int row)
{
    return QPoint((col - 1) * TileWidth + TileWidth / 2, (row - 1) * TileHeight + TileHeight / 2);
}

// The empty cell is painted white with a black border one pixel wide.
QImage EmptyCell()
{
    QImage cell(TileWidth, TileHeight, QImage::Format_RGB32);
    cell.fill(Qt::black);
    for (int y = 1; y < TileHeight - 1; ++y) {
        for (int x = 1; x < TileWidth - 1; ++x) {
            cell.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return cell;
}

// Each cell of the window shows the piece of the picture its value names.
void ExpectBoardPainted(const QImage& surface, const QImage& picture)
{
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            // The board takes the row first, while pixel positions take x, from the column, first.
            const int v = Board.At(row, col);
            const QImage cell =
                surface.copy((col - 1) * TileWidth, (row - 1) * TileHeight, TileWidth, TileHeight);
            if (v == 0) {
                EXPECT_EQ(cell, EmptyCell()) << "the empty cell at " << row << ", " << col;
            } else {
                // The piece's column and row count from 0, unlike the board's, so they are
                // multiplied by the tile size as they are.
                const TPicturePlace piece = PieceOf(v);
                EXPECT_EQ(cell, picture.copy(piece.Column * TileWidth, piece.Row * TileHeight,
                                             TileWidth, TileHeight))
                    << "tile " << v << " at " << row << ", " << col;
            }
        }
    }
}

// Sixteen different values of which 15 is the greatest are 0 to 15, provided none is negative, so
// no tile is missing or doubled. The recorded empty position must also point at the 0. Whether the
// deal can be solved is not checked here.
bool IsDealt(const TBoard& board)
{
    std::set<int> values;
    for (const auto& row : board.Pole) {
        values.insert(row.begin(), row.end());
    }
    return values.size() == 16 && *values.rbegin() == 15 &&
           board.At(board.EmptyRow, board.EmptyCol) == 0;
}

class PuzzleTest : public ::testing::Test
{
protected:
    // The program state is reset before anything is built, so the board and tile sizes of an
    // earlier test do not leak in. The buttons are gathered in number order, to share an index
    // with kFiles.
    void SetUp() override
    {
        ResetProgramState();
        application.Initialize();
        application.CreateForm(MainStandIn);
        application.CreateForm(Form4);
        buttons = {Form4->RadioButton1,  Form4->RadioButton2,  Form4->RadioButton3,
                   Form4->RadioButton4,  Form4->RadioButton5,  Form4->RadioButton6,
                   Form4->RadioButton7,  Form4->RadioButton8,  Form4->RadioButton9,
                   Form4->RadioButton10, Form4->RadioButton11, Form4->RadioButton12};
        Form4->Show();
        Settle();
    }

    // The point lies inside the button's 17 by 25 pixels. Choosing a button that is already
    // selected loads nothing, so a test that needs a load has to change the selection.
    void Choose(int index)
    {
        QTest::mouseClick(Widget(buttons[static_cast<std::size_t>(index)]), Qt::LeftButton, {},
                          QPoint(6, 12));
        Settle();
    }
    // Writes the first picture's file and chooses it.
    void Start()
    {
        WritePicture(kFiles[0], PictureOf(0));
        Choose(0);
        ASSERT_EQ(TileWidth, 100);
    }

    // Declared before the application, so it is destroyed after it and the folder still exists
    // while the forms go away.
    TScratchFolder folder;
    TApplication application{"/usr/games/karunia"};
    std::array<TRadioButton*, 12> buttons{};
};

} // namespace

TEST_F(PuzzleTest, ThumbnailsAndRadioButtonsStandAtTheirPlaces)
{
    const struct
    {
        int left, top;
        TImage* image;
        int imageLeft, imageTop, width, height;
    } cases[] = {
        {488, 16, Form4->Image1, 488, 16, 177, 129},
        {488, 168, Form4->Image2, 488, 168, 169, 129},
        {488, 320, Form4->Image3, 488, 320, 177, 137},
        {856, 320, Form4->Image4, 856, 320, 145, 129},
        {848, 24, Form4->Image5, 848, 24, 161, 113},
        {680, 320, Form4->Image6, 680, 320, 161, 137},
        {848, 168, Form4->Image9, 848, 168, 153, 113},
        {16, 568, Form4->Image7, 16, 568, 145, 105},
        {680, 168, Form4->Image8, 684, 168, 149, 121},
        {192, 568, Form4->Image10, 192, 568, 145, 105},
        {680, 20, Form4->Image11, 680, 24, 153, 121},
        {376, 568, Form4->Image12, 376, 568, 153, 105},
    };
    // The cases follow the order of the buttons, not of position on the form. Some images stand a
    // few pixels off their button, such as Image8 at 684 beside a button at 680, and these offsets
    // are expected.
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& c = cases[i];
        const TRadioButton* button = buttons[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Widget(button)->geometry(), QRect(c.left, c.top, 17, 25));
        EXPECT_EQ(Widget(button)->parentWidget(), Widget(Form4));
        EXPECT_EQ(Widget(button)->text().toStdString(), "RadioButton" + std::to_string(i + 1));
        EXPECT_EQ(Widget(button)->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_FALSE(button->Checked());
        if (i < 11) {
            EXPECT_EQ(Widget(button)->nextInFocusChain(), Widget(buttons[i + 1])); // the tab order
        }
        EXPECT_EQ(c.image->BoundsRect(), Bounds(c.imageLeft, c.imageTop, c.width, c.height));
        EXPECT_FALSE(c.image->Transparent);
        EXPECT_EQ(Picture(c.image).size(), QSize(c.width, c.height));
        // The thumbnails carry no click handler; only the radio buttons choose a picture.
        EXPECT_FALSE(c.image->OnClick);
    }
    EXPECT_EQ(Form4->Image13->BoundsRect(), Bounds(744, 628, 217, 49));
    EXPECT_EQ(Form4->Image14->BoundsRect(), Bounds(592, 512, 225, 65));
}

TEST_F(PuzzleTest, NoBoardUntilAPictureIsChosenAndPressesDoNothing)
{
    // The file is there, so a press that wrongly chose the picture would load it and show up in
    // the tile width.
    WritePicture(kFiles[0], PictureOf(0));
    Press({50, 50});
    Press({300, 200}, Qt::RightButton);
    QTest::mouseClick(Widget(Form4), Qt::LeftButton, {}, QPoint(560, 80)); // the first thumbnail
    Settle();
    EXPECT_EQ(Board, TBoard{});
    EXPECT_EQ(TileWidth, 0);
    EXPECT_TRUE(std::none_of(buttons.begin(), buttons.end(),
                             [](const TRadioButton* b) { return b->Checked(); }));
    const QImage& surface = Surface(Form4);
    // The last point is the bottom right pixel of the free area, which ends where the thumbnails
    // begin at 488 and 568.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(240, 200), QPoint(487, 567)}) {
        EXPECT_EQ(surface.pixel(p), qRgb(0, 0, 128)) << p.x() << ", " << p.y();
    }
}

// Narrower than 4 pixels: tiles 0 wide, nothing to press, nothing painted.
TEST_F(PuzzleTest, APictureTooSmallToCutGivesNoCellsToPress)
{
    WritePicture(kFiles[0], Picture(3, 40));
    Choose(0);
    // 3 / 4 is 0 in whole numbers, while 40 / 4 gives 10. A board is dealt all the same, but
    // finding a pressed cell by dividing by this width would divide by zero.
    ASSERT_EQ(TileWidth, 0);
    ASSERT_EQ(TileHeight, 10);
    const TBoard dealt = Board;
    for (const QPoint p : {QPoint(0, 0), QPoint(0, 15), QPoint(2, 35), QPoint(100, 5)}) {
        Press(p);
    }
    EXPECT_EQ(Board, dealt);
    EXPECT_EQ(Surface(Form4).pixel(0, 0), qRgb(0, 0, 128));
    EXPECT_EQ(Surface(Form4).pixel(1, 20), qRgb(0, 0, 128));
}

// Each radio button loads its own file: its tile size shows which one.
TEST_F(PuzzleTest, EachRadioButtonDealsItsPictureCutIntoTiles)
{
    for (int i = 0; i < 12; ++i) {
        WritePicture(kFiles[i], PictureOf(i));
    }
    int solvedDeals = 0; // a shuffle may give the solved board, but not twelve times
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(kFiles[i]);
        Choose(i);
        solvedDeals += IsSolved(Board) ? 1 : 0;
        EXPECT_EQ(TileWidth, 100 + i);
        EXPECT_EQ(TileHeight, 75 + i);
        ASSERT_TRUE(IsDealt(Board));
        // The solved board has its empty cell at (4, 4), and each slide changes the sum of its
        // column and row by one. An even sum therefore means the shuffle moved it an even number
        // of steps.
        EXPECT_EQ((Board.EmptyCol + Board.EmptyRow) % 2, 0);
        for (int j = 0; j < 12; ++j) {
            EXPECT_EQ(buttons[static_cast<std::size_t>(j)]->Checked(), i == j);
        }
        const QImage& surface = Surface(Form4);
        ExpectBoardPainted(surface, PictureOf(i));
        // Nothing beyond the board, and the picture's last columns and rows stay unseen.
        EXPECT_EQ(surface.pixel(4 * TileWidth, 10), qRgb(0, 0, 128));
        EXPECT_EQ(surface.pixel(10, 4 * TileHeight), qRgb(0, 0, 128));
    }
    EXPECT_LT(solvedDeals, 12);
}

TEST_F(PuzzleTest, APressOnANeighbourOfTheEmptyCellSlidesItWithAnyButton)
{
    Start();
    const Qt::MouseButton presses[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (const Qt::MouseButton button : presses) {
        SCOPED_TRACE(button);
        // Some neighbour on the board: left, right, above or below.
        const int col = Board.EmptyCol > 1 ? Board.EmptyCol - 1 : Board.EmptyCol + 1;
        const int row = Board.EmptyRow;
        // The expected board comes from the same slide rule applied to a copy, so this test checks
        // that the window turns the press into the right cell and repaints; it does not check the
        // rule itself.
        TBoard expected = Board;
        ASSERT_TRUE(SlideTile(expected, col, row));
        if (IsSolved(expected)) {
            break; // the win has its own test
        }
        Press(CellCentre(col, row), button);
        EXPECT_EQ(Board, expected);
        ExpectBoardPainted(Surface(Form4), PictureOf(0));
    }
}

TEST_F(PuzzleTest, PressesThatMoveNothing)
{
    Start();
    const TBoard before = Board;
    // Differs from the empty cell in both column and row, so it touches it only at a corner.
    const int diagonalCol = Board.EmptyCol > 1 ? Board.EmptyCol - 1 : Board.EmptyCol + 1;
    const int diagonalRow = Board.EmptyRow > 1 ? Board.EmptyRow - 1 : Board.EmptyRow + 1;
    Press(CellCentre(Board.EmptyCol, Board.EmptyRow));
    Press(CellCentre(diagonalCol, diagonalRow));
    // In the empty cell's own row, at x = 402 for tiles of 100: if the column were not limited to
    // 4, the press would count as column 5, next to an empty cell in column 4.
    Press(QPoint(4 * TileWidth + 2, (Board.EmptyRow - 1) * TileHeight + 5)); // right of it
    Press(QPoint((Board.EmptyCol - 1) * TileWidth + 5, 4 * TileHeight + 2)); // below it
    EXPECT_EQ(Board, before);
    ExpectBoardPainted(Surface(Form4), PictureOf(0));
}

TEST_F(PuzzleTest, ADoubleClickMovesATileOnce)
{
    Start();
    // A board one away from solved would end the game; this one cannot be.
    Board = TBoard{{{{2, 1, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 0, 15}}}, 3, 4};
    // The first press slides 15 into (4, 3) and leaves the empty cell under the pointer, so the
    // rest of the double click has nothing to move.
    QTest::mouseDClick(Widget(Form4), Qt::LeftButton, {}, CellCentre(4, 4));
    Settle();
    EXPECT_EQ(Board.At(4, 3), 15);
    EXPECT_EQ(Board.At(4, 4), 0);
    EXPECT_EQ(Board.EmptyCol, 4);
}

TEST_F(PuzzleTest, ChoosingTheSelectedPictureAgainDoesNothing)
{
    Start();
    const TBoard before = Board;
    // A reload would show: 200 pixels give tiles 50 wide instead of 100.
    WritePicture(kFiles[0], Picture(200, 200));
    Choose(0);
    EXPECT_EQ(Board, before);
    EXPECT_EQ(TileWidth, 100);
    EXPECT_EQ(PuzzleBitmap->Width(), 402);
}

TEST_F(PuzzleTest, AnotherPictureDropsTheGameAndDealsANewOne)
{
    Start();
    WritePicture(kFiles[4], PictureOf(4));
    // No question is expected. The answer stands ready so that one appearing by mistake is
    // recorded instead of blocking the test.
    ModalAnswer answer("&Yes");
    Choose(4);
    EXPECT_TRUE(answer.seen.empty());
    EXPECT_EQ(TileWidth, 104);
    ASSERT_TRUE(IsDealt(Board));
    ExpectBoardPainted(Surface(Form4), PictureOf(4));
}

// Whatever the sizes of the pictures before and after, the window then shows what a repaint of
// all of it shows: the new board, and the window's colour and controls where the old one was.
TEST_F(PuzzleTest, ABoardOfAnotherSizeLeavesNothingOfTheOldOne)
{
    const struct
    {
        const char* name;
        QSize before, after;
    } cases[] = {
        {"taller, then shorter", {480, 428}, {480, 336}},
        {"wider, then narrower", {480, 348}, {402, 348}},
        {"larger, then smaller both ways", {482, 429}, {201, 101}},
        {"over the thumbnails, then within the free area", {700, 640}, {480, 328}},
        {"smaller, then larger", {201, 101}, {480, 428}},
        {"a board, then a picture too small to cut", {480, 348}, {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage after = Picture(c.after.width(), c.after.height());
        WritePicture(kFiles[0], Picture(c.before.width(), c.before.height()));
        WritePicture(kFiles[1], after);
        // The two buttons take turns, so each choice changes the selection and reads the file just
        // written, also in the later cases.
        Choose(0);
        ASSERT_EQ(TileHeight, c.before.height() / 4);
        Choose(1);
        ASSERT_EQ(TileHeight, c.after.height() / 4);
        // A copy is kept because the repaint below draws on the window's surface again; that full
        // repaint is the reference.
        const QImage shown = Surface(Form4).copy();
        Form4->Invalidate();
        Settle();
        EXPECT_EQ(shown, Surface(Form4));
        if (TileWidth > 0 && TileHeight > 0) {
            ExpectBoardPainted(shown, after);
        }
        // The last pixel the old board covered, (479, 427) for 480 by 428. It is checked for the
        // window's colour only if the new board does not cover it.
        const QPoint oldCorner(4 * (c.before.width() / 4) - 1, 4 * (c.before.height() / 4) - 1);
        if (oldCorner.x() >= 4 * TileWidth || oldCorner.y() >= 4 * TileHeight) {
            EXPECT_EQ(shown.pixel(oldCorner), qRgb(0, 0, 128));
        }
    }
}

// A seed left in the generator does not decide the deal: each shuffle takes a fresh one.
TEST_F(PuzzleTest, EveryShuffleReseedsTheGenerator)
{
    // The board that seed 7 alone leads to. Mixer is then started from the same seed and the same
    // reset board, so it would repeat this deal if it used the seed as it found it.
    TBoard fromTheSeed;
    RandSeed = 7;
    ResetBoard(fromTheSeed);
    ShuffleBoard(fromTheSeed, Random);
    for (int deal = 0; deal < 2; ++deal) {
        RandSeed = 7;
        ResetBoard(Board);
        Form4->Mixer();
        EXPECT_NE(Board, fromTheSeed) << "deal " << deal;
    }
}

TEST_F(PuzzleTest, ArrowKeysChooseAnotherPicture)
{
    // Files are written for all twelve buttons, because the test does not fix which one the key
    // selects.
    for (int i = 0; i < 12; ++i) {
        WritePicture(kFiles[i], PictureOf(i));
    }
    Choose(0);
    QTest::keyClick(Widget(buttons[0]), Qt::Key_Down);
    Settle();
    const auto selected = std::find_if(buttons.begin(), buttons.end(),
                                       [](const TRadioButton* b) { return b->Checked(); });
    ASSERT_NE(selected, buttons.end());
    // The selection must have moved off the first button; the tile width then proves that the
    // newly selected button's own file was loaded.
    ASSERT_NE(selected, buttons.begin());
    EXPECT_EQ(TileWidth, 100 + (selected - buttons.begin()));
}

TEST_F(PuzzleTest, TheGameGoesOnAfterTheWindowIsClosedAndShownAgain)
{
    Start();
    const TBoard before = Board;
    // The point lies on Image13, which spans 744 to 960 across and 628 to 676 down.
    QTest::mouseClick(Widget(Form4), Qt::LeftButton, {}, QPoint(850, 650)); // Выход
    Settle();
    EXPECT_FALSE(Widget(Form4)->isVisible());
    Form4->Show();
    Settle();
    EXPECT_EQ(Board, before);
    EXPECT_TRUE(Form4->RadioButton1->Checked());
    ExpectBoardPainted(Surface(Form4), PictureOf(0));
}

// The picture stays as it was loaded: the file changes on disk before the winning move, and the
// new game still deals the first picture's tiles.
class PuzzleWinTest : public PuzzleTest,
                      public ::testing::WithParamInterface<std::pair<const char*, bool>>
{
};

TEST_P(PuzzleWinTest, TheWinningMoveShowsTheWholePictureAsksAndDealsAgain)
{
    // Named, not bound: a lambda below takes the answer.
    const char* const answerWith = GetParam().first;
    // Whether this answer ends the program.
    const bool ends = GetParam().second;
    Start();
    // Were the file read again for the new game, its tiles would be 50 wide and the width check at
    // the end would fail.
    WritePicture(kFiles[0], Picture(200, 200));
    Board = TBoard{{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 0, 15}}}, 3, 4};
    // The board was set behind the form's back, so it has to be painted by hand.
    Form4->ShowPole();

    // While the question is open: what the window shows, then the answer.
    QImage during;
    // Created only inside the timer, after the window has been copied: an answer set up earlier
    // could close the question before the copy was made.
    std::unique_ptr<ModalAnswer> answer;
    QTimer look;
    // The press does not return while the question is open, so the look happens from the dialog's
    // own event loop. The timer polls every millisecond, and the test on answer makes it act just
    // once.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr && !answer) {
            during = Surface(Form4).copy();
            answer = std::make_unique<ModalAnswer>(answerWith);
        }
    });
    look.start(1);
    Press(CellCentre(4, 4));
    look.stop();

    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->seen.size(), 1u);
    const SeenDialog& dialog = answer->seen[0];
    EXPECT_EQ(dialog.text, "Цель достигнута!\nЕще раз?"); // shown on two lines
    EXPECT_EQ(dialog.caption, "Information");
    EXPECT_TRUE(dialog.hasIcon);
    EXPECT_EQ(dialog.buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(dialog.defaultButton, "&Yes");
    // All sixteen tiles of 100 by 75 are compared, the empty cell's piece included; the picture's
    // leftover columns and row are not part of the board.
    EXPECT_EQ(during.copy(0, 0, 400, 300), PictureOf(0).copy(0, 0, 400, 300));

    EXPECT_EQ(application.Terminated(), ends);
    EXPECT_EQ(TileWidth, 100);
    // A new board is dealt whichever answer was given, even when the program is about to end.
    ASSERT_TRUE(IsDealt(Board));
    ExpectBoardPainted(Surface(Form4), PictureOf(0));
}

// Escape counts as No and ends the program, while the close box lets the game go on as Yes does.
INSTANTIATE_TEST_SUITE_P(Answers, PuzzleWinTest,
                         ::testing::Values(std::pair{"&Yes", false}, std::pair{"&No", true},
                                           std::pair{ModalAnswer::Escape, true},
                                           std::pair{ModalAnswer::CloseBox, false}));

// The twelve files of the demo folder load, and each board fills the free area's corner
// whole, without a column or row left unseen.
TEST_F(PuzzleTest, TheDemoPicturesLoadAndFitTheFreeArea)
{
    // Replaces the scratch folder as the current one, so the same relative names now find the demo
    // pictures.
    QDir::setCurrent(QString::fromUtf8(KARUNIA_DEMO_DIR));
    // A load error would open a modal box; this closes it and records it, so the test fails at the
    // end instead of hanging.
    ModalAnswer errors("OK");
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(kFiles[i]);
        Choose(i);
        // Holds only if the width is a multiple of 4, as the division drops any remainder.
        EXPECT_EQ(4 * TileWidth, PuzzleBitmap->Width());
        EXPECT_EQ(4 * TileHeight, PuzzleBitmap->Height());
        EXPECT_LE(PuzzleBitmap->Width(), 488);
        EXPECT_LE(PuzzleBitmap->Height(), 568);
        EXPECT_TRUE(IsDealt(Board));
    }
    EXPECT_TRUE(errors.seen.empty());
}

// A photo put in by the picture tool, in the file it writes: dealt like any other, each tile
// showing its piece of the picture as the tool made it.
TEST_F(PuzzleTest, APhotoPutInByThePictureToolIsDealt)
{
    const QImage fitted = picturetool::FittedPicture(Picture(1600, 1200), {480, 348});
    ASSERT_EQ(fitted.size(), QSize(488, 352));
    const QByteArray bytes = picturetool::BmpBytes(fitted);
    // A result of 0 means the file was replaced.
    ASSERT_EQ(picturetool::ReplaceFile(kFiles[0], {bytes.constData(), std::size_t(bytes.size())}),
              0);
    Choose(0);
    EXPECT_EQ(TileWidth, 488 / 4);
    EXPECT_EQ(TileHeight, 352 / 4);
    ASSERT_TRUE(IsDealt(Board));
    const QImage& surface = Surface(*Form4);
    // QImage equality also compares formats, so the fitted picture is first brought into the
    // format of the surface.
    ExpectBoardPainted(surface, fitted.convertToFormat(surface.format()));
}

TEST_F(PuzzleTest, APictureThatCannotBeLoadedLeavesTheGameAsItWas)
{
    const struct
    {
        int button;
        const char* content; // nullptr: no such file
        const char* message;
    } cases[] = {
        {1, nullptr, "Cannot open file тигр.bmp."},
        {2, "Not a picture.\n", "Bitmap image is not valid."},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.content != nullptr) {
            std::ofstream(std::string(kFiles[c.button])) << c.content;
        }
        const TBoard before = Board;
        const QImage shown = Surface(Form4).copy();
        {
            ModalAnswer answer("OK");
            Choose(c.button);
            ASSERT_EQ(answer.seen.size(), 1u);
            EXPECT_EQ(answer.seen[0].text, c.message);
            // The button stays checked although its file failed to load, so this click changes no
            // selection and brings no second box.
            Choose(c.button); // already selected: no second try
            EXPECT_EQ(answer.seen.size(), 1u);
        }
        Settle();
        EXPECT_TRUE(buttons[static_cast<std::size_t>(c.button)]->Checked());
        EXPECT_EQ(Board, before);
        EXPECT_EQ(TileWidth, 100);
        EXPECT_EQ(TileHeight, 75);
        EXPECT_EQ(PuzzleBitmap->Width(), 402);
        EXPECT_EQ(Surface(Form4), shown);
    }
}

namespace {

QImage ImageOf(const BadFiles::TPixels& pixels)
{
    QImage image(pixels.Width, pixels.Height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            // Format_RGB32 expects the top byte to be 0xFF; without it the comparison could fail
            // on pixels that look the same.
            image.setPixel(x, y, 0xFF000000u | pixels.At(x, y));
        }
    }
    return image;
}

} // namespace

// A picture stored in any of the ways a BMP file may hold it is dealt and painted exactly.
TEST_F(PuzzleTest, PicturesOfEveryDepthAreDealt)
{
    using BadFiles::TBmpCoding;
    // Many of the sizes are not multiples of 4, so leftover pixels are covered too: 43 by 29 gives
    // tiles of 10 by 7.
    const struct
    {
        const char* name;
        BadFiles::TPixels picture;
        BadFiles::TBmpOptions options;
    } cases[] = {
        {"1 bit", BadFiles::FewColours(41, 30, 2), {1, TBmpCoding::Rgb, false}},
        {"4 bits", BadFiles::FewColours(43, 29, 16), {4, TBmpCoding::Rgb, false}},
        {"8 bits", BadFiles::Shades(16, 12), {8, TBmpCoding::Rgb, false}},
        {"16 bits", BadFiles::Shades16(25, 21, false), {16, TBmpCoding::Rgb, false}},
        {"16 bits with masks", BadFiles::Shades16(22, 17, true), {16, TBmpCoding::Bitfields}},
        {"24 bits top down", BadFiles::Shades(21, 22), {24, TBmpCoding::Rgb, true}},
        {"32 bits", BadFiles::Shades(20, 16), {32, TBmpCoding::Rgb, false}},
        {"run-length 8 bits", BadFiles::FewColours(40, 32, 9), {8, TBmpCoding::Rle, false}},
        {"run-length 4 bits", BadFiles::FewColours(36, 20, 5), {4, TBmpCoding::Rle, false}},
    };
    int button = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BadFiles::WriteFile(kFiles[button], BadFiles::Bmp(c.picture, c.options));
        // Each case goes to the next button and its file, so that every choice is a change of
        // selection.
        Choose(button++);
        EXPECT_EQ(TileWidth, c.picture.Width / 4);
        EXPECT_EQ(TileHeight, c.picture.Height / 4);
        ASSERT_TRUE(IsDealt(Board));
        ExpectBoardPainted(Surface(Form4), ImageOf(c.picture));
    }
}

// Whatever is wrong with the file, its error box shows and the game on the screen goes on.
TEST_F(PuzzleTest, EveryBrokenPictureFileGivesItsErrorBoxAndKeepsTheGame)
{
    const BadFiles::TBytes whole = BadFiles::Bmp(BadFiles::Shades(40, 30));
    BadFiles::TBytes huge = whole;
    // Only the header's sizes are changed; the pixel data is still that of 40 by 30.
    BadFiles::Put32(huge, BadFiles::kBmpWidth, 30000);
    BadFiles::Put32(huge, BadFiles::kBmpHeight, 30000);
    const struct
    {
        const char* name;
        BadFiles::TBytes bytes;
    } broken[] = {
        {"empty", ""},
        {"cut in the header", whole.substr(0, 30)},
        {"cut in the pixels", whole.substr(0, whole.size() - 100)},
        {"30000 x 30000", huge},
        {"a PNG picture", BadFiles::Png(BadFiles::Shades(40, 30))},
        {"random bytes", BadFiles::RandomBytes(4000, 6)},
    };
    Start();
    // Takes the board and the window as they were before the failed load. The tile size and bitmap
    // width are those of the first picture, so it holds only after Start.
    const auto expectKept = [&](int button, const TBoard& before, const QImage& shown) {
        Settle();
        EXPECT_TRUE(buttons[static_cast<std::size_t>(button)]->Checked());
        EXPECT_EQ(Board, before);
        EXPECT_EQ(TileWidth, 100);
        EXPECT_EQ(TileHeight, 75);
        EXPECT_EQ(PuzzleBitmap->Width(), 402);
        EXPECT_EQ(Surface(Form4), shown);
    };
    // Button 0 holds the running game. The six broken files use buttons 1 to 6, which leaves 7 for
    // the directory and 8 for the unreadable file.
    int button = 1;
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        BadFiles::WriteFile(kFiles[button], b.bytes);
        const TBoard before = Board;
        const QImage shown = Surface(Form4).copy();
        {
            ModalAnswer answer("OK");
            Choose(button);
            ASSERT_EQ(answer.seen.size(), 1u);
            EXPECT_EQ(answer.seen[0].text, "Bitmap image is not valid.");
        }
        expectKept(button++, before, shown);
    }
    // A directory of that name exists but cannot be opened as a file, so the message is about
    // opening, not about the bitmap's content.
    std::filesystem::create_directory(std::string(kFiles[button]));
    const BadFiles::TUnreadableFile locked(kFiles[button + 1],
                                           BadFiles::Bmp(BadFiles::Shades(8, 8)));
    for (const int cannotOpen : {button, button + 1}) {
        SCOPED_TRACE(kFiles[cannotOpen]);
        const TBoard before = Board;
        const QImage shown = Surface(Form4).copy();
        {
            // Only the second case depends on the file being unreadable, so the directory passes
            // this check without asking.
            ASSERT_TRUE(cannotOpen == button || locked.Denied());
            ModalAnswer answer("OK");
            Choose(cannotOpen);
            ASSERT_EQ(answer.seen.size(), 1u);
            EXPECT_EQ(answer.seen[0].text,
                      "Cannot open file " + std::string(kFiles[cannotOpen]) + ".");
        }
        expectKept(cannotOpen, before, shown);
    }
}

namespace {

// The game on a screen too small for the design: presses on the shrunk window, read back into
// the design's pixels, land on the cell the window shows there.
class ScaledPuzzleTest : public PuzzleTest
{
protected:
    static constexpr double kScale = 0.7;
    void SetUp() override
    {
        // The scale has to be set before the base SetUp, which creates and shows the forms.
        application.SetDesktop({kScale, {}});
        PuzzleTest::SetUp();
    }
};

} // namespace

TEST_F(ScaledPuzzleTest, APressOnTheShownNeighbourOfTheEmptyCellSlidesIt)
{
    WritePicture(kFiles[0], PictureOf(0));
    // The centre is taken from the widget's own rectangle, so it fits at whatever scale the button
    // is shown.
    QTest::mouseClick(Widget(Form4->RadioButton1), Qt::LeftButton, {},
                      Widget(Form4->RadioButton1)->rect().center());
    Settle();
    ASSERT_EQ(TileWidth, 100);
    const int col = Board.EmptyCol > 1 ? Board.EmptyCol - 1 : Board.EmptyCol + 1;
    const int row = Board.EmptyRow;
    TBoard expected = Board;
    ASSERT_TRUE(SlideTile(expected, col, row));
    // Near the tile's far corner, where an unscaled reading would fall in another cell.
    const QPoint corner(col * TileWidth - 3, row * TileHeight - 3);
    // For a tile in column 4 the corner is at x = 397 and is shown near 278 at a scale of 0.7;
    // read without scaling back, that would be column 3.
    QTest::mouseClick(Widget(Form4), Qt::LeftButton, {}, ScaledPoint(corner, kScale));
    Settle();
    EXPECT_EQ(Board, expected);
    ExpectBoardPainted(Surface(Form4), PictureOf(0));
}
