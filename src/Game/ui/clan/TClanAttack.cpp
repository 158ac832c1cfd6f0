/*
 * Runs the attack scene from its layout to the reward. The picture holds the rival's emblem with
 * the own one hidden above it, and five enemies placed on it. Each kill is counted through
 * update_kill_count, and the last one slides a mask that uncovers the own emblem. Only then does
 * the result panel appear, and its button leads to close, which pays the reward and hands back to
 * the hub.
 */
#include "Game/ui/clan/TClanAttack.h"

#include <fmt/format.h>

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"
#include "Game/ui/clan/TClanEnemy.h"
#include "Game/views/clan/VClan.h"
#include "Main.h"

namespace game {
namespace {

constexpr const char* kAtlas = "anim_band_3";
// These are both paid in close and printed on the panel as "+15$ +30", so the text cannot drift
// from the payment.
constexpr int kMoney = 15, kRespect = 30;

struct Spot {
    Point place;
    double degrees = 0;
};
// The number of spots is also the number of kills needed, so another spot makes the fight longer.
// A spot without an angle stands upright.
constexpr Numbered<Spot, 5> kSpots{{{{{90, 150}}, {{110, 255}}, {{290, 255}}, {{500, 262}, -15}, {{680, 190}, -90}}}};
constexpr Numbered<Point, 2> kGangPlaces{{{{48, 380}, {651, 460}}}};
constexpr Rect kEmblem{210, 145, 140, 106};
constexpr Point kCarPlace{332, 261}, kFreshPaintPlace{165, 118};

// The own emblem shows only through this window, which at the end slides down over the rival's.
constexpr Rect kWindow{500, 0, 270, 156};
// The window is 156 high. From y -29 it ends at 127, above the emblem's top at 145, so nothing of
// the emblem shows yet. At y 105 it reaches down to 261 and uncovers the whole emblem, which ends
// at 251.
constexpr Point kSlideStart{153, -29};
constexpr double kSlideEndY = 105, kSlideSeconds = 2;

constexpr double kVeilAlpha = 0.75, kLabelLift = -3;
constexpr Rect kTitle{30, 112, 500, 62}, kSubline{30, 174, 500, 40}, kReward{146, 228, 268, 48};
constexpr Point kClosePlace{170, 292};

// Both emblems get the same place and size, so the own one covers the rival's exactly.
void addEmblem(Sprite& parent, int clan_id) {
    parent.add<Image>({kEmblem.x, kEmblem.y}, getEmblem(clan_id)).setSize(kEmblem.width, kEmblem.height);
}

}  // namespace

// The order of these calls is the layering: the gang stands in front of the picture, and the
// result's veil covers both.
TClanAttack::TClanAttack(int clan_id) : clan_id(clan_id) {
    addPicture();
    addGang();
    addResult();
    sounds().switch_musik("clan_music");
}

void TClanAttack::addPicture() {
    auto& attack_container = add<Sprite>();
    attack_container.setFrame({0, 0, kWidth, kHeight});
    attack_container.add<TPicture>(kAtlas, "bg_attack");
    addEmblem(attack_container, clan_id);

    auto& img_complete_container = attack_container.add<Sprite>();
    img_complete_container.add<TPicture>({kFreshPaintPlace.x, kFreshPaintPlace.y}, kAtlas, "img_complete");
    addEmblem(img_complete_container, player().clan_id);
    img_complete_mask = &attack_container.add<Quad>({kWindow.x, kWindow.y}, kWindow.width, kWindow.height);
    // The mask is a sibling of the masked container, and that container stays at the origin, so
    // the window's numbers and the emblem's are in the same coordinates.
    img_complete_container.setMask(*img_complete_mask);

    attack_container.add<TPicture>({kCarPlace.x, kCarPlace.y}, kAtlas, numbered("car_", clan_id));
    for (const auto& [place, degrees] : kSpots.items)
        attack_container.add<TClanEnemy>({place.x, place.y, "enemy"}, *this)
            .setRotation(LMath::getRadianToGradus(degrees));
    keepStretched(attack_container);
}

void TClanAttack::addGang() {
    for (int number = 1; number <= kGangPlaces.kCount; ++number) {
        gang.push_back(Main::add_clip(*this, numbered("mvc_player_", number), kGangPlaces[number]));
        // The clip's frame is the clan's id. An id outside 1 to 4 shows frame 1, the north.
        gang.back()->gotoAndStop(knownClan(player().clan_id));
    }
}

void TClanAttack::addResult() {
    complete_container = &add<Sprite>();
    complete_container->setVisible(false);
    complete_container->add<TVeil>(kVeilAlpha);
    auto& panel = complete_container->add<Sprite>();
    panel.add<TPicture>(kAtlas, "bg_clan_attack_complete");
    addLabel(panel, kTitle, 48, DLang::ui("txt_clan_attack_complete_1")).setColor(DLang::YELOW).setOutline();
    addProse(panel, kSubline, 22, "txt_clan_attack_complete_2");
    addLabel(panel, kReward, 24, fmt::format("+{}$ +{}{}", kMoney, kRespect, DLang::ui("txt_gym_respect")));
    panel.add<TextToButton>({kClosePlace.x, kClosePlace.y}, kAtlas, "btn_clan_attack_close", DLang::ui("txt_car_close"))
        .setTextFormat(DLang::FONT_FGH, 26, DLang::LABEL)
        .setTextPosition(0, kLabelLift)
        .onClick([this] { close(); });
    keepCentred(panel);
}

void TClanAttack::update_kill_count() {
    // Kills one to four stop here, and the fifth goes on to the ending.
    if (++kill_count < kSpots.kCount) return;
    gang.clear();
    img_complete_mask->setPosition(kSlideStart);
    // The panel stays hidden for these two seconds, so its button cannot end the scene before the
    // slide is over.
    tween(*img_complete_mask, kSlideSeconds).to(Prop::Y, kSlideEndY).onComplete(*this, [this] {
        complete_container->setVisible(true);
    });
}

// The hub stamps the cool-down, in the same write as the reward.
void TClanAttack::close() {
    // The batch lasts until the method returns, so it also takes in what the hub saves during the
    // last call. That call has to stay inside its lifetime.
    const MPlayer::Batch attack = player().batch();
    player().add_money(kMoney);
    player().add_respect(kRespect);
    player().update_clan_territory(clan_id);
    sounds().switch_musik("main_menu");
    GameBase::v_clan->hide_clan_attack();
}

}  // namespace game
