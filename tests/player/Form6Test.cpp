#include "BadFiles.h"
#include "Forms.h"
#include "MMSystem.h"
#include "ModalAnswer.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "ScratchFolder.h"
#include "Settle.h"
#include "Unit6.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = KARUNIA_FIXTURES;

// The names of the process's threads, as the system shows them.
std::vector<std::string> ThreadNames()
{
    std::vector<std::string> names;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> Items(const TListBox& list)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        items.push_back(list.Items(i));
    }
    return items;
}

class MainStandIn : public TForm
{
public:
    MainStandIn() : TForm(100, 100) {}
};

// The player created as start-up creates it, in a working folder of its own.
class Form6Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        application.Initialize();
    }

    // The usual folder: two tunes, a hidden one, a broken file and a folder, in no order.
    static void MakeTunes()
    {
        fs::copy_file(kFixtures / "stereo.mp3", "b tune.MP3");
        fs::copy_file(kFixtures / "short.mp3", "A short.mp3");
        fs::copy_file(kFixtures / "short.mp3", ".hidden.mp3");
        std::ofstream("broken.mp3") << "not a tune\n";
        fs::create_directory("folder.mp3");
        std::ofstream("notes.txt") << "not listed\n";
    }
    void Create()
    {
        // As in the program, another window is the main one, so closing the player hides it.
        application.CreateForm(mainForm);
        application.CreateForm(Form6);
        Form6->Show();
        Settle();
    }
    void ClickItem(int index)
    {
        TListBox* list = Form6->ListBox1;
        QTest::mouseClick(Widget(list)->viewport(), Qt::LeftButton, {},
                          Widget(list)->ItemRect(index).center());
        Settle();
    }
    void ClickButton()
    {
        QTest::mouseClick(Widget(Form6), Qt::LeftButton, {}, QPoint(80 + 52, 184 + 12));
        Settle();
    }
    std::string Caption() const { return Form6->SpeedButton2->Caption(); }
    std::string Label() const { return Form6->Label1->Caption(); }

    TScratchFolder folder;
    MainStandIn* mainForm = nullptr;
    TApplication application{"/usr/games/karunia"};
};

} // namespace

TEST_F(Form6Test, CreationListsTheFolderSelectsTheFirstAndSetsTheVolumeFromSeven)
{
    MakeTunes();
    Create();
    EXPECT_EQ(Items(*Form6->ListBox1),
              (std::vector<std::string>{".hidden.mp3", "A short.mp3", "b tune.MP3", "broken.mp3",
                                        "folder.mp3"}));
    EXPECT_EQ(Form6->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Label(), ".hidden.mp3");
    EXPECT_EQ(Caption(), "play");
    EXPECT_EQ(Form6->TrackBar1->Position(), 7);
    EXPECT_EQ(WaveOutVolume(), 19500u * 65537u);
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpNotReady);
}

// Start-up lists the folder and sets the volume; the sound output waits for the first tune.
TEST_F(Form6Test, TheSoundOutputStartsOnlyWithTheFirstPlay)
{
    MakeTunes();
    Create();
    const auto running = [](const std::string& name) {
        const auto names = ThreadNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_FALSE(running("sound output"));
    ClickItem(1);
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
    // A new thread takes its name once it runs.
    QElapsedTimer clock;
    clock.start();
    while (!running("sound output") && clock.elapsed() < 5000) {
        QThread::msleep(5);
    }
    EXPECT_TRUE(running("sound output"));
}

TEST_F(Form6Test, ControlsSitWhereTheLayoutPutsThem)
{
    Create();
    EXPECT_EQ(Form6->Caption(), "mp3");
    EXPECT_EQ(Widget(Form6)->size(), QSize(317, 220));
    EXPECT_EQ(Widget(Form6)->pos(), QPoint(11, 501));
    EXPECT_EQ(Form6->SpeedButton2->BoundsRect(), Bounds(80, 184, 105, 25));
    EXPECT_EQ(Form6->Label1->Left(), 8);
    EXPECT_EQ(Form6->Label1->Top(), 16);
    EXPECT_EQ(Widget(Form6->ListBox1)->geometry(), QRect(16, 56, 265, 113));
    EXPECT_EQ(Widget(Form6->TrackBar1)->geometry(), QRect(296, 8, 17, 201));
    EXPECT_EQ(Widget(Form6->TrackBar1)->orientation(), Qt::Vertical);
    EXPECT_EQ(Form6->TrackBar1->Min(), 0);
    EXPECT_EQ(Form6->TrackBar1->Max(), 10);
    EXPECT_EQ(Widget(Form6->TrackBar1)->tickInterval(), 4);
    EXPECT_EQ(Widget(Form6->TrackBar1)->tickPosition(), QSlider::TicksRight);
    // The list first and the slider second in the tab order; the button takes no focus.
    EXPECT_EQ(Widget(Form6)->focusWidget(), Widget(Form6->ListBox1));
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Tab);
    EXPECT_EQ(Widget(Form6)->focusWidget(), Widget(Form6->TrackBar1));
    // Where the button is, the surface shows the button face, not the form.
    EXPECT_NE(Surface(Form6).pixel(82, 200), QColor(255, 0, 255).rgb());
    EXPECT_EQ(Surface(Form6).pixel(5, 100), QColor(255, 0, 255).rgb());
}

TEST_F(Form6Test, TheButtonCaptionFollowsPlayStopAndAFailedOpen)
{
    MakeTunes();
    Create();
    ModalAnswer answer("OK");

    ClickItem(2); // b tune.MP3
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_EQ(Label(), "b tune.MP3");
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
    EXPECT_EQ(Form6->MediaPlayer1->FileName, "b tune.MP3");

    ClickButton();
    EXPECT_EQ(Caption(), "Play");
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpStopped);
    ClickButton(); // stopping again plays nothing
    EXPECT_EQ(Caption(), "Play");
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpStopped);

    ClickItem(1);
    EXPECT_EQ(Caption(), "Stop");
    ClickItem(3); // broken.mp3: the message, the music before it gone, the caption kept
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, "Ошибка обращения к файлу broken.mp3");
    EXPECT_EQ(answer.seen[0].caption, "karunia");
    EXPECT_FALSE(answer.seen[0].hasIcon);
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_EQ(Label(), "broken.mp3");
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpNotReady);

    ClickButton(); // no file open: the error box, nothing changes
    ASSERT_EQ(answer.seen.size(), 2u);
    EXPECT_EQ(answer.seen[1].text, "No MCI device open.");
    EXPECT_TRUE(answer.seen[1].hasIcon);
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_FALSE(answer.watchdogFired);
}

TEST_F(Form6Test, AFolderNamedLikeATuneGivesTheMessage)
{
    MakeTunes();
    Create();
    ModalAnswer answer("OK");
    ClickItem(4);
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, "Ошибка обращения к файлу folder.mp3");
    EXPECT_EQ(Caption(), "play");
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpNotReady);
}

TEST_F(Form6Test, AClickOnThePlayingItemStartsItAgain)
{
    MakeTunes();
    Create();
    ClickItem(2);
    QElapsedTimer clock;
    clock.start();
    while (Form6->MediaPlayer1->Position() < 400 && clock.elapsed() < 5000) {
        QThread::msleep(10);
    }
    ASSERT_GE(Form6->MediaPlayer1->Position(), 400);
    ClickItem(2);
    EXPECT_LT(Form6->MediaPlayer1->Position(), 300);
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
}

TEST_F(Form6Test, ArrowKeysPlayEachItemThatBecomesCurrent)
{
    MakeTunes();
    Create();
    ModalAnswer answer("OK");
    Widget(Form6->ListBox1)->setFocus();
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Down);
    Settle();
    EXPECT_EQ(Form6->MediaPlayer1->FileName, "A short.mp3");
    EXPECT_EQ(Label(), "A short.mp3");
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Down);
    Settle();
    EXPECT_EQ(Form6->MediaPlayer1->FileName, "b tune.MP3");
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Up);
    Settle();
    EXPECT_EQ(Form6->MediaPlayer1->FileName, "A short.mp3");
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Up);
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Up); // at the top: no change, nothing played
    Settle();
    EXPECT_EQ(Form6->MediaPlayer1->FileName, ".hidden.mp3");
    EXPECT_TRUE(answer.seen.empty());
}

TEST_F(Form6Test, APressBelowTheItemsOrADragOffTheListKeepsACurrentItem)
{
    MakeTunes();
    Create();
    ModalAnswer answer("OK");
    TListBox* list = Form6->ListBox1;
    QWidget* view = Widget(list)->viewport();
    ClickItem(2);
    // Five items leave blank space at the bottom of the list.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, view->height() - 5));
    Settle();
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(Label(), "b tune.MP3");
    const QPoint onItem = Widget(list)->ItemRect(1).center();
    for (const QPoint off : {QPoint(onItem.x(), -20), QPoint(-30, onItem.y())}) {
        QTest::mousePress(view, Qt::LeftButton, {}, onItem);
        QTest::mouseMove(view, off);
        QTest::mouseRelease(view, Qt::LeftButton, {}, off);
        Settle();
        EXPECT_GE(list->ItemIndex(), 0);
    }
    // An arrow key during a drag moves the current item; the release keeps it.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, view->height() - 5));
    QTest::mouseMove(view, Widget(list)->ItemRect(3).center());
    QTest::keyClick(Widget(list), Qt::Key_Up);
    QTest::mouseRelease(view, Qt::LeftButton, {}, Widget(list)->ItemRect(3).center());
    Settle();
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_TRUE(answer.seen.empty()) << answer.seen.front().text;
}

TEST_F(Form6Test, PlayedToTheEndTheCaptionStaysStopAndNothingElseStarts)
{
    MakeTunes();
    Create();
    ClickItem(1); // 0.3 s
    QElapsedTimer clock;
    clock.start();
    while (Form6->MediaPlayer1->Mode() == mpPlaying && clock.elapsed() < 5000) {
        QThread::msleep(10);
    }
    Settle();
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpStopped);
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_EQ(Form6->MediaPlayer1->FileName, "A short.mp3");
    EXPECT_EQ(Form6->ListBox1->ItemIndex(), 1);
}

TEST_F(Form6Test, TheSliderSetsTheVolumeOnEveryMove)
{
    Create();
    TTrackBar* slider = Form6->TrackBar1;
    const struct
    {
        Qt::Key key;
        int position;
    } moves[] = {
        {Qt::Key_Down, 9},   {Qt::Key_Down, 10},    {Qt::Key_Up, 8},    {Qt::Key_Left, 6},
        {Qt::Key_Right, 8},  {Qt::Key_PageUp, 6},   {Qt::Key_Home, 0},  {Qt::Key_Left, 0},
        {Qt::Key_Up, 0},     {Qt::Key_PageDown, 2}, {Qt::Key_Right, 4}, {Qt::Key_End, 10},
        {Qt::Key_Right, 10},
    };
    for (const auto& move : moves) {
        QTest::keyClick(Widget(slider), move.key);
        EXPECT_EQ(slider->Position(), move.position) << move.key;
        const std::uint32_t v = (10 - move.position) * 6500u;
        EXPECT_EQ(WaveOutVolume(), v * 65537u) << move.key;
    }
    // A click on the channel below the thumb pages down by 2, toward the bottom.
    slider->SetPosition(3);
    QTest::mouseClick(Widget(slider), Qt::LeftButton, {}, QPoint(3, 195));
    EXPECT_EQ(slider->Position(), 5);
    EXPECT_EQ(WaveOutVolume(), 32500u * 65537u);
    // Writing clamps to the range.
    slider->SetPosition(25);
    EXPECT_EQ(slider->Position(), 10);
    EXPECT_EQ(WaveOutVolume(), 0u);
}

// The channel looks the same on both sides of the thumb, wherever it stands: no fill reads as
// a level, so the middle of the bar shows alike with the thumb at the top and at the bottom.
TEST_F(Form6Test, TheSliderChannelHasNoFill)
{
    Create();
    TTrackBar* slider = Form6->TrackBar1;
    const auto middle = [slider](int position) {
        slider->SetPosition(position);
        return Widget(slider)->grab().toImage().copy(0, 50, Widget(slider)->width(), 100);
    };
    const QImage top = middle(0);
    EXPECT_EQ(top, middle(10));
    // The channel shows: a row of the middle holds more than the bar's own colour.
    const QRgb face = top.pixel(top.width() - 1, 40);
    int channel = 0;
    for (int x = 0; x < top.width(); ++x) {
        channel += top.pixel(x, 40) != face ? 1 : 0;
    }
    EXPECT_GE(channel, 2);
}

TEST_F(Form6Test, AnEmptyFolderGivesAnEmptyListAndTheButtonReportsNoDevice)
{
    ModalAnswer answer("OK");
    Create();
    EXPECT_TRUE(answer.seen.empty());
    EXPECT_EQ(Form6->ListBox1->Count(), 0);
    EXPECT_EQ(Form6->ListBox1->ItemIndex(), -1);
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(Form6->TrackBar1->Position(), 7);
    EXPECT_EQ(WaveOutVolume(), 19500u * 65537u);
    QTest::keyClick(Widget(Form6->ListBox1), Qt::Key_Down);
    Settle();
    EXPECT_TRUE(answer.seen.empty());
    ClickButton();
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, "No MCI device open.");
    EXPECT_EQ(Caption(), "play");
}

// The note is drawn inside the list, not added to it, and goes once there is a tune.
TEST_F(Form6Test, AnEmptyListSaysWhereMusicComesFrom)
{
    Create();
    TListBox* list = Form6->ListBox1;
    const QRgb blank = Widget(list)->palette().color(QPalette::Base).rgb();
    const auto ink = [list, blank] {
        const QImage shown = Widget(list)->viewport()->grab().toImage();
        QRect box;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                box |= shown.pixel(x, y) != blank ? QRect(x, y, 1, 1) : QRect();
            }
        }
        return std::pair(box, shown.rect());
    };
    const auto [note, area] = ink();
    EXPECT_EQ(list->Count(), 0);
    ASSERT_FALSE(note.isEmpty());
    EXPECT_TRUE(area.adjusted(4, 4, -4, -4).contains(note)) << note.x() << ", " << note.width();
    EXPECT_GT(note.width(), area.width() / 2); // a sentence, centred
    EXPECT_NEAR(note.center().x(), area.center().x(), 3);
    EXPECT_GE(note.height(), 26); // two lines of at least 13 px

    fs::copy_file(kFixtures / "short.mp3", "a tune.mp3");
    Form6->PlayList("");
    Settle();
    const auto [items, unused] = ink();
    EXPECT_EQ(list->Count(), 1);
    EXPECT_LT(items.bottom(), 13 + 2); // the one item's row, and nothing below it
}

TEST_F(Form6Test, TheListIsReadOnceAndKeptWhileHidden)
{
    MakeTunes();
    Create();
    ClickItem(2);
    Form6->TrackBar1->SetPosition(3);
    std::ofstream("new.mp3") << "added later\n";
    Form6->Close();
    Settle();
    EXPECT_FALSE(Widget(Form6)->isVisible());
    Form6->Show();
    Settle();
    EXPECT_EQ(Form6->ListBox1->Count(), 5);
    EXPECT_EQ(Form6->ListBox1->ItemIndex(), 2);
    EXPECT_EQ(Label(), "b tune.MP3");
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_EQ(Form6->TrackBar1->Position(), 3);
    // The music goes on while the window is hidden.
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
}

// Whatever a file holds, it plays or gives the message; after the message nothing plays, the
// label names the file and the caption is the one before.
TEST_F(Form6Test, EveryFileThatCannotBePlayedGivesTheMessageAndEndsTheTuneBefore)
{
    const BadFiles::TBytes tune = BadFiles::ReadFile((kFixtures / "stereo.mp3").string());
    const std::vector<std::size_t> frames = BadFiles::Mp3FrameStarts(tune);
    ASSERT_GT(frames.size(), 20u);
    fs::copy_file(kFixtures / "stereo.mp3", "a tune.mp3");
    BadFiles::WriteFile("cut tune.mp3", tune.substr(0, frames[frames.size() / 2] + 50));
    const struct
    {
        const char* name;
        BadFiles::TBytes bytes;
    } bad[] = {
        {"empty.mp3", ""},
        {"tag.mp3", BadFiles::Id3v2Tag()},
        {"old tag.mp3", BadFiles::Id3v1Tag()},
        {"random.mp3", BadFiles::RandomBytes(5000, 5)},
        {"wave.mp3", BadFiles::Wav(4000)},
        {"first frame cut.mp3", tune.substr(0, frames[1] / 2)},
    };
    for (const auto& b : bad) {
        BadFiles::WriteFile(b.name, b.bytes);
    }
    const BadFiles::TUnreadableFile locked("locked.mp3", tune);
    Create();
    const std::vector<std::string> items = Items(*Form6->ListBox1);
    const auto click = [&](const std::string& name) {
        const auto at = std::find(items.begin(), items.end(), name);
        ASSERT_NE(at, items.end()) << name;
        const int index = static_cast<int>(at - items.begin());
        Widget(Form6->ListBox1)->ScrollTo(index); // more than fit
        ClickItem(index);
    };
    ModalAnswer answer("OK");

    click("cut tune.mp3"); // plays as far as it goes
    EXPECT_TRUE(answer.seen.empty());
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
    EXPECT_EQ(Caption(), "Stop");

    std::vector<std::string> names;
    for (const auto& b : bad) {
        names.push_back(b.name);
    }
    names.push_back("locked.mp3");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        click("a tune.mp3");
        ASSERT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
        answer.seen.clear();
        ASSERT_TRUE(name != "locked.mp3" || locked.Denied());
        click(name);
        ASSERT_EQ(answer.seen.size(), 1u);
        EXPECT_EQ(answer.seen[0].text, "Ошибка обращения к файлу " + name);
        EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpNotReady);
        EXPECT_EQ(Label(), name);
        EXPECT_EQ(Caption(), "Stop");
    }
    EXPECT_FALSE(answer.watchdogFired);
}

// Names from Windows archives and FAT sticks, in cp1251 or cp866: listed, shown readable,
// played by their own bytes, and named readably in the message.
TEST_F(Form6Test, TunesNamedInOldCodePagesAreShownReadablyAndPlay)
{
    const std::string songCp1251 = "\xCF\xE5\xF1\xED\xFF.mp3";  // Песня.mp3
    const std::string brokenCp866 = "\x8F\xAE\xAB\xAA\xA0.mp3"; // Полка.mp3
    fs::copy_file(kFixtures / "stereo.mp3", songCp1251);
    std::ofstream(brokenCp866) << "not a tune\n";
    Create();
    ASSERT_EQ(Items(*Form6->ListBox1), (std::vector<std::string>{songCp1251, brokenCp866}));
    EXPECT_EQ(Widget(Form6->ListBox1)->ShownText(0), QString("Песня.mp3"));
    EXPECT_EQ(Widget(Form6->ListBox1)->ShownText(1), QString("Полка.mp3"));
    ModalAnswer answer("OK");
    ClickItem(0);
    EXPECT_EQ(Form6->MediaPlayer1->FileName, songCp1251);
    EXPECT_EQ(Form6->MediaPlayer1->Mode(), mpPlaying);
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_EQ(Label(), songCp1251);
    ClickItem(1);
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, "Ошибка обращения к файлу Полка.mp3");
}
