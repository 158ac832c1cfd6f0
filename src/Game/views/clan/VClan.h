// The layer of the clan wars: the hub, and above it the scene of the fight that is going on.
#pragma once

#include "Game/ui/clan/TClan.h"

namespace game {

class VClanBase : public EventDispatcher {
public:
    void show_clan_attack(int clan_id);
    void show_clan_defence();
    // A scene calls its own as it closes, after it has paid.
    void hide_clan_attack();
    void hide_clan_deffence();

    TClan* t_clan = nullptr;

protected:
    void initView();

private:
    Sprite* main_container = nullptr;
    Ref<Node> scene;
};

class VClan : public VClanBase {
public:
    void init() { initView(); }
};

}  // namespace game
