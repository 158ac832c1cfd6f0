/*
 * Models the car's speed and turns it into the look of the wheels. A control sets the
 * acceleration, advance applies it once per frame and gives the distance, and
 * update_wheel_rotation reads the result. The car itself stays put; its owner moves the street by
 * that distance.
 */
#include "Game/ui/clan/TClanCar.h"

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"

namespace game {
namespace {

constexpr double kGas = 0.9, kHardBrake = -1.6, kSoftBrake = -0.5, kFriction = 0.985;
constexpr double kHardBrakeAbove = 10, kDriftBelow = 20, kFullBlurAt = 40;
constexpr double kSpeedPerPixel = 3, kSpeedPerDegree = 1.8, kSpinPerAccel = 15;

constexpr Point kShadowPlace{-30, 145}, kDriverPlace{310, 10}, kRearAxle{150, 135}, kFrontAxle{510, 135};
constexpr double kShadowWidening = 1.3;

}  // namespace

void CarDrive::forward() { accel = kGas; }

void CarDrive::brake() {
    // The force is chosen at the press: -1.6 at speed 25, -0.5 at speed 8. Held past standstill,
    // it drives the car backwards. A car that stands or rolls back does not lock its wheel.
    accel = speed > kHardBrakeAbove ? kHardBrake : kSoftBrake;
    stoped = speed > 0;
}

void CarDrive::release() {
    accel = 0;
    drift = stoped = false;
}

double CarDrive::advance() {
    // From standstill under gas the speed becomes 0.9 * 0.985 = 0.8865, about 0.3 pixels. Friction
    // grows with speed, so the gas levels off near 59, or about 20 pixels a frame.
    speed = (speed + accel) * kFriction;
    return speed / kSpeedPerPixel;
}

void CarDrive::updateDrift() { drift = speed < kDriftBelow; }

TClanCarWheel::TClanCarWheel() {
    add<TPicture>("clan", "img_wheel_car_2").centrePivot();
    wheel_move = &add<TPicture>("clan", "img_wheel_car");
    wheel_move->centrePivot();
    wheel_move->setAlpha(0);
}

void TClanCarWheel::turn(double degrees, double speed) {
    setRotation(rotation() + LMath::getRadianToGradus(degrees));
    // The blurred picture lies over the sharp one: half opaque at speed 20, fully at 40.
    wheel_move->setAlpha(speed / kFullBlurAt);
}

// The body and the front wheel let touches through to a man behind them.
TClanCar::TClanCar() {
    add<TPicture>({kShadowPlace.x, kShadowPlace.y}, "clan", "bg_car_shadow").setScaleX(kShadowWidening);
    add<TPicture>({kDriverPlace.x, kDriverPlace.y}, "clan", "car_man");
    wheel_left = &add<TClanCarWheel>({kRearAxle.x, kRearAxle.y});
    wheel_right = &add<TClanCarWheel>({kFrontAxle.x, kFrontAxle.y});
    wheel_right->setTouchable(false);
    auto& body = add<TPicture>("clan", std::string("bg_car_") + districtOf(player().clan_id).side);
    body.setTouchable(false);
    // The frame is the body alone, so the shadow, which starts 30 pixels further left, does not
    // upset the centring by width.
    setFrame(body.bounds());
}

void TClanCar::update_wheel_rotation(const CarDrive& drive) {
    // Pulling away at speed 18, the rear wheel turns 18 / 1.8 = 10 degrees plus 0.9 * 15 = 13.5 of
    // spin, while the front wheel turns only the 10.
    const double spin = drive.accel > 0 && drive.drift ? drive.accel * kSpinPerAccel : 0;
    const double frontSpeed = drive.stoped ? 0 : drive.speed;
    wheel_left->turn(drive.speed / kSpeedPerDegree + spin, drive.speed);
    wheel_right->turn(frontSpeed / kSpeedPerDegree, frontSpeed);
}

}  // namespace game
