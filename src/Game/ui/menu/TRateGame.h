// The dialog that asks for one to five stars, and then offers the discussion page or the store's. A modal window.
#pragma once

#include "Game/utils/ui/TextToButton.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

class TRateGameStar : public Sprite {
public:
    TRateGameStar();

    // Lights it.
    void update();
    void removeTouch() { setTouchable(false); }

private:
    Image &on_, &off_;
};

class TRateGame : public Sprite {
public:
    TRateGame();

    void show() { setVisible(true); }
    // The player's choice, which is final.
    void update(int id);

private:
    void buildStars();
    TextToButton& addPageButton(const std::string& key, const std::string& address);

    Sprite* panel;
    Numbered<TRateGameStar*, 5> stars;
    TextToGUI* txt_description;
    TextToButton *btn_community, *btn_store;
};

}  // namespace game
