// Where a text stands on a panel and how it looks: a line of a screen's table of texts.
#pragma once

#include "Game/utils/ui/TNameLine.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

struct TextSlot {
    TextToGUI& addTo(Sprite& parent, const std::string& text, const std::string& name = "") const {
        return parent.add<TextToGUI>({box.x, box.y, name}, box.width, box.height, font, size, color, align, text);
    }
    // For numbers of any length.
    TextToGUI& addShrinkingTo(Sprite& parent, const std::string& text, const std::string& name = "") const {
        TextToGUI& field = addTo(parent, text, name);
        field.setAutoSize(AutoSize::Shrink);
        return field;
    }
    // For a name of any length, which `showName` fills.
    TNameLine& addNameTo(Sprite& parent, const std::string& name = "") const {
        return parent.add<TNameLine>({box.x, box.y, name}, box.width, box.height, font, size, color, align);
    }

    Rect box;
    const char* font;
    double size;
    Color color;
    Align align = Align::Center;
};

}  // namespace game
