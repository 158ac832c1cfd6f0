// The equipment shop: a page of three offers for each kind.
#pragma once

#include "Game/ui/studio/TStudioWindow.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

class TStudioShop : public TStudioWindow {
public:
    TStudioShop();

    // Always on the first page.
    void show();

private:
    // The shop's buttons.
    void onPrevItems() { update_shop(list_id - 1); }
    void onNextItems() { update_shop(list_id + 1); }
    void onHideShop() { hide(); }
    void update_shop(int page);

    int list_id = 1;
    TextToGUI* txt_caption;
    Sprite* page_container;
};

}  // namespace game
