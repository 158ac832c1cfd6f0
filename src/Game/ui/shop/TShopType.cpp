/*
 * Puts a picture button and a centred caption together as one tile, with the caption starting at
 * the button's lower edge.
 */
#include "Game/ui/shop/TShopType.h"

#include "Game/Screen.h"

namespace game {
namespace {
constexpr double kCaptionWidth = 164, kCaptionSize = 16;
}

TShopType::TShopType(const std::string& atlas, const std::string& texture_name, const std::string& type,
                     std::function<void()> onClick) {
    TextToButton& button = add<TextToButton>(atlas, texture_name);
    button.setTextureDown(atlas, texture_name + "_down").onClick(std::move(onClick));
    // Moves the button left by half its width, so that the tile's x is the picture's middle, as
    // columnX() in the shop panel expects.
    button.setX(-button.width() / 2);
    add<TextToGUI>({-kCaptionWidth / 2, button.height()}, kCaptionWidth, kCaptionSize, DLang::FONT_FGM, kCaptionSize,
                   DLang::WHITE, Align::Center, type)
        .setAutoSize(AutoSize::Vertical);
}

}  // namespace game
