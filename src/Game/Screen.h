// What the source file of nearly every screen needs: the registry, the player, the catalogue and the widgets.
#pragma once

#include "Game/GameBase.h"
#include "Game/data/config/DConfig.h"
#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"
#include "Game/models/MPlayer.h"
#include "Game/models/SoundManager.h"
#include "Game/ui/menu_life/TWorkName.h"
#include "Game/utils/LMath.h"
#include "Game/utils/TimeUtils.h"
#include "Game/utils/UTimer.h"
#include "Game/utils/ui/Furniture.h"
#include "Game/utils/ui/Layout.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/base/Numbers.h"
#include "platform/motion/Tween.h"

namespace game {

inline MPlayer& player() { return *GameBase::m_player; }
inline SoundManager& sounds() { return *GameBase::sound_manager; }

}  // namespace game
