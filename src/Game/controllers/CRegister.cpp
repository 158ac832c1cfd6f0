#include "Game/controllers/CRegister.h"

#include "Game/GameBase.h"
#include "Game/models/MPlayer.h"
#include "platform/app/Runtime.h"

namespace game {

// The nickname, the identity and the tutorial's flag are the new player's one write: a game that ends before it asks
// for the nickname again at the next start, and one that ends after it has all three.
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
