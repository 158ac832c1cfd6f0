/*
 * Steps frame animations from the scheduler. A FrameClock gathers progress and calls its clip's
 * advance, which picks the next frame and passes it to show. Frames count from 1 and show clamps
 * them, so the vectors are read at frame_ - 1.
 */
#include "platform/display/Clips.h"

#include "platform/motion/Scheduler.h"

namespace platform {

FrameClock::FrameClock(const Owner& owner, double fps, std::function<void()> nextFrame) {
    // Progress counts in sixtieths of a frame, which adds up exactly for whole rates.
    task_ = scheduler().eachStep(owner, [this, fps, nextFrame = std::move(nextFrame)] {
        // At 24 fps and 60 steps a second, progress runs 24, 48, 72: the third step shows a frame
        // and carries 12 over.
        if (isPlaying) progress_ += fps;
        // Playing is tested again in each round because nextFrame may stop the clip.
        while (isPlaying && progress_ >= kStepsPerSecond) {
            progress_ -= kStepsPerSecond;
            nextFrame();
        }
    });
}

// The base copies the first picture before frames_ takes the vector over. An empty list throws
// here.
MovieClip::MovieClip(std::vector<Texture> frames, double fps, bool loops)
    : Image(frames.at(0)), frames_(std::move(frames)), loops_(loops), clock_(*this, fps, [this] { advance(); }) {}

void MovieClip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    clock_.isPlaying = true;
}

void MovieClip::gotoAndStop(int frame) {
    show(frame);
    clock_.rewind();
    clock_.isPlaying = false;
}

void MovieClip::show(int frame) {
    frame_ = std::clamp(frame, 1, static_cast<int>(frames_.size()));
    setTexture(frames_[frame_ - 1]);
}

void MovieClip::advance() {
    if (frame_ < static_cast<int>(frames_.size())) return show(frame_ + 1);
    if (loops_)
        show(1);
    else
        clock_.isPlaying = false;
    // Sent last, so a handler that calls gotoAndPlay has the final word. A looping clip raises it
    // on every round.
    dispatchEvent(COMPLETE);
}

class TimelineClip::LayerImage : public Image {
public:
    using Image::Image;

    Matrix matrix() const override { return matrix_; }
    void moveTo(const Timeline::Placement& placement) {
        setAlpha(placement.alpha);
        // A layer that stands still reports no new placement.
        if (matrix_ == placement.matrix) return;
        matrix_ = placement.matrix;
        placementChanged();
    }

private:
    Matrix matrix_;
};

TimelineClip::TimelineClip(std::shared_ptr<const Timeline> timeline)
    : timeline_(std::move(timeline)), clock_(*this, timeline_->fps, [this] { advance(); }) {
    const Rect& bounds = timeline_->bounds;
    setName(timeline_->name);
    setTouchable(false);
    setFrame(bounds);
    // Layers are added in timeline order, so layers_[i] always belongs to timeline_->layers[i],
    // which show relies on.
    for (const Timeline::Layer& layer : timeline_->layers) layers_.push_back(&add<LayerImage>(layer.texture));
    setMask(add<Quad>({bounds.x, bounds.y}, bounds.width, bounds.height));
    show(1);
}

void TimelineClip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

void TimelineClip::gotoAndPlay(const std::string& label) {
    const auto found = timeline_->labels.find(label);
    if (found != timeline_->labels.end()) gotoAndPlay(found->second);
}

void TimelineClip::gotoAndStop(int frame) {
    show(frame);
    clock_.rewind();
    clock_.setIdle(false);
    stop();
}

void TimelineClip::show(int frame) {
    frame_ = std::clamp(frame, 1, timeline_->frameCount);
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i]->moveTo(timeline_->layers[i].placements[frame_ - 1]);
}

void TimelineClip::advance() {
    const auto jump = timeline_->jumps.find(frame_);
    // Without a jump, frame 12 of 30 leads to 13, and frame 30 to 30 % 30 + 1 = 1.
    const int next = jump != timeline_->jumps.end() ? jump->second : frame_ % timeline_->frameCount + 1;
    // A step back or in place means a loop has closed. The clock stays idle until gotoAndStop
    // clears it.
    if (next <= frame_) clock_.setIdle(true);
    show(next);
}

}  // namespace platform
