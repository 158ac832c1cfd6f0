// The real executable at rest: its memory once everything is loaded, and its share of a core on a still screen.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "bench/Memory.h"
#include "platform/app/Window.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kRest = 10s;

pid_t spawnGame(const ScratchFolder& home) {
    const std::string game = platform::shippedFolder() + "/../kivor";
    setenv("XDG_DATA_HOME", home.file("").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const pid_t process = fork();
    if (process != 0) return process;
    close(STDOUT_FILENO);
    execl(game.c_str(), game.c_str(), nullptr);
    _exit(1);
}

double cpuSeconds(pid_t process) {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A new player's game comes to rest at the registration window.
void ProcessAtRest(benchmark::State& state) {
    const ScratchFolder home;
    const pid_t game = spawnGame(home);
    std::this_thread::sleep_for(kRest);
    if (!std::filesystem::exists(home.file("kivor/sst.vemt"))) state.SkipWithError("the game did not start");
    const double before = cpuSeconds(game);
    while (state.KeepRunning()) std::this_thread::sleep_for(kRest);
    state.counters = {{"percent_of_a_core", 100 * (cpuSeconds(game) - before) / kRest.count()},
                      {"resident_mb", megabytesOf(game, "VmRSS")},
                      {"peak_mb", megabytesOf(game, "VmHWM")}};
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
}
BENCHMARK(ProcessAtRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kivor::test
