// The second tap of a quick double tap on what opens, builds or moves something in place, or closes a screen over
// another's return button: it lands where the first one was, on what the player has not seen yet, and must act on
// nothing there. A second tap that comes slowly does.
#include <cmath>
#include <map>

#include "tests/support/GameTest.h"
#include "tests/support/Screens.h"

namespace kivor::test {
namespace {

constexpr int kGuardSteps = 18;  // 0.3 s
constexpr int kGridSteps = 9;
constexpr int kSlowestSteps = 2 * kStepsPerSecond;
// Long enough for every slide and every save that one tap begins.
constexpr double kSettleSeconds = 1.2;

// What the player could tell apart: the screens and texts shown, and the save file with the count of its writes.
struct Outcome {
    std::vector<std::string> screens, texts;
    std::string save;
    int writes = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.writes << " writes; screens:";
    for (const std::string& screen : outcome.screens) *out << " " << screen;
    *out << "; texts:";
    for (const std::string& text : outcome.texts) *out << " [" << text << "]";
}

// A thing on the stage by its name, the topmost one, within another thing if that is named too.
struct Thing {
    std::string name, within;
    const Node& node() const {
        return within.empty() ? Harness::find(name) : Harness::find(name, Harness::find(within));
    }
};

struct Case {
    std::string place;
    Thing first, second;  // what the first tap acts on, and what it puts under the finger
};

class DoubleTap : public GameTest {
protected:
    // From the main menu to a screen at rest.
    void go(const std::string& place) {
        const std::map<std::string, std::function<void()>> ways{
            {"menu", [] {}},
            {"career", [this] { tap("txt_cariere"); }},
            {"settings", [this] { tap("txt_player"); }},
            {"editor", [this] { tap("txt_player", "btn_face"); }},
            {"shop", [this] { tap("txt_player", "btn_shop"); }},
            {"accessories", [this] { tap("txt_player", "btn_shop", "btn_aksesuars"); }},
        };
        // Each run from the same moment, so that the same taps write the same save.
        clock.steps = 0;
        start([](MPlayer& p) {
            p.money = 1000;
            p.eye_id = 3;
        });
        ways.at(place)();
        wait(1);
        writes_ = storage.writes;
    }

    static bool reaches(Point point, const Node& node) {
        const Node* hit = stage().nodeAt(point);
        return hit && (node.contains(*hit) || hit->contains(node));
    }

    // The points of a grid over the thing where the finger reaches it, the middle ones first.
    static std::vector<Point> spotsOn(const Node& node) {
        const Rect box = node.stageBounds();
        std::vector<Point> spots;
        for (int row = 0; row < kGridSteps; ++row)
            for (int column = 0; column < kGridSteps; ++column) {
                const Point point{box.x + box.width * (column + 0.5) / kGridSteps,
                                  box.y + box.height * (row + 0.5) / kGridSteps};
                if (reaches(point, node)) spots.push_back(point);
            }
        std::ranges::sort(spots, {},
                          [&](Point point) { return std::hypot(point.x - box.centre().x, point.y - box.centre().y); });
        return spots;
    }

    // Steps until the thing shows under the finger, and no shadow keeps a tap there from it.
    void awaitAt(Point spot, const Thing& thing, int mostSteps) {
        for (int waited = 0; waited < mostSteps; ++waited, step())
            if (shows(thing.name) && reaches(spot, thing.node()) && !stage().holdsBack(spot)) return;
        throw std::runtime_error("\"" + thing.name + "\" does not come under the finger");
    }

    Outcome outcome() {
        wait(kSettleSeconds);
        return {shownScreens(), texts(), storage.read(MPlayer::kSaveFile).value_or(""), storage.writes - writes_};
    }

    // A single tap on the first thing, at a spot where the second comes under the finger.
    std::pair<Point, Outcome> tapOnce(const Case& c) {
        go(c.place);
        const std::vector<Point> spots = spotsOn(c.first.node());
        tapAt(spots.at(0));
        wait(kSettleSeconds);
        const auto shared = std::ranges::find_if(spots, [&](Point spot) { return reaches(spot, c.second.node()); });
        if (shared == spots.end()) throw std::runtime_error("\"" + c.second.name + "\" lies elsewhere");
        go(c.place);
        tapAt(*shared);
        return {*shared, outcome()};
    }

private:
    int writes_ = 0;
};

TEST_F(DoubleTap, TheSecondTapActsOnlyOnWhatThePlayerHasSeen) {
    const Case cases[] = {
        {"shop", {"btn_boots"}, {"tab_2"}},                      // buys boots 2
        {"shop", {"btn_leg"}, {"tab_1"}},                        // takes off the trousers worn
        {"shop", {"btn_aksesuars"}, {"btn_long_neck"}},          // opens the long chains
        {"accessories", {"btn_short_neck"}, {"tab_1"}},          // buys short chain 1
        {"accessories", {"btn_long_neck"}, {"tab_2"}},           // buys long chain 2
        {"menu", {"txt_player"}, {"btn_face"}},                  // opens the face editor
        {"menu", {"txt_player"}, {"btn_shop"}},                  // opens the shop
        {"menu", {"txt_studio"}, {"btn_save"}},                  // opens the albums
        {"menu", {"btn_room"}, {"btn_wall"}},                    // opens the wall shop
        {"menu", {"txt_cariere"}, {"txt_club"}},                 // opens the clubs
        {"career", {"txt_contract"}, {"txt_label"}},             // opens the label contracts
        {"career", {"txt_bitovuha"}, {"btn_brake"}},             // starts a dance
        {"settings", {"btn_face"}, {"btn_prev", "eye_picker"}},  // eyes 3 become eyes 2
        {"editor", {"Фоторобот"}, {"Специальные"}},              // switches the mode back
        {"editor", {"btn_return"}, {"btn_return"}},              // leaves the settings too
        {"shop", {"btn_return"}, {"btn_return"}},                // leaves the settings too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place + ": " + c.first.name + ", then " + c.second.name);
        const auto [spot, once] = tapOnce(c);
        for (const int stepsBetween : {6, 9, 17}) {
            SCOPED_TRACE(stepsBetween);
            go(c.place);
            tapAt(spot);
            step(stepsBetween - 1);
            tapAt(spot);
            EXPECT_EQ(outcome(), once);
        }
        go(c.place);
        tapAt(spot);
        step(kGuardSteps);
        awaitAt(spot, c.second, kSlowestSteps);
        tapAt(spot);
        EXPECT_NE(outcome(), once);
    }
}

}  // namespace
}  // namespace kivor::test
