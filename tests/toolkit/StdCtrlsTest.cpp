#include "StdCtrls.h"

#include "Forms.h"
#include "QtAccess.h"

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class ButtonsForm : public TForm
{
public:
    ButtonsForm() : TForm(200, 100)
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = Add<TRadioButton>(10 + 40 * i, 10, 17, 25, clRed,
                                           "RadioButton" + std::to_string(i + 1));
            buttons[i]->OnClick = [this, i] { clicks.push_back(i); };
        }
    }
    std::array<TRadioButton*, 3> buttons{};
    std::vector<int> clicks;
};

class RadioButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.Show();
        QCoreApplication::processEvents();
    }
    void Click(int i)
    {
        QTest::mouseClick(Widget(form.buttons[i]), Qt::LeftButton, {}, QPoint(6, 12));
    }

    TApplication application{"/usr/games/karunia"};
    ButtonsForm form;
};

} // namespace

TEST_F(RadioButtonTest, StartsUnselectedAndShowsOnlyItsMark)
{
    for (const TRadioButton* button : form.buttons) {
        EXPECT_FALSE(button->Checked());
        EXPECT_EQ(Widget(button)->size(), QSize(17, 25));
    }
    EXPECT_EQ(Widget(form.buttons[1])->pos(), QPoint(50, 10));
}

TEST_F(RadioButtonTest, SelectingOneClearsTheOthersAndClicksOnlyWhenItBecomesSelected)
{
    Click(0);
    Click(2);
    Click(2);
    EXPECT_EQ(form.clicks, (std::vector<int>{0, 2}));
    EXPECT_FALSE(form.buttons[0]->Checked());
    EXPECT_TRUE(form.buttons[2]->Checked());
}

TEST_F(RadioButtonTest, ArrowKeysSelectTheNextButtonAndClickIt)
{
    Click(0);
    QTest::keyClick(Widget(form.buttons[0]), Qt::Key_Right);
    EXPECT_EQ(form.clicks, (std::vector<int>{0, 1}));
    EXPECT_TRUE(form.buttons[1]->Checked());
}

namespace {

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        }
    }
    return dark;
}

} // namespace

TEST_F(RadioButtonTest, TheChosenButtonShowsADarkDotInAWhiteCircleTheOthersOnlyTheCircle)
{
    Click(1);
    std::array<QImage, 3> marks;
    for (int i = 0; i < 3; ++i) {
        marks[i] = Widget(form.buttons[i])->grab().toImage();
        EXPECT_EQ(marks[i].pixelColor(16, 24), QColor(255, 0, 0)) << i; // the button's colour
    }
    // At the mark's centre: the dot when chosen, the circle's white otherwise.
    EXPECT_LT(marks[1].pixelColor(6, 12).lightness(), 60);
    EXPECT_GT(marks[0].pixelColor(6, 12).lightness(), 230);
    EXPECT_GT(marks[2].pixelColor(6, 12).lightness(), 230);
    // A dot of some size, not a speck, and a dark ring round every circle.
    EXPECT_GE(DarkPixels(marks[1]) - DarkPixels(marks[0]), 20);
    EXPECT_GE(DarkPixels(marks[0]), 20);
}
