/*
 * Assembles the avatar from a shadow and six parts and sets all but the shadow and the boots
 * swaying. `init` draws the own player and `init_player` a copy; `addPart` tells them apart by
 * `m_player`, which therefore has to be set or cleared before `build`. For the face editor,
 * `clear_legs` cuts the built figure down to a bust and `hide_face_create` removes that too.
 */
#include "Game/ui/character/TCharacter.h"

#include <utility>

#include "Game/controllers/APPController.h"
#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"
#include "Game/ui/character/TBody.h"
#include "Game/ui/character/TFist.h"
#include "Game/ui/character/THead.h"
#include "Game/utils/LMath.h"
#include "platform/motion/Tween.h"

namespace game {
namespace {

constexpr double kSwaySeconds = 0.4, kBustSwaySeconds = 1.5;
constexpr double kNod = LMath::getRadianToGradus(15), kTorsoLean = LMath::getRadianToGradus(2);
constexpr double kTorsoDip = 3, kKneeBend = 0.98;
constexpr double kGlowAlpha = 1.5, kGlowBlur = 2;

class TShadow : public Sprite {
public:
    TShadow() { add<Image>(Assets::getTexture("face", "img_shadow")); }
};

Tween& sway(Node& part, double seconds) { return tween(part, seconds).linear().repeat(Tween::kEndless).yoyo().idle(); }

}  // namespace

void TCharacter::init() {
    m_player.reset();
    build();
    // A touch on any part picks the whole figure. The face editor builds its figure again at every opening, and one
    // subscription serves every build.
    if (std::exchange(isPositionable_, true)) return;
    onTouchEnded(*this, [this] { APPController::getObjectPosition(*this); });
}

void TCharacter::init_player(const MPlayerRaiting& copy) {
    m_player = copy;
    build();
}

void TCharacter::hide_shadow() {
    if (shadow) shadow->setVisible(false);
}

void TCharacter::clear_legs() {
    for (const Ref<Node>& part : {fist_l, fist_r, boot, leg, shadow}) part.drop();
    // The bust takes 1.5 seconds for each way, where the whole figure takes 0.4.
    sway(*head, kBustSwaySeconds).to(Prop::Rotation, kNod);
    sway(*body, kBustSwaySeconds).to(Prop::Y, body->y() + kTorsoDip).to(Prop::Rotation, kTorsoLean);
}

void TCharacter::hide_face_create() {
    body.drop();
    head.drop();
}

template <class Part>
Node& TCharacter::addPart(At at) {
    Part& part = add<Part>(std::move(at));
    // Each part asks the same field, so a figure never mixes the own look with a copied one.
    if (m_player)
        part.init_player(*m_player);
    else
        part.init();
    return part;
}

// This adds to what is there and removes nothing, so a figure has to be emptied before it is built
// again: `clear_legs` drops five layers and `hide_face_create` the other two.
void TCharacter::build() {
    shadow = add<TShadow>(At{-144, 354, "shadow"});
    boot = addPart<TBoot>({-64, 343, "boot"});
    leg = addPart<TLeg>({-43, 372, "leg"});
    body = addPart<TBody>({27, 121, "body"});
    head = addPart<THead>({0, 55, "head"});
    fist_l = addPart<TFistL>({88, 148, "fist_l"});
    fist_r = addPart<TFistR>({-34, 118, "fist_r"});
    startSways();
    setFilter(Filter::glowOfParts(DLang::WHITE, kGlowAlpha, kGlowBlur));
}

void TCharacter::startSways() {
    for (const Ref<Node>& part : {head, fist_l, fist_r}) sway(*part, kSwaySeconds).from(Prop::Rotation, kNod);
    // `from` names the far end, and the place given in `build` is the other: the torso moves
    // between y 124 and 121.
    sway(*body, kSwaySeconds).from(Prop::Y, body->y() + kTorsoDip).from(Prop::Rotation, kTorsoLean);
    // The origin of the legs lies low, at y 372, so the squeeze lowers the waist rather than the
    // feet.
    sway(*leg, kSwaySeconds).from(Prop::ScaleY, kKneeBend);
}

}  // namespace game
