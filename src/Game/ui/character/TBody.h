// The avatar below the head: the torso with its shirt, chains and jacket, the trousers, and the boots.
#pragma once

#include "Game/ui/character/TCharacterPart.h"

namespace game {

class TBody : public TCharacterPart {
    void subscribe() override;
    void draw(const MProfile& look) override;
};

class TLeg : public TCharacterPart {
    void subscribe() override;
    void draw(const MProfile& look) override;
};

class TBoot : public TCharacterPart {
    void subscribe() override;
    void draw(const MProfile& look) override;
};

}  // namespace game
