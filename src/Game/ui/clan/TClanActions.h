// A member's three actions, each behind its cool-down: the defence, the attack and the daily income.
#pragma once

#include "Game/utils/UCooldown.h"
#include "Game/utils/ui/TextToButton.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

// A fight's button under a line that tells whether it is open.
class TClanFight : public Sprite {
public:
    // The line's keys are `street` followed by "_true" and "_false".
    TClanFight(std::string street, Color color, const std::string& labelKey, std::function<void()> onClick);

    void setOpen(bool isOpen);

private:
    std::string street_;
    TextToGUI& txt_street;
    TextToButton& btn;
    TextToGUI& txt_label;
};

class TClanActions : public Sprite {
public:
    TClanActions(std::function<void()> onDefence, std::function<void()> onAttack);

    void update();
    void update_tm();

private:
    void addIncome();
    void showIncome(bool isOpen);
    void takeIncome();

    TClanFight *defence, *attack;
    Sprite* income;
    TextToGUI *txt_income, *txt_money_reload;
    UCooldown tm_defence, tm_attack, tm_money;
};

}  // namespace game
