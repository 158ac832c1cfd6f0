// Random play from one seed: taps, drags, keys, text, resizes, clock jumps, restarts and answers that fail, come late
// or make no sense. Whatever comes, nothing breaks, money never goes below 0, the save loads, no two screens that
// exclude each other show at once, no more music plays than one screen plays, and the way back to the main menu stays
// open. KIVOR_MONKEY_EVENTS sets the length of the run and KIVOR_MONKEY_SEED its seed, which each run prints.
#include <deque>
#include <iostream>
#include <random>

#include "platform/display/Button.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"
#include "tests/support/Rating.h"
#include "tests/support/Screens.h"

namespace kivor::test {
namespace {

using nlohmann::json;

constexpr int kDefaultEvents = 3000;
constexpr int kEventsBetweenSaveChecks = 100;
constexpr int kEventsBetweenReturns = 2500;
constexpr size_t kTrailLength = 40;
constexpr int kRoundsToLeave = 60;
constexpr int kPuzzleParts = 6, kWashMoves = 1000, kPumpSeconds = 12, kPumpTapsASecond = 6, kMostReps = 1000;
constexpr int kMostDrivingSteps = 30 * kStepsPerSecond;
constexpr int kMostStepsBetweenTaps = 24;

// What leads out of a window or a screen, the innermost first. The menu's own return button comes last, for the
// list's inner levels.
const std::vector<std::string> kExits{
    "ad_close",      "btn_tutorial_ok", "txt_daily_take", "btn_close_def",   "btn_clan_attack_close",
    "txt_car_close", "btn_close_club",  "btn_close",      "btn_return_room", "btn_return"};
// What the first-run tutorial leads through where its overlay leaves no exit open: the studio's steps, and the club
// entry, the one row of the career level that its last overlay in the menu leaves open.
const std::vector<std::string> kTutorialWay{"btn_buy", "btn_bui_shop", "btn_rec", "txt_rec_start", "txt_club"};
// The main level of the menu's list.
const std::vector<std::string> kMenuEntries{"txt_cariere", "txt_battle",  "txt_studio",
                                            "txt_player",  "txt_raiting", "btn_room"};
const std::vector<std::string> kActions{"check", "save", "getHighScores", "getClans", "reg", "getAttack"};
const std::vector<std::string> kWords{"a",
                                      "Z",
                                      "7",
                                      " ",
                                      "Ёж",
                                      "гром",
                                      "!",
                                      "-",
                                      "_",
                                      "😀",
                                      "ß",
                                      "\"",
                                      "<b>",
                                      "0123456789abcdefghij",
                                      "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ"};
const std::vector<int> kKeys{
    Key::BACKSPACE, Key::ENTER,  Key::END,          Key::HOME,          Key::LEFT, Key::UP, Key::RIGHT,
    Key::DOWN,      Key::DELETE, Key::LEFT_BRACKET, Key::RIGHT_BRACKET, 32,        65};

long long fromEnvironment(const char* name, long long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoll(text) : otherwise;
}

// The controls that take touches (buttons, and whatever listens on itself), and everything else that does.
void collect(const Node& node, std::vector<const Node*>& controls, std::vector<const Node*>& others) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return;
    for (const auto& child : sprite->children()) {
        if (!child->visible() || !child->takesTouches() || child->isMask() || child->alpha() <= 0) continue;
        const bool isControl = dynamic_cast<const Button*>(child.get()) || child->listenerCount() > 0;
        (isControl ? controls : others).push_back(child.get());
        collect(*child, controls, others);
    }
}

// Its own name, or that of its picture, for the story of a run.
std::string nameOf(const Node& node) {
    if (!node.name().empty()) return node.name();
    if (const auto* image = dynamic_cast<const Image*>(&node)) return image->texture().name;
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->text();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        for (const auto& child : sprite->children())
            if (std::string name = nameOf(*child); !name.empty()) return name;
    return "";
}

class Monkey : public GameTest {
protected:
    Monkey() : seed(fromEnvironment("KIVOR_MONKEY_SEED", 1)), chance(static_cast<unsigned>(seed)) {}

    int below(int count) { return std::uniform_int_distribution(0, count - 1)(chance); }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(chance); }
    bool oneIn(int count) { return below(count) == 0; }
    template <class T>
    const T& anyOf(const std::vector<T>& items) {
        return items.at(below(static_cast<int>(items.size())));
    }

    void note(const std::string& what) {
        trail.push_back(what);
        if (trail.size() > kTrailLength) trail.pop_front();
    }
    // How to come to the fault again, what led to it, and where it left the player.
    std::string story() const {
        std::string told = "seed " + std::to_string(seed) + ", event " + std::to_string(event) + "; the last events:";
        for (const std::string& what : trail) told += "\n  " + what;
        told += "\nexits shown:";
        for (const std::string& exit : kExits)
            for (const Node* shown : findAll(exit)) {
                const Node* over = stage().nodeAt(shown->stageBounds().centre());
                told += " " + exit + (canTap(exit) || !over ? "" : " under " + nameOf(*over));
            }
        told += "\ntexts shown:";
        for (const std::string& text : texts()) told += " [" + text + "]";
        return told;
    }

    // A new player, or one well into the game, with some money or a lot.
    void begin() {
        if (oneIn(4)) return startAsNewPlayer();
        const double money = anyOf(std::vector<double>{0, 3, 250, 5000, 1e6});
        const bool isRated = !oneIn(3), isBonusDue = oneIn(3);
        start([&](MPlayer& p) {
            p.money = money, p.fans = money, p.respects = money / 2;
            p.isRate = isRated;
            if (isBonusDue) p.tm_daily = 0;
        });
    }

    Point anywhere() { return {between(0, stage().stageWidth()), between(0, stage().stageHeight())}; }

    // Mostly on a control, so that play goes deep; sometimes on anything else that takes touches, or anywhere.
    Point target() {
        std::vector<const Node*> controls, others;
        collect(stage(), controls, others);
        const int kind = below(20);
        const std::vector<const Node*>& pool = kind < 13 ? controls : others;
        if (kind >= 17 || pool.empty()) return anywhere();
        const Node& node = *anyOf(pool);
        note("  at " + nameOf(node));
        try {
            return spotOf(node);
        } catch (const std::runtime_error&) {
            const Rect box = node.stageBounds();
            return {box.x + box.width * between(0, 1), box.y + box.height * between(0, 1)};
        }
    }

    static std::string said(Point point) {
        return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
    }

    void touch() {
        const Point at = target();
        const int kind = below(10);
        if (kind < 7) {
            note("tap " + said(at));
            tapAt(at);
        } else if (kind < 8) {
            // In one step, or that many apart: within the moment that a tap's shadow lasts, or after it.
            const int stepsApart = below(kMostStepsBetweenTaps + 1);
            note("double tap " + said(at) + " " + std::to_string(stepsApart) + " steps apart");
            tapAt(at, stepsApart == 0 ? 2 : 1);
            if (stepsApart > 0) {
                step(stepsApart - 1);
                tapAt(at);
            }
        } else {
            const Point to = oneIn(2) ? anywhere() : at + Point{between(-300, 300), between(-60, 60)};
            const int moves = 1 + below(6);
            note("drag " + said(at) + " to " + said(to) + " in " + std::to_string(moves));
            drag(at, to, moves);
        }
    }

    void key() {
        if (!held.empty() && oneIn(2)) {
            const int code = held.back();
            held.pop_back();
            note("key up " + std::to_string(code));
            return keyUp({code});
        }
        const Key pressed{anyOf(kKeys), oneIn(5), oneIn(8)};
        note("key down " + std::to_string(pressed.code));
        keyDown(pressed);
        held.push_back(pressed.code);
    }

    void text() {
        std::string typed;
        for (int word = 1 + below(3); word > 0; --word) typed += anyOf(kWords);
        note("type \"" + typed + "\"");
        type(typed);
    }

    void size() {
        const int width = oneIn(4) ? kSmallestWindowWidth : 1000 + below(1600);
        const int height = oneIn(4) ? kSmallestWindowHeight : 720 + below(900);
        note("resize " + std::to_string(width) + "x" + std::to_string(height));
        resize(width, height);
    }

    void time() {
        const int kind = below(10);
        if (kind < 6) {
            const double seconds = between(0, 1.5);
            note("wait " + std::to_string(seconds) + " s");
            wait(seconds);
        } else if (kind < 7) {
            const double seconds = between(1.5, 40);
            note("wait " + std::to_string(seconds) + " s");
            wait(seconds);
        } else {
            // Forward by up to two days, now and then backward: a device's clock may be set either way.
            const double seconds =
                anyOf(std::vector<double>{1, 60, 3600, 86400, 2 * 86400}) * between(0, 1) * (oneIn(5) ? -1 : 1);
            note("clock jumps " + std::to_string(seconds) + " s");
            skip(seconds);
            wait(0.1);
        }
    }

    std::string answerTo(const std::string& action) {
        switch (below(6)) {
            case 0: return "";
            case 1: return "{";
            case 2: return R"({"error":"1"})";
            case 3: return R"({"response":{"clans_data":"x","users_data":[1,null,{}]}})";
            case 4: return R"({"response":[{"user_data":"{","respect":"x"},{"respect":-1e308}]})";
            default: break;
        }
        if (action == "getHighScores") {
            std::vector<json> rows;
            for (int row = below(12); row > 0; --row)
                rows.push_back(ratingRow(anyOf(kWords) + anyOf(kWords), below(100000) - 10));
            return ratingAnswer(rows);
        }
        json clans = json::array(), feed = json::array();
        for (int clan = below(6); clan > 0; --clan)
            clans.push_back({{"clan_id", below(6)}, {"percent", below(12000) - 100}, {"population", below(50)}});
        for (int entry = below(8); entry > 0; --entry)
            feed.push_back({{"user_name", anyOf(kWords)},
                            {"clan_id", below(6)},
                            {"user_clan_id", below(6)},
                            {"time", below(100000)}});
        return json{{"response", {{"clans_data", clans}, {"users_data", feed}}}}.dump();
    }

    // An action answers, fails to connect, or the answers wait a while.
    void network() {
        const int kind = below(4);
        if (kind == 0) {
            server.isHolding = !server.isHolding;
            note(server.isHolding ? "answers wait" : "answers come");
            return;
        }
        const std::string& action = anyOf(kActions);
        if (kind == 1) {
            server.answers.erase(action);
            note(action + " fails");
        } else {
            server.answers[action] = answerTo(action);
            note(action + " answers " + server.answers[action].substr(0, 60));
        }
    }

    // As if the game were closed and opened again: it comes back with the money it had saved.
    // Half the time the window is closed first, which writes what failed saves left out, or says what is lost.
    void relaunch() {
        const bool isClosed = oneIn(2);
        note(isClosed ? "close the window and start again" : "restart");
        server.isHolding = false;
        if (isClosed) {
            runtime().dispatchEvent(Runtime::EXITING);
            ASSERT_EQ(logged("The game ends, and"), player().isSaveFailing()) << story();
            if (!player().isSaveFailing()) {
                ASSERT_EQ(saved()->money, player().money) << story();
            }
        }
        const double money = saved()->money;
        restart();
        awaitAnswers();
        held.clear();
        EXPECT_FALSE(player().isNewGame) << story();
        EXPECT_EQ(player().money, money) << story();
    }

    struct Scene {
        const char* name;
        std::function<bool()> isOn;
        std::function<void()> play;
    };

    // The jobs and the clan's fights have no way out before their end, so they are played to it. Several may be on
    // at once, one over another, so each has its turn.
    bool finishScenes() {
        const auto isAlive = [](const Node* enemy) { return findAll("blood", *enemy).empty(); };
        const std::vector<Scene> scenes{
            {"the puzzle", [] { return shows("txt_sound_description"); },
             [this] {
                 // A loose part may lie over the one that fits; it is moved aside first.
                 for (int kind = 1; kind <= kPuzzleParts; ++kind) {
                     if (canTap(partOf(kind)))
                         placePart(*this, kind);
                     else if (shows(partOf(kind)))
                         drag(find(partOf(kind)).stageBounds().centre(), anywhere());
                 }
             }},
            {"the wash", [] { return canTap("canvas"); }, [this] { scrub(*this, kWashMoves); }},
            {"the pump", [] { return shows("txt_monometr_desc_start"); },
             [this] { pump(*this, kPumpSeconds, kPumpTapsASecond); }},
            {"the gym", [] { return canTap("img_shape"); },
             [this] {
                 for (int rep = 0; rep < kMostReps && canTap("img_shape"); ++rep) tap("img_shape");
             }},
            {"the attack", [&] { return std::ranges::any_of(findAll("enemy"), isAlive); },
             [&] {
                 while (std::ranges::any_of(findAll("enemy"), isAlive)) tapAt(awaitEnemy(*this));
             }},
            {"the defence", [] { return shows("man"); },
             [this] {
                 // The street comes round, so driving on brings every man still up into sight.
                 const auto isUpInSight = [](const Node* man) {
                     const std::vector<Node*> fight = findAll("fight", *man);
                     const double x = man->stageBounds().x;
                     return (fight.empty() || fight[0]->rotation() == 0) && x >= 0 && x < stage().stageWidth();
                 };
                 keyDown({Key::RIGHT});
                 for (int frame = 0; frame < kMostDrivingSteps && std::ranges::none_of(findAll("man"), isUpInSight);
                      ++frame)
                     step();
                 keyUp({Key::RIGHT});
                 clearStreet(*this);
             }},
        };
        bool isAnyOn = false;
        for (const Scene& scene : scenes) {
            if (!scene.isOn()) continue;
            isAnyOn = true;
            note(std::string("  ") + scene.name);
            try {
                scene.play();
            } catch (const std::runtime_error& stuck) {
                note(std::string("    ") + stuck.what());
            }
        }
        return isAnyOn;
    }

    static bool isAtMenu() { return std::ranges::any_of(kMenuEntries, canTap); }

    // Taps whatever leads out until the menu's main level can be used. A real request always ends, by an answer or
    // by a time-out, so the answers are let through.
    bool returnToMenu() {
        note("back to the menu");
        server.isHolding = false;
        for (const int code : std::exchange(held, {})) keyUp({code});
        for (int round = 0; round < kRoundsToLeave; ++round) {
            wait(0.8);
            // The list's inner levels show its return button.
            if (isAtMenu() && !shows("btn_return")) return true;
            const auto exit = std::ranges::find_if(kExits, canTap);
            const auto onward = std::ranges::find_if(kTutorialWay, canTap);
            if (exit != kExits.end() || onward != kTutorialWay.end()) {
                const std::string& way = exit != kExits.end() ? *exit : *onward;
                note("  " + way);
                tap(way);
            } else if (!finishScenes()) {
                wait(2);
            }
        }
        return false;
    }

    void checkMoney() {
        ASSERT_GE(player().money, 0) << story();
        if (event % kEventsBetweenSaveChecks != 0) return;
        const std::unique_ptr<MPlayer> file = saved();
        ASSERT_GE(file->money, 0) << story();
    }

    void checkScreens() {
        ASSERT_THAT(screenFaults(), IsEmpty()) << story();
        ASSERT_TRUE(isOneTune(audio.loops)) << ::testing::PrintToString(audio.loops) << "\n" << story();
    }

    void playOne() {
        enum Move { Touch, Press, Type, Resize, Time, Network, Return, Restart };
        switch (moves(chance)) {
            case Touch: return touch();
            case Press: return key();
            case Type: return text();
            case Resize: return size();
            case Time: return time();
            case Network: return network();
            case Return: ASSERT_TRUE(returnToMenu()) << story(); return;
            default: return relaunch();
        }
    }

    long long seed;
    std::mt19937 chance;
    // Out of a thousand moves, in the order of the enum above.
    std::discrete_distribution<int> moves{600, 60, 40, 10, 170, 100, 18, 2};
    long long event = 0;
    std::deque<std::string> trail;
    std::vector<int> held;
};

TEST_F(Monkey, RandomPlayBreaksNothingAndAlwaysLeadsBackToTheMenu) {
    const long long events = fromEnvironment("KIVOR_MONKEY_EVENTS", kDefaultEvents);
    std::cout << "KIVOR_MONKEY_SEED=" << seed << " KIVOR_MONKEY_EVENTS=" << events << " replay this run\n";
    begin();
    for (event = 1; event <= events && !HasFailure(); ++event) {
        try {
            // Now and then saves fail for a while, as on a full disk; the notice shows exactly while they do and the
            // file is behind (a change undone catches it up).
            if (oneIn(150)) storage.refusal = storage.refusal.empty() ? "No space left on device" : "";
            const int writes = storage.writes;
            playOne();
            if (storage.writes != writes) {
                const bool isBehind = saved()->getData() != player().getData();
                ASSERT_EQ(shows("save_notice"), !storage.refusal.empty() && isBehind) << story();
            }
            ASSERT_EQ(shows("save_notice"), player().isSaveFailing()) << story();
            // Else the records of a long run fill the memory.
            log.clear();
            server.forgetSent();
            checkMoney();
            checkScreens();
            if (event % kEventsBetweenReturns == 0) {
                ASSERT_TRUE(returnToMenu()) << story();
            }
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\n" << story();
        }
    }
    if (HasFailure()) return;
    EXPECT_TRUE(returnToMenu()) << story();
    EXPECT_GE(saved()->money, 0);
}

}  // namespace
}  // namespace kivor::test
