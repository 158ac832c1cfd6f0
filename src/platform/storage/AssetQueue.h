// Loads atlases and sounds from the shipped files, on workers, and hands them over on the game's thread.
#pragma once

#include <atomic>
#include <exception>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/display/Atlas.h"
#include "platform/motion/Scheduler.h"

namespace platform {

class AssetQueue : public Owner {
public:
    ~AssetQueue() override;

    // Paths are relative to the shipped files, without an extension.
    void enqueueAtlas(const std::string& name, const std::string& path);
    void enqueueSound(const std::string& name, const std::string& path);
    // Reports the ratio of completion in each step in which it has grown, last of all 1. A file that is missing or
    // broken makes that step throw a Fatal.
    void load(std::function<void(double)> onProgress);

    // Nothing for an unknown name.
    const Atlas* atlas(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<Sound>>& sounds() const { return sounds_; }

private:
    struct Job {
        std::string name, path;
        bool isAtlas;
        std::optional<Atlas> atlas;
        std::shared_ptr<Sound> sound;
        std::exception_ptr failure;
    };

    void work();
    void finish();

    std::vector<Job> jobs_;
    std::atomic<size_t> taken_ = 0, done_ = 0;
    std::vector<std::thread> workers_;
    std::unordered_map<std::string, const Atlas*> atlases_;
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
};

}  // namespace platform
