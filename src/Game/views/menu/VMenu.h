// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class VMenuBase : public EventDispatcher {
public:
    void show() {}
    void hide() {}
    void hide_texts() {}
    void update_tutorial_bg(int) {}

protected:
    void initView() {}
};

class VMenu : public VMenuBase {
public:
    void init() { initView(); }
};

}  // namespace game
