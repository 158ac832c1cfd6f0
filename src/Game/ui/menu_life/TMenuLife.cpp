#include "Game/ui/menu_life/TMenuLife.h"

#include "Game/Screen.h"
#include "Game/utils/Parser.h"
#include "Game/views/clan/VClan.h"
#include "Game/views/life/VLife.h"
#include "platform/app/Runtime.h"

namespace game {
namespace {

constexpr Point kFirstTab{22, 28};
constexpr double kTabStep = 185, kPanelAlpha = 0.75;

}  // namespace

TMenuLife::TMenuLife() {
    add<TPicture>("menu_work", "bg_panel").setAlpha(kPanelAlpha);
    const auto addTab = [this](int column, const char* type, std::function<void()> onClick) {
        return &add<TWorkTab>({kFirstTab.x + column * kTabStep, kFirstTab.y}, type, std::move(onClick));
    };
    btn_work = addTab(0, "work", [] { GameBase::v_life->show_work(); });
    btn_gym = addTab(1, "gym", [] { GameBase::v_life->show_gym(); });
    addTab(2, "clan", [this] { m_server.getAction("getClans"); });
    addTab(3, "site", [] { runtime().openPage(runtime().settings.community_page); });
    btn_brake = addTab(4, "brake", [] { GameBase::v_life->show_breik(); });

    m_server.addEventListener(MServer::complete, *this, &TMenuLife::onClans);
    m_server.addEventListener(MServer::onError, *this, [] { GameBase::v_life->show_error_connect(); });
}

void TMenuLife::onClans() {
    const Parser::Json answer = Parser::decodeJson(m_server.dispatch_source).value_or(nullptr);
    const Parser::Json& response = Parser::member(answer, "response");
    const Parser::Json& clans = Parser::member(response, "clans_data");
    const Parser::Json& users = Parser::member(response, "users_data");
    if (!clans.is_array() || !users.is_array()) {
        GameBase::v_life->show_error_connect();
        return;
    }
    player().update_clans(clans, users);
    GameBase::v_life->hide();
    GameBase::v_clan->t_clan->update();
}

}  // namespace game
