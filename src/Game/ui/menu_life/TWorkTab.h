// One tab of the everyday-life screen: a title, a picture to tap and a description. It is darkened while it cools down.
#pragma once

#include "Game/utils/UCooldown.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TWorkTab : public Sprite {
public:
    static constexpr double kWidth = 176;

    // The types are "work", "gym", "clan", "site" and "brake". A closed tab does not call back.
    TWorkTab(const std::string& type, std::function<void()> onClick);

    // Opens or closes the tab by the player's stamp. A closed tab then opens by itself when its time comes.
    void update() { tm_reset.update(); }

    // Whether the tab may act; false until it is first evaluated.
    bool isOn = false;

private:
    struct Kind;
    static const Kind& kindOf(const std::string& type);

    void showOpen(bool isOpen);

    const Kind& kind_;
    UCooldown tm_reset;
    TextToGUI* txt_desc;
    Node* bg_close;
};

}  // namespace game
