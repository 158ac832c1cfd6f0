/*
 * Builds one row from its place number and its own copy of the player, and turns a click on the
 * button into a change of screen from the rating to that player's room.
 */
#include "Game/ui/raiting/TRaitingList.h"

#include "Game/Screen.h"
#include "Game/utils/ui/TextSlot.h"
#include "Game/views/raiting/VRaiting.h"
#include "Game/views/room/VRoom.h"

namespace game {
namespace {

constexpr TextSlot kName{{12, 8, 306, 30}, DLang::FONT_FGH, 22, DLang::WHITE, Align::Left};
constexpr TextSlot kRespect{{324, 8, 110, 30}, DLang::FONT_FGH, 22, DLang::YELOW, Align::Right};
constexpr Point kButtonPlace{444, 2}, kLabelShift{13, -2};
// Only the three leading places have a medal colour; any later place falls back to the white of
// kName.
constexpr Numbered<Color, 3> kMedals{{DLang::GOLD, 0xA5F3F7, 0xF0A060}};

}  // namespace

TRaitingList::TRaitingList(int place, MPlayerRaiting copy) : m_player(std::move(copy)) {
    kName.addNameTo(*this)
        .showName(m_player.login, std::to_string(place) + ". ")
        .setColor(kMedals.valueOr(place, kName.color));
    kRespect.addShrinkingTo(*this, numberText(m_player.respect_top));
    add<TextToButton>({kButtonPlace.x, kButtonPlace.y}, "raiting", "btn_studio", DLang::ui("txt_raiting_studio"))
        .setTextFormat(DLang::FONT_FGH, 17, DLang::LABEL)
        .setTextPosition(kLabelShift.x, kLabelShift.y)
        .onClick([this] { visit(); });
}

// The rating is hidden rather than closed, because TRoom::hide brings it back when a visited room
// is left.
void TRaitingList::visit() const {
    GameBase::v_raiting->t_raiting->hide_time();
    GameBase::v_room->t_room->show_player(m_player);
}

}  // namespace game
