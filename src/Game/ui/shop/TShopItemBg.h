// A card of the clothes shop: one garment's picture on a glow.
#pragma once

#include "Game/ui/shop/ShopKinds.h"
#include "Game/utils/ui/Furniture.h"

namespace game {

class TShopItemBg : public Sprite {
public:
    explicit TShopItemBg(const ShopKind& kind);

    // The picture of the card's own kind.
    void update(int id) { showPicture(picture_, id); }
    // The picture of one kind, whatever the card's.
    void update_cap(int id) { showPicture(ShopKind::of("cap").picture, id); }
    void update_shirt(int id) { showPicture(ShopKind::of("shirt").picture, id); }
    void update_jaket(int id) { showPicture(ShopKind::of("jaket").picture, id); }
    void update_leg(int id) { showPicture(ShopKind::of("leg").picture, id); }
    void update_boot(int id) { showPicture(ShopKind::of("boot").picture, id); }
    void update_glass(int id) { showPicture(ShopKind::of("glass").picture, id); }
    void update_ring(int id) { showPicture(ShopKind::of("ring").picture, id); }
    void update_brace(int id) { showPicture(ShopKind::of("brace").picture, id); }
    void update_short_neck(int id) { showPicture(ShopKind::of("short_neck").picture, id); }
    void update_long_neck(int id) { showPicture(ShopKind::of("long_neck").picture, id); }

private:
    void showPicture(const ShopKind::Picture& picture, int id);

    const ShopKind::Picture& picture_;
    TPicture& bg;
    Ref<TPicture> bg_item;
};

}  // namespace game
