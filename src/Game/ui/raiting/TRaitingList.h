// One row of the rating: a player's place, nickname and respect, and the way into their room.
#pragma once

#include "Game/models/raiting/MPlayerRaiting.h"
#include "platform/display/Sprite.h"

namespace game {

class TRaitingList : public Sprite {
public:
    static constexpr double kHeight = 46;

    TRaitingList(int place, MPlayerRaiting copy);

private:
    void visit() const;

    MPlayerRaiting m_player;
};

}  // namespace game
