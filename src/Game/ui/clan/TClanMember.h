// What the hub shows a member: the own clan, the split of the city, the feed and the actions.
#pragma once

#include "Game/ui/clan/TClanActions.h"
#include "Game/ui/clan/TClanFeed.h"
#include "Game/ui/clan/TClanTerritory.h"

namespace game {

class TClanMember : public Sprite {
public:
    TClanMember(std::function<void()> onDefence, std::function<void()> onAttack);

    void update();
    void update_tm() { actions.update_tm(); }

private:
    void addHeader();
    void addLeftColumn();
    void layOut();

    Sprite &header, &left;
    TClanTerritory& territory;
    TClanActions& actions;
    TClanFeed* feed;
    Image* emblem;
    TextToGUI *txt_name, *txt_share, *txt_population;
};

}  // namespace game
