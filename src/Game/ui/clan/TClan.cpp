#include "Game/ui/clan/TClan.h"

#include "Game/Screen.h"
#include "Game/ui/TUpMenu.h"
#include "Game/ui/clan/TClanDialog.h"
#include "Game/ui/clan/TClanJoin.h"
#include "Game/ui/clan/TClanMember.h"
#include "Game/views/clan/VClan.h"
#include "Game/views/life/VLife.h"

namespace game {
namespace {

constexpr Point kTitlePlace{14, 58};

bool isMember() { return player().clan_id > 0; }

}  // namespace

TClan::TClan() {
    add<TBackground>();
    add<TWorkName>({kTitlePlace.x, kTitlePlace.y}, DLang::getText("txt_clan"));
    t_join = &add<TClanJoin>([this](int clan_id) { join(clan_id); }, [this] { t_info->setVisible(true); });
    t_member = &add<TClanMember>([this] { t_dialog->show_defence(); }, [this] { t_dialog->show_attack(); });
    add<TReturnButton>([this] { hide(); });
    t_info = &add<TClanInfo>();
    t_dialog = &add<TClanDialog>(*this);
    setVisible(false);

    // The join is paid and saved before the server hears of it, so it stands even if the server never does.
    for (std::string_view outcome : {MServer::complete, MServer::onError})
        answers.on(m_reg, outcome, [this] { return [this] { update(); }; });
}

void TClan::update() {
    GameBase::v_up_panel->show();
    setVisible(true);
    t_join->setVisible(!isMember());
    t_member->setVisible(isMember());
    if (isMember()) {
        // The price list belongs to the choice of a clan, which is over.
        t_info->setVisible(false);
        t_member->update();
    } else {
        t_info->update();
    }
}

void TClan::hide() {
    setVisible(false);
    GameBase::v_life->show();
}

void TClan::join(int clan_id) {
    const int price = joiningPrice(clan_id);
    if (isMember() || player().money < price) return;
    player().update_clan(price, clan_id);  // pays and takes the clan in one write
    // The own joining counts at once, until the next clan answer brings the server's count.
    player().clan_population[clan_id] += 1;
    m_reg.getAction("reg", {{"clan_id", numberText(clan_id)}});
}

void TClan::onAttackStart(int clan_id) {
    clan_id_attack = clan_id;
    t_dialog->hide();
    GameBase::v_clan->show_clan_attack(clan_id);
}

void TClan::update_attack() {
    MPlayer& me = player();
    me.tm_clan_attack = TimeUtils::now();
    me.save_game();
    if (me.players_clan_attack.empty()) me.players_clan_attack.emplace_back();
    me.players_clan_attack.front() = {me.login, clan_id_attack, me.clan_id};
    m_attack.getAction("getAttack", {{"uuid", me.uid},
                                     {"user_name", me.login},
                                     {"user_clan_id", numberText(clan_id_attack)},
                                     {"clan_id", numberText(me.clan_id)}});
}

void TClan::update_defence() {
    player().tm_clan_defence = TimeUtils::now();
    player().save_game();
    t_member->update_tm();
}

}  // namespace game
