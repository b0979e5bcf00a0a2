// The player when a sound library cannot be loaded (the tests run with stand-ins for them that
// lack every function): the reason is said once on the standard error, and the player's box
// keeps its own text with the reason on a line of its own.
#include "Forms.h"
#include "MPlayer.h"
#include "ModalAnswer.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "ScratchFolder.h"
#include "Settle.h"
#include "Unit6.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = KARUNIA_FIXTURES;

class MainStandIn : public TForm
{
public:
    MainStandIn() : TForm(100, 100) {}
};

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

TEST(MissingDecoder, EveryBoxNamesTheLibraryAndTheTerminalIsToldOnce)
{
    ResetProgramState();
    TScratchFolder folder;
    // The target names are relative, so the copies land in the current folder; the scratch folder
    // has to be set up first.
    fs::copy_file(kFixtures / "stereo.mp3", "a.mp3");
    fs::copy_file(kFixtures / "short.mp3", "b.mp3");
    TApplication application{"/usr/games/karunia"};
    application.Initialize();
    MainStandIn* mainForm = nullptr;
    application.CreateForm(mainForm);
    application.CreateForm(Form6);
    Form6->Show();
    Settle();

    // Has to exist before the clicks: each click opens a modal box, and without an answer waiting
    // the click would not return.
    ModalAnswer answer("OK");
    testing::internal::CaptureStderr();
    // The third click goes back to the first tune, so a failure is repeated for a file already
    // tried. Three boxes are expected, yet only one line on the standard error.
    for (const int index : {0, 1, 0}) {
        TListBox* list = Form6->ListBox1;
        QTest::mouseClick(Widget(list)->viewport(), Qt::LeftButton, {},
                          Widget(list)->ItemRect(index).center());
        Settle();
    }
    const std::string said = testing::internal::GetCapturedStderr();

    const std::string reason =
        "Не загружается библиотека MP3-декодера libmpg123 (libmpg123.so.0): музыка играть не "
        "может.";
    ASSERT_EQ(answer.seen.size(), 3u);
    EXPECT_EQ(answer.seen[0].text, "Ошибка обращения к файлу a.mp3\n" + reason);
    EXPECT_EQ(answer.seen[1].text, "Ошибка обращения к файлу b.mp3\n" + reason);
    EXPECT_EQ(Count(said, "the MP3 decoder libmpg123.so.0 cannot be loaded (it lacks a function "
                          "the player needs): no tune can play\n"),
              1)
        << said;
    EXPECT_EQ(Form6->SpeedButton2->Caption(), "play");
}

TEST(MissingSoundLibrary, TheTuneGoesOnSilentlyAndTheTerminalIsToldOnce)
{
    testing::internal::CaptureStderr();
    TMediaPlayer player;
    // The second round opens the file while the first is still playing, which must not repeat the
    // message. The wait of 100 ms is shorter than the tune, so the mode is still mpPlaying without
    // any sound library.
    for (int round = 0; round < 2; ++round) {
        player.FileName = (kFixtures / "short.mp3").string();
        player.Open();
        player.Play();
        QTest::qWait(100);
        EXPECT_EQ(player.Mode(), mpPlaying);
    }
    player.Close();
    // Read after Close, so a second message printed while closing would be counted as well.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "the sound library libpulse.so.0 cannot be loaded (it lacks a function "
                          "the player needs): the player goes on silently\n"),
              1)
        << said;
}
