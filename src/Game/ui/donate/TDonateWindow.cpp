/*
 * Builds the common frame in drawing order, the veil first and the panel over it, and ends hidden.
 * A derived constructor runs after this one, so it can add its own parts through panel.
 */
#include "Game/ui/donate/TDonateWindow.h"

#include "Game/Screen.h"
#include "Game/utils/ui/TextSlot.h"

namespace game {
namespace {

constexpr Point kPicturePlace{36, 62};
constexpr TextSlot kDescription{{50, 458, 760, 64}, DLang::FONT_FGM, 21, DLang::GRAY};

}  // namespace

TDonateWindow::TDonateWindow(const std::string& picture, const std::string& titleKey,
                             const std::string& descriptionKey) {
    add<TVeil>();
    panel = &keepCentred(add<TPanel>());
    panel->add<TPicture>({kPicturePlace.x, kPicturePlace.y}, "menu_bg", picture);
    kDescription.addTo(*panel, DLang::getText(descriptionKey));
    panel->addTitle(DLang::ui(titleKey));
    panel->addCloseButton([this] { setVisible(false); });
    setVisible(false);
}

}  // namespace game
