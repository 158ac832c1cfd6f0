// The rating: the server's hundred most respected players, ten to a page.
#pragma once

#include "Game/models/raiting/MPlayerRaiting.h"
#include "Game/models/server/MAnswers.h"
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
    void show_time();

    static constexpr int kRowsPerPage = 10;

    // The players of the page that came last, in the answer's order.
    std::vector<MPlayerRaiting> m_players;
    // The places of a page's rows, one under the other.
    std::array<Point, kRowsPerPage> positions;

private:
    void buildHeadings();
    void buildButtons();
    void turnBy(int places);
    void request();
    MAnswers::Shown onAnswer();
    void readRows(const std::string& answer);
    void showPage();
    void close();

    MServer m_server;
    MAnswers answers{*this};
    int offset = 0;       // the places before the page asked for
    int pageOffset_ = 0;  // and before the page that came
    bool isTurning_ = false;
    TextToGUI *txt_title = nullptr, *txt_range = nullptr;
    Sprite* rows;
};

}  // namespace game
