/*
 * Sets a glowing title on the ribbon picture and tilts it by five degrees about its own middle.
 */
#include "Game/ui/menu_life/TWorkName.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr double kTitleWidth = 235, kTitleHeight = 37, kTitleSize = 29, kTitleDegrees = -5;

}  // namespace

TWorkName::TWorkName(const std::string& title) {
    const Point centre = add<TPicture>("menu_work", "bg_name").bounds().centre();
    txt_name = &add<TextToGUI>({centre.x, centre.y}, kTitleWidth, kTitleHeight, DLang::FONT_FGH, kTitleSize,
                               DLang::WHITE, Align::Center, title);
    // The field is placed at the ribbon's centre, and the pivot in its middle keeps the text there
    // when it turns.
    txt_name->setGlow(DLang::PURPLE, 2, 1).centrePivot();
    txt_name->setRotation(LMath::getRadianToGradus(kTitleDegrees));
}

}  // namespace game
