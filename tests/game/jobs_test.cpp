/*
 * Works through three jobs, a wash, a pump and a puzzle of sound parts, by tapping and dragging as
 * a player would. The tests begin with startJob, which counts what is on the stage, and a finished
 * job ends in expectToBePaidOnce, which compares with that count, so the two must run in this
 * order. Pay and cooldown are saved when the closing text is tapped, not when the work is done.
 */
#include "tests/support/Jobs.h"
#include <utility>

#include "Game/utils/LMath.h"
#include "platform/base/Numbers.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

class Jobs : public GameTest {
protected:
    void startJob(const std::string& button) {
        start();
        openLife(*this);
        tap("btn_works");
        wait(3);  // the main menu comes to rest
        before_ = census();
        // Sounds from the way here are dropped, so that later checks see the job's own calls.
        audio.calls.clear();
        tap(button);
    }

    // Takes the pay with a double tap, in one step or with that many steps between its taps. The second one falls on
    // the clan tab, which the first uncovered, and must not open it.
    void expectToBePaidOnce(int stepsBetweenTaps = 0) {
        EXPECT_TRUE(shows("+10$"));
        EXPECT_EQ(saved()->money, 20);
        EXPECT_EQ(saved()->tm_work_reset, 0);
        wait(5);
        // The spot is looked up once, before the first tap takes the closing text away.
        const Point close = spotOf("txt_car_close");
        tapAt(close, stepsBetweenTaps == 0 ? 2 : 1);
        const double paidAt = now();
        if (stepsBetweenTaps > 0) {
            step(stepsBetweenTaps - 1);
            tapAt(close);
        }
        EXPECT_THAT(server.sent("getClans"), IsEmpty());
        EXPECT_EQ(saved()->money, 30);
        EXPECT_NEAR(saved()->tm_work_reset, paidAt, 100);
        EXPECT_TRUE(shows("txt_work_desc_off"));
        EXPECT_FALSE(canTap("btn_works") || shows("btn_car"));
        EXPECT_THAT(audio.loops, ElementsAre("main_menu"));

        skip(3600);
        wait(4);
        EXPECT_TRUE(canTap("btn_works"));
        EXPECT_EQ(census(), before_);
    }

    static Point centreOf(const std::string& name) { return find(name).stageBounds().centre(); }
    static double carDegrees() { return LMath::getGradusToRadian(find("car").rotation()); }
    // The mask's horizontal scale is the filled share of the bar, from 0 to 1.
    static double gauge() { return find("bar").mask()->scaleX(); }

    // The colour on the screen, as 0xRRGGBB.
    static Color colourAt(Point point) {
        const Pixels screen = picture();
        const uint8_t* pixel = screen.at(toInt(point.x), toInt(point.y));
        return static_cast<Color>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

private:
    std::array<size_t, 3> before_{};
};

TEST_F(Jobs, TheWashTakesAThousandMovesAndPaysAfterTheStarHasLeft) {
    startJob("btn_car");
    EXPECT_THAT(audio.loops, ElementsAre("vantos"));
    // Taps without a move must not count: after these twenty, nine moves still show 0%.
    tapAt(spotOf("canvas"), 20);
    int moves = 0;
    // Shampoo takes 10 moves a percent and ends at move 500, where the text still holds its 50%.
    // Water takes 5 moves a percent, so 2 of them show 0% and 499 show 99%.
    for (const auto& [total, percent, step] : {std::tuple{9, "0%", "txt_shampoo"},
                                               {10, "1%", "txt_shampoo"},
                                               {499, "49%", "txt_shampoo"},
                                               {500, "50%", "txt_car_water"},
                                               {502, "0%", "txt_car_water"},
                                               {999, "99%", "txt_car_water"}}) {
        scrub(*this, total - std::exchange(moves, total));
        EXPECT_EQ(textOf("txt_percent"), percent) << total;
        EXPECT_TRUE(shows(step)) << total;
    }
    audio.calls.clear();
    scrub(*this, 1);
    EXPECT_FALSE(shows("canvas"));
    EXPECT_THAT(audio.calls, ElementsAre("stop", "once Na_pivo"));

    const Node& star = find("car_5");
    const auto isStarSeen = [&] { return star.mask()->bounds().intersects(star.bounds()); };
    EXPECT_FALSE(isStarSeen());
    // Counted from the last move, the star and the dialog show at 2.1 seconds, the dialog is gone
    // by 5.1 and the star by 7.8, and the pay shows at 8.1.
    wait(2.1);
    EXPECT_TRUE(isStarSeen() && shows("txt_car_dialog"));
    wait(3);
    EXPECT_FALSE(shows("txt_car_dialog"));
    wait(2.7);
    EXPECT_FALSE(isStarSeen() || shows("txt_car_close"));
    wait(0.3);
    expectToBePaidOnce();
}

TEST_F(Jobs, TheFingerUncoversTheCarWhereItRubsInAStretchedWindow) {
    startJob("btn_car");
    resize(1280, 720);
    const Rect car = find("canvas").stageBounds();
    const Point rubbed{car.x + car.width * 0.84, car.y + car.height * 0.62}, spared = rubbed - Point{200, 0};
    const Color dirt = colourAt(rubbed), dirtBeside = colourAt(spared);

    drag(rubbed - Point{4, 0}, rubbed, 2);
    const Color foam = colourAt(rubbed);
    EXPECT_NE(foam, dirt);
    EXPECT_EQ(colourAt(spared), dirtBeside);

    // The two moves of the drag and these 498 reach the 500 at which water takes over, so the next
    // rub lays the paint bare.
    scrub(*this, 498);
    EXPECT_NE(colourAt(spared), dirtBeside);
    drag(rubbed - Point{4, 0}, rubbed, 2);
    EXPECT_EQ(colourAt(rubbed), 0xB3166B) << "the van's paint";
}

TEST_F(Jobs, OneStrokeOfThePumpLeaksAwayInThreeTicks) {
    startJob("btn_shino");
    tap("btn_use");
    EXPECT_EQ(textOf("txt_percent"), "5%");
    EXPECT_EQ(gauge(), 0);
    EXPECT_NEAR(carDegrees(), -3.8, 1e-9);
    // The percent leaks 2 a tick and stops at zero: 5, 3, 1, 0. The gauge still stands at 0 after
    // the stroke and takes over the percent at the next tick, while the car sinks to -4.1 and then
    // is back at -4.0.
    for (const auto& [count, degrees] : {std::pair{3, -3.9}, {1, -4.0}, {0, -4.1}, {0, -4.0}}) {
        wait(0.1);
        EXPECT_EQ(textOf("txt_percent"), std::to_string(count) + "%");
        EXPECT_DOUBLE_EQ(gauge(), count / 100.0);
        EXPECT_NEAR(carDegrees(), degrees, 1e-9);
    }
    EXPECT_GT(find("img_nasos_2").y(), 576);
    wait(0.3);
    EXPECT_EQ(find("img_nasos_2").y(), 576);
}

TEST_F(Jobs, ThePumpNeedsMoreThanFourTapsASecond) {
    startJob("btn_shino");
    // A stroke adds 5 and ten ticks a second leak 20, so four strokes a second gain nothing. Six
    // gain 10 a second and fill the gauge in about ten of the 12 seconds.
    pump(*this, 20, 4);
    EXPECT_LT(gauge(), 0.1);
    pump(*this, 12, 6);
    EXPECT_EQ(textOf("txt_percent"), "100%");
    EXPECT_EQ(gauge(), 1);
    EXPECT_TRUE(shows("txt_monometr_complete"));
    EXPECT_FALSE(shows("txt_monometr_desc_start"));
    expectToBePaidOnce();
    EXPECT_THAT(audio.calls, IsEmpty());
}

TEST_F(Jobs, OnlyTheRightPartDroppedWithinNinePixelsSnapsIn) {
    startJob("btn_sound");
    const Point cell = cellOf(1);
    Point aside{0, 600};
    const auto expectToStayLoose = [&](const std::string& part, Point at) {
        drag(spotOf(part), at);
        EXPECT_EQ(centreOf(part), at) << part;
        EXPECT_TRUE(shows("(0/6)")) << part;
    };
    for (const std::string& wrong : {partOf(1, false), partOf(2), partOf(2, false)}) {
        expectToStayLoose(wrong, cell);
        aside.x += 150;
        expectToStayLoose(wrong, aside);
    }
    // Ten pixels off along one axis is too far, yet 9 along both snaps in below, so the axes are
    // judged apart and not by the straight distance.
    expectToStayLoose(partOf(1), cell + Point{10, 0});
    expectToStayLoose(partOf(1), cell + Point{0, -10});
    // The loose part covers the cell here, and a tap without a drag neither snaps it in nor moves
    // it.
    tapAt(cell);
    EXPECT_EQ(centreOf(partOf(1)), (cell + Point{0, -10}));

    drag(spotOf(partOf(1)), cell + Point{-9, 9});
    drag(cell, aside);
    EXPECT_EQ(centreOf(partOf(1)), cell);
    EXPECT_TRUE(shows("(1/6)"));

    for (int kind = 2; kind <= 6; ++kind) placePart(*this, kind);
    EXPECT_TRUE(shows("(6/6)"));
    EXPECT_FALSE(canTap(partOf(3, false)) || shows("txt_sound_description"));
    expectToBePaidOnce(kStepsPerSecond / 6);
    EXPECT_THAT(audio.calls, IsEmpty());
}

TEST_F(Jobs, NoPartOfThePuzzleCanBeLost) {
    startJob("btn_sound");
    for (int kind = 1; kind <= 6; ++kind)
        for (const bool fitting : {true, false}) EXPECT_TRUE(canTap(partOf(kind, fitting))) << kind;

    const std::string part = partOf(5);
    // Each drag has to take hold of the part again, so a drop that lost it would fail at the next
    // one.
    for (const Point edge : {Point{500, 10}, {-50, -50}, {2000, 0}, {0, 2000}, {2000, 2000}}) drag(spotOf(part), edge);
    resize(1920, 1080);
    drag(spotOf(part), {1900, 1060});
    // The part lies in the corner of a large window that now shrinks, and must still be within
    // reach.
    resize(1000, 730);
    placePart(*this, 5);
    EXPECT_TRUE(shows("(1/6)"));
}

}  // namespace
}  // namespace kivor::test
