// The room's slot for one kind of studio equipment: the device that the shown player owns, or an empty place.
#pragma once

#include "Game/models/MProfile.h"
#include "Game/utils/ui/Furniture.h"

namespace game {

class TRoomAppartament : public Sprite {
public:
    explicit TRoomAppartament(std::string type);

    void update();
    // A level that this game has no picture of shows as the empty place.
    void update_player(const MProfile& owner);

private:
    std::string type;
    TPicture& bg_empty;
    Ref<TPicture> bg;
};

}  // namespace game
