/*
 * Plays through the player's room with taps and checks what it shows and what reaches the save:
 * the furnishings, the wall shop, the clan emblem and visits to other players. Tests start a game,
 * tap their way in from the menu, then look names up under the "room" node or read texts. A visit
 * goes through the rating, so its server answer has to be set before the rating is opened.
 * Expected prices and respect mostly come from the wall catalogue, with a few written out as fixed
 * numbers.
 */
#include <nlohmann/json.hpp>

#include "Game/ui/room/TRoomClan.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using nlohmann::json;
using ::testing::SizeIs;

class Room : public GameTest {
protected:
    // Looks beneath the "room" node alone, so a picture or text of the same name on another screen
    // does not count.
    static bool holds(const std::string& name) { return !findAll(name, find("room")).empty(); }
    // The catalogue's pointer is dereferenced unchecked, so the id must be one that the catalogue
    // has.
    static const DWall& wall(int id) { return *DConfig::getWall(id); }

    // Needs the room open already. The shop opens at wall 1, so wall 3 takes two taps on the arrow
    // and wall 1 none.
    void openShopAt(int number) {
        tap("btn_wall");
        for (int turn = 1; turn < number; ++turn) tap("btn_next");
    }

    // Opens the rating on a page that holds this player alone, and walks in.
    void visit(const json& snapshot, double respect) {
        // The snapshot is dumped to text first and travels as a string inside the answer, so it is
        // encoded twice. The respect beside it is separate from any "respects" within the
        // snapshot.
        server.answers["getHighScores"] =
            json{{"response", {{{"user_data", snapshot.dump()}, {"respect", respect}}}}}.dump();
        tap("txt_raiting");
        awaitAnswers();
        tap("btn_studio");
    }
};

TEST_F(Room, ShowsWhatThePlayerHasAtEachOpeningAndClosesQuietly) {
    start([](MPlayer& p) { p.respects = 340, p.fans = 20000, p.wall_id = 3, p.clan_id = 3, p.soundcard_id = 2; });
    tap("btn_room");
    for (const char* name : {"bg_3", "bg_south", "sound_card_2", "micro_0", "txt_room_you", "txt_not_alboms"})
        EXPECT_TRUE(holds(name)) << name;
    // The device owned replaces the default picture instead of lying over it.
    EXPECT_FALSE(holds("sound_card_0"));
    EXPECT_EQ(textOf("txt_respect_count"), "340");
    EXPECT_EQ(textOf("txt_fans_count"), "20000");
    // The menu beneath is out of reach while the room is open.
    EXPECT_FALSE(canTap("txt_studio"));

    // Forgets the sounds of the opening, so that only those of closing are counted.
    audio.calls.clear();
    tap("btn_close");
    EXPECT_FALSE(shows("room"));
    EXPECT_THAT(audio.calls, IsEmpty());

    // The name and the albums change while the room is closed, so the second opening has to read
    // the player afresh.
    player().update_login("Новое имя");
    for (int i = 1; i <= 7; ++i) player().alboms.emplace_back(i, std::to_string(i), 0);
    tap("btn_room");
    EXPECT_EQ(textOf("txt_player_name"), "Новое имя");
    // A column takes five albums: of the seven, 1 to 5 fill the first and 6 and 7 go to the
    // second.
    EXPECT_THAT(texts(find("albom_container_1")), ElementsAre("\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\""));
    EXPECT_THAT(texts(find("albom_container_2")), ElementsAre("\"6\"", "\"7\""));
    EXPECT_FALSE(holds("txt_not_alboms"));
    // Exactly one: a second opening must not stack another set of devices on the first.
    EXPECT_THAT(findAll("sound_card_2", find("room")), SizeIs(1));
}

// Built, the emblem holds the east's; a refresh then shows one clan's emblem or none.
TEST_F(Room, TheEmblemStartsWithTheEastsAndThenShowsTheClanShown) {
    start();
    Sprite holder;
    auto& emblem = holder.add<TRoomClan>();
    // One emblem goes through all the cases in order. -1 means no update yet, the repeated 3 would
    // show a second copy being added, 0 and 5 belong to no clan, and the last case brings an
    // emblem back after none.
    const std::pair<int, std::vector<std::string>> cases[] = {{-1, {"bg_east"}}, {3, {"bg_south"}}, {3, {"bg_south"}},
                                                              {0, {}},           {5, {}},           {2, {"bg_east"}}};
    for (const auto& [clan_id, shown] : cases) {
        if (clan_id >= 0) emblem.update(clan_id);
        std::vector<std::string> names;
        // A name is entered once for each copy found, so a doubled emblem gives two entries and
        // fails the comparison.
        for (const char* name : {"bg_north", "bg_east", "bg_south", "bg_west"})
            for (size_t n = findAll(name, emblem).size(); n > 0; --n) names.emplace_back(name);
        EXPECT_EQ(names, shown) << clan_id;
    }
}

TEST_F(Room, TheShopPagesThroughEveryWallAndStartsAtTheFirstAgain) {
    start();
    // The tap on the left arrow at the first wall must leave the shop there, as the first pass of
    // the loop checks.
    tap("btn_room", "btn_wall", "btn_prev");
    const int count = static_cast<int>(DConfig::walls.size());
    // Page n must show wall n, so the ids run from 1 without a gap. The last pass taps the arrow
    // at the last wall, which stays put and still reads 8/8.
    for (int id = 1; id <= count; ++id) {
        EXPECT_EQ(textOf("txt_list"), std::to_string(id) + "/" + std::to_string(count));
        EXPECT_EQ(textOf("txt_wall_title"), DLang::getText(wall(id).name));
        EXPECT_THAT(findAll(numbered("bg_", id), find("wall_shop")), SizeIs(1));
        tap("btn_next");
    }
    EXPECT_EQ(textOf("txt_list"), "8/8");
    EXPECT_FALSE(canTap("btn_wall"));
    tap("btn_return_room", "btn_wall");
    EXPECT_EQ(textOf("txt_list"), "1/8");
}

// An arrow at either end keeps the wall but writes the counter and looks at the money and the wall in use again.
TEST_F(Room, AnArrowAtTheEndStillRewritesTheCounterAndRefreshesTheCard) {
    struct Case {
        bool isLast;
        const char* arrow;
        std::function<void(MPlayer&)> meanwhile;
    };
    // At the first wall the offer is missing because that wall is in use, until another is put up.
    // At the last it is missing because the money is 0, until the player is rich.
    const Case cases[] = {{false, "btn_prev", [](MPlayer& p) { p.wall_id = 2; }},
                          {true, "btn_next", [](MPlayer& p) { p.money = 1'000'000; }}};
    for (const Case& c : cases) {
        start([](MPlayer& p) { p.money = 0, p.wall_id = 1; });
        const int count = static_cast<int>(DConfig::walls.size()), wall = c.isLast ? count : 1;
        tap("btn_room");
        openShopAt(wall);
        ASSERT_FALSE(shows("txt_wall_accept")) << c.arrow;
        c.meanwhile(player());
        // The field is found by the text it shows and then emptied. The counter's value does not
        // change at an end, so only a blank can prove that it was written again.
        find<TextField>(textOf("txt_list")).setText("");
        tap(c.arrow);
        EXPECT_EQ(textOf("txt_list"), std::to_string(wall) + "/" + std::to_string(count)) << c.arrow;
        EXPECT_TRUE(shows("txt_wall_accept")) << c.arrow;
    }
}

TEST_F(Room, BuyingAWallWithExactMoneyPutsItUpOnceAndSaves) {
    start([](MPlayer& p) { p.respects = 7; });
    // The exact price is the edge of what can be afforded: 150 pays for a wall of 150 and leaves
    // 0.
    player().money = wall(3).cost;
    tap("btn_room");
    openShopAt(3);
    EXPECT_EQ(textOf("txt_cost_count"), "150$");
    EXPECT_EQ(textOf("txt_add_respect_count"), "+ 100");
    int wallWhenPaid = 0;
    // Reads the save at the moment the payment is announced: the wall must be in the file by then,
    // not only after the money has gone.
    player().addEventListener(MPlayer::UPDATE_MONEY_REMOVE, *GameBase::core, [&] { wallWhenPaid = saved()->wall_id; });
    // The spot is worked out once, before the button goes, so the second tap lands where it was.
    // Respect of 7 + 100 = 107 shows that only one purchase counted.
    tapAt(spotOf("btn_accept_wall"), 2);
    EXPECT_EQ(wallWhenPaid, 3);
    EXPECT_EQ(saved()->wall_id, 3);
    EXPECT_EQ(saved()->money, 0);
    EXPECT_EQ(saved()->respects, 107);
    EXPECT_TRUE(shows("txt_wall_buys"));

    tap("btn_next");
    EXPECT_TRUE(shows("txt_wall_enought"));
    EXPECT_FALSE(shows("btn_accept_wall"));
    tap("btn_return_room");
    // The room behind the shop has taken up the new wall and respect without being reopened.
    EXPECT_TRUE(holds("bg_3"));
    EXPECT_EQ(textOf("txt_respect_count"), "107");
}

TEST_F(Room, TheFreeWallCostsNothingAndAWallLeftIsPaidForAgain) {
    start([](MPlayer& p) { p.money = 1000, p.respects = 0, p.wall_id = 2; });
    tap("btn_room", "btn_wall");
    EXPECT_EQ(textOf("txt_cost_count") + textOf("txt_add_respect_count"), "");
    tap("btn_accept_wall");
    EXPECT_EQ(saved()->wall_id, 1);
    EXPECT_EQ(saved()->money, 1000);

    // Wall 2 was up at the start, yet it is charged in full: walls that were taken down are not
    // remembered as bought.
    tap("btn_next", "btn_accept_wall");
    EXPECT_EQ(saved()->money, 1000 - wall(2).cost);
    EXPECT_EQ(saved()->respects, wall(2).respect);
}

TEST_F(Room, MoneySpentWhileTheCardShowsBuysNothing) {
    start();
    player().money = wall(2).cost;
    tap("btn_room");
    openShopAt(2);
    // Leaves one less than the price after the card was drawn, so the purchase has to check the
    // money at the tap and not rely on what the card showed.
    player().remove_money(1);
    tap("btn_accept_wall");
    EXPECT_EQ(saved()->wall_id, 1);
    EXPECT_EQ(saved()->money, wall(2).cost - 1);
}

TEST_F(Room, AVisitShowsTheOtherPlayerAndLeavesNothingBehind) {
    start([](MPlayer& p) { p.login = "Я"; });
    // Differs from the player's own room in wall, device and albums, so leftovers of either would
    // show. Its respect of 1200 disagrees with the rating's 1500, and the rating's is displayed.
    visit({{"login", "Гость"},
           {"respects", 1200},
           {"wall_id", 5},
           {"clan_id", 1},
           {"micro_id", 3},
           {"alboms", {{{"id", 1}, {"name", "Хит"}, {"quality", 9}}}}},
          1500);
    EXPECT_EQ(textOf("txt_player_name"), "Гость");
    EXPECT_EQ(textOf("txt_respect_count"), "1500");
    const auto theirs = {"t_character_player", "bg_5", "bg_north", "micro_3", "\"Хит\""};
    // The same two lists are checked again in the player's own room with the expectations swapped.
    const auto mine = {"t_character", "btn_wall", "txt_room_you", "bg_1", "micro_0", "txt_not_alboms", "Я"};
    for (const char* name : theirs) EXPECT_TRUE(holds(name)) << name;
    for (const char* name : mine) EXPECT_FALSE(holds(name)) << name;

    // Back in the rating, on the page it had; a second visit costs no more than the first.
    const auto afterOneVisit = census();
    // Ends in the same place as the first visit, with the room open, so the two counts can be
    // compared. A single request shows that the rating was not fetched again.
    tap("btn_close", "btn_studio");
    EXPECT_THAT(server.sent("getHighScores"), SizeIs(1));
    EXPECT_EQ(census(), afterOneVisit);

    tap("btn_close", "btn_close", "btn_room");
    for (const char* name : theirs) EXPECT_FALSE(holds(name)) << name;
    for (const char* name : mine) EXPECT_TRUE(holds(name)) << name;
}

TEST_F(Room, AHostileSnapshotStaysInsideItsPanels) {
    const std::string endless(5000, 'W');
    json snapshot = {{"login", endless + "\n\n"},
                     {"fans", 1e300},
                     {"wall_id", -5},
                     {"clan_id", 5},
                     {"micro_id", 99},
                     {"miksher_id", -1},
                     {"scratcher_id", "3x"},
                     {"hair_id", 1e18},
                     {"body_id", -7},
                     {"skin_id", 40},
                     {"ring_3_id", 77}};
    // The last name starts at 199 * 24 = 4776, within the 5000 letters, so substr() stays in range
    // and even the shortest name has 224.
    for (int i = 0; i < 200; ++i) snapshot["alboms"].push_back({{"id", i}, {"name", endless.substr(i * 24)}});
    start();
    visit(snapshot, -1e300);
    wait(1);

    // Ids that are negative, too large or not a number fall back to the defaults: wall 1 and
    // device 0.
    for (const char* name : {"bg_1", "micro_0", "miksher_0", "scratcher_0"}) EXPECT_TRUE(holds(name)) << name;
    EXPECT_THAT(find<Sprite>("t_clan", find("room")).children(), IsEmpty());
    for (const auto& [part, panel] : {std::pair{"albom_container_1", "bg_alboms"},
                                      {"albom_container_2", "bg_alboms"},
                                      {"txt_player_name", "up_panel"},
                                      {"txt_fans_count", "center_panel"}}) {
        // With two opposite corners inside the panel, the whole rectangle is inside.
        const Rect limits = find(panel).stageBounds(), taken = find(part).stageBounds();
        EXPECT_TRUE(limits.contains({taken.x, taken.y}) && limits.contains({taken.right(), taken.bottom()})) << part;
    }
    tap("btn_close");
    EXPECT_FALSE(shows("room"));
}

}  // namespace
}  // namespace kivor::test
