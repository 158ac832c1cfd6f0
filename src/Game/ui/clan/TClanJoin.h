// What the hub shows a player without a clan: the invitation, the four districts to pick from, and their prices.
#pragma once

#include "Game/ui/clan/TClanTerritory.h"

namespace game {

class TClanJoin : public Sprite {
public:
    TClanJoin(const std::function<void(int clan_id)>& onPick, std::function<void()> onInfo);

private:
    void addInvitation(std::function<void()> onInfo);
    void addDistricts(const std::function<void(int clan_id)>& onPick);
};

// The window with the price list.
class TClanInfo : public Sprite {
public:
    TClanInfo();

    void update();

private:
    TClanTerritory* territory;
    Numbered<TextToGUI*, 4> txt_price;
};

}  // namespace game
