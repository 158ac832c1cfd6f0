// Where a text of the studio lies and how it looks, so that the layout of a window reads as a table.
#pragma once

#include "Game/data/config/DLang.h"
#include "Game/utils/ui/TNameLine.h"
#include "platform/display/Sprite.h"

namespace game {

struct StudioText {
    enum class Weight { Medium, Heavy, Outlined };

    TextToGUI& addTo(Sprite& parent, const std::string& text) const;
    // For a name of any length, which `showName` fills.
    TNameLine& addNameTo(Sprite& parent) const;
    // The same look, that much further down.
    StudioText lowered(double distance) const;

    const char* font() const;

    Rect field;
    double size;
    Color color = DLang::WHITE;
    Weight weight = Weight::Medium;
    Align align = Align::Center;
};

}  // namespace game
