/*
 * Runs a play through three screens that share one set of counters: the start panel, the scene and
 * the result. A row's button calls start(), which loads the level into the counters and sets the
 * ball going. A tap on the ball counts a rep and sends it off again, a little faster and on a
 * reshuffled path, until the level's reps are reached and the result covers the scene. Claiming
 * the reward pays, saves and leaves through hide(), which the close buttons call directly, so
 * leaving early pays nothing.
 */
#include "Game/ui/menu_life/TGym.h"

#include <fmt/format.h>

#include "Game/Screen.h"
#include "Game/ui/menu_life/TGymTab.h"
#include "Game/views/life/VLife.h"
#include "Main.h"

namespace game {
namespace {

struct Level {
    int weight, reps;
    double cycleSeconds;
};
// The seconds that the ball takes for two laps at the start of each level, and what every rep but the last takes off.
constexpr double start_speed_1 = 5, start_speed_2 = 4.5, start_speed_3 = 4, start_speed_4 = 3.5, start_speed_5 = 2;
// Level 1 speeds up 49 times, from 5 to 5 - 49 * 0.05 = 2.55 seconds, and level 5 nine times, from
// 2 to 1.55. A new level has to keep this result above zero.
constexpr double coef_speed = 0.05;
constexpr Numbered<Level, 5> kLevels{{{{40, 50, start_speed_1},
                                       {50, 40, start_speed_2},
                                       {60, 30, start_speed_3},
                                       {70, 20, start_speed_4},
                                       {80, 10, start_speed_5}}}};
constexpr int kLapsPerCycle = 2, kRespect = 25, kLiftFrame = 60;
// The first point is repeated at the end so that the lap closes.
constexpr Point kFirstPath[] = {{834, 364}, {891, 503}, {786, 452}, {891, 390}, {787, 302}, {891, 302}, {834, 364}};

// The start panel.
constexpr Point kLevelsPlace{30, 58}, kFirstRow{280, 58};
constexpr double kRowStep = 92;
// The scene.
constexpr Point kCoursePlace{786, 302}, kClosePlace{928, 18};
constexpr Rect kWeightLine{782, 122, 190, 30}, kGoalLine{802, 152, 150, 50}, kCounter{820, 236, 114, 37};
// The result.
constexpr double kCoverAlpha = 0.7;
// The barbell and its crown stand this far above the panel's body, on which the texts are placed.
constexpr double kCrestHeight = 90;
constexpr Rect kRewardLine{30, 26, 460, 50}, kPraiseLine{30, 80, 460, 72};
constexpr Point kClaimCentre{260, 196};

TextToGUI& addText(Sprite& parent, const Rect& field, double size, Color color, const std::string& text = "") {
    return parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, DLang::FONT_FGH, size, color,
                                 Align::Center, text);
}

}  // namespace

TGym::TGym() : barbell(Main::add_clip(*this, "mvc_kachalka")), path(std::begin(kFirstPath), std::end(kFirstPath)) {
    barbell->setVisible(false);
    add<TVeil>();
    buildStartPanel();
    buildScene();
    buildResult();
}

void TGym::buildStartPanel() {
    auto& panel = keepCentred(add<TPanel>());
    panel.add<TPicture>({kLevelsPlace.x, kLevelsPlace.y}, "menu_work_3", "bg_1_gym");
    // Ids count from 1, and the rows follow the table: row 1 stands at y 58, row 5 at 58 + 4 * 92
    // = 426.
    for (int id = 1; kLevels.has(id); ++id)
        panel.add<TGymTab>({kFirstRow.x, kFirstRow.y + (id - 1) * kRowStep, numbered("gym_level_", id)}, *this, id,
                           kLevels[id].weight, kLevels[id].reps);
    panel.addCloseButton([this] { hide(); });
    start_panel = &panel;
}

void TGym::buildScene() {
    scene = &add<Sprite>();
    scene->add<TPicture>("menu_work_3", "bg_gym");
    scene->add<TPicture>({kCoursePlace.x, kCoursePlace.y}, "menu_work_3", "bg_shape");
    scene->add<Quad>({kCounter.x, kCounter.y}, kCounter.width, kCounter.height, DLang::GRAY);
    txt_count = &addText(*scene, kCounter, 24, DLang::BLACK);
    txt_count->setName("gym_count");
    ball = &scene->add<TPicture>("menu_work_3", "img_shape");
    ball->setHandCursor(true);
    ball->onTouchEnded(*this, [this] { update_count(); });
    txt_weight = &addText(*scene, kWeightLine, 18, DLang::WHITE);
    txt_goal = &addText(*scene, kGoalLine, 18, DLang::WHITE);
    scene->add<TextToButton>({kClosePlace.x, kClosePlace.y}, "menu_bg", "btn_close").onClick([this] { hide(); });
    keepStretched(*scene).setVisible(false);
}

void TGym::buildResult() {
    result = &add<Sprite>();
    result->add<TVeil>(kCoverAlpha);
    auto& panel = result->add<Sprite>();
    panel.add<TPicture>({0, -kCrestHeight}, "menu_work_3", "bg_result");
    addText(panel, kRewardLine, 36, DLang::WHITE, numbered("+", kRespect) + DLang::ui("txt_gym_respect"))
        .setGlow(DLang::YELOW, 1, 2);
    addText(panel, kPraiseLine, 25, DLang::WHITE, DLang::ui("txt_gym_complete"));
    centreAt(panel.add<TGoldButton>("btn_go", DLang::ui("txt_car_close"), [this] { onAddRespect(); }), kClaimCentre);
    keepCentred(panel);
    result->setVisible(false);
}

void TGym::show() {
    start_panel->setVisible(true);
    scene->setVisible(false);
}

// update_text() has to come before update_animation(), which runs the ball at the start_speed that
// it sets.
void TGym::start(int id) {
    start_panel->setVisible(false);
    scene->setVisible(true);
    showLifter();
    update_text(id);
    update_animation();
}

void TGym::showLifter() {
    barbell->setVisible(true);
    // Other scenes leave the overlay with frames of their own.
    Main::update_flash(kDesignWidth, kDesignHeight);
    Main::stretch_flash();
    sounds().switch_musik("Kachalka");
}

void TGym::update_text(int id) {
    const Level& level = kLevels[id];
    count = 0;
    click_count_max = level.reps;
    start_speed = level.cycleSeconds;
    txt_count->setText("0");
    txt_weight->setText(
        fmt::format("{} {}{}", DLang::ui("txt_gym_weight_1"), level.weight, DLang::ui("txt_gym_weight_2")));
    txt_goal->setText(fmt::format("{} {} {}", DLang::ui("txt_gym_click_1"), level.reps, DLang::ui("txt_gym_click_2")));
}

void TGym::update_animation() {
    animation_ball.emplace(*ball, path, start_speed, kLapsPerCycle, AnimationPath::kEndless).start();
}

void TGym::update_count() {
    // The run is dropped first, so that after the last rep the ball stands still under the result.
    animation_ball.reset();
    barbell->gotoAndPlay(kLiftFrame);
    txt_count->setText(std::to_string(++count));
    if (count < click_count_max) {
        // The shuffle can move the old end points apart, so the new first point is added at the
        // end to close the lap again. The old ones stay, and 7 points become 8 after the first
        // rep.
        path = LMath::randomizeArray(path);
        path.push_back(path.front());
        start_speed -= coef_speed;
        update_animation();
    } else {
        barbell->setVisible(false);
        result->setVisible(true);
    }
}

void TGym::onAddRespect() {
    sounds().stop_all();
    {
        // The braces end the batch before hide() runs. The stamp is set ahead of the save so that
        // the cool-down is stored with the reward.
        const MPlayer::Batch pay = player().batch();
        player().add_respect(kRespect);
        player().tm_gym_reset = TimeUtils::now();
        player().save_game();
    }
    hide();
}

// The close buttons and the claim all end here, so it undoes what start() set up: the barbell, the
// music and the ball's run. The scene itself stays visible until the next show().
void TGym::hide() {
    barbell->setVisible(false);
    result->setVisible(false);
    GameBase::v_life->hide_gym();
    sounds().switch_musik("main_menu");
    animation_ball.reset();
}

}  // namespace game
