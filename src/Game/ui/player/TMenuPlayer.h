// The panel of the player's settings: the nickname, and the ways to the face editor and the clothes shop.
#pragma once

#include "Game/utils/ui/TextInputToGUI.h"

namespace game {

class TMenuPlayer : public Sprite {
public:
    TMenuPlayer();

    void show();

private:
    void addNickname(Sprite& container_menu);
    void addChoices(Sprite& container_menu);

    void onSaveNickname() const;
    void onFace();
    void onReturn();
    void leave();

    TextInputToGUI* txt_nick_name_input = nullptr;
};

}  // namespace game
