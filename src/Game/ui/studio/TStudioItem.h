// One offer of the equipment shop: for sale, locked or owned.
#pragma once

#include "Game/data/config/studio/DAppartament.h"
#include "Game/ui/studio/EquipmentKind.h"
#include "Game/utils/ui/TextToButton.h"

namespace game {

class TStudioItem : public Sprite {
public:
    TStudioItem(const EquipmentKind& kind, DAppartament record);

    // Only the level above the one owned is for sale.
    void update(int ownedLevel);

private:
    void onBuyItem() const;

    const EquipmentKind& kind_;
    DAppartament record_;
    TextToButton &btn_buy, &btn_locked, &btn_owned;
};

}  // namespace game
