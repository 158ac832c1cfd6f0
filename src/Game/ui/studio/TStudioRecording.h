// The recording window: it starts a track, follows it, and releases ten of them as an album.
#pragma once

#include "Game/ui/studio/TStudioWindow.h"
#include "Game/utils/UTimer.h"

namespace game {

class TextInputToGUI;
class TStudioProgress;

class TStudioRecording : public TStudioWindow {
public:
    TStudioRecording();

    // In the state that the player's data call for.
    void show();
    // The start panel with the whole window, and the progress and naming panels.
    void hide_start_rec();
    void hide_time_rec();

private:
    // The start state, or the naming one once the album's tracks are all there; the progress state.
    void show_start_rec();
    void show_time_rec();
    void show_create_albom();
    void addNamingPanel();
    void addStartPanel();
    void addTrackList();
    void addButtons();
    void updat_rec_track();
    void showInfo(bool shown);
    // The information button.
    void onShowSup() { showInfo(true); }

    void onRecTrack();
    void onTimeRec();
    void onHideRec();
    void onSaveAlbom();
    void onHideRecSup();

    // The page of explanations takes the place of all the contents, whatever happens to them meanwhile.
    Sprite &sup_container, &contents_;
    Sprite *save_albom_container, *start_rec_container, *tracks_container;
    TStudioProgress* rec_time_container;
    TextInputToGUI* txt_name;
    UTimer timer_;
};

}  // namespace game
