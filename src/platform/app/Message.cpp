/*
 * Shows a message without the game's own devices. The panel draws a text and a button on the
 * current stage, and showOwnMessage gives it a window and a runtime whose audio and network do
 * nothing. Both the button and the Enter key call onClose, which closes the window and so ends the
 * loop.
 */
#include "platform/app/Message.h"

#include "platform/ads/LocalAds.h"
#include "platform/app/Runtime.h"
#include "platform/app/Window.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr Color kBackground = 0x1E1A2E, kTextColor = 0xFFFFFF, kButtonColor = 0xF1C40F, kLabelColor = 0x333333;
// Both boxes are centred in the panel's width of 480: 24 + 432 + 24 and 170 + 140 + 170.
constexpr Rect kTextBox{24, 16, 432, 108}, kButton{170, 138, 140, 44};
constexpr double kTextSize = 20, kLabelSize = 22;

Texture plainTexture(int width, int height, Color rgb) {
    // Captured by value, so that the bitmap can paint after this function has returned.
    const auto paint = [=] {
        Pixels pixels{width, height};
        // The colour is split into bytes for red, green and blue, with full opacity last: 0xF1C40F
        // becomes F1, C4, 0F, FF.
        const uint8_t channels[] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                    static_cast<uint8_t>(rgb), 0xFF};
        for (int pixel = 0; pixel < width * height; ++pixel)
            pixels.rgba.insert(pixels.rgba.end(), std::begin(channels), std::end(channels));
        return pixels;
    };
    // The factor 1.0 makes the sides doubles, since braces allow no narrowing from int.
    const Rect whole{0, 0, 1.0 * width, 1.0 * height};
    return {std::make_shared<Bitmap>(width, height, paint), whole, whole.width, whole.height, whole, whole, "message"};
}

// The message plays no sound and asks nothing of the network.
class Silence : public Audio {
public:
    std::shared_ptr<Sound> decode(std::string /*mp3*/, const std::string& /*source*/) override { return {}; }
    void add(const std::string& /*name*/, std::shared_ptr<Sound> /*sound*/) override {}
    void play(const std::string& /*name*/, double /*volume*/, bool /*loops*/) override {}
    void stopAll() override {}
};

// A posted form is discarded and its callback is never called, so nothing shown here may wait for
// an answer.
class Offline : public Http {
public:
    void post(const Owner& /*owner*/, const FormPost& /*form*/, Callback /*callback*/) override {}
    void poll() override {}
};

}  // namespace

MessagePanel::MessagePanel(const Message& message, const std::string& font, const std::function<void()>& onClose) {
    add<Quad>(kWidth, kHeight, kBackground);
    add<TextField>({kTextBox.x, kTextBox.y, "message_text"}, kTextBox.width, kTextBox.height, message.text,
                   TextFormat{font, kTextSize, kTextColor, Align::Center});
    auto& button =
        add<Button>({kButton.x, kButton.y, "message_close"},
                    plainTexture(static_cast<int>(kButton.width), static_cast<int>(kButton.height), kButtonColor));
    button.setLabel(message.closeLabel, {font, kLabelSize, kLabelColor, Align::Center, true});
    // The panel owns both listeners, though the second is on the stage, where the runtime sends
    // key events.
    button.addEventListener(Button::TRIGGERED, *this, onClose);
    // As the system's box, it closes by the keyboard too.
    stage().addEventListener(Stage::KEY_DOWN, *this, [onClose](const Event& event) {
        if (event.key.code == Key::ENTER) onClose();
    });
}

// The runtime holds references to the devices, so they are declared before it and are destroyed
// after it.
void showOwnMessage(const Message& message, const std::string& font) {
    Window window(message.title, MessagePanel::kWidth, MessagePanel::kHeight, false);
    SystemClock clock;
    Random random(0);
    Storage noFiles("");  // nothing of the message is kept
    Silence audio;
    Offline http;
    LocalAds ads;
    Settings settings;
    // The stage takes its size from the settings, so they have to match the window for the panel
    // to fill it.
    settings.window_width = MessagePanel::kWidth;
    settings.window_height = MessagePanel::kHeight;
    Runtime runtime({clock, random, noFiles, audio, http, ads, [](const std::string&) {}, ""}, settings);
    runtime.stage.add<MessagePanel>(message, font, [&window] { window.close(); });
    window.run(runtime);
}

}  // namespace platform
