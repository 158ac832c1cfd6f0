// The view of the room, which lies over the main menu and under the rating.
#pragma once

#include "Game/Game.h"
#include "Game/GameBase.h"
#include "Game/ui/room/TRoom.h"
#include "platform/display/Sprite.h"

namespace game {

class VRoomBase : public EventDispatcher {
public:
    TRoom* t_room = nullptr;

protected:
    // The room lies in a container over a hidden rectangle of the stage's size at building.
    void initView() {
        main_container = &GameBase::core->add<Sprite>();
        main_container->add<Quad>(stage().stageWidth(), stage().stageHeight()).setVisible(false);
        t_room = &main_container->add<TRoom>();
    }

private:
    Sprite* main_container = nullptr;
};

class VRoom : public VRoomBase {
public:
    void init() { initView(); }
};

}  // namespace game
