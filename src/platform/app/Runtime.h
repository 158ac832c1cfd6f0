// The world that the game runs in: the devices that were handed in, the stage, and one step of the loop.
#pragma once

#include "platform/ads/Ads.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/motion/Clock.h"
#include "platform/motion/Scheduler.h"
#include "platform/net/Http.h"
#include "platform/storage/Storage.h"

namespace platform {

struct Devices {
    Clock& clock;
    Random& random;
    Storage& storage;
    Audio& audio;
    Http& http;
    Ads& ads;
    std::function<void(const std::string&)> openBrowser;
    std::string assetFolder;
    // With none, loading takes one step and a picture is decoded only when it is first drawn.
    unsigned decodingThreads = 0;
};

// There is one at a time. It raises the application's lifecycle events.
class Runtime : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate", DEACTIVATE = "deactivate", EXITING = "exiting";

    Runtime(Devices devices, Settings settings);
    ~Runtime() override;

    // Input waits for the next step. Of the moves that come between two steps, only one is delivered.
    void touch(const Touch& touch);
    void wheel(Point position, double notches);
    // One of the stage's key or text events.
    void keyboard(std::string_view type, Event event);
    void setActive(bool isActive);

    // A sixtieth of a second: timers and tweens, the frame event, answers, input, and the end of dropped nodes.
    void step();

    // Opens an http or https page in the system's browser; anything else is only logged.
    void openPage(const std::string& address) const;
    // Sixteen hex digits that stand for this installation, made on first use.
    std::string deviceId() const;

    const Devices devices;
    const Settings settings;
    Scheduler scheduler;
    Stage stage;

private:
    std::vector<std::function<void()>> input_;
    std::optional<size_t> queuedMove_;
    bool isActive_ = true;
};

Runtime& runtime();

}  // namespace platform
