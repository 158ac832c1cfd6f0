// The car that the finger scrubs: first the dirt comes off and leaves foam, then the foam comes off.
#pragma once

#include "Game/utils/ui/Furniture.h"

namespace game {

class TWaterCar;

class TCarVantos : public Sprite {
public:
    explicit TCarVantos(TWaterCar& job);

private:
    void onDrag(const Touch& touch);
    void finishLayer();

    TWaterCar& win;
    TPicture brush_;
    Ref<TPicture> foam_;
    RenderTexture* canvas_;  // carries the layer that is being scrubbed
    double count_alpha = 1, count_progress = 0;
    int count_step = 0;
};

}  // namespace game
