// The result of a rap battle, in the quiz's place: the verdict, what was earned, and the only way out.
#pragma once

#include "Game/ui/club/ClubRules.h"
#include "platform/display/Sprite.h"

namespace game {

class TClubResult : public Sprite {
public:
    TClubResult(const ClubReward& reward, int fails, std::function<void()> onClose);

private:
    void addRow(int index, const std::string& value);
};

}  // namespace game
