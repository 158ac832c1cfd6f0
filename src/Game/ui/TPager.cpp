/*
 * Shows a place in a list and works out the neighbouring one. The arrows only call the owner, who
 * can ask `stepped` for the target and has to call `show` to move the counter.
 */
#include "Game/ui/TPager.h"

#include "Game/Screen.h"

namespace game {
namespace {
constexpr double kCounterWidth = 100, kCounterHeight = 40, kCounterSize = 27, kArrowDistance = 92;
}

TPager::TPager(std::function<void()> onPrev, std::function<void()> onNext, const std::string& counter)
    : counter_(add<TextToGUI>(kCounterWidth, kCounterHeight, DLang::FONT_FGH, kCounterSize, DLang::WHITE, Align::Center,
                              "")) {
    counter_.setAutoSize(AutoSize::Shrink);
    if (!counter.empty()) counter_.setName(counter);
    centreAt(counter_, {});
    addArrow("btn_prev", std::move(onPrev), -1);
    addArrow("btn_next", std::move(onNext), +1);
}

void TPager::addArrow(const char* picture, std::function<void()> onClick, int side) {
    centreAt(add<TextToButton>("menu_player", picture).onClick(std::move(onClick)), {side * kArrowDistance, 0});
}

void TPager::show(int number, int count) {
    number_ = number;
    count_ = count;
    counter_.setText(std::to_string(number) + "/" + std::to_string(count));
}

std::optional<int> TPager::stepped(int step) const {
    const bool isAtEnd = step < 0 ? number_ <= 1 : number_ >= count_;
    if (isAtEnd) return std::nullopt;
    // The clamp brings a stray number back: at 20 of 16, a step of -1 makes 19 and gives 16, while
    // a step forward has already ended above with nothing.
    return std::clamp(number_ + step, 1, count_);
}

}  // namespace game
