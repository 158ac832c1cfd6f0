/*
 * Walks a new player through the tutorial and checks at each step that only the intended control
 * can be reached. follow checks one step and then taps its control, which brings on the next, so
 * the steps have to be called in the tutorial's order. The walk is repeated at three window sizes,
 * each both as the starting size and as the result of a resize. A last test leaves the path to see
 * that the tutorial holds its place.
 */
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

struct Window {
    int width, height;
    bool isResized;  // from another size, anew at every step
};

class TutorialWalk : public GameTest {
protected:
    static constexpr const char* kOk = "btn_tutorial_ok";

    // Of all the controls, only this one can be reached; it lies in the overlay's hole, and clear of the speech box.
    void follow(const char* textKey, int overlay, const std::string& control) {
        SCOPED_TRACE(textKey);
        wait(2);
        // Runs after the step has settled and before anything is measured, so a resize here must
        // move the overlay, the box and the controls together.
        beforeStep();
        ASSERT_TRUE(shows(textKey));
        ASSERT_TRUE(shows(numbered("bg_tutorial_", overlay)));
        // For a control that is not in this list, such as the OK button, every one of these must
        // be blocked.
        for (const char* other : {"txt_cariere", "txt_studio", "txt_player", "txt_club", "txt_contract", "btn_rec",
                                  "btn_save", "btn_buy", "btn_next", "btn_return"})
            EXPECT_EQ(canTap(other), other == control) << other;

        const Rect box = find("bg_tutorial").parent()->stageBounds(), target = find(control).stageBounds();
        // The union equals the stage only when the speech box lies wholly inside it.
        EXPECT_EQ(box.united({0, 0, stage().stageWidth(), stage().stageHeight()}),
                  (Rect{0, 0, stage().stageWidth(), stage().stageHeight()}));
        // The OK button is part of the box; any other control must not be covered by it.
        EXPECT_EQ(box.intersects(target), control == kOk);
        tapAt(target.centre());
    }

    std::function<void()> beforeStep = [] {};
};

class TutorialAtSize : public TutorialWalk, public ::testing::WithParamInterface<Window> {};

TEST_P(TutorialAtSize, LeadsANewPlayerFromTheMenuThroughTheStudioToTheClubs) {
    const Window window = GetParam();
    // Settings are read at the start, so they come first. A resized run begins at 1100 by 900,
    // which is none of the sizes tested.
    settings.window_width = window.isResized ? 1100 : window.width;
    settings.window_height = window.isResized ? 900 : window.height;
    startAsNewPlayer();
    if (window.isResized) beforeStep = [&] { resize(window.width, window.height); };
    const auto step = [&](const char* textKey, int overlay, const std::string& control) {
        // Back to the first size before each step, since resizing to the size already set would
        // test nothing.
        if (window.isResized) resize(1100, 900);
        follow(textKey, overlay, control);
    };

    step("txt_tutorial_1_1", 1, kOk);
    step("txt_tutorial_1_2", 1, kOk);
    step("txt_tutorial_1_2", 2, "txt_studio");
    step("txt_tutorial_2_1", 1, kOk);
    step("txt_tutorial_2_1", 3, "btn_buy");
    step("txt_tutorial_3_1", 4, "btn_bui_shop");
    step("txt_tutorial_4_1", 5, "btn_rec");
    EXPECT_FALSE(shows("bg_tutorial"));
    // The tutorial pauses while the recording window is open and goes on when it closes.
    tap("txt_rec_start", "btn_close");
    step("txt_tutorial_5_1", 6, "btn_return");
    step("txt_tutorial_6_1", 7, "txt_cariere");
    step("txt_tutorial_7_1", 7, "txt_club");

    EXPECT_FALSE(shows("bg_tutorial_7"));
    EXPECT_EQ(saved()->micro_id, 1);
    EXPECT_TRUE(saved()->isRec);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialAtSize,
                         ::testing::Values(Window{1000, 730, false}, Window{1280, 720, false},
                                           Window{1920, 1080, false}, Window{1000, 730, true}, Window{1280, 720, true},
                                           Window{1920, 1080, true}),
                         [](const auto& run) {
                             // Names must be unique within the suite; the widths differ, and the
                             // prefix keeps the two runs of each width apart, as in StartedAt1280
                             // and ResizedTo1280.
                             return numbered(run.param.isResized ? "ResizedTo" : "StartedAt", run.param.width);
                         });

TEST_F(TutorialWalk, TheShopKeepsItsOverlayUntilAMicrophoneIsBought) {
    startAsNewPlayer();
    // Leaves the shop without buying and then tries to record, which must not move the tutorial
    // on.
    tap(kOk, kOk, "txt_studio", kOk, "btn_buy", "btn_close", "btn_rec");
    EXPECT_FALSE(shows("bg_tutorial"));
    tap("btn_buy");
    // The shop's overlay is back and still blocks turning the page.
    EXPECT_FALSE(canTap("btn_next"));
    // Its fifth step comes whether a track was started or not, so its words promise nothing of one.
    tap("btn_bui_shop", "btn_rec", "btn_close");
    EXPECT_TRUE(shows("txt_tutorial_5_1"));
    EXPECT_FALSE(player().isRec);
    tap("btn_return");
    EXPECT_TRUE(shows("txt_tutorial_6_1"));
}

}  // namespace
}  // namespace kivor::test
