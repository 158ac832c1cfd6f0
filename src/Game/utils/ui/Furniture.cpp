/*
 * Supplies the shared pictures, panels, veils and buttons, which place themselves as they are
 * built. Veils also enter a common list for as long as they live. TVeil::isOver searches it and
 * compares places in the display tree to tell whether a modal window covers a node.
 */
#include "Game/utils/ui/Furniture.h"

#include <algorithm>

#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"
#include "Game/ui/menu_life/TWorkName.h"
#include "Game/utils/ui/Layout.h"

namespace game {
namespace {

constexpr Point kClosePlace{812, -10}, kTitlePlace{24, -26};
constexpr double kGoldLabelSize = 26, kGoldLabelLift = -3;

std::vector<const TVeil*> veils;  // all that stand, shown or not

// The node and its ancestors, the stage first.
std::vector<const Node*> lineOf(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* link = &node; link; link = link->parent()) line.insert(line.begin(), link);
    return line;
}

// Of two nodes of one tree, neither of which holds the other: whether the first is drawn after the second.
bool isDrawnAbove(const Node& upper, const Node& lower) {
    const std::vector<const Node*> up = lineOf(upper), low = lineOf(lower);
    // Different roots mean that the nodes are not in one tree, so neither covers the other.
    if (up.front() != low.front()) return false;
    // Finds where the two lines part. For a button in a screen and a veil in a window, both under
    // the stage, that is the screen and the window.
    const auto [upBranch, lowBranch] = std::ranges::mismatch(up, low);
    // One line ran out, so one node holds the other or they are the same.
    if (upBranch == up.end() || lowBranch == low.end()) return false;
    const auto& siblings = (*upBranch)->parent()->children();
    const auto indexOf = [&](const Node* branch) {
        return std::ranges::find_if(siblings, [branch](const auto& child) { return child.get() == branch; });
    };
    // Children are drawn in order, so the later sibling's whole branch lies above the earlier
    // one's.
    return indexOf(*upBranch) > indexOf(*lowBranch);
}

}  // namespace

TPicture::TPicture(const std::string& atlas, const std::string& name) { show(atlas, name); }

void TPicture::show(const std::string& atlas, const std::string& name) { setTexture(Assets::getTexture(atlas, name)); }

TBackground::TBackground(const std::string& atlas, const std::string& name) : TPicture(atlas, name) {
    keepStretched(*this);
}

TVeil::TVeil(double alpha, Color color) : Quad(1, 1, color, alpha) {
    setName("veil");
    keepStretched(*this);
    veils.push_back(this);
}

// isOver dereferences the listed pointers, so a veil must leave the list before it is gone.
TVeil::~TVeil() { std::erase(veils, this); }

bool TVeil::isOver(const Node& node) {
    return std::ranges::any_of(veils, [&node](const TVeil* veil) {
        // The list includes hidden veils, hence the first test. The second passes over veils
        // inside the node, such as a window's own, and keeps to what isDrawnAbove requires.
        return veil->isShown() && !node.contains(*veil) && isDrawnAbove(*veil, node);
    });
}

TPanel::TPanel() {
    // The fixed frame keeps the close button and title, which stick out above the top edge, from
    // changing the measured size and so the centring.
    setFrame({0, 0, kWidth, kHeight});
    add<TPicture>("menu_bg", "bg_main_panel");
}

TextToButton& TPanel::addCloseButton(std::function<void()> onClose) {
    return add<TextToButton>({kClosePlace.x, kClosePlace.y}, "menu_bg", "btn_close").onClick(std::move(onClose));
}

TWorkName& TPanel::addTitle(const std::string& title) { return add<TWorkName>({kTitlePlace.x, kTitlePlace.y}, title); }

TReturnButton::TReturnButton(std::function<void()> onReturn) : TextToButton("menu_bg", "btn_return") {
    onClick(std::move(onReturn));
    // The base class has already built the button, so its width and height are there to be
    // measured.
    keepInCorner(*this);
}

TGoldButton::TGoldButton(const std::string& picture, const std::string& label, std::function<void()> callback)
    : TextToButton("menu_work", picture, label) {
    setTextFormat(DLang::FONT_FGH, kGoldLabelSize, DLang::LABEL).setTextPosition(0, kGoldLabelLift);
    onClick(std::move(callback));
}

}  // namespace game
