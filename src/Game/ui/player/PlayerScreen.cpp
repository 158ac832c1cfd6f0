/*
 * Keeps the title's looks and the right-hand placing in one spot for the player's screens.
 */
#include "Game/ui/player/PlayerScreen.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr Rect kTitle{30, 16, 440, 56};
constexpr double kTitleSize = 42, kRightMargin = 20;

}  // namespace

void addPlayerScreenTitle(Sprite& screen, const std::string& key) {
    screen
        .add<TextToGUI>({kTitle.x, kTitle.y}, kTitle.width, kTitle.height, DLang::FONT_FGH, kTitleSize, DLang::YELOW,
                        Align::Left, DLang::ui(key))
        .setOutline();
}

void keepOnRight(Node& panel) {
    onResize(panel, [&panel] {
        // A middle is wanted, hence the half width: on a stage 1000 wide, a panel of 400 is
        // centred at 780 and ends at 980.
        centreAt(panel, {stage().stageWidth() - kRightMargin - panel.width() / 2, stage().stageHeight() / 2});
    });
}

}  // namespace game
