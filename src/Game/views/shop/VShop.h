// The clothes shop. It lies over the player's settings, so that closing it shows the figure in its new clothes.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TShopBg;
class TShopPanel;

class VShopBase : public EventDispatcher {
public:
    void show();
    void hide();

protected:
    void initView();

private:
    Sprite* main_container = nullptr;
    TShopBg* t_shop_bg = nullptr;
    TShopPanel* t_shop_panel = nullptr;
};

class VShop : public VShopBase {
public:
    void init() { initView(); }
};

}  // namespace game
