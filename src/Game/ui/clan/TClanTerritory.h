// The small map of the city, with two lines of text on each district.
#pragma once

#include "Game/ui/clan/Clans.h"

namespace game {

class TClanTerritory : public Sprite {
public:
    using Caption = std::function<std::string(int clan_id)>;

    // Each district shows its share, and the caption beneath it.
    explicit TClanTerritory(Caption caption);

    void update();

private:
    Caption caption_;
    Numbered<TextToGUI*, 4> txt_share, txt_caption;
};

}  // namespace game
