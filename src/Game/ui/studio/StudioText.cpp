#include "Game/ui/studio/StudioText.h"

namespace game {

TextToGUI& StudioText::addTo(Sprite& parent, const std::string& text) const {
    const char* font = weight == Weight::Medium ? DLang::FONT_FGM : DLang::FONT_FGH;
    auto& added = parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, font, size, color, align, text);
    if (weight == Weight::Outlined) added.setOutline();
    return added;
}

StudioText StudioText::lowered(double distance) const {
    StudioText moved = *this;
    moved.field.y += distance;
    return moved;
}

}  // namespace game
