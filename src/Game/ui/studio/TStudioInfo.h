// The recording window's page of explanations: three notes and a table. No rule of the game reads it.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TStudioInfo : public Sprite {
public:
    TStudioInfo();

private:
    void addNotes();
    void addTable();
};

}  // namespace game
