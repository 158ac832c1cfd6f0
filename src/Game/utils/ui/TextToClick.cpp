/*
 * Shrinks a text while it is pressed and calls back on release; the text is shifted by half its
 * size, so the scaling runs about its centre.
 */
#include "Game/utils/ui/TextToClick.h"

namespace game {
namespace {
constexpr double kPressedScale = 0.9;
}

TextToClick::TextToClick(std::unique_ptr<TextToGUI> text, std::function<void()> callback) : txt(*text) {
    append(std::move(text));
    txt.setPosition(-txt.width() / 2, -txt.height() / 2);
    setHandCursor(true);
    onTouch(*this, [this, callback = std::move(callback)](const Touch& touch) {
        // A move leaves the scale alone, so the text stays small under a sliding finger.
        if (touch.phase != TouchPhase::Moved) setScale(touch.phase == TouchPhase::Began ? kPressedScale : 1);
        if (touch.phase == TouchPhase::Ended) callback();
    });
}

}  // namespace game
