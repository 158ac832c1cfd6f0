/*
 * Shows a job's pay and hands it over when the button is clicked.
 */
#include "Game/ui/menu_life/jobs/TJobPay.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr int kPay = 10;
constexpr Rect kAmount{-150, -100, 300, 120};
constexpr Point kButtonCentre{0, 62};

void pay() {
    const MPlayer::Batch pay = player().batch();
    player().add_money(kPay);
    // The stamp goes in before the save, so the pay and the cool-down are stored together.
    player().tm_work_reset = TimeUtils::now();
    player().save_game();
}

}  // namespace

TJobPay::TJobPay(std::function<void()> close) {
    add<TextToGUI>({kAmount.x, kAmount.y}, kAmount.width, kAmount.height, DLang::FONT_FGH, 96, DLang::GOLD,
                   Align::Center, numbered("+", kPay) + "$")
        .setGlow(DLang::BLACK, 6, 1.5);
    auto& btn_close = add<TGoldButton>("btn_close_car", DLang::ui("txt_car_close"), [close = std::move(close)] {
        // Paying comes first, since close() drops the job that holds this button.
        pay();
        close();
    });
    centreAt(btn_close, kButtonCentre);
}

}  // namespace game
