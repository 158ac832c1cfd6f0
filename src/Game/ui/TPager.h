// A counter such as "2/16" between a previous and a next button. Its origin is its middle.
#pragma once

#include <optional>

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TPager : public Sprite {
public:
    // The arrows call these; the owner decides what a step does. The counter is named `counter`.
    TPager(std::function<void()> onPrev, std::function<void()> onNext, const std::string& counter = "");

    void show(int number, int count);
    // The number one step away, or nothing at either end. From a number outside, as a damaged save may hold, a step
    // leads back in.
    std::optional<int> stepped(int step) const;
    int number() const { return number_; }
    int count() const { return count_; }

private:
    void addArrow(const char* picture, std::function<void()> onClick, int side);

    int number_ = 1, count_ = 1;
    TextToGUI& counter_;
};

}  // namespace game
