// The tab bar of the everyday-life screen, and the request for the clans' state that its clan tab sends.
#pragma once

#include "Game/models/server/MAnswers.h"
#include "Game/ui/menu_life/TWorkTab.h"

namespace game {

class TMenuLife : public Sprite {
public:
    TMenuLife();

    void update_work() { btn_work->update(); }
    void update_gym() { btn_gym->update(); }
    void update_brake() { btn_brake->update(); }

private:
    MAnswers::Shown onClans();

    MServer m_server;
    MAnswers answers{*this};
    TWorkTab *btn_work, *btn_gym, *btn_brake;
};

}  // namespace game
