/*
 * Opens a fight's scene above the hub and drops it when the fight is over, then refreshes the hub.
 * One reference holds the scene for both kinds of fight.
 */
#include "Game/views/clan/VClan.h"

#include "Game/GameBase.h"
#include "Game/ui/clan/TClanAttack.h"
#include "Game/ui/clan/TClanDefence.h"
#include "Main.h"

namespace game {

void VClanBase::initView() {
    main_container = &GameBase::core->add<Sprite>();
    // Added before any scene, so the scenes lie above it.
    t_clan = &main_container->add<TClan>();
}

void VClanBase::show_clan_attack(int clan_id) {
    Main::update_flash(TClanAttack::kWidth, TClanAttack::kHeight);
    scene = main_container->add<TClanAttack>({0, 0, "attack_scene"}, clan_id);
    Main::stretch_flash();
}

void VClanBase::hide_clan_attack() {
    scene.drop();
    // The hub is refreshed once the scene has been let go.
    t_clan->update_attack();
    t_clan->update();
}

void VClanBase::show_clan_defence() { scene = main_container->add<TClanDefence>({0, 0, "defence_scene"}); }

void VClanBase::hide_clan_deffence() {
    scene.drop();
    t_clan->update_defence();
}

}  // namespace game
