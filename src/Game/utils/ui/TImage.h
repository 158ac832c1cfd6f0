// An image that takes touches only where it is not transparent.
#pragma once

#include "Game/Game.h"
#include "platform/display/Image.h"

namespace game {

class TImage : public Image {
public:
    explicit TImage(const Texture& texture) : Image(texture), alphas_(texture) { setHandCursor(true); }

protected:
    Node* hitTest(Point local) override { return alphas_.at(local) > kClearAlpha ? this : nullptr; }

private:
    static constexpr int kClearAlpha = 10;

    AlphaMap alphas_;
};

}  // namespace game
