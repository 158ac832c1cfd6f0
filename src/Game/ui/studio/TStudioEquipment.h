// One slot of the studio: the device owned, or a named gap for it.
#pragma once

#include "Game/ui/studio/EquipmentKind.h"
#include "Game/utils/ui/Furniture.h"

namespace game {

class TStudioEquipment : public Sprite {
public:
    explicit TStudioEquipment(const EquipmentKind& kind);

    void update();

private:
    std::string pictureOf(int level) const;

    const EquipmentKind& kind_;
    Sprite& empty_;
    Ref<TPicture> device_;
};

}  // namespace game
