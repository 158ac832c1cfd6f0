// The attack on a rival's backyard: five enemies pop up, and a tap on each wins it.
#pragma once

#include "Game/Game.h"
#include "platform/display/Clips.h"

namespace game {

class TClanAttack : public Sprite {
public:
    // The frame in which the picture and the own gang's clips are laid out.
    static constexpr int kWidth = 800, kHeight = 522;

    explicit TClanAttack(int clan_id);

    void update_kill_count();

    const int clan_id;  // the attacked clan

private:
    void addPicture();
    void addGang();
    void addResult();
    void close();

    std::vector<Held<TimelineClip>> gang;
    int kill_count = 0;
    Quad* img_complete_mask;
    Sprite* complete_container;
};

}  // namespace game
