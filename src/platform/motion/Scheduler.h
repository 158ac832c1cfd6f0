// Runs everything that moves or waits, one fixed step at a time.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/display/Node.h"

namespace platform {

constexpr int kStepsPerSecond = 60;

// Something that is advanced in every step until it is stopped or its owner ends.
class Task {
public:
    explicit Task(const Owner& owner) : lease_(owner.lease()) {}
    virtual ~Task() = default;

    bool isRunning() const { return static_cast<bool>(lease_); }
    void stop() { lease_ = {}; }
    virtual void advance() = 0;
    // An endless motion of a scene at rest, such as breathing, whose frames may be shown less often.
    bool isIdle() const { return isIdle_; }
    void setIdle(bool isIdle) { isIdle_ = isIdle; }

private:
    Lease lease_;
    bool isIdle_ = false;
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

    // Advances every task. True if any that is not idle changed what the scene shows.
    bool step(const Node& scene);
    const std::vector<std::shared_ptr<Task>>& tasks() const { return tasks_; }
    size_t runningCount() const;

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

// The scheduler of the running runtime.
Scheduler& scheduler();

}  // namespace platform
