/*
 * Turns a StudioText record into a real text field on a parent sprite, for fixed texts and for
 * names alike, with the outline applied in one shared step.
 */
#include "Game/ui/studio/StudioText.h"

namespace game {

namespace {

template <class Text>
Text& styled(Text& text, StudioText::Weight weight) {
    if (weight == StudioText::Weight::Outlined) text.setOutline();
    return text;
}

}  // namespace

TextToGUI& StudioText::addTo(Sprite& parent, const std::string& text) const {
    return styled(
        parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, font(), size, color, align, text), weight);
}

TNameLine& StudioText::addNameTo(Sprite& parent) const {
    return styled(parent.add<TNameLine>({field.x, field.y}, field.width, field.height, font(), size, color, align),
                  weight);
}

// Outlined uses the same font as Heavy; the outline itself comes from styled().
const char* StudioText::font() const { return weight == Weight::Medium ? DLang::FONT_FGM : DLang::FONT_FGH; }

// Works on a copy, so a constexpr look can serve as the template for a whole column of rows.
StudioText StudioText::lowered(double distance) const {
    StudioText moved = *this;
    moved.field.y += distance;
    return moved;
}

}  // namespace game
