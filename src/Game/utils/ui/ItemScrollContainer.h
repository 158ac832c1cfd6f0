// A scroll list that lays its items out in a line or in tiles.
#pragma once

#include "Game/Game.h"
#include "platform/display/ScrollContainer.h"

namespace game {

class ItemScrollContainer : public ScrollContainer {
public:
    using Kind = ScrollLayout::Kind;

    // The padding is also the gap between the items.
    ItemScrollContainer(double width, double height, Kind kind, double padding = 0)
        : ScrollContainer(width, height, {kind, padding, padding}) {}

    void setChildPosition(Align align) {
        ScrollLayout aligned = layout();
        aligned.align = align;
        setLayout(aligned);
    }
    void setChildInventory(int columns, double gap) { setLayout({Kind::Tiled, 0, gap, Align::Center, columns}); }
    void return_position() {
        scrollTo({});
        setLayout(layout());
    }
};

}  // namespace game
