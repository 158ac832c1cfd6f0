// The registry through which every screen reaches every other, and the order in which the game comes up.
#pragma once

#include <vector>

#include "Game/Core.h"

namespace game {

class CRegister;
class MAdMob;
class MPlayer;
class MServer;
class SoundManager;
class TUpMenu;
class VClan;
class VClub;
class VContract;
class VDonate;
class VLife;
class VMenu;
class VPlayer;
class VRaiting;
class VRegister;
class VRoom;
class VShop;
class VStudio;

class GameBase {
public:
    explicit GameBase(Core& root);
    GameBase(const GameBase&) = delete;

    // Exchanges "check" and "save" with the server, or gives up on it, and then shows the main menu.
    static void start_game();
    // Builds every screen. The order is also their order from bottom to top.
    static void initGame();

    // All are set during start-up and last for the whole run.
    static inline Core* core = nullptr;
    static inline MPlayer* m_player = nullptr;
    static inline MAdMob* m_admob = nullptr;
    static inline VRegister* v_register = nullptr;
    static inline VMenu* v_menu = nullptr;
    static inline VPlayer* v_player_menu = nullptr;
    static inline VShop* v_shop = nullptr;
    static inline VLife* v_life = nullptr;
    static inline VStudio* v_studio = nullptr;
    static inline VContract* v_contract = nullptr;
    static inline VRaiting* v_raiting = nullptr;
    static inline VRoom* v_room = nullptr;
    static inline VClan* v_clan = nullptr;
    static inline VClub* v_club = nullptr;
    static inline VDonate* v_donate = nullptr;
    static inline TUpMenu* v_up_panel = nullptr;
    static inline CRegister* c_register = nullptr;
    static inline SoundManager* sound_manager = nullptr;
    static inline MServer* m_check = nullptr;
    static inline MServer* m_save = nullptr;

private:
    template <class T>
    T* create();

    void initConfig();
    void initModels();
    void initViews();
    void initControllers();
    void initSettings();
    void initSaveGame();

    static void sendSave();
    static void goOffline();
    static void finishStartUp();

    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace game
