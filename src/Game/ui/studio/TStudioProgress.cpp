/*
 * Draws a running recording and holds no clock of its own: the recording window passes in the
 * track number once and the elapsed seconds at each tick. From these seconds come the remaining
 * time, the width of the bar and the percentage.
 */
#include "Game/ui/studio/TStudioProgress.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"
#include "platform/display/Clips.h"

namespace game {
namespace {

using enum StudioText::Weight;

constexpr Point kRecordPlayer{354, 146}, kRecord{455, 166}, kToneArm{572, 156}, kBar{304, 370}, kFill{310, 376};
// At 60 frames a second the 50 frames make one loop in about 0.83 seconds.
constexpr double kRecordFps = 60;
constexpr int kRecordFrames = 50, kFramesInFirstAtlas = 48;

constexpr StudioText kTrack{{304, 78, 500, 50}, 34, DLang::YELOW, Outlined};
constexpr StudioText kPercent{{304, 372, 500, 38}, 24, DLang::WHITE, Outlined};
constexpr StudioText kCaption{{304, 426, 500, 32}, 21, DLang::GRAY};
constexpr StudioText kRemaining{{304, 458, 500, 52}, 38, DLang::WHITE, Heavy};
// Stands in the field until the first showElapsed() replaces it.
constexpr const char* kNoTime = "0д0ч0м0с";

// The animation is split over two atlases with continuous numbering: frames 1 to 48 come from the
// first, 49 and 50 from the second. The order matters, as the clip plays them in sequence.
std::vector<Texture> recordFrames() {
    std::vector<Texture> frames = Assets::getFrames("plastinka_set_1", "p_", 1, kFramesInFirstAtlas);
    std::ranges::move(Assets::getFrames("plastinka_set_2", "p_", kFramesInFirstAtlas + 1, kRecordFrames),
                      std::back_inserter(frames));
    return frames;
}

}  // namespace

TStudioProgress::TStudioProgress() {
    txt_track = &kTrack.addTo(*this, "");
    addBar();
    kCaption.addTo(*this, DLang::ui("txt_end_time_name"));
    txt_remaining = &kRemaining.addTo(*this, kNoTime);
    addRecordPlayer();
}

void TStudioProgress::addRecordPlayer() {
    add<TPicture>(At::point(kRecordPlayer), "studio", "bg_record_player");
    add<MovieClip>(At::point(kRecord), recordFrames(), kRecordFps);
    add<TPicture>(At::point(kToneArm), "studio", "bg_tone_arm");
}

void TStudioProgress::addBar() {
    add<TPicture>(At::point(kBar), "studio", "bg_progress_save");
    auto& fill = add<TPicture>(At::point(kFill), "studio", "bg_progress_bar");
    // The mask is the same picture in the same place as the fill, so at scale 0 nothing of the
    // fill shows and at scale 1 all of it does.
    mask_ = &add<TPicture>(At::point(kFill), "studio", "bg_progress_bar");
    mask_->setScaleX(0);
    fill.setMask(*mask_);
    txt_percent = &kPercent.addTo(*this, "0%");
}

void TStudioProgress::showTrack(int number) { txt_track->setText(numbered(DLang::ui("txt_track_rec_number"), number)); }

void TStudioProgress::showElapsed(double seconds) {
    txt_remaining->setText(TimeUtils::SecToFullTimeString(DConfig::tm_rec - seconds));
    // A track may be fetched days late, and the clock may have been set back.
    const double done = std::clamp<double>(seconds, 0, DConfig::tm_rec);
    // With tm_rec at 200, for example, 50 seconds scale the mask to 0.25 and show 25%, while 250
    // seconds are held at 1 and 100%. tm_rec is the divisor and must not be 0.
    mask_->setScaleX(done / DConfig::tm_rec);
    txt_percent->setText(std::to_string(toInt(done * 100 / DConfig::tm_rec)) + "%");
}

}  // namespace game
