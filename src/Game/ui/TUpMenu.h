// The top bar: money, respect and fans. Each change floats its amount, even while the bar is hidden.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TUpMenu : public Sprite {
public:
    void init();
    void show() { panel_container->setVisible(true); }
    void hide() { panel_container->setVisible(false); }

private:
    struct Counter {
        const double& total;
        TextToGUI &txt_total, &txt_change;
    };

    Counter addCounter(const double& total, double x, Color color, const std::string& name);
    void follow(std::string_view event, const Counter& counter, const std::string& sign);

    Sprite* panel_container = nullptr;
    // The floating labels; money added and money removed share one.
    TextToGUI *txt_money_remove = nullptr, *txt_respect_add = nullptr, *txt_fanat_add = nullptr;
};

}  // namespace game
