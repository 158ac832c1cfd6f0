/*
 * Builds one framed panel and keeps it on the stage's right. The nickname goes from the player
 * into the input on show(), and back on the save button. The face button and the return button
 * both go through leave() before they open another screen, while the shop opens without it. The
 * panel starts hidden, so show() must be called to bring it up.
 */
#include "Game/ui/player/TMenuPlayer.h"

#include "Game/Screen.h"
#include "Game/ui/player/PlayerScreen.h"
#include "Game/views/menu/VMenu.h"
#include "Game/views/player/VPlayer.h"
#include "Game/views/shop/VShop.h"

namespace game {
namespace {

constexpr Rect kNicknameLabel{30, 22, 300, 36}, kInput{40, 68, 280, 42};
constexpr Point kSavePlace{338, 60};
constexpr double kNicknameSize = 24, kChoicesY = 148, kTileY = 180, kCaptionY = 358, kCaptionHeight = 46,
                 kCaptionSize = 32;

struct Choice {
    double x;
    const char *name, *picture, *caption_key;
};
constexpr Choice kFace{30, "btn_face", "btn_player_editor", "txt_menu_player_face"},
    kShop{228, "btn_shop", "btn_shop", "txt_menu_player_shop"};

// `picture` is a stem: btn_save gives btn_save_out at rest and btn_save_down while pressed, so
// both names must be in the menu_player atlas.
TextToButton& addButton(Sprite& parent, At at, const std::string& picture) {
    return parent.add<TextToButton>(std::move(at), "menu_player", picture + "_out")
        .setTextureDown("menu_player", picture + "_down");
}

// The caption takes the button's x and width, so its centred text stays under the tile however
// wide the picture is. The returned button has no click handler yet; the caller adds it.
TextToButton& addChoice(Sprite& parent, const Choice& choice) {
    TextToButton& button = addButton(parent, {choice.x, kTileY, choice.name}, choice.picture);
    parent
        .add<TextToGUI>({choice.x, kCaptionY}, button.width(), kCaptionHeight, DLang::FONT_FGH, kCaptionSize,
                        DLang::WHITE, Align::Center, DLang::ui(choice.caption_key))
        .setOutline();
    return button;
}

}  // namespace

TMenuPlayer::TMenuPlayer() {
    Sprite& container_menu = add<Sprite>({0, 0, "container_menu"});
    addNickname(container_menu);
    addChoices(container_menu);
    // A long nickname scrolls inside its input, and must not move the panel.
    container_menu.setFrame(container_menu.localBounds());
    // Follows setFrame(), so that the panel is placed by its fixed width.
    keepOnRight(container_menu);
    addPlayerScreenTitle(*this, "txt_menu_player_name");
    add<TReturnButton>([this] { onReturn(); });
    setVisible(false);
}

void TMenuPlayer::addNickname(Sprite& container_menu) {
    container_menu.add<TPicture>("menu_player", "bg_menu_2");
    container_menu.add<TextToGUI>({kNicknameLabel.x, kNicknameLabel.y}, kNicknameLabel.width, kNicknameLabel.height,
                                  DLang::FONT_FGM, kNicknameSize, DLang::WHITE, Align::Left,
                                  DLang::ui("txt_menu_player_nickname"));
    txt_nick_name_input = &container_menu.add<TextInputToGUI>({kInput.x, kInput.y, "txt_nick_name_input"}, kInput.width,
                                                              kInput.height, DLang::FONT_FGH, kNicknameSize,
                                                              Align::Left, DLang::BLACK, MPlayer::kLongestLogin);
    addButton(container_menu, {kSavePlace.x, kSavePlace.y, "btn_save_nickname"}, "btn_save").onClick([this] {
        onSaveNickname();
    });
}

void TMenuPlayer::addChoices(Sprite& container_menu) {
    container_menu.add<TPicture>({0, kChoicesY}, "menu_player", "bg_menu_1");
    addChoice(container_menu, kFace).onClick([this] { onFace(); });
    addChoice(container_menu, kShop).onClick([] { GameBase::v_shop->show(); });
}

void TMenuPlayer::show() {
    setVisible(true);
    // Overwrites whatever was typed last time and not saved.
    txt_nick_name_input->setText(player().login);
}

void TMenuPlayer::onSaveNickname() const {
    const std::string nickname = txt_nick_name_input->text();
    // An empty input is ignored: the old login stays, and the next show() puts it back into the
    // field.
    if (!nickname.empty()) player().update_login(nickname);
}

void TMenuPlayer::onFace() {
    leave();
    GameBase::v_player_menu->show_face_menu();
}

void TMenuPlayer::onReturn() {
    leave();
    GameBase::v_menu->show();
}

// The way out that onFace() and onReturn() share; both call it before the next screen is shown.
void TMenuPlayer::leave() {
    setVisible(false);
    GameBase::v_player_menu->hide_player_menu();
}

}  // namespace game
