/*
 * Takes the player from the list of clubs through a battle to its payment. A tile calls
 * show_club_start(), which stores id and opens the start panel; onStart() puts the battle on top,
 * and onCompleteGame() removes it, credits the player and refreshes the tile. id links these
 * steps, so it has to stay the same from the choice until the payment. update() opens the screen
 * and hide() goes back to the menu.
 */
#include "Game/ui/club/TClub.h"

#include <utility>

#include "Game/Screen.h"
#include "Game/models/MAdMob.h"
#include "Game/ui/TUpMenu.h"
#include "Game/ui/club/TClubButton.h"
#include "Game/ui/club/TClubGame.h"
#include "Game/ui/menu/TRateGame.h"
#include "Game/views/club/VClub.h"
#include "Game/views/menu/VMenu.h"
#include "Main.h"

namespace game {
namespace {

// On the board.
constexpr double kTileOverlap = 18, kTitleY = -8;
constexpr Rect kHeadline{40, 40, 920, 34}, kHint{40, 414, 920, 28};
constexpr double kHeadlineSize = 23, kHintSize = 16;

// On the start panel.
constexpr Point kRules{36, 72}, kGo{330, 456}, kBack{736, 438};
constexpr Rect kDescription{130, 82, 600, 64}, kFirstRule{50, 336, 224, 76};
constexpr double kDescriptionSize = 17, kRuleSize = 19, kRulePitch = 268;
constexpr std::array kRuleKeys{"txt_desc_start_2", "txt_desc_start_3", "txt_desc_start_4"};

TextToGUI& addText(Sprite& parent, const Rect& field, const char* font, double size, Color color, std::string text) {
    return parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, font, size, color, Align::Center,
                                 std::move(text));
}

}  // namespace

TClub::TClub() {
    Main::update_flash(kBattleWidth, kBattleHeight);
    add<TBackground>();
    addBoard();
    add<TReturnButton>([this] { hide(); });
    // The veil goes in after the board and before the panel, so it covers the list but not the
    // panel.
    bg_black = &add<TVeil>();
    addStartPanel();
    // Needs both the veil and the panel, so it cannot move above addStartPanel().
    hide_start();
    setVisible(false);
}

void TClub::addBoard() {
    Sprite& board = add<Sprite>();
    const Rect frame = board.add<TPicture>("club", "bg_clubs").bounds();
    board.setFrame(frame);
    addTiles(board);
    centreAt(board.add<TWorkName>(DLang::ui("txt_clubs")), {frame.centre().x, kTitleY});
    addText(board, kHeadline, DLang::FONT_ARIAL, kHeadlineSize, DLang::WHITE, DLang::ui("txt_club_desc_1"))
        .setOutline();
    addText(board, kHint, DLang::FONT_FGM, kHintSize, DLang::GRAY, DLang::ui("txt_club_desc_2"))
        .setItalic()
        .setOutline();
    keepCentred(board);
}

void TClub::addTiles(Sprite& board) {
    Sprite& club_container = board.add<Sprite>();
    double x = 0;
    for (int club = 1; club <= kClubCount; ++club) {
        btn_club[club] = &club_container.add<TClubButton>({x, 0, numbered("btn_club_", club)}, club,
                                                          [this, club] { show_club_start(club); });
        // The next tile starts 18 before the right edge of the row so far, as the tiles overlap.
        // With tiles 176 wide they start at 0, 158 and 316.
        x = club_container.width() - kTileOverlap;
    }
    // Only now is the row at its full width; centring it earlier would leave it off to one side.
    centreAt(club_container, board.localBounds().centre());
}

void TClub::addStartPanel() {
    TPanel& panel = add<TPanel>();
    panel.add<TPicture>({kRules.x, kRules.y}, "club", "bg_club_desc");
    txt_name_start = &panel.addTitle("");
    txt_desc_start = &addText(panel, kDescription, DLang::FONT_FGM, kDescriptionSize, DLang::BLACK, "").setItalic();
    Rect field = kFirstRule;
    for (const char* key : kRuleKeys) {
        addText(panel, field, DLang::FONT_FGH, kRuleSize, DLang::WHITE, DLang::ui(key));
        // The three rules stand at x 50, 318 and 586.
        field.x += kRulePitch;
    }
    panel.add<TGoldButton>({kGo.x, kGo.y}, "btn_go", DLang::ui("txt_go"), [this] { onStart(); });
    panel.add<TextToButton>({kBack.x, kBack.y}, "menu_bg", "btn_return").onClick([this] { hide_start(); });
    start_container = &keepCentred(panel);
}

void TClub::update() {
    GameBase::m_admob->onShowInters();
    GameBase::v_up_panel->show();
    setVisible(true);
    // Fans and waiting times may have changed since the last visit, so every tile is worked out
    // again.
    for (TClubButton* tile : btn_club.items) tile->update();
}

void TClub::hide() {
    setVisible(false);
    GameBase::v_up_panel->hide();
    GameBase::v_menu->show();
}

// The number is kept as well as shown: onCompleteGame() uses it to find the club whose wait
// begins.
void TClub::show_club_start(int club) {
    id = club;
    txt_name_start->update_text(DLang::getText(numbered("txt_club_name_", id)));
    txt_desc_start->setText(DLang::getText(numbered("txt_club_id_desc_", id)));
    bg_black->setVisible(true);
    start_container->setVisible(true);
}

void TClub::hide_start() {
    bg_black->setVisible(false);
    start_container->setVisible(false);
}

void TClub::onStart() {
    GameBase::v_up_panel->hide();
    // Only the panel goes here. The veil stays up during the battle, until onCompleteGame() calls
    // hide_start().
    start_container->setVisible(false);
    Main::update_flash(kBattleWidth, kBattleHeight);
    Main::stretch_flash();
    // The battle is added to the core and not to this screen, so it has to be taken down
    // explicitly; the reference is kept for that.
    t_club_game = keepStretched(GameBase::core->add<TClubGame>(*this));
}

// The amounts arrive already worked out and are added as they are, with no further look at the
// club or the fails.
void TClub::onCompleteGame(int price, int respect, int fan) {
    hide_start();
    t_club_game.drop();
    GameBase::v_up_panel->show();

    {
        // The batch is not read again; what counts is its lifetime. The block holds every change
        // to the player and closes it before the music and the advertisement.
        const MPlayer::Batch pay = player().batch();
        player().add_money(price);
        player().add_respect(respect);
        player().add_fan(fan);
        // The time is stamped before the tile is updated, because the tile takes its wait from the
        // player and would otherwise still show the old one.
        player().tm_club[id] = TimeUtils::now();
        btn_club[id]->update();
        // exchange() sets the flag and returns what it was, so the rating window opens only if the
        // flag was still clear. The flag is set before save_game() runs.
        if (!std::exchange(player().isRate, true)) GameBase::v_club->t_rate->show();
        player().save_game();
    }

    sounds().play_musik("main_menu");
    GameBase::m_admob->onShowInters();
}

}  // namespace game
