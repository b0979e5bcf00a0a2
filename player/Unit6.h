#pragma once
// The music player window: the MP3 files of the working folder, played when clicked, a button
// that stops them and a slider for the wave volume.

#include "Buttons.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "MPlayer.h"
#include "StdCtrls.h"

#include <memory>
#include <string>

class TForm6 : public TForm
{
    std::unique_ptr<TMediaPlayer> mediaPlayer_; // first, so it exists for MediaPlayer1

public:
    TForm6();

    // Lists the entries matching folder + "*.mp3" and makes the first one current; the empty
    // folder is the working folder.
    void PlayList(const std::string& folder);
    // Opens and plays the current item.
    void Play();

    void FormCreate() override;
    void ListBox1Click();
    void SpeedButton2Click();
    void TrackBar1Change();

    TLabel* const Label1;
    TSpeedButton* const SpeedButton2;
    TListBox* const ListBox1;
    TTrackBar* const TrackBar1;
    TMediaPlayer* const MediaPlayer1;
};

extern TForm6* Form6;
