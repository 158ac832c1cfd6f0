/*
 * Builds the glow once and replaces only the garment's picture on it.
 */
#include "Game/ui/shop/TShopItemBg.h"

#include "Game/Screen.h"

namespace game {

TShopItemBg::TShopItemBg(const ShopKind& kind) : picture_(kind.picture), bg(add<TPicture>("shop", kind.row.glow)) {}

void TShopItemBg::showPicture(const ShopKind::Picture& picture, int id) {
    bg_item.drop();
    bg_item = add<TPicture>(picture.atlas, numbered(picture.prefix, id));
    // Scaling comes before centring, so that the picture is centred at its final size.
    bg_item->setScale(picture.scale);
    centreAt(*bg_item, bg.bounds().centre() + Point{picture.shift, 0});
}

}  // namespace game
