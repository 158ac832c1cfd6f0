/*
 * Builds each forearm out of named pieces, once for a visited look or again when the own player's
 * events come in. A face-type or ring event rebuilds the arm, while a brace event swaps that one
 * piece. The order of the calls in draw is the order of the layers, back to front.
 */
#include "Game/ui/character/TFist.h"

#include "Game/GameBase.h"
#include "Game/controllers/APPController.h"
#include "Game/data/config/DConfig.h"
#include "Game/data/resource/Assets.h"
#include "Game/models/MPlayer.h"
#include "Game/utils/LMath.h"

namespace game {
namespace {

constexpr Point kLeftFistPlace{-40, -21.5}, kBracePlace{11, -3}, kPhonePlace{56, -5};
constexpr double kPhoneTilt = LMath::getRadianToGradus(18);

}  // namespace

Image* TFist::drawRing(const MProfile& look, int slot) {
    const int id = look.ring_id[slot];
    // The slot names the piece and the id picks the picture: slot 5 with ring 12 is piece ring_5
    // showing ring_12, so the same ring can be on two fingers.
    return wear({numbered("ring_", slot), "aksesuar", numbered("ring_", id)}, DConfig::getRing(id));
}

void TFistL::subscribe() { rebuildOn({MPlayer::UPDATE_TYPE_FACE, MPlayer::UPDATE_RING}); }

void TFistL::draw(const MProfile& look) {
    wear({"fist_l", "face", numbered("fist_l_", look.skin_id)}, kLeftFistPlace);
    drawRing(look, 5);
    drawRing(look, 6);
    Image* ring_7 = drawRing(look, 7);
    // This compares addresses, so another profile reports no ring position, however equal its
    // values.
    if (ring_7 && &look == GameBase::m_player) APPController::getObjectPosition(*ring_7);
}

void TFistR::subscribe() {
    rebuildOn({MPlayer::UPDATE_TYPE_FACE, MPlayer::UPDATE_RING});
    on(MPlayer::UPDATE_BRACE, [this](const MProfile& look) {
        // Once taken off, the brace counts as a new piece and goes on top, above the rings.
        takeOff("brace");
        drawBrace(look);
    });
}

void TFistR::draw(const MProfile& look) {
    // Added before the fist, the phone lies behind it. Id 0 means no phone.
    if (look.mobile_id != 0)
        add<TMobile>(At{kPhonePlace.x, kPhonePlace.y, "mobile"}, look.mobile_id).setRotation(kPhoneTilt);
    if (Image* fist = wear({"fist_r", "face", numbered("fist_r_", look.skin_id)}, Point{}))
        fist->setY(-fist->height() / 2);
    drawBrace(look);
    for (const int slot : {1, 2, 3, 4, 8, 9}) drawRing(look, slot);
}

void TFistR::drawBrace(const MProfile& look) {
    wear({"brace", "aksesuar", numbered("napulsnik_", look.brace_id)}, kBracePlace);
}

TMobile::TMobile(int id) : mobile_id(id) {
    const std::string picture = numbered("tele_", mobile_id);
    if (Assets::hasTexture("aksesuar", picture)) centreOnOrigin(&add<Image>(Assets::getTexture("aksesuar", picture)));
}

}  // namespace game
