// The studio's view: the screen, and above it the tutorial's steps 2 to 5.
#pragma once

#include "Game/ui/studio/TStudio.h"
#include "Game/ui/tutorial/TTutorial.h"

namespace game {

class VStudioBase : public EventDispatcher {
public:
    // To be called when the studio has opened.
    void update();
    // Shows step 3, 4 or 5, unless it has run.
    void begin_tutorial_step(int id);
    // 2 is the second half of that step, after its dialog.
    void update_tutorial_bg(int id);
    // The overlay inside the shop stays: it waits for the microphone to be bought.
    void remove_tutorial() { t_tutorial->remove(); }

    TStudio* t_studio = nullptr;

protected:
    void initView();

private:
    TTutorial* t_tutorial = nullptr;
    Ref<TTutorialBg> shopOverlay_;
};

class VStudio : public VStudioBase {
public:
    void init() { initView(); }
};

}  // namespace game
