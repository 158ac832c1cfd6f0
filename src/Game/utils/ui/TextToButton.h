// A button made of an atlas's picture, with a label and one callback.
#pragma once

#include "Game/Game.h"
#include "platform/display/Button.h"

namespace game {

class TextToButton : public Button {
public:
    // The label is only stored; it shows with setTextFormat.
    TextToButton(const std::string& atlas, const std::string& up, std::string label = "");

    TextToButton& setTextureUp(const std::string& atlas, const std::string& name);
    TextToButton& setTextureDown(const std::string& atlas, const std::string& name);
    TextToButton& setText(std::string label);
    TextToButton& setTextFormat(const std::string& font, double size, Color color, Align align = Align::Center,
                                bool bold = false, bool italic = false);
    // These two act on the label that setTextFormat has shown.
    TextToButton& setTextPosition(double x = 0, double y = 0);
    TextToButton& setTextGlow(Color color, double alpha = 1, double blur = 1);
    // In place of an earlier callback. It belongs to the button, so it may use whatever outlives the button.
    TextToButton& onClick(std::function<void()> callback);

private:
    std::string text_;
};

}  // namespace game
