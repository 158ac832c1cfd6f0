/*
 * Plays the part of an ads service with embedded pictures and a clip. A load is answered on a
 * later turn and joins a queue, whose front is the ad on the screen. Closing an ad takes it off
 * the queue and shows the next, so the queue must not be empty in showNext or close.
 */
#include "platform/ads/LocalAds.h"

#include "platform/display/Atlas.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"

namespace platform {
namespace {

constexpr Rect kFrame{0, 0, 1000, 730};
constexpr Color kBackdrop = 0x17111F, kProgressColor = 0xFFCC33;
constexpr double kCloseMargin = 16, kProgressHeight = 8;
constexpr int kNotInitialised = 0, kNoUnitId = 1, kRewardAmount = 1;

Texture pictureOf(const Atlas& atlas, const std::string& name) {
    const Texture* texture = atlas.texture(name);
    // A picture that the atlas lacks becomes an empty texture, so the ad still opens.
    return texture ? *texture : Texture{};
}

}  // namespace

void LocalAds::requestConsent(const std::string& /*publisherId*/, const Owner& owner,
                              std::function<void(Consent)> answer) {
    // The default answer says outside the area, with the status unknown. The delay of 0 still puts
    // it on a later turn, as Ads promises.
    scheduler().after(owner, 0, [answer = std::move(answer)] { answer({}); });
}

void LocalAds::load(const Request& request) {
    // The request is copied, since the caller's may be gone by then. Initialisation is tested on
    // that later turn, so an initialise that follows load in the same turn still counts.
    scheduler().after(*this, 0, [this, request] {
        if (!isInitialised_ || request.unitId.empty())
            return announce(LOAD_FAILED, request.position, isInitialised_ ? kNoUnitId : kNotInitialised);
        loaded_.push_back(request.position);
        announce(LOADED, request.position);
        if (!screen_) showNext();
    });
}

void LocalAds::dispose() {
    release();
    screen_.drop();
    loaded_.clear();
    isInitialised_ = false;
}

void LocalAds::showNext() {
    const Atlas atlas = Atlas::embedded("ads");
    const Position position = loaded_.front();
    Sprite& screen = stage().add<Sprite>();
    screen_ = screen;
    // The size of 1 by 1 is a placeholder until layOut runs below.
    Quad& backdrop = screen.add<Quad>(1, 1, kBackdrop);
    Sprite& frame = screen.add<Sprite>();
    frame.setFrame(kFrame);
    frame.centrePivot();
    if (position == Position::Rewarded)
        playVideo(frame, atlas.timeline("ad_video"));
    else
        frame.add<Image>(pictureOf(atlas, "ad_card"));
    Button& closer = screen.add<Button>(pictureOf(atlas, "ad_close"));
    closer.addEventListener(Button::TRIGGERED, *this, &LocalAds::close);

    const auto layOut = [&] {
        const double width = stage().stageWidth(), height = stage().stageHeight();
        backdrop.setSize(width, height);
        // The smaller ratio keeps the whole frame visible and its shape unchanged: a stage of
        // 2000x730 gives min(2, 1) = 1, with the centre at 1000, 365.
        frame.setScale(std::min(width / kFrame.width, height / kFrame.height));
        frame.setPosition(width / 2, height / 2);
        closer.setPosition(width - closer.width() - kCloseMargin, kCloseMargin);
    };
    layOut();
    // The screen owns the listener, because layOut refers to the screen's children and must not
    // outlive them.
    stage().addEventListener(Stage::RESIZE, screen, layOut);
    announce(OPENED, position);
    announce(position == Position::Rewarded ? VIDEO_STARTED : IMPRESSION, position);
}

void LocalAds::playVideo(Sprite& frame, const std::shared_ptr<const Timeline>& video) {
    // Without the clip there is no progress bar and no reward; the ad stays until the player
    // closes it.
    if (!video) return;
    frame.add<TimelineClip>(video);
    Quad& progress =
        frame.add<Quad>({0, kFrame.height - kProgressHeight}, kFrame.width, kProgressHeight, kProgressColor);
    // Frames divided by frames per second give the seconds: 300 at 30 fill the bar in 10. The
    // reward is announced before the ad closes.
    tween(progress, video->frameCount / video->fps).from(Prop::ScaleX, 0).linear().onComplete(*this, [this] {
        announce(VIDEO_COMPLETE, Position::Rewarded);
        announce(REWARD, Position::Rewarded, kRewardAmount);
        close();
    });
}

void LocalAds::close() {
    const Position position = loaded_.front();
    loaded_.pop_front();
    screen_.drop();
    announce(CLOSED, position);
    // The queue is looked at only after CLOSED, as a listener may have emptied it through dispose.
    if (!loaded_.empty()) showNext();
}

void LocalAds::announce(std::string_view type, Position position, double data) {
    dispatchEvent(type, {.data = data, .text = nameOf(position)});
}

}  // namespace platform
