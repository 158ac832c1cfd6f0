// A single-line text input with a limit on its length in characters. Its letters shrink as a name's do.
#pragma once

#include "Game/Game.h"
#include "Game/utils/ui/TNameLine.h"
#include "platform/display/TextInput.h"

namespace game {

class TextInputToGUI : public TextInput {
public:
    // Where `allowed` is not empty, only its characters can be typed.
    TextInputToGUI(double width, double height, const std::string& font, double size, Align align, Color color,
                   size_t maxChars, const std::string& text = "", const std::string& allowed = "")
        : TextInput(width, height, {font, size, color, align}, maxChars) {
        restrictTo(allowed);
        shrinkTo(smallestNameSize(size));
        setText(text);
    }
};

}  // namespace game
