// What the get-money window and the fan trade share: a veil, and a panel with a picture, a title and a description.
#pragma once

#include "Game/utils/ui/Furniture.h"

namespace game {

class TDonateWindow : public Sprite {
protected:
    // Hidden until shown.
    TDonateWindow(const std::string& picture, const std::string& titleKey, const std::string& descriptionKey);

    TPanel* panel;
};

}  // namespace game
