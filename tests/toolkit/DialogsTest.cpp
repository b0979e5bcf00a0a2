/*
 * Opens real modal boxes and checks their results, texts, fonts and places. A dialog call returns
 * only once its box is closed, so each test first sets up a ModalAnswer, which answers the box
 * while the call is waiting and records what it saw. After the call the test looks at both the
 * returned value and that record. Expected places and widths are worked out from the primary
 * screen, not from fixed sizes.
 */
#include "Dialogs.h"

#include "Forms.h"
#include "ModalAnswer.h"
#include "QtAccess.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DialogsTest : public ::testing::Test
{
protected:
    TApplication application{"karunia"};
    // Declared after the application, because Qt knows its screens only once the application
    // object exists.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
};

} // namespace

TEST_F(DialogsTest, AnswersFollowTheButtonPressedEscapeAndTheCloseBox)
{
    const struct
    {
        const char* answer;
        // The close box gives mrCancel even though the box has no Cancel button, while Escape
        // presses a button and returns that button's result.
        TModalResult result;
    } cases[] = {
        {"&Yes", mrYes},
        {"&No", mrNo},
        {ModalAnswer::Escape, mrNo}, // No is the cancel button when there is no Cancel
        {ModalAnswer::CloseBox, mrCancel},
    };
    for (const auto& c : cases) {
        // Made anew for each case and before the call, so that its record holds this one box
        // alone.
        ModalAnswer answer(c.answer);
        EXPECT_EQ(MessageDlg("Еще раз?", mtInformation, {mbYes, mbNo}, 0), c.result) << c.answer;
        ASSERT_EQ(answer.seen.size(), 1u);
        EXPECT_EQ(answer.seen[0].caption, "Information");
        EXPECT_EQ(answer.seen[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
        EXPECT_EQ(answer.seen[0].defaultButton, "&Yes");
    }
}

TEST_F(DialogsTest, EscapeDoesNothingWithoutACancelButtonButTheCloseBoxStillCloses)
{
    ModalAnswer escape(ModalAnswer::Escape);
    bool closed = false;
    // Fires inside the dialog's own event loop, the only code running while the call below waits.
    // If Escape had already closed the box, there would be no modal widget and the flag would stay
    // false.
    QTimer::singleShot(300, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closed = true;
            modal->close();
        }
    });
    EXPECT_EQ(MessageDlg("x", mtInformation, {mbYes}, 0), mrCancel);
    EXPECT_TRUE(closed); // still open after Escape had been pressed for a while
}

TEST_F(DialogsTest, ShowMessageIsAPlainBoxCentredOnTheScreenWithTheTitle)
{
    ModalAnswer answer("OK");
    ShowMessage("ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:3.");
    ASSERT_EQ(answer.seen.size(), 1u);
    const SeenDialog& seen = answer.seen[0];
    EXPECT_EQ(seen.caption, "karunia");
    EXPECT_EQ(seen.text, "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:3.");
    EXPECT_FALSE(seen.hasIcon);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    // The allowance covers whole-pixel rounding: for a screen 1920 wide QRect gives 959 as its
    // centre, and a box of odd width can't be centred exactly.
    EXPECT_NEAR(seen.place.x() + seen.width / 2.0, screen.center().x(), 2);
}

TEST_F(DialogsTest, PlacedDialogOpensAtItsPointAndLongTextWrapsToHalfTheScreen)
{
    ModalAnswer answer("&Yes");
    // 300 words of six characters each, spaces included, are far too long for one line and force
    // the text to wrap.
    std::string words;
    for (int i = 0; i < 300; ++i) {
        words += "слово ";
    }
    MessageDlgPosHelp(words, mtInformation, {mbYes}, 0, 100, 100, "Help");
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].place, QPoint(100, 100));
    EXPECT_EQ(answer.seen[0].caption, "Information");
    EXPECT_TRUE(answer.seen[0].hasIcon);
    EXPECT_LT(answer.seen[0].width, screen.width() / 2 + 120); // text, icon and margins
    EXPECT_GT(answer.seen[0].width, screen.width() / 2 - 120);
}

TEST_F(DialogsTest, ACarriageReturnStartsANewLine)
{
    // A lone carriage return and a carriage return with a line feed each become one line break;
    // the pair must not leave an empty line.
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {{"Цель достигнута!\rЕще раз?", "Цель достигнута!\nЕще раз?"},
                 {"one\r\ntwo\nthree", "one\ntwo\nthree"}};
    for (const auto& c : cases) {
        ModalAnswer answer("OK");
        ShowMessage(c.text);
        ASSERT_EQ(answer.seen.size(), 1u);
        EXPECT_EQ(answer.seen[0].text, c.shown);
    }
}

// Whatever the box, its text is the desktop's dialog text, at least 13 px, with room around it.
TEST_F(DialogsTest, EveryBoxHasTheSameReadableTextAndRoomAroundIt)
{
    // One object answers all four boxes in turn, and its record keeps them in the order of the
    // calls.
    ModalAnswer answer(ModalAnswer::CloseBox);
    ShowMessage("ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:3.");
    MessageDlg("Цель достигнута!\rЕще раз?", mtInformation, {mbYes, mbNo}, 0);
    MessageDlgPosHelp("Правила", mtInformation, {mbYes}, 0, 100, 100, "Help");
    ShowErrorBox("No MCI device open.");
    ASSERT_EQ(answer.seen.size(), 4u);
    // A font may be set in points, so its real size in pixels is asked for, the unit the boxes are
    // measured in.
    const int desktop =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pixelSize();
    for (const SeenDialog& seen : answer.seen) {
        SCOPED_TRACE(seen.text);
        EXPECT_GE(seen.textPixels, 13);
        EXPECT_GE(seen.textPixels, desktop);
        EXPECT_EQ(seen.textPixels, answer.seen[0].textPixels);
        EXPECT_GE(seen.textRect.top(), 12);
        EXPECT_GE(seen.textRect.left(), 12);
        // QRect::right() is the last column inside the rectangle, hence the extra 1: in a box 200
        // wide, text ending at column 187 leaves 12 free columns.
        EXPECT_GE(seen.width - 1 - seen.textRect.right(), 12);
        // Under the text, room before the buttons as well.
        EXPECT_GE(seen.height - seen.textRect.bottom(), seen.textPixels + 2 * 12);
    }
}

TEST_F(DialogsTest, EveryBoxLiesWholeOnTheScreen)
{
    const std::string fileName = std::string(125, 'f') + "ж.mp3"; // 255 bytes, no space
    std::string tallText;
    std::string tallShown;
    for (int i = 0; i < 200; ++i) {
        // Built together with the text expected on screen, where each carriage return has turned
        // into a line feed.
        tallText += "строка\r";
        tallShown += "строка\n";
    }
    const struct
    {
        const char* name;
        std::string text;
        int x, y; // -1: centred
    } cases[] = {
        {"a file name of 255 bytes", "Ошибка обращения к файлу " + fileName, -1, -1},
        {"a word wider than the screen", std::string(3000, 'w'), -1, -1},
        {"a word wider than the screen, placed", std::string(3000, 'w'), 100, 100},
        {"two hundred lines", tallText, -1, -1},
        {"two hundred lines, placed", tallText, 100, 100},
        {"placed past the bottom right", "Правила", screen.right() - 20, screen.bottom() - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalAnswer answer(ModalAnswer::CloseBox);
        // Centring and placing are different calls, so the table's -1 picks ShowMessage and is
        // never passed on as a position.
        if (c.x < 0 && c.y < 0) {
            ShowMessage(c.text);
        } else {
            MessageDlgPosHelp(c.text, mtInformation, {mbYes}, 0, c.x, c.y, "Help");
        }
        ASSERT_EQ(answer.seen.size(), 1u);
        const SeenDialog& seen = answer.seen[0];
        // Compares the whole string, so a long text may be wrapped or scrolled but not shortened.
        // Only the tall text contains carriage returns and needs its own expected form.
        EXPECT_EQ(seen.text, c.text == tallText ? tallShown : c.text)
            << "the text is shown as given";
        // The rectangle has to lie inside as a whole; a box larger than the screen would fail
        // wherever it was put.
        EXPECT_TRUE(screen.contains(QRect(seen.place, QSize(seen.width, seen.height))))
            << seen.place.x() << ", " << seen.place.y() << ", " << seen.width << " x "
            << seen.height;
    }
}

TEST_F(DialogsTest, APlacedBoxThatDoesNotFitMovesInJustEnough)
{
    // The size depends on the desktop's font and style, so it's measured on a first box. The later
    // ones have the same text and buttons and so should be just as large.
    QSize size;
    {
        ModalAnswer answer(ModalAnswer::CloseBox);
        MessageDlgPosHelp("Правила", mtInformation, {mbYes}, 0, 100, 100, "Help");
        ASSERT_EQ(answer.seen.size(), 1u);
        size = QSize(answer.seen[0].width, answer.seen[0].height);
    }
    const struct
    {
        // Each direction is corrected on its own, and only by the part that sticks out. On a
        // screen 1920 wide, a box of 300 asked for at 1650 goes to 1620 and keeps its height on
        // the screen. One that ends exactly at the corner isn't moved.
        QPoint wanted, expected;
    } cases[] = {
        {{100, 100}, {100, 100}},
        {{screen.width() - size.width(), screen.height() - size.height()},
         {screen.width() - size.width(), screen.height() - size.height()}},
        {{screen.width() - size.width() + 30, 100}, {screen.width() - size.width(), 100}},
        {{100, screen.height() - 5}, {100, screen.height() - size.height()}},
    };
    for (const auto& c : cases) {
        ModalAnswer placed(ModalAnswer::CloseBox);
        MessageDlgPosHelp("Правила", mtInformation, {mbYes}, 0, c.wanted.x(), c.wanted.y(), "Help");
        ASSERT_EQ(placed.seen.size(), 1u);
        EXPECT_EQ(placed.seen[0].place, c.expected) << c.wanted.x() << ", " << c.wanted.y();
    }
}
