// The recording window's view of a running recording: a spinning record, a bar and the time left.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TStudioProgress : public Sprite {
public:
    TStudioProgress();

    void showTrack(int number);
    void showElapsed(double seconds);

private:
    void addRecordPlayer();
    void addBar();

    TextToGUI *txt_track, *txt_percent, *txt_remaining;
    Node* mask_;
};

}  // namespace game
