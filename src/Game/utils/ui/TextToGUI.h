// A styled text. It carries one filter at most: a later glow, shadow or outline replaces the earlier one.
#pragma once

#include "Game/Game.h"
#include "platform/display/TextField.h"

namespace game {

class TextToGUI : public TextField {
public:
    // The text stands in the middle of the field's height.
    TextToGUI(double width, double height, const std::string& font, double size, Color color, Align align,
              std::string text, bool bold = false);

    TextToGUI& setColor(Color color);
    TextToGUI& setItalic();
    TextToGUI& alignTop();
    TextToGUI& setGlow(Color color, double alpha = 1, double blur = 1);
    TextToGUI& setShadow(double alpha = 1.5, double blur = 0.4, double distance = 4, Color color = 0);
    // The comic look of headings: a hard ink edge, heavier to the lower right, in proportion to the letters.
    TextToGUI& setOutline();
};

}  // namespace game
