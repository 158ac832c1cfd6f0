/*
 * Exercises the settings screen: the nickname field, the face editor with its two modes, and the
 * layout after a resize. Each test opens the screen through the menu, taps its controls and
 * compares the picture in the mirror, the counters and the save file. Pickers share the names of
 * their arrows, so an arrow is looked up inside its picker. Many checks also count writes, because
 * a tap that changes nothing must not touch the disk.
 */
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

class PlayerSettings : public GameTest {
protected:
    void open(const std::function<void(MPlayer&)>& prepare = {}) {
        start(prepare);
        tap("txt_player");
    }
    // Backspace clears the selection by itself, since typing an empty nickname sends no letter
    // that would replace it.
    void retype(const std::string& nickname) {
        tap("txt_nick_name_input");
        keyDown({.code = 'A', .control = true});
        keyDown({.code = Key::BACKSPACE});
        type(nickname);
    }
    // The arrow is found anew for each tap, within the named picker, as the other pickers have
    // arrows of the same name.
    void turn(const std::string& picker, const std::string& arrow, int times = 1) {
        for (int turn = 0; turn < times; ++turn) tapAt(spotOf(find(arrow, find(picker))));
    }
    // Exactly one copy: a new picture laid over the old one of the same name would count as two.
    static bool mirrorShows(const std::string& picture) { return findAll(picture, find("t_face")).size() == 1; }
};

TEST_F(PlayerSettings, TheNicknameIsSavedAsTypedUpToEighteenLettersButNeverEmpty) {
    open();
    // The first name has 26 letters and is cut after 18. Letters are counted and not bytes, for a
    // Cyrillic one takes two in UTF-8. A lone space is not empty and is kept.
    for (const auto& [typed, kept] : {std::pair{"Ёжик в тумане и ещё кто-то", "Ёжик в тумане и ещ"}, {" ", " "}}) {
        retype(typed);
        tap("btn_save_nickname");
        EXPECT_EQ(saved()->login, kept);
    }

    // The tick refuses an empty name without a write, and the player keeps the space from the loop
    // above.
    retype("");
    const int writes = storage.writes;
    tap("btn_save_nickname");
    EXPECT_EQ(storage.writes, writes);
    EXPECT_EQ(player().login, " ");
}

TEST_F(PlayerSettings, AnUnsavedNicknameIsForgottenOnLeaving) {
    open([](MPlayer& p) { p.login = "Старый"; });
    retype("Новый");
    tap("btn_return");
    EXPECT_FALSE(shows("settings_figure"));
    tap("txt_player");
    // The field is filled from the player at each opening, not from what was last typed.
    EXPECT_EQ(textOf("txt_nick_name_input"), "Старый");
}

TEST_F(PlayerSettings, ThePanelAndTheFigureFollowAResize) {
    open();
    const Rect panel = find("container_menu").stageBounds();
    const double figureY = find("settings_figure").y();
    resize(1400, 930);
    // The panel keeps its size and only moves, and the figure goes down by the same 100.
    EXPECT_EQ(find("container_menu").stageBounds(), (Rect{panel.x + 400, panel.y + 100, panel.width, panel.height}));
    EXPECT_DOUBLE_EQ(find("settings_figure").y(), figureY + 100);
}

TEST_F(PlayerSettings, EachPickerChangesItsPartAndStopsAtBothEnds) {
    // The pointer to a member lets one loop read each part's own field from the save.
    struct Part {
        std::string picker, last_picture;
        int MProfile::*id;
    };
    open();
    tap("btn_face");
    for (const Part& part :
         {Part{"face_picker", "face_1_7", &MProfile::face_id}, Part{"eye_picker", "eye_7", &MProfile::eye_id},
          Part{"nose_picker", "nose_7", &MProfile::nose_id}, Part{"rot_picker", "rot_7", &MProfile::rot_id}}) {
        SCOPED_TRACE(part.picker);
        const int writes = storage.writes;
        turn(part.picker, "btn_prev");
        EXPECT_EQ(textOf(part.picker), "1/7");
        // From 1, six taps reach 7 and the last two do nothing. The earlier tap at the lower end
        // did nothing either, so the count is six writes in all.
        turn(part.picker, "btn_next", 8);
        EXPECT_EQ(storage.writes, writes + 6);
        EXPECT_EQ(textOf(part.picker), "7/7");
        EXPECT_TRUE(mirrorShows(part.last_picture));
        turn(part.picker, "btn_prev");
        EXPECT_EQ((*saved()).*part.id, 6);
    }
}

TEST_F(PlayerSettings, TheModeShownIsTheModeWornAndTheBuiltFaceComesBack) {
    open([](MPlayer& p) { p.exclusive_face = true, p.exclusive_face_id = 5, p.eye_id = 3; });
    const int writes = storage.writes;
    tap("btn_face");
    // Opening the editor puts on the skin that goes with the special face, which is a change and
    // so one write.
    EXPECT_EQ(storage.writes, writes + 1);
    EXPECT_EQ(textOf("special_picker"), "5/10");
    EXPECT_EQ(saved()->skin_id, 2);

    turn("special_picker", "btn_prev");
    EXPECT_EQ(saved()->skin_id, 1);
    turn("special_picker", "btn_next", 2);
    EXPECT_TRUE(mirrorShows("e_face_6"));

    tap("txt_menu_face_special");
    EXPECT_FALSE(saved()->exclusive_face);
    EXPECT_EQ(saved()->skin_id, 1);
    // The eye chosen before was kept while the special face was worn.
    EXPECT_EQ(textOf("eye_picker"), "3/7");
    EXPECT_TRUE(mirrorShows("eye_3"));

    tap("txt_menu_face_photorobot");
    EXPECT_TRUE(saved()->exclusive_face);
    // Returning gives the face chosen last, 6, and not the 5 that the test began with.
    EXPECT_EQ(textOf("special_picker"), "6/10");
}

// The special panel offers an example of a face made to order; its close button or either mode switch puts it away,
// and hidden it still counts in the panel's place, which therefore never moves.
TEST_F(PlayerSettings, TheSpecialPanelShowsAnExampleUntilItIsClosedOrTheModeChanges) {
    open([](MPlayer& p) { p.exclusive_face = true; });
    tap("btn_face");
    const Node& panel = *find("bg_exlusive").parent();
    // Measured before the example first shows, to be compared with the panel while it does.
    const Rect place = panel.stageBounds();
    EXPECT_FALSE(shows("bg_zuv"));
    // The second way takes two taps: one switches to the built face, the other comes back to the
    // special panel, where the example must be gone.
    for (const std::vector<std::string>& away :
         {std::vector<std::string>{"btn_close"}, {"txt_menu_face_special", "txt_menu_face_photorobot"}}) {
        tap("txt_menu_face_example");
        EXPECT_TRUE(shows("bg_zuv"));
        EXPECT_EQ(panel.stageBounds(), place);
        for (const std::string& control : away) tap(control);
        EXPECT_FALSE(shows("bg_zuv")) << away[0];
        EXPECT_TRUE(canTap("txt_menu_face_example"));
    }
}

// The example is shorter than the picker beneath it, whose foot would still show and take taps.
TEST_F(PlayerSettings, TheExampleLeavesNothingBeneathItShowingOrInReach) {
    open([](MPlayer& p) { p.exclusive_face = true, p.exclusive_face_id = 5; });
    tap("btn_face");
    const Node& picker = find("special_picker");
    // Measured while the arrow is in view, because the taps below aim at its place once the
    // example covers it.
    const Rect arrow = find("btn_next", picker).stageBounds();
    tap("txt_menu_face_example");
    const Rect example = find("bg_zuv").stageBounds();
    // Joining a rectangle to the example leaves the example unchanged only if it lies wholly
    // within it.
    for (const char* beneath : {"special_picker", "txt_menu_face_note_1", "txt_menu_face_note_2"})
        for (const Node* node : findAll(beneath)) EXPECT_EQ(example.united(node->stageBounds()), example) << beneath;
    // One tap falls just inside the example's foot, the other halfway between the two feet. With
    // feet at 400 and 420 they land at 396 and 410, the second on what would stick out of the
    // arrow.
    for (const double y : {example.bottom() - 4, (example.bottom() + arrow.bottom()) / 2}) {
        tapAt({arrow.centre().x, y});
        EXPECT_EQ(saved()->exclusive_face_id, 5) << y;
    }
    tap("btn_close");
    // The arrow works again once the example is closed, so the taps before failed because it was
    // covered.
    turn("special_picker", "btn_next");
    EXPECT_EQ(saved()->exclusive_face_id, 6);
}

TEST_F(PlayerSettings, APickerLeadsBackFromAnIdThatTheCatalogueLacks) {
    open([](MPlayer& p) { p.eye_id = 99, p.nose_id = -5; });
    tap("btn_face");
    // From 99 the way back leads straight to the last eye, 7, and not to 98. From -5 the other
    // arrow leads to the first nose, 1.
    turn("eye_picker", "btn_prev");
    turn("nose_picker", "btn_next");
    EXPECT_EQ(saved()->eye_id, 7);
    EXPECT_EQ(saved()->nose_id, 1);
}

TEST_F(PlayerSettings, TheEditorShowsOneBustAtEveryOpeningAndLeavesNothingBehind) {
    open();
    // Counted with the settings open and compared after each return, so anything that an opening
    // leaves behind shows up.
    const auto before = census();
    for (int opening = 0; opening < 2; ++opening) {
        tap("btn_face");
        EXPECT_FALSE(shows("settings_figure"));
        EXPECT_TRUE(mirrorShows("face_1_1"));
        // The mirror holds a bust, so the figure's legs must not be in it.
        EXPECT_FALSE(mirrorShows("leg_1"));
        tap("btn_return");
        EXPECT_TRUE(shows("settings_figure"));
        EXPECT_FALSE(shows("bg_create_face"));
        EXPECT_EQ(census(), before);
    }
}

}  // namespace
}  // namespace kivor::test
