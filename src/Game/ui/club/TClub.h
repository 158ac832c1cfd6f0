// The club list: six tiles and a start panel. It starts a battle, and pays for it when it is over.
#pragma once

#include "Game/ui/club/ClubRules.h"
#include "platform/display/Sprite.h"

namespace game {

class TClubButton;
class TextToGUI;
class TWorkName;

class TClub : public Sprite {
public:
    TClub();

    // Opens the list.
    void update();
    // Ends the battle: pays what it has earned, and lets the club cool down.
    void onCompleteGame(int price, int respect, int fan);

    // The chosen club.
    int id = 1;

private:
    void addBoard();
    void addTiles(Sprite& board);
    void addStartPanel();

    void show_club_start(int club);
    void hide_start();
    void onStart();
    void hide();

    Numbered<TClubButton*, kClubCount> btn_club;
    Node *bg_black = nullptr, *start_container = nullptr;
    TWorkName* txt_name_start = nullptr;
    TextToGUI* txt_desc_start = nullptr;
    Ref<Node> t_club_game;
};

}  // namespace game
