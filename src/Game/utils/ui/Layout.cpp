/*
 * Fits nodes to a stage of changing size. The keep functions register a layout through onResize,
 * which also runs it at once, and the others do a single placement.
 */
#include "Game/utils/ui/Layout.h"

namespace game {
namespace {
constexpr double kCornerMargin = 14;
}

void onResize(const Owner& owner, const std::function<void()>& layOut) {
    stage().addEventListener(Stage::RESIZE, owner, layOut);
    layOut();
}

Point fromDesign(Point point) {
    // On a stage twice the design width but of the design height, x doubles and y stays.
    return {point.x * stage().stageWidth() / kDesignWidth, point.y * stage().stageHeight() / kDesignHeight};
}

double designScale() {
    // Mapping {1, 1} yields the two stretch factors; the smaller one fits both ways.
    const Point stretch = fromDesign({1, 1});
    return std::min(stretch.x, stretch.y);
}

void stretchToStage(Node& node) { node.setSize(stage().stageWidth(), stage().stageHeight()); }

// Moves by the gap between the target and the present centre, so the node's origin needn't be its
// corner.
void centreAt(Node& node, Point point) { node.setPosition(node.position() + point - node.bounds().centre()); }

void centreOnStage(Node& node, Point offset) {
    centreAt(node, Point{stage().stageWidth() / 2, stage().stageHeight() / 2} + offset);
}

void putInCorner(Node& node) {
    // A node 100 wide on a stage 1000 wide gets x 886.
    node.setPosition(stage().stageWidth() - node.width() - kCornerMargin,
                     stage().stageHeight() - node.height() - kCornerMargin);
}

void keepInCorner(Node& node) {
    // The node owns the listener that refers to it, so the reference can't outlast the node.
    onResize(node, [&node] { putInCorner(node); });
}

}  // namespace game
