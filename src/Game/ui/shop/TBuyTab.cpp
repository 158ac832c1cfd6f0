/*
 * Works out from the player's inventory and clothing which of three buttons a garment gets: buy,
 * put on or take off. The result lasts until the next update, and the click handlers act on the
 * garment remembered there. Every change to the player ends by hiding the shop and saving.
 */
#include "Game/ui/shop/TBuyTab.h"

#include "Game/Screen.h"
#include "Game/views/donate/VDonate.h"
#include "Game/views/shop/VShop.h"

namespace game {
namespace {

constexpr double kAmountX = 48, kAmountWidth = 94, kAmountHeight = 26, kCostY = 8, kRespectY = 33;
constexpr double kTextSize = 21, kBuyLabelDrop = 26, kWearY = 22, kWearLabelLift = -3;

void closeShopAndSave() {
    GameBase::v_shop->hide();
    player().save_game();
}

}  // namespace

// The buy button has to be built before the two amounts, since addAmount puts them on its face.
// The members are declared in that order.
TBuyTab::TBuyTab(const ShopKind& kind)
    : wear_(kind.wear),
      bg(add<TextToButton>("shop", "btn_buy_2", DLang::ui("txt_shop_buy"))),
      txt_cost(addAmount(kCostY, "txt_cost", DLang::INK)),
      txt_respects(addAmount(kRespectY, "txt_respects", DLang::PURPLE)),
      bg_use(addWearButton("btn_use", "txt_shop_use")),
      bg_remove(addWearButton("btn_use_2", "txt_shop_remove")) {
    bg.setTextFormat(DLang::FONT_FGH, kTextSize, DLang::LABEL).setTextPosition(0, kBuyLabelDrop);
    bg.onClick([this] { onBuy(); });
    bg_use.onClick([this] { onUse(); });
    bg_remove.onClick([this] { onRemove(); });
    // The frame follows the buy button even while it is hidden, so the tab measures the same in
    // all its states.
    setFrame(bg.bounds());
}

TextField& TBuyTab::addAmount(double y, const char* name, Color color) {
    return bg.face().add<TextToGUI>({kAmountX, y, name}, kAmountWidth, kAmountHeight, DLang::FONT_FGH, kTextSize, color,
                                    Align::Left, "");
}

TextToButton& TBuyTab::addWearButton(const char* picture, const char* label_key) {
    return add<TextToButton>({0, kWearY}, "shop", picture, DLang::ui(label_key))
        .setTextFormat(DLang::FONT_FGH, kTextSize, DLang::WHITE)
        .setTextPosition(0, kWearLabelLift)
        .setTextGlow(DLang::INK, 8, 0.6);
}

// A garment without a price counts as owned without an inventory entry. One that is owned but not
// worn shows only "use", a worn one only "remove", and a priced one that is missing only "buy".
void TBuyTab::update(const DGarment& item) {
    item_ = item;
    const bool isOwned = !item.isPriced() || player().getItem(item.id, wear_.item_type) != nullptr;
    const bool isWorn = player().getEquipId(wear_.item_type, item.id) == item.id;
    txt_cost.setText(std::to_string(item.cost) + " $");
    txt_respects.setText("+ " + std::to_string(item.respects));
    bg.setVisible(!isOwned);
    bg_use.setVisible(isOwned && !isWorn);
    bg_remove.setVisible(isOwned && isWorn);
}

void TBuyTab::onBuy() {
    // Having exactly the cost is enough. The purchase goes on to onUse, so a new garment is worn
    // at once and the shop closes; with too little money the donate window opens and nothing is
    // changed.
    if (player().money >= item_.cost) {
        const MPlayer::Batch purchase = player().batch();
        player().add_item(item_.id, wear_.item_type);
        player().remove_money(item_.cost);
        player().add_respect(item_.respects);
        onUse();
    } else {
        GameBase::v_donate->t_donate->show();
    }
}

void TBuyTab::onUse() {
    const MPlayer::Batch wearing = player().batch();
    std::invoke(wear_.putOn, player(), item_.id);
    closeShopAndSave();
}

// A kind with its own operation is told which item to take off. The others are undressed by
// putting on their bare id, for example shirt 1 in place of any other shirt.
void TBuyTab::onRemove() {
    const MPlayer::Batch takingOff = player().batch();
    if (wear_.takeOff)
        std::invoke(wear_.takeOff, player(), item_.id);
    else
        std::invoke(wear_.putOn, player(), wear_.bare_id);
    closeShopAndSave();
}

}  // namespace game
