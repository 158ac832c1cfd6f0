// The avatar's forearms with the rings, the wristband and the phone. The left one is on the viewer's right.
#pragma once

#include "Game/ui/character/TCharacterPart.h"

namespace game {

class TFist : public TCharacterPart {
protected:
    Image* drawRing(const MProfile& look, int slot);
};

class TFistL : public TFist {
    void subscribe() override;
    void draw(const MProfile& look) override;
};

class TFistR : public TFist {
    void subscribe() override;
    void draw(const MProfile& look) override;
    void drawBrace(const MProfile& look);
};

// The phone, which turns about its middle.
class TMobile : public Sprite {
public:
    explicit TMobile(int id);

    const int mobile_id;
};

}  // namespace game
