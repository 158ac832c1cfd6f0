/*
 * Builds the shop window once and refills one part of it per page. The constructor lays out the
 * fixed pieces, while page turns and show() both go through update_shop, which stores the page in
 * list_id, resets the caption and replaces the children of page_container. Reopening therefore
 * rebuilds the offers against the player's present equipment level.
 */
#include "Game/ui/studio/TStudioShop.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"
#include "Game/ui/studio/TStudioItem.h"

namespace game {
namespace {

constexpr Rect kFrame{0, -166, 900, 726};
constexpr Point kShift{20, -75};

constexpr StudioText kCaption{{200, 54, 460, 50}, 36, DLang::YELOW, StudioText::Weight::Outlined};
constexpr Point kShowcase{90, 112}, kDevices{100, 174}, kPrevious{24, 216}, kNext{776, 216}, kFirstOffer{110, 396};
constexpr double kOfferStep = 220;
constexpr size_t kOffersOnPage = 3;

}  // namespace

TStudioShop::TStudioShop() : TStudioWindow({kFrame, kShift}) {
    panel.add<TPicture>(At::point(kShowcase), "studio", "bg_showcase");
    panel.addTitle(DLang::ui("txt_studio_shop_name"));
    panel.addCloseButton([this] { onHideShop(); });
    panel.add<TextToButton>(At::point(kPrevious), "menu_player", "btn_prev").onClick([this] { onPrevItems(); });
    panel.add<TextToButton>(At::point(kNext), "menu_player", "btn_next").onClick([this] { onNextItems(); });
    // list_id is already 1 from its initialiser, so the caption has a valid kind before the first
    // show().
    txt_caption = &kCaption.addTo(panel, DLang::ui(kEquipmentKinds[list_id].captionKey));
    page_container = &panel.add<Sprite>();
}

void TStudioShop::show() {
    setVisible(true);
    update_shop(1);
}

void TStudioShop::update_shop(int page) {
    // Pages count from 1 and don't wrap: on page 1 the previous button asks for 0 and gets 1
    // again.
    list_id = std::clamp(page, 1, kEquipmentKinds.kCount);
    const EquipmentKind& kind = kEquipmentKinds[list_id];
    txt_caption->setText(DLang::ui(kind.captionKey));
    page_container->dropChildren();
    // Goes in before the offers, so that they are drawn over it.
    page_container->add<TPicture>(At::point(kDevices), "studio", kind.pagePicture);

    std::vector<DAppartament> records = DConfig::getAppartaments(kind.type);
    // The minimum keeps a short list short; a plain resize to three would pad it with default
    // records.
    records.resize(std::min(records.size(), kOffersOnPage));
    Point place = kFirstOffer;
    for (const DAppartament& record : records) {
        page_container->add<TStudioItem>(At::point(place), kind, record).update(player().getEquipmentLevel(kind.type));
        // Three offers land at x 110, 330 and 550.
        place.x += kOfferStep;
    }
}

}  // namespace game
