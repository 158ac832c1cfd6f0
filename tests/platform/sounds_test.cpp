// The shipped sounds, decoded as the game decodes them: their lengths, levels and loop joints.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/storage/Storage.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kFullScale = 32768;
const std::filesystem::path kFolder = std::filesystem::path(platform::shippedFolder()) / "sounds";

struct Music {
    std::string name;
    int bars;
    int tempo;
};

// A loop's length follows from its bars of four beats: main_menu has 16 * 4 beats at 88 a minute,
// which is 43.636 s or 1924364 frames.
const std::vector<Music> kMusic = {
    {"main_menu", 16, 88},   {"shop", 16, 104},      {"studio", 12, 78}, {"vantos", 16, 112}, {"Kachalka", 12, 96},
    {"breikdance", 16, 116}, {"clan_music", 12, 84}, {"Klub1", 12, 92},  {"Klub2", 12, 86},   {"Klub3", 12, 94},
    {"Klub4", 16, 100},      {"Klub5", 16, 140},     {"Klub6", 16, 90}};
const std::string kMurmur = "intro_dk";
const std::vector<std::string> kAnswers = {"rifm_ok", "rifm_fail"};
const std::vector<std::string> kStings = {"club_ok_5", "club_fail_5", "Na_pivo", "intro", "clan_gun_1"};

// The channels are interleaved.
using Samples = std::span<const std::int16_t>;

// Rounds to whole frames before multiplying by the channels, so the count never splits a left and
// right pair: 0.01 s is 441 frames and 882 samples.
size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)) * kChannels; }

// Full scale is 0 dB, so real levels are negative: -18 dB is a level of about 4125. Silence gives
// minus infinity, which fails the "greater than" checks and passes the "less than" ones.
double decibels(double level) { return 20 * std::log10(level / kFullScale); }

double peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation is done in int, so the lowest sample, -32768, becomes 32768 instead of
    // overflowing 16 bits. The range must not be empty.
    return std::max<double>(-lowest, highest);
}

double rms(Samples samples) {
    double sum = 0;
    // Each sample is widened to double first, so neither the squares nor their sum can overflow an
    // integer.
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The biggest jump of a channel from one sample to the next.
int steepestStep(Samples samples) {
    int steepest = 0;
    // Starts at the second frame and looks back by one frame, not one sample, so that left is
    // never compared with right.
    for (size_t i = kChannels; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - kChannels]));
    }
    return steepest;
}

// The 10 ms before the joint serve as the measure for it, so a loud, bright ending may jump
// further than a quiet one. The loop must be at least 10 ms long, or taking the spans is
// undefined.
void expectSeamless(const std::string& name, Samples loop) {
    const Samples end = loop.last(samplesIn(0.01));
    const Samples start = loop.first(samplesIn(0.01));
    // The last frame followed by the first is what the ear gets when the loop wraps. With these
    // two frames steepestStep measures the jump across the joint and nothing else.
    const std::vector<std::int16_t> joint = {end[end.size() - 2], end.back(), start[0], start[1]};
    // If the ending moves by at most 300 from sample to sample, a jump of 600 at the joint still
    // passes and 601 counts as a click.
    EXPECT_LE(steepestStep(joint), 2 * steepestStep(end)) << name << " clicks";
    // The quieter side decides, so silence at either end alone is enough to fail. The limit of -50
    // dB is a level of about 104.
    EXPECT_GT(decibels(std::min(rms(end), rms(start))), -50) << name << " has a gap";
}

class ShippedSounds : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // No changes to the format are allowed, so the mixer converts everything to exactly this
        // rate, sample type and channel count. The sample arithmetic in this fixture depends on
        // that.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    // Opening the device started the audio subsystem, and a later test must find it closed.
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Decodes a file on its first use in a test and serves it from decoded_ afterwards. The span
    // points into the map's vector, and adding other names to a std::map does not move that
    // vector, so several spans can be held at once. They end with the fixture, which is made anew
    // for each test.
    Samples sound(const std::string& name) {
        auto& samples = decoded_[name];
        if (samples.empty()) {
            Mix_Chunk* chunk = Mix_LoadWAV((kFolder / (name + ".mp3")).c_str());
            if (chunk == nullptr) throw std::runtime_error(name + ": " + Mix_GetError());
            // The chunk's length is in bytes, two to a sample.
            samples.resize(chunk->alen / sizeof(std::int16_t));
            SDL_memcpy(samples.data(), chunk->abuf, chunk->alen);
            Mix_FreeChunk(chunk);
        }
        return samples;
    }

private:
    std::map<std::string, std::vector<std::int16_t>> decoded_;
};

// Through the game's own mixer, which decodes a long sound only when it is first played and then merely logs a failure.
TEST(ShippedSoundFiles, AreTheSoundsListedHereAndEachDecodesAndPlaysInTheGame) {
    std::set<std::string> listed(kAnswers.begin(), kAnswers.end());
    listed.insert(kStings.begin(), kStings.end());
    listed.insert(kMurmur);
    for (const Music& music : kMusic) listed.insert(music.name);

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> logged;
    platform::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    std::set<std::string> shipped;
    {
        // The mixer lives in its own block, so it is destroyed while the sink is still set, and
        // anything logged on the way out is collected too.
        const auto audio = platform::openAudio();
        for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
            const std::string name = file.path().stem().string();
            shipped.insert(name);
            audio->add(name, audio->decode(platform::readFile(file.path().string()), name));
            audio->play(name, 1, false);
            audio->stopAll();
        }
    }
    // The sink refers to the local vector, so it has to be replaced before the test returns.
    platform::setLogSink({});
    // Comparing whole sets catches both a listed sound without a file and a file that nobody
    // listed, which the other tests would pass over.
    EXPECT_EQ(shipped, listed);
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(ShippedSounds, LoopsLastWholeBarsAndJoinWithoutGapOrClick) {
    for (const auto& [name, bars, tempo] : kMusic) {
        // The length must match to the sample. A few extra frames, such as an encoder's padding,
        // would make the loop drift from its beat.
        EXPECT_EQ(sound(name).size(), samplesIn(bars * 4 * 60.0 / tempo)) << name;
        expectSeamless(name, sound(name));
    }
    expectSeamless(kMurmur, sound(kMurmur));
}

TEST_F(ShippedSounds, MusicIsEvenlyLoudAndLeavesRoomForTheMurmurAndAnAnswer) {
    // Peaks are added as if they fell on the same sample, the worst case for clipping. With a
    // murmur peak of 3000 and a louder answer of 16000, music would have to stay below 13768. Only
    // the louder answer counts.
    const double room = kFullScale - peak(sound(kMurmur)) - std::max(peak(sound("rifm_ok")), peak(sound("rifm_fail")));
    for (const Music& music : kMusic) {
        EXPECT_NEAR(decibels(rms(sound(music.name))), -18, 1.5) << music.name;
        EXPECT_LT(peak(sound(music.name)), room) << music.name;
    }
}

TEST_F(ShippedSounds, AnswersAreShortStartAtOnceAndCarryOverTheMusic) {
    for (const std::string& name : kAnswers) {
        EXPECT_LT(sound(name).size(), samplesIn(1)) << name;
        // Silence at the head of the file would pull down the level of these first 20 ms, so this
        // shows a late start.
        EXPECT_GT(decibels(rms(sound(name).first(samplesIn(0.02)))), -20) << name;
        // The music may reach -16.5 dB at most, so an answer above -16 dB is louder than any of
        // it.
        EXPECT_GT(decibels(rms(sound(name))), -16) << name;
    }
}

TEST_F(ShippedSounds, StingsAreHeardDoNotClipAndDieAway) {
    for (const std::string& name : kStings) {
        EXPECT_GT(decibels(rms(sound(name))), -21) << name;
        EXPECT_LT(decibels(peak(sound(name))), -1) << name;
        // Takes the peak, not the average, so that a single stray sample at the cut is enough to
        // fail.
        EXPECT_LT(decibels(peak(sound(name).last(samplesIn(0.005)))), -50) << name;
    }
}

TEST_F(ShippedSounds, FitInEightMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(kFolder)) bytes += file.file_size();
    EXPECT_LE(bytes, 8'000'000U);
}

}  // namespace
