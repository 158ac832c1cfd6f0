// A man who smears the clan's graffiti. The first tap makes him fight, the second knocks him down.
#pragma once

#include "Game/Game.h"
#include "platform/display/Clips.h"

namespace game {

class TClanDefence;

// His fight loop. It turns about his feet.
class TClanManDestr : public MovieClip {
public:
    TClanManDestr();

    void stop_animation();
};

class TMan : public Sprite {
public:
    explicit TMan(TClanDefence& win);

private:
    enum class State { Standing, Fighting, Down };

    void onDamage();
    void startFighting();
    void fall();

    TClanDefence& win;
    State state = State::Standing;
    MovieClip* idle;
    TClanManDestr* fight;
};

}  // namespace game
