/*
 * Gathers arrow presses into a set and hands it to a handler. The first press opens the set and
 * starts a count of frames; the fifth press or the hundredth frame ends it. Both endings go
 * through init_arrows(), which empties the set and shuffles the buttons, but only the fifth press
 * calls the handler first.
 */
#include "Game/ui/menu_life/TArrowPad.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr Numbered<const char*, 4> kArrowPictures{{"bg_arrow_up", "bg_arrow_down", "bg_arrow_left", "bg_arrow_right"}};
constexpr size_t kSetLength = 5;
constexpr int kSetFrames = 100;

constexpr Point kButtonsPlace{30, 62}, kSetPlace{32, 18}, kBarFramePlace{258, 23}, kBarPlace{263, 28};
constexpr double kButtonGap = 25, kCopySize = 39, kCopyStep = 43;

}  // namespace

TBArC::TBArC(TArrowPad& win, int id) : win(win), id(id), btn(add<TextToButton>("breik", kArrowPictures[id])) {
    btn.onClick([this] { onArrow(); });
}

void TBArC::onArrow() { win.onDance(id); }

TArrowPad::TArrowPad(SetHandler handler) : onSet(std::move(handler)) {
    add<TPicture>("breik", "bg_click_arrows");
    add<TPicture>({kBarFramePlace.x, kBarFramePlace.y}, "breik", "bg_progress_bar");
    auto& fill = add<TPicture>({kBarPlace.x, kBarPlace.y}, "breik", "bg_progress");
    bar_mask = &add<TPicture>({kBarPlace.x, kBarPlace.y}, "breik", "bg_progress");
    // The mask is a second copy of the same picture: scaling it uncovers less of the fill without
    // squeezing the fill itself.
    fill.setMask(*bar_mask);
    set_display = &add<Sprite>({kSetPlace.x, kSetPlace.y, "arrow_set"});
    buttons = &add<Sprite>({kButtonsPlace.x, kButtonsPlace.y, "arrow_buttons"});
    clear();
}

void TArrowPad::clear() {
    // Letting go of the frame listener keeps an old bar from running on and ending the next set
    // early.
    set_window.release();
    isDance = false;
    arrows.clear();
    set_display->dropChildren();
    buttons->dropChildren();
    bar_mask->setScaleX(0);
}

void TArrowPad::init_arrows() {
    clear();
    double x = 0;
    for (int id : LMath::randomizeArray<int>({1, 2, 3, 4})) {
        // Each button starts 25 past the end of the one before, so the pictures need not be
        // equally wide.
        x += buttons->add<TBArC>({x, 0, numbered("arrow_", id)}, *this, id).width() + kButtonGap;
    }
}

void TArrowPad::onDance(int id) {
    if (!isDance) {
        isDance = true;
        old_time = 0;
        bar_mask->setScaleX(1);
        stage().addEventListener(Stage::ENTER_FRAME, set_window, [this] { onUpdateProgress(); });
    }
    add_arrow_set(id);
}

void TArrowPad::add_arrow_set(int id) {
    const double x = kCopyStep * static_cast<double>(arrows.size());
    set_display->add<TPicture>({x, 0}, "breik", kArrowPictures[id]).setSize(kCopySize, kCopySize);
    arrows.push_back(id);
    if (arrows.size() < kSetLength) return;
    // The handler gets a reference to the pad's own list, which init_arrows() empties right
    // afterwards, so a handler that wants to keep the set must copy it.
    onSet(arrows);
    init_arrows();
}

void TArrowPad::onUpdateProgress() {
    ++old_time;
    // After 25 frames the bar stands at 1 - 25 / 100 = 0.75. The cast keeps the division from
    // being a whole-number one, which would give 0 until the last frame.
    bar_mask->setScaleX(1 - static_cast<double>(old_time) / kSetFrames);
    if (old_time == kSetFrames) init_arrows();
}

}  // namespace game
