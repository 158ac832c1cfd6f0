// The title picture that shows while the game loads, with the percent loaded and the version.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TPreloaderAsset : public Sprite {
public:
    TPreloaderAsset();

    void update(double ratio);
    // Hides the percent; the picture stays.
    void hide() { txt_percent->setVisible(false); }
    // Stops following the stage's size.
    void clear() { layout_.release(); }

private:
    TextToGUI* txt_percent;
    Owner layout_;
};

}  // namespace game
