// A repeating callback. It ends with its owner, and with itself.
#pragma once

#include "Game/Game.h"
#include "platform/motion/Scheduler.h"

namespace game {

class UTimer {
public:
    // A repeat count of 0 is endless.
    UTimer(const Owner& owner, std::function<void()> callback, double delayMs, int repeatCount = 0)
        : owner_(owner), callback_(std::move(callback)), delayMs_(delayMs), repeatCount_(repeatCount) {}
    UTimer(const UTimer&) = delete;
    ~UTimer();

    // The first call comes one delay from now. A timer that was started earlier ticks on beside the new one.
    void start();
    // Stops the timer of the last start, if it runs.
    void stop();
    void restart();

private:
    const Owner& owner_;
    std::function<void()> callback_;
    double delayMs_;
    int repeatCount_;
    std::vector<std::shared_ptr<Task>> started_;
};

}  // namespace game
