/*
 * Plays the break-dance game through its screen: taps go in by picture name, and the results are
 * read from the shown pictures, the sound log and the saved player. The fixture opens the start
 * panel before each test, and begin takes those that need it past the countdown. Dances are mostly
 * entered from the catalogue, while some tests spell out arrows or replace the catalogue to reach
 * the matching rules.
 */
#include "platform/base/Numbers.h"
#include "platform/display/Clips.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"

namespace kivor::test {
namespace {

class BreakDance : public GameTest {
protected:
    void SetUp() override {
        start();
        openLife(*this);
        tap("btn_brake");
    }
    // The countdown's last picture is gone at the fifth second, so arrows can be tapped on return.
    void begin() {
        tap("txt_go");
        wait(5);
    }
    // Finds each button by name at the time of the tap, since the buttons change places between
    // dances.
    void enter(const std::vector<int>& arrows) {
        for (int id : arrows) tap(numbered("arrow_", id));
    }
    // The id must be in the catalogue, as the result is used unchecked.
    void dance(int id) {
        for (const DCombination& move : DConfig::getDance(id)->combinations) enter({move.id});
    }
    static bool totalIs(int total) { return shows(numbered(DLang::ui("txt_breik_total"), total)); }
    static bool glows(int id) { return find(numbered("dance_", id)).parent()->filter().has_value(); }
    static size_t entered() { return find<Sprite>("arrow_set").children().size(); }
    // The mask's horizontal scale is the share of time left for the current set: 1 is full, 0 is
    // empty.
    static double bar() { return find("bg_progress").mask()->scaleX(); }
    static TimelineClip& dancer() { return find<TimelineClip>("mvc_dancer"); }
};

TEST_F(BreakDance, CountsDownInSilenceRunsAMinuteAndPaysOnce) {
    const double before = player().respects;
    tapAt(spotOf("txt_go"), 2);
    // The checks fall on whole seconds, bg_3 at 1 and bg_go at 4, with the clock still standing at
    // 1:00.
    for (const char* picture : {"bg_3", "bg_2", "bg_1", "bg_go"}) {
        wait(1);
        EXPECT_TRUE(shows(picture) && shows("1:00")) << picture;
        EXPECT_FALSE(shows("arrow_1") || shows("bg_fints") || dancer().isPlaying());
        EXPECT_THAT(audio.loops, IsEmpty());
    }
    wait(1);
    EXPECT_FALSE(shows("bg_go"));
    EXPECT_THAT(audio.loops, ElementsAre("breikdance"));
    dance(1);
    dance(1);
    wait(59);
    EXPECT_TRUE(shows("00:01"));
    // Four arrows make no whole set, so they are still lying there when time runs out, and the
    // next play can show that it clears them.
    enter({1, 1, 1, 2});
    wait(1);
    EXPECT_TRUE(shows("+2 " + DLang::ui("txt_breik_respect")));
    EXPECT_FALSE(shows("mvc_dancer"));

    tapAt(spotOf("txt_car_close"), 2);
    EXPECT_EQ(saved()->respects, before + 2);
    EXPECT_NEAR(saved()->tm_brake_reset, now(), 50);
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
    EXPECT_FALSE(canTap("btn_brake"));

    // The next play finds nothing left of this one, and is stamped though it earns nothing.
    skip(DConfig::tm_breik_reset);
    wait(1.1);
    tap("btn_brake", "txt_go");
    EXPECT_TRUE(totalIs(0) && shows("1:00"));
    EXPECT_FALSE(shows("arrow_1") || shows("bg_fints"));
    EXPECT_EQ(entered(), 0);
    EXPECT_EQ(bar(), 0);
    // Five seconds of countdown and sixty of dancing.
    wait(65);
    tap("txt_car_close");
    // The respect is still that of the first play, while the stamp has moved on to the present.
    EXPECT_EQ(saved()->respects, before + 2);
    EXPECT_NEAR(saved()->tm_brake_reset, now(), 50);
}

TEST_F(BreakDance, ClosingTheStartPanelChangesNothing) {
    // Taken after the set-up, so that only what closing the panel does is counted.
    const int writes = storage.writes;
    audio.calls.clear();
    tap("btn_close");
    EXPECT_TRUE(canTap("btn_brake"));
    EXPECT_EQ(storage.writes, writes);
    EXPECT_THAT(audio.calls, IsEmpty());
}

TEST_F(BreakDance, EachDanceHasItsOwnRowAndMoveAndTheButtonsChangePlaces) {
    begin();
    const int idleFrames = 33;
    // Starting from the last idle frame and rising with each dance, this proves that every move
    // lies beyond the idle frames and that no two dances share one.
    int lastMove = idleFrames;
    std::set<double> placesOfUp;
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        dance(id);
        placesOfUp.insert(find("arrow_1").x());
        EXPECT_TRUE(totalIs(id) && glows(id) && shows("txt_breik_desc_3"));
        EXPECT_GT(dancer().currentFrame(), lastMove);
        lastMove = dancer().currentFrame();
        wait(2.6);
        EXPECT_FALSE(glows(id) || shows("txt_breik_desc_3"));
        EXPECT_LE(dancer().currentFrame(), idleFrames);
    }
    // The button may stay put after some dances, but ten of them must show it in at least two
    // places.
    EXPECT_GT(placesOfUp.size(), 1);
}

TEST_F(BreakDance, ASecondMatchRestartsTheGlowAndTheMessage) {
    begin();
    dance(2);
    wait(1);
    dance(2);
    // Now 1.9 seconds after the first match but only 0.9 after the second, so a glow or message
    // still timed from the first would be further on.
    wait(0.9);
    EXPECT_TRUE(glows(2));
    EXPECT_EQ(find("txt_breik_desc_3").alpha(), 1);
}

TEST_F(BreakDance, ASetIsDroppedWhenItSpellsNothingOrAtItsHundredthFrame) {
    begin();
    // The fifth arrow settles a set, and no dance holds five of these.
    enter({2, 2, 2, 2, 2});
    EXPECT_EQ(entered(), 0);
    EXPECT_EQ(bar(), 0);

    enter({1, 1, 1, 2});  // three frames pass after the first
    step(96);
    EXPECT_EQ(entered(), 4);
    // 3 + 96 = 99 of the 100 frames are gone, which leaves 1 - 99/100 = 0.01 of the bar.
    EXPECT_NEAR(bar(), 0.01, 1e-9);
    step();
    EXPECT_EQ(entered(), 0);
    // Had the four earlier arrows stayed, this would be the fifth and the count would not be 1.
    enter({3});
    EXPECT_EQ(entered(), 1);
    EXPECT_TRUE(totalIs(0));
}

TEST_F(BreakDance, TheFirstDanceThatHoldsTheArrowsInOrderWins) {
    // Dances 3 and 4 are alike and 4 is listed first, so a win for 3 shows that the search goes by
    // id and not by place in the list.
    const std::vector<DCombination> longer{{1}, {4}, {2}, {2}, {4}, {3}, {3}};
    // Dance 1 is missing and dance 2 is too short.
    DConfig::dances = {{2, {{1}, {2}, {2}, {3}}}, {4, longer}, {3, longer}};
    begin();
    // Fails because the longer dance has a single 1, and the next set because no 1 follows its
    // first 2.
    enter({1, 1, 1, 2, 3});
    enter({2, 1, 2, 3, 3});
    EXPECT_TRUE(totalIs(0));
    // Fits 1 4 2 2 4 3 3 with both 4s passed over. Its first four arrows are exactly dance 2,
    // which still must not win.
    enter({1, 2, 2, 3, 3});
    EXPECT_TRUE(totalIs(1) && glows(3));
}

// The pictures are the player's only way to learn the dances, and are drawn apart from the catalogue.
TEST_F(BreakDance, EachRowShowsTheArrowsOfItsDance) {
    begin();
    // One picture serves both sides of each comparison, so the buttons can't move between them.
    const Pixels screen = picture();
    // Beside its arrow, a key shows its own colour.
    const auto colourAt = [&](const Rect& key) {
        // For a key 50 wide and 50 high at 100, 200 this reads the point 140, 210, near the upper
        // right corner.
        const uint8_t* pixel = screen.at(toInt(key.x + key.width * 0.8), toInt(key.y + key.height * 0.2));
        return std::vector<double>(pixel, pixel + 3);
    };
    for (const DDance& listed : DConfig::dances) {
        Rect key = find(numbered("dance_", listed.id)).stageBounds();
        // The row is one picture of equally wide keys, so with five moves each key is a fifth of
        // it, and the rectangle then slides along by its own width.
        key.width /= static_cast<double>(listed.combinations.size());
        for (const DCombination& move : listed.combinations) {
            const auto ofButton = colourAt(find(numbered("arrow_", move.id)).stageBounds());
            // Each of the three colour channels may differ by 20, as the row and the buttons are
            // separate drawings.
            EXPECT_THAT(colourAt(key), ::testing::Pointwise(::testing::DoubleNear(20), ofButton)) << listed.id;
            key.x += key.width;
        }
    }
}

}  // namespace
}  // namespace kivor::test
