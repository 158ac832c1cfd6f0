/*
 * Checks small helpers one at a time: countdown texts, timers, movement along a path, random
 * ranges, touch handling and the positioning tool. The countdown is plain text work and needs no
 * platform; the other tests run on a stage whose time, touches and keys they control themselves.
 * They step or wait first and then compare the exact state, so the length of each wait is part of
 * the test.
 */
#include "Game/controllers/APPController.h"
#include "Game/utils/AnimationPath.h"
#include "Game/utils/LMath.h"
#include "Game/utils/TimeUtils.h"
#include "Game/utils/UTimer.h"
#include "Game/utils/ui/TImage.h"
#include "Game/utils/ui/TextToClick.h"
#include "tests/support/PlatformTest.h"

namespace kivor::test {
namespace {

using namespace game;
using Utils = PlatformTest;

TEST(Countdown, LeavesOutTheTrailingPartsThatAreZero) {
    struct Case {
        double seconds;
        const char *full, *clock;
    };
    // Zero parts are dropped only at the end: 3600 gives "1ч ", with its space kept, but 3601
    // needs its "00м" in between. Zero and less give an empty text, while half a second already
    // counts as "00м 00с".
    for (const Case& c : {Case{0, "", ""},
                          {-5, "", ""},
                          {0.5, "00м 00с", "00:00"},
                          {59, "00м 59с", "00:59"},
                          {60, "01м ", "01:"},
                          {3599, "59м 59с", "59:59"},
                          {3600, "1ч ", "1ч "},
                          {3601, "1ч 00м 01с", "1ч 00:01"},
                          {86400, "1д ", "1д "},
                          {86401, "1д 0ч 00м 01с", "1д 0ч 00:01"},
                          {90000, "1д 1ч ", "1д 1ч "},
                          {604799, "6д 23ч 59м 59с", "6д 23ч 59:59"}}) {
        EXPECT_EQ(TimeUtils::SecToFullTimeString(c.seconds), c.full);
        EXPECT_EQ(TimeUtils::setToFullTimeStringNot(c.seconds), c.clock);
    }
}

TEST_F(Utils, EachStartOfATimerIsAFreshOneAndStopEndsTheLast) {
    int ticks = 0;
    UTimer timer(
        *this, [&] { ++ticks; }, 1000, 2);
    timer.start();
    // One step short of the first tick, which comes after 1000 ms.
    step(59);
    EXPECT_EQ(ticks, 0);
    timer.start();
    // Ends only the run begun just before. The first run goes on, ticks at the next step and once
    // more later, which makes its two.
    timer.stop();
    step();
    EXPECT_EQ(ticks, 1);
    wait(10);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Utils, APathIsRunAtASteadySpeedAndWraps) {
    Quad& ball = stage().add<Quad>(1, 1);
    // The path is 10 + 0 + 90 = 100 long, and its doubled point makes a part of no length that
    // must not upset the movement. At (10, 40) the ball is 50 along.
    AnimationPath path(ball, {{0, 0}, {10, 0}, {10, 0}, {10, 90}}, 2, 2, 0);
    wait(1);
    path.start();
    wait(1.5);
    path.stop();
    // Time spent stopped must not move the ball.
    wait(1);
    EXPECT_EQ(ball.position(), (Point{10, 40}));
    path.start();
    wait(9);
    EXPECT_EQ(ball.position(), (Point{10, 90}));
}

TEST_F(Utils, TheSecondArgumentOfGetRandomIsTheWidthOfTheRange) {
    random.upcoming = {0, 0.99999};
    EXPECT_EQ(LMath::getRandom(2000, 7000), 2000);
    // 2000 + 0.99999 * 7000 is 8999.93, cut to 8999; had 7000 been the upper end, the result would
    // stay below it.
    EXPECT_EQ(LMath::getRandom(2000, 7000), 8999);
}

TEST_F(Utils, AClickableTextAnswersWhereverItsTouchEnds) {
    int clicks = 0;
    auto& text = stage().add<TextToClick>(
        {100, 100}, std::make_unique<TextToGUI>(80, 30, "Arial", 20, 0, Align::Left, "да"), [&] { ++clicks; });
    // A touch that begins elsewhere does not count, even if it ends on the text.
    drag({500, 500}, {100, 100});
    press({70, 90});
    EXPECT_EQ(text.scaleX(), 0.9);
    lift({500, 500});
    EXPECT_EQ(text.scaleX(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Utils, AnImagePassesTouchesOnUpToAnAlphaOfTen) {
    const TImage& taking = stage().add<TImage>(plain(10, 11));
    // Added later and so on top, yet the touch goes through it to the image below.
    stage().add<TImage>(plain(10, 10));
    EXPECT_EQ(stage().nodeAt({5, 5}), &taking);
}

TEST_F(Utils, ThePositioningToolActsOnlyWhenSwitchedOnAndOnWhatStillExists) {
    for (bool isOn : {false, true}) {
        settings.positioning_tool = isOn;
        // Started anew after the setting is changed, for each of the two passes.
        boot();
        const APPController tool;
        Quad& object = stage().add<Quad>(1, 1);
        APPController::getObjectPosition(object);
        for (int key : {Key::RIGHT, Key::UP, Key::RIGHT_BRACKET}) keyDown({key});
        // The object is gone while the tool still has it selected; the next key must add no line,
        // so the log stays at three.
        object.drop();
        keyDown({Key::RIGHT});
        EXPECT_EQ(log.size(), isOn ? 3 : 0);
    }
    // One press each: right adds 5 to X, up takes 5 from Y, and the bracket turns by 5.
    EXPECT_EQ(log.back(), "X: 5 Y: -5 Rotation: 5");
}

}  // namespace
}  // namespace kivor::test
