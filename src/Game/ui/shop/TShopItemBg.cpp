#include "Game/ui/shop/TShopItemBg.h"

#include "Game/Screen.h"

namespace game {

TShopItemBg::TShopItemBg(const ShopKind& kind) : picture_(kind.picture), bg(add<TPicture>("shop", kind.row.glow)) {}

void TShopItemBg::update(int id) {
    bg_item.drop();
    bg_item = add<TPicture>(picture_.atlas, numbered(picture_.prefix, id));
    bg_item->setScale(picture_.scale);
    centreAt(*bg_item, bg.bounds().centre() + Point{picture_.shift, 0});
}

}  // namespace game
