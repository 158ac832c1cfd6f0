// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "Game/GameBase.h"
#include "Game/ui/studio/TStudio.h"
#include "platform/display/Sprite.h"

namespace game {

class VStudioBase : public EventDispatcher {
public:
    void update() {}
    void update_tutorial_bg(int) {}
    TStudio* t_studio = nullptr;

protected:
    void initView() { t_studio = &GameBase::core->add<TStudio>(); }
};

class VStudio : public VStudioBase {
public:
    void init() { initView(); }
};

}  // namespace game
