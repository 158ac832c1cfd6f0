/*
 * Assembles the studio screen from a background layer, three windows and an error message, and
 * routes its buttons to them. The constructor leaves everything hidden; update() opens the screen
 * and reads the player's equipment and quality anew. A purchase in the shop calls update() too, so
 * whatever it resets is also reset after buying. hide() is the way back to the menu.
 */
#include "Game/ui/studio/TStudio.h"

#include "Game/Screen.h"
#include "Game/ui/TUpMenu.h"
#include "Game/ui/studio/StudioText.h"
#include "Game/ui/studio/TStudioAlboms.h"
#include "Game/ui/studio/TStudioEquipment.h"
#include "Game/ui/studio/TStudioQuality.h"
#include "Game/ui/studio/TStudioRecording.h"
#include "Game/ui/studio/TStudioShop.h"
#include "Game/views/menu/VMenu.h"
#include "Game/views/studio/VStudio.h"

namespace game {
namespace {

using enum StudioText::Weight;

// The tutorial's overlays have their holes over these.
constexpr Point kRecordButton{870, 130}, kAlbomsButton{870, 280}, kShopButton{870, 430}, kReturnButton{898, 628};

constexpr Point kQualityBar{411, 598};
constexpr StudioText kQualityCaption{{250, 602, 158, 36}, 19, DLang::WHITE, Heavy};

// The plate's picture of an empty stand takes its left end.
constexpr StudioText kErrorHeading{{164, 20, 490, 52}, 38, DLang::RED, Heavy}, kErrorAdvice{{164, 72, 490, 38}, 25};
constexpr double kMessageMs = 1000;

}  // namespace

TStudio::TStudio()
    : messageTimer_(
          *this, [this] { hide_error_rec(); }, kMessageMs, 1) {
    addStudioLayer();
    rec_container = &add<TStudioRecording>();
    player_alb_container = &add<TStudioAlboms>();
    t_shop = &add<TStudioShop>();
    // Points into the shop window, so it is valid only as long as t_shop is.
    shop_container = &t_shop->panel;
    addMessage();
    setVisible(false);
}

void TStudio::addStudioLayer() {
    Sprite& layer = add<Sprite>();
    layer.setFrame(kDesignFrame);
    layer.add<TPicture>("studio", "bg");
    t_quality = &layer.add<TStudioQuality>(At::point(kQualityBar));
    kQualityCaption.addTo(layer, DLang::ui("txt_quality"));
    // Each slot keeps a reference to its kind; the table is a constant of static lifetime, so that
    // reference stays valid.
    for (const EquipmentKind& kind : kEquipmentKinds.items)
        slots_.push_back(&layer.add<TStudioEquipment>(At::point(kind.slotPlace), kind));
    addButtons(layer);
    keepStretched(layer);
}

void TStudio::addButtons(Sprite& layer) {
    layer.add<TextToButton>(At::point(kRecordButton), "studio", "btn_rec").onClick([this] { onShowRec(); });
    layer.add<TextToButton>(At::point(kAlbomsButton), "studio", "btn_save").onClick([this] { onShowAlboms(); });
    layer.add<TextToButton>(At::point(kShopButton), "studio", "btn_buy").onClick([this] { onShowShop(); });
    layer.add<TextToButton>(At::point(kReturnButton), "menu_bg", "btn_return").onClick([this] { hide(); });
}

void TStudio::addMessage() {
    error_container = &add<Sprite>();
    error_container->add<TVeil>();
    Sprite& plate = error_container->add<Sprite>();
    plate.add<TPicture>("studio", "bg_error_micro");
    kErrorHeading.addTo(plate, DLang::ui("txt_error_1"));
    kErrorAdvice.addTo(plate, DLang::ui("txt_error_2"));
    centreOnStage(plate);
    // Starts the message off hidden, and may only run once error_container is set.
    hide_error_rec();
}

// Brings the screen to its resting state: no message, no recording window, no shop. The slots and
// the quality bar are refreshed here and nowhere else in this class, so a change to the player's
// equipment shows only after this call.
void TStudio::update() {
    setVisible(true);
    sounds().switch_musik("studio");
    GameBase::v_up_panel->show();
    hide_error_rec();
    // Hides the whole recording window along with its start page; the next call takes care of the
    // progress and naming pages.
    rec_container->hide_start_rec();
    rec_container->hide_time_rec();
    t_shop->hide();
    for (TStudioEquipment* slot : slots_) slot->update();
    t_quality->update();
}

// Recording needs a microphone, that is a micro_id above 0. Without one the message appears for a
// second instead, and the tutorial's overlay is removed in both cases.
void TStudio::onShowRec() {
    if (player().micro_id > 0)
        rec_container->show();
    else
        show_error_rec();
    GameBase::v_studio->remove_tutorial();
}

void TStudio::onShowAlboms() { player_alb_container->show_player_alb(); }

void TStudio::onShowShop() {
    t_shop->show();
    GameBase::v_studio->begin_tutorial_step(3);
}

void TStudio::show_error_rec() {
    error_container->setVisible(true);
    messageTimer_.restart();
}

void TStudio::hide_error_rec() {
    error_container->setVisible(false);
    // Also reached from update(), while the timer may still be running; stopping it keeps an old
    // tick from cutting a later message short.
    messageTimer_.stop();
}

void TStudio::hide() {
    setVisible(false);
    GameBase::v_up_panel->hide();
    GameBase::v_menu->show();
    GameBase::v_studio->remove_tutorial();
    // The menu is shown before its tutorial step is laid on it, and only if the claim succeeds.
    if (TTutorial::claim(6)) GameBase::v_menu->update_tutorial_bg(6);
}

}  // namespace game
