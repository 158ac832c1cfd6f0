// The tutorial's shade over a screen. It takes every touch but those on its holes.
#pragma once

#include <set>

#include "Game/utils/ui/TImage.h"
#include "Main.h"

namespace game {

class TTutorialBg : public TImage {
public:
    // With `forTouch`, it also refuses touches while it or an ancestor is hidden or takes none; every use leaves it
    // off, since the display list already keeps such touches from it.
    explicit TTutorialBg(const EmbeddedPicture& picture, bool forTouch = false);
    ~TTutorialBg() override;

    static bool isAnyShown();

    const bool forTouch;

protected:
    Node* hitTest(Point local) override {
        if (forTouch && (!isShown() || !takesTouches())) return nullptr;
        return TImage::hitTest(local);
    }

private:
    static inline std::set<const TTutorialBg*> all_;
};

}  // namespace game
