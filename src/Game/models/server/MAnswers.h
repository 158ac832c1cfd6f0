// How a screen takes the outcomes of its own requests to the game server.
//
// The player may have gone on to another screen before an answer comes. So an outcome is taken into the model
// whenever it comes, but it changes what is shown only while the screen that asked is in front. Under a window
// (the get-money window, an advert) the change waits until the window is closed; a screen that the player has left
// draws the model as it is now the next time it opens.
#pragma once

#include "Game/models/server/MServer.h"
#include "platform/display/Node.h"
#include "platform/motion/Scheduler.h"

namespace game {

class MAnswers : public Owner {
public:
    // What an outcome changes on the screen.
    using Shown = std::function<void()>;

    // `face` is the part of the screen that the player uses while the screen is in front.
    explicit MAnswers(const Node& face) : face_(face) {}

    // `take` puts the outcome into the model and gives what it changes on the screen, if anything.
    void on(MServer& client, std::string_view outcome, std::function<Shown()> take);

    // Whether the player can use it: it shows, and a touch in its middle would reach it and nothing over it.
    static bool isInFront(const Node& face);

private:
    void show(Shown shown);

    const Node& face_;
    Owner waiting_;
};

}  // namespace game
