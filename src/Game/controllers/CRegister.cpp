#include "Game/controllers/CRegister.h"

#include "Game/GameBase.h"
#include "Game/models/MPlayer.h"
#include "platform/app/Runtime.h"

namespace game {

void CRegister::onRegister(const std::string& nickname) const {
    MPlayer& player = *GameBase::m_player;
    player.login = nickname;
    player.uid = runtime().deviceId();
    Log::log("NewUID: " + player.uid);
    player.save_game();
    GameBase::start_game();
    Log::log("Регистрация: " + nickname + " прошла успешно.");
}

}  // namespace game
