// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "Game/GameBase.h"
#include "Game/ui/clan/TClan.h"
#include "platform/display/Sprite.h"

namespace game {

class VClanBase : public EventDispatcher {
public:
    TClan* t_clan = nullptr;

protected:
    void initView() { t_clan = &GameBase::core->add<TClan>(); }
};

class VClan : public VClanBase {
public:
    void init() { initView(); }
};

}  // namespace game
