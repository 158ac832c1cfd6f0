// The emblem of the shown player's clan, at half size.
#pragma once

#include "Game/utils/ui/Furniture.h"

namespace game {

class TRoomClan : public Sprite {
public:
    TRoomClan();

    // Nothing shows for an id that is no clan's.
    void update(int clan_id);

private:
    Ref<TPicture> bg;
};

}  // namespace game
