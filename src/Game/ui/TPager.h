// A counter such as "2/16" between a previous and a next button. Its origin is its middle.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TPager : public Sprite {
public:
    // Calls back with the number that an arrow leads to, which always lies in 1 to the count: at either end the
    // arrow does nothing, and from a number outside, as a damaged save may hold, it leads back in.
    explicit TPager(std::function<void(int number)> onTurn);

    void show(int number, int count);

private:
    void addArrow(const char* picture, int step);

    std::function<void(int)> onTurn_;
    int number_ = 1, count_ = 1;
    TextToGUI& counter_;
};

}  // namespace game
