// A layout aid: with the setting positioning_tool on, the arrow and bracket keys move and turn one object and log where
// it is.
#pragma once

#include "Game/Game.h"
#include "platform/display/Node.h"

namespace game {

class APPController : public Owner {
public:
    APPController();

    // Makes it the object that the keys move.
    static void getObjectPosition(Node& object) { thisObjectPosition = object; }

    static inline Ref<Node> thisObjectPosition;
};

}  // namespace game
