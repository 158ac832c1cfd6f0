/*
 * Plays the clan part of the game through taps and simulated time, then checks the saved player,
 * the shown texts and the sounds. A test first settles what the server says, either canned through
 * serve or kept by a RealServer, then calls enter, which starts a player and opens the hub; fights
 * are started from there. Clans 1 to 4 are North, East, South and West, and 0 is a player without
 * one. Shares travel in hundredths of a percent, and price and income follow from them. Stamps are
 * in milliseconds, while skip and wait take seconds.
 */
#include <nlohmann/json.hpp>

#include "Game/ui/clan/TClanDefence.h"
#include "Game/views/clan/VClan.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using ::testing::IsSupersetOf;

using nlohmann::json;

json share(int clan_id, double hundredths) {
    return {{"clan_id", clan_id}, {"percent", hundredths}, {"population", 7}};
}

// The feed takes its target from user_clan_id and its colour from clan_id: attack("Ёж", 1, 2)
// shows as "Ёж (на East)" in the colour of clan 1.
json attack(const std::string& name, int by, int on) {
    return {{"user_name", name}, {"clan_id", by}, {"user_clan_id", on}, {"time", 1}};
}

class Clan : public GameTest {
protected:
    void serve(const std::vector<json>& clans, const std::vector<json>& feed = {}) {
        server.answers["getClans"] = json{{"response", {{"clans_data", clans}, {"users_data", feed}}}}.dump();
    }

    // An answer already in place is kept, so call serve first for its data to be there when the
    // hub opens. With the default empty lists a district costs 250 and pays 25.
    void enter(int clan_id, double money = 0, const std::string& login = "Ёж") {
        if (!server.answers.contains("getClans")) serve({});
        start([&](MPlayer& player) { player.clan_id = clan_id, player.money = money, player.login = login; });
        openClanHub(*this);
    }

    TClanDefence& startDefence() {
        tap("txt_clan_deffence", "txt_go");
        return find<TClanDefence>("defence_scene");
    }

    static std::vector<std::string> feed() { return texts(find("clan_feed")); }
    // An open fight has a btn_def and a closed one has none. The search stays inside the fight's
    // own node, because both fights use that button name.
    static bool isOpen(const std::string& fight) { return !findAll("btn_def", find(fight)).empty(); }
};

// The price is taken at the tap, before the server answers, and a second tap in the meantime must
// neither charge again nor change the clan.
TEST_F(Clan, JoiningTakesThePriceOnceAndTheServerCountsTheMember) {
    RealServer real;
    connect(real);
    enter(0, 249);
    tap("btn_south");
    EXPECT_EQ(saved()->clan_id, 0);
    EXPECT_EQ(saved()->money, 249);
    EXPECT_THAT(server.sent("reg"), IsEmpty());

    enter(0, 250);
    server.isHolding = true;
    tap("btn_south");
    EXPECT_EQ(saved()->money, 0);
    // With money at hand again, the tap on West could pay for another join; the untouched 1000 and
    // clan 3 show that it did not.
    player().add_money(1000);
    tap("btn_west");
    EXPECT_EQ(saved()->money, 1000);
    EXPECT_EQ(saved()->clan_id, 3);
    EXPECT_FALSE(shows("clan_share"));
    server.isHolding = false;
    awaitAnswers();
    EXPECT_EQ(textOf("clan_share"), "25.00% города");
    EXPECT_FALSE(shows("btn_south"));

    enter(1);
    EXPECT_THAT(texts(find("district_3")), ElementsAre("25.00%", "1"));
    EXPECT_THAT(texts(find("district_4")), ElementsAre("25.00%", "0"));
}

TEST_F(Clan, ATapOnALetterJoinsItsDistrictEvenWithoutAServer) {
    int clan_id = 0;
    // The letters stand in the order of the clan ids, so N, E, S and W must give 1, 2, 3 and 4.
    for (const char* letter : {"N", "E", "S", "W"}) {
        enter(0, 250);
        tapAt(find(letter).stageBounds().centre());
        awaitAnswers();
        EXPECT_EQ(saved()->clan_id, ++clan_id);
        EXPECT_TRUE(canTap("clan_income"));
    }
}

TEST_F(Clan, PriceAndIncomeFollowTheShareAndAreNeverBelowZero) {
    struct Case {
        double hundredths;
        std::string shown;
        int price, income;
    };
    // The price is a tenth of the hundredths and the income a hundredth of them, both cut to whole
    // dollars: 2499 gives 249 and 24, and 99 gives 9 and 0. At -300 they would be -30 and -3 but
    // are held at 0, while the share itself still shows as -3.00%.
    for (const Case& c : {Case{2499, "24.99%", 249, 24}, {99, "0.99%", 9, 0}, {-300, "-3.00%", 0, 0}}) {
        serve({share(2, c.hundredths)});
        enter(0, 300);
        tap("txt_clan_info");
        EXPECT_THAT(texts(find("price_2")), ElementsAre("East:", std::to_string(c.price) + "$"));
        EXPECT_THAT(texts(find("district_2")), ElementsAre(c.shown, "East"));
        EXPECT_FALSE(canTap("btn_return"));
        tap("btn_close", "btn_east");
        awaitAnswers();
        EXPECT_EQ(textOf("clan_income"), std::to_string(c.income) + "$");
        // Two taps must pay once: for 2499 the player ends with 300 - 249 + 24 = 75, where a
        // second payment would give 99.
        tapAt(spotOf("clan_income"), 2);
        EXPECT_EQ(saved()->money, 300 - c.price + c.income);
        EXPECT_NEAR(saved()->tm_clan_money, now(), 100);
        EXPECT_TRUE(shows("txt_clan_money_reload"));
    }
}

TEST_F(Clan, EachCoolDownOpensByItself) {
    serve({});
    start([&](MPlayer& player) {
        player.clan_id = 1;
        player.tm_clan_attack = player.tm_clan_money = now();
        // The defence is stamped 600 s before the attack, so with the same period of 3600 s it
        // opens at 3000 s on the attack's count.
        player.tm_clan_defence = now() - 600'000;
    });
    openClanHub(*this);
    // Moves the clock to the given second after the attack's stamp, whatever earlier calls have
    // used up, then waits 1.1 s so that a poll can notice. After 2997 that reaches 2998.1 s, still
    // short of the defence's 3000.
    const auto openAfter = [&](double seconds) {
        skip(player().tm_clan_attack / 1000 + seconds - now() / 1000);
        wait(1.1);
        return std::vector{isOpen("clan_defence"), isOpen("clan_attack"), shows("clan_income")};
    };
    EXPECT_THAT(openAfter(2997), ElementsAre(false, false, false));
    tapAt(find("clan_attack").stageBounds().centre() + Point{0, 30});
    EXPECT_FALSE(shows("clan_choice"));
    EXPECT_THAT(openAfter(3000), ElementsAre(true, false, false));
    EXPECT_THAT(openAfter(3600), ElementsAre(true, true, false));
    EXPECT_THAT(openAfter(86397), ElementsAre(true, true, false));
    EXPECT_THAT(openAfter(86400), ElementsAre(true, true, true));
    EXPECT_TRUE(canTap("txt_clan_attack"));
}

// A refresh cuts the time left to whole seconds, so it opens an action once more than its period less a second has
// passed, where a poll waits for the full period.
TEST_F(Clan, ARefreshOpensAnActionInItsLastSecond) {
    serve({});
    start([](MPlayer& player) { player.clan_id = 1; });
    openClanHub(*this);
    const auto open = [] { return std::vector{isOpen("clan_defence"), isOpen("clan_attack"), shows("clan_income")}; };
    // The time left is cut to whole seconds: 1.1 and 1.0 leave 1, which is closed, while 0.5 and
    // 0.0 leave 0, which is open.
    for (const auto& [shortBy, isOpenNow] : {std::pair{1.1, false}, {1.0, false}, {0.5, true}, {0.0, true}}) {
        SCOPED_TRACE(shortBy);
        const auto since = [this, seconds = shortBy](double period) { return now() - (period - seconds) * 1000; };
        player().tm_clan_attack = player().tm_clan_defence = since(3600);
        player().tm_clan_money = since(86400);
        // Called directly, with no time passing, so that no poll can open the actions instead.
        GameBase::v_clan->t_clan->update();
        EXPECT_THAT(open(), ElementsAre(isOpenNow, isOpenNow, isOpenNow));
    }
}

// The polls go by whole seconds elapsed, so an action 0.03 s short of its period is still closed.
TEST_F(Clan, APollOpensAnActionAtItsFullPeriodAndNotBefore) {
    serve({});
    start([](MPlayer& player) { player.clan_id = 1; });
    openClanHub(*this);
    const auto shortOf = [this](double period, double seconds) { return now() - (period - seconds) * 1000; };
    // At 1.03 s short the refresh below still finds one whole second left and keeps the actions
    // closed, which leaves the opening to the polls.
    player().tm_clan_attack = player().tm_clan_defence = shortOf(3600, 1.03);
    player().tm_clan_money = shortOf(86400, 1.03);
    GameBase::v_clan->t_clan->update();
    const auto open = [] { return std::vector{isOpen("clan_defence"), isOpen("clan_attack"), shows("clan_income")}; };
    EXPECT_THAT(open(), ElementsAre(false, false, false));
    wait(1.2);  // a tick at 0.03 s short
    EXPECT_THAT(open(), ElementsAre(false, false, false));
    // The next tick falls 0.97 s past the period, when the whole seconds elapsed have reached it.
    wait(1);
    EXPECT_THAT(open(), ElementsAre(true, true, true));
}

// What the hub shows is white, but for the few texts whose colour is their point, and only the call to attack
// breaks into lines where its text says so.
TEST_F(Clan, TheHubsTextsAreWhiteAndShownAsTheyStandButForTheNamedOnes) {
    serve({}, {attack("Ёж", 1, 2)});
    enter(0);
    // The own clan's name in its colour reads as the info map's white "North"; the fights' labels are dark on an
    // open button, as on any gold one, and white on a closed one.
    const std::map<std::string, std::set<Color>> coloured = {
        {DLang::ui("txt_street_1_true"), {0xFECDCD}},
        {DLang::ui("txt_street_1_false"), {0xFECDCD}},
        {DLang::getText("txt_street_2_true"), {0xC5F1BE}},
        {DLang::ui("txt_street_2_false"), {0xC5F1BE}},
        {DLang::ui("txt_clan_info"), {DLang::GRAY}},
        {DLang::ui("txt_go"), {DLang::LABEL}},
        {DLang::ui("txt_clan_deffence"), {DLang::LABEL, DLang::WHITE}},
        {DLang::ui("txt_clan_attack"), {DLang::LABEL, DLang::WHITE}},
        {DLang::ui("txt_clan_north"), {0x99B3FF}},
        {DLang::ui("txt_clan_east"), {0xD280F5}},
        {DLang::ui("txt_clan_south"), {0x94D48F}},
        {DLang::ui("txt_clan_west"), {0xFFD380}},
        {DLang::ui("txt_clan_player_north"), {DLang::WHITE, DLang::getClanColor(1)}},
        {"Ёж (на East)", {DLang::getClanColor(1)}}};
    // Gathers the texts met on all the walks, so that the last check can prove that the screens
    // were really looked through.
    std::set<std::string> seen;
    const auto look = [&](const std::string& where) {
        std::function<void(const Node&)> walk = [&](const Node& node) {
            // A hidden node is skipped with its whole subtree, so its texts are neither checked
            // nor counted as seen.
            if (!node.isShown()) return;
            if (const auto* field = dynamic_cast<const TextField*>(&node)) {
                const std::string& text = field->text();
                seen.insert(text);
                const auto named = coloured.find(text);
                const std::set<Color> allowed = named == coloured.end() ? std::set{DLang::WHITE} : named->second;
                EXPECT_TRUE(allowed.contains(field->format().color)) << where << ": " << text;
                EXPECT_TRUE(text.find('\n') == std::string::npos || text == DLang::getText("txt_street_2_true"))
                    << where << ": " << text;
            }
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
                for (const auto& child : sprite->children()) walk(*child);
        };
        walk(*GameBase::v_clan->t_clan);
    };

    tap("txt_clan_info");
    look("the join map with its prices");
    // The open pass comes last because the taps after the loop need a defence and an attack that
    // can be started. A stamp of now closes an action for its full period, and 0 leaves it long
    // past.
    for (const bool isClosed : {true, false}) {
        start([&](MPlayer& player) {
            player.clan_id = 1, player.login = "Ёж";
            player.tm_clan_attack = player.tm_clan_defence = player.tm_clan_money = isClosed ? now() : 0;
        });
        openClanHub(*this);
        look(isClosed ? "the closed actions" : "the open actions");
    }
    tap("txt_clan_deffence");
    look("the defence's call");
    tap("btn_close", "txt_clan_attack");
    look("the attack's question");
    EXPECT_THAT(seen, IsSupersetOf({DLang::ui("txt_percent_desc"), DLang::ui("txt_income_desc"),
                                    DLang::ui("txt_clan_attack_desc_2"), DLang::ui("txt_street_2_false"),
                                    DLang::ui("txt_clan_info_desc_2"), DLang::ui("txt_clan_deffence_desc_1")}));
}

// The answer arrives while another screen is up: it must draw nothing there, and the join must
// still be in effect when the hub is opened again.
TEST_F(Clan, AJoinAnsweredAfterThePlayerHasLeftShowsTheNextTimeTheHubOpens) {
    server.answers["reg"] = "";
    enter(0, 250);
    server.isHolding = true;
    tap("btn_north", "btn_return", "btn_works");
    server.isHolding = false;
    awaitAnswers();
    EXPECT_FALSE(shows("bg_clan_but") || shows("clan_share"));
    tap("btn_close", "btn_clan");
    awaitAnswers();
    EXPECT_EQ(textOf("clan_population"), "1 чел. в твоём клане");
    tap("clan_income", "btn_return", "btn_return");
    EXPECT_EQ(saved()->money, 25);
    EXPECT_TRUE(canTap("txt_bitovuha"));
}

TEST_F(Clan, NoFeedAndNoFigureBreaksTheHub) {
    std::vector<json> lines(5000, attack("a", 4, 1));
    // A line break in a name becomes a space, and a target that is no clan shows as North. The
    // attacker's 9 is no clan either.
    lines[0] = attack("раз\nдва", 9, -1);
    lines[1] = attack(std::string(100'000, 'i'), 1, 2);
    // These fit a double but no integer type, so whole-dollar figures made from them have to be
    // bounded before the conversion.
    serve({share(1, 1e300), share(2, -1e300)}, lines);
    enter(9);
    EXPECT_EQ(feed().size(), 100);
    EXPECT_EQ(feed()[0], "раз два (на North)");
    EXPECT_EQ(find<TextField>(std::string(32, 'i') + "… (на East)").format().color, 0xA4BBFF);
    winAttackOn(*this, "rival_2");
    EXPECT_EQ(feed()[0], "Ёж (на East)");
    EXPECT_TRUE(canTap("btn_return"));
}

TEST_F(Clan, AFeedNameWiderThanItsLineIsCutToIt) {
    std::string stranger;
    // Щ takes two bytes in UTF-8, so std::string cannot repeat it as one char, and a cut by bytes
    // could split a letter.
    for (int letter = 0; letter < 40; ++letter) stranger += "Щ";
    serve({}, {attack(std::string(MPlayer::kLongestLogin, 'W'), 1, 2), attack(stranger, 2, 3), attack("Ёж", 3, 4)});
    enter(1);
    const std::vector<std::string> lines = feed();
    ASSERT_EQ(lines.size(), 3);
    // Wide letters overflow the line even in a login of kLongestLogin. The name gives way to the
    // ellipsis, and the target in brackets stays whole.
    EXPECT_THAT(lines[0], ::testing::StartsWith("WWW"));
    EXPECT_THAT(lines[0], ::testing::EndsWith("… (на East)"));
    EXPECT_THAT(lines[1], ::testing::EndsWith("Щ… (на South)"));
    EXPECT_EQ(lines[2], "Ёж (на West)");
}

TEST_F(Clan, AWonAttackPaysAndShowsToAnotherPlayer) {
    RealServer real;
    connect(real);
    enter(2);
    // The question is opened, closed and opened again, so that leftovers of the first would show
    // in the count of children.
    tap("txt_clan_attack", "btn_close", "txt_clan_attack");
    EXPECT_EQ(find<Sprite>("clan_choice").children().size(), 4);  // the question and three rivals
    EXPECT_FALSE(shows("rival_2"));
    tap("rival_3");
    EXPECT_THAT(audio.loops, ElementsAre("clan_music"));
    EXPECT_TRUE(shows("car_3"));
    EXPECT_EQ(clips().back()->currentFrame(), 2);

    knockDownEnemies(*this, 5);
    EXPECT_FALSE(shows("mvc_player_1"));
    wait(1.8);
    EXPECT_FALSE(shows("txt_car_close"));
    wait(0.3);
    // Neither the reward nor the cool-down may start before the scene is closed; a sum of 0 covers
    // both.
    EXPECT_EQ(saved()->money + saved()->tm_clan_attack, 0);
    tapAt(spotOf("txt_car_close"), 2);
    EXPECT_EQ(saved()->money, 15);
    EXPECT_EQ(saved()->respects, 30);
    EXPECT_NEAR(saved()->tm_clan_attack, now(), 100);
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
    // A won attack moves one hundredth of a percent: East goes from 2500 to 2501, and South is
    // left with 2499, which pays 24.
    EXPECT_EQ(textOf("clan_share"), "25.01% города");
    EXPECT_THAT(feed(), ElementsAre("Ёж (на South)"));
    EXPECT_FALSE(isOpen("clan_attack"));
    EXPECT_TRUE(isOpen("clan_defence"));
    awaitAnswers();

    enter(3, 0, "Уж");
    EXPECT_EQ(textOf("district_2"), "25.01%");
    EXPECT_EQ(textOf("clan_income"), "24$");
    EXPECT_THAT(feed(), ElementsAre("Ёж (на South)"));
    winAttackOn(*this, "rival_4");
    EXPECT_THAT(feed(), ElementsAre("Уж (на West)"));
    EXPECT_EQ(textOf("clan_income"), "25$");
}

TEST_F(Clan, AnEnemyIsHitOnlyByATouchThatBeginsWhileHeShows) {
    enter(1);
    tap("txt_clan_attack", "rival_2");
    const Point spot = awaitEnemy(*this);
    wait(0.5);
    tapAt(spot);
    EXPECT_FALSE(shows("blood"));

    // The press decides the hit: the touch is lifted a second later and elsewhere, and still
    // counts once.
    press(awaitEnemy(*this));
    wait(1);
    lift({500, 700});
    EXPECT_EQ(findAll("blood").size(), 1);

    tapAt(spotOf("blood"), 5);
    // One hit above and three here make four, one fewer than the five that win a battle, so even
    // 30 s later there is no way out.
    knockDownEnemies(*this, 3);
    wait(30);
    EXPECT_EQ(findAll("blood").size(), 4);
    EXPECT_FALSE(shows("txt_car_close"));
}

TEST_F(Clan, ADefenceTakesTwoTapsForEachManAndPaysAtItsClose) {
    enter(4);
    TClanDefence& scene = startDefence();
    EXPECT_THAT(audio.loops, ElementsAre("clan_music"));
    EXPECT_TRUE(shows("bg_car_west"));
    const Point first = spotOf(*findAll("man").front());
    // The first tap is not enough, the second counts the man, and the third must not count him
    // again.
    for (const char* count : {"0/12", "1/12", "1/12"}) {
        tapAt(first);
        EXPECT_EQ(textOf("kill_count"), count);
    }
    wait(0.6);
    EXPECT_NEAR(find("fight").rotation(), -std::numbers::pi / 2, 1e-6);
    EXPECT_EQ(find<MovieClip>("fight").currentFrame(), 2);

    clearStreet(*this);
    // Once the street is cleared the car no longer answers the keys, so a second of RIGHT changes
    // nothing.
    const double offset = scene.offset;
    keyDown({Key::RIGHT});
    wait(1);
    EXPECT_EQ(scene.offset, offset);
    EXPECT_TRUE(shows("Респект +15"));
    EXPECT_EQ(saved()->respects + saved()->tm_clan_defence, 0);
    tapAt(spotOf("txt_clan_exit"), 2);
    EXPECT_EQ(saved()->respects, 15);
    EXPECT_EQ(saved()->money, 0);
    EXPECT_NEAR(saved()->tm_clan_defence, now(), 100);
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
    EXPECT_FALSE(isOpen("clan_defence"));
    EXPECT_TRUE(isOpen("clan_attack"));
}

TEST_F(Clan, TheCarReachesItsSpeeds) {
    enter(1);
    const CarDrive& drive = startDefence().drive;
    keyDown({'D'});
    step(27);
    EXPECT_TRUE(drive.drift);
    step();
    EXPECT_FALSE(drive.drift) << "the speed passes 20 in the 28th frame";
    wait(15);
    EXPECT_NEAR(drive.speed, 59.1, 0.001);
    // The release is of Q, though D is the key held down, and the car coasts from the next frame:
    // 59.1 * 0.985 = 58.21.
    keyUp({'Q'});
    step();
    EXPECT_NEAR(drive.speed, 59.1 * 0.985, 0.001);

    const Point brake = spotOf("bg_arrow_left");
    press(brake);
    wait(15);
    EXPECT_NEAR(drive.speed, -105.07, 0.01);
    lift(brake);
    keyDown({'A'});
    wait(15);
    EXPECT_NEAR(drive.speed, -32.83, 0.01);
    EXPECT_FALSE(drive.stoped);
}

TEST_F(Clan, TheRearWheelSpinsAndTheFrontOneLocks) {
    enter(1);
    const CarDrive& drive = startDefence().drive;
    const auto& car = find<TClanCar>("clan_car");
    press(spotOf("bg_arrow_right"));
    step();
    EXPECT_NEAR(car.wheel_left->rotation() - car.wheel_right->rotation(), 13.5 * std::numbers::pi / 180, 1e-9);
    wait(1);
    // LEFT against the forward roll locks the front wheel: its angle stays and its wheel_move is
    // fully transparent, while the rear wheel keeps turning.
    keyDown({Key::LEFT});
    const double front = car.wheel_right->rotation(), rear = car.wheel_left->rotation();
    step();
    EXPECT_EQ(car.wheel_right->rotation(), front);
    EXPECT_EQ(car.wheel_right->wheel_move->alpha(), 0);
    EXPECT_GT(car.wheel_left->rotation(), rear);
    EXPECT_DOUBLE_EQ(car.wheel_left->wheel_move->alpha(), drive.speed / 40);
}

TEST_F(Clan, TheStreetComesRoundAtBothEnds) {
    enter(1);
    startDefence();
    const Node& street = find("street");
    // Drives one way until the street jumps by 100 or more in a single frame, and gives its x just
    // before and just after. The old x is noted ahead of each step, so the jump cannot overwrite
    // it; 2000 frames bound the search.
    const auto offsetAfterLeap = [&](int key) {
        keyDown({key});
        double before = street.x();
        for (int frame = 0; frame < 2000 && std::abs(street.x() - before) < 100; ++frame, step()) before = street.x();
        return std::pair(before, street.x());
    };
    // The street's x falls to about -10790 and starts again at 1200. Where the last frame before
    // the leap falls can vary, so the end has a tolerance, while the restart is exact.
    const auto [forwardEnd, forwardStart] = offsetAfterLeap(Key::RIGHT);
    EXPECT_NEAR(forwardEnd, -10790, 10);
    EXPECT_EQ(forwardStart, 1200);
    const auto [reverseEnd, reverseStart] = offsetAfterLeap(Key::LEFT);
    EXPECT_NEAR(reverseEnd, 1982, 18);
    EXPECT_EQ(reverseStart, -10500);
}

TEST_F(Clan, AClosedSceneLeavesNothingRunning) {
    serve({}, {attack("a", 1, 2)});
    enter(1);
    wait(5);
    const auto before = census();
    winAttackOn(*this, "rival_4");
    startDefence();
    clearStreet(*this);
    tap("txt_clan_exit");
    // An hour lets both fights open again, so the hub is counted in the same state as before and
    // the defence can be started a second time.
    skip(3600);
    wait(5);
    EXPECT_EQ(census(), before);
    EXPECT_EQ(startDefence().offset, 0);
    EXPECT_EQ(textOf("kill_count"), "0/12");
}

}  // namespace
}  // namespace kivor::test
