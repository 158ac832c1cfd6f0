/*
 * Drives the display layer with simulated touches, keys and steps of time, and checks what nodes,
 * handlers, text, clips and tweens do in answer. Tests build their nodes on the stage, act on
 * them, and then read either the nodes' state or the fixture's counter, which many handlers raise.
 * Touches given straight to the runtime wait for the next step, while helpers such as tapAt run
 * steps themselves, so the choice between them decides what falls into one step. Expected numbers
 * rest on sixty steps a second: a clip of 12 frames at a rate of 24 takes 30 steps.
 */
#include <numbers>
#include <pugixml.hpp>

#include "platform/app/Message.h"
#include "platform/display/Button.h"
#include "platform/display/Clips.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/TextInput.h"
#include "platform/motion/Tween.h"
#include "tests/support/PlatformTest.h"

namespace kivor::test {
namespace {

const TextFormat kFormat{"Arial", 20, 0, Align::Left};

// GoogleTest makes a new fixture for each test, so the counter starts at 0; tests that loop over
// cases reset it themselves.
struct Display : PlatformTest {
    // The button is 100 pixels wide and its counting handler is the first one subscribed, so a
    // press still counts when a handler added later drops the button.
    Button& addButton(Sprite& parent, At at = {}) {
        Button& button = parent.add<Button>(std::move(at), plain(100, 0xFFFFFFFF));
        button.addEventListener(Button::TRIGGERED, *this, [this] { ++triggers; });
        return button;
    }
    // A member function rather than a lambda, so that tests can also subscribe by member pointer.
    void count() { ++triggers; }

    int triggers = 0;
};

TEST_F(Display, BoundsFollowPivotTurnAndMirrorAndCountHiddenChildren) {
    // The hidden child widens the content from 40 to 60. A width of 120 then doubles it and keeps
    // the mirror, so the box runs leftwards from 100 to -20; a height of 10 halves the 20.
    Sprite& sprite = stage().add<Sprite>({100, 100});
    sprite.add<Quad>(40, 20);
    sprite.add<Quad>({40, 0}, 20, 10).setVisible(false);
    sprite.setScaleX(-1);
    sprite.setSize(120, 10);
    EXPECT_EQ(sprite.bounds(), (Rect{-20, 100, 120, 10}));

    sprite.setScale(1);
    // With the pivot at its right end the content spans -60 to 0 across and 0 to 20 down. The
    // quarter turn makes that -20 to 0 across and -60 to 0 down, so the box starts at 80, 40 and
    // is 60 high.
    sprite.setPivot(60, 0);
    sprite.setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(sprite.bounds().x, 80, 1e-9);
    EXPECT_NEAR(sprite.bounds().y, 40, 1e-9);
    EXPECT_NEAR(sprite.height(), 60, 1e-9);
}

TEST_F(Display, AHandlerMayDropItsOwnNodeOrItsParentAndAllOfTheirsEndsAtOnce) {
    for (bool dropsParent : {false, true}) {
        triggers = 0;
        Sprite& window = stage().add<Sprite>();
        Button& button = addButton(window);
        // The button owns this handler too, so the handler drops its own owner while it runs.
        button.addEventListener(Button::TRIGGERED, button, [&] {
            (dropsParent ? static_cast<Node&>(window) : button).drop();
            button.setX(5);  // still there until the turn ends
        });
        // Anything of the button's that outlives the drop adds 100, which stands out from the
        // single count of the first tap.
        stage().addEventListener(Stage::EXIT_FRAME, button, [this] { triggers += 100; });
        scheduler().after(button, 30, [this] { triggers += 100; });
        // The fixture owns this completion handler, but the tween moves the button, so it has to
        // end with its target.
        tween(button, 0.03).to(Prop::Y, 1).onComplete(*this, [this] { triggers += 100; });

        // The second tap finds no button, so the count stays at 1.
        tapAt({50, 50}, 2);
        wait(1);
        EXPECT_EQ(triggers, 1);
        EXPECT_EQ(scheduler().runningCount(), 0);
    }
}

TEST_F(Display, AHeldNodeGoesWithItsHolder) {
    struct Scene : Sprite {
        // The quad is a child of the stage, not of the scene; only the holding member ties it to
        // the scene's life.
        Held<Quad> elsewhere = stage().add<Quad>(10, 10);
    };
    stage().add<Scene>().drop();
    // A dropped node stays until its turn ends, so the stage is looked at only after a step.
    step();
    EXPECT_TRUE(stage().children().empty());
}

// Outside the fixture because free functions cannot reach it, so it keeps its value between uses
// and has to be reset before each count.
int freeCalls = 0;
void countFree() { ++freeCalls; }
// Does the same as countFree, so only its being another function can tell the two subscriptions
// apart.
void countOtherFree() { ++freeCalls; }

TEST_F(Display, ARepeatedSubscriptionCountsOnce) {
    EventDispatcher source;
    for (int i = 0; i < 2; ++i) source.addEventListener("ping", *this, &Display::count);
    source.dispatchEvent("ping");
    source.dispatchEvent("pong");
    // One removal has to undo both subscriptions, or the last ping would raise the count to 2.
    source.removeEventListener("ping", *this);
    source.dispatchEvent("ping");
    EXPECT_EQ(triggers, 1);
}

// Whatever the kind of handler, subscribing the same one again changes nothing; different ones all run.
TEST_F(Display, TheSameHandlerOfAnyKindCountsOnceAndDifferentOnesEachRun) {
    const auto lambda = [this] { ++triggers; };
    // A pointer and a long leave no padding in the closure, whose bytes then say all that it holds.
    const auto byNumber = [this](long step) { return [this, step] { triggers += static_cast<int>(step); }; };
    const std::function<void()> stored = countFree;
    struct Case {
        const char* what;
        std::function<void(EventDispatcher&, Display&)> subscribeTwice;
        // The sum of both counters after one dispatch. The captures 1 and 2 add up to 3 only if
        // both closures run.
        int calls;
    } cases[] = {
        {"a free function",
         [](EventDispatcher& s, Display& d) {
             for (int i = 0; i < 2; ++i) s.addEventListener("e", d, countFree);
         },
         1},
        {"a stored lambda",
         [&](EventDispatcher& s, Display& d) {
             for (int i = 0; i < 2; ++i) s.addEventListener("e", d, lambda);
         },
         1},
        {"a function in a std::function",
         [&](EventDispatcher& s, Display& d) {
             for (int i = 0; i < 2; ++i) s.addEventListener("e", d, stored);
         },
         1},
        {"one lambda made twice with the same capture",
         [&](EventDispatcher& s, Display& d) {
             for (int i = 0; i < 2; ++i) s.addEventListener("e", d, byNumber(1));
         },
         1},
        {"one lambda with different captures",
         [&](EventDispatcher& s, Display& d) {
             for (long i = 1; i <= 2; ++i) s.addEventListener("e", d, byNumber(i));
         },
         3},
        {"two functions",
         [](EventDispatcher& s, Display& d) {
             s.addEventListener("e", d, countFree);
             s.addEventListener("e", d, countOtherFree);
         },
         2},
        {"two lambdas",
         [](EventDispatcher& s, Display& d) {
             // Every lambda expression has a type of its own, so these two are different handlers
             // although they read the same.
             s.addEventListener("e", d, [&d] { ++d.triggers; });
             s.addEventListener("e", d, [&d] { ++d.triggers; });
         },
         2},
    };
    for (const Case& c : cases) {
        triggers = freeCalls = 0;
        // A new dispatcher for each case, so that no handler of an earlier case is still
        // subscribed.
        EventDispatcher source;
        c.subscribeTwice(source, *this);
        source.dispatchEvent("e");
        EXPECT_EQ(triggers + freeCalls, c.calls) << c.what;
    }

    // The same handler under another owner or another event is another subscription.
    triggers = 0;
    EventDispatcher source;
    Owner other;
    // The event "e" reaches the handler once for each of the two owners and "f" once more, which
    // makes 3.
    source.addEventListener("e", *this, lambda);
    source.addEventListener("e", other, lambda);
    source.addEventListener("f", *this, lambda);
    source.dispatchEvent("e");
    source.dispatchEvent("f");
    EXPECT_EQ(triggers, 3);
}

TEST_F(Display, ATouchStaysWithItsNodeInsideTheStageAndMovesOnceAStep) {
    std::vector<Point> seen;
    stage().add<Quad>(100, 100).onTouch(*this, [&](const Touch& touch) { seen.push_back(touch.position); });
    runtime().touch({TouchPhase::Began, {10, 10}});
    // The three moves come before one step, so only the last is reported, pulled from 5000, -40 to
    // the stage's edge at 999, 0.
    for (double x : {200, 300, 5000}) runtime().touch({TouchPhase::Moved, {x, -40}});
    // This lies outside the quad, yet the quad hears of it, because the touch began there.
    runtime().touch({TouchPhase::Ended, {400, 400}});
    step();
    // A touch that begins beside the quad and ends on it is never the quad's, so nothing is added.
    drag({500, 500}, {10, 10});
    EXPECT_THAT(seen, ElementsAre(Point{10, 10}, Point{999, 0}, Point{400, 400}));
}

TEST_F(Display, APressLandsOnWhatThePlayerSawEvenIfItMovesFast) {
    Quad& ball = stage().add<Quad>(10, 10);
    ball.onTouchEnded(*this, [this] { count(); });
    // The ball covers 900 pixels in six steps, 150 in each, while it is only 10 wide. A press
    // tested after the first step's motion would miss it.
    tween(ball, 0.1).to(Prop::X, 900).linear();
    tapAt({5, 5});
    EXPECT_EQ(triggers, 1);
}

TEST_F(Display, APressBeyondTheEdgeLandsOnWhatLiesAtTheEdge) {
    stage().add<Quad>(At::point({1000, 0}), 100, 100).onTouchEnded(*this, [this] { ++triggers; });
    // The tap at 1050 is pulled back to the edge and lands on this quad, not on the one that lies
    // beyond the stage.
    stage().add<Quad>(1000, 730);
    tapAt({1050, 50});
    EXPECT_EQ(triggers, 0);
}

// A window's button lies over a button of the screen beneath. The second tap of a quick double tap reaches nothing
// that the first one changed around its spot, whether it comes in the same step or a little later: not what the
// window's closing uncovered anywhere in the window's place, nor what the button built or moved in under the finger.
// It reaches a button that stays, even one that sways as it idles, what lies elsewhere, what comes in above away from
// the spot, and anything once the finger has been up for the moment, which a third tap held back begins anew.
TEST_F(Display, TheSecondTapOfADoubleTapReachesOnlyWhatTheFirstActedOn) {
    enum Action { Hides, Drops, DropsAndBuildsAnew, Stays, Sways, BuildsOver, SlidesAway };
    // The moment lasts 18 steps: after 17 the second tap is still held back, after 18 it counts. A
    // third tap 10 steps after a second at step 9 comes 19 after the first, yet is held back, as
    // the second began the wait anew. The tap at 95, 95 lies away from the first, so it reaches
    // the newly built button and makes firsts 2.
    const struct {
        Action action;
        int stepsBetween;
        Point second;
        int firsts, others;
        int thirdAfter = 0;  // steps after the second, at the same place; none if 0
    } cases[] = {
        {Hides, 0, {50, 50}, 1, 0},
        {Hides, 9, {50, 50}, 1, 0},
        {Drops, 0, {50, 50}, 1, 0},
        {Drops, 17, {50, 50}, 1, 0},
        {Hides, 18, {50, 50}, 1, 1},
        {Hides, 0, {150, 50}, 1, 1},
        {Stays, 0, {50, 50}, 2, 0},
        {Sways, 9, {50, 50}, 2, 0},
        {DropsAndBuildsAnew, 0, {50, 50}, 1, 0},
        {DropsAndBuildsAnew, 0, {95, 95}, 2, 0},
        {BuildsOver, 0, {50, 50}, 1, 0},
        {BuildsOver, 17, {50, 50}, 1, 0},
        {BuildsOver, 18, {50, 50}, 1, 1},
        {BuildsOver, 9, {50, 50}, 1, 0, 10},
        {BuildsOver, 9, {50, 50}, 1, 1, 18},
        {SlidesAway, 9, {50, 50}, 1, 0},
        {SlidesAway, 18, {50, 50}, 1, 1},
    };
    for (const auto& [action, stepsBetween, second, firsts, others, thirdAfter] : cases) {
        SCOPED_TRACE(testing::Message() << action << " " << stepsBetween << " " << second.x << " " << thirdAfter);
        Sprite& screen = stage().add<Sprite>();
        int triggeredFirst = 0, triggeredOther = 0;
        // Makes a function that puts a button at a given x into the parent. It serves both the
        // screen beneath and the button built over the window's own, so one counter tells of every
        // press that went past the first button.
        const auto addOther = [&](Sprite& parent) {
            return [&parent, &triggeredOther, this](double x) {
                parent.add<Button>(At::point({x, 0}), plain(100, 0xFFFFFFFF))
                    .addEventListener(Button::TRIGGERED, *this, [&] { ++triggeredOther; });
            };
        };
        // The first lies right under the window's button, the second beside it, outside the
        // window's place.
        for (double x : {0, 100}) addOther(screen)(x);
        // Added after the screen, so windows lie above its buttons, also those opened later.
        Sprite& windows = stage().add<Sprite>();
        // A std::function because the button's handler calls it again to build the window anew.
        std::function<void()> open = [&] {
            Sprite& window = windows.add<Sprite>();
            Button& button = window.add<Button>(plain(100, 0xFFFFFFFF));
            if (action == Sways) tween(button, 0.1).to(Prop::ScaleX, 1.05).yoyo().repeat(Tween::kEndless).idle();
            // The handler runs after open has returned, so it holds the two nodes by references of
            // its own rather than through open's local names.
            button.addEventListener(Button::TRIGGERED, *this, [&, &window = window, &button = button] {
                ++triggeredFirst;
                if (action == Hides) window.setVisible(false);
                if (action == Drops || action == DropsAndBuildsAnew) window.drop();
                if (action == DropsAndBuildsAnew) open();
                if (action == BuildsOver) addOther(window)(0);
                // Gone from the spot after three steps, so by the ninth the screen's button lies
                // bare there and only the moment holds the tap back.
                if (action == SlidesAway) tween(button, 0.05).to(Prop::X, 300).linear();
            });
        };
        open();
        // Sent without a step, so that with none between them both taps fall into the same one.
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) runtime().touch({phase, {50, 50}});
        if (stepsBetween > 0) step(stepsBetween);
        tapAt(second);
        if (thirdAfter > 0) {
            // One fewer, as the tap itself has already run a step.
            step(thirdAfter - 1);
            tapAt(second);
        }
        EXPECT_EQ(triggeredFirst, firsts);
        EXPECT_EQ(triggeredOther, others);
        screen.drop();
        windows.drop();
        // More than the 18 steps of the moment, so the last tap of this case cannot hold back the
        // first of the next.
        step(20);
    }
}

TEST_F(Display, AButtonIsTriggeredOnlyByAReleaseOverItWhileItShows) {
    Button& button = addButton(stage());
    drag({50, 50}, {300, 50});
    press({50, 50});
    EXPECT_LT(button.face().scaleX(), 1);
    // Hiding the button gives up the press: the release does not count, and the face is back at
    // full size when it shows again.
    button.setVisible(false);
    lift({50, 50});
    button.setVisible(true);
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(button.face().scaleX(), 1);

    // Only the left 30 pixels stay open to touches, so the tap at 50 misses and the one at 20
    // counts.
    button.setMask(stage().add<Quad>(30, 100));
    tapAt({50, 50});
    tapAt({20, 50});
    EXPECT_EQ(triggers, 1);
}

TEST_F(Display, TextWrapsAtBlanksAndSaysWhenItDoesNotFit) {
    struct Case {
        const char* text;
        double width, height;
        int lines;
        bool fits;
    };
    // A line is 23 high. Lines beyond the height are left out and a single word too wide is
    // broken, both of which count as not fitting, even with height to spare. Bytes that are not
    // valid UTF-8 still lay out as a line.
    for (const Case& c : {Case{"раз два три", 200, 23, 1, true},
                          {"раз два три", 80, 46, 2, true},
                          {"раз\nдва", 200, 46, 2, true},
                          {"раз два три", 80, 23, 1, false},
                          {"электрификация", 100, 99, 2, false},
                          {"раз", 200, 10, 1, false},
                          {"\xFF\xD0 \xF0\x9F\x8E\xA4", 200, 23, 1, true}}) {
        const TextField field(c.width, c.height, c.text, kFormat);
        EXPECT_NEAR(field.layout().extent.y / 23, c.lines, 0.05) << c.text;
        EXPECT_LE(field.layout().extent.x, c.width) << c.text;
        EXPECT_EQ(field.layout().fits, c.fits) << c.text;
    }

    TextField field(80, 23, "раз два три", kFormat);
    field.setAutoSize(AutoSize::Vertical);
    EXPECT_NEAR(field.height(), 46, 1);
    field.setAutoSize(AutoSize::Horizontal);
    EXPECT_GT(field.width(), 100);
    field.setAutoSize(AutoSize::Shrink);
    EXPECT_TRUE(field.layout().fits);
    // Shrinking has a limit; past it the text is cut and ends in an ellipsis.
    field.setText(std::string(1000000, 'W'));
    EXPECT_EQ(field.layout().glyphs.back().character, U'…');
}

TEST_F(Display, AnInputEditsByCharactersWhileItHasTheFocus) {
    TextInput& input = stage().add<TextInput>(300, 30, kFormat, 6);
    // Typed before the input has the focus, so it is lost.
    type("нет");
    tapAt({290, 15});
    // The line break is dropped and the rest stops at six characters, not bytes; each Cyrillic
    // letter takes two bytes in UTF-8.
    type("При\nвет, мир");
    EXPECT_EQ(input.text(), "Привет");

    // Backspace leaves "Приве", Home and Delete leave "риве", and Shift with Right selects the "р"
    // that "Ё" then replaces.
    keyDown({Key::BACKSPACE});
    keyDown({Key::HOME});
    keyDown({Key::DELETE});
    keyDown({.code = Key::RIGHT, .shift = true});
    type("Ё");
    EXPECT_EQ(input.text(), "Ёиве");

    // The drag selects the whole text, so the typing replaces it; of "баян" only the two permitted
    // letters get in.
    drag({2, 15}, {290, 15});
    input.restrictTo("аб");
    type("баян");
    // A tap elsewhere takes the focus away, so the last letter is not added.
    tapAt({500, 500});
    type("а");
    EXPECT_EQ(input.text(), "ба");
}

TEST_F(Display, AVerticalListPadsItsItemsAndScrollsOnlyDownToItsEnd) {
    auto& list = stage().add<ScrollContainer>(100, 100, ScrollLayout{ScrollLayout::Kind::Vertical, 8, 8});
    for (int i = 0; i < 3; ++i) list.items().add<Quad>(300, 50);
    step();
    // Padding 8, the first item's 50 and a gap of 8 put the second at 66.
    EXPECT_EQ(list.items().children()[1]->position(), (Point{8, 66}));

    // The finger goes 80 to the left as well, but a vertical list moves only by the 30 upwards,
    // though its items are wider than it is.
    drag({90, 90}, {10, 60});
    EXPECT_EQ(list.scrollPosition(), (Point{0, 30}));
    runtime().wheel({50, 50}, -100);
    step();
    // The content is 182 high with its padding and gaps and 100 of it show, so scrolling ends at
    // 82.
    EXPECT_EQ(list.scrollPosition(), (Point{0, 3 * 50 + 4 * 8 - 100}));

    list.setLayout({ScrollLayout::Kind::Tiled, 0, 10, Align::Center, 2});
    // With two items to a row the third starts the second row, below 50 of item and 10 of gap.
    EXPECT_EQ(list.items().children()[2]->position(), (Point{0, 60}));
}

TEST_F(Display, ClipsKeepTheirRateAndFollowLabelsAndJumps) {
    auto& movie = stage().add<MovieClip>(std::vector(12, plain(1, 0)), 24, false);
    movie.addEventListener(MovieClip::COMPLETE, *this, &Display::count);
    // One step short of the 30 that the clip takes: the last frame shows, but the clip is not yet
    // complete.
    step(29);
    EXPECT_EQ(movie.currentFrame(), 12);
    EXPECT_EQ(triggers, 0);
    wait(5);
    EXPECT_EQ(triggers, 1);

    stepToIdleMotion();  // the clip breathes once it has come round
    auto& clip = stage().add<TimelineClip>(
        std::make_shared<Timeline>(Timeline{"", 30, 10, {0, 0, 9, 9}, {}, {{"move", 6}}, {{5, 1}}}));
    // Two steps make a frame, so this is six frames on: 2, 3, 4, 5, then the jump from 5 back to
    // 1, then 2.
    step(12);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.gotoAndPlay("move");
    // Four frames from the label at 6 reach the last, 10; the next one comes round to 1, where the
    // clip is stopped.
    step(8);
    EXPECT_EQ(clip.currentFrame(), 10);
    step(2);
    clip.stop();
    step(9);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST_F(Display, ATweenWaitsRepeatsBackAndForthAndCompletesOnItsStep) {
    Quad& quad = stage().add<Quad>(1, 1);
    tween(quad, 0.4).to(Prop::X, 10).linear().delay(0.3).repeat(2).yoyo().onComplete(*this, [this] { count(); });
    // Set after the tween was made but during its delay, so the tween starts from 2.
    quad.setX(2);
    // The two repeats make three passes of 0.4 between 2 and 10. At 0.8 in all, 0.5 after the
    // delay, the second pass is a quarter of the way back, at 8; at 1.45 the third is seven
    // eighths of the way up, at 9.
    for (const auto& [seconds, x] : {std::pair{0.3, 2.0}, {0.2, 6.0}, {0.3, 8.0}, {0.65, 9.0}}) {
        wait(seconds);
        EXPECT_NEAR(quad.x(), x, 1e-6);
    }
    EXPECT_EQ(triggers, 0);
    wait(0.05);
    EXPECT_EQ(quad.x(), 10);
    EXPECT_EQ(triggers, 1);
}

TEST_F(Display, ANewerTweenTakesOverOnlyThePropertyThatItNames) {
    Quad& quad = stage().add<Quad>({100, 100}, 1, 1);
    tween(quad, 1).from(Prop::X, 0).from(Prop::Y, 0).linear();
    tween(quad, 1).to(Prop::Alpha, 0).onComplete(*this, [this] { count(); });
    // A tween made with from puts its node at the start at once, before any step.
    EXPECT_EQ(quad.position(), Point{});
    // Takes x from the first tween and alpha from the second, while the first goes on moving y,
    // which is at 50 halfway.
    tween(quad, 1).to(Prop::X, -100).to(Prop::Alpha, 1);
    wait(0.5);
    // Stopped halfway, so the further second moves nothing and completes nothing.
    Tween::stopAll(quad);
    wait(1);
    EXPECT_NEAR(quad.x(), -97, 0.1);  // eased out
    EXPECT_NEAR(quad.y(), 50, 1e-6);
    EXPECT_EQ(triggers, 0);
}

// The window that stands in for the system's message box shows the second copy's whole message, and only its button
// or the Enter key closes it.
TEST_F(Display, TheOwnMessageShowsItsTextWholeAndClosesByItsButton) {
    pugi::xml_document texts;
    ASSERT_TRUE(texts.load_file((assetFolder + "/lang/ru.xml").c_str()));
    // pugixml gives an empty string for a missing key, which the check of the message below
    // catches.
    const auto shipped = [&texts](const char* key) {
        return texts.child("list").child("ui").child(key).text().as_string();
    };
    const Message message{"Кивор", shipped("txt_already_running"), shipped("txt_message_close")};
    ASSERT_FALSE(message.text.empty() || message.closeLabel.empty());
    // The stage takes the size of the message's window, so stage positions can be held against the
    // panel's measures.
    stage().resize(MessagePanel::kWidth, MessagePanel::kHeight);
    Sprite& panel = stage().add<MessagePanel>(message, "Franklin Gothic Medium", [this] { ++triggers; });
    const TextField* text = nullptr;
    const Button* button = nullptr;
    for (const auto& child : panel.children()) {
        if (child->name() == "message_text") text = dynamic_cast<const TextField*>(child.get());
        if (child->name() == "message_close") button = dynamic_cast<const Button*>(child.get());
    }
    // A child that is missing or of another type leaves its pointer null, and the test ends here.
    ASSERT_TRUE(text && button);
    EXPECT_EQ(text->text(), message.text);
    EXPECT_TRUE(text->layout().fits);
    ASSERT_TRUE(button->label());
    EXPECT_EQ(button->label()->text(), message.closeLabel);
    EXPECT_TRUE(button->label()->layout().fits);
    const auto isInside = [](const Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= MessagePanel::kWidth && box.bottom() <= MessagePanel::kHeight;
    };
    EXPECT_TRUE(isInside(text->stageBounds()) && isInside(button->stageBounds()));
    EXPECT_FALSE(text->stageBounds().intersects(button->stageBounds()));

    tapAt(text->stageBounds().centre());
    EXPECT_EQ(triggers, 0);
    keyDown({'A'});
    EXPECT_EQ(triggers, 0);
    tapAt(button->stageBounds().centre());
    EXPECT_EQ(triggers, 1);
    // The handler only counts and leaves the panel in place, so Enter can still be tried after the
    // button.
    keyDown({Key::ENTER});
    EXPECT_EQ(triggers, 2);
}

}  // namespace
}  // namespace kivor::test
