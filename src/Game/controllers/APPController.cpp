#include "Game/controllers/APPController.h"

#include "Game/utils/LMath.h"
#include "Game/utils/Log.h"
#include "platform/app/Runtime.h"
#include "platform/base/Numbers.h"

namespace game {
namespace {

// In pixels, and in degrees.
constexpr double kStep = 5;

void nudge(Node& object, int key) {
    const auto way = [&](int less, int more) { return key == less ? -kStep : key == more ? kStep : 0; };
    object.setPosition(object.position() + Point{way(Key::LEFT, Key::RIGHT), way(Key::UP, Key::DOWN)});
    object.setRotation(object.rotation() + LMath::getRadianToGradus(way(Key::LEFT_BRACKET, Key::RIGHT_BRACKET)));
    Log::log("X: " + numberText(object.x()) + " Y: " + numberText(object.y()) +
             " Rotation: " + numberText(LMath::getGradusToRadian(object.rotation())));
}

}  // namespace

// Off by default, because the same keys drive the clan car and move the caret.
APPController::APPController() {
    if (!runtime().settings.positioning_tool) return;
    stage().addEventListener(Stage::KEY_DOWN, *this, [](const Event& event) {
        if (thisObjectPosition) nudge(*thisObjectPosition, event.key.code);
    });
}

}  // namespace game
