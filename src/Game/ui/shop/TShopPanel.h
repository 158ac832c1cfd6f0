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

    // The tiles: each opens its kind on page 1, or the accessory level.
    void onShowCap() { openKind(ShopKind::of("cap")); }
    void onShowShirt() { openKind(ShopKind::of("shirt")); }
    void onShowJaket() { openKind(ShopKind::of("jaket")); }
    void onShowLeg() { openKind(ShopKind::of("leg")); }
    void onShowBoot() { openKind(ShopKind::of("boot")); }
    void onShowGlass() { openKind(ShopKind::of("glass")); }
    void onShowRing() { openKind(ShopKind::of("ring")); }
    void onShowBrace() { openKind(ShopKind::of("brace")); }
    void onShowShortNeck() { openKind(ShopKind::of("short_neck")); }
    void onShowLongNeck() { openKind(ShopKind::of("long_neck")); }
    void onShowAkesuars() { show(ShopLevel::Accessories); }
    // The arrows, which stop at the first and the last page.
    void onNextItem() { turnBy(+1); }
    void onPrevItem() { turnBy(-1); }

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
    void turnBy(int step);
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
