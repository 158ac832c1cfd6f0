/*
 * Draws the head in one of two ways, chosen by exclusive_face: from separate parts, or as one
 * ready-made picture with the glasses and perhaps a cap over it. Both ways use the same piece
 * names, so a part drawn again replaces the one worn. Face-type, hair and glasses events rebuild
 * the head; the events of the single parts redraw only their own piece.
 */
#include "Game/ui/character/THead.h"

#include "Game/data/config/DConfig.h"
#include "Game/models/MPlayer.h"

namespace game {
namespace {

constexpr int kHaircut = 1;
constexpr Point kHaircutPlace{0, -57};

}  // namespace

void THead::subscribe() {
    rebuildOn({MPlayer::UPDATE_TYPE_FACE, MPlayer::UPDATE_HAIR, MPlayer::UPDATE_GLASS});
    const auto swapOn = [this](std::string_view event, void (THead::*drawFeature)(const MProfile&)) {
        on(event, [this, drawFeature](const MProfile& look) {
            // A ready-made face has no parts of its own to swap. Without this test a change of
            // eyes would lay a loose pair over it.
            if (!look.exclusive_face) (this->*drawFeature)(look);
        });
    };
    swapOn(MPlayer::UPDATE_FACE, &THead::drawFace);
    swapOn(MPlayer::UPDATE_EYE, &THead::drawEye);
    swapOn(MPlayer::UPDATE_NOSE, &THead::drawNose);
    swapOn(MPlayer::UPDATE_ROT, &THead::drawRot);
}

void THead::draw(const MProfile& look) {
    if (look.exclusive_face)
        drawSpecial(look);
    else
        drawPhotoRobot(look);
}

void THead::drawPhotoRobot(const MProfile& look) {
    // New pieces go on top, so this order is the layering: the glasses cover the eyes, and the
    // hair covers the sides of the glasses.
    drawFace(look);
    drawEye(look);
    drawGlass(look);
    drawHair(look);
    drawNose(look);
    drawRot(look);
}

// A ready-made face has a haircut of its own.
void THead::drawSpecial(const MProfile& look) {
    const int id = look.exclusive_face_id;
    wear({"face", "face", numbered("e_face_", id), kFineScale}, DConfig::getFaceExclusive(id));
    // Id 1 and below is plain hair, which would cover the haircut in the picture, so only ids from
    // 2 up are drawn here.
    if (look.hair_id > kHaircut) drawHair(look);
    drawGlass(look);
}

void THead::drawFace(const MProfile& look) {
    wear({"face", "face", inSkin("face_", look, look.face_id), kFineScale}, DConfig::getFace(look.face_id));
}

void THead::drawEye(const MProfile& look) {
    wear({"eye", "face", numbered("eye_", look.eye_id), kFineScale}, DConfig::getEye(look.eye_id));
}

void THead::drawNose(const MProfile& look) {
    wear({"nose", "face", numbered("nose_", look.nose_id), kFineScale}, DConfig::getNose(look.nose_id));
}

void THead::drawRot(const MProfile& look) {
    wear({"rot", "face", numbered("rot_", look.rot_id), kFineScale}, DConfig::getRot(look.rot_id));
}

void THead::drawHair(const MProfile& look) {
    const Piece hair{"hair", "hair", numbered("hair_", look.hair_id), kFineScale};
    // Plain hair has a fixed place and needs no record: id 1 sits at (0, -57), id 2 where its
    // record puts it.
    if (look.hair_id > kHaircut)
        wear(hair, DConfig::getHair(look.hair_id));
    else
        wear(hair, kHaircutPlace);
}

void THead::drawGlass(const MProfile& look) {
    // No scale is given, so the glasses keep the default of 1, unlike the other pieces of the
    // head.
    wear({"glass", "aksesuar", numbered("glasses_", look.glass_id)}, DConfig::getGlass(look.glass_id));
}

}  // namespace game
