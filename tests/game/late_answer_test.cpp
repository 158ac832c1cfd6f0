// An answer of the server may come when the player has gone on. It is taken into the model whenever it comes, but
// changes what is shown only while the screen that asked for it is in front; a window over that screen puts the change
// off until it closes. Each answer that can open or change a screen is held while the player goes to each other place,
// and then comes, well or badly; those of the start-up are held while the preloader waits, the only place there is.
#include "Game/ui/raiting/TRaiting.h"
#include "Game/views/raiting/VRaiting.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"
#include "tests/support/Menu.h"
#include "tests/support/Rating.h"
#include "tests/support/Screens.h"

namespace kivor::test {
namespace {

using Moves = std::function<void(Harness&)>;
using Screens = std::vector<std::string>;

constexpr double kMoney = 1000;
constexpr int kJoiningPrice = 250;
constexpr const char* kClans =
    R"({"response": {"clans_data": [{"clan_id": 2, "percent": 3150, "population": 7}], "users_data": []}})";

template <class... Names>
Moves taps(Names... names) {
    return [=](Harness& game) { game.tap(names...); };
}

Moves both(Moves first, Moves second) {
    return [=](Harness& game) {
        first(game);
        second(game);
    };
}

void startGym(Harness& game) {
    game.tap("btn_gym");
    game.tapAt(Harness::spotOf(Harness::find("btn_start", Harness::find("gym_level_1"))));
}

void finishBattle(Harness& game) {
    if (Harness::shows("txt_countdown")) game.wait(kCountdownSeconds);
    answer(game, 10, 0);
    game.tap("txt_club_closed", "btn_return");
}

void finishPuzzle(Harness& game) {
    for (int kind = 1; kind <= 6; ++kind) placePart(game, kind);
}

// Takes the pay of a job or a dance, and leaves the everyday-life screen.
Moves thenClaim(Moves play, double seconds) {
    return [=](Harness& game) {
        play(game);
        game.wait(seconds);
        game.tap("txt_car_close", "btn_return");
    };
}

// Where the player may be when the answer comes, reached from the main level of the menu, with the way back there
// that the place's own screen offers.
struct Place {
    std::string name, screen;  // the screen in front there
    std::vector<std::string> loops;
    Moves go, back;
};

const std::vector<Place>& places() {
    const Moves toLife = openLife, toHub = openClanHub, toClubs = openClubs;
    const Moves toChooser = both(toLife, taps("btn_works"));
    static const std::vector<Place> kPlaces{
        {"the player settings", "player", {"main_menu"}, taps("txt_player"), taps("btn_return")},
        {"the face editor", "face", {"main_menu"}, taps("txt_player", "btn_face"), taps("btn_return", "btn_return")},
        {"the shop", "shop", {"shop"}, taps("txt_player", "btn_shop"), taps("btn_return", "btn_return")},
        {"the studio", "studio", {"studio"}, taps("txt_studio"), taps("btn_return")},
        {"the get-money window",
         "get-money",
         {"studio"},
         taps("txt_studio", "btn_donate"),
         taps("btn_close", "btn_return")},
        {"a contract",
         "contracts",
         {"main_menu"},
         taps("txt_cariere", "txt_contract", "txt_radio"),
         taps("btn_return")},
        {"the room", "room", {"main_menu"}, taps("btn_room"), taps("btn_close")},
        {"the rating", "rating", {"main_menu"}, taps("txt_raiting"), taps("btn_close")},
        {"the clubs", "clubs", {"main_menu"}, toClubs, taps("btn_return")},
        {"a battle's countdown", "battle", {"intro_dk"}, both(toClubs, taps("btn_club_1", "txt_go")), finishBattle},
        {"a battle",
         "battle",
         {"intro_dk", "Klub1"},
         both(toClubs, [](Harness& game) { startBattle(game, 1); }),
         finishBattle},
        {"the everyday-life screen", "life", {"main_menu"}, toLife, taps("btn_return")},
        {"the jobs' chooser", "chooser", {"main_menu"}, toChooser, taps("btn_close", "btn_return")},
        {"the car wash",
         "wash",
         {"vantos"},
         both(toChooser, taps("btn_car")),
         thenClaim([](Harness& game) { scrub(game, 1000); }, 8.2)},
        {"the sound puzzle", "puzzle", {"main_menu"}, both(toChooser, taps("btn_sound")), thenClaim(finishPuzzle, 5)},
        {"the tyre pump",
         "pump",
         {"main_menu"},
         both(toChooser, taps("btn_shino")),
         thenClaim([](Harness& game) { pump(game, 12, 6); }, 5)},
        {"the gym", "gym", {"Kachalka"}, both(toLife, startGym), taps("btn_close", "btn_return")},
        {"break dance's countdown",
         "dance",
         {},
         both(toLife, taps("btn_brake", "txt_go")),
         thenClaim([](Harness&) {}, 66)},
        {"break dance",
         "dance",
         {"breikdance"},
         both(toLife, both(taps("btn_brake", "txt_go"), [](Harness& game) { game.wait(6); })),
         thenClaim([](Harness&) {}, 60)},
        {"the clan hub", "hub", {"main_menu"}, toHub, taps("btn_return", "btn_return")},
        {"an attack",
         "attack",
         {"clan_music"},
         both(toHub, taps("txt_clan_attack", "rival_2")),
         [](Harness& game) {
             knockDownEnemies(game, 5);
             game.wait(2);
             game.tap("txt_car_close", "btn_return", "btn_return");
         }},
        {"a defence",
         "defence",
         {"clan_music"},
         both(toHub, taps("txt_clan_deffence", "txt_go")),
         [](Harness& game) {
             clearStreet(game);
             game.tap("txt_clan_exit", "btn_return", "btn_return");
         }},
    };
    return kPlaces;
}

// A request of a screen, and what its answer does there.
struct Asking {
    std::string action, screen;
    bool isMember;     // whether the player starts in a clan
    Moves ask, leave;  // from the menu to the screen, which sends the request; its own way back to the menu
    std::string well;  // the answer; badly, the connection fails
    std::function<void(Harness&, bool isWell)> expectTaken, expectShown;
    std::function<Moves(bool isWell)> backAfter;  // the way to the menu from what the answer showed
    std::set<std::string> unreachable;            // places that cannot be reached while the answer is awaited
    std::vector<Place> own;                       // over the asking screen: windows and the like
};

Place over(const std::string& name, const std::string& screen, Moves go) {
    return {name, screen, {"main_menu"}, std::move(go), {}};
}

const TRaiting& rating() { return *GameBase::v_raiting->t_raiting; }

const std::vector<Asking>& askings() {
    static const std::vector<Asking> kAskings{
        {"getClans",
         "life",
         true,
         both(openLife, taps("btn_clan")),
         taps("btn_return"),
         kClans,
         [](Harness& game, bool isWell) { EXPECT_EQ(game.player().clan_territory[2], isWell ? 31.5 : 25); },
         [](Harness&, bool isWell) {
             EXPECT_EQ(shownScreens(), (isWell ? Screens{"menu", "hub"} : Screens{"life"}));
             EXPECT_EQ(Harness::shows("txt_error_3"), !isWell);
         },
         [](bool isWell) { return isWell ? taps("btn_return", "btn_return") : taps("btn_return"); },
         // Only the clan answer opens the hub.
         {"the clan hub", "an attack", "a defence"},
         {over("the get-money window over it", "get-money", taps("btn_donate"))}},
        {"reg",
         "hub",
         false,
         both(openClanHub, taps("btn_north")),
         taps("btn_return", "btn_return"),
         "",
         [](Harness& game, bool) {
             EXPECT_EQ(game.saved()->clan_id, 1);
             EXPECT_EQ(game.saved()->money, kMoney - kJoiningPrice);
         },
         [](Harness&, bool) {
             EXPECT_EQ(shownScreens(), (Screens{"menu", "hub"}));
             EXPECT_EQ(Harness::textOf("clan_population"), "1 чел. в твоём клане");
             EXPECT_FALSE(Harness::shows("txt_clan_info_desc_1") || Harness::shows("veil"));
         },
         [](bool) { return taps("btn_return", "btn_return"); },
         {},
         {over("the get-money window over it", "get-money", taps("btn_donate")),
          over("its price list", "hub", taps("txt_clan_info"))}},
        {"getHighScores",
         "rating",
         true,
         [](Harness& game) {
             game.server.held.clear();
             game.tap("txt_raiting");
             game.awaitAnswers();
             game.server.held = {"getHighScores"};
             game.tap("btn_next");
         },
         taps("btn_close"),
         ratingAnswer({ratingRow("Ёж", 7), ratingRow("Уж", 5)}),
         [](Harness&, bool isWell) { EXPECT_EQ(rating().m_players.size(), isWell ? 2 : 1); },
         [](Harness&, bool isWell) {
             EXPECT_EQ(shownScreens(), Screens{"rating"});
             EXPECT_EQ(Harness::textOf("txt_raiting_range"), isWell ? "11-20" : "1-10");
         },
         [](bool) { return taps("btn_close"); },
         {},
         {over("a room visited from it", "room", taps("btn_studio"))}},
    };
    return kAskings;
}

struct Row {
    const Asking* asking;
    Place place;
    bool isOver;  // whether the place lies over the asking screen, which the player has not left
};

std::vector<Row> rowsOf(const Asking& asking) {
    std::vector<Row> rows{{&asking, over("the asking screen itself", asking.screen, {}), true}};
    for (const Place& place : asking.own) rows.push_back({&asking, place, true});
    for (const Place& place : places())
        if (place.screen != asking.screen && !asking.unreachable.contains(place.name))
            rows.push_back({&asking, place, false});
    return rows;
}

int failureCount() { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

class LateAnswer : public GameTest, public ::testing::WithParamInterface<std::tuple<std::string, bool>> {
protected:
    // The rows go on in one game, a few days apart so that every cool-down is over; after a failure the game starts
    // afresh, so that one fault shows once.
    void prepare(const Asking& asking, bool isAfresh) {
        server.answers = {{"getClans", kClans}, {"getHighScores", ratingAnswer({ratingRow("Ёж", 7)})}, {"reg", ""}};
        server.held = {asking.action};
        if (isAfresh) {
            start([](MPlayer& player) { player.fans = 1000; });
        } else {
            skip(4 * 86400);
            returnToMenu(*this);
        }
        player().money = kMoney;
        player().clan_id = asking.isMember ? 1 : 0;
        player().clan_population = {};
    }

    void play(const Row& row, bool isWell) {
        const Asking& asking = *row.asking;
        asking.ask(*this);
        if (!row.isOver) {
            asking.leave(*this);
            returnToMenu(*this);  // the list's main level
        }
        if (row.place.go) row.place.go(*this);
        ASSERT_EQ(shownScreens().back(), row.place.screen);

        const Screens screens = shownScreens();
        const std::vector<std::string> loops = audio.loops;
        const std::optional<std::string> save = storage.read(MPlayer::kSaveFile);
        if (isWell)
            server.answers[asking.action] = asking.well;
        else
            server.answers.erase(asking.action);
        server.held.clear();
        awaitAnswers();
        asking.expectTaken(*this, isWell);
        EXPECT_EQ(storage.read(MPlayer::kSaveFile), save);
        EXPECT_THAT(screenFaults(), IsEmpty());

        const bool isInFront = row.isOver && row.place.screen == asking.screen;
        if (!isInFront) {
            EXPECT_EQ(shownScreens(), screens);
            EXPECT_EQ(audio.loops, loops);
            EXPECT_FALSE(shows("txt_error_3"));  // the clan tab's notice
        }
        if (row.isOver) {
            // The window closes, and the asking screen shows what came meanwhile.
            if (row.place.screen != asking.screen) {
                tap("btn_close");
                wait(0.1);
            }
            asking.expectShown(*this, isWell);
            EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
            asking.backAfter(isWell)(*this);
        } else {
            EXPECT_THAT(audio.loops, ::testing::ElementsAreArray(row.place.loops));
            row.place.back(*this);
        }
        expectMenuAlone();
    }

    // The start-up waits on its preloader, or under the registration window that a new player has just left.
    void playStartUp(const std::string& action, bool isNewPlayer, bool isWell) {
        server.answers = {{"check", ""}, {"save", ""}};
        server.held = {action};
        const size_t uploads = server.sent("save").size();
        if (isNewPlayer) {
            std::filesystem::remove(storage.path(MPlayer::kSaveFile));
            restart();
            tap("txt_save");
        } else {
            start();
        }
        const std::string uid = saved()->uid;
        EXPECT_TRUE(GameBase::core->t_preloader);
        EXPECT_THAT(shownScreens(), IsEmpty());
        EXPECT_THAT(audio.loops, IsEmpty());
        if (!isWell) server.answers.erase(action);
        server.held.clear();
        awaitAnswers();
        EXPECT_FALSE(GameBase::core->t_preloader);
        expectMenuAlone();
        EXPECT_EQ(saved()->uid, uid);
        EXPECT_EQ(server.sent("save").size() - uploads, action == "save" || isWell ? 1 : 0);
    }

    void expectMenuAlone() {
        EXPECT_EQ(shownScreens(), Screens{"menu"});
        EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
        EXPECT_THAT(screenFaults(), IsEmpty());
    }
};

TEST_P(LateAnswer, ChangesTheModelAndOnlyTheScreenThatAskedForItWhileItIsInFront) {
    const auto& [action, isWell] = GetParam();
    if (action == "check" || action == "save")
        for (const bool isNewPlayer : {true, false}) {
            SCOPED_TRACE(action + (isWell ? " answers" : " fails") + (isNewPlayer ? " for a new player" : ""));
            playStartUp(action, isNewPlayer, isWell);
        }
    for (const Asking& asking : askings()) {
        if (asking.action != action) continue;
        bool isAfresh = true;
        for (const Row& row : rowsOf(asking)) {
            SCOPED_TRACE(action + (isWell ? " answers" : " fails") + " in " + row.place.name);
            const int failures = failureCount();
            try {
                prepare(asking, isAfresh);
                play(row, isWell);
            } catch (const std::runtime_error& stuck) {
                ADD_FAILURE() << stuck.what();
            }
            isAfresh = failureCount() > failures;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, LateAnswer,
                         ::testing::Combine(::testing::Values("getClans", "reg", "getHighScores", "check", "save"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "Answers" : "Fails");
                         });

}  // namespace
}  // namespace kivor::test
