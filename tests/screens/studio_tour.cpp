/*
 * Walks the studio from an empty room through its equipment levels and shop to a finished
 * recording, and also through its part of the tutorial. The recording tour moves the clock forward
 * to reach the naming of a track instead of waiting for it.
 */
#include "tests/screens/Tour.h"

namespace kivor::test {
namespace {

void equip(MPlayer& p, int level) {
    p.micro_id = p.soundcard_id = p.miksher_id = p.bitmashine_id = p.sintezator_id = p.scratcher_id = level;
}

}  // namespace

TOUR(Studio) {
    start();
    tap("txt_studio");
    shoot("studio_empty");
    tap("btn_rec");
    shoot("studio_no_microphone");

    for (int level = 1; level <= 3; ++level) {
        // Starts the game afresh for each level, so nothing carries over from the level before.
        start([level](MPlayer& p) { equip(p, level); });
        tap("txt_studio");
        shoot(numbered("studio_level_", level));
    }

    start([](MPlayer& p) { p.micro_id = p.miksher_id = 1, p.scratcher_id = 2; });
    tap("txt_studio", "btn_buy");
    for (int page = 1; page <= 6; ++page) {
        shoot(numbered("studio_shop_", page));
        tap("btn_next");
    }
}

TOUR(StudioRecording) {
    start([](MPlayer& p) {
        equip(p, 2);
        for (int id = 1; id <= 9; ++id) p.tracks.push_back({id});
        for (const char* name : {"Демо с балкона", "Мама, я рэпер", "ШШШШШШШШШШШШШШШШШШШШШШШШШ", "Панельный блюз",
                                 "Последняя маршрутка", "Золото района"})
            p.alboms.emplace_back(1, name, std::min<int>(9, 2 * std::ssize(p.alboms)));
    });
    tap("txt_studio", "btn_rec");
    shoot("studio_record_start");
    tap("txt_rec_start");
    skip(6500);
    wait(1.2);
    shoot("studio_record_progress");
    tap("btn_sup");
    shoot("studio_info");
    // Skips the full recording time although part of it has passed, so the track is certainly
    // done.
    skip(DConfig::tm_rec);
    wait(1);
    tap("btn_close");
    shoot("studio_record_naming");
    tap("txt_save", "btn_save");
    shoot("studio_albums");
}

TOUR(StudioTutorial) {
    startAsNewPlayer();
    tap("btn_tutorial_ok", "btn_tutorial_ok", "txt_studio");
    shoot("tutorial_2");
    tap("btn_tutorial_ok");
    shoot("tutorial_2_shop_button");
    tap("btn_buy");
    shoot("tutorial_3");
    tap("btn_bui_shop");
    shoot("tutorial_4");
    tap("btn_rec", "txt_rec_start", "btn_close");
    wait(2);
    shoot("tutorial_5");
}

}  // namespace kivor::test
