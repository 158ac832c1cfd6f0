// The end of the car wash: the window rolls down, a star says his line, the window rolls up and the car drives off.
#pragma once

#include "Game/utils/UTimer.h"
#include "platform/display/Sprite.h"

namespace game {

// It fills the design frame, and plays from its construction.
class TStarScene : public Sprite {
public:
    explicit TStarScene(std::function<void()> onGone);

private:
    void moveWindow(double maskY, void (TStarScene::*next)());
    void onShowDialog();
    void onCompleteDialog();
    void onStartCar();

    std::function<void()> onGone_;
    UTimer tm_dialog;
    Node *car_, *mask_;
    Ref<Sprite> bubble_;
};

}  // namespace game
