// The break dance's controls: four arrow buttons that gather a set of five against a running bar, and then change
// places.
#pragma once

#include "Game/Game.h"
#include "Game/utils/ui/TextToButton.h"
#include "platform/display/Sprite.h"

namespace game {

class TArrowPad;

// One arrow button of the pad.
class TBArC : public Sprite {
public:
    TBArC(TArrowPad& win, int id);

    void onArrow();

    TArrowPad& win;
    const int id;
    TextToButton& btn;
};

class TArrowPad : public Sprite {
public:
    using SetHandler = std::function<void(const std::vector<int>& arrows)>;

    // The handler gets each set that is finished in time. The pad begins without buttons.
    explicit TArrowPad(SetHandler handler);

    // Drops the open set, if any, and lays the buttons out in a new order.
    void init_arrows();
    // Drops the open set, if any, and the buttons.
    void clear();
    // An arrow of the set: the first opens it.
    void onDance(int id);

private:
    void add_arrow_set(int id);
    void onUpdateProgress();

    SetHandler onSet;
    Sprite *buttons = nullptr, *set_display = nullptr;
    Node* bar_mask = nullptr;

    std::vector<int> arrows;
    bool isDance = false;  // a set is open
    int old_time = 0;      // the frames since its first arrow
    Owner set_window;
};

}  // namespace game
