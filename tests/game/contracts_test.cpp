/*
 * Signs contracts on the radio and label screens and follows them through their week, over a
 * restart and behind a closed screen. The tests set fans and albums, read a screen's four tiers as
 * a string of four letters, sign and move the clock. An ended week is noticed by the screen while
 * it shows, so on a closed one the saved flag outlives it.
 */
#include "tests/support/FanTrade.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

class Contracts : public GameTest {
protected:
    static constexpr double kHour = 3600, kWeek = 604800;

    void startWith(double fans, const std::vector<int>& qualities) {
        start([&](MPlayer& p) {
            p.money = 0, p.fans = fans;
            for (const int quality : qualities) p.alboms.emplace_back(quality, numbered("LP ", quality), quality);
        });
        tap("txt_cariere", "txt_contract");
    }
    static bool tierShows(int id, const std::string& name) {
        return !findAll(name, find(numbered("contract_", id))).empty();
    }
    // A letter for each tier: F wants fans, A an album, Q a better one; + can be signed, S is.
    static std::string states() {
        // The order matters: the fans mark is looked for first, then the albums one, and Q is what
        // is left when no other mark shows.
        std::string letters;
        for (int id = 1; id <= 4; ++id)
            letters += tierShows(id, "txt_min_fans_name")    ? 'F'
                       : tierShows(id, "txt_not_alboms")     ? 'A'
                       : tierShows(id, "txt_contract_ready") ? 'S'
                       : tierShows(id, "btn_contract_ok")    ? '+'
                                                             : 'Q';
        return letters;
    }
    // Signs with a double tap, so the money checked afterwards also shows that a contract pays
    // once.
    void sign(int id) { tapAt(spotOf(find("btn_contract_ok", find(numbered("contract_", id)))), 2); }
};

TEST_F(Contracts, FansAndAlbumsDecideWhatEachTierOffers) {
    // Tiers 2 to 4 ask for 500, 20000 and 500000 fans, and a lack of fans shows before a lack of
    // albums. One good enough album suffices, as {9, 0} shows; quality 3 does for tier 2 but not
    // for tier 3, and 8 not for tier 4.
    const struct {
        double fans;
        std::vector<int> qualities;
        const char* expected;
    } cases[] = {{499, {}, "AFFF"},     {500, {}, "AAFF"},        {19999, {0}, "+QFF"},    {20000, {2, 3}, "++QF"},
                 {499999, {9}, "+++F"}, {500000, {8, 6}, "+++Q"}, {500000, {9, 0}, "++++"}};
    for (const auto& [fans, qualities, expected] : cases) {
        startWith(fans, qualities);
        tap("txt_label");
        EXPECT_EQ(states(), expected) << fans;
    }
    EXPECT_THAT(texts(find("contract_4")), ElementsAre("LP 9", "LP 0", DLang::ui("txt_contract_ok")));
}

TEST_F(Contracts, OnePaysOnceRunsForAWeekAcrossRestartsAndOpensAgain) {
    startWith(500, {3});
    tap("txt_radio");
    sign(2);
    EXPECT_EQ(saved()->money, 200);
    EXPECT_EQ(states(), "+SFF");
    EXPECT_EQ(textOf("txt_contract_time"), "");
    wait(1.1);
    EXPECT_EQ(textOf("txt_contract_time"), "6д 23ч 59м 59с");

    skip(kHour);
    restart();
    tap("txt_cariere", "txt_contract", "txt_label");
    EXPECT_EQ(states(), "++FF");
    tap("btn_return", "txt_radio");
    wait(1.1);
    EXPECT_THAT(textOf("txt_contract_time"), ::testing::StartsWith("6д 22ч 59м"));

    // With the hour skipped before the restart, this leaves a minute less the few seconds waited,
    // so the contract still holds here and ends within the 60 seconds below.
    skip(kWeek - kHour - 60);
    wait(1);
    EXPECT_EQ(states(), "+SFF");
    wait(60);
    EXPECT_EQ(states(), "++FF");
    EXPECT_FALSE(saved()->isContractRadio[2]);
    EXPECT_EQ(saved()->tm_contract_radio[2], 0);
    sign(2);
    EXPECT_EQ(player().money, 400);
}

TEST_F(Contracts, WeeksThatEndBehindAClosedScreenAreNoticedOnOpeningIt) {
    startWith(500000, {9});
    tap("txt_label");
    sign(1);
    sign(4);
    tap("btn_return");
    EXPECT_FALSE(shows("bg_up_panel"));
    skip(kWeek);
    wait(3);
    EXPECT_TRUE(saved()->isContractLabel[4]);

    tap("txt_label");
    EXPECT_EQ(states(), "S++S");
    // The first look after opening still finds both contracts signed; 2.2 seconds are enough to
    // clear the two.
    wait(2.2);
    EXPECT_EQ(states(), "++++");
    EXPECT_EQ(player().money, 600);
}

TEST_F(Contracts, FansBoughtWhileAScreenShowsOpenItsTiersAtOnceAndLeaveTheCountdownsRunning) {
    startWith(400, {3});
    tap("txt_radio");
    sign(1);
    wait(1.1);
    EXPECT_EQ(states(), "SFFF");
    tap("btn_fanat");
    slideFanTrade(*this, 1);
    tap("txt_fanat_buy");
    EXPECT_EQ(player().fans, 900);
    EXPECT_EQ(states(), "S+FF");
    // A newly signed tier has an empty time until its first tick, so finding the text here shows
    // that opening tier 2 did not reset the countdown.
    EXPECT_EQ(textOf("txt_contract_time"), "6д 23ч 59м 59с");
}

}  // namespace
}  // namespace kivor::test
