// Sounds by name, once or looped, several at a time.
#pragma once

#include <memory>
#include <string>

namespace platform {

// Whatever the device makes of a sound file.
struct Sound {
    virtual ~Sound() = default;
};

class Audio {
public:
    virtual ~Audio() = default;

    // May be called on any thread. Throws a Fatal that names the source.
    virtual std::shared_ptr<Sound> decode(std::string mp3, const std::string& source) = 0;
    virtual void add(const std::string& name, std::shared_ptr<Sound> sound) = 0;
    // An unknown name plays nothing.
    virtual void play(const std::string& name, double volume, bool loops) = 0;
    virtual void stopAll() = 0;
};

// The sound card. Without one it logs a line and stays silent.
std::unique_ptr<Audio> openAudio();

}  // namespace platform
