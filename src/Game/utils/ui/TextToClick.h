// A text that acts as a button. Its centre lies on the widget's origin.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TextToClick : public Sprite {
public:
    // Calls back when a touch that began on it ends, wherever that is.
    TextToClick(std::unique_ptr<TextToGUI> text, std::function<void()> callback);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    TextToGUI& txt;
};

}  // namespace game
