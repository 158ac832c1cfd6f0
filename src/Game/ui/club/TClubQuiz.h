// The quiz of a rap battle: ten verses in a row, each to be finished with one of four words before the time runs out.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TClubQuiz : public Sprite {
public:
    // Shows the first verse at once. After the last one it calls back with the number of fails.
    TClubQuiz(int secondsPerRhyme, std::function<void(int fails)> onComplete);

private:
    static constexpr int kLines = 4, kAnswers = 4;

    void addTimeBar();
    void addVerse();
    void addAnswer(int number);

    // The answer buttons, 1 and 2 on top, 3 and 4 below.
    void onOtvet(int number);
    void onOtvet_1() { onOtvet(1); }
    void onOtvet_2() { onOtvet(2); }
    void onOtvet_3() { onOtvet(3); }
    void onOtvet_4() { onOtvet(4); }

    void init_rifm();
    void nextRifm(bool isRight);

    int tm_otvet;
    std::function<void(int)> onComplete_;
    std::string str_otvet;
    int cur_step = 0, fail_count = 0;

    Node* mask_time = nullptr;
    TextToGUI *txt_fail = nullptr, *txt_num_rifm = nullptr;
    Numbered<TextToGUI*, kLines> txt_text;
    Numbered<TextToGUI*, kAnswers> txt_otvet;
};

}  // namespace game
