/*
 * Shows the preloader, hides it to build the game, and finally clears it and drops the reference;
 * initPreloader() must come first, as the later steps use it.
 */
#include "Game/Core.h"

#include "Game/GameBase.h"
#include "Game/data/resource/Assets.h"
#include "Game/data/resource/TPreloaderAsset.h"
#include "Game/utils/Log.h"
#include "Game/utils/TimeUtils.h"
#include "platform/base/Numbers.h"

namespace game {

Core::Core() : assets_(std::make_unique<Assets>(*this)) {}

// Cleared before the members are destroyed, so GameBase::core is already null while the game goes.
Core::~Core() { GameBase::core = nullptr; }

void Core::initPreloader() { t_preloader = add<TPreloaderAsset>(); }

void Core::initGame() {
    t_preloader->hide();
    Log::log(TimeUtils::SecToFullTimeString(30));
    Log::log("Time: " + numberText(TimeUtils::now()));
    game_ = std::make_unique<GameBase>(*this);
}

void Core::hide_preloader() {
    t_preloader->clear();
    t_preloader.drop();
}

}  // namespace game
