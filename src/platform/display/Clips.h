// Animations that run by themselves: a sequence of pictures, and a timeline that moves layers.
#pragma once

#include <map>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Scheduler.h"

namespace platform {

// Calls back at a clip's own rate while it plays.
class FrameClock {
public:
    FrameClock(const Owner& owner, double fps, std::function<void()> nextFrame);
    // The current frame then lasts its full time.
    void rewind() { progress_ = 0; }
    // A clip that has come round its loop is breathing, an idle motion.
    void setIdle(bool isIdle) { task_->setIdle(isIdle); }

    bool isPlaying = true;

private:
    double progress_ = 0;
    std::shared_ptr<Task> task_;
};

// Shows its pictures in turn, from the moment it is built. Frames count from 1.
class MovieClip : public Image {
public:
    // Raised when the last frame has been shown for its time.
    static constexpr std::string_view COMPLETE = "complete";

    MovieClip(std::vector<Texture> frames, double fps, bool loops = true);

    int currentFrame() const { return frame_; }
    bool isPlaying() const { return clock_.isPlaying; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

private:
    void show(int frame);
    void advance();

    std::vector<Texture> frames_;
    bool loops_;
    int frame_ = 1;
    FrameClock clock_;
};

// A rig as the baker leaves it: for each layer a picture, and its place in every frame.
struct Timeline {
    struct Placement {
        Matrix matrix;
        double alpha;
    };
    struct Layer {
        Texture texture;
        std::vector<Placement> placements;
    };

    std::string name;
    double fps = 30;
    int frameCount = 1;
    Rect bounds;
    std::vector<Layer> layers;
    std::map<std::string, int> labels;
    std::map<int, int> jumps;  // what follows a frame, where that is not the next one
};

// Plays a timeline, from the moment it is built. It shows nothing outside its bounds and takes no touches.
class TimelineClip : public Sprite {
public:
    explicit TimelineClip(std::shared_ptr<const Timeline> timeline);

    int currentFrame() const { return frame_; }
    bool isPlaying() const { return clock_.isPlaying; }
    void play() { clock_.isPlaying = true; }
    void stop() { clock_.isPlaying = false; }
    void gotoAndPlay(int frame);
    // An unknown label changes nothing.
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);

private:
    class LayerImage;

    void show(int frame);
    void advance();

    std::shared_ptr<const Timeline> timeline_;
    std::vector<LayerImage*> layers_;
    int frame_ = 1;
    FrameClock clock_;
};

}  // namespace platform
