// A message in a window drawn as the game's screens are, for a display on which the system's message box cannot open.
#pragma once

#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {

struct Message {
    std::string title, text, closeLabel;
};

// The text over the window and one button under it that closes it, as the Enter key does.
class MessagePanel : public Sprite {
public:
    static constexpr int kWidth = 480, kHeight = 200;

    // The texts are drawn in that family of fonts, which must have been registered.
    MessagePanel(const Message& message, const std::string& font, const std::function<void()>& onClose);
};

// Shows the panel in a small window of its own, and returns once the button or the system has closed it. A Fatal
// where no window can open.
void showOwnMessage(const Message& message, const std::string& font);

}  // namespace platform
