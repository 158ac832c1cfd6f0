// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class VContractBase : public EventDispatcher {
public:
    void show(const std::string&) {}

protected:
    void initView() {}
};

class VContract : public VContractBase {
public:
    void init() { initView(); }
};

}  // namespace game
