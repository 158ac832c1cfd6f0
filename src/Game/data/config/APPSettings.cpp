/*
 * Whenever the stage is resized, logs its new width and height and then calls Main::stretch_flash
 * to refit the game.
 */
#include "Game/data/config/APPSettings.h"

#include "Game/utils/Log.h"
#include "Main.h"
#include "platform/base/Numbers.h"

namespace game {

APPSettings::APPSettings() {
    stage().addEventListener(Stage::RESIZE, *this, [] {
        Log::log("WidthStage: " + numberText(stage().stageWidth()) +
                 "HeightStage: " + numberText(stage().stageHeight()));
        Main::stretch_flash();
    });
}

}  // namespace game
