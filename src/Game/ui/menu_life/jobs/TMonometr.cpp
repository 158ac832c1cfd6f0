/*
 * Plays a race between taps and a timer over one counter from 0 to 100. A tap raises the counter,
 * tips the car and starts a stroke of the pump, while a tick lowers the counter, lets the car sink
 * and redraws the bar. Changes to the counter go through setCount(), which keeps its range and the
 * readout. At 100 the timer stops and the pay appears, whose button closes the job.
 */
#include "Game/ui/menu_life/jobs/TMonometr.h"

#include "Game/Screen.h"
#include "Game/ui/menu_life/jobs/TJobPay.h"
#include "Game/views/life/VLife.h"

namespace game {
namespace {

constexpr const char* kAtlas = "menu_work_2";

// The leak takes 2 points every 100 ms, or 20 a second, so four taps a second merely hold the
// level.
constexpr int kFull = 100, kGainPerTap = 5, kLeakPerTick = 2;
constexpr double kTickMs = 100;
// Twenty taps without a leak would lift the car from -4 to 0 degrees. The leak turns it by more
// per point than a tap does, 0.05 against 0.04, so the angle drifts from the count until rest()
// sets it anew at empty: one tap adds 0.2, and the three ticks that drain it take 0.3.
constexpr double kRestDegrees = -4, kDegreesPerTap = 0.2, kDegreesPerTick = -0.1;

constexpr Point kCarPivot{817, 508}, kWheel{270, 612}, kPump{98, 624};
constexpr double kCarReach = 606, kHandleUpY = 576, kHandleDownY = 612, kStrokeSeconds = 0.3;

constexpr double kSlant = LMath::getRadianToGradus(6);
constexpr Point kGauge{440, 170}, kBar{150, 44}, kButton{630, 336}, kPayCentre{446, 408};
// The readout stays inside the dial's ticks, clear of the red arc.
constexpr Rect kDial{36, 50, 68, 36}, kDescription{20, 170, 390, 195};
constexpr double kDialSize = 25;
constexpr double kDescriptionMargin = 28;

}  // namespace

TCarMonometr::TCarMonometr() {
    // The picture is shifted left so that the turning point falls at the sprite's origin.
    add<TPicture>({-kCarReach, 0}, kAtlas, "car_1");
    rest();
}

void TCarMonometr::rest() { setRotation(LMath::getRadianToGradus(kRestDegrees)); }

void TCarMonometr::turn(double degrees) { setRotation(rotation() + LMath::getRadianToGradus(degrees)); }

TMonometr::TMonometr()
    : tm_progress(
          *this, [this] { onProgressRemove(); }, kTickMs) {
    setFrame(kDesignFrame);
    add<TPicture>("menu_work", "bg_car_vantos");
    buildGauge();
    add<TPicture>({kWheel.x, kWheel.y}, kAtlas, "car_2");
    car_ = &add<TCarMonometr>({kCarPivot.x, kCarPivot.y, "car"});
    handle_ = &add<TPicture>({kPump.x, kHandleUpY}, kAtlas, "img_nasos_2");
    add<TPicture>({kPump.x, kPump.y}, kAtlas, "img_nasos_1");
    buildButton();
    buildDescription();
    // The timer starts last because a tick uses the car and the bar's mask.
    tm_progress.start();
}

void TMonometr::buildGauge() {
    Sprite& gauge = add<Sprite>({kGauge.x, kGauge.y});
    gauge.setRotation(kSlant);
    gauge.add<TPicture>(kAtlas, "img_progress_car");
    TPicture& bar = gauge.add<TPicture>({kBar.x, kBar.y, "bar"}, kAtlas, "img_mask_bar");
    // The mask is the bar's own picture, scaled in width: at a count of 45 it is 0.45 as wide and
    // shows that much of the bar.
    barMask_ = &gauge.add<TPicture>({kBar.x, kBar.y}, kAtlas, "img_mask_bar");
    bar.setMask(*barMask_);
    fillGauge();
    txt_percent = &gauge.add<TextToGUI>({kDial.x, kDial.y, "txt_percent"}, kDial.width, kDial.height, DLang::FONT_FGH,
                                        kDialSize, DLang::INK, Align::Center, "0%");
    txt_percent->setAutoSize(AutoSize::Shrink);
}

void TMonometr::buildButton() {
    btn_use = &add<TextToButton>({kButton.x, kButton.y}, kAtlas, "btn_use", DLang::ui("txt_monometr_use"));
    btn_use->setTextFormat(DLang::FONT_FGH, 46, DLang::LABEL).setTextPosition(0, -4);
    btn_use->onClick([this] { onProgressAdd(); }).setRotation(kSlant);
}

void TMonometr::buildDescription() {
    Sprite& description = add<Sprite>({kDescription.x, kDescription.y});
    TPicture& panel = description.add<TPicture>(kAtlas, "img_desc");
    panel.setSize(kDescription.width, kDescription.height);
    const Rect field = panel.bounds().grown(-kDescriptionMargin);
    description.add<TextToGUI>({field.x, field.y}, field.width, field.height, DLang::FONT_FGM, 24, DLang::WHITE,
                               Align::Center, DLang::ui("txt_monometr_desc_start"));
    description_ = &description;
}

// The bar follows only at the next tick of the leak.
void TMonometr::onProgressAdd() {
    // The button stays in place after the end, and without this check another tap would add a
    // second pay.
    if (complete) return;
    setCount(progress_count + kGainPerTap);
    car_->turn(kDegreesPerTap);
    onDownNasos();
    // Equality is enough, as setCount() clamps: 98 + 5 gives 100.
    if (progress_count == kFull) onComplete();
}

void TMonometr::onProgressRemove() {
    if (progress_count > 0) {
        setCount(progress_count - kLeakPerTick);
        car_->turn(kDegreesPerTick);
    } else {
        car_->rest();
    }
    fillGauge();
}

void TMonometr::onDownNasos() {
    if (isAnimation) return;
    // The flag stays up for both halves of the stroke, 0.6 seconds; taps in that time still count.
    isAnimation = true;
    tween(*handle_, kStrokeSeconds).to(Prop::Y, kHandleDownY).linear().onComplete(*this, [this] { onUpNasos(); });
}

void TMonometr::onUpNasos() {
    tween(*handle_, kStrokeSeconds).to(Prop::Y, kHandleUpY).linear().onComplete(*this, [this] { onStop(); });
}

void TMonometr::onComplete() {
    complete = true;
    tm_progress.stop();
    // No further tick will redraw the bar, so its last step is drawn here.
    fillGauge();
    btn_use->label()->setText(DLang::ui("txt_monometr_complete"));
    description_->setVisible(false);
    add<TJobPay>([] { GameBase::v_life->hide_monometr(); }).setPosition(kPayCentre);
}

void TMonometr::setCount(int count) {
    progress_count = std::clamp(count, 0, kFull);
    txt_percent->setText(std::to_string(progress_count) + "%");
}

void TMonometr::fillGauge() { barMask_->setScaleX(static_cast<double>(progress_count) / kFull); }

}  // namespace game
