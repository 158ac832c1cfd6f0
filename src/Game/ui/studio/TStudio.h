// The studio screen: the equipment, its quality, and the ways to the recording window, the albums and the shop.
#pragma once

#include "Game/utils/UTimer.h"
#include "platform/display/Sprite.h"

namespace game {

class TStudioAlboms;
class TStudioEquipment;
class TStudioQuality;
class TStudioRecording;
class TStudioShop;

class TStudio : public Sprite {
public:
    TStudio();

    // Opens the screen, or refreshes it after a purchase.
    void update();

    // The shop's panel, into which the tutorial lays an overlay.
    Sprite* shop_container;

private:
    void addStudioLayer();
    void addButtons(Sprite& layer);
    void addMessage();

    void onShowRec();
    void onShowAlboms();
    void onShowShop();
    void show_error_rec();
    void hide_error_rec();
    void hide();

    std::vector<TStudioEquipment*> slots_;
    TStudioQuality* t_quality;
    TStudioRecording* rec_container;
    TStudioAlboms* player_alb_container;
    TStudioShop* t_shop;
    Sprite* error_container;
    UTimer messageTimer_;
};

}  // namespace game
