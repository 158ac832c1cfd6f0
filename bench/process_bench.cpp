// The real executable at rest: its memory once everything is loaded, and its share of a core on a still screen; and
// the share of a core that each screen that players idle on takes at rest in a real window.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "bench/Memory.h"
#include "platform/app/Window.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kRest = 10s;
constexpr int kIdleSeconds = 6;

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

// An X server for the screens at rest: the one that DISPLAY names, or one of its own for as long as it lives.
class XServer {
public:
    XServer() : display_(getenv("DISPLAY") ? getenv("DISPLAY") : "") {
        std::array<int, 2> pipe{};
        if (!display_.empty() || ::pipe(pipe.data()) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2000x1200x24", "-nolisten", "tcp",
                   nullptr);
            _exit(1);
        }
        close(pipe[1]);
        std::string number;
        for (char c = 0; read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
        close(pipe[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    XServer(const XServer&) = delete;
    ~XServer() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t server_ = 0;
};

// What kivor-idle printed: the share of a core, in per cent, or nothing if it failed.
std::optional<double> shareAtRest(const std::string& display, const char* tour, const char* stop, int width,
                                  int height) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        close(pipe[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string idle = platform::shippedFolder() + "/../kivor-idle";
        const std::string w = std::to_string(width), h = std::to_string(height), seconds = std::to_string(kIdleSeconds);
        execl(idle.c_str(), idle.c_str(), tour, stop, w.c_str(), h.c_str(), seconds.c_str(), nullptr);
        _exit(1);
    }
    close(pipe[1]);
    std::string printed;
    for (char c = 0; read(pipe[0], &c, 1) == 1;) printed += c;
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty()) return {};
    return std::stod(printed);
}

// The screens that players idle on, at rest in a real window under X, each as the game's loop shows it; the last
// two are still.
void ScreensAtRest(benchmark::State& state) {
    static constexpr std::array<std::pair<const char*, const char*>, 10> kScreens = {
        {{"Menu", "menu"},
         {"Menu", "menu_career"},
         {"Menu", "menu_contracts_and_top_bar"},
         {"Room", "room_wall_1"},
         {"Gym", "gym"},
         {"Settings", "settings"},
         {"Settings", "face_editor"},
         {"Shop", "shop"},
         {"Life", "life"},
         {"Gym", "gym_levels"}}};
    const XServer server;
    if (server.display().empty()) return state.SkipWithError("no X server: set DISPLAY or install Xvfb");
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    while (state.KeepRunning())
        for (const auto& [tour, stop] : kScreens) {
            const std::optional<double> share = shareAtRest(server.display(), tour, stop, width, height);
            if (!share) return state.SkipWithError(("kivor-idle failed at " + std::string(stop)).c_str());
            state.counters[std::string(stop) + ":percent_of_a_core"] = *share;
        }
}
BENCHMARK(ScreensAtRest)
    ->Args({1000, 730})
    ->Args({1920, 1080})
    ->ArgNames({"width", "height"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kivor::test
