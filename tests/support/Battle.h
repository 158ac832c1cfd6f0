// Plays a rap battle by taps, for the tests and the tour of the clubs.
#pragma once

#include "Game/data/config/DConfig.h"
#include "tests/support/Harness.h"

namespace kivor::test {

constexpr int kCountdownSeconds = 5;

// From the main menu.
inline void openClubs(Harness& game) { game.tap("txt_cariere", "txt_club"); }

// From the list up to the first verse.
inline void startBattle(Harness& game, int club) {
    game.tap(numbered("btn_club_", club), "txt_go");
    game.wait(kCountdownSeconds);
}

// Finds the verse that is shown in the rhyme table.
inline std::string rightAnswer() {
    for (int item = 1; DConfig::club_rifms->stroki_2(item, 1); ++item) {
        const auto isShown = [item](int line) {
            return DConfig::club_rifms->stroki_2(item, line) == Harness::textOf(numbered("txt_text_", line));
        };
        if (std::ranges::all_of(std::array{1, 2, 3, 4}, isShown))
            return std::string(*DConfig::club_rifms->stroki_2(item, 5));
    }
    throw std::runtime_error("the verse is not in the table");
}

inline void answer(Harness& game, int right, int wrong) {
    for (int verse = 0; verse < right + wrong; ++verse) {
        const std::string word = rightAnswer();
        int button = 1;
        while ((Harness::textOf(numbered("btn_otvet_", button)) == word) != (verse < right)) ++button;
        game.tap(numbered("btn_otvet_", button));
    }
}

}  // namespace kivor::test
