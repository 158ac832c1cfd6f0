/*
 * Runs one speech box from its first text to its confirmation. The constructor builds the box for
 * its id, onOk steps through the texts, and finish hands control to the screen concerned. The
 * position is kept in design coordinates, so layOut can be repeated after a resize or a move.
 */
#include "Game/ui/tutorial/TTutorialDialog.h"

#include "Game/Screen.h"
#include "Game/controllers/APPController.h"
#include "Game/views/club/VClub.h"
#include "Game/views/menu/VMenu.h"
#include "Game/views/studio/VStudio.h"

namespace game {
namespace {

constexpr Rect kTextBox{120, 18, 318, 176};
constexpr double kTextSize = 23;
constexpr Point kOkCentre{279, 222};
// The greeting steps aside for its second text, which points at the menu's list.
constexpr Point kBesideList{270, 500};

constexpr int textCount(int id) { return id == 1 ? 2 : 1; }
// Dialogs 5, 6 and 7 have no button, so onOk never ends them.
constexpr bool hasButton(int id) { return id < 5 || id > 7; }

}  // namespace

TTutorialDialog::TTutorialDialog(int number, Point centre) : id(number), centre_(centre) {
    add<TPicture>("menu_bg", "bg_tutorial");
    txt_ = &add<TextToGUI>({kTextBox.x, kTextBox.y}, kTextBox.width, kTextBox.height, DLang::FONT_FGM, kTextSize,
                           DLang::INK, Align::Center, "");
    btn_ok_ = &add<TextToButton>("menu_bg", "btn_tutorial_ok").onClick([this] { onOk(); });
    centreAt(*btn_ok_, kOkCentre);
    btn_ok_->setVisible(hasButton(id));
    showText();
    onResize(*this, [this] { layOut(); });
    onTouchEnded(*this, [this] { APPController::getObjectPosition(*this); });
}

void TTutorialDialog::showText() {
    txt_->setText(DLang::getText(numbered(numbered("txt_tutorial_", id) + "_", step_)));
}

void TTutorialDialog::layOut() {
    // Scaling comes first, since centring measures the node's bounds.
    setScale(designScale());
    centreAt(*this, fromDesign(centre_));
}

void TTutorialDialog::onOk() {
    // For id 1 the first OK makes step_ 2, which shows the second text, and the next makes it 3
    // and finishes. Other ids finish on the first OK.
    if (++step_ > textCount(id)) return finish();
    showText();
    centre_ = kBesideList;
    layOut();
}

void TTutorialDialog::finish() {
    // Hidden first, so that a dialog left standing can't be confirmed twice. Ids other than 1, 2
    // and 8 do nothing more.
    btn_ok_->setVisible(false);
    if (id == 1) GameBase::v_menu->update_tutorial_bg(id);
    if (id == 2) GameBase::v_studio->update_tutorial_bg(id);
    if (id == 8) GameBase::v_club->remove_tutorial();
}

}  // namespace game
