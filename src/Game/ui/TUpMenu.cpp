/*
 * Builds the top bar and keeps its totals in step with the player. Each counter pairs a total on
 * the panel with a floating label on the bar itself, which is why hiding the panel leaves the
 * floats visible. `addCounter` makes the pair and `follow` ties it to an event. `init` must run
 * before `show` or `hide`, since they use the panel that it creates.
 */
#include "Game/ui/TUpMenu.h"

#include "Game/Screen.h"
#include "Game/ui/tutorial/TTutorialBg.h"
#include "Game/views/donate/VDonate.h"

namespace game {
namespace {

// Each counter has a section of the bar, with its icon on the left.
constexpr double kMoneyX = 24, kRespectX = 198, kFanX = 368, kSectionWidth = 172, kBarHeight = 48;
// Measured from the left edge of a section: the money total starts at 24 + 42 = 66.
constexpr Rect kTotalBox{42, 6, 104, 30};
constexpr double kTotalSize = 22, kChangeSize = 26;
constexpr double kFloatFromY = 32, kFloatToY = 65, kFloatSeconds = 3, kChangeHeight = 44;

// The tutorial waits for a microphone, so the money for it must not go on fans meanwhile.
class FanSpot : public Quad {
public:
    using Quad::Quad;

protected:
    // A null hit closes the spot without removing it, so it works again once no tutorial is shown.
    Node* hitTest(Point local) override { return TTutorialBg::isAnyShown() ? nullptr : Quad::hitTest(local); }
};

template <class Spot>
void addSpot(Sprite& bar, At place, std::function<void()> open) {
    Spot& spot = bar.add<Spot>(std::move(place), kSectionWidth, kBarHeight, DLang::BLACK, 0);
    spot.setHandCursor(true);
    spot.onTouchEndedOn(spot, std::move(open));
}

void floatAway(TextToGUI& label, const std::string& text) {
    label.setText(text);
    label.setVisible(true);
    // Place and alpha are set anew because the last float left the label lower down and
    // transparent.
    label.setY(kFloatFromY);
    label.setAlpha(1);
    tween(label, kFloatSeconds).to(Prop::Y, kFloatToY).to(Prop::Alpha, 0).linear();
}

}  // namespace

void TUpMenu::init() {
    panel_container = &add<Sprite>();
    setFrame(panel_container->add<TPicture>("menu_bg", "bg_up_panel").bounds());

    const Counter money = addCounter(player().money, kMoneyX, DLang::GOLD, "txt_money");
    const Counter respect = addCounter(player().respects, kRespectX, DLang::WHITE, "txt_respect");
    const Counter fans = addCounter(player().fans, kFanX, DLang::WHITE, "txt_fan");
    follow(MPlayer::UPDATE_MONEY_ADD, money, "+");
    follow(MPlayer::UPDATE_MONEY_REMOVE, money, "-");
    follow(MPlayer::UPDATE_RESPECT_ADD, respect, "+");
    follow(MPlayer::UPDATE_FAN_ADD, fans, "+");
    txt_money_remove = &money.txt_change;
    txt_respect_add = &respect.txt_change;
    txt_fanat_add = &fans.txt_change;

    // The window is looked up at the touch, so it need not exist yet when the bar is built.
    addSpot<Quad>(*panel_container, {kMoneyX, 0, "btn_donate"}, [] { GameBase::v_donate->t_donate->show(); });
    addSpot<FanSpot>(*panel_container, {kFanX, 0, "btn_fanat"}, [] { GameBase::v_donate->t_fanat->show(); });

    onResize(*this, [this] { setX((stage().stageWidth() - width()) / 2); });
    hide();
}

// The counter keeps a reference to `total`, not its value, so the argument must be a field that
// outlives the listeners; a temporary would leave them reading a dead number.
TUpMenu::Counter TUpMenu::addCounter(const double& total, double x, Color color, const std::string& name) {
    auto& txt_total =
        panel_container->add<TextToGUI>({x + kTotalBox.x, kTotalBox.y, name}, kTotalBox.width, kTotalBox.height,
                                        DLang::FONT_FGH, kTotalSize, color, Align::Center, numberText(total));
    auto& txt_change = add<TextToGUI>({txt_total.x(), kFloatFromY, name + "_change"}, kTotalBox.width, kChangeHeight,
                                      DLang::FONT_FGH, kChangeSize, DLang::YELOW, Align::Center, "");
    txt_total.setAutoSize(AutoSize::Shrink);
    txt_change.setOutline().setAutoSize(AutoSize::Shrink);
    // From y 32 the label overlaps the lower part of the spots, which are 48 high, and must not
    // take their touches.
    txt_change.setTouchable(false);
    txt_change.setVisible(false);
    return {total, txt_total, txt_change};
}

void TUpMenu::follow(std::string_view event, const Counter& counter, const std::string& sign) {
    player().addEventListener(event, *this, [counter, sign](const Event& change) {
        // The total is read from the player at this moment, so the player has to change it before
        // raising the event. The floating amount comes from the event instead: 50 with the sign
        // "+" shows as "+50".
        counter.txt_total.setText(numberText(counter.total));
        floatAway(counter.txt_change, sign + std::to_string(toInt(change.data)));
    });
}

}  // namespace game
