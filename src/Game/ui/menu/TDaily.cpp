/*
 * Builds a modal window and, as its last step, shows or hides it by comparing getTimeDaily() with
 * the configured wait. The take button adds the respect, stores the present time, saves and hides
 * the window.
 */
#include "Game/ui/menu/TDaily.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr int kBonusRespect = 20;
constexpr Rect kTitleBox{110, 16, 340, 46}, kDescriptionBox{40, 88, 260, 170}, kRewardBox{322, 216, 198, 38};
constexpr Point kTakeCentre{280, 303};

}  // namespace

// Like every window, it lies over a veil that takes the touches around it, so the menu waits until the bonus is taken.
TDaily::TDaily() {
    add<TVeil>();
    Sprite& window = add<Sprite>();
    const auto addText = [&window](const Rect& box, const char* font, double size, Color color,
                                   const char* key) -> TextToGUI& {
        return window.add<TextToGUI>({box.x, box.y}, box.width, box.height, font, size, color, Align::Center,
                                     DLang::ui(key));
    };
    window.add<TPicture>("menu_bg", "bg_daily");
    addText(kTitleBox, DLang::FONT_FGH, 34, DLang::WHITE, "txt_daily").setOutline();
    addText(kDescriptionBox, DLang::FONT_FGM, 24, DLang::WHITE, "txt_daily_desc");
    addText(kRewardBox, DLang::FONT_FGH, 25, DLang::YELOW, "txt_daily_respect");

    auto& btn_take = window.add<TextToButton>("menu_bg", "btn_daily_take", DLang::ui("txt_daily_take"));
    btn_take.setTextFormat(DLang::FONT_FGH, 26, DLang::LABEL).setTextPosition(0, -3).onClick([this] { take(); });
    centreAt(btn_take, kTakeCentre);
    // The scale is set before the centring, which has to work with the window's new size.
    onResize(window, [&window] {
        window.setScale(designScale());
        centreOnStage(window);
    });

    setVisible(player().getTimeDaily() >= DConfig::tm_daily);
}

void TDaily::take() {
    {
        // The batch lives for this block only: it spans the reward, the new time and the save, and
        // is over before the window hides.
        const MPlayer::Batch bonus = player().batch();
        player().add_respect(kBonusRespect);
        player().tm_daily = TimeUtils::now();
        player().save_game();
    }
    setVisible(false);
}

}  // namespace game
