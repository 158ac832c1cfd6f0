// The tutorial's speech box: one or two texts, and an OK button where the player has something to confirm.
#pragma once

#include "Game/utils/ui/TextToButton.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

class TTutorialDialog : public Sprite {
public:
    // The box measures 460 x 260. Its centre is a point of the design frame, and it follows the stage's size.
    TTutorialDialog(int number, Point centre);

    const int id;

private:
    void showText();
    void layOut();
    void onOk();
    void finish();

    Point centre_;
    int step_ = 1;
    TextToGUI* txt_ = nullptr;
    TextToButton* btn_ok_ = nullptr;
};

}  // namespace game
