// A window onto a list that is larger than it, moved by a drag or by the wheel.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextLayout.h"

namespace platform {

struct ScrollLayout {
    enum class Kind { Free, Vertical, Horizontal, Tiled };

    Kind kind = Kind::Free;
    double padding = 0, gap = 0;
    Align align = Align::Left;
    int columns = 1;  // of tiles
};

class ScrollContainer : public Sprite {
public:
    ScrollContainer(double width, double height, const ScrollLayout& layout);

    // The list's children go here. They are laid out before the next frame.
    Sprite& items() { return items_; }
    const ScrollLayout& layout() const { return layout_; }
    void setLayout(const ScrollLayout& layout);
    Point scrollPosition() const { return items_.position() * -1; }
    void scrollTo(Point position);

private:
    void layOut();
    Point arrangeLine(bool isVertical);
    Point arrangeTiles();
    void follow(const Touch& touch);

    ScrollLayout layout_;
    Sprite& items_;
    Quad& thumb_;
    Point range_, grip_;
    uint64_t laidOutRevision_ = 0;
};

}  // namespace platform
