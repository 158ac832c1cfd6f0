// The everyday-life screen: the way to the jobs, the gym, break dance and the clan wars.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TBreikDance;
class TGym;
class TMenuLife;
class TWork;

class VLifeBase : public EventDispatcher {
public:
    void show();
    // Back to the main menu.
    void hide();

    void show_work();
    void hide_work();
    void show_gym();
    void hide_gym();
    void show_breik();
    // The panel hides itself.
    void hide_breik();

    // A job is built anew at each start, and closes itself once it has paid.
    void show_water_car();
    void show_sound();
    void show_monometr();
    void hide_water_car() { hideJob(); }
    void hide_sound() { hideJob(); }
    void hide_monometr() { hideJob(); }

    void show_error_connect();

protected:
    void initView();

private:
    void buildMainWidgets();
    void buildErrorNotice();
    void leaveMainView();
    void hideJob();

    Sprite *main_container = nullptr, *job_container = nullptr, *error_container = nullptr;
    Sprite* main_widgets = nullptr;  // what every sub-screen hides
    TMenuLife* t_menu = nullptr;
    TWork* t_work = nullptr;
    TGym* t_gym = nullptr;
    TBreikDance* t_breik = nullptr;
};

class VLife : public VLifeBase {
public:
    void init() { initView(); }
};

}  // namespace game
