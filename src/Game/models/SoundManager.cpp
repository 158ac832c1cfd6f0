/*
 * Passes music and effects to the audio device through one gate, `start`, which drops them while
 * the sound is off or the game is in the background. The loop's name is stored before that gate,
 * so a loop asked for in the background still begins on the return.
 */
#include "Game/models/SoundManager.h"

#include "platform/app/Runtime.h"

namespace game {

SoundManager::SoundManager() {
    runtime().addEventListener(Runtime::DEACTIVATE, *this, [this] {
        isInBackground_ = true;
        runtime().devices.audio.stopAll();
    });
    runtime().addEventListener(Runtime::ACTIVATE, *this, [this] {
        // Cleared first, or `start` would drop the loop.
        isInBackground_ = false;
        if (!name.empty()) switch_musik(name);
    });
}

// A minimised game runs on, and a loop that it started meanwhile would sound twice after the return.
void SoundManager::start(const std::string& sound, double volume, bool loops) const {
    if (isSound && !isInBackground_) runtime().devices.audio.play(sound, volume, loops);
}

void SoundManager::play_musik(const std::string& loop, double volume) {
    name = loop;
    start(loop, volume, true);
}

void SoundManager::play(const std::string& sound, double volume) const { start(sound, volume, false); }

void SoundManager::stop_all() const {
    if (isSound) runtime().devices.audio.stopAll();
}

void SoundManager::switch_musik(const std::string& loop) {
    stop_all();
    play_musik(loop);
}

}  // namespace game
