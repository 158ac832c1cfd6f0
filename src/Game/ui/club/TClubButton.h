// A club's tile in the list: locked for want of fans, cooling down after a battle, or open.
#pragma once

#include "Game/utils/UCooldown.h"
#include "Game/utils/ui/TextToButton.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

class TClubButton : public Sprite {
public:
    // Calls back when it is tapped while open.
    TClubButton(int club, std::function<void()> onChosen);

    // Works the state out anew. Between two calls only the end of a cool-down changes it.
    void update();
    // The tile's button: it opens the start panel only while the tile is open.
    void onShowClubStart() {
        if (isOn) onChosen_();
    }

    // True only while the tile is open.
    bool isOn = false;

private:
    enum class State { Locked, Cooling, Open };

    TextToGUI& addCaption(const Rect& field, const std::string& name, Color color, const std::string& text);
    void show(State state);
    // Shows the cool-down now and then every second until it ends.
    void onStartTm() { tm_club.update(); }
    void onTimeClubReset(int secondsLeft);

    int id;
    std::function<void()> onChosen_;
    UCooldown tm_club;
    TextToButton* btn;
    Node* img_close;
    TextToGUI *txt_club_on, *txt_club_fan, *txt_club_close, *txt_time;
};

}  // namespace game
