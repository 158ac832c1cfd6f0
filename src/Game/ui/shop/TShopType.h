// A category tile of the clothes shop: a picture button with a caption under it.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

// Its origin is the middle of the picture's top edge.
class TShopType : public Sprite {
public:
    TShopType(const std::string& atlas, const std::string& texture_name, const std::string& type,
              std::function<void()> onClick);
};

}  // namespace game
