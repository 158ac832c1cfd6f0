// What every screen does about the stage's size. Each `keep` does its work now and again on every resize.
#pragma once

#include "Game/Game.h"
#include "platform/display/Stage.h"

namespace game {

constexpr Rect kDesignFrame{0, 0, kDesignWidth, kDesignHeight};

// Runs the layout now, and on every resize for as long as the owner lives.
void onResize(const Owner& owner, const std::function<void()>& layOut);

// Where a point of the design frame lies when that frame is stretched to the stage.
Point fromDesign(Point point);
// How much a thing may grow with the stage if it is to keep its proportions.
double designScale();

// Each axis on its own.
void stretchToStage(Node& node);
// Puts the middle of the node's bounds on a point of its parent.
void centreAt(Node& node, Point point);
void centreOnStage(Node& node, Point offset = {});

template <class T>
T& keepStretched(T& node) {
    onResize(node, [&node] { stretchToStage(node); });
    return node;
}

template <class T>
T& keepCentred(T& node, Point offset = {}) {
    onResize(node, [&node, offset] { centreOnStage(node, offset); });
    return node;
}

// The bottom right one, where a screen's return button lies.
void putInCorner(Node& node);
void keepInCorner(Node& node);

}  // namespace game
