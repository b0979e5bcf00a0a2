#include "Dialogs.h"

#include "Application.h"
#include "ModalAnswer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DialogsTest : public ::testing::Test
{
protected:
    TApplication application{"karunia"};
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
};

} // namespace

TEST_F(DialogsTest, AnswersFollowTheButtonPressedEscapeAndTheCloseBox)
{
    const struct
    {
        const char* answer;
        TModalResult result;
    } cases[] = {
        {"&Yes", mrYes},
        {"&No", mrNo},
        {ModalAnswer::Escape, mrNo}, // No is the cancel button when there is no Cancel
        {ModalAnswer::CloseBox, mrCancel},
    };
    for (const auto& c : cases) {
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
    EXPECT_NEAR(seen.place.x() + seen.width / 2, screen.center().x(), 2);
}

TEST_F(DialogsTest, PlacedDialogOpensAtItsPointAndLongTextWrapsToHalfTheScreen)
{
    ModalAnswer answer("&Yes");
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
