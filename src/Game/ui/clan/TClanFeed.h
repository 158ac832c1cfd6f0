// The list of recent attacks, each in the colour of the attacker's clan.
#pragma once

#include "Game/utils/ui/ItemScrollContainer.h"

namespace game {

class TClanFeed : public Sprite {
public:
    TClanFeed();

    void update_attacks();

private:
    ItemScrollContainer* list;
};

}  // namespace game
