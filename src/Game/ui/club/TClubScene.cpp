/*
 * Builds a club's stage from the back to the front, since what is added later covers what came
 * before. Every club gets a background, a black strip, the player's figure and its own clips from
 * a table; the pier, the night club and the stadium add parts of their own in between. After the
 * constructor the scene runs by itself, through endless tweens, a path animation and a boat whose
 * two legs start each other.
 */
#include "Game/ui/club/TClubScene.h"

#include "Game/Screen.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/ui/club/ClubRules.h"
#include "Main.h"

namespace game {
namespace {

constexpr int kPier = 4, kNightClub = 5, kStadium = 6;
constexpr Rect kStrip{0, 475, 436, 50};

struct Spot {
    Point position;
    double scale;
};
// Indexed by the club's id. The scale fits the same figure to each background, from 0.7 in the
// first club down to 0.25 in the stadium.
constexpr Numbered<Spot, kClubCount> kFigures{{{{{190, 110}, 0.7},
                                                {{195, 110}, 0.6},
                                                {{205, 130}, 0.55},
                                                {{200, 115}, 0.55},
                                                {{215, 130}, 0.55},
                                                {{205, 330}, 0.25}}}};

// Bottom first. Each clip is drawn at the size at which it is shown.
struct Clip {
    int club;
    const char* name;
    Point position;
};
constexpr auto kClips = std::to_array<Clip>({
    {1, "mvc_club_1", {13, 360}},
    {2, "mvc_club_2_2", {25, 177}},
    {2, "mvc_club_2", {2, 360}},
    {2, "mvc_club_2_1", {334, 193}},
    {3, "mvc_tolpa_3", {20, 400}},
    {4, "mvc_tolpa_4", {22, 420}},
    {5, "mvc_club_5_3", {422, 430}},
    {5, "mvc_tolpa_5", {0, 400}},
    {5, "mvc_club_5_1", {225, 78}},
    {5, "mvc_club_5_2", {111, 130}},
    {6, "mvc_tolpa_6", {8, 490}},
    {6, "mvc_club_6_1", {58, 50}},
    {6, "mvc_club_6_4", {27, 445}},
    {6, "mvc_club_6_4", {123, 445}},
    {6, "mvc_club_6_4", {300, 445}},
    {6, "mvc_club_6_4", {396, 445}},
});

constexpr Point kBoat{349, 105}, kLeftTree{0, 39}, kRightTree{309, 43}, kDeck{3, 269};
// The boat starts at x 349, so its first leg covers 457 units in 6 seconds. Each later leg covers
// 568 in the same time and looks a little faster.
constexpr double kBoatLeftEnd = -108, kBoatRightEnd = 460, kBoatLegSeconds = 6;

constexpr double kFloorY = 260, kFloorFps = 16;
constexpr int kFloorFrames = 51;

constexpr Point kBacklight{210, 96}, kScreenHousing{210, 60}, kScreenGlass{216, 103}, kLightRig{3, 2};
// The first and last points are the same, so the endless repeat has no jump.
constexpr auto kCameraPath =
    std::to_array<Point>({{300, 120}, {290, 100}, {270, 100}, {280, 95}, {270, 105}, {300, 120}});
constexpr double kCameraPassSeconds = 3, kZoomOut = 0.7, kZoomIn = 0.9, kZoomSeconds = 1.5;

}  // namespace

TClubScene::TClubScene(int club) {
    // The stadium's picture has a hole, through which the big screen shines.
    if (club == kStadium) addPicture(kBacklight, "img_club_6_3");
    // The background goes over the backlight and under the big screen, so the stadium needs one
    // step before this line and one after it.
    addPicture({}, numbered("bg_club_", club));
    if (club == kStadium) addBigScreen();
    // The strip comes before the pier, the dance floor and the figure, which may therefore overlap
    // it.
    add<Quad>({kStrip.x, kStrip.y}, kStrip.width, kStrip.height, DLang::BLACK);
    if (club == kPier) addPier();
    if (club == kNightClub) addDanceFloor();

    const auto [position, scale] = kFigures[club];
    addFigure({position.x, position.y, "player"}, scale);
    for (const Clip& clip : kClips)
        if (clip.club == club) clips_.push_back(Main::add_clip(*this, clip.name, clip.position));
}

Image& TClubScene::addPicture(Point position, const std::string& name) {
    return add<TPicture>({position.x, position.y}, "club", name);
}

TCharacter& TClubScene::addFigure(At at, double scale) {
    TCharacter& figure = add<TCharacter>(std::move(at));
    figure.init();
    figure.hide_shadow();
    figure.hide_glow();
    figure.setScale(scale);
    return figure;
}

void TClubScene::addPier() {
    // The boat is added before the trees and the deck so that it passes behind them. The pointer
    // must be set before onMoveCater uses it.
    img_cater = &addPicture(kBoat, "cater");
    addPicture(kLeftTree, "tree_l");
    addPicture(kRightTree, "tree_r");
    addPicture(kDeck, "platform");
    onMoveCater();
}

void TClubScene::addDanceFloor() {
    // At 16 frames a second the 51 frames last about 3.2 seconds.
    add<MovieClip>({0, kFloorY, "mvc_pol"}, Assets::getFrames("club_pol", "pol_", 1, kFloorFrames), kFloorFps);
}

// A second figure, which drifts and swells as if a camera followed the player.
void TClubScene::addBigScreen() {
    addPicture(kScreenHousing, "img_club_6_2");
    TCharacter& t_player_anim = addFigure({0, 0, "t_player_anim"}, kZoomOut);
    // The glass is added after the figure and so lies over it. Its bounds also give the size of
    // the mask below, which keeps the drifting figure from showing outside the screen.
    const Rect glass = addPicture(kScreenGlass, "img_club_6_1").bounds();
    addPicture(kLightRig, "img_club_6_4");

    t_player_anim.setMask(add<Quad>({glass.x, glass.y}, glass.width, glass.height));
    // The path needs its figure first, so it is held as an optional and stays empty in the other
    // clubs.
    animation_p.emplace(t_player_anim, std::vector(kCameraPath.begin(), kCameraPath.end()), kCameraPassSeconds, 1,
                        AnimationPath::kEndless);
    animation_p->idle().start();
    // Both axes swell together from 0.7 to 0.9 and back, which keeps the proportions. The way
    // there and back takes 3 seconds, the same as kCameraPassSeconds.
    tween(t_player_anim, kZoomSeconds)
        .to(Prop::ScaleX, kZoomIn)
        .to(Prop::ScaleY, kZoomIn)
        .yoyo()
        .repeat(Tween::kEndless)
        .idle();
}

// The picture is unmirrored on the way left and mirrored on the way right. Each leg starts the
// other only on its completion, so a single tween moves the boat at a time.
void TClubScene::onMoveCater() {
    img_cater->setScaleX(1);
    tween(*img_cater, kBoatLegSeconds).to(Prop::X, kBoatLeftEnd).linear().onComplete(*this, [this] {
        onReturnCater();
    });
}

void TClubScene::onReturnCater() {
    img_cater->setScaleX(-1);
    tween(*img_cater, kBoatLegSeconds).to(Prop::X, kBoatRightEnd).linear().onComplete(*this, [this] { onMoveCater(); });
}

}  // namespace game
