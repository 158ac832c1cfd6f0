// A text in a field of a given size.
#pragma once

#include "platform/display/TextLayout.h"

namespace platform {

enum class AutoSize {
    None,
    Vertical,    // the height follows the text
    Horizontal,  // the width follows the text
    Shrink,      // the letters get smaller to fit, then the text is cut: for names and numbers of any length
};

class TextField : public Node {
public:
    TextField(double width, double height, std::string text, TextFormat format);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    const TextLayout& layout() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    void paint(Painter& painter) const override;

private:
    void changed();
    TextLayout layOut() const;

    Point field_;
    std::string text_;
    TextFormat format_;
    AutoSize autoSize_ = AutoSize::None;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace platform
