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
    void initView() { t_room = &GameBase::core->add<TRoom>(); }
};

class VRoom : public VRoomBase {
public:
    void init() { initView(); }
};

}  // namespace game
