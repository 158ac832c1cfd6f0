// A single line of text that the player edits, with a caret and a selection. It draws no background.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

class TextInput : public Sprite {
public:
    TextInput(double width, double height, const TextFormat& format, size_t maxChars);

    std::string text() const;
    void setText(const std::string& text);
    // Only these characters can be typed from now on.
    void restrictTo(const std::string& allowed);
    // A text wider than the input gets smaller letters, down to this size, before it slides.
    void shrinkTo(double smallestSize);

private:
    bool hasFocus() const;
    void follow(const Touch& touch);
    void press(const Key& key);
    void type(const std::string& text);
    void eraseSelection();
    void moveCaret(size_t index, bool keepsSelecting);
    size_t indexAt(double x) const;
    double offsetOf(size_t index) const;
    void refresh();
    void fitLetters();
    void blink();

    Sprite& line_;
    Quad& selection_;
    TextField& field_;
    Quad& caret_;
    std::u32string characters_, allowed_;
    size_t maxChars_, anchor_ = 0, caretIndex_ = 0;  // the selection lies between the anchor and the caret
    double size_, smallestSize_;
    int stillSteps_ = 0;
};

}  // namespace platform
