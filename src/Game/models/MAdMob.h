// The ads controller: it paces the interstitials and pays for rewarded videos. It draws nothing.
#pragma once

#include "Game/utils/UTimer.h"
#include "platform/ads/Ads.h"
#include "platform/display/Sprite.h"

namespace game {

class MAdMob : public Sprite {
public:
    MAdMob();

    // Asks for an interstitial, unless one was asked for within the last three minutes.
    void onShowInters();
    void onShowReward();

private:
    void listen();
    void onConsent(const Ads::Consent& consent);
    void request(Ads::Position position, const std::string& unitId);

    Ads& ads_;
    bool isGateOpen_ = true;
    UTimer tm_gate;
};

}  // namespace game
