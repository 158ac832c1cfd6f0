// The rating: the server's hundred most respected players, ten to a page.
#pragma once

#include "Game/models/server/MServer.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TRaiting : public Sprite {
public:
    TRaiting();

    // Opens the window and asks for the first page.
    void show();
    // The window steps aside for a visited room and comes back, keeping its page.
    void hide_time() { setVisible(false); }
    void show_time() { setVisible(true); }

private:
    void buildHeadings();
    void buildButtons();
    void turnBy(int places);
    void request();
    void onAnswer();
    void onFailure();
    void showHeadings();
    void showRows(const std::string& answer);
    void close();

    MServer m_server;
    int offset = 0;  // the places before the page asked for
    int shownOffset_ = 0;
    bool isTurning_ = false;
    TextToGUI *txt_title = nullptr, *txt_range = nullptr;
    Sprite* rows;
};

}  // namespace game
