// A card of the clothes shop: one garment's picture on a glow.
#pragma once

#include "Game/ui/shop/ShopKinds.h"
#include "Game/utils/ui/Furniture.h"

namespace game {

class TShopItemBg : public Sprite {
public:
    explicit TShopItemBg(const ShopKind& kind);

    void update(int id);

private:
    const ShopKind::Picture& picture_;
    TPicture& bg;
    Ref<TPicture> bg_item;
};

}  // namespace game
