/*
 * Pictures the settings with the face editor, then the shop page by page. The shop tour takes its
 * pages from ShopKind::all(), so a new kind gets its picture without a change here.
 */
#include "Game/ui/shop/ShopKinds.h"
#include "tests/screens/Tour.h"

namespace kivor::test {

TOUR(Settings) {
    start([](MPlayer& p) { p.login = "ШУМАХЕРИЗПОДЪЕЗДОВ"; });
    shoot("menu_long_nickname");
    tap("txt_player");
    wait(0.4);
    shoot("settings");
    tap("btn_face");
    shoot("face_editor");
    player().update_hair(24);
    tap("txt_menu_face_photorobot");
    shoot("face_editor_special");
    tap("txt_menu_face_example");
    shoot("face_editor_example");
}

TOUR(Shop) {
    start([](MPlayer& p) { p.inventory = {{5, "hair"}, {6, "hair"}}, p.hair_id = 5; });
    tap("txt_player");
    tap("btn_shop");
    shoot("shop");
    for (const ShopKind& kind : ShopKind::all()) {
        // The accessories lie behind a button of their own, which is tapped only while it shows.
        if (kind.level == ShopLevel::Accessories && shows("btn_aksesuars")) {
            tap("btn_aksesuars");
            shoot("shop_accessories");
        }
        tap(kind.tile.name, "btn_next");
        wait(0.7);
        shoot(std::string("shop_") + kind.wear.item_type);
        // Goes back to the tiles, where the next kind is picked.
        tap("btn_close");
    }
}

}  // namespace kivor::test
