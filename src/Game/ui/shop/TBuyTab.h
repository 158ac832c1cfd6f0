// The tab under a card of the clothes shop: it sells the garment, or puts an owned one on or takes it off.
#pragma once

#include "Game/ui/shop/ShopKinds.h"
#include "Game/utils/ui/TextToButton.h"

namespace game {

class TBuyTab : public Sprite {
public:
    explicit TBuyTab(const ShopKind& kind);

    // The tab keeps the state that it works out here; whatever it changes closes the shop.
    void update(const DGarment& item);

private:
    TextField& addAmount(double y, const char* name, Color color);
    TextToButton& addWearButton(const char* picture, const char* label_key);

    void onBuy();
    void onUse();
    void onRemove();

    const ShopKind::Wear& wear_;
    DGarment item_;
    TextToButton& bg;
    TextField &txt_cost, &txt_respects;
    TextToButton &bg_use, &bg_remove;
};

}  // namespace game
