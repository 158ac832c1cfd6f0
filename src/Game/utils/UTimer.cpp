/*
 * Keeps the scheduler tasks of successive starts, so that the destructor can stop earlier ones
 * that stop() doesn't reach.
 */
#include "Game/utils/UTimer.h"

namespace game {

UTimer::~UTimer() {
    for (const auto& timer : started_) timer->stop();
}

void UTimer::start() {
    // Finished tasks are dropped here, so repeated restarts don't make the list grow.
    std::erase_if(started_, [](const auto& timer) { return !timer->isRunning(); });
    started_.push_back(scheduler().every(owner_, delayMs_, repeatCount_, callback_));
}

void UTimer::stop() {
    if (!started_.empty()) started_.back()->stop();
}

void UTimer::restart() {
    stop();
    start();
}

}  // namespace game
