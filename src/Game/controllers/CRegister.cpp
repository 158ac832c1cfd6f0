#include "Game/controllers/CRegister.h"

#include "Game/GameBase.h"
#include "Game/models/MPlayer.h"
#include "platform/app/Runtime.h"

namespace game {

// The nickname, the identity and the tutorial's flag are one write, so that no end of the game between two writes can
// leave a registered player who is not led through the tutorial, or one who is never asked for a nickname again.
void CRegister::onRegister(const std::string& nickname) const {
    MPlayer& player = *GameBase::m_player;
    {
        const MPlayer::Batch registration = player.batch();
        player.login = nickname;
        player.uid = runtime().deviceId();
        Log::log("NewUID: " + player.uid);
        player.isTutorialComplete = true;
        player.save_game();
    }
    GameBase::start_game();
    Log::log("Регистрация: " + nickname + " прошла успешно.");
}

}  // namespace game
