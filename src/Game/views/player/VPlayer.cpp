/*
 * Builds two pages, the settings and the face editor, and switches their parts on and off. Each
 * page has a background of its own and a widget on a shared layer above both backgrounds; the
 * settings add the figure above that layer. Showing one page does not hide the other, so the
 * caller has to hide the first itself.
 */
#include "Game/views/player/VPlayer.h"

#include "Game/Screen.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/ui/player/TMenuCreateFace.h"
#include "Game/ui/player/TMenuPlayer.h"

namespace game {
namespace {

// The figure's middle, whatever it wears, lies on the dressing room's mirror: this share of the way across the stage.
constexpr Point kFigureMiddle{29, 190};
constexpr double kFigureScale = 1.2, kMirrorShare = 0.25;

}  // namespace

void VPlayerBase::initView() {
    Sprite& core = *GameBase::core;
    bg_player_menu = &core.add<TBackground>("menu_player", "bg");
    bg_face_menu = &core.add<TBackground>("menu_player", "bg_create_face");
    main_container = &core.add<Sprite>();
    main_container->add<Quad>(kDesignFrame.width, kDesignFrame.height).setVisible(false);
    t_menu_player = &main_container->add<TMenuPlayer>();
    t_create_face = &main_container->add<TMenuCreateFace>();
    addCharacter();
    // Both pages start hidden. These calls reach the backgrounds and the figure, not the panel or
    // the editor.
    hide_player_menu();
    hide_face_menu();
}

void VPlayerBase::addCharacter() {
    TCharacter& figure = GameBase::core->add<TCharacter>({0, 0, "settings_figure"});
    figure.init();
    figure.hide_shadow();
    figure.hide_glow();
    figure.setScale(kFigureScale);
    onResize(figure, [&figure] {
        // The middle's offset is in the figure's own units, so it is scaled too. On a stage of
        // 1000 by 600 the mirror is at 250, 300 and the figure's origin goes to 215.2, 72.
        const Point mirror{stage().stageWidth() * kMirrorShare, stage().stageHeight() / 2};
        figure.setPosition(mirror - kFigureMiddle * kFigureScale);
    });
    t_character = &figure;
}

void VPlayerBase::show_player_menu() {
    bg_player_menu->setVisible(true);
    t_character->setVisible(true);
    t_menu_player->show();
}

void VPlayerBase::hide_player_menu() {
    bg_player_menu->setVisible(false);
    t_character->setVisible(false);
}

void VPlayerBase::show_face_menu() {
    bg_face_menu->setVisible(true);
    t_create_face->show();
}

void VPlayerBase::hide_face_menu() { bg_face_menu->setVisible(false); }

}  // namespace game
