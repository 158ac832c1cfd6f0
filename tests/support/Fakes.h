// Devices for tests: they do as they are told and remember what was asked of them.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/ads/LocalAds.h"
#include "platform/app/Runtime.h"

namespace kivor::test {

using namespace platform;

class FakeClock : public Clock {
public:
    double wallMs() const override { return origin + std::floor(steadyMs()); }
    double steadyMs() const override { return static_cast<double>(steps) * 1000 / kStepsPerSecond; }

    double origin = 1.8e12;
    int64_t steps = 0;
};

class FakeRandom : public Random {
public:
    FakeRandom() : Random(1) {}
    double next() override;

    // These come first.
    std::deque<double> upcoming;
};

class CountingStorage : public Storage {
public:
    using Storage::Storage;
    bool write(const std::string& name, std::string_view bytes) override;

    int writes = 0;
    // While not empty, every write fails for this reason, as on a full or read-only disk, and changes no file.
    std::string refusal;
    // While true, every write that succeeds is kept here: the name, and the bytes.
    bool isRecording = false;
    std::vector<std::pair<std::string, std::string>> recorded;
};

class RecordingAudio : public Audio {
public:
    std::shared_ptr<Sound> decode(std::string /*mp3*/, const std::string& /*source*/) override { return nullptr; }
    void add(const std::string& name, std::shared_ptr<Sound> /*sound*/) override { known_.push_back(name); }
    // An unknown name throws.
    void play(const std::string& name, double volume, bool isLoop) override;
    void stopAll() override;

    std::vector<std::string> calls;  // "stop", "loop main_menu", "once rifm_ok"
    std::vector<std::string> loops;  // those that sound now

private:
    std::vector<std::string> known_;
};

// The game's own stand-in, and what it was asked for.
class RecordingAds : public LocalAds {
public:
    void setTagForUnderAgeOfConsent(bool isUnderAge) override;
    void setDebugGeography(Geography geography) override;
    void requestConsent(const std::string& publisherId, const Owner& owner,
                        std::function<void(Consent)> answer) override;
    void initialise(const Setup& given) override;
    void load(const Request& request) override;
    void dispose() override;

    Consent consent;
    std::optional<Setup> setup;
    int interstitials = 0, videos = 0;
    bool isBroken = false;  // then every call throws

private:
    void failIfBroken() const;
};

// A server that the test plays, or the way to a real one.
class FakeServer : public Http {
public:
    using Fields = std::map<std::string, std::string>;

    void post(const Owner& owner, const FormPost& form, Callback callback) override;
    void poll() override;
    // Whether an outcome is still to come, short of one that the test holds back.
    bool isBusy() const;
    // The fields of every request for that action so far.
    std::vector<Fields> sent(const std::string& action) const;
    // For long runs, which would otherwise keep every request.
    void forgetSent() { sent_.clear(); }

    std::map<std::string, std::string> answers;  // by action; one without an answer fails to connect
    bool isHolding = false;                      // outcomes wait until this is false again
    std::set<std::string> held;                  // and those of these actions until they leave the set
    std::unique_ptr<Http> real;                  // if set, it answers instead

private:
    struct Open {
        Lease lease;
        std::string action;
        Callback callback;
        std::shared_ptr<std::optional<HttpResult>> realResult;
    };

    std::vector<Fields> sent_;
    std::vector<Open> open_;
};

}  // namespace kivor::test
