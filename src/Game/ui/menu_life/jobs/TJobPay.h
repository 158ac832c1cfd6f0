// What every job ends with: the pay in gold letters, and the button that takes it.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

// It is centred on its origin.
class TJobPay : public Sprite {
public:
    // The button pays, starts the jobs' cool-down and saves; `close` then has to drop the job.
    explicit TJobPay(std::function<void()> close);
};

}  // namespace game
