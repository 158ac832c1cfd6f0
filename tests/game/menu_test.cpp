/*
 * Tests the menu and what lies over it: the list with its levels, the daily bonus, the top bar and
 * the first-run tutorial. A game is started first; then the tests tap named controls or work
 * straight on GameBase's views and the player's model. The list moves by timed slides, so the
 * waits decide which moment of a slide is checked.
 */
#include <random>

#include "Game/models/SoundManager.h"
#include "Game/ui/TUpMenu.h"
#include "Game/views/menu/VMenu.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using Names = std::vector<std::string>;

// Rows of the list come first and the separate button last, because expectLevel leaves the last
// name out of the alignment check.
const Names kMainLevel{"txt_cariere", "txt_battle", "txt_studio", "txt_player", "txt_raiting", "btn_room"};
const Names kCareerLevel{"txt_club", "txt_contract", "txt_bitovuha", "btn_return"};
const Names kContractsLevel{"txt_radio", "txt_label", "btn_return"};
// The index is the depth: txt_cariere leads from 0 to 1, txt_contract from 1 to 2, and btn_return
// one back.
const std::array kLevels{kMainLevel, kCareerLevel, kContractsLevel};

class Menu : public GameTest {
protected:
    static VMenu& menu() { return *GameBase::v_menu; }

    static std::set<std::string> controls() {
        // A set, because btn_return belongs to two levels and would otherwise be listed twice.
        std::set<std::string> shown;
        for (const Names& level : kLevels) std::ranges::copy_if(level, std::inserter(shown, shown.end()), shows);
        return shown;
    }

    // A control of another level that still shows fails the comparison, so callers let a slide end
    // first.
    static void expectLevel(const Names& level) {
        EXPECT_THAT(controls(), ::testing::UnorderedElementsAreArray(level));
        for (size_t row = 0; row + 1 < level.size(); ++row)
            EXPECT_NEAR(find(level[row]).stageBounds().x, menu().t_menu_right->x(), 0.01) << level[row];
        for (const std::string& name : level) EXPECT_TRUE(canTap(name)) << name;
    }
};

TEST_F(Menu, TheListGoesDownThreeLevelsAndBackAndItsButtonsFollowTheSlides) {
    start();
    tap("txt_battle");
    expectLevel(kMainLevel);

    tap("txt_cariere");
    // By 0.6 seconds btn_room has gone and btn_return has not yet come; 0.15 later the new level
    // is in place.
    wait(0.6);
    EXPECT_FALSE(shows("btn_room") || shows("btn_return"));
    wait(0.15);
    expectLevel(kCareerLevel);

    tap("txt_contract");
    wait(1);
    expectLevel(kContractsLevel);

    tap("btn_return");
    EXPECT_TRUE(shows("btn_return"));
    wait(1);
    expectLevel(kCareerLevel);

    tap("btn_return");
    wait(0.7);
    EXPECT_FALSE(shows("btn_room") || shows("btn_return"));
    wait(0.07);
    EXPECT_TRUE(shows("btn_room"));
    wait(0.1);
    expectLevel(kMainLevel);
}

TEST_F(Menu, TapsDuringSlidesNeverStrandThePlayer) {
    start();
    // A fixed seed and a plain remainder give the same taps with every standard library, which a
    // distribution would not promise.
    std::mt19937 chance(6);
    const std::array<std::pair<std::string, int>, 3> moves{
        {{"txt_cariere", 1}, {"txt_contract", 1}, {"btn_return", -1}}};
    int level = 0;
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const auto& [name, change] = moves.at(chance() % moves.size());
            const std::vector<Node*> found = findAll(name);
            // The expected level changes only with a tap the game will take; a row must also take
            // touches itself. A tap counted wrongly could carry level outside 0 to 2, where at()
            // throws.
            if (!found.empty() && (change < 0 || found[0]->takesTouches()) && canTap(name)) {
                tap(name);
                level += change;
            }
            step(static_cast<int>(chance() % 12));
        }
        wait(1);
        expectLevel(kLevels.at(level));
    }
}

TEST_F(Menu, ComingBackKeepsTheLevelRestartsTheMusicAndAsksForOneAdAtMost) {
    start();
    tap("txt_cariere");
    wait(1);
    const int interstitials = ads.interstitials;
    menu().hide();
    EXPECT_FALSE(shows("bg_menu_default") || shows("txt_club"));
    GameBase::sound_manager->play_musik("shop");
    menu().show();
    expectLevel(kCareerLevel);
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
    EXPECT_EQ(ads.interstitials, interstitials);
    wait(181);
    // After 181 seconds the first show() asks and the second, at once after it, does not.
    menu().show();
    menu().show();
    EXPECT_EQ(ads.interstitials, interstitials + 1);
}

TEST_F(Menu, TheRatingOpensOverTheBackgroundAlone) {
    start();
    tap("txt_raiting");
    EXPECT_TRUE(shows("bg_menu_default"));
    EXPECT_FALSE(shows("txt_studio") || shows("btn_room"));
}

TEST_F(Menu, TheNicknameFollowsThePlayer) {
    start([](MPlayer& p) { p.login = "Гром"; });
    EXPECT_EQ(textOf("txt_menu_login"), "Гром");
    player().update_login("Молния");
    EXPECT_EQ(textOf("txt_menu_login"), "Молния");
}

using DailyBonus = GameTest;

TEST_F(DailyBonus, IsDueFromAFullDayOnAndOnlyAtStartUp) {
    // 86399 has to come last: its game is one second short of a day, so skip(10) makes the bonus
    // due while the menu is open. show() must not bring it then, but a restart must. The negative
    // age is a stamp in the future.
    for (const auto& [age, isDue] : {std::pair{86400, true}, {-90000, false}, {86399, false}}) {
        start([&, age = age](MPlayer& p) { p.tm_daily = now() - age * 1000.0; });
        EXPECT_EQ(shows("txt_daily"), isDue) << age;
    }
    skip(10);
    GameBase::v_menu->show();
    EXPECT_FALSE(shows("txt_daily"));
    restart();
    EXPECT_TRUE(shows("txt_daily"));
}

TEST_F(DailyBonus, PaysOnceAndFloatsItsAmountWithoutTheBar) {
    start([](MPlayer& p) { p.tm_daily = 0; });
    // Both taps fall in one step; the second must not pay another 20.
    tapAt(spotOf("txt_daily_take"), 2);
    EXPECT_EQ(saved()->respects, 20);
    EXPECT_NEAR(saved()->tm_daily, now(), 100);
    EXPECT_EQ(textOf("txt_respect_change"), "+20");
    EXPECT_FALSE(shows("txt_daily") || shows("bg_up_panel"));
}

TEST_F(DailyBonus, TakesTheTouchesAroundItUntilItIsTaken) {
    start([](MPlayer& p) { p.tm_daily = 0; });
    for (const char* beside : {"txt_cariere", "txt_studio", "txt_raiting", "btn_room"}) {
        EXPECT_FALSE(canTap(beside)) << beside;
        tapAt(find(beside).stageBounds().centre());
    }
    EXPECT_TRUE(shows("txt_daily_take") && shows("txt_cariere"));
    EXPECT_FALSE(shows("txt_club") || shows("btn_return_room"));

    tap("txt_daily_take", "txt_cariere");
    EXPECT_TRUE(shows("txt_club"));
}

using TopBar = GameTest;

TEST_F(TopBar, CountsAndFloatsTheLatestChangeOfEachNumber) {
    start([](MPlayer& p) { p.fans = 1e6; });
    GameBase::v_up_panel->show();
    EXPECT_EQ(textOf("txt_fan"), "1000000");

    // The 35 is the starting 20 plus 30 less 15. The -15 comes while +30 still floats and must
    // replace it with its time begun afresh: half faded after 1.5 seconds, gone by 3.1.
    player().add_money(30);
    wait(2);
    player().update_buy_fanats(15, 0);
    EXPECT_EQ(textOf("txt_money"), "35");
    EXPECT_EQ(textOf("txt_money_change"), "-15");
    EXPECT_EQ(textOf("txt_fan_change"), "+0");

    wait(1.5);
    EXPECT_NEAR(find("txt_money_change").y(), 48.5, 0.3);
    EXPECT_NEAR(find("txt_money_change").alpha(), 0.5, 0.01);
    wait(1.6);
    EXPECT_FALSE(shows("txt_money_change"));
}

TEST_F(TopBar, ItsSpotsTakeTouchesOnlyWhileItShows) {
    start();
    resize(1280, 720);
    EXPECT_FALSE(canTap("btn_donate") || canTap("btn_fanat"));
    GameBase::v_up_panel->show();
    EXPECT_TRUE(canTap("btn_donate") && canTap("btn_fanat"));
    EXPECT_EQ(find("bg_up_panel").stageBounds().centre().x, 640);
}

TEST_F(TopBar, FansCannotBeBoughtUnderATutorialOverlay) {
    startAsNewPlayer();
    GameBase::v_up_panel->show();
    EXPECT_TRUE(canTap("btn_donate"));
    EXPECT_FALSE(canTap("btn_fanat"));
    GameBase::v_menu->hide();
    EXPECT_TRUE(canTap("btn_fanat"));
}

class MenuTutorial : public GameTest {
protected:
    static void expectOnlyWayOn(const std::string& entry) {
        for (const Names& level : kLevels)
            for (const std::string& name : level) EXPECT_EQ(canTap(name), name == entry) << name;
        // The dialog must not lie over the hole, and with no button on it the entry is the one way
        // on.
        EXPECT_FALSE(find("bg_tutorial").stageBounds().intersects(find(entry).stageBounds()));
        EXPECT_FALSE(shows("btn_tutorial_ok"));
    }
};

TEST_F(MenuTutorial, BeginsOnceAndPutsTheDailyBonusOffToTheNextStart) {
    startAsNewPlayer();
    // The flag is saved as the tutorial begins, not when it ends, so a restart in the middle does
    // not bring it back.
    EXPECT_TRUE(saved()->isTutorialComplete);
    EXPECT_TRUE(shows("txt_tutorial_1_1"));
    EXPECT_FALSE(shows("txt_daily") || canTap("txt_studio"));

    restart();
    tap("txt_daily_take", "txt_cariere");
    EXPECT_FALSE(TTutorialBg::isAnyShown());
}

TEST_F(MenuTutorial, EveryDialogHoldsItsTextAndOnlyFiveToSevenHaveNoButton) {
    start();
    for (int id = 1; id <= 8; ++id) {
        auto& dialog = GameBase::core->add<TTutorialDialog>(id, Point{500, 365});
        wait(0.1);
        EXPECT_EQ(shows("btn_tutorial_ok"), id < 5 || id == 8) << id;
        // Left in place, the button of dialog 4 would still be found when 5 to 7 are checked.
        dialog.drop();
    }
}

TEST_F(MenuTutorial, EachHoleLeadsOnAtEverySize) {
    const auto atEverySize = [this](const std::string& entry) {
        // The window stays at the last size, 1000 by 730, so positions have to be looked up again
        // after this.
        for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1000, 730}}) {
            resize(width, height);
            expectOnlyWayOn(entry);
        }
    };
    startAsNewPlayer();
    const double centred = find("bg_tutorial").stageBounds().x;
    tap("btn_tutorial_ok");
    EXPECT_LT(find("bg_tutorial").stageBounds().x, centred);
    tap("btn_tutorial_ok");
    EXPECT_TRUE(shows("txt_tutorial_1_2"));
    atEverySize("txt_studio");

    GameBase::v_menu->update_tutorial_bg(6);
    atEverySize("txt_cariere");
    tapAt(spotOf("txt_cariere"), 2);
    wait(1);
    EXPECT_TRUE(shows("txt_tutorial_7_1"));
    atEverySize("txt_club");

    tap("txt_club");
    GameBase::v_menu->show();
    EXPECT_FALSE(shows("bg_tutorial_7") || shows("txt_tutorial_7_1"));
}

}  // namespace
}  // namespace kivor::test
