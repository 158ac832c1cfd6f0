#include "GameStage.h"

namespace game {

GameStage::GameStage() { add<Core>(); }

}  // namespace game
