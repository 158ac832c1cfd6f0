/*
 * Advances tasks in fixed steps and builds timers as tasks that count those steps. Each step
 * visits the tasks in the order they were added, saves up steps for idle ones until their turn,
 * and removes stopped tasks only at the end, so that indexes hold while callbacks run.
 */
#include "platform/motion/Scheduler.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

class Timer : public Task {
public:
    Timer(const Owner& owner, double delayMs, int count, std::function<void()> callback)
        : Task(owner), delayMs_(delayMs), count_(count), callback_(std::move(callback)) {}

    // Counting steps and ticks, rather than adding up times, keeps a timer from drifting.
    void advance() override {
        // A delay of 25 ms needs 1.5, 3 and 4.5 steps, so it ticks in steps 2, 3 and 5. A delay of
        // 0 ticks in every step.
        if (static_cast<double>(++steps_ * 1000) < static_cast<double>(ticks_ + 1) * delayMs_ * kStepsPerSecond) return;
        // Ticks count from 1, so a count of 0 never matches and the timer is endless.
        if (++ticks_ == count_) stop();
        callback_();
    }

private:
    double delayMs_;
    int64_t count_, steps_ = 0, ticks_ = 0;
    std::function<void()> callback_;
};

}  // namespace

std::shared_ptr<Task> Scheduler::eachStep(const Owner& owner, std::function<void()> callback) {
    return every(owner, 0, 0, std::move(callback));
}

std::shared_ptr<Task> Scheduler::every(const Owner& owner, double delayMs, int count, std::function<void()> callback) {
    return tasks_.emplace_back(std::make_shared<Timer>(owner, delayMs, count, std::move(callback)));
}

void Scheduler::step() {
    const bool showsIdleMotion = ++steps_ % kIdleStride == 0;
    // By index, because callbacks add tasks.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Task& task = *tasks_[i];
        if (!task.isRunning()) continue;
        if (task.isIdle() && !showsIdleMotion) {
            ++task.owedSteps_;
            continue;
        }
        // An idle task catches up here: three owed steps and the current one make four advances.
        // It may stop midway, hence the check.
        for (; task.owedSteps_ > 0 && task.isRunning(); --task.owedSteps_) task.advance();
        if (task.isRunning()) task.advance();
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->isRunning(); });
}

size_t Scheduler::runningCount() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->isRunning(); });
}

}  // namespace platform
