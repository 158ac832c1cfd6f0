#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace platform {
namespace {

constexpr int kRate = 44100, kSpeakers = 2, kBufferFrames = 1024;

// Whole decoded chunks rather than the mixer's one music stream, because two loops must sound at once.
struct Chunk : Sound {
    explicit Chunk(Mix_Chunk* samples) : samples(samples, Mix_FreeChunk) {}
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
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
        if (!isOpen_) return nullptr;
        Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1);
        if (!samples) throw Fatal(source + " is not a readable sound");
        return std::make_shared<Chunk>(samples);
    }

    void add(const std::string& name, std::shared_ptr<Sound> sound) override {
        if (sound) sounds_[name] = std::static_pointer_cast<Chunk>(std::move(sound));
    }

    void play(const std::string& name, double volume, bool loops) override {
        const auto found = sounds_.find(name);
        if (found == sounds_.end()) return;
        Mix_VolumeChunk(found->second->samples.get(), toInt(volume * MIX_MAX_VOLUME));
        Mix_PlayChannel(-1, found->second->samples.get(), loops ? -1 : 0);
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
