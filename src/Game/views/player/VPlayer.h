// The player's settings and the face editor, which take turns on the stage.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TMenuCreateFace;
class TMenuPlayer;

// Hiding leaves the panel and the editor alone: they hide themselves.
class VPlayerBase : public EventDispatcher {
public:
    void show_player_menu();
    void hide_player_menu();
    void show_face_menu();
    void hide_face_menu();

protected:
    void initView();

private:
    void addCharacter();

    Node *bg_player_menu = nullptr, *bg_face_menu = nullptr, *t_character = nullptr;
    // The panel and the editor, over a hidden rectangle of the design's size.
    Sprite* main_container = nullptr;
    TMenuPlayer* t_menu_player = nullptr;
    TMenuCreateFace* t_create_face = nullptr;
};

class VPlayer : public VPlayerBase {
public:
    void init() { initView(); }
};

}  // namespace game
