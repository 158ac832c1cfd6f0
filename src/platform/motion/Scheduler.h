// Runs everything that moves or waits, one fixed step at a time.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/display/Node.h"

namespace platform {

constexpr int kStepsPerSecond = 60;
// Idle motion changes the scene in one step of so many: fifteen times a second, which shows each other frame of a
// clip of thirty a second.
constexpr int kIdleStride = 4;

// Something that is advanced in every step until it is stopped or its owner ends.
class Task {
public:
    explicit Task(const Owner& owner) : lease_(owner.lease()) {}
    virtual ~Task() = default;

    bool isRunning() const { return static_cast<bool>(lease_); }
    void stop() { lease_ = {}; }
    virtual void advance() = 0;
    // An endless motion of a scene at rest, such as breathing, which needs to be shown less often than motion that
    // the player follows. The scheduler advances it in one step of `kIdleStride`, by every step since, so that it
    // keeps its curve and period and all idle motion changes the scene in the same steps.
    bool isIdle() const { return isIdle_; }
    // A motion that is no longer idle goes on from where it shows, as a clip that jumps to a frame.
    void setIdle(bool isIdle) {
        isIdle_ = isIdle;
        if (!isIdle) owedSteps_ = 0;
    }

private:
    friend class Scheduler;

    Lease lease_;
    bool isIdle_ = false;
    int owedSteps_ = 0;
};

class Scheduler {
public:
    // A task's first step is the next one that begins.
    void add(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }
    std::shared_ptr<Task> eachStep(const Owner& owner, std::function<void()> callback);
    // Calls back after every `delayMs`, `count` times in all, or without end for 0.
    std::shared_ptr<Task> every(const Owner& owner, double delayMs, int count, std::function<void()> callback);
    std::shared_ptr<Task> after(const Owner& owner, double delayMs, std::function<void()> callback) {
        return every(owner, delayMs, 1, std::move(callback));
    }

    // Advances every task, but idle ones only in one step of `kIdleStride`.
    void step();
    // Whether the last step advanced idle motion.
    bool hasShownIdleMotion() const { return steps_ % kIdleStride == 0; }
    const std::vector<std::shared_ptr<Task>>& tasks() const { return tasks_; }
    size_t runningCount() const;

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    int64_t steps_ = 0;
};

// The scheduler of the running runtime.
Scheduler& scheduler();

}  // namespace platform
