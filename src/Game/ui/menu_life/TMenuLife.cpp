/*
 * Lays out five tabs and ties each to its action: three open a window of the life view if they are
 * on, one opens a web page, and one asks the server for the clans. The answer to that request is
 * turned into a function that shows the outcome, either the clan view or the connection error.
 */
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

void showError() { GameBase::v_life->show_error_connect(); }

}  // namespace

TMenuLife::TMenuLife() {
    add<TPicture>("menu_work", "bg_panel").setAlpha(kPanelAlpha);
    const auto addTab = [this](int column, const char* type, std::function<void()> onClick) {
        return &add<TWorkTab>({kFirstTab.x + column * kTabStep, kFirstTab.y}, type, std::move(onClick));
    };
    // isOn is read at the tap, so a tab whose cool-down has ended works without being bound again.
    btn_work = addTab(0, "work", [this] {
        if (btn_work->isOn) GameBase::v_life->show_work();
    });
    btn_gym = addTab(1, "gym", [this] {
        if (btn_gym->isOn) GameBase::v_life->show_gym();
    });
    addTab(2, "clan", [this] { m_server.getAction("getClans"); });
    addTab(3, "site", [] { runtime().openPage(runtime().settings.community_page); });
    btn_brake = addTab(4, "brake", [this] {
        if (btn_brake->isOn) GameBase::v_life->show_breik();
    });

    answers.on(m_server, MServer::complete, [this] { return onClans(); });
    answers.on(m_server, MServer::onError, [] { return showError; });
}

// The hub opens from the main view, where its tab was tapped: a player who has gone on meanwhile has chosen otherwise.
MAnswers::Shown TMenuLife::onClans() {
    const Parser::Json answer = Parser::decodeJson(m_server.dispatch_source).value_or(nullptr);
    const Parser::Json& response = Parser::member(answer, "response");
    const Parser::Json& clans = Parser::member(response, "clans_data");
    const Parser::Json& users = Parser::member(response, "users_data");
    // Both lists have to be arrays before the player is touched, so a malformed answer leaves the
    // clans as they were.
    if (!clans.is_array() || !users.is_array()) return showError;
    player().update_clans(clans, users);
    // The player is already updated by now; only the change of view waits in this function.
    return [] {
        GameBase::v_life->hide();
        GameBase::v_clan->t_clan->update();
    };
}

}  // namespace game
