/*
 * Tests the everyday-life screen as a player meets it: a game is started, a screen is reached
 * through helpers such as openLife, named controls are tapped, and what shows, sounds or was sent
 * is compared. A tab's closing rests on a stamp in the player's model, which the tests write
 * themselves and then let age. The clan tab waits for the server, so its answer is let through
 * before the checks.
 */
#include "Game/views/life/VLife.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"

namespace kivor::test {
namespace {

using Life = GameTest;

// The percent is in hundredths: 3150 gives clan 2 a territory of 31.5. The "x" of clan 3 must
// leave its 25 alone without spoiling the rest.
constexpr const char* kClans = R"({"response": {
    "clans_data": [{"clan_id": 2, "percent": 3150, "population": 7}, {"clan_id": 3, "percent": "x", "population": 1}],
    "users_data": [{"user_name": "Гена", "user_clan_id": 1, "clan_id": 2, "time": 5}]}})";

// The club list and the everyday-life screen each ask for one when they open, and the list again at a battle's pay.
TEST_F(Life, TheClubsAndTheLifeScreenAskForAnInterstitialAsTheyOpenAndAtAPay) {
    server.answers["getClans"] = kClans;
    const struct {
        const char* what;
        std::function<void()> before, act;
    } cases[] = {
        {"the club list", [] {}, [this] { openClubs(*this); }},
        {"a battle's pay",
         [this] {
             openClubs(*this);
             startBattle(*this, 1);
             answer(*this, 10, 0);
         },
         [this] { tap("txt_club_closed"); }},
        {"the life screen", [] {}, [this] { openLife(*this); }},
        {"the life screen from the clan hub", [this] { openClanHub(*this); }, [this] { tap("btn_return"); }},
    };
    for (const auto& [what, before, act] : cases) {
        SCOPED_TRACE(what);
        start();
        before();
        // Asking again too soon brings no advertisement, so the time passes after before(), whose
        // own screens may have asked, and the count is taken last.
        wait(181);
        const int asked = ads.interstitials;
        act();
        EXPECT_EQ(ads.interstitials, asked + 1);
    }
    EXPECT_TRUE(canTap("btn_clan"));
}

TEST_F(Life, ATabIsClosedForAnHourAfterItsOwnStampAndThenOpensByItself) {
    const std::map<std::string, double MPlayer::*> stamps{{"btn_works", &MPlayer::tm_work_reset},
                                                          {"btn_gym", &MPlayer::tm_gym_reset},
                                                          {"btn_brake", &MPlayer::tm_brake_reset}};
    start();
    for (const auto& [tab, stamp] : stamps) {
        SCOPED_TRACE(tab);
        player().*stamp = now();
        openLife(*this);
        for (const auto& other : stamps) EXPECT_EQ(canTap(other.first), other.first != tab);
        EXPECT_EQ(shows("txt_work_desc_off"), tab == "btn_works");
        EXPECT_EQ(shows("txt_gym_off"), tab == "btn_gym");

        // The jump leaves 5 seconds of the hour: at about 3598 the tab is still closed, at about
        // 3601 it has opened with no tap or show().
        skip(3595);
        wait(3);
        EXPECT_FALSE(canTap(tab));
        wait(3);
        EXPECT_TRUE(canTap(tab));
        EXPECT_TRUE(shows("txt_work_desc") && shows("txt_gym_desc") && shows("txt_brake_desc"));
        restart();
    }
}

TEST_F(Life, ATabCountsOnlyWholeSecondsSinceItsStamp) {
    start();
    openLife(*this);
    // 3599.5 seconds count as 3599 and keep the tab closed, where rounding would make 3600 and
    // open it.
    for (const auto& [age, isOpen] : {std::pair{3599.5, false}, {3600.0, true}}) {
        player().tm_brake_reset = now() - age * 1000;
        GameBase::v_life->show();
        EXPECT_EQ(canTap("btn_brake"), isOpen) << age;
    }
}

TEST_F(Life, TheChooserAndTheReturnButtonLeadBack) {
    settings.community_page = "https://example.org/kivor";
    start();
    openLife(*this);
    tap("btn_site");
    EXPECT_THAT(pages, ElementsAre(settings.community_page));

    tap("btn_works");
    EXPECT_FALSE(shows("btn_return") || shows("btn_gym"));
    tap("btn_close", "btn_return");
    EXPECT_FALSE(shows("btn_works"));
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
}

TEST_F(Life, TwoQuickTapsOnTheClanTabBringTheClansAndLeaveTheScreenOnce) {
    server.answers["getClans"] = kClans;
    start();
    openLife(*this);
    audio.calls.clear();
    // Both requests go out before either is answered. The second answer finds the screen already
    // left and must neither stop the music again nor make the one feed entry two.
    server.isHolding = true;
    tapAt(spotOf("btn_clan"), 2);
    server.isHolding = false;
    awaitAnswers();

    EXPECT_EQ(server.sent("getClans").size(), 2);
    EXPECT_THAT(player().clan_territory.items, ElementsAre(25, 31.5, 25, 25));
    EXPECT_EQ(player().players_clan_attack.size(), 1);
    EXPECT_FALSE(shows("btn_works") || shows("txt_error_3"));
    EXPECT_THAT(audio.calls, ElementsAre("stop", "loop main_menu"));
}

TEST_F(Life, NoAnswerOrABrokenOneShowsTheNoticeForTwoSecondsFromTheLastTry) {
    start();
    openLife(*this);
    const auto tryTheClans = [this] {
        tap("btn_clan");
        awaitAnswers();
        // The notice fades evenly over 2 seconds, so 1.5 leaves a quarter of it. The next try
        // comes before it is gone and must bring it back to full.
        EXPECT_GT(find("error_container").alpha(), 0.95);
        wait(1.5);
        EXPECT_NEAR(find("error_container").alpha(), 0.25, 0.05);
    };
    tryTheClans();
    for (const char* answer : {"<html>", "[]", R"({"response": 1})", R"({"response": {"clans_data": []}})",
                               R"({"response": {"clans_data": {}, "users_data": []}})"}) {
        SCOPED_TRACE(answer);
        server.answers["getClans"] = answer;
        tryTheClans();
    }
    wait(0.6);
    EXPECT_FALSE(shows("txt_error_3"));
    EXPECT_TRUE(canTap("btn_works"));
}

}  // namespace
}  // namespace kivor::test
