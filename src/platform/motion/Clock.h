// Time and chance, handed in so that tests can hold both.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Whole milliseconds since the Unix epoch; the player may set this clock.
    virtual double wallMs() const = 0;
    // Milliseconds since some moment; it never jumps.
    virtual double steadyMs() const = 0;
};

class SystemClock : public Clock {
public:
    double wallMs() const override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    double steadyMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// The SplitMix64 generator: the same seed gives the same numbers on every system.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    virtual ~Random() = default;

    // Uniform in [0, 1).
    virtual double next() {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

private:
    uint64_t state_;
};

}  // namespace platform
