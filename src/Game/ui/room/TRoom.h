// A player's room, the own one or one visited from the rating: the wall, the avatar, the totals, the studio equipment
// and the albums. The own room also holds the wall shop, which is in TRoomWallShop.cpp.
#pragma once

#include "Game/utils/ui/Furniture.h"
#include "Game/utils/ui/TNameLine.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

struct MPlayerRaiting;
struct MProfile;
class TCharacter;
class TPager;
class TRoomAppartament;
class TRoomClan;

class TRoom : public Sprite {
public:
    TRoom();

    void show();
    void show_player(const MPlayerRaiting& visited);

private:
    // One line or paragraph in a box. Those without a key are filled later, with numbers of any length that shrink to
    // fit; a name goes on a line of its own kind (`addName`).
    struct Line {
        const char* name;
        Rect box;
        double size;
        Color color;
        Align align = Align::Center;
        const char* key = nullptr;
    };
    static TextToGUI& addLine(Sprite& parent, const Line& line);
    static TNameLine& addName(Sprite& parent, const Line& line);

    void buildStudio();
    void buildNameStrip();
    void buildTotals();
    void buildButtons();
    void layOut();

    void open(bool isOwn);
    void fill(const MProfile& owner, double respect);
    void showWall(int wall_id);
    void showAlboms(const MProfile& owner);
    void hide();

    void buildShop();
    void buildCard(Sprite& card);
    void show_shop();
    void hide_shop();
    void onPrevWall();
    void onNextWall();
    void turnTo(int number);
    void update_wall();
    void onBuyWall();

    bool isMainPlayer = true;
    TPicture* bg_wall = nullptr;
    Sprite *studio_container = nullptr, *player_name_container = nullptr, *player_valute_container = nullptr;
    Sprite *albom_container_1 = nullptr, *albom_container_2 = nullptr;
    std::vector<TRoomAppartament*> slots;
    TRoomClan* t_clan = nullptr;
    TextToGUI *txt_you = nullptr, *txt_not_alboms = nullptr;
    TNameLine* txt_player_name = nullptr;
    TextToGUI *txt_respect_count = nullptr, *txt_fans_count = nullptr;
    TextToButton *btn_wall = nullptr, *btn_close = nullptr;
    TCharacter* t_character = nullptr;
    Ref<TCharacter> t_character_player;

    int list_id = 1;  // the wall on the shop's card
    Sprite* wall_container = nullptr;
    TPicture* bg_current_wall = nullptr;
    TPager* pager = nullptr;
    TextToGUI *txt_wall_name = nullptr, *txt_cost_count = nullptr, *txt_add_respect_count = nullptr;
    TextToGUI* txt_enought = nullptr;
    TextToButton* btn_buy = nullptr;
};

}  // namespace game
