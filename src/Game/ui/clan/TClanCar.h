// The clan's car: how it drives, and how it looks. It faces right and never moves on the screen.
#pragma once

#include "Game/Game.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// The driving model. It counts in frames, and the last of the three controls wins.
struct CarDrive {
    void forward();
    void brake();
    void release();
    // Gives the pixels driven in this frame.
    double advance();
    void updateDrift();

    double speed = 0, accel = 0;
    bool drift = true;    // the rear wheel spins when the car pulls away
    bool stoped = false;  // the brake has locked the front wheel
};

class TClanCarWheel : public Sprite {
public:
    TClanCarWheel();

    // The faster the car, the more the wheel is blurred.
    void turn(double degrees, double speed);

    Image* wheel_move;
};

class TClanCar : public Sprite {
public:
    TClanCar();

    void update_wheel_rotation(const CarDrive& drive);

    TClanCarWheel *wheel_left, *wheel_right;
};

}  // namespace game
