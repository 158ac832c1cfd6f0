/*
 * Presents one level of one kind of equipment and carries out its purchase. Three buttons lie in
 * the same place and update() shows the one that fits the level owned. Buying changes the player,
 * then refreshes the whole studio.
 */
#include "Game/ui/studio/TStudioItem.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"
#include "Game/views/donate/VDonate.h"
#include "Game/views/studio/VStudio.h"

namespace game {
namespace {

using enum StudioText::Weight;

constexpr StudioText kPrice{{43, 23, 62, 32}, 19, DLang::GOLD, Heavy, Align::Left};
constexpr StudioText kRespect{{129, 23, 58, 32}, 17, DLang::WHITE, Heavy, Align::Left};
constexpr StudioText kLabel{{14, 64, 172, 42}, 28, DLang::LABEL, Heavy};

}  // namespace

TStudioItem::TStudioItem(const EquipmentKind& kind, DAppartament record)
    : kind_(kind),
      record_(std::move(record)),
      btn_buy(add<TextToButton>("studio", "btn_bui_shop")),
      btn_locked(add<TextToButton>("studio", "btn_buy_close")),
      btn_owned(add<TextToButton>("studio", "btn_buy_yes")) {
    kPrice.addTo(btn_buy.face(), std::to_string(record_.cost) + "$");
    kRespect.addTo(btn_buy.face(), numbered("+", record_.respect));
    kLabel.addTo(btn_buy.face(), DLang::ui("txt_shop_buy"));
    btn_buy.onClick([this] { onBuyItem(); });
}

// Levels are bought in order, and exactly one button shows. For the record with id 3, an owned
// level of 2 offers it for sale, 0 or 1 shows it locked, and 3 or more shows it as owned.
void TStudioItem::update(int ownedLevel) {
    const int levelBelow = record_.id - 1;
    btn_buy.setVisible(ownedLevel == levelBelow);
    btn_locked.setVisible(ownedLevel < levelBelow);
    btn_owned.setVisible(ownedLevel > levelBelow);
}

void TStudioItem::onBuyItem() const {
    // Money equal to the cost is enough; with less, the donation window opens and nothing is
    // changed.
    if (!(player().money >= record_.cost)) return GameBase::v_donate->t_donate->show();

    {
        // The level, the payment and the respect belong to one batch, whose scope ends before the
        // studio is refreshed below.
        const MPlayer::Batch purchase = player().batch();
        (player().*kind_.setLevel)(record_.id);
        if (record_.type == "micro") GameBase::v_studio->begin_tutorial_step(4);
        player().remove_money(record_.cost);
        player().add_respect(record_.respect);
    }
    GameBase::v_studio->t_studio->update();
}

}  // namespace game
