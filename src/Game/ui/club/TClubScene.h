// A club's stage, on the left of the battle: pictures, the player's figure, and a crowd and lights on the overlay.
#pragma once

#include "Game/utils/AnimationPath.h"
#include "platform/display/Clips.h"

namespace game {

class TCharacter;

// It is decoration only. Its clips and animations end with it.
class TClubScene : public Sprite {
public:
    explicit TClubScene(int club);

private:
    Image& addPicture(Point position, const std::string& name);
    TCharacter& addFigure(At at, double scale);
    void addPier();
    void addDanceFloor();
    void addBigScreen();

    void onMoveCater();
    void onReturnCater();

    std::vector<Held<TimelineClip>> clips_;
    Image* img_cater = nullptr;
    std::optional<AnimationPath> animation_p;
};

}  // namespace game
