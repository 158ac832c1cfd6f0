/*
 * Runs the defence, in which the car seems to drive along a street while men on it are counted
 * off. The car stands in the middle of the stage, and each frame moves the strip with the houses
 * and the men the other way. Keys and arrows only set the controls of drive; onFrame does the
 * moving. When the count reaches the number of men, the controls are released and the result
 * appears, whose button pays the respect and returns to the hub.
 */
#include "Game/ui/clan/TClanDefence.h"

#include <fmt/format.h>

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"
#include "Game/ui/clan/TMan.h"
#include "Game/views/clan/VClan.h"
#include "Main.h"

namespace game {
namespace {

constexpr int kRespect = 15;

// In the strip's coordinates.
constexpr Rect kCity{0, 140, 10697, 458};
constexpr Point kEmblemPlace{25, 275};
constexpr double kEmblemScale = 1.4;
// The length of this list is also the goal: twelve men, so the counter starts at "0/12". A man
// added here is counted without further change.
constexpr Point kMen[] = {{515, 420},  {1660, 420}, {2415, 420}, {3040, 420}, {3905, 420}, {4845, 385},
                          {5470, 405}, {6250, 405}, {6565, 415}, {7775, 385}, {8690, 425}, {9970, 410}};

// A street that has run out at one end comes in again from the other.
struct Wrap {
    double beyond, to;
};
// Past -10800 the 10697 wide strip has left on the left side, and it comes back at 1200 from the
// right. Backwards, past 2000, it jumps to -10500, where its last 197 pixels show at the left
// edge. Each target lies within the other's limit, so one wrap does not set off the other.
constexpr Wrap kForwardWrap{-10800, 1200}, kReverseWrap{2000, -10500};

// Shares of the stage's height, since the background with its road is stretched.
constexpr double kRoadTop = 538.0 / kDesignHeight, kMiddleOfRoad = 0.85;
constexpr double kCarAboveMiddle = 90, kArrowMargin = 72, kCounterY = 58;
constexpr Rect kCount{72, 10, 104, 46};

constexpr Point kSheetSize{589, 365}, kPrizePlace{401, 262}, kClosePlace{390, 470};
constexpr Rect kHeading{215, 190, 570, 70}, kReward{215, 416, 570, 48};
constexpr double kSheetAlpha = 0.4, kLabelLift = -3;

double middleOfRoad() { return std::round(stage().stageHeight() * kMiddleOfRoad); }

}  // namespace

TClanCity::TClanCity() {
    // Each picture starts at the width reached so far, which joins the four end to end. The size
    // is therefore set only after the loop; set earlier, it would shift the pictures.
    for (const EmbeddedPicture& piece : {Main::city_1, Main::city_2, Main::city_3, Main::city_4})
        add<Image>({width(), 0}, piece.texture());
    setSize(kCity.width, kCity.height);
}

// Later children lie on top, so the result is added last to cover the car and the arrows. The car
// must exist before the frame handler, which turns its wheels.
TClanDefence::TClanDefence() {
    add<TVeil>(1);  // should the window grow, the hub must not come within reach
    stretchToStage(add<Image>(Main::bg_city.texture()));
    addStreet();
    addCounter();
    t_car = &add<TClanCar>({0, middleOfRoad() - kCarAboveMiddle, "clan_car"});
    t_car->setX(std::round((stage().stageWidth() - t_car->width()) / 2));
    addControls();
    sounds().switch_musik("clan_music");
    addResult();
}

void TClanDefence::addStreet() {
    // The city's bottom edge, 140 + 458 = 598 in the strip, is put on the top of the road. At the
    // design height that is 538, so the strip's y is -60.
    strip = &add<Sprite>({0, std::round(stage().stageHeight() * kRoadTop) - kCity.bottom(), "street"});
    strip->add<TClanCity>({kCity.x, kCity.y});
    strip->add<Image>({kEmblemPlace.x, kEmblemPlace.y}, getEmblem(player().clan_id)).setScale(kEmblemScale);
    // As children of the strip the men scroll along with the houses.
    for (Point place : kMen) strip->add<TMan>({place.x, place.y, "man"}, *this);
}

void TClanDefence::addCounter() {
    auto& counter = add<Sprite>({0, kCounterY, "kill_count"});
    counter.add<TPicture>("clan", "bg_kill_count");
    // The width comes from the picture, so the counter can be centred only after that is added.
    counter.setX(std::round((stage().stageWidth() - counter.width()) / 2));
    txt_kill_count = &addLabel(counter, kCount, 32, "");
    showCount();
}

void TClanDefence::addControls() {
    Node& left_arrow = addArrow("bg_arrow_left", &TClanDefence::onLeftCar);
    Node& right_arrow = addArrow("bg_arrow_right", &TClanDefence::onRightCar);
    centreAt(left_arrow, {kArrowMargin, middleOfRoad()});
    centreAt(right_arrow, {stage().stageWidth() - kArrowMargin, middleOfRoad()});
    // Keys, frames and the arrows' touches are all registered with driving, so that one release
    // ends them together.
    stage().addEventListener(Stage::KEY_DOWN, driving, [this](const Event& event) { onMove(event.key); });
    stage().addEventListener(Stage::KEY_UP, driving, [this] { onStop(); });
    stage().addEventListener(Stage::ENTER_FRAME, driving, [this] { onFrame(); });
}

Node& TClanDefence::addArrow(const std::string& picture, void (TClanDefence::*onTouch)(const Touch&)) {
    auto& arrow = add<TextToButton>("breik", picture);
    arrow.onTouch(driving, [this, onTouch](const Touch& touch) { (this->*onTouch)(touch); });
    return arrow;
}

void TClanDefence::onArrow(const Touch& touch, void (CarDrive::*press)()) {
    // A finger that slides on the arrow keeps the control pressed. Any phase other than Began and
    // Moved lets go, so a touch that is broken off does not leave the car driving.
    if (touch.phase == TouchPhase::Began)
        (drive.*press)();
    else if (touch.phase != TouchPhase::Moved)
        onStop();
}

void TClanDefence::addResult() {
    Sprite& panel = *(complete_container = &add<Sprite>());
    panel.add<TPicture>("clan", "bg_def_complete");
    centreAt(panel.add<Quad>(kSheetSize.x, kSheetSize.y, DLang::WHITE, kSheetAlpha), kDesignFrame.centre());
    addLabel(panel, kHeading, 52, DLang::ui("txt_clan_def_complete")).setColor(DLang::YELOW).setOutline();
    panel.add<Image>({kPrizePlace.x, kPrizePlace.y}, getEmblem(player().clan_id));
    addLabel(panel, kReward, 34, fmt::format("{} +{}", DLang::ui("txt_room_respect"), kRespect)).setOutline();
    auto& btn_close =
        panel.add<TextToButton>({kClosePlace.x, kClosePlace.y}, "clan", "btn_close_def", DLang::ui("txt_clan_exit"));
    btn_close.setTextFormat(DLang::FONT_FGH, 26, DLang::LABEL).setTextPosition(0, kLabelLift);
    btn_close.onClick([this] { hide(); });
    // The panel is laid out in the design frame and then stretched as a whole, so its parts keep
    // their places relative to one another.
    stretchToStage(panel);
    panel.setVisible(false);
}

void TClanDefence::onMove(const Key& key) {
    if (key.code == Key::RIGHT || key.code == 'D') drive.forward();
    if (key.code == Key::LEFT || key.code == 'A') drive.brake();
}

void TClanDefence::onFrame() {
    // Driving right moves the street left, hence the minus. The offset keeps its fraction and only
    // the drawn position is rounded; otherwise the first steps, of about 0.3 pixels, would be
    // lost.
    offset -= drive.advance();
    // The wheels use the new speed but the drift flag of the frame before, which is renewed only
    // afterwards.
    t_car->update_wheel_rotation(drive);
    drive.updateDrift();
    if (offset < kForwardWrap.beyond)
        offset = kForwardWrap.to;
    else if (offset > kReverseWrap.beyond)
        offset = kReverseWrap.to;
    // On whole pixels the signs stay sharp and the four pictures meet without a seam.
    strip->setX(std::round(offset));
}

void TClanDefence::showCount() { txt_kill_count->setText(fmt::format("{}/{}", count_kill, std::size(kMen))); }

void TClanDefence::onAddCount() {
    ++count_kill;
    showCount();
    // The test is for equality, so the ending runs once, at the twelfth man.
    if (count_kill == std::ssize(kMen)) onComplete();
}

void TClanDefence::onComplete() {
    complete_container->setVisible(true);
    // No more frames are handled from here on, so the car and the street stop at once behind the
    // result.
    driving.release();
}

// The hub stamps the cool-down, in the same write as the reward.
void TClanDefence::hide() {
    // It must be opened before the respect is added and still be open when the hub is called, or
    // the reward and the stamp would be saved apart.
    const MPlayer::Batch defence = player().batch();
    player().add_respect(kRespect);
    sounds().switch_musik("main_menu");
    GameBase::v_clan->hide_clan_deffence();
}

}  // namespace game
