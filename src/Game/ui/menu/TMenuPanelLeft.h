// The main menu's top left corner: the way into the room, and the player's nickname.
#pragma once

#include "Game/utils/ui/TNameLine.h"
#include "Game/utils/ui/TextToButton.h"

namespace game {

class TMenuPanelLeft : public Sprite {
public:
    TMenuPanelLeft();

    void update_login();
    void show_room() { btn_room.setVisible(true); }
    void hide_room() { btn_room.setVisible(false); }

private:
    TextToButton& btn_room;
    TNameLine& txt_login;
};

}  // namespace game
