// The clothes shop's blurred backdrop, with its sign and the salesman who nods to the music for ever.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

// Turns about its picture's bottom right corner, which is its origin.
class THeadSaler : public Sprite {
public:
    THeadSaler();

private:
    void rock(size_t step);
};

class TShopBg : public Sprite {
public:
    TShopBg();
};

}  // namespace game
