/*
 * Decodes queued atlases and sounds on worker threads and publishes them by name from the
 * scheduler's steps. Workers claim job indexes through the atomic taken_, write only to the job
 * they claimed, and then raise done_; the step callback reads done_ and, once it equals the number
 * of jobs, calls finish. Everything must be enqueued before load, since workers hold references
 * into jobs_ without a lock.
 */
#include "platform/storage/AssetQueue.h"

#include "platform/app/Runtime.h"

namespace platform {

AssetQueue::~AssetQueue() {
    // Moves the claim counter past the last job, so each worker ends after the job in hand and the
    // joins don't wait for the rest.
    taken_ = jobs_.size();
    for (std::thread& worker : workers_) worker.join();
}

void AssetQueue::enqueueAtlas(const std::string& name, const std::string& path) { jobs_.push_back({name, path, true}); }

void AssetQueue::enqueueSound(const std::string& name, const std::string& path) {
    jobs_.push_back({name, path, false});
}

void AssetQueue::load(std::function<void(double)> onProgress) {
    // With 4 decoding threads and 2 jobs this starts 2 workers; with 0 threads the calling thread
    // does all the work below.
    while (workers_.size() < std::min<size_t>(runtime().devices.decodingThreads, jobs_.size()))
        workers_.emplace_back([this] { work(); });
    if (workers_.empty()) work();
    scheduler().eachStep(*this, [this, onProgress = std::move(onProgress), reported = size_t{0}]() mutable {
        // Read once, since workers may raise it between the comparison, the finish and the ratio.
        const size_t done = done_;
        if (done == reported) return;
        reported = done;
        // Comes before the report, so a callback that gets 1 already finds the assets by name, and
        // a failed job throws instead of reporting 1.
        if (done == jobs_.size()) finish();
        onProgress(static_cast<double>(done) / static_cast<double>(jobs_.size()));
    });
}

void AssetQueue::work() {
    const Devices& devices = runtime().devices;
    for (size_t i = taken_++; i < jobs_.size(); ++done_, i = taken_++) {
        Job& job = jobs_[i];
        const std::string file = devices.assetFolder + "/" + job.path;
        try {
            if (job.isAtlas) {
                const Atlas& atlas = job.atlas.emplace(Atlas::fromFiles(file));
                if (devices.decodingThreads > 0) atlas.bitmap().pixels();
            } else {
                job.sound = devices.audio.decode(readFile(file + ".mp3"), file + ".mp3");
            }
        } catch (...) {
            // An exception leaving a thread would end the program, so it is kept for finish. The
            // job still counts as done, or the total would never be reached.
            job.failure = std::current_exception();
        }
    }
}

void AssetQueue::finish() {
    release();
    // Goes in queue order, so the first failed job in the queue is the one thrown, whichever
    // failed first in time.
    for (const Job& job : jobs_) {
        if (job.failure) std::rethrow_exception(job.failure);
        if (job.atlas)
            atlases_[job.name] = &*job.atlas;
        else
            sounds_[job.name] = job.sound;
    }
}

const Atlas* AssetQueue::atlas(const std::string& name) const {
    const auto found = atlases_.find(name);
    return found == atlases_.end() ? nullptr : found->second;
}

}  // namespace platform
