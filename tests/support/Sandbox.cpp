/*
 * Drives a runtime on fake devices, one step at a time. Each input method hands its event to the
 * runtime and then calls act, which takes a step and lets a subclass look at the result through
 * inspect. The devices and settings belong to the sandbox and outlive each runtime, so a second
 * boot finds what the first one stored. Input and steps need a runtime, so boot comes first.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <thread>

#include "Main.h"
#include "platform/app/Window.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/render/Renderer.h"

namespace kivor::test {

Sandbox::Sandbox() : assetFolder(platform::shippedFolder()), storage(folder.file("")) {
    settings.ads_rewarded_id = "video";
    settings.store_page = "https://example.org/store";
    settings.discussion_page = "https://example.org/discussion";
    settings.community_page = "https://example.org/community";
    setLogSink([this](std::string_view line) { log.emplace_back(line); });
    game::Main::registerFonts();
}

Sandbox::~Sandbox() {
    // The sink captures `this`, so it is taken away before the log goes, but after the shutdown,
    // whose lines are still kept.
    shutDown();
    setLogSink({});
}

void Sandbox::boot() {
    // Without this, the old runtime would still be alive while the new one is built on the same
    // devices.
    shutDown();
    const auto openBrowser = [this](const std::string& address) { pages.push_back(address); };
    runtime_ = std::make_unique<Runtime>(
        Devices{clock, random, storage, audio, server, ads, openBrowser, assetFolder, decodingThreads}, settings);
}

void Sandbox::shutDown() {
    if (runtime_) ads.dispose();
    runtime_.reset();
    audio.loops.clear();
}

void Sandbox::step(int count) {
    for (; count > 0; --count) {
        // The clock moves first, so the runtime's step already sees the new time.
        ++clock.steps;
        runtime_->step();
    }
}

void Sandbox::act() {
    step();
    inspect();
}

void Sandbox::stepToIdleMotion() {
    while (!runtime_->scheduler.hasShownIdleMotion()) step();
}

void Sandbox::wait(double seconds) {
    // Rounds to whole steps: at 60 a second, 0.26 seconds are 15.6 steps and become 16.
    step(toInt(std::round(seconds * kStepsPerSecond)));
    inspect();
}

// The clock stands still meanwhile, so that a slow machine changes no stamp.
void Sandbox::awaitAnswers() {
    while (server.isBusy()) {
        if (server.real) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.poll();
    }
    act();
}

void Sandbox::connect(const RealServer& real) {
    settings.server_url = real.url();
    server.real = openHttps(real.certificate());
}

void Sandbox::press(Point position) {
    runtime_->touch({TouchPhase::Began, position});
    act();
}

void Sandbox::moveTo(Point position) {
    runtime_->touch({TouchPhase::Moved, position});
    act();
}

void Sandbox::lift(Point position) {
    runtime_->touch({TouchPhase::Ended, position});
    act();
}

void Sandbox::tapAt(Point position, int times) {
    // No step lies between the touches: three taps send six touches, then take one step.
    for (; times > 0; --times)
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) runtime_->touch({phase, position});
    act();
}

void Sandbox::drag(Point from, Point to, int moves) {
    press(from);
    // From x = 0 to 100 in 4 moves, the finger passes 25, 50, 75 and 100, so it is lifted where
    // the last move left it.
    for (int move = 1; move <= moves; ++move) moveTo(from + (to - from) * (1.0 * move / moves));
    lift(to);
}

void Sandbox::keyDown(Key key) {
    runtime_->keyboard(Stage::KEY_DOWN, {.key = key});
    act();
}

void Sandbox::keyUp(Key key) {
    runtime_->keyboard(Stage::KEY_UP, {.key = key});
    act();
}

void Sandbox::type(const std::string& text) {
    runtime_->keyboard(Stage::TEXT_INPUT, {.text = text});
    act();
}

void Sandbox::resize(int width, int height) {
    stage().resize(width, height);
    act();
}

Renderer& Sandbox::renderer() {
    // Set before the window is made, since SDL picks its video driver when it starts video.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Never closed: the driver's own clean-up at exit may come first. As large as the largest screen that the benchmark
    // draws into it.
    static auto* const window = new Window("test", kLargestWidth, kLargestHeight);
    return window->renderer();
}

Pixels Sandbox::picture() { return renderer().capture(stage()); }

bool Sandbox::logged(const std::string& part) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace kivor::test
