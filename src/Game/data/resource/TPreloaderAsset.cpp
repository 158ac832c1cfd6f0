/*
 * Builds the title picture and the percent in one container of the design's size, which is
 * stretched to the stage on a resize. The version text is added outside it and so keeps its own
 * size.
 */
#include "Game/data/resource/TPreloaderAsset.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr double kPercentY = 636, kPercentHeight = 60, kVersionHeight = 24, kVersionMargin = 10;

}  // namespace

TPreloaderAsset::TPreloaderAsset() {
    Sprite& container = add<Sprite>();
    container.setFrame(kDesignFrame);
    container.add<Image>(Assets::getPreloaderTexture("bg"));
    txt_percent = &container.add<TextToGUI>({0, kPercentY, "txt_percent"}, kDesignWidth, kPercentHeight,
                                            DLang::FONT_FGH, 46, DLang::YELOW, Align::Center, "0%");
    txt_percent->setOutline();
    // Sits at the bottom left: on a stage 720 high, y is 720 - 24 - 10 = 686.
    add<TextToGUI>({kVersionMargin, stage().stageHeight() - kVersionHeight - kVersionMargin}, 120, kVersionHeight,
                   DLang::FONT_FGM, 16, DLang::GRAY, Align::Left, DConfig::version);
    onResize(layout_, [&container] { stretchToStage(container); });
}

// Expects a share from 0 to 1, so 0.5 shows as "50%".
void TPreloaderAsset::update(double ratio) { txt_percent->setText(numberText(toInt(ratio * 100)) + "%"); }

}  // namespace game
