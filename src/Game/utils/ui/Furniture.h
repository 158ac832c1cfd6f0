// The pieces that most screens are furnished with.
#pragma once

#include "Game/utils/ui/TextToButton.h"

namespace game {

class TWorkName;

// A picture of an atlas.
class TPicture : public Image {
public:
    TPicture(const std::string& atlas, const std::string& name);
    void show(const std::string& atlas, const std::string& name);
};

// The menu's street, or another picture, filling the stage.
class TBackground : public TPicture {
public:
    explicit TBackground(const std::string& atlas = "menu_bg", const std::string& name = "bg_menu_default");
};

// What lies under a modal window: it fills the stage and takes every touch.
class TVeil : public Quad {
public:
    explicit TVeil(double alpha = 0.5, Color color = 0);
    TVeil(const TVeil&) = delete;
    ~TVeil() override;

    // Whether a modal window shows over the node: a veil that it does not hold is shown and drawn above it.
    static bool isOver(const Node& node);
};

// The usual window panel. It measures as its picture does, whatever sticks out of it.
class TPanel : public Sprite {
public:
    static constexpr double kWidth = 860, kHeight = 560;

    TPanel();
    // Each goes to its place on the panel's top edge, above what the panel holds so far.
    TextToButton& addCloseButton(std::function<void()> onClose);
    TWorkName& addTitle(const std::string& title);
};

// A screen's way back, in the stage's bottom right corner.
class TReturnButton : public TextToButton {
public:
    explicit TReturnButton(std::function<void()> onReturn);
};

// A gold button with a dark label: "btn_go" or "btn_close_car".
class TGoldButton : public TextToButton {
public:
    TGoldButton(const std::string& picture, const std::string& label, std::function<void()> callback);
};

}  // namespace game
