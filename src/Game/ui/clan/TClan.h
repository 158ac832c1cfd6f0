// The hub of the clan wars. It takes a player into a clan, starts the fights and keeps their books.
#pragma once

#include "Game/models/server/MAnswers.h"
#include "platform/display/Sprite.h"

namespace game {

class TClanDialog;
class TClanInfo;
class TClanJoin;
class TClanMember;

class TClan : public Sprite {
public:
    TClan();

    // Shows the hub as the player's clan fields have it.
    void update();
    // The bookkeeping after a fight that was played to its end.
    void update_attack();
    void update_defence();
    void onAttackStart(int clan_id);

private:
    void join(int clan_id);
    void hide();

    TClanJoin* t_join;
    TClanMember* t_member;
    TClanInfo* t_info;
    TClanDialog* t_dialog;
    int clan_id_attack = 0;
    MServer m_reg, m_attack;
    MAnswers answers{*this};
};

}  // namespace game
