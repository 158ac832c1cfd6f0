// Moves a node along a polyline at a steady speed. It ends with the node, and with itself.
#pragma once

#include "Game/Game.h"
#include "platform/display/Node.h"
#include "platform/motion/Polyline.h"
#include "platform/motion/Scheduler.h"

namespace game {

class AnimationPath : public Owner {
public:
    static constexpr int kEndless = -1;

    // One run takes `seconds` and goes along the path `progress` times; `repeat` more runs follow. It begins paused.
    AnimationPath(Node& object, std::vector<Point> points, double seconds, int progress = 1, int repeat = 1);

    void start() { isPlaying_ = true; }
    void stop() { isPlaying_ = false; }
    // A scene's endless decoration, which changes the scene only as idle motion does.
    AnimationPath& idle() {
        task_->setIdle(true);
        return *this;
    }

private:
    void advance();

    std::shared_ptr<Task> task_;
    Ref<Node> object_;
    Polyline path_;
    double seconds_;
    int progress_, repeat_;
    int64_t steps_ = 0;
    bool isPlaying_ = false;
};

}  // namespace game
