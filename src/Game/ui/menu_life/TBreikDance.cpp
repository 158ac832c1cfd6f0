/*
 * Runs the dance game from a start panel through a countdown and a timed round to a result. Two
 * timers drive it: onBreikStart() starts tm_start_time, whose last tick calls beginPlay(), and
 * that starts tm_time_left, whose last tick calls endPlay(). Meanwhile the arrow pad reports full
 * sets to onSet(), which raises total_count for each match, and hide() pays that count as respect.
 * The dancer is a clip that does not belong to the scene, so it is shown, hidden and rewound
 * separately.
 */
#include "Game/ui/menu_life/TBreikDance.h"

#include "Game/Screen.h"
#include "Game/ui/menu_life/TArrowPad.h"
#include "Game/ui/menu_life/TDanceCombination.h"
#include "Game/views/life/VLife.h"
#include "Main.h"

namespace game {
namespace {

constexpr int kDanceCount = 10;
constexpr double kTickMs = 1000, kMessageStays = 1, kMessageFades = 1.5;
constexpr Numbered<const char*, 4> kCountdown{{"bg_3", "bg_2", "bg_1", "bg_go"}};

struct Caption {
    Rect field;
    const char* font;
    double size;
    bool isBold = false;
};

// The start panel.
constexpr Point kFlyerPlace{44, 92}, kExampleCentre{594, 232}, kGoCentre{594, 468};
constexpr Caption kInvitation{{372, 88, 444, 112}, DLang::FONT_FGM, 22},
    kRules{{372, 266, 444, 150}, DLang::FONT_FGM, 18};
// The scene. The countdown takes the place of the list, since the dancer would cover it in the middle.
constexpr Point kCountdownPlace{110, 190}, kListPlace{10, 160}, kPadPlace{410, 548};
constexpr Point kTimePlace{10, 56}, kTotalPlace{752, 56}, kFirstRow{24, 62};
constexpr double kRowStep = 46;
constexpr Caption kClock{{68, 62, 118, 52}, DLang::FONT_FGM, 35, true};
constexpr Caption kTotal{{812, 62, 168, 52}, DLang::FONT_FGM, 35, true};
constexpr Caption kMatch{{752, 124, 240, 26}, DLang::FONT_FGM, 17};
// The result.
constexpr Caption kReward{{30, 144, 380, 52}, DLang::FONT_FGH, 33}, kPraise{{30, 218, 380, 50}, DLang::FONT_ARIAL, 18};
constexpr Point kClaimCentre{220, 316};
constexpr double kTilt = LMath::getRadianToGradus(-5);

TextToGUI& addCaption(Sprite& parent, const Caption& caption, const std::string& text = "") {
    const Rect& field = caption.field;
    return parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, caption.font, caption.size,
                                 DLang::WHITE, Align::Center, text, caption.isBold);
}

TextToGUI& addItalic(Sprite& parent, const Caption& caption, const std::string& text = "") {
    return addCaption(parent, caption, text).setItalic().setGlow(DLang::BLACK);
}

// About the node's middle, as the ribbon under it is drawn.
void tilt(Node& node) {
    // The middle is read and set as the position before the pivot moves there, so the node stays
    // in place and only turns.
    node.setPosition(node.bounds().centre());
    node.centrePivot();
    node.setRotation(kTilt);
}

}  // namespace

TBreikDance::TBreikDance()
    : dancer(Main::add_clip(*this, "mvc_dancer")),
      tm_start_time(*this, std::bind_front(&TBreikDance::onStartGame, this), kTickMs),
      tm_time_left(*this, std::bind_front(&TBreikDance::onUpdateTime, this), kTickMs) {
    dancer->gotoAndStop(1);
    add<TVeil>();
    init_start();
    bg = &add<TBackground>("breik", "bg");
    buildScene();
    buildResult();
    // The countdown and the list are hidden apart from the scene that holds them, because they
    // appear later than it does: one at the first tick, the other when play begins.
    for (Node* hidden : std::initializer_list<Node*>{dancer.get(), bg, scene, countdown, list, result})
        hidden->setVisible(false);
}

void TBreikDance::init_start() {
    auto& panel = keepCentred(add<TPanel>());
    panel.add<TPicture>({kFlyerPlace.x, kFlyerPlace.y}, "breik", "img_flyer_1");
    panel.addTitle(DLang::getText("txt_breik_name"));
    addItalic(panel, kInvitation, DLang::getText("txt_breik_desc_1"));
    centreAt(panel.add<TPicture>("breik", "dance_1"), kExampleCentre);
    addItalic(panel, kRules, DLang::getText("txt_breik_desc_2"));
    centreAt(panel.add<TGoldButton>("btn_go", DLang::ui("txt_go"), [this] { onBreikStart(); }), kGoCentre);
    panel.addCloseButton([this] { onHideBreik(); });
    start_panel = &panel;
}

void TBreikDance::buildScene() {
    scene = &add<Sprite>();
    scene->setFrame(kDesignFrame);
    countdown = &scene->add<TPicture>({kCountdownPlace.x, kCountdownPlace.y}, "breik", kCountdown[1]);
    buildList();
    scene->add<TPicture>({kTimePlace.x, kTimePlace.y}, "breik", "bg_time");
    scene->add<TPicture>({kTotalPlace.x, kTotalPlace.y}, "breik", "bg_total");
    pad = &scene->add<TArrowPad>({kPadPlace.x, kPadPlace.y}, std::bind_front(&TBreikDance::onSet, this));
    txt_time = &addItalic(*scene, kClock);
    txt_total = &addItalic(*scene, kTotal);
    txt_match = &addItalic(*scene, kMatch, DLang::ui("txt_breik_desc_3"));
    // Hidden by alpha and not by visibility, since onSet() brings it up and fades it out through
    // the same property.
    txt_match->setAlpha(0);
    keepStretched(*scene);
}

void TBreikDance::buildList() {
    list = &scene->add<Sprite>({kListPlace.x, kListPlace.y});
    list->add<TPicture>("breik", "bg_fints");
    // Ids count from 1: the first row stands at y = 62 within the list, and the tenth at 62 + 9 *
    // 46 = 476.
    for (int id = 1; id <= kDanceCount; ++id)
        dances.push_back(&list->add<TDanceCombination>({kFirstRow.x, kFirstRow.y + (id - 1) * kRowStep}, id));
}

void TBreikDance::buildResult() {
    result = &add<Sprite>();
    result->add<TPicture>("breik", "bg_complete");
    txt_result = &addCaption(*result, kReward).setGlow(DLang::BLUE);
    tilt(*txt_result);
    addCaption(*result, kPraise, DLang::getText("txt_breik_complete"));
    auto& claim = result->add<TextToButton>("breik", "bg_close", DLang::ui("txt_car_close"));
    claim.setTextFormat(DLang::FONT_FGH, 25, DLang::WHITE).onClick([this] { hide(); });
    tilt(*claim.label());
    centreAt(claim, kClaimCentre);
    // It grows with the yard behind it, so that it covers the same props at every size of the stage.
    onResize(*result, [this] {
        result->setScale(designScale());
        centreOnStage(*result);
    });
}

// Only the start panel has to be brought back. The other parts are hidden by the constructor, or
// after a round by the countdown's end, endPlay() and hide().
void TBreikDance::show() {
    setVisible(true);
    start_panel->setVisible(true);
}

void TBreikDance::onBreikStart() {
    sounds().stop_all();
    start_panel->setVisible(false);
    bg->setVisible(true);
    scene->setVisible(true);
    showDancer();
    time_left = DConfig::tm_breik;
    // onStartGame() raises this before using it, so 0 makes the first tick show the first picture.
    start_time = 0;
    setTotal(0);
    txt_time->setText("1:00");
    tm_start_time.start();
}

void TBreikDance::showDancer() {
    Main::update_flash(kDesignWidth, kDesignHeight);
    Main::stretch_flash();
    dancer->setVisible(true);
}

void TBreikDance::onStartGame() {
    // Ticks 1 to 4 show the four pictures in turn. The fifth is outside the table, so it hides the
    // countdown and begins the play.
    const bool isCounting = kCountdown.has(++start_time);
    countdown->setVisible(isCounting);
    if (isCounting)
        countdown->show("breik", kCountdown[start_time]);
    else
        beginPlay();
}

void TBreikDance::beginPlay() {
    // Without this the next tick would again find no picture and begin the play a second time.
    tm_start_time.stop();
    sounds().play_musik("breikdance");
    list->setVisible(true);
    tm_time_left.start();
    pad->init_arrows();
    dancer->play();
}

void TBreikDance::onSet(const std::vector<int>& arrows) {
    TDanceCombination* dance = getFint(arrows);
    // A set that matches no dance earns nothing and costs nothing; the pad lays out new buttons in
    // either case.
    if (!dance) return;
    dance->update();
    setTotal(total_count + 1);
    // A new match puts the message back to full strength, where it stays for 1 second before
    // fading over 1.5.
    txt_match->setAlpha(1);
    tween(*txt_match, kMessageFades).to(Prop::Alpha, 0).delay(kMessageStays);
    // The clip's label is built from the dance's id, so the ids in the list and the labels in the
    // clip have to agree.
    dancer->gotoAndPlay(numbered("comb", dance->id));
}

TDanceCombination* TBreikDance::getFint(const std::vector<int>& arrows) const {
    // The first dance in the list's order wins if several match, and null stands for none.
    const auto found = std::ranges::find_if(dances, [&](const auto* dance) { return dance->matches(arrows); });
    return found == dances.end() ? nullptr : *found;
}

void TBreikDance::setTotal(int total) {
    total_count = total;
    txt_total->setText(numbered(DLang::ui("txt_breik_total"), total));
}

void TBreikDance::onUpdateTime() {
    // The time is lowered before it is written, so the tick that shows zero also ends the round.
    // The test is for exactly 0, so the round's length must be a positive number of ticks.
    txt_time->setText(TimeUtils::setToFullTimeStringNot(--time_left));
    if (time_left == 0) endPlay();
}

void TBreikDance::endPlay() {
    tm_time_left.stop();
    // Drops an open set together with its frame listener and the buttons, so nothing more can
    // score once the result is up. total_count keeps its value until hide() pays it.
    pad->clear();
    scene->setVisible(false);
    txt_result->setText(numbered("+", total_count) + " " + DLang::ui("txt_breik_respect"));
    result->setVisible(true);
    dancer->setVisible(false);
    // Back to the first frame, so that the next round does not open in the middle of a dance.
    dancer->gotoAndStop(1);
}

void TBreikDance::hide() {
    sounds().switch_musik("main_menu");
    // The list needs hiding on its own, though endPlay() has hidden the scene around it: the next
    // round shows the scene again while the countdown stands in the list's place.
    for (Node* hidden : std::initializer_list<Node*>{result, bg, list}) hidden->setVisible(false);
    {
        // The reward is paid when the result is closed, not when the round ends. The batch spans
        // the respect, the reset time and the save, and is over before the window goes.
        const MPlayer::Batch pay = player().batch();
        player().add_respect(total_count);
        player().tm_brake_reset = TimeUtils::now();
        player().save_game();
    }
    onHideBreik();
}

// Serves both the start panel's close button and hide(), so leaving before a round pays nothing
// and does not touch tm_brake_reset.
void TBreikDance::onHideBreik() {
    setVisible(false);
    GameBase::v_life->hide_breik();
}

}  // namespace game
