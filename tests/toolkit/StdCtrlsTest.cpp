/*
 * Drives radio buttons, an edit, a list box and a track bar through their Qt widgets and checks
 * what the controls then report. The radio button tests share a fixture whose form is already
 * shown; they send mouse and key events to the widgets and look at the recorded clicks, the
 * selection and the grabbed pixels. The last test gives the same values to a shown form and to a
 * hidden one, then reads both into one comparable record. The application object has to exist
 * before a form, so it is declared first everywhere.
 */
#include "StdCtrls.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "QtAccess.h"

#include <QCoreApplication>
#include <QFontInfo>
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
            // Buttons stand at x = 10, 50 and 90; their names count from 1, while the recorded
            // clicks count from 0.
            buttons[i] = Add<TRadioButton>(10 + 40 * i, 10, 17, 25, clRed,
                                           "RadioButton" + std::to_string(i + 1));
            // i is captured by value, since the loop variable is gone by the time a click comes.
            buttons[i]->OnClick = [this, i] { clicks.push_back(i); };
        }
    }
    std::array<TRadioButton*, 3> buttons{};
    std::vector<int> clicks;
};

// Each test gets its own application and form, so no selection or recorded click carries over.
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
        // The point lies at the centre of the mark, the same one the pixel test samples.
        QTest::mouseClick(Widget(form.buttons[i]), Qt::LeftButton, {}, QPoint(6, 12));
    }

    // Declared before the form, so it is built first and destroyed last.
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
    // The second click on a selected button must leave no entry: {0, 2}, not {0, 2, 2}.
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

// Counts pixels of lightness below 80 out of 255. Pure red has 127 and white 255, so neither the
// button's ground nor the circle's inside is counted.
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
    // A button not chosen has only its ring dark, which is why subtracting its count above leaves
    // the dot alone.
    EXPECT_GE(DarkPixels(marks[0]), 20);
}

namespace {

// Every windowed control and a label, set the same way on a form shown first and on one
// shown only afterwards, whose controls keep the values until their widgets are made.
class ControlsForm : public TForm
{
public:
    ControlsForm() : TForm(300, 240)
    {
        label = AddLabel(4, 200, {"Arial", 19, true, clNavy}, "и г р ы");
        edit = Add<TEdit>(10, 10, 120, 30);
        list = Add<TListBox>(10, 50, 120, 80, TFont{"Arial", 13, false, clBlack}, 13);
        bar = Add<TTrackBar>(150, 10, 17, 150, trVertical);
        // Records the position as it stands when the event comes, so the order and number of
        // events can be compared too.
        bar->OnChange = [this] { changes.push_back(bar->Position()); };
        radio = Add<TRadioButton>(180, 10, 17, 25, clRed, "RadioButton1");
    }
    // The order matters, as later calls correct earlier ones. The bar goes to 7, then to 20
    // instead of 30, then to 5 when its range shrinks to 5..5.
    void Set()
    {
        edit->SetText("один два");
        edit->SetReadOnly(true);
        edit->SetBorder(false);
        edit->SetColor(clYellow);
        edit->SetFont({"Arial", 20, true, clRed});
        edit->SetCursor(crHandPoint);
        list->SetItems({"a.mp3", "b.mp3", "c.mp3"});
        list->SetItemIndex(1);
        list->SetItemIndex(7); // outside: no current item
        list->SetItemIndex(2);
        list->SetEmptyText("пусто");
        bar->SetRange(0, 20);
        bar->SetPosition(7);
        bar->SetPosition(30); // kept to the range
        bar->SetRange(5, 3);  // a maximum below the minimum is the minimum
        bar->SetLineSize(2);
        bar->SetPageSize(4);
        bar->SetTicks(tmBottomRight, 5);
    }
    TLabel* label;
    TEdit* edit;
    TListBox* list;
    TTrackBar* bar;
    TRadioButton* radio;
    std::vector<int> changes;
};

struct Shown
{
    std::string text;
    bool readOnly, frame;
    QColor base, textColour;
    int pixelSize;
    Qt::CursorShape cursor;
    int count, itemIndex;
    std::string item;
    int position, min, max, singleStep, pageStep, tickInterval;
    std::vector<int> changes;
    bool checked;
    TRect labelBounds;
    // Compares every field, so a field added to the struct is checked as soon as Read fills it.
    bool operator==(const Shown&) const = default;
};

// Takes some values from the controls and others from their Qt widgets, so a value kept by a
// control but never handed to its widget shows up. The initialisers go by position and must follow
// the order of the fields in Shown.
Shown Read(ControlsForm& form)
{
    const TEditBox* edit = Widget(form.edit);
    const TBarSlider* bar = Widget(form.bar);
    return {form.edit->Text(),
            edit->isReadOnly(),
            edit->hasFrame(),
            edit->palette().color(QPalette::Base),
            edit->palette().color(QPalette::Text),
            QFontInfo(edit->font()).pixelSize(),
            edit->cursor().shape(),
            form.list->Count(),
            form.list->ItemIndex(),
            form.list->Items(2),
            form.bar->Position(),
            bar->minimum(),
            bar->maximum(),
            bar->singleStep(),
            bar->pageStep(),
            bar->tickInterval(),
            form.changes,
            form.radio->Checked(),
            form.label->BoundsRect()};
}

} // namespace

TEST(FirstShowingTest, AHiddenFormMakesItsWidgetsAtItsFirstShowingWithTheValuesSetBefore)
{
    TApplication application{"/usr/games/karunia"};
    ControlsForm early;
    early.Show();
    early.Set();
    ControlsForm late;
    // No widget and no measured text until the form first shows.
    EXPECT_TRUE(Widget(late)->findChildren<QWidget*>().isEmpty());
    // A label's width comes from measuring its text, so 0 tells that no font was used yet.
    EXPECT_EQ(late.label->Width(), 0);
    late.Set();
    // What the controls answer before their widgets exist...
    EXPECT_EQ(late.edit->Text(), "один два");
    EXPECT_EQ(late.list->Count(), 3);
    EXPECT_EQ(late.list->ItemIndex(), 2);
    EXPECT_EQ(late.bar->Position(), 5);
    EXPECT_EQ(late.bar->Max(), 5);
    // Change events must come in the same sequence with no widget behind the bar.
    EXPECT_EQ(late.changes, early.changes);
    // Asked again, since neither setting the values nor reading them back may have made a widget.
    EXPECT_TRUE(Widget(late)->findChildren<QWidget*>().isEmpty());
    late.Show();
    QCoreApplication::processEvents();
    // ...and their widgets afterwards, as on the form shown first.
    EXPECT_EQ(Widget(late)->findChildren<QWidget*>().size(),
              Widget(early)->findChildren<QWidget*>().size());
    EXPECT_TRUE(Read(late) == Read(early));
    // Equal records could both be wrong in the same way; this and the next check pin down two
    // values outright.
    EXPECT_GT(Read(late).labelBounds.Width(), 0);
    EXPECT_EQ(Read(late).pixelSize, 20);
    EXPECT_EQ(Widget(late.list)->ShownText(2), Widget(early.list)->ShownText(2));
}
