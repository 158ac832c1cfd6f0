// The clothes shop's panel: two levels of category tiles, and the pages of one kind of garment.
#pragma once

#include "Game/ui/TPager.h"
#include "Game/ui/shop/TBuyTab.h"
#include "Game/ui/shop/TShopItemBg.h"

namespace game {

class TShopPanel : public Sprite {
public:
    TShopPanel();

    // Goes back to the top level and starts the shop's music.
    void update();

private:
    struct Slot {
        TShopItemBg* card;
        TBuyTab* tab;
    };

    Sprite& addTiles(ShopLevel level);
    void addSlots();

    void show(ShopLevel level, const ShopKind* kind = nullptr);
    void openKind(const ShopKind& kind);
    // Answers the records that it shows.
    DConfig::Page showPage(int page);
    void setTitle(const std::string& kind_part);
    void turnTo(int page);
    void onTypeClose();

    ShopLevel level_ = ShopLevel::Top;
    const ShopKind* kind_ = nullptr;  // null while the level's tiles show
    std::vector<Slot> slots_;

    TextField* txt_shop_type = nullptr;
    TPager* pager_ = nullptr;
    Sprite *shop_type_container_all = nullptr, *shop_type_container_aksesuar = nullptr, *shop_item_container = nullptr;
    TextToButton* btn_close = nullptr;
};

}  // namespace game
