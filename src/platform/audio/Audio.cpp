#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace platform {
namespace {

constexpr int kRate = 44100, kSpeakers = 2, kBufferFrames = 1024;

// Decoded, the music would take ten times the room of its files. So a long sound is decoded when it is played, which
// takes a few frames' time, and is kept so only until another long one is needed while it is silent.
constexpr size_t kLargestAlwaysDecoded = 200'000;

// Whole chunks rather than the mixer's one music stream, because two loops must sound at once.
class Chunk : public Sound {
public:
    Chunk(std::string mp3, const std::string& source) : mp3_(std::move(mp3)) {
        const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream(Mix_LoadMUS_RW(open(), 1), Mix_FreeMusic);
        if (!stream || (!isLong() && !samples())) throw Fatal(source + " is not a readable sound");
    }

    bool isLong() const { return mp3_.size() > kLargestAlwaysDecoded; }
    Mix_Chunk* samples() {
        if (!samples_) samples_.reset(Mix_LoadWAV_RW(open(), 1));
        return samples_.get();
    }
    void shrinkIfSilent() {
        for (int channel = 0; channel < MIX_CHANNELS; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples_.get()) return;
        if (isLong()) samples_.reset();
    }

private:
    SDL_RWops* open() const { return SDL_RWFromConstMem(mp3_.data(), static_cast<int>(mp3_.size())); }

    std::string mp3_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples_{nullptr, Mix_FreeChunk};
};

class Mixer : public Audio {
public:
    Mixer() {
        // The decoder is loaded here, because its lazy start is not safe on several threads.
        Mix_Init(MIX_INIT_MP3);
        isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
        if (!isOpen_) logLine(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    }
    ~Mixer() override {
        sounds_.clear();
        if (isOpen_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<Sound> decode(std::string mp3, const std::string& source) override {
        return isOpen_ ? std::make_shared<Chunk>(std::move(mp3), source) : nullptr;
    }

    void add(const std::string& name, std::shared_ptr<Sound> sound) override {
        if (sound) sounds_[name] = std::static_pointer_cast<Chunk>(std::move(sound));
    }

    void play(const std::string& name, double volume, bool loops) override {
        const auto found = sounds_.find(name);
        if (found == sounds_.end()) return;
        Chunk& chunk = *found->second;
        for (const auto& [otherName, other] : sounds_)
            if (chunk.isLong() && otherName != name) other->shrinkIfSilent();
        Mix_Chunk* samples = chunk.samples();
        if (!samples) return logLine("Cannot decode the sound " + name);
        Mix_VolumeChunk(samples, toInt(volume * MIX_MAX_VOLUME));
        Mix_PlayChannel(-1, samples, loops ? -1 : 0);
    }

    void stopAll() override {
        if (isOpen_) Mix_HaltChannel(-1);
    }

private:
    bool isOpen_;
    std::map<std::string, std::shared_ptr<Chunk>> sounds_;
};

}  // namespace

std::unique_ptr<Audio> openAudio() { return std::make_unique<Mixer>(); }

}  // namespace platform
