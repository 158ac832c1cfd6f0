/*
 * Stacks the car, the foam and a canvas with the dirt, and rubs holes into the canvas along the
 * finger's path. Progress goes to the job as a share of the current layer, and as 1 when the layer
 * is done.
 */
#include "Game/ui/menu_life/jobs/TCarVantos.h"

#include "Game/ui/menu_life/jobs/TWaterCar.h"

namespace game {
namespace {

// Only moves count, wherever they fall: a stamp on every second one, and 250 stamps to a layer.
constexpr int count_step_max = 2;
constexpr double percent_count = 0.004;
constexpr double kCanvasDensity = 1.25;

}  // namespace

TCarVantos::TCarVantos(TWaterCar& job) : win(job), brush_("car", "clear_brush") {
    brush_.centrePivot();
    add<TPicture>("car", "car_2");
    foam_ = add<TPicture>("car", "car_1");
    canvas_ = &add<RenderTexture>({0, 0, "canvas"}, foam_->width(), foam_->height(), kCanvasDensity);
    canvas_->draw(TPicture("car", "car_6"));
    canvas_->onTouch(*this, [this](const Touch& touch) { onDrag(touch); });
}

void TCarVantos::onDrag(const Touch& touch) {
    if (touch.phase != TouchPhase::Moved || ++count_step < count_step_max) return;
    count_step = 0;
    count_alpha -= percent_count;
    count_progress += percent_count;
    brush_.setPosition(canvas_->globalToLocal(touch.position));
    canvas_->draw(brush_, Blend::Erase);
    if (count_alpha >= 0)
        win.update_progress(count_progress);
    else
        finishLayer();
}

void TCarVantos::finishLayer() {
    // The foam becomes the canvas's new layer and its picture goes, so the next scrubbing uncovers
    // the car beneath. The step is read before update_progress(1) tells the job that the layer is
    // done.
    if (win.current_step == TWaterCar::kShampoo) {
        count_alpha = 1;
        count_progress = 0;
        canvas_->draw(*foam_);
        foam_.drop();
    }
    win.update_progress(1);
}

}  // namespace game
