#include "Game/ui/TSaveNotice.h"

#include "Game/Screen.h"

namespace game {
namespace {

// The picture takes the plate's left end, and the shadow its lower edge.
constexpr double kArtWidth = 150, kShadow = 10, kMargin = 12, kFromBottom = 12, kTextSize = 19;

}  // namespace

TSaveNotice::TSaveNotice(MPlayer& player) {
    setName("save_notice");
    const Rect plate = add<TPicture>("menu_bg", "bg_save_failing").bounds();
    const Rect field =
        Rect::between(plate.x + kArtWidth, plate.y, plate.right(), plate.bottom() - kShadow).grown(-kMargin);
    add<TextToGUI>({field.x, field.y}, field.width, field.height, DLang::FONT_FGH, kTextSize, DLang::WHITE,
                   Align::Center, DLang::getText("txt_save_failing"))
        .setGlow(DLang::INK, 4, 1);
    // It lies over whatever screen is open, which goes on playing beneath it.
    setTouchable(false);
    setVisible(player.isSaveFailing());
    player.addEventListener(MPlayer::SAVE_FAILING, *this, [this](const Event& event) { setVisible(event.data != 0); });
    onResize(*this, [this] { layOut(); });
}

void TSaveNotice::layOut() {
    const double scale = designScale();
    setScale(scale);
    const Rect box = bounds();
    setPosition(x() + (stage().stageWidth() - box.width) / 2 - box.x,
                y() + stage().stageHeight() - kFromBottom * scale - box.bottom());
}

}  // namespace game
