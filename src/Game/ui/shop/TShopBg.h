// The clothes shop's blurred backdrop, with its sign and the salesman who nods to the music for ever.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

// Turns about its picture's bottom right corner, which is its origin.
class THeadSaler : public Sprite {
public:
    THeadSaler();

    // The steps of the endless nod after the first; each starts the next when it ends.
    void onDown() { rock(kDown); }
    void onDownAnimation() { rock(kDownAnimation); }
    void onUp() { rock(kUp); }
    void onUpAnimation() { rock(kUpAnimation); }

private:
    enum Step : size_t { kFirst, kDown, kDownAnimation, kUp, kUpAnimation };
    void rock(size_t step);
};

class TShopBg : public Sprite {
public:
    TShopBg();
};

}  // namespace game
