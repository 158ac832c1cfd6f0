// What the player's settings and the face editor have in common: a title at the top left, and panels on the right.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

void addPlayerScreenTitle(Sprite& screen, const std::string& key);
// Against the stage's right edge and halfway down it, now and on every resize.
void keepOnRight(Node& panel);

}  // namespace game
