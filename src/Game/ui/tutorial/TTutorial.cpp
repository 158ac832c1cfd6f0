/*
 * Swaps the overlay and dialog held in two references, dropping the old node before adding its
 * successor. show() adds the overlay first, which leaves the dialog on top.
 */
#include "Game/ui/tutorial/TTutorial.h"

#include <utility>

#include "Game/Screen.h"

namespace game {

// The exchange marks the step and yields its former flag, so a second call for it returns false.
bool TTutorial::claim(int step) { return !std::exchange(player().isTutorial[step], true); }

void TTutorial::show(const EmbeddedPicture& overlay, int dialog, Point centre) {
    remove();
    replaceOverlay(overlay);
    t_tutorial_dialog = add<TTutorialDialog>(dialog, centre);
}

void TTutorial::showDialog(int dialog, Point centre) {
    remove();
    t_tutorial_dialog = add<TTutorialDialog>(dialog, centre);
}

void TTutorial::replaceOverlay(const EmbeddedPicture& overlay) {
    t_tutorial_bg.drop();
    t_tutorial_bg = keepStretched(add<TTutorialBg>(overlay));
}

void TTutorial::remove() {
    t_tutorial_bg.drop();
    t_tutorial_dialog.drop();
}

}  // namespace game
