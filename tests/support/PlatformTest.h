// The fixture of tests that need a runtime but no game.
#pragma once

#include <gmock/gmock.h>

#include "platform/display/Image.h"
#include "tests/support/Sandbox.h"

namespace kivor::test {

using ::testing::ElementsAre;

class PlatformTest : public ::testing::Test, public Sandbox, public Owner {
protected:
    PlatformTest() { boot(); }

    // A square of one premultiplied 0xRRGGBBAA colour.
    static Texture plain(int side, uint32_t rgba, const std::string& name = "plain") {
        const auto paint = [=] {
            Pixels pixels{side, side};
            for (int i = 0; i < side * side * 4; ++i)
                pixels.rgba.push_back(static_cast<uint8_t>(rgba >> (24 - i % 4 * 8)));
            return pixels;
        };
        const Rect whole{0, 0, 1.0 * side, 1.0 * side};
        return {std::make_shared<Bitmap>(side, side, paint), whole, whole.width, whole.height, whole,
                (rgba & 0xFF) == 0xFF ? whole : Rect{},      name};
    }
};

}  // namespace kivor::test
