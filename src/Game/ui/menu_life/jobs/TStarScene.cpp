/*
 * Plays a scripted scene as a chain of callbacks, with no input needed: the constructor opens the
 * window, the end of that tween shows the bubble and starts a timer, the timer closes the window,
 * and the last tween sends the car off and calls onGone_. The window is a mask that slides over a
 * star standing still.
 */
#include "Game/ui/menu_life/jobs/TStarScene.h"

#include "Game/Screen.h"
#include "Game/controllers/APPController.h"

namespace game {
namespace {

// The scene is a close-up: this part of its coordinates fills the screen.
constexpr double kZoom = 1.8;
constexpr Rect kView{81, 176, kDesignWidth / kZoom, kDesignHeight / kZoom};

constexpr Point kCar{99, 261}, kBubble{384, 218};
// The mask spans y 181 to 302, above the star's 310 to 418, so at first nothing of the star shows.
// Moved to 310, it reaches 431 and covers the star whole.
constexpr Rect kStar{199, 310, 204, 108}, kMask{192, 181, 238, 121}, kLine{18, 10, 304, 102};
constexpr double kBubbleScale = 0.7, kCarGoneX = -800;
constexpr double kWindowSeconds = 2, kDialogMs = 3000, kDriveSeconds = 1;

TPicture& addPicture(Sprite& scene, const char* atlas, const char* name, Rect place) {
    TPicture& picture = scene.add<TPicture>({place.x, place.y}, atlas, name);
    picture.setSize(place.width, place.height);
    return picture;
}

}  // namespace

TStarScene::TStarScene(std::function<void()> onGone)
    : onGone_(std::move(onGone)),
      tm_dialog(
          *this, [this] { onCompleteDialog(); }, kDialogMs, 1) {
    setScale(kZoom);
    // The pivot puts the view's corner at the sprite's own position, so x 81 falls on 0 and x 181
    // on 180.
    setPivot(kView.x, kView.y);
    addPicture(*this, "menu_work", "bg_vantos", kView);
    car_ = &add<TPicture>({kCar.x, kCar.y}, "car", "car_3");
    TPicture& star = addPicture(*this, "car", "car_5", kStar);
    mask_ = &addPicture(*this, "car", "car_4", kMask);
    star.setMask(*mask_);
    moveWindow(kStar.y, &TStarScene::onShowDialog);
}

// The tinted glass is part of the car's picture; the star is drawn over as much of it as the mask lets through.
void TStarScene::moveWindow(double maskY, void (TStarScene::*next)()) {
    tween(*mask_, kWindowSeconds).to(Prop::Y, maskY).linear().onComplete(*this, std::bind_front(next, this));
}

void TStarScene::onShowDialog() {
    bubble_ = add<Sprite>({kBubble.x, kBubble.y});
    bubble_->setScale(kBubbleScale);
    bubble_->add<TPicture>("car", "car_7");
    bubble_
        ->add<TextToGUI>({kLine.x, kLine.y}, kLine.width, kLine.height, DLang::FONT_FGM, 23, DLang::BLACK,
                         Align::Center, DLang::ui("txt_car_dialog"))
        .setItalic();
    bubble_->onTouchEnded(*bubble_, [this] { APPController::getObjectPosition(*bubble_); });
    tm_dialog.start();
}

void TStarScene::onCompleteDialog() {
    bubble_.drop();
    moveWindow(kMask.y, &TStarScene::onStartCar);
}

void TStarScene::onStartCar() {
    // The star and its mask stay behind unseen, for the mask is back above the star by now.
    tween(*car_, kDriveSeconds).to(Prop::X, kCarGoneX).linear().onComplete(*this, onGone_);
}

}  // namespace game
