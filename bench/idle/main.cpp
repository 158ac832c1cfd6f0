// One screen of a tour at rest in a real window, as the game's loop runs it:  kivor-idle TOUR STOP WIDTH HEIGHT SECONDS
// Prints the share of a core that the process took meanwhile, in per cent. The benchmark runs it under an X server.
#include <SDL.h>

#include <ctime>
#include <iostream>
#include <thread>

#include "platform/app/Window.h"
#include "tests/screens/Tour.h"

namespace {

using namespace kivor::test;

constexpr double kStepMs = 1000.0 / platform::kStepsPerSecond, kSettleSeconds = 2;

double cpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The window's loop, for so long: steps on time, and a frame when there is one to show.
void rest(Tour& tour, platform::Window& window, double seconds) {
    for (double due = steadyMs(), end = due + seconds * 1000; steadyMs() < end;) {
        SDL_PumpEvents();
        for (const double now = steadyMs(); due <= now; due += kStepMs) tour.step();
        window.present(platform::stage());
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - steadyMs()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 6) throw std::runtime_error("usage: kivor-idle TOUR STOP WIDTH HEIGHT SECONDS");
    const std::string stop = argv[2];
    const int width = std::stoi(argv[3]), height = std::stoi(argv[4]);
    const double seconds = std::stod(argv[5]);
    const auto found = Tour::all().find(argv[1]);
    if (found == Tour::all().end()) throw std::runtime_error(std::string("no tour ") + argv[1]);

    platform::Window window("kivor", width, height);
    const std::unique_ptr<Tour> tour = found->second();
    tour->settings.window_width = width;
    tour->settings.window_height = height;
    struct Arrived {};
    tour->shoot = [&](const std::string& name) {
        if (name != stop) return;
        rest(*tour, window, kSettleSeconds);
        const double before = cpuSeconds();
        rest(*tour, window, seconds);
        std::cout << 100 * (cpuSeconds() - before) / seconds << '\n';
        throw Arrived();
    };
    try {
        tour->walk();
    } catch (const Arrived&) {
        return 0;
    }
    throw std::runtime_error("the tour has no stop " + stop);
} catch (const std::exception& fault) {
    std::cerr << "kivor-idle: " << fault.what() << '\n';
    return 1;
}
