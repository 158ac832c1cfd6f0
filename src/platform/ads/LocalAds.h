// A stand-in for an ads network, with no network: it shows the game's own clip and card above everything.
#pragma once

#include <deque>

#include "platform/ads/Ads.h"
#include "platform/display/Clips.h"

namespace platform {

class LocalAds : public Ads {
public:
    // The stand-in lies outside the European Economic Area and keeps no profile, so these two change nothing.
    void setTagForUnderAgeOfConsent(bool /*isUnderAge*/) override {}
    void setDebugGeography(Geography /*geography*/) override {}
    void requestConsent(const std::string& publisherId, const Owner& owner,
                        std::function<void(Consent)> answer) override;
    void initialise(const Setup& /*setup*/) override { isInitialised_ = true; }
    // An empty unit id is a failed load. An ad that loads while another shows waits for its turn.
    void load(const Request& request) override;
    void dispose() override;

private:
    void showNext();
    void playVideo(Sprite& frame, const std::shared_ptr<const Timeline>& video);
    void close();
    void announce(std::string_view type, Position position, double data = 0);

    bool isInitialised_ = false;
    std::deque<Position> loaded_;  // the first one is showing
    Ref<Sprite> screen_;
};

}  // namespace platform
