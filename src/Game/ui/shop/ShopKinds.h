// The ten kinds of garment that the shop sells: all in which their tiles, pages, cards and tabs differ.
#pragma once

#include <span>

#include "Game/data/config/DConfig.h"

namespace game {

class MPlayer;

enum class ShopLevel { Top, Accessories };

struct ShopKind {
    struct Tile {
        const char *name, *picture, *caption_key;
    };
    struct Pages {
        DConfig::Page (*lookUp)(int page);
        int count;
        const char* title_key;  // until a page is turned
    };
    // The cards of one page: their background, their number, and where they stand in the panel.
    struct Row {
        const char* glow;
        int cards;
        double y, step;
    };
    struct Picture {
        const char *atlas, *prefix;
        double scale = 1, shift = 0;
    };
    struct Wear {
        const char* item_type;  // as the inventory names the kind
        void (MPlayer::*putOn)(int id);
        int bare_id = 0;                             // what is put on when an item is taken off,
        void (MPlayer::*takeOff)(int id) = nullptr;  // unless the kind has an operation for that
    };

    // In the order of their tiles.
    static std::span<const ShopKind> all();
    // By its shop kind, "cap" to "long_neck".
    static const ShopKind& of(std::string_view shop_type);

    const char* shop_type;
    ShopLevel level;
    Tile tile;
    Pages pages;
    Row row;
    Picture picture;
    Wear wear;
};

}  // namespace game
