// The defence of the own district: a drive down a long street, past twelve men to knock down.
#pragma once

#include "Game/ui/clan/TClanCar.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

// The street's four pictures, end to end.
class TClanCity : public Sprite {
public:
    TClanCity();
};

// It is laid out once, for the stage as it is then, and is not scaled.
class TClanDefence : public Sprite {
public:
    TClanDefence();

    void onAddCount();

    CarDrive drive;
    double offset = 0;  // of the street's left end from the stage's

private:
    void addStreet();
    void addCounter();
    void addControls();
    Node& addArrow(const std::string& picture, void (TClanDefence::*onTouch)(const Touch&));
    void addResult();
    void showCount();
    void onMove(const Key& key);
    void onStop() { drive.release(); }
    // The arrows drive while they are held: the left one brakes and backs, the right one goes forward.
    void onArrow(const Touch& touch, void (CarDrive::*press)());
    void onLeftCar(const Touch& touch) { onArrow(touch, &CarDrive::brake); }
    void onRightCar(const Touch& touch) { onArrow(touch, &CarDrive::forward); }
    void onFrame();
    void onComplete();
    void hide();

    Owner driving;  // of the controls and the frame step
    int count_kill = 0;
    Sprite *strip, *complete_container;
    TClanCar* t_car;
    TextToGUI* txt_kill_count;
};

}  // namespace game
