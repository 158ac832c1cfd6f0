/*
 * Keeps a shared set of the living shades, so that isAnyShown needs no screen to ask.
 */
#include "Game/ui/tutorial/TTutorialBg.h"

#include <algorithm>

namespace game {

TTutorialBg::TTutorialBg(const EmbeddedPicture& picture, bool forTouch)
    : TImage(picture.texture()), forTouch(forTouch) {
    setHandCursor(false);
    all_.insert(this);
}

// Without this the set would keep a dangling pointer.
TTutorialBg::~TTutorialBg() { all_.erase(this); }

bool TTutorialBg::isAnyShown() { return std::ranges::any_of(all_, &Node::isShown); }

}  // namespace game
