/*
 * Lists the MP3 files of a folder, plays the one clicked and sets the output volume from a slider.
 * The constructor builds the controls and connects their handlers; FormCreate then fills the list
 * and sets the first volume. A click on the list goes through Play, which opens the file and
 * reports a failure in a message box. The list's current item decides what is played.
 */
#include "Unit6.h"

#include "Dialogs.h"
#include "Errors.h"
#include "FileNames.h"
#include "MMSystem.h"
#include "PlayerLayout.h"
#include "SysUtils.h"
#include "Volume.h"

#include <utility>
#include <vector>

TForm6* Form6 = nullptr;

namespace {

const TFont kLabelFont{"Times New Roman", 13, true, clBlack};
const TFont kButtonFont{"Times New Roman", 16, true, clBlack};
const TFont kListFont{"MS Sans Serif", 11, false, clBlack};

// Takes a control the form has already added and returns it, so it can be set up inside the
// constructor's initialiser list.
TLabel* MakeLabel(TLabel* label)
{
    label->SetBounds(8, 16, 0, 0);
    label->Transparent = true;
    label->SetFont(kLabelFont);
    return label;
}

TSpeedButton* MakeButton(TSpeedButton* button)
{
    button->SetBounds(80, 184, 105, 25);
    button->SetFont(kButtonFont);
    button->SetCaption("play");
    return button;
}

} // namespace

TForm6::TForm6()
    : TForm(player_layout::Form.Width, player_layout::Form.Height),
      mediaPlayer_(std::make_unique<TMediaPlayer>()), Label1(MakeLabel(Add<TLabel>())),
      SpeedButton2(MakeButton(Add<TSpeedButton>())),
      ListBox1(Add<TListBox>(16, 56, 265, 113, kListFont, 13)),
      TrackBar1(Add<TTrackBar>(296, 8, 17, 201, trVertical)), MediaPlayer1(mediaPlayer_.get())
{
    SetCaption("mp3");
    SetColor(player_layout::Form.Color);
    SetCursor(crDefault);
    SetPosition(player_layout::Form.Position, player_layout::Form.Left, player_layout::Form.Top);

    // Connected before FormCreate moves the slider, so that first move already reaches
    // TrackBar1Change.
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->SetEmptyText("Нет музыки: положите MP3-файлы в папку игры");
    TrackBar1->SetRange(0, 10);
    TrackBar1->SetLineSize(2);
    TrackBar1->SetPageSize(2);
    TrackBar1->SetTicks(tmBottomRight, 4);
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
}

void TForm6::PlayList(const std::string& folder)
{
    std::vector<std::string> names;
    TSearchRec found;
    for (int result = FindFirst(folder + "*.mp3", faAnyFile, found); result == 0;
         result = FindNext(found)) {
        names.push_back(std::move(found.Name));
    }
    FindClose(found);
    ListBox1->SetItems(std::move(names));
    ListBox1->SetItemIndex(0);
}

// Needs a current item in the list. When opening fails it returns early, so neither playback nor
// the "Stop" caption follows.
void TForm6::Play()
{
    const std::string item = ListBox1->Items(ListBox1->ItemIndex());
    Label1->SetCaption(item);
    MediaPlayer1->FileName = item;
    try {
        MediaPlayer1->Open();
    } catch (const ESoundLibraryError& error) {
        // Not the file's fault: the reason on a line of its own.
        ShowMessage("Ошибка обращения к файлу " + ReadableName(item) + "\r" + error.Message);
        return;
    } catch (const EMCIDeviceError&) {
        ShowMessage("Ошибка обращения к файлу " + ReadableName(item));
        return;
    }
    MediaPlayer1->Play();
    SpeedButton2->SetCaption("Stop");
}

void TForm6::FormCreate()
{
    PlayList("");
    // An empty folder leaves no current item: the label stays empty and the slider still
    // sets the volume.
    if (ListBox1->ItemIndex() >= 0) {
        Label1->SetCaption(ListBox1->Items(ListBox1->ItemIndex()));
    }
    // Starts the volume at 7 on the slider's scale of 0 to 10.
    TrackBar1->SetPosition(7);
}

void TForm6::ListBox1Click()
{
    Label1->SetCaption(ListBox1->Items(ListBox1->ItemIndex()));
    Play();
}

void TForm6::SpeedButton2Click()
{
    MediaPlayer1->Stop();
    SpeedButton2->SetCaption("Play");
}

void TForm6::TrackBar1Change()
{
    // The maximum is passed along with the position, so the volume stays in proportion if the
    // slider's range changes.
    waveOutSetVolume(WAVE_MAPPER, VolumeWord(TrackBar1->Position(), TrackBar1->Max()));
}
