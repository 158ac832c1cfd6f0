// The main menu's return button, which takes the list one level back. It shows only below the main level.
#pragma once

#include "Game/utils/ui/Furniture.h"

namespace game {

class TMenuReturn : public Sprite {
public:
    explicit TMenuReturn(std::function<void()> onReturn) : btn_return(add<TReturnButton>(std::move(onReturn))) {
        hide();
    }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    TReturnButton& btn_return;
};

}  // namespace game
