/*
 * Stands in for chance, storage, sound, ads and the server, so that a test can script outcomes and
 * read back what the game asked for. Most overrides note the call or check for a scripted failure,
 * then hand over to the base class. The server differs: post only queues a request, and its
 * callback runs in a later poll.
 */
#include "tests/support/Fakes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/Log.h"

namespace kivor::test {

// Scripted values do not advance the seeded generator, so its own sequence resumes where it stood
// once the queue is empty.
double FakeRandom::next() {
    if (upcoming.empty()) return Random::next();
    const double value = upcoming.front();
    upcoming.pop_front();
    return value;
}

bool CountingStorage::write(const std::string& name, std::string_view bytes) {
    // Counts attempts, including those that are refused or fail; recorded gets only the successful
    // ones.
    ++writes;
    if (!refusal.empty()) {
        logLine("Cannot write " + path(name) + ": " + refusal);
        return false;
    }
    if (!Storage::write(name, bytes)) return false;
    if (isRecording) recorded.emplace_back(name, bytes);
    return true;
}

void RecordingAudio::play(const std::string& name, double /*volume*/, bool isLoop) {
    if (std::ranges::count(known_, name) == 0) throw std::logic_error("there is no sound " + name);
    calls.push_back((isLoop ? "loop " : "once ") + name);
    // A loop started twice is listed twice, until stopAll clears the list.
    if (isLoop) loops.push_back(name);
}

void RecordingAudio::stopAll() {
    calls.emplace_back("stop");
    loops.clear();
}

void RecordingAds::failIfBroken() const {
    if (isBroken) throw std::runtime_error("the ads service is broken");
}

void RecordingAds::setTagForUnderAgeOfConsent(bool isUnderAge) {
    failIfBroken();
    LocalAds::setTagForUnderAgeOfConsent(isUnderAge);
}

void RecordingAds::setDebugGeography(Geography geography) {
    failIfBroken();
    LocalAds::setDebugGeography(geography);
}

void RecordingAds::requestConsent(const std::string& publisherId, const Owner& owner,
                                  std::function<void(Consent)> answer) {
    failIfBroken();
    // The base class decides when the answer comes, but its value is replaced by consent as it
    // stands at that moment, so a test may still change it after the request.
    LocalAds::requestConsent(publisherId, owner, [this, answer = std::move(answer)](Consent) { answer(consent); });
}

void RecordingAds::initialise(const Setup& given) {
    failIfBroken();
    setup = given;
    LocalAds::initialise(given);
}

void RecordingAds::load(const Request& request) {
    failIfBroken();
    ++(request.position == Position::Rewarded ? videos : interstitials);
    LocalAds::load(request);
}

void RecordingAds::dispose() {
    failIfBroken();
    LocalAds::dispose();
}

void FakeServer::post(const Owner& owner, const FormPost& form, Callback callback) {
    const Fields& fields = sent_.emplace_back(form.fields.begin(), form.fields.end());
    Open& request = open_.emplace_back(Open{owner.lease(), fields.at("method"), std::move(callback)});
    if (!real) return;
    // The result slot is shared because open_ may move its entries while the real server is still
    // working; an empty slot means no result yet.
    request.realResult = std::make_shared<std::optional<HttpResult>>();
    real->post(owner, form, [slot = request.realResult](const HttpResult& result) { *slot = result; });
}

void FakeServer::poll() {
    // The real server is polled even while outcomes are held, so its results can already fill
    // their slots.
    if (real) real->poll();
    if (isHolding) return;
    // The list is taken out first because a callback may post again. Such a request lands in the
    // fresh open_ and waits for the next poll.
    for (Open& request : std::exchange(open_, {})) {
        // A request whose owner is gone is dropped without a callback.
        if (!request.lease) continue;
        if (held.contains(request.action) || (request.realResult && !*request.realResult))
            open_.push_back(std::move(request));
        else if (request.realResult)
            request.callback(**request.realResult);
        else if (answers.contains(request.action))
            request.callback({HttpResult::Kind::Answer, answers[request.action]});
        else
            request.callback({HttpResult::Kind::ConnectionFailure, "nobody answers"});
    }
}

// Held requests do not count, so a loop that polls while this is true can end although they remain
// queued.
bool FakeServer::isBusy() const {
    return !isHolding && std::ranges::any_of(open_, [this](const Open& request) {
        return request.lease && !held.contains(request.action);
    });
}

std::vector<FakeServer::Fields> FakeServer::sent(const std::string& action) const {
    std::vector<Fields> found = sent_;
    std::erase_if(found, [&](const Fields& fields) { return fields.at("method") != action; });
    return found;
}

}  // namespace kivor::test
