/*
 * Derives the position from a count of scheduler steps, which stands still while paused, so
 * start() resumes where stop() left off.
 */
#include "Game/utils/AnimationPath.h"

#include "platform/motion/Scheduler.h"

namespace game {

AnimationPath::AnimationPath(Node& object, std::vector<Point> points, double seconds, int progress, int repeat)
    : object_(object), path_(std::move(points)), seconds_(seconds), progress_(progress), repeat_(repeat) {
    object.setPosition(path_.at(0));
    task_ = scheduler().eachStep(*this, [this] { advance(); });
}

void AnimationPath::advance() {
    if (!object_) return release();
    if (!isPlaying_) return;
    // With seconds_ 2 and progress_ 3, half a second gives 0.25 runs and path position 0.75.
    const double runs = static_cast<double>(++steps_) / kStepsPerSecond / seconds_;
    const bool isDone = repeat_ != kEndless && runs >= repeat_ + 1;
    // A whole number of passes would wrap to 0, the path's start, hence the explicit 1 at the end.
    object_->setPosition(path_.at(isDone ? 1 : std::fmod(runs * progress_, 1)));
    if (isDone) release();
}

}  // namespace game
