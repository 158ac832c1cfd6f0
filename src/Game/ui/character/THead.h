// The avatar's head: a face built from parts or a ready-made one, with the cap and the glasses.
#pragma once

#include "Game/ui/character/TCharacterPart.h"

namespace game {

class THead : public TCharacterPart {
    void subscribe() override;
    void draw(const MProfile& look) override;

    void drawPhotoRobot(const MProfile& look);
    void drawSpecial(const MProfile& look);
    void drawFace(const MProfile& look);
    void drawEye(const MProfile& look);
    void drawNose(const MProfile& look);
    void drawRot(const MProfile& look);
    void drawHair(const MProfile& look);
    void drawGlass(const MProfile& look);
};

}  // namespace game
