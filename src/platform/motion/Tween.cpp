/*
 * Runs node properties towards their ends as tasks of the scheduler. Setting up a channel first
 * takes the property from other running tweens of the same node, so no two write it. Each step
 * turns the steps counted so far into a leg and a share of it, and writes every channel from that
 * share. The last step writes the final values, stops the tween and then calls the completion.
 */
#include "platform/motion/Tween.h"

namespace platform {
namespace {

// Sums such as 0.3 + 0.4 s must end on their step, not on the one after.
constexpr double kTolerance = 1e-9;

double read(const Node& node, Prop prop) {
    switch (prop) {
        case Prop::X: return node.x();
        case Prop::Y: return node.y();
        case Prop::ScaleX: return node.scaleX();
        case Prop::ScaleY: return node.scaleY();
        case Prop::Rotation: return node.rotation();
        case Prop::Alpha: return node.alpha();
        case Prop::FilterAlpha: break;
    }
    return node.filter().value_or(Filter{}).alpha;
}

// A node without a filter stays without one: writing FilterAlpha never creates it.
void write(Node& node, Prop prop, double value) {
    switch (prop) {
        case Prop::X: return node.setX(value);
        case Prop::Y: return node.setY(value);
        case Prop::ScaleX: return node.setScaleX(value);
        case Prop::ScaleY: return node.setScaleY(value);
        case Prop::Rotation: return node.setRotation(value);
        case Prop::Alpha: return node.setAlpha(value);
        case Prop::FilterAlpha: break;
    }
    std::optional<Filter> filter = node.filter();
    if (filter) filter->alpha = value;
    node.setFilter(filter);
}

// The divisor makes the curve end at exactly 1, since 1 - 2^-10 alone falls short. Half the time
// covers about 97% of the way.
double easeOut(double share) { return (1 - std::exp2(-10 * share)) / (1 - std::exp2(-10)); }

}  // namespace

Tween& tween(Node& target, double seconds) {
    const auto created = std::make_shared<Tween>(target, seconds);
    scheduler().add(created);
    return *created;
}

void Tween::forEachOf(const Node& target, const std::function<void(Tween&)>& visit) {
    for (const auto& task : scheduler().tasks()) {
        // Stopped tasks stay in the list until the step ends, so they are passed over here.
        auto* other = task->isRunning() ? dynamic_cast<Tween*>(task.get()) : nullptr;
        if (other && &other->target_ == &target) visit(*other);
    }
}

Tween& Tween::idle() {
    setIdle(true);
    return *this;
}

void Tween::stopAll(const Node& target) {
    forEachOf(target, [](Tween& other) { other.stop(); });
}

Tween& Tween::to(Prop prop, double value) {
    forEachOf(target_, [&](Tween& other) {
        const size_t lost =
            std::erase_if(other.channels_, [&](const Channel& channel) { return channel.prop == prop; });
        // This tween is visited too: naming a property twice replaces the earlier channel, and
        // must not stop the tween although it may be empty for a moment.
        if (lost > 0 && other.channels_.empty() && &other != this) other.stop();
    });
    channels_.push_back({prop, {}, value});
    return *this;
}

Tween& Tween::from(Prop prop, double value) {
    // The current value is read as the end before the new one is written, which shows at once,
    // even during a delay.
    to(prop, read(target_, prop)).channels_.back().start = value;
    write(target_, prop, value);
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::linear() {
    isLinear_ = true;
    return *this;
}

Tween& Tween::repeat(int count) {
    repeat_ = count;
    return *this;
}

Tween& Tween::yoyo() {
    isYoyo_ = true;
    return *this;
}

Tween& Tween::onComplete(const Owner& owner, std::function<void()> callback) {
    completionLease_ = owner.lease();
    completion_ = std::move(callback);
    return *this;
}

void Tween::advance() {
    const double elapsed = static_cast<double>(++steps_) / kStepsPerSecond - delay_;
    if (elapsed < kTolerance) return;
    const double legs = elapsed / std::max(seconds_, kTolerance);
    // Without the check for kEndless, -1 + 1 would make an endless tween done at once.
    const bool isDone = repeat_ != kEndless && legs + kTolerance >= repeat_ + 1;
    // With 0.3 s, one repeat and yoyo, step 24 is 0.4 s, or 1.33 legs: leg 1, share 0.33, which
    // runs backwards as 0.67. The done case pins the last leg to share 1, so this tween ends where
    // it started.
    const double leg = isDone ? repeat_ : std::floor(legs), share = isDone ? 1 : legs - leg;
    apply(isYoyo_ && std::fmod(leg, 2) == 1 ? 1 - share : share);
    if (!isDone) return;
    stop();
    if (completionLease_) completion_();
}

void Tween::apply(double share) {
    for (Channel& channel : channels_) {
        // The start is read on the first write, after the delay, so changes made meanwhile count.
        if (!channel.start) channel.start = read(target_, channel.prop);
        write(target_, channel.prop, std::lerp(*channel.start, channel.end, isLinear_ ? share : easeOut(share)));
    }
}

}  // namespace platform
