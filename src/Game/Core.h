// The root of the game's display list. It has the assets loaded and then builds the game on them.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class Assets;
class GameBase;
class TPreloaderAsset;

class Core : public Sprite {
public:
    Core();
    ~Core() override;

    void initPreloader();
    void initGame();
    void hide_preloader();

    Ref<TPreloaderAsset> t_preloader;

private:
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<GameBase> game_;
};

}  // namespace game
