// The window in which a new player chooses a nickname. It shows once, over the preloader's picture.
#pragma once

#include "Game/utils/ui/TextInputToGUI.h"

namespace game {

class VRegister : public EventDispatcher {
public:
    VRegister();

    void initView();
    void show() { main_container.setVisible(true); }

private:
    void onSave();

    Sprite& main_container;
    TextInputToGUI* txt_login = nullptr;
};

}  // namespace game
