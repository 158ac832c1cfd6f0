// The get-money window, the fan trade and the rate dialog.
#include <nlohmann/json.hpp>

#include "Game/ui/menu/TRateGame.h"
#include "Game/views/club/VClub.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/FanTrade.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"

namespace kivor::test {
namespace {

class Windows : public GameTest {
protected:
    static constexpr double kVideoSeconds = 5.2;

    // Goes to a screen that shows the top bar, and taps one of the bar's spots.
    void open(const std::string& spot, double money) {
        start([money](MPlayer& p) { p.money = money, p.fans = 0; });
        tap("txt_cariere", "txt_bitovuha", spot);
    }
    static std::string trade() { return textOf("txt_trade_money") + " = " + textOf("txt_trade_fans"); }
    // Whether the drawn frame shows anything of the overlay of clips.
    static bool overlayIsDrawn() {
        const Pixels with = picture();
        Main::flash_container->setVisible(false);
        const Pixels without = picture();
        Main::flash_container->setVisible(true);
        return with.rgba != without.rgba;
    }
};

TEST_F(Windows, AVideoPaysOnlyWhenWatchedToItsEnd) {
    open("btn_donate", 5);
    tap("txt_donate_watch");
    wait(2);
    tap("ad_close");
    wait(kVideoSeconds);
    EXPECT_EQ(player().money, 5);

    for (const double money : {35, 65}) {
        tap("txt_donate_watch");
        wait(kVideoSeconds);
        EXPECT_EQ(saved()->money, money);
    }
    EXPECT_EQ(textOf("txt_money"), "65");
}

TEST_F(Windows, TheyCoverTheScreenButNotTheTopBar) {
    open("btn_donate", 5);
    resize(1920, 1080);
    EXPECT_FALSE(canTap("btn_return"));
    tap("btn_fanat");
    EXPECT_FALSE(canTap("txt_donate_watch"));
    tap("btn_close");
    EXPECT_TRUE(canTap("txt_donate_watch"));
    tap("btn_close");
    EXPECT_TRUE(canTap("btn_return"));
}

// The scenes' figures are clips on the overlay, which lies above the top bar; a window opened over a scene lies above
// them all the same, and they come back when it closes. The bar hides for a battle, whose clips no window can cover.
TEST_F(Windows, NoClipOfTheSceneBeneathIsDrawnOverAWindow) {
    struct Scene {
        const char* name;
        bool hasClips, showsBar;
        std::function<void()> open;
    };
    const Scene scenes[] = {
        {"gym", true, true,
         [this] {
             openLife(*this);
             tap("btn_gym");
             tapAt(spotOf(find("btn_start", find("gym_level_1"))));
         }},
        {"dance", true, true,
         [this] {
             openLife(*this);
             tap("btn_brake", "txt_go");
             wait(5);
         }},
        {"attack", true, true, [this] { openClanHub(*this), tap("txt_clan_attack", "rival_2"); }},
        {"defence", false, true, [this] { openClanHub(*this), tap("txt_clan_deffence", "txt_go"); }},
        {"battle", true, false, [this] { openClubs(*this), startBattle(*this, 1); }},
    };
    server.answers["getClans"] =
        nlohmann::json{{"response", {{"clans_data", nlohmann::json::array()}, {"users_data", nlohmann::json::array()}}}}
            .dump();
    for (const Scene& scene : scenes)
        for (const char* spot : {"btn_donate", "btn_fanat"}) {
            SCOPED_TRACE(std::string(scene.name) + ", " + spot);
            start([](MPlayer& p) { p.clan_id = 1; });
            scene.open();
            wait(0.5);
            ASSERT_EQ(overlayIsDrawn(), scene.hasClips);
            ASSERT_EQ(canTap(spot), scene.showsBar);
            if (!scene.showsBar) continue;
            tap(spot);
            EXPECT_FALSE(overlayIsDrawn());
            step(10);
            EXPECT_FALSE(overlayIsDrawn());
            tap("btn_close");
            EXPECT_EQ(overlayIsDrawn(), scene.hasClips);
        }
}

TEST_F(Windows, TheSliderStaysOnItsScaleAndRoundsHalvesUp) {
    open("btn_fanat", 3);
    const std::pair<double, const char*> cases[] = {
        {0.5, "2 $ = 10 fan"}, {0.49, "1 $ = 5 fan"}, {1.4, "3 $ = 15 fan"}, {-0.4, "0 $ = 0 fan"}};
    for (const auto& [share, expected] : cases) {
        slideFanTrade(*this, share);
        EXPECT_EQ(trade(), expected) << share;
    }
}

TEST_F(Windows, ATradeIsMadeOnceAndTheNextStartsFromWhatIsLeft) {
    open("btn_fanat", 100);
    slideFanTrade(*this, 0.3);
    tap("txt_fanat_buy", "txt_fanat_buy");
    EXPECT_EQ(saved()->money, 70);
    EXPECT_EQ(saved()->fans, 150);
    EXPECT_EQ(trade(), "0 = 0");
    EXPECT_EQ(textOf("txt_trade_limit"), "70");

    slideFanTrade(*this, 1);
    EXPECT_EQ(trade(), "70 $ = 350 fan");
    tap("btn_close", "btn_fanat", "txt_fanat_buy");
    EXPECT_EQ(player().money, 70);
}

TEST_F(Windows, TheStarsAreChosenOnceAndLeadToTheRightPage) {
    settings.discussion_page = "https://example.org/talk";
    settings.store_page = "https://example.org/store";
    for (const int stars : {3, 4}) {
        start();
        GameBase::v_club->t_rate->show();
        EXPECT_FALSE(shows("btn_site"));
        const Point lastStar = spotOf("star_5");
        tap(numbered("star_", stars));
        tapAt(lastStar);
        EXPECT_EQ(findAll("bg_start_on").size(), stars);
        EXPECT_TRUE(shows(stars == 3 ? "txt_rate_game_desc_2" : "txt_rate_game_desc_3"));
        tap("btn_site", "btn_close");
    }
    EXPECT_THAT(pages, ElementsAre(settings.discussion_page, settings.store_page));
}

// After the first battle the dialog lies over the club list, which stays out of reach until the dialog is closed.
TEST_F(Windows, TheRateDialogIsLeftOnlyByItsCloseButton) {
    start([](MPlayer& p) { p.isRate = false; });
    openClubs(*this);
    startBattle(*this, 1);
    answer(*this, 0, 10);
    tap("txt_club_closed");
    wait(1);
    ASSERT_TRUE(shows("bg_rat_game"));
    for (const char* beside : {"btn_return", "btn_club_1", "btn_club_5"}) {
        tapAt(find(beside).stageBounds().centre());
        EXPECT_TRUE(shows("bg_rat_game") && shows("bg_clubs") && !shows("txt_go")) << beside;
    }
    EXPECT_FALSE(canTap("btn_return") || canTap("btn_club_1"));
    tap("btn_close");
    EXPECT_FALSE(shows("bg_rat_game"));
    EXPECT_TRUE(canTap("btn_return") && canTap("btn_club_1"));
}

// A finger put down on one and lifted on another does nothing: the one it left counts no release.
TEST_F(Windows, AStarOrASpotActsOnlyOnATouchThatEndsOnIt) {
    const std::pair<const char*, const char*> slips[] = {
        {"star_2", "star_5"}, {"btn_donate", "btn_fanat"}, {"btn_fanat", "btn_donate"}};
    start();
    tap("txt_cariere", "txt_bitovuha");
    GameBase::v_club->t_rate->show();
    for (const auto& [from, to] : slips) {
        drag(spotOf(from), spotOf(to));
        EXPECT_TRUE(findAll("bg_start_on").empty()) << from;
        EXPECT_FALSE(shows("txt_donate_watch") || shows("txt_fanat_buy")) << from;
    }
    tap("star_2");
    EXPECT_EQ(findAll("bg_start_on").size(), 2);
}

}  // namespace
}  // namespace kivor::test
