// The parts of the sound puzzle, and the cells that wait for them. A part has a kind (`id`) and a variant (`state`).
#pragma once

#include "Game/utils/ui/Furniture.h"

namespace game {

class TSound;

class TSoundCell : public Sprite {
public:
    // The variant is left to chance.
    explicit TSoundCell(int kind);

    const int id, state;
};

class TSoundItem : public Sprite {
public:
    TSoundItem(TSound& puzzle, int kind, int variant);

    bool fits(const TSoundCell& cell) const;
    // The part can no longer be moved.
    void stop();

private:
    void onDrag(const Touch& touch);
    void keepInReach();

    TSound& win;
    const int id, state;
    Owner whileLoose_;
};

}  // namespace game
