/*
 * Dresses the avatar below the head, with one class for each part that the figure moves on its
 * own. A part names the events that change its look, and its `draw` chooses texture and place from
 * the profile and hands them to `wear`.
 */
#include "Game/ui/character/TBody.h"

#include "Game/controllers/APPController.h"
#include "Game/data/config/DConfig.h"
#include "Game/models/MPlayer.h"

namespace game {
namespace {

// What a new player wears has its place here, not in the catalogue.
constexpr int kFirstTrousers = 1, kFirstBoots = 1;
constexpr Point kFirstTrousersPlace{0, -192}, kFirstBootsPlace{0, 0};

}  // namespace

void TBody::subscribe() {
    // Each of these redraws the torso from empty, so the chains and the jacket are added in the
    // same order again and keep their layers.
    rebuildOn({MPlayer::UPDATE_TYPE_FACE, MPlayer::UPDATE_BODY, MPlayer::UPDATE_JAKET, MPlayer::UPDATE_SHORT_NECK,
               MPlayer::UPDATE_LONG_NECK});
}

void TBody::draw(const MProfile& look) {
    centreOnOrigin(wear({"body", "body", inSkin("body_", look, look.body_id)}, Point{}));
    wear({"short_neck", "aksesuar", numbered("short_chain_", look.short_neck_id), kFineScale},
         DConfig::getShortNeck(look.short_neck_id));
    // Null if there is no texture for this id, hence the test before its use below.
    Image* long_neck = wear({"long_neck", "aksesuar", numbered("long_chain_", look.long_neck_id), kFineScale},
                            DConfig::getLongNeck(look.long_neck_id));
    centreOnOrigin(wear({"jaket", "jaket", numbered("jacket_", look.jaket_id)}, Point{}));
    if (long_neck) APPController::getObjectPosition(*long_neck);
}

void TLeg::subscribe() { rebuildOn({MPlayer::UPDATE_LEG}); }

void TLeg::draw(const MProfile& look) {
    const Piece leg{"leg", "leg", numbered("leg_", look.leg_id)};
    // Ids up to 1 take the fixed place; from 2 on the catalogue gives it.
    if (look.leg_id > kFirstTrousers)
        wear(leg, DConfig::getLeg(look.leg_id));
    else
        wear(leg, kFirstTrousersPlace);
}

void TBoot::subscribe() {
    rebuildOn({MPlayer::UPDATE_TYPE_FACE});
    // New boots go onto the picture already there, which `wear` finds by its name.
    on(MPlayer::UPDATE_BOOT, [this](const MProfile& look) { draw(look); });
}

// Only the first pair shows skin.
void TBoot::draw(const MProfile& look) {
    if (look.boot_id == kFirstBoots)
        wear({"boot", "boot", inSkin("boot_", look, kFirstBoots)}, kFirstBootsPlace);
    else
        wear({"boot", "boot", numbered("boot_", look.boot_id)}, DConfig::getBoot(look.boot_id));
}

}  // namespace game
