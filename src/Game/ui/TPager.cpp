#include "Game/ui/TPager.h"

#include "Game/Screen.h"

namespace game {
namespace {
constexpr double kCounterWidth = 100, kCounterHeight = 40, kCounterSize = 27, kArrowDistance = 92;
}

TPager::TPager(std::function<void(int)> onTurn)
    : onTurn_(std::move(onTurn)),
      counter_(add<TextToGUI>(kCounterWidth, kCounterHeight, DLang::FONT_FGH, kCounterSize, DLang::WHITE, Align::Center,
                              "")) {
    counter_.setAutoSize(AutoSize::Shrink);
    centreAt(counter_, {});
    addArrow("btn_prev", -1);
    addArrow("btn_next", +1);
}

void TPager::addArrow(const char* picture, int step) {
    TextToButton& arrow = add<TextToButton>("menu_player", picture).onClick([this, step] {
        const bool isAtEnd = step < 0 ? number_ <= 1 : number_ >= count_;
        if (!isAtEnd) onTurn_(std::clamp(number_ + step, 1, count_));
    });
    centreAt(arrow, {step * kArrowDistance, 0});
}

void TPager::show(int number, int count) {
    number_ = number;
    count_ = count;
    counter_.setText(std::to_string(number) + "/" + std::to_string(count));
}

}  // namespace game
