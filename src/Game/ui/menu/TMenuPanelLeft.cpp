/*
 * Puts a room button and a slanted name line in one corner. The constructor does not read the
 * player's login, so update_login() has to be called before the line shows it, and again after the
 * login changes.
 */
#include "Game/ui/menu/TMenuPanelLeft.h"

#include "Game/Screen.h"
#include "Game/views/room/VRoom.h"

namespace game {
namespace {

constexpr Rect kLoginBox{-8, 142, 260, 42};
constexpr double kLoginSize = 30, kLoginDegrees = -20;

}  // namespace

TMenuPanelLeft::TMenuPanelLeft()
    : btn_room(add<TextToButton>("menu_bg", "btn_room")),
      txt_login(add<TNameLine>({kLoginBox.x, kLoginBox.y, "txt_menu_login"}, kLoginBox.width, kLoginBox.height,
                               DLang::FONT_FGH, kLoginSize, DLang::YELOW, Align::Left)) {
    btn_room.onClick([] { GameBase::v_room->t_room->show(); });
    txt_login.setOutline();
    txt_login.setRotation(LMath::getRadianToGradus(kLoginDegrees));
}

void TMenuPanelLeft::update_login() { txt_login.showName(player().login); }

}  // namespace game
