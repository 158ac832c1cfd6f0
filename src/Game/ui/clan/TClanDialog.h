// The window that explains a fight and starts it.
#pragma once

#include "Game/ui/menu_life/TWorkName.h"
#include "Game/utils/ui/Furniture.h"

namespace game {

class TClan;

// A rival clan to pick for an attack.
class TClanEmblem : public Button {
public:
    TClanEmblem(TClan& win, int clan_id);
};

class TClanDialog : public Sprite {
public:
    explicit TClanDialog(TClan& win);

    void show_defence();
    void show_attack();
    void hide();

private:
    void show(const std::string& titleKey, const std::string& textKey);

    TClan& win;
    TWorkName* t_name;
    TextToGUI* txt_desc;
    Sprite* choice;  // what lies under the text: the emblems, or the car and the go button
};

}  // namespace game
