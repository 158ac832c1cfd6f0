// The list of the albums that the player has released.
#pragma once

#include "Game/ui/studio/TStudioWindow.h"

namespace game {

struct MAlbom;

// One row of the list.
class TAlbom : public Sprite {
public:
    // A free place.
    TAlbom();
    TAlbom(int number, const MAlbom& albom);
};

class TStudioAlboms : public TStudioWindow {
public:
    TStudioAlboms();

    void show_player_alb();
    void hide_player_alb() { hide(); }

private:
    // The list's close button.
    void onHideAlb() { hide_player_alb(); }
    Sprite* rows_;
};

}  // namespace game
