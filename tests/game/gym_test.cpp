/*
 * Plays the gym's lifting game by tapping a moving ball until the level's reps are done, then
 * checks pay, cooldown, sound and placement. A rep counts when the finger lifts, and reps speed
 * the ball up, so a level's starting lap must be timed before them. The reward is saved once the
 * closing text is tapped.
 */
#include "platform/display/Clips.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"

namespace kivor::test {
namespace {

class Gym : public GameTest {
protected:
    void SetUp() override {
        start();
        openLife(*this);
    }
    void play(int level) {
        tap("btn_gym");
        tapAt(spotOf(find("btn_start", find(numbered("gym_level_", level)))));
    }
    // A fast ball may slip from under the finger.
    void doReps(int reps) {
        const std::string goal = std::to_string(std::stoi(textOf("gym_count")) + reps);
        // A tap that misses is repeated, up to 20 tries a rep on average. A failed assertion below
        // leaves this helper but not the test that called it.
        for (int tries = 0; tries < 20 * reps && textOf("gym_count") != goal; ++tries) tap("img_shape");
        ASSERT_EQ(textOf("gym_count"), goal);
    }
    static Point ball() { return find("img_shape").position(); }
    // Whether the ball is elsewhere at half of that time, and back at the end of it.
    bool lapsIn(int steps) {
        const Point first = ball();
        const auto isBack = [&] { return std::hypot(ball().x - first.x, ball().y - first.y) < 0.01; };
        step(steps / 2);
        const bool hasLeft = !isBack();
        // Taking the remainder keeps odd laps whole: 57 is split into 28 and 29 steps.
        step(steps - steps / 2);
        return hasLeft && isBack();
    }
};

TEST_F(Gym, EveryLevelAsksForItsRepsAndPaysTheSameOnce) {
    const double before = player().respects;
    for (const auto& [level, reps, lapSteps] :
         {std::tuple{1, 50, 150}, {2, 40, 135}, {3, 30, 120}, {4, 20, 105}, {5, 10, 60}}) {
        SCOPED_TRACE(level);
        play(level);
        EXPECT_THAT(audio.loops, ElementsAre("Kachalka"));
        EXPECT_TRUE(lapsIn(lapSteps));
        doReps(reps - 1);
        EXPECT_FALSE(shows("txt_gym_complete"));
        doReps(1);
        EXPECT_FALSE(shows("mvc_kachalka") || canTap("img_shape") || canTap("btn_close"));

        tapAt(spotOf("txt_car_close"), 2);
        // The starting respects are read once for all levels and the pay adds up, so 25 * level
        // means 25 more each time: 25 after the first, 50 after the second.
        EXPECT_EQ(saved()->respects, before + 25 * level);
        EXPECT_NEAR(saved()->tm_gym_reset, now(), 50);
        EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
        EXPECT_TRUE(shows("txt_gym_off"));
        skip(DConfig::tm_gym_reset);
        wait(1.1);
    }
}

TEST_F(Gym, ARepCountsWhereverTheFingerIsLiftedAndSpeedsTheBallUp) {
    play(5);
    press(spotOf("img_shape"));
    EXPECT_EQ(textOf("gym_count"), "0");
    lift({100, 400});
    EXPECT_EQ(textOf("gym_count"), "1");
    EXPECT_EQ(find<TimelineClip>("mvc_kachalka").currentFrame(), 60);
    wait(0.5);
    doReps(1);
    EXPECT_EQ(find<TimelineClip>("mvc_kachalka").currentFrame(), 60);
    // A lap of level 5 takes 60 steps at the start and 57 after these two reps.
    EXPECT_TRUE(lapsIn(57));
}

TEST_F(Gym, LeavingEarlyPaysNothingAndKeepsOnlyThePath) {
    const int writes = storage.writes;
    play(5);
    doReps(9);
    const Point onLastPath = ball();
    tap("btn_close");
    EXPECT_FALSE(shows("mvc_kachalka") || shows("bg_gym"));
    EXPECT_THAT(audio.loops, ElementsAre("main_menu"));
    tap("btn_gym", "btn_close");
    EXPECT_EQ(storage.writes, writes);

    play(5);
    EXPECT_EQ(textOf("gym_count"), "0");
    // A lap of 60 steps again means the speed gained is gone, while the ball's closeness to its
    // last place shows that the path was kept.
    EXPECT_TRUE(lapsIn(60));
    EXPECT_LT(std::hypot(ball().x - onLastPath.x, ball().y - onLastPath.y), 15);
}

TEST_F(Gym, TheLifterLinesUpWithTheRoomWhateverSceneCameBefore) {
    Main::update_flash(801, 533);
    resize(1280, 720);
    play(1);
    // Carries a point of the lifter's clip over the stage into the room's coordinates. It comes
    // out unchanged when the two are placed and scaled alike.
    const auto inRoom = [] { return find("bg_gym").globalToLocal(find("mvc_kachalka").localToGlobal({410, 664})); };
    for (int width : {1280, 1920}) {
        resize(width, 720);
        EXPECT_NEAR(inRoom().x, 410, 0.01);
        EXPECT_NEAR(inRoom().y, 664, 0.01);
    }
}

}  // namespace
}  // namespace kivor::test
