#include "Game/utils/LMath.h"

#include "platform/app/Runtime.h"
#include "platform/base/Numbers.h"

namespace game {

double LMath::random() { return runtime().devices.random.next(); }

// random() stays below 1, so min 5 and width 3 give 5, 6 or 7.
int LMath::getRandom(int min, int width) { return toInt(random() * width + min); }

}  // namespace game
