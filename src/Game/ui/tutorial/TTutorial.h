// A screen's current tutorial overlay and dialog. It goes on top of the screen, in a container that is not scaled.
//
//     if (TTutorial::claim(8)) t_tutorial->show(Main::bg_tutorial_1, 8, kDesignFrame.centre());
#pragma once

#include "Game/ui/tutorial/TTutorialBg.h"
#include "Game/ui/tutorial/TTutorialDialog.h"

namespace game {

class TTutorial : public Sprite {
public:
    // Whether the step is still to run; from then on it is not.
    static bool claim(int step);

    // Replaces what is shown. The overlay fills the stage; the dialog's centre is a point of the design frame.
    void show(const EmbeddedPicture& overlay, int dialog, Point centre);
    // The same with no overlay, for a step whose overlay lies inside a window.
    void showDialog(int dialog, Point centre);
    // The new overlay lies above the dialog, which stays.
    void replaceOverlay(const EmbeddedPicture& overlay);
    void remove();

private:
    Ref<TTutorialBg> t_tutorial_bg;
    Ref<TTutorialDialog> t_tutorial_dialog;
};

}  // namespace game
