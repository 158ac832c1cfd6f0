// The sound puzzle: pick the six parts that a beat machine lacks out of twelve, and drag them into their cells.
#pragma once

#include "Game/ui/menu_life/jobs/TSoundItem.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

// It is not stretched: its coordinates are the stage's.
class TSound : public Sprite {
public:
    TSound();

    // Takes a part that has been dropped, and places it if it lies on its cell.
    void hitCell(TSoundItem& item);

private:
    void buildBoard();
    void buildTexts();
    std::string counterText() const;
    void onComplete();

    size_t progress_count = 0;
    std::vector<TSoundCell*> item_cells;
    Sprite* board_;
    TextToGUI *txt_task, *txt_hint, *txt_counter;
};

}  // namespace game
