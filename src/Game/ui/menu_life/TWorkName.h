// The title plate: a ribbon with a white title that is turned a little.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TWorkName : public Sprite {
public:
    explicit TWorkName(const std::string& title);

    void update_text(const std::string& title) { txt_name->setText(title); }

private:
    TextToGUI* txt_name;
};

}  // namespace game
