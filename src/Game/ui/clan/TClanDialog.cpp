/*
 * One window serves both kinds of fight. show_defence() and show_attack() go through show(), which
 * writes the title and text and reveals the window, and then fill choice with whatever starts that
 * fight. hide() empties choice again, so a show call expects a hidden window with nothing left in
 * it.
 */
#include "Game/ui/clan/TClanDialog.h"

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"
#include "Game/ui/clan/TClan.h"
#include "Game/ui/clan/TClanCar.h"
#include "Game/views/clan/VClan.h"

namespace game {
namespace {

constexpr Rect kText{60, 70, 740, 150}, kQuestion{60, 246, 740, 40};
constexpr Point kCarPlace{110, 238}, kGoPlace{330, 458}, kFirstEmblem{81, 316};
constexpr double kEmblemStep = 250;

}  // namespace

TClanEmblem::TClanEmblem(TClan& win, int clan_id) : Button(getEmblem(clan_id)) {
    // The handler keeps win by reference, so the clan screen has to outlive its emblems.
    addEventListener(TRIGGERED, *this, [&win, clan_id] { win.onAttackStart(clan_id); });
}

TClanDialog::TClanDialog(TClan& win) : win(win) {
    add<TVeil>();
    auto& panel = keepCentred(add<TPanel>());
    t_name = &panel.addTitle("");
    txt_desc = &addProse(panel, kText, 22, "txt_clan_attack_desc_1").setGlow(DLang::BLACK, 3, 1);
    choice = &panel.add<Sprite>({0, 0, "clan_choice"});
    panel.addCloseButton([this] { hide(); });
    // This comes last because hide() also empties choice, which has to exist by then.
    hide();
}

void TClanDialog::show_defence() {
    show("txt_clan_deffence", "txt_clan_deffence_desc_1");
    choice->add<TClanCar>({kCarPlace.x, kCarPlace.y});
    choice->add<TGoldButton>({kGoPlace.x, kGoPlace.y}, "btn_go", DLang::ui("txt_go"), [this] {
        hide();
        GameBase::v_clan->show_clan_defence();
    });
}

void TClanDialog::show_attack() {
    show("txt_clan_attack", "txt_clan_attack_desc_1");
    addProse(*choice, kQuestion, 20, "txt_clan_attack_desc_2").setGlow(DLang::BLACK, 2, 1);
    double x = kFirstEmblem.x;
    for (int id : kClanIds) {
        // The skip comes before x moves on, so the rivals stand at 81, 331 and 581 without a gap,
        // whichever clan is the player's own.
        if (id == knownClan(player().clan_id)) continue;
        choice->add<TClanEmblem>({x, kFirstEmblem.y, numbered("rival_", id)}, win, id);
        x += kEmblemStep;
    }
}

void TClanDialog::show(const std::string& titleKey, const std::string& textKey) {
    t_name->update_text(DLang::ui(titleKey));
    txt_desc->setText(DLang::ui(textKey));
    setVisible(true);
}

void TClanDialog::hide() {
    setVisible(false);
    choice->dropChildren();
}

}  // namespace game
