// What the studio's three windows have in common: a panel over a veil of its own.
#pragma once

#include "Game/utils/ui/Furniture.h"

namespace game {

class TStudioWindow : public Sprite {
public:
    void hide() { setVisible(false); }

    TPanel& panel;

protected:
    // The frame, which leaves headroom above the panel, is centred on the stage and then shifted.
    struct Placement {
        Rect frame;
        Point shift;
    };

    // The window starts hidden.
    explicit TStudioWindow(const Placement& placement);
};

}  // namespace game
