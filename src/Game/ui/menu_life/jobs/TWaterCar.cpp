/*
 * Runs the wash in stages within one sprite: scrubbing_ holds the car and its panels until
 * update_progress() reaches 100 percent, then complete() swaps it for the star scene, whose end
 * brings up the pay. The pay's callback changes the music back to the main menu's and hides the
 * job.
 */
#include "Game/ui/menu_life/jobs/TWaterCar.h"

#include "Game/Screen.h"
#include "Game/ui/menu_life/jobs/TCarVantos.h"
#include "Game/ui/menu_life/jobs/TJobPay.h"
#include "Game/ui/menu_life/jobs/TStarScene.h"
#include "Game/views/life/VLife.h"

namespace game {
namespace {

constexpr Point kStepPanel{14, 58}, kPercentPanel{740, 58}, kCarOffset{0, 100};
constexpr double kPanelIconWidth = 76, kPanelMargin = 18, kPanelShadow = 6;
constexpr int kShampooPercent = 50, kAllPercent = 100;

}  // namespace

TWaterCar::TWaterCar() : scrubbing_(add<Sprite>()) {
    setFrame(kDesignFrame);
    scrubbing_->add<TPicture>("menu_work", "bg_car_vantos");
    txt_step = &addPanel("img_left_car_menu", kStepPanel, 25, DLang::ui("txt_shampoo"));
    txt_percent = &addPanel("img_right_car_menu", kPercentPanel, 44, "0%");
    txt_percent->setColor(DLang::YELOW).setName("txt_percent");
    centreAt(scrubbing_->add<TCarVantos>(*this), kDesignFrame.centre() + kCarOffset);
    sounds().switch_musik("vantos");
}

TextToGUI& TWaterCar::addPanel(const char* picture, Point place, double fontSize, const std::string& text) {
    const Rect panel = scrubbing_->add<TPicture>({place.x, place.y}, "menu_work", picture).bounds();
    // Leaves 76 for the icon on the left, 18 at the top and right, and 24 at the bottom, where the
    // shadow lies. The bounds serve as they are, since the text shares the picture's parent.
    const Rect field = Rect::between(panel.x + kPanelIconWidth, panel.y + kPanelMargin, panel.right() - kPanelMargin,
                                     panel.bottom() - kPanelMargin - kPanelShadow);
    return scrubbing_->add<TextToGUI>({field.x, field.y}, field.width, field.height, DLang::FONT_FGH, fontSize,
                                      DLang::WHITE, Align::Center, text);
}

// The shampoo counts up to a half; the water then counts from nothing again.
void TWaterCar::update_progress(double count_progress) {
    // Half way through the shampoo is 0.5 * 100 / 2 = 25 and its end 50; half way through the
    // water is 50 again, which merely sets the same step once more.
    const int percent = toInt(count_progress * kAllPercent / (current_step == kShampoo ? 2 : 1));
    txt_percent->setText(std::to_string(percent) + "%");
    if (percent == kShampooPercent) {
        current_step = kWater;
        txt_step->setText(DLang::ui("txt_car_water"));
    }
    // Comes last, because complete() drops the tree that txt_step and txt_percent point into.
    if (percent == kAllPercent) complete();
}

void TWaterCar::complete() {
    scrubbing_.drop();
    // Silence first, or the new sound would be stopped with the rest.
    sounds().stop_all();
    sounds().play("Na_pivo");
    add<TStarScene>([this] { onShowReward(); });
}

void TWaterCar::onShowReward() {
    TPicture& strip = add<TPicture>("menu_work", "img_tab_money");
    strip.setWidth(kDesignWidth);
    centreAt(strip, kDesignFrame.centre());
    add<TJobPay>([] {
        sounds().switch_musik("main_menu");
        GameBase::v_life->hide_water_car();
    }).setPosition(kDesignFrame.centre());
}

}  // namespace game
