/*
 * Drives the club screens through their buttons, from the list of tiles through a battle to the
 * results, and reads the outcome from texts, sounds, clips and the saved player. A test picks the
 * number of fans, opens the list, starts a battle and feeds it right and wrong answers. Closing
 * the results is what pays and starts the club's cooldown. New fans unlock a club when the list is
 * next opened, so tests that add some must leave it and come back.
 */
#include "Game/ui/club/ClubRules.h"
#include "Game/ui/menu/TRateGame.h"
#include "Game/views/club/VClub.h"
#include "tests/support/Battle.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

class Club : public GameTest {
protected:
    void openWithFans(double fans) {
        start([fans](MPlayer& player) { player.fans = fans; });
        openClubs(*this);
    }

    // Collects a label for each look the tile shows, so a tile drawn in two states at once gives a
    // joined string such as "lockedopen", and one drawn in none an empty string. Neither equals
    // what the tests expect.
    static std::string state(int club) {
        const Node& tile = find(numbered("btn_club_", club));
        const auto has = [&](const std::string& name) { return !findAll(name, tile).empty(); };
        std::string states;
        if (has("btn_club_close") && has("txt_club_fan")) states += "locked";
        if (has(tile.name() + "_on") && has("txt_club_on")) states += "open";
        if (has(tile.name() + "_off") && has("txt_club_close")) states += find<TextField>("txt_time", tile).text();
        return states;
    }

    static std::vector<std::string> answers() {
        return {textOf("btn_otvet_1"), textOf("btn_otvet_2"), textOf("btn_otvet_3"), textOf("btn_otvet_4")};
    }
};

TEST_F(Club, ATileUnlocksAtExactlyItsFans) {
    int club = 1;
    // The first limit belongs to club 2, as ++club in the trace runs before the checks: 100 fans
    // for club 2, 1000000 for club 6.
    for (double fans : {100, 1000, 10000, 100000, 1000000}) {
        SCOPED_TRACE(++club);
        openWithFans(fans - 1);
        EXPECT_EQ(state(club - 1), "open");
        EXPECT_EQ(state(club), "locked");
        tap(numbered("btn_club_", club));
        EXPECT_FALSE(shows("txt_go"));

        player().add_fan(1);
        EXPECT_EQ(state(club), "locked");
        tap("btn_return");
        tap("txt_club");
        tap(numbered("btn_club_", club));
        EXPECT_TRUE(shows(numbered("txt_club_id_desc_", club)));
        EXPECT_FALSE(canTap("btn_club_1"));
        tap("btn_return");
        EXPECT_TRUE(canTap("btn_club_1"));
    }
}

TEST_F(Club, TheTopBarHidesForTheBattleAndComesBackWithItsPay) {
    openWithFans(0);
    EXPECT_TRUE(shows("bg_up_panel"));
    tap("btn_club_1", "txt_go");
    EXPECT_FALSE(shows("bg_up_panel"));
    wait(kCountdownSeconds);
    answer(*this, 8, 2);
    EXPECT_TRUE(shows("txt_club_closed"));
    EXPECT_FALSE(shows("bg_up_panel"));
    tap("txt_club_closed");
    EXPECT_TRUE(shows("bg_up_panel") && canTap("btn_club_2"));
    EXPECT_EQ(textOf("txt_money_change"), "+8");
    EXPECT_EQ(textOf("txt_fan_change"), "+8");
}

TEST_F(Club, APlayedClubCoolsDownAndOpensByItself) {
    // Club 1 pays 10 fans for ten right answers, so 95 become 105 and pass the 100 of club 2.
    openWithFans(95);
    startBattle(*this, 1);
    answer(*this, 10, 0);
    tap("txt_club_closed");
    EXPECT_EQ(state(1), "3ч ");
    EXPECT_EQ(state(2), "locked") << "new fans count only when the list is opened again";
    wait(1);
    EXPECT_EQ(state(1), "2ч 59м 59с");

    // The cooldown is 10800 seconds: one waited, 10797 skipped and one more waited leave a single
    // second, in which the tile still refuses a tap.
    skip(10797);
    wait(1);
    EXPECT_EQ(state(1), "00м 01с");
    tap("btn_club_1");
    EXPECT_FALSE(shows("txt_go"));
    wait(1);
    EXPECT_EQ(state(1), "open");
}

TEST_F(Club, FailsSetTheRewardsTheVerdictAndTheSound) {
    struct Case {
        int club, fails, money, respect, fans, verdict;
        const char* sound;
    };
    // Each fail takes a tenth off the full reward: club 5 would pay 250 money, so 225 after one
    // fail and 50 after eight. The verdict equals the fails up to 6, and is still 6 at eight, 7 at
    // nine and 8 at ten.
    for (const Case& c : std::vector<Case>{{1, 0, 10, 10, 10, 0, "club_ok_5"},
                                           {5, 1, 225, 225, 18000, 1, "club_ok_5"},
                                           {3, 2, 40, 80, 400, 2, "club_ok_5"},
                                           {6, 3, 350, 350, 7000, 3, "club_ok_5"},
                                           {2, 4, 12, 12, 12, 4, "club_ok_5"},
                                           {4, 5, 50, 125, 1250, 5, "club_fail_5"},
                                           {1, 6, 4, 4, 4, 6, "club_fail_5"},
                                           {5, 8, 50, 50, 4000, 6, "club_fail_5"},
                                           {6, 9, 50, 50, 1000, 7, "club_fail_5"},
                                           {2, 10, 0, 0, 0, 8, "club_fail_5"}}) {
        SCOPED_TRACE(c.fails);
        openWithFans(1e6);
        startBattle(*this, c.club);
        EXPECT_THAT(audio.loops, ElementsAre("intro_dk", numbered("Klub", c.club)));
        answer(*this, 10 - c.fails, c.fails);
        EXPECT_THAT(audio.loops, IsEmpty());
        EXPECT_EQ(audio.calls.back(), std::string("once ") + c.sound);
        EXPECT_TRUE(shows(numbered("txt_club_fail_count_", c.verdict)));
        EXPECT_THAT((std::array{textOf("txt_money_count"), textOf("txt_respect_count"), textOf("txt_fans_count"),
                                textOf("txt_fail_count")}),
                    ElementsAre(std::to_string(c.money) + "$", numbered("+", c.respect), numbered("+", c.fans),
                                std::to_string(c.fails)));
        // Nothing is paid or put on cooldown while the results still show. The double tap below
        // then checks that closing them pays once.
        EXPECT_EQ(saved()->money, 20);
        EXPECT_EQ(saved()->tm_club[c.club], 0);

        tapAt(spotOf("txt_club_closed"), 2);
        const auto after = saved();
        EXPECT_THAT((std::array{after->money, after->respects, after->fans}),
                    ElementsAre(20 + c.money, c.respect, 1e6 + c.fans));
        for (int club = 1; club <= kClubCount; ++club)
            EXPECT_NEAR(after->tm_club[club], club == c.club ? now() : 0, 20);
        EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
    }
}

TEST_F(Club, TheCountdownLeadsToTheFirstVerseInFiveSeconds) {
    openWithFans(0);
    tap("btn_club_1", "txt_go");
    EXPECT_THAT(audio.loops, ElementsAre("intro_dk"));
    // Reading half a second into each second keeps the checks away from the moments when the text
    // changes. The "3" lasts two seconds, so four different texts fill five.
    wait(0.5);
    for (const char* text : {"3", "3", "2", "1", "Жги!"}) {
        EXPECT_EQ(textOf("txt_countdown"), text);
        EXPECT_FALSE(shows("btn_otvet_1"));
        wait(1);
    }
    EXPECT_FALSE(shows("txt_countdown"));
    EXPECT_EQ(textOf("txt_num_rifm"), "(0/10)");
    EXPECT_EQ(textOf("txt_fail"), "Fail: 0");
}

TEST_F(Club, EachVerseHasTheClubsTimeAndThenFails) {
    openWithFans(1e6);
    int club = 0;
    for (int seconds : {10, 8, 6, 5, 5, 5}) {
        SCOPED_TRACE(++club);
        startBattle(*this, club);
        // An answer a tenth of a second before the limit still counts and gives the next verse its
        // full time: that one is still open after seconds - 0.1 and has failed 0.2 later.
        wait(seconds - 0.1);
        answer(*this, 1, 0);
        EXPECT_EQ(audio.calls.back(), "once rifm_ok");
        wait(seconds - 0.1);
        EXPECT_EQ(textOf("txt_num_rifm"), "1/10");
        wait(0.2);
        EXPECT_EQ(textOf("txt_num_rifm"), "2/10");
        EXPECT_EQ(textOf("txt_fail"), "Fail: 1");
        EXPECT_EQ(audio.calls.back(), "once rifm_fail");
        // Two of the ten verses are done, so the other eight run out within this wait and make 9
        // fails with the earlier one.
        wait(10 * seconds);
        EXPECT_EQ(textOf("txt_fail_count"), "9");
        tap("txt_club_closed");
    }
}

TEST_F(Club, TheShuffleRoundsToTheNearestPlace) {
    openWithFans(0);
    startBattle(*this, 1);
    const auto word = [](int item, int index) { return std::string(*DConfig::club_rifms->stroki_2(item, 5 + index)); };
    // The first draw picks the verse: 0 gives item 1, 0.9999 item 409. The next ones pick among
    // the words still left, scaled by their number less one and rounded: 0.17 * 3 = 0.51 takes
    // word 1, 0.25 * 2 = 0.5 takes word 2 of {0, 2, 3}, 0.49 takes word 0 of {0, 3}, and word 3
    // remains.
    random.upcoming = {0, 0.17, 0.25, 0.49, 0};
    tap("btn_otvet_1");
    EXPECT_THAT(answers(), ElementsAre(word(1, 1), word(1, 2), word(1, 0), word(1, 3)));
    // The same roundings from the other side: 0.83 * 3 = 2.49 takes word 2, 0.74 * 2 = 1.48 word 1
    // of {0, 1, 3}, and 0.5 word 3 of {0, 3}.
    random.upcoming = {0.9999, 0.83, 0.74, 0.5, 0};
    tap("btn_otvet_1");
    EXPECT_THAT(answers(), ElementsAre(word(409, 2), word(409, 1), word(409, 3), word(409, 0)));
}

TEST_F(Club, ClipsStayOnTheirSceneAtAnySizeAndNothingOutlivesABattle) {
    openWithFans(1e6);
    for (int club = 1; club <= kClubCount; ++club) {
        SCOPED_TRACE(club);
        wait(4);
        const auto before = census();
        Main::update_flash(300, 200);
        startBattle(*this, club);
        resize(900 + 150 * club, 730);
        const Rect scene = find(numbered("bg_club_", club)).stageBounds();
        const double margin = 3 * stage().stageWidth() / kBattleWidth;  // the quiz panel's ink edge
        EXPECT_FALSE(clips().empty());
        for (const TimelineClip* clip : clips()) {
            if (!clip->isShown()) continue;
            const Rect box = clip->stageBounds();
            // Joining the clip's box to the scene must not widen it, which means the clip sticks
            // out beyond the margin on neither side.
            EXPECT_EQ(box.united(scene.grown(margin)).width, scene.grown(margin).width) << clip->name();
            EXPECT_LE(box.bottom(), scene.bottom() + 1) << clip->name();
        }
        EXPECT_NEAR(Main::quad->stageBounds().width, find("bg_rifm").stageBounds().right(), 0.01);

        answer(*this, 10, 0);
        tap("txt_club_closed");
        // The cooldown must be over before the count, since a cooling tile shows other things than
        // the open one counted before.
        skip(DConfig::getClubTime(club));
        wait(4);
        EXPECT_EQ(census(), before);
    }
}

TEST_F(Club, TheBoatTurnsAtEachEnd) {
    openWithFans(1e6);
    tap("btn_club_4", "txt_go");
    const Node& boat = find("cater");
    wait(3);
    // The samples are six seconds apart. The last two find the boat at the same x but mirrored, so
    // it passes there once in each direction.
    for (const auto& [x, scale] : {std::pair{120.5, 1}, {176, -1}, {176, 1}}) {
        EXPECT_NEAR(boat.x(), x, 5);
        EXPECT_EQ(boat.scaleX(), scale);
        wait(6);
    }
}

// The stadium's big screen follows the player as an endless decoration does: it drifts and swells only in the steps
// that show idle motion, and comes round to where it was after each pass of its camera.
TEST_F(Club, TheBigScreenDriftsAndSwellsAsIdleMotion) {
    openWithFans(1e6);
    startBattle(*this, 6);
    const Node& figure = find("t_player_anim");
    const auto pose = [&] { return std::array{figure.x(), figure.y(), figure.scaleX()}; };
    stepToIdleMotion();
    const auto first = pose();
    int changes = 0;
    for (int i = 0; i < 60; ++i) {
        const auto before = pose();
        step();
        changes += pose() != before;
    }
    // Idle motion shows in one step of four, hence 15 changes in 60 steps. The steps below bring
    // the total to three seconds, one whole pass of the camera.
    EXPECT_EQ(changes, 15);
    step(3 * kStepsPerSecond - 60);
    EXPECT_NEAR(figure.x(), first[0], 1e-9);
    EXPECT_NEAR(figure.y(), first[1], 1e-9);
}

TEST_F(Club, TheTutorialsLastStepHoldsTheListUntilItsOk) {
    start();
    player().isTutorial[8] = false;
    openClubs(*this);
    EXPECT_TRUE(shows("txt_tutorial_8_1"));
    EXPECT_FALSE(canTap("btn_club_1"));
    tap("btn_tutorial_ok", "btn_return", "txt_club");
    EXPECT_FALSE(shows("txt_tutorial_8_1"));
    EXPECT_TRUE(canTap("btn_club_1"));
}

TEST_F(Club, OnlyTheFirstBattleAsksForARating) {
    start([](MPlayer& player) {
        player.fans = 100;
        player.isRate = false;
    });
    openClubs(*this);
    for (int club : {1, 2}) {
        startBattle(*this, club);
        // Ten fails pay no fans, so club 2 is open thanks to the 100 given at the start.
        answer(*this, 0, 10);
        tap("txt_club_closed");
        EXPECT_TRUE(saved()->isRate);
        ASSERT_EQ(GameBase::v_club->t_rate->isShown(), club == 1);
        if (club == 1) tap("btn_close");
    }
}

}  // namespace
}  // namespace kivor::test
