/*
 * A club's tile is Locked, Cooling or Open. update() compares the player's fans with the club's
 * demand and either locks the tile or lets the timer take over; the seconds left then reach
 * onTimeClubReset(), which chooses between Cooling and Open. Each change ends in show(), the one
 * place that decides which parts are visible.
 */
#include "Game/ui/club/TClubButton.h"

#include "Game/Screen.h"

namespace game {
namespace {

// The tile leans to the right, so its name lies further right than its captions.
constexpr Rect kName{22, 0, 154, 30};
constexpr double kNameSize = 16, kPictureY = 32;
constexpr Rect kCaption{12, 260, 136, 48}, kUpperCaption{12, 264, 136, 20}, kLowerCaption{12, 284, 136, 20};
constexpr double kCaptionSize = 14, kShadowAlpha = 1, kShadowBlur = 0.3, kShadowDistance = 2;

}  // namespace

// The timer's callback uses the button and the captions, which are created only in the body, so
// the timer must not report before the constructor is done.
TClubButton::TClubButton(int club, std::function<void()> onChosen)
    : id(club),
      onChosen_(std::move(onChosen)),
      tm_club(
          *this, DConfig::getClubTime(club), [club] { return player().getTimeClub(club); },
          [this](int left) { onTimeClubReset(left); }) {
    add<TextToGUI>({kName.x, kName.y}, kName.width, kName.height, DLang::FONT_FGM, kNameSize, DLang::WHITE,
                   Align::Center, DLang::getText(numbered("txt_club_name_", id)), true)
        .setItalic();
    btn = &add<TextToButton>({0, kPictureY}, "club", numbered("btn_club_", id) + "_on");
    btn->onClick([this] { onShowClubStart(); });
    img_close = &add<TPicture>({0, kPictureY}, "club", "btn_club_close");
    // The price and the demand for fans share one field, which works because the first shows only
    // when Open and the second only when Locked. The two waiting lines split the same area, at y
    // 264 and 284.
    txt_club_on = &addCaption(kCaption, "txt_club_on", DLang::GOLD, DLang::getText(numbered("txt_club_price_", id)));
    txt_club_fan = &addCaption(kCaption, "txt_club_fan", DLang::WHITE, DLang::getText(numbered("txt_club_fan_", id)));
    txt_club_close = &addCaption(kUpperCaption, "txt_club_close", DLang::GRAY, DLang::ui("txt_club_close"));
    txt_time = &addCaption(kLowerCaption, "txt_time", DLang::YELOW, "");
    // A clock that was set back makes the wait as long as it likes.
    txt_time->setAutoSize(AutoSize::Shrink);
    // A neutral start that needs nothing from the player; the real state comes with the first
    // update().
    show(State::Locked);
}

TextToGUI& TClubButton::addCaption(const Rect& field, const std::string& name, Color color, const std::string& text) {
    TextToGUI& caption = add<TextToGUI>({field.x, field.y, name}, field.width, field.height, DLang::FONT_FGM,
                                        kCaptionSize, color, Align::Center, text);
    // The captions lie over the button, so they have to let touches through to it.
    caption.setTouchable(false);
    return caption.setItalic().setShadow(kShadowAlpha, kShadowBlur, kShadowDistance);
}

void TClubButton::update() {
    // The old countdown is stopped first. If it ran on, its next report would call show() and undo
    // a Locked state.
    tm_club.stop();
    // Reaching the demand exactly is enough: with 100 asked for, 99 fans leave the tile locked and
    // 100 pass.
    if (player().fans < DConfig::getClubFan(id))
        show(State::Locked);
    else
        onStartTm();
}

// With 90 seconds left the tile is Cooling and shows the time. At 0 or below it is Open, and the
// text just written is hidden.
void TClubButton::onTimeClubReset(int secondsLeft) {
    txt_time->setText(TimeUtils::SecToFullTimeString(secondsLeft));
    show(secondsLeft > 0 ? State::Cooling : State::Open);
}

void TClubButton::show(State state) {
    isOn = state == State::Open;
    // A cooling tile stays in view with its "_off" picture. A locked one gets that picture too,
    // but the closed picture is shown in place of the button.
    btn->setTextureUp("club", numbered("btn_club_", id) + (isOn ? "_on" : "_off"));
    btn->setVisible(state != State::Locked);
    img_close->setVisible(state == State::Locked);
    txt_club_fan->setVisible(state == State::Locked);
    txt_club_on->setVisible(isOn);
    txt_club_close->setVisible(state == State::Cooling);
    txt_time->setVisible(state == State::Cooling);
}

}  // namespace game
