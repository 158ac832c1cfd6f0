#include "Game/views/shop/VShop.h"

#include "Game/Screen.h"
#include "Game/ui/TUpMenu.h"
#include "Game/ui/shop/TShopBg.h"
#include "Game/ui/shop/TShopPanel.h"

namespace game {

// The shop is laid out once, for the stage as it is; after a resize it is stretched as a whole.
void VShopBase::initView() {
    main_container = &GameBase::core->add<Sprite>();
    main_container->setFrame({0, 0, stage().stageWidth(), stage().stageHeight()});
    t_shop_bg = &main_container->add<TShopBg>();
    stretchToStage(*t_shop_bg);
    t_shop_panel = &main_container->add<TShopPanel>();
    t_shop_panel->setY((stage().stageHeight() - t_shop_panel->height()) / 2);
    putInCorner(main_container->add<TextToButton>("menu_bg", "btn_return").onClick([this] { hide(); }));
    keepStretched(*main_container).setVisible(false);
}

void VShopBase::show() {
    GameBase::v_up_panel->show();
    main_container->setVisible(true);
    t_shop_panel->update();
}

void VShopBase::hide() {
    GameBase::v_up_panel->hide();
    main_container->setVisible(false);
}

}  // namespace game
