/*
 * Shows five stars, a text and two page buttons that share one place and start hidden. The end of
 * a touch on a star calls update(), which lights the stars up to it, locks them all, changes the
 * text and reveals one of the buttons. Closing only hides the dialog, so a choice once made is
 * still there when it is shown again.
 */
#include "Game/ui/menu/TRateGame.h"

#include "Game/Screen.h"
#include "Game/utils/ui/TextSlot.h"
#include "platform/app/Runtime.h"

namespace game {
namespace {

constexpr int kBestOfLowRatings = 3;

constexpr double kMiddle = 320, kTitleScale = 1.6, kStarStep = 88;
// The five stars are centred on 320: the first stands at 320 - 2 * 88 = 144 and the fifth at 144 +
// 4 * 88 = 496.
constexpr Point kTitleCentre{kMiddle, 16}, kFirstStarCentre{kMiddle - 2 * kStarStep, 126}, kTabCentre{kMiddle, 246};
constexpr Point kButtonCentre{kMiddle, 388}, kClosePlace{592, -10};
constexpr TextSlot kDescription{{80, 184, 480, 92}, DLang::FONT_FGM, 22, DLang::INK};

}  // namespace

TRateGameStar::TRateGameStar()
    : on_(add<TPicture>("menu_bg", "bg_start_on")), off_(add<TPicture>("menu_bg", "bg_start_off")) {
    on_.setVisible(false);
    setHandCursor(true);
}

void TRateGameStar::update() {
    on_.setVisible(true);
    off_.setVisible(false);
}

// The veil keeps the screens beneath out of reach until the close button is pressed.
TRateGame::TRateGame() {
    add<TVeil>();
    panel = &add<Sprite>();
    panel->setFrame(panel->add<TPicture>("register", "bg_alboms").bounds());
    auto& title = panel->add<TWorkName>(DLang::getText("txt_rate_game"));
    title.setScale(kTitleScale);
    centreAt(title, kTitleCentre);
    centreAt(panel->add<TPicture>("menu_bg", "bg_rat_game"), kTabCentre);
    txt_description = &kDescription.addTo(*panel, DLang::getText("txt_rate_game_desc_1"));
    buildStars();
    panel->add<TextToButton>({kClosePlace.x, kClosePlace.y}, "menu_bg", "btn_close").onClick([this] {
        setVisible(false);
    });
    btn_community = &addPageButton("txt_rate_game_send", runtime().settings.discussion_page);
    btn_store = &addPageButton("txt_rate_game_rate", runtime().settings.store_page);
    keepCentred(*panel);
    setVisible(false);
}

void TRateGame::buildStars() {
    for (int id = 1; id <= stars.kCount; ++id) {
        // Stars count from 1, so a star's id is also the rating that it gives.
        stars[id] = &panel->add<TRateGameStar>({0, 0, numbered("star_", id)});
        centreAt(*stars[id], kFirstStarCentre + Point{(id - 1) * kStarStep, 0});
        stars[id]->onTouchEndedOn(*this, [this, id] { update(id); });
    }
}

TextToButton& TRateGame::addPageButton(const std::string& key, const std::string& address) {
    auto& button = panel->add<TextToButton>("menu_bg", "btn_site", DLang::ui(key));
    button.setTextFormat(DLang::FONT_FGH, 24, DLang::LABEL).setTextPosition(0, -3);
    // The handler takes a copy of the address, because it runs long after the reference passed in
    // here may have ended.
    button.onClick([address] { runtime().openPage(address); }).setVisible(false);
    centreAt(button, kButtonCentre);
    return button;
}

void TRateGame::update(int id) {
    for (int star = 1; star <= stars.kCount; ++star) {
        if (star <= id) stars[star]->update();
        // The dark stars are locked too, or a second touch could light more of them and reveal the
        // other button over the first.
        stars[star]->removeTouch();
    }
    // Ratings 1 to 3 reveal the community button, 4 and 5 the store's.
    const bool isLow = id <= kBestOfLowRatings;
    txt_description->setText(DLang::getText(isLow ? "txt_rate_game_desc_2" : "txt_rate_game_desc_3"));
    (isLow ? btn_community : btn_store)->setVisible(true);
}

}  // namespace game
