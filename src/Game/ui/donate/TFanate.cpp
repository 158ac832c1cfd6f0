/*
 * Turns the knob's place on a scale into an amount of money and the fans it buys. A drag
 * recomputes both amounts and their texts, and the buy button hands the last pair to the player.
 * Until show() has read the player's money, mon is 0 and a drag can yield only zeros.
 */
#include "Game/ui/donate/TFanate.h"

#include "Game/Screen.h"
#include "Game/utils/ui/TextSlot.h"

namespace game {
namespace {

constexpr double kFansPerMoney = 5;
// These bound the knob's left edge, not its middle, in the panel's coordinates.
constexpr double b_min = 217, b_max = 592;  // the knob's travel

constexpr TextSlot kMoney{{80, 260, 320, 54}, DLang::FONT_FGH, 40, DLang::GOLD, Align::Right};
constexpr TextSlot kEquals{{405, 260, 50, 54}, DLang::FONT_FGH, 40, DLang::GRAY};
constexpr TextSlot kFans{{460, 260, 320, 54}, DLang::FONT_FGH, 40, DLang::PURPLE_LIGHT, Align::Left};
constexpr TextSlot kLowEnd{{46, 328, 150, 44}, DLang::FONT_FGH, 28, DLang::WHITE, Align::Right};
constexpr TextSlot kHighEnd{{664, 328, 150, 44}, DLang::FONT_FGH, 28, DLang::WHITE, Align::Left};
constexpr Point kScaleCentre{TPanel::kWidth / 2, 350}, kBuyCentre{TPanel::kWidth / 2, 426}, kBuyLabelShift{16, -3};
constexpr double kKnobY = 317;

}  // namespace

TFanate::TFanate() : TDonateWindow("bg_fanat", "txt_fanat_name", "txt_fanat_desc") {
    txt_money = &kMoney.addShrinkingTo(*panel, "", "txt_trade_money");
    kEquals.addTo(*panel, "=");
    txt_fans = &kFans.addShrinkingTo(*panel, "", "txt_trade_fans");
    buildSlider();

    auto& btn_buy = panel->add<TextToButton>("menu_bg", "btn_fanat", DLang::ui("txt_fanat_buy"));
    btn_buy.setTextFormat(DLang::FONT_FGH, 26, DLang::LABEL).setTextPosition(kBuyLabelShift.x, kBuyLabelShift.y);
    centreAt(btn_buy.onClick([this] { buy(); }), kBuyCentre);
}

void TFanate::buildSlider() {
    centreAt(panel->add<TPicture>("menu_bg", "bg_fanat_trade"), kScaleCentre);
    kLowEnd.addTo(*panel, "0");
    txt_high_end = &kHighEnd.addShrinkingTo(*panel, "", "txt_trade_limit");
    knob = &panel->add<TextToButton>({b_min, kKnobY}, "menu_bg", "btn_fanat_r");
    // A button shrinks while it is pressed, which must not shift the knob under the finger.
    knob->setFrame(knob->localBounds());
    knob->onTouch(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) isMove = true;
        if (touch.phase == TouchPhase::Moved && isMove) dragTo(touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) isMove = false;
    });
}

void TFanate::show() {
    setVisible(true);
    mon = toInt(player().money);
    remove_money = add_fans = 0;
    txt_money->setText("0");
    txt_fans->setText("0");
    txt_high_end->setText(std::to_string(mon));
    knob->setX(b_min);
}

void TFanate::dragTo(Point finger) {
    // Half the knob's width is taken off so that its middle follows the finger, and the clamp
    // holds it on the scale however far the finger goes.
    knob->setX(std::clamp(panel->globalToLocal(finger).x - knob->width() / 2, b_min, b_max));
    // The travel is 592 - 217 = 375, so with 1000 of money a knob at 292 gives 75 * 1000 / 375 =
    // 200, and that buys 1000 fans. The fans are reckoned from the rounded money, which keeps the
    // rate exact.
    remove_money = toInt(std::round((knob->x() - b_min) * mon / (b_max - b_min)));
    add_fans = toInt(kFansPerMoney * remove_money);
    txt_money->setText(std::to_string(remove_money) + " $");
    txt_fans->setText(std::to_string(add_fans) + " fan");
}

void TFanate::buy() {
    player().update_buy_fanats(remove_money, add_fans);  // pays and adds the fans in one write
    // Starting over reads the money again and zeroes both amounts, so another press without a drag
    // does not repeat the trade.
    show();
}

}  // namespace game
