// The ads service as the game sees it.
#pragma once

#include "platform/display/Events.h"

namespace platform {

// What happens to an ad comes as an event, always on a later turn. Its text is the name of the ad's
// position; its data is the error code of a failed load, or the amount of a reward. Any call may throw.
class Ads : public EventDispatcher {
public:
    static constexpr std::string_view CLICKED = "onAdClicked", CLOSED = "onAdClosed", IMPRESSION = "onAdImpression",
                                      LEFT_APPLICATION = "onAdLeftApplication", LOADED = "onAdLoaded",
                                      LOAD_FAILED = "onAdFailedToLoad", OPENED = "onAdOpened",
                                      VIDEO_STARTED = "onVideoStarted", VIDEO_COMPLETE = "onVideoComplete",
                                      REWARD = "onRewarded";
    enum class Position { Interstitial, Rewarded };
    enum class Geography { Real = 0, EuropeanEconomicArea = 1 };

    struct Consent {
        enum class Status { Unknown = 0, NonPersonalised = 1, Personalised = 2 };
        bool isInEeaOrUnknown = false;
        Status status = Status::Unknown;
    };
    struct Setup {
        std::string appId;
        double volume;
        bool isMuted;
        double scaleFactor;
        bool isPersonalised;
    };
    struct Request {
        Position position;
        std::string unitId;
        bool isChildDirected = false;
    };

    static std::string nameOf(Position position) {
        return position == Position::Rewarded ? "rewarded" : "interstitial";
    }

    virtual void setTagForUnderAgeOfConsent(bool isUnderAge) = 0;
    virtual void setDebugGeography(Geography geography) = 0;
    virtual void requestConsent(const std::string& publisherId, const Owner& owner,
                                std::function<void(Consent)> answer) = 0;
    virtual void initialise(const Setup& setup) = 0;
    // The ad is shown as soon as it has loaded.
    virtual void load(const Request& request) = 0;
    virtual void dispose() = 0;
};

}  // namespace platform
