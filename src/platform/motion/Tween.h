// Moves a node's properties over time:  tween(node, 0.3).to(Prop::X, 400).delay(0.1).onComplete(*this, ...);
#pragma once

#include "platform/display/Node.h"
#include "platform/motion/Scheduler.h"

namespace platform {

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, FilterAlpha };

// A tween belongs to its node. It takes each property that it names from any older tween of that node, at once; a
// tween that has lost them all ends without completing.
class Tween : public Task {
public:
    static constexpr int kEndless = -1;

    Tween(Node& target, double seconds) : Task(target), target_(target), seconds_(seconds) {}

    // Runs from whatever value the property has when the delay is over.
    Tween& to(Prop prop, double value);
    // Sets the value at once and runs to the one that the property had.
    Tween& from(Prop prop, double value);
    Tween& delay(double seconds);
    // In place of the default curve, an exponential ease-out.
    Tween& linear();
    // Further legs after the first.
    Tween& repeat(int count);
    // Every second leg runs backwards.
    Tween& yoyo();
    Tween& onComplete(const Owner& owner, std::function<void()> callback);
    // Marks an endless motion of a scene at rest, which may be shown at a lower rate.
    Tween& idle();

    void advance() override;
    // Stops every tween of the node where it is.
    static void stopAll(const Node& target);

private:
    struct Channel {
        Prop prop;
        std::optional<double> start;
        double end;
    };

    static void forEachOf(const Node& target, const std::function<void(Tween&)>& visit);
    void apply(double share);

    Node& target_;
    std::vector<Channel> channels_;
    double seconds_, delay_ = 0;
    int repeat_ = 0;
    int64_t steps_ = 0;
    bool isLinear_ = false, isYoyo_ = false;
    Lease completionLease_;
    std::function<void()> completion_;
};

// The result is for setting the tween up right away; it is not to be kept.
Tween& tween(Node& target, double seconds);

}  // namespace platform
