/*
 * Places a share and a caption on each district of the map once, after which update() rewrites
 * both. The caption comes from the function given by the owner and is asked for again on every
 * update, so it may follow changing data.
 */
#include "Game/ui/clan/TClanTerritory.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr double kMapScale = 0.74;  // of "bg_territory" against the map of the districts
constexpr Rect kShare{-47, -25, 94, 30}, kCaption{-47, 4, 94, 20};

}  // namespace

TClanTerritory::TClanTerritory(Caption caption) : caption_(std::move(caption)) {
    add<TPicture>("clan", "bg_territory");
    for (int id : kClanIds) {
        // The middles belong to the larger district map: 100 there becomes 74 here. The plate's
        // origin is that middle, so the text fields reach 47 to either side.
        const Point middle = districtOf(id).middle * kMapScale;
        auto& plate = add<Sprite>({middle.x, middle.y, numbered("district_", id)});
        txt_share[id] = &addFigure(plate, kShare, 24);
        txt_caption[id] = &addFigure(plate, kCaption, 14);
    }
}

void TClanTerritory::update() {
    for (int id : kClanIds) {
        txt_share[id]->setText(shareText(id));
        txt_caption[id]->setText(caption_(id));
    }
}

}  // namespace game
