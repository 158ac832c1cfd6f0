// The tutorial's shade over a screen. It takes every touch but those on its holes.
#pragma once

#include <set>

#include "Game/utils/ui/TImage.h"
#include "Main.h"

namespace game {

class TTutorialBg : public TImage {
public:
    explicit TTutorialBg(const EmbeddedPicture& picture);
    ~TTutorialBg() override;

    static bool isAnyShown();

private:
    static inline std::set<const TTutorialBg*> all_;
};

}  // namespace game
