// The main menu's list: three levels of entries that slide in and out. Its origin is the left of the first row.
#pragma once

#include <map>

#include "Game/utils/ui/TextToClick.h"

namespace game {

class TMenuPanelRight : public Sprite {
public:
    TMenuPanelRight();

    // One level back.
    void onOpenMain();
    // The career level's entries into the clubs and the everyday life.
    void onOpenClubs();
    void onOpenLifeMenu();

private:
    enum class Level { Main, Career, Contracts };

    void addEntry(Level level, const std::string& key, Color color, std::function<void()> action);
    void openCareer();
    void goTo(Level level);
    void slideOut();
    void slideIn(bool isFromAfar);
    void showLevelButton() const;

    Level type = Level::Main;
    std::map<Level, std::vector<TextToClick*>> entries_;
};

}  // namespace game
