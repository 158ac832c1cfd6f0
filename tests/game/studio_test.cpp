/*
 * Plays through the studio: buying devices in its shop, recording tracks and making albums of
 * them. The fixture enters the studio from the menu, and openWindowWith goes on to the recording
 * window, with a microphone and a given number of tracks already in the save. Recording runs on
 * the clock, so tests jump with skip and then wait for the open window to notice. Purchases and
 * finished tracks are read back from saved(), the rest from what is shown and which controls can
 * be tapped.
 */
#include "Game/utils/TimeUtils.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

class Studio : public GameTest {
protected:
    void enter(const std::function<void(MPlayer&)>& prepare = {}) {
        start(prepare);
        tap("txt_studio");
    }

    void openWindowWith(int tracks, const std::function<void(MPlayer&)>& prepare = {}) {
        // The caller's changes are applied last, so they can add to or override the microphone and
        // the tracks. Without a microphone, btn_rec would only show a message.
        enter([&](MPlayer& p) {
            p.micro_id = 1;
            for (int id = 1; id <= tracks; ++id) p.tracks.push_back({id});
            if (prepare) prepare(p);
        });
        tap("btn_rec");
    }

    // The shop opens on page 1, so page 3 takes two turns.
    void openShopAt(int page) {
        tap("btn_buy");
        for (int turned = 1; turned < page; ++turned) tap("btn_next");
    }

    // From left to right: '$' for sale, '+' owned, '-' locked.
    static std::string offers() {
        // Keyed by the x position, so the signs come out from left to right in whatever order the
        // pictures are found.
        std::map<double, char> byPlace;
        for (const auto& [picture, sign] :
             {std::pair{"btn_bui_shop", '$'}, {"btn_buy_yes", '+'}, {"btn_buy_close", '-'}})
            for (const Node* node : findAll(picture)) byPlace[node->stageBounds().x] = sign;
        std::string signs;
        for (const auto& [x, sign] : byPlace) signs += sign;
        return signs;
    }

    static int whiteTracks() {
        int count = 0;
        // Each row has to be a TextField, as the cast throws for any other node.
        for (const auto& row : find<Sprite>("tracks").children())
            count += dynamic_cast<const TextField&>(*row).format().color == DLang::WHITE;
        return count;
    }
};

TEST_F(Studio, AllEighteenDevicesAreBoughtInOrderAndRaiseTheQuality) {
    const struct {
        std::string type, slot, caption;
        // A pointer to the member, so that one loop can read the level of each kind from the save.
        int MProfile::*level;
    } kinds[] = {{"micro", "bg_micro_", "txt_micros", &MProfile::micro_id},
                 {"sound_card", "bg_soundcard_", "txt_sound_cards", &MProfile::soundcard_id},
                 {"miksher", "bg_miksher_", "txt_mikshers", &MProfile::miksher_id},
                 {"bitmashine", "bg_bitmashine_", "txt_bit_mashines", &MProfile::bitmashine_id},
                 {"sintezator", "bg_sintezator_", "txt_sintezators", &MProfile::sintezator_id},
                 {"scratcher", "bg_scratcher_", "txt_scratchers", &MProfile::scratcher_id}};
    // Looked up by the id of the device about to be bought: before the second, the row reads
    // "+$-", one owned, one for sale, one locked.
    const Numbered<const char*, 3> offersBefore{{"$--", "+$-", "++$"}};
    enter();
    // Adds the sum of all prices to what a new player has, so after the last purchase exactly a
    // new player's money must remain.
    for (const DAppartament& record : DConfig::appartaments) player().money += record.cost;
    const double change = MPlayer().money;

    int page = 0, bought = 0, respect = 0;
    for (const auto& kind : kinds) {
        ++page;
        for (const DAppartament& record : DConfig::getAppartaments(kind.type)) {
            SCOPED_TRACE(numbered(kind.slot, record.id));
            openShopAt(page);
            EXPECT_TRUE(shows(kind.caption));
            EXPECT_EQ(offers(), offersBefore[record.id]);
            // The second tap falls on the same spot and must not buy the next device; the level
            // checked next would show it.
            tapAt(spotOf("btn_bui_shop"), 2);

            EXPECT_EQ(*saved().*kind.level, record.id);
            EXPECT_EQ(saved()->respects, respect += record.respect);
            EXPECT_TRUE(shows(numbered(kind.slot, record.id)));
            EXPECT_FALSE(shows(numbered(kind.slot, record.id - 1)));
            // One mark for every two devices of any kind: the first purchase gives 0, the second
            // 1, the eighteenth 9.
            EXPECT_EQ(findAll("img_quality").size(), ++bought / 2);
        }
    }
    EXPECT_EQ(saved()->money, change);
    openShopAt(6);
    EXPECT_EQ(offers(), "+++");
}

TEST_F(Studio, ADollarShortBuysNothingAndTheExactPriceIsEnough) {
    enter();
    // Writes are counted after entering, so that saves made by the start do not matter.
    const int price = DConfig::getAppartaments("sound_card").at(0).cost, writes = storage.writes;
    player().money = price - 1;
    openShopAt(2);
    tap("btn_bui_shop");
    EXPECT_EQ(storage.writes, writes);
    // The get-money window opens over the shop, which stays on its page beneath it.
    EXPECT_TRUE(canTap("txt_donate_watch"));
    EXPECT_FALSE(canTap("btn_bui_shop"));
    tap("btn_close");
    EXPECT_TRUE(shows("sound_cards"));
    EXPECT_EQ(offers(), "$--");
    EXPECT_TRUE(canTap("btn_bui_shop"));

    enter([price](MPlayer& p) { p.money = price; });
    // Leaves just the sounds made from opening the shop to the end of the purchase.
    audio.calls.clear();
    openShopAt(2);
    tap("btn_bui_shop");
    EXPECT_EQ(saved()->money, 0);
    EXPECT_EQ(saved()->soundcard_id, 1);
    EXPECT_FALSE(shows("txt_studio_shop_name"));
    EXPECT_THAT(audio.calls, ElementsAre("stop", "loop studio"));
}

TEST_F(Studio, TheShopsPagesDoNotWrapAndItReopensOnTheFirst) {
    enter();
    tap("btn_buy", "btn_prev");
    EXPECT_TRUE(shows("micros"));
    EXPECT_FALSE(canTap("btn_return"));
    // Seven turns are more than the six pages allow. The shop has to stop at the sixth, so one
    // step back shows the fifth, the synthesizers.
    for (int turn = 0; turn < 7; ++turn) tap("btn_next");
    tap("btn_prev");
    EXPECT_TRUE(shows("sintezators"));
    tap("btn_close", "btn_buy");
    EXPECT_TRUE(shows("micros"));

    tap("btn_close", "btn_return");
    EXPECT_TRUE(canTap("txt_studio"));
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
}

TEST_F(Studio, WithoutAMicrophoneAMessageBlocksTheStudioForASecond) {
    enter();
    tap("btn_rec");
    // Just inside the second, then just past it at 1.1 s, which leaves room for the length of a
    // step.
    wait(0.9);
    EXPECT_TRUE(shows("txt_error_1"));
    EXPECT_FALSE(shows("txt_albom_name"));
    EXPECT_FALSE(canTap("btn_buy"));
    wait(0.2);
    EXPECT_FALSE(shows("txt_error_1"));
    EXPECT_TRUE(canTap("btn_buy"));
}

TEST_F(Studio, TenTracksAcrossRestartsMakeAnAlbum) {
    // With the microphone at 1 the levels add up to 7, and 7 / 2 gives the quality 3 of the album
    // below.
    openWindowWith(0, [](MPlayer& p) { p.miksher_id = p.scratcher_id = 3; });
    for (int track = 1; track <= 10; ++track) {
        tap("txt_rec_start");
        // The clock passes the end of the recording, and the restart shows that the track is
        // credited from the save and not from a running timer.
        skip(DConfig::tm_rec);
        restart();
        // Ten recordings take more than a day, so the daily bonus comes up on the way, over the menu.
        if (shows("txt_daily_take")) tap("txt_daily_take");
        tap("txt_studio", "btn_rec");
        EXPECT_TRUE(shows(numbered(DLang::ui("txt_track_rec_number"), track)));
        // On opening, the finished track is not white yet; it turns white within the next three
        // seconds.
        EXPECT_EQ(whiteTracks(), track - 1);
        wait(3);
        EXPECT_EQ(whiteTracks(), track);
        EXPECT_EQ(saved()->tracks.size(), track);
        EXPECT_FALSE(saved()->isRec);
    }
    EXPECT_FALSE(shows("txt_rec_start"));

    tap("albom_name");
    keyDown({.code = 'A', .control = true});
    type("Съешь ещё этих мягких французских булок");
    // Two taps on one spot must still make a single album. The first uses up the ten tracks.
    tapAt(spotOf("txt_save"), 2);
    EXPECT_THAT(saved()->tracks, IsEmpty());
    EXPECT_EQ(saved()->alboms.size(), 1);
    tap("btn_save");
    // The album's name is cut to 25 characters.
    EXPECT_TRUE(shows("1. \"Съешь ещё этих мягких фра\""));
    EXPECT_TRUE(shows("bg_albom_quality_3"));
    EXPECT_EQ(findAll("txt_albom_empty").size(), 9);
}

TEST_F(Studio, ProgressFollowsTheClockAndOnlyAnOpenWindowCreditsTheTrack) {
    openWindowWith(4);
    tap("txt_rec_start");
    // One second short of half, and the wait of 1.1 s then carries it just past the middle. The 90
    // minutes left are half of the three hours a recording takes.
    skip(DConfig::tm_rec / 2.0 - 1);
    wait(1.1);
    EXPECT_TRUE(shows("50%"));
    EXPECT_TRUE(shows(TimeUtils::SecToFullTimeString(90 * 60)));
    const Node& fill = find("bg_progress_bar");
    EXPECT_EQ(fill.mask()->width(), fill.width() / 2);

    // The clock now stands before the recording began; progress must stop at 0% and not turn
    // negative.
    skip(-DConfig::tm_rec);
    wait(1);
    EXPECT_TRUE(shows("0%"));

    tap("btn_close");
    // Time enough for three recordings, yet nothing is credited while the window is closed, and
    // opening it adds one track only.
    skip(3 * DConfig::tm_rec);
    wait(2);
    EXPECT_EQ(player().tracks.size(), 4);
    tap("btn_rec");
    wait(1.1);
    EXPECT_EQ(saved()->tracks.size(), 5);
    EXPECT_EQ(saved()->tm_rec, 0);
}

TEST_F(Studio, TheEleventhAlbumReplacesTheFirstOfTheWorst) {
    openWindowWith(10, [](MPlayer& p) {
        // Albums 3 and 7 share the lowest quality, and the earlier one has to go. A4 then moves up
        // to place 3, A7 to place 6, and the new album takes place 10.
        for (int id = 1; id <= 10; ++id) p.alboms.emplace_back(id, numbered("A", id), id == 3 || id == 7 ? 1 : 5);
    });
    tap("txt_save", "btn_save");
    EXPECT_TRUE(shows("3. \"A4\""));
    EXPECT_TRUE(shows("6. \"A7\""));
    EXPECT_TRUE(shows("10. \"" + DLang::ui("txt_name_albom") + "\""));
    EXPECT_FALSE(shows("txt_albom_empty"));
}

TEST_F(Studio, TheInfoPanelReplacesTheContentsEvenWhenATrackFinishesBeneathIt) {
    // Nine tracks, so that the one finishing beneath the panel is the tenth and changes the window
    // to the form for naming an album.
    openWindowWith(9);
    const std::vector<std::string> before = texts();
    tap("btn_sup");
    EXPECT_FALSE(shows("txt_rec_start"));
    EXPECT_FALSE(shows("tracks"));
    tap("btn_close");
    EXPECT_EQ(texts(), before);

    tap("txt_rec_start", "btn_sup");
    const std::vector<std::string> info = texts();
    EXPECT_THAT(info, Contains(DLang::ui("txt_sup_desc_1")));
    skip(DConfig::tm_rec);
    wait(1.1);
    EXPECT_EQ(saved()->tracks.size(), 10);
    // The contents must not be drawn over the panel when the track is credited; the new form
    // appears only after closing.
    EXPECT_EQ(texts(), info);
    tap("btn_close");
    EXPECT_TRUE(canTap("txt_save"));
    EXPECT_FALSE(shows("txt_sup_desc_1"));
}

}  // namespace
}  // namespace kivor::test
