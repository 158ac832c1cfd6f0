// Saving and loading, each against the bare work that it cannot do without.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "Game/data/config/DConfig.h"
#include "bench/Timing.h"
#include "tests/support/Harness.h"

namespace kivor::test {
namespace {

// Makes the save large: every garment of every kind goes into the inventory, then come ten rounds
// of a track and an album whose long Cyrillic title takes two bytes a letter in UTF-8.
void ownEverything(MPlayer& player) {
    for (const auto& [kind, records] : DConfig::garment_kinds)
        for (const DGarment& garment : *records) player.inventory.push_back({garment.id, std::string(kind)});
    for (int number = 1; number <= 10; ++number) {
        player.add_track();
        player.add_albom(numbered("Самый длинный альбом № ", number));
    }
}

// The least work that replaces a file durably: the bytes go to a draft, fsync puts them on the
// disk, and rename swaps the draft in at one stroke. The chain stops at the first step that fails,
// so after a failed write or fsync the file at path is still the old one.
bool writeBare(const std::string& path, const std::string& bytes) {
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    return write(file, bytes.data(), bytes.size()) > 0 && fsync(file) == 0 && close(file) == 0 &&
           rename(draft.c_str(), path.c_str()) == 0;
}

void SaveGame(benchmark::State& state) {
    Harness game;
    game.start();
    ownEverything(game.player());
    // This first save makes the file whose bytes are read next, so that the bare write carries as
    // much as the real one.
    game.player().save_game();
    const std::string bytes = game.storage.read(MPlayer::kSaveFile).value(), path = game.storage.path("bare");
    Timing bare, save, unchanged;
    while (state.KeepRunning()) {
        bare.take([&] { benchmark::DoNotOptimize(writeBare(path, bytes)); });
        // A save that would change nothing writes nothing, so each one measured changes the file.
        game.player().money += 1;
        save.take([&] { game.player().save_game(); });
        // Has to follow the save above directly: nothing has changed since, so this times only the
        // finding out that there is nothing to write.
        unchanged.take([&] { game.player().save_game(); });
    }
    state.counters = {{"bare_ms", bare.medianMs()},
                      {"ratio", save.medianMs() / bare.medianMs()},
                      {"unchanged_ratio", unchanged.medianMs() / bare.medianMs()}};
}
BENCHMARK(SaveGame)->Iterations(1000)->Unit(benchmark::kMillisecond);

// Mix_LoadWAV decodes to the format of the open device, so the audio must be open before this
// runs.
void decodeInTurn(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".png") Pixels::decodePng(readFile(file), file);
        if (file.extension() == ".mp3") Mix_FreeChunk(Mix_LoadWAV(file.c_str()));
    }
}

// The steps run unpaced, so the fixed pause takes no time.
void loadGame(Harness& fakes, Audio& audio) {
    const unsigned cores = std::thread::hardware_concurrency();
    Runtime runtime(
        {fakes.clock, fakes.random, fakes.storage, audio, fakes.server, fakes.ads, {}, fakes.assetFolder, cores},
        fakes.settings);
    // Declared after the runtime, so it is destroyed first, while the runtime still stands.
    const Main game;
    // Loading counts as done once the core exists. It must be null on entry, or the loop would end
    // at once and time nothing.
    while (!GameBase::core) {
        runtime.step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Loading(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness fakes;
    const std::unique_ptr<Audio> audio = openAudio();
    Timing inTurn, loading;
    while (state.KeepRunning()) {
        inTurn.take([&] { decodeInTurn(fakes.assetFolder); });
        loading.take([&] { loadGame(fakes, *audio); });
    }
    state.counters = {{"one_thread_ms", inTurn.medianMs()}, {"ratio", loading.medianMs() / inTurn.medianMs()}};
}
// Three rounds give three samples, and the median is the middle one, so a single slow round does
// not show.
BENCHMARK(Loading)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kivor::test
