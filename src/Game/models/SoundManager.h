// Music and effects by name. It remembers the last loop, to bring it back when the game returns from the background.
#pragma once

#include "Game/Game.h"
#include "platform/base/Owner.h"

namespace game {

class SoundManager : public Owner {
public:
    SoundManager();

    // Starts a loop, and stops nothing.
    void play_musik(const std::string& loop, double volume = 1);
    void play(const std::string& sound, double volume = 1) const;
    void stop_all() const;
    // Stops everything, then starts the loop: what a screen with music of its own does.
    void switch_musik(const std::string& loop);

    std::string name;
    bool isSound = true;

private:
    void start(const std::string& sound, double volume, bool loops) const;

    bool isInBackground_ = false;
};

}  // namespace game
