/*
 * Drives the ads service through a chain of callbacks. The constructor subscribes to its events
 * and then asks for consent; the answer decides whether the service is initialised and whether its
 * ads are personalised. The two show methods only ask for a load, and what follows comes back as
 * events, of which a reward adds money to the player. Apart from subscribing, calls into the
 * service go through one guard that logs a failure.
 */
#include "Game/models/MAdMob.h"

#include <fmt/core.h>

#include "Game/GameBase.h"
#include "Game/models/MPlayer.h"
#include "platform/app/Runtime.h"

namespace game {
namespace {

constexpr double kGateMs = 180000;
constexpr int kReward = 30;

// Any call of the ads service may fail, and the game goes on without it.
template <class Call>
void guarded(Call call) {
    try {
        call();
    } catch (const std::exception& fault) {
        Log::log(fault.what());
    }
}

}  // namespace

MAdMob::MAdMob()
    : ads_(runtime().devices.ads),
      tm_gate(
          *this, [this] { isGateOpen_ = true; }, kGateMs, 1) {
    runtime().addEventListener(Runtime::EXITING, *this, [this] { guarded([this] { ads_.dispose(); }); });
    // Done before consent is asked for, so that the listeners are in place when the service is
    // initialised.
    listen();
    guarded([this] { ads_.setTagForUnderAgeOfConsent(true); });
    guarded([this] { ads_.setDebugGeography(Ads::Geography::EuropeanEconomicArea); });
    guarded([this] {
        ads_.requestConsent(runtime().settings.ads_publisher_id, *this,
                            [this](Ads::Consent consent) { onConsent(consent); });
    });
}

void MAdMob::listen() {
    for (std::string_view type : {Ads::CLICKED, Ads::CLOSED, Ads::IMPRESSION, Ads::LEFT_APPLICATION, Ads::LOADED,
                                  Ads::LOAD_FAILED, Ads::OPENED, Ads::VIDEO_STARTED, Ads::VIDEO_COMPLETE, Ads::REWARD})
        ads_.addEventListener(type, *this, [type] { Log::log(type); });
    ads_.addEventListener(Ads::LOADED, *this, [](const Event& event) { Log::log("position " + event.text); });
    ads_.addEventListener(Ads::LOAD_FAILED, *this, [](const Event& event) {
        Log::log(fmt::format("Ad failed to load {} {}", event.text, event.data));
    });
    ads_.addEventListener(Ads::REWARD, *this, [](const Event& event) {
        // The amount in the event is only logged; the player gets kReward whatever it says.
        Log::log(fmt::format("Reward={} {}", event.data, event.text));
        GameBase::m_player->add_money(kReward);
    });
}

void MAdMob::onConsent(const Ads::Consent& consent) {
    using Status = Ads::Consent::Status;
    // In the EEA an unknown status leaves the service uninitialised. Elsewhere it goes through and
    // counts as personalised.
    if (consent.isInEeaOrUnknown && consent.status == Status::Unknown) return;
    const bool isPersonalised = !consent.isInEeaOrUnknown || consent.status == Status::Personalised;
    Log::log(fmt::format("Ads personalised: {}, in the EEA or unknown: {}", isPersonalised, consent.isInEeaOrUnknown));
    guarded([&] { ads_.initialise({runtime().settings.ads_app_id, 1, false, 1, isPersonalised}); });
}

void MAdMob::onShowInters() {
    if (!isGateOpen_) return;
    // Shut before the load is tried, so a load that fails also uses up the 180 seconds.
    isGateOpen_ = false;
    tm_gate.start();
    request(Ads::Position::Interstitial, runtime().settings.ads_interstitial_id);
}

void MAdMob::onShowReward() {
    request(Ads::Position::Rewarded, runtime().settings.ads_rewarded_id);
    Log::log("Загржуаем рекламу за вознаграждение");
}

void MAdMob::request(Ads::Position position, const std::string& unitId) {
    guarded([&] { ads_.load({position, unitId}); });
}

}  // namespace game
