#include "Game/GameBase.h"

#include <pugixml.hpp>

#include "Game/controllers/APPController.h"
#include "Game/controllers/CRegister.h"
#include "Game/data/config/APPSettings.h"
#include "Game/data/config/DConfig.h"
#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"
#include "Game/models/MAdMob.h"
#include "Game/models/MPlayer.h"
#include "Game/models/SoundManager.h"
#include "Game/models/server/MServer.h"
#include "Game/ui/TSaveNotice.h"
#include "Game/ui/TUpMenu.h"
#include "Game/utils/Log.h"
#include "Game/utils/TimeUtils.h"
#include "Game/views/clan/VClan.h"
#include "Game/views/club/VClub.h"
#include "Game/views/contracts/VContract.h"
#include "Game/views/donate/VDonate.h"
#include "Game/views/life/VLife.h"
#include "Game/views/menu/VMenu.h"
#include "Game/views/player/VPlayer.h"
#include "Game/views/raiting/VRaiting.h"
#include "Game/views/register/VRegister.h"
#include "Game/views/room/VRoom.h"
#include "Game/views/shop/VShop.h"
#include "Game/views/studio/VStudio.h"
#include "Main.h"
#include "platform/app/Runtime.h"

namespace game {

GameBase::GameBase(Core& root) {
    core = &root;
    initConfig();
    initModels();
    initViews();
    initControllers();
    initSettings();
    initSaveGame();
    Log::log("Инициализировали игру...ОК");
    Log::log(TimeUtils::setToFullTimeStringNot(59));
}

template <class T>
T* GameBase::create() {
    return static_cast<T*>(owned_.emplace_back(std::make_shared<T>()).get());
}

void GameBase::initConfig() {
    DLang::init(Assets::getXML("lang-ru"));
    DConfig::init(Assets::getXML("game"));
}

void GameBase::initModels() {
    m_player = create<MPlayer>();
    m_check = create<MServer>();
    m_save = create<MServer>();
}

void GameBase::initViews() {
    // Above the overlay of clips too, so that it shows over every screen from the first save on.
    Main::STAGE->add<TSaveNotice>(*m_player);
    v_register = create<VRegister>();
    v_register->initView();
    v_menu = create<VMenu>();
    v_player_menu = create<VPlayer>();
    v_shop = create<VShop>();
    v_life = create<VLife>();
    v_studio = create<VStudio>();
    v_contract = create<VContract>();
    v_raiting = create<VRaiting>();
    v_room = create<VRoom>();
    v_clan = create<VClan>();
    v_club = create<VClub>();
    v_donate = create<VDonate>();
    // The top bar waits off the stage, because it joins the root only after the screens that it is to cover.
    v_up_panel = &create<Sprite>()->add<TUpMenu>();
    m_admob = &core->add<MAdMob>();
}

void GameBase::initControllers() { c_register = create<CRegister>(); }

void GameBase::initSettings() {
    create<APPSettings>();
    create<APPController>();
    sound_manager = create<SoundManager>();
}

void GameBase::initSaveGame() {
    m_player->isNewGame = !m_player->load_game();
    // The new player is written by the registration, all at once, so that a game that ends before it is done asks
    // for the nickname again at the next start.
    if (m_player->isNewGame) {
        Log::log("Создаем нового игрока");
        v_register->show();
        return;
    }
    // Whoever closed an earlier version of the game at the registration window would otherwise share one server entry
    // with all who did, and the server takes no empty identity at all.
    if (m_player->uid == MPlayer::kNoUid || m_player->uid.empty()) {
        m_player->uid = runtime().deviceId();
        m_player->save_game();
    }
    start_game();
}

void GameBase::start_game() {
    m_check->getAction("check", {{"uuid", m_player->uid}});
    m_check->addEventListener(MServer::complete, *core, sendSave);
    m_check->addEventListener(MServer::onError, *core, [] {
        m_check->removeEventListener(MServer::onError, *core);
        goOffline();
    });
}

void GameBase::sendSave() {
    m_check->removeEventListener(MServer::complete, *core);
    m_save->getAction(
        "save", {{"uuid", m_player->uid}, {"respect", m_player->respects}, {"user_data", m_player->getPlayerData()}});
    m_save->addEventListener(MServer::complete, *core, finishStartUp);
    m_save->addEventListener(MServer::onError, *core, [] {
        m_save->removeEventListener(MServer::onError, *core);
        goOffline();
    });
}

void GameBase::goOffline() {
    Log::log("Не удалось подключиться к серверу");
    finishStartUp();
}

void GameBase::finishStartUp() {
    initGame();
    core->hide_preloader();
    v_menu->show();
}

void GameBase::initGame() {
    v_menu->init();
    v_player_menu->init();
    v_shop->init();
    v_life->init();
    v_studio->init();
    v_contract->init();
    v_room->init();
    v_clan->init();
    v_club->init();
    v_raiting->init();
    v_donate->init();
    core->adopt(*v_up_panel);
    v_up_panel->init();
}

}  // namespace game
