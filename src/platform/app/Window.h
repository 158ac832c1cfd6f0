// The desktop around the game: a window with its OpenGL context and input, the system's folders and its browser.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/Runtime.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class Renderer;
struct Pixels;

class Window {
public:
    // With no display or no OpenGL this is a Fatal. A window that cannot be resized keeps the size that it is given.
    Window(const std::string& title, int width, int height, bool isResizable = true);
    Window(const Window&) = delete;
    ~Window();

    void setIcon(Pixels icon);
    Renderer& renderer() { return *renderer_; }

    // Steps sixty times a second and draws what has changed, until the window is closed.
    void run(Runtime& runtime);
    // Draws and shows what has changed. The loop calls this after its steps.
    void present(const Stage& stage);
    // Ends `run` after this turn.
    void close() { isOpen_ = false; }

private:
    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindow(const SDL_Event& event, Runtime& runtime);
    void followStage(Stage& stage);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // Copies a part of the drawing buffer into the window, which then keeps the rest, if the system can.
    std::function<void(const Rect&, int windowHeight)> showPart_;
    static constexpr int kSwapsToTakeASize = 2;
    Point shownSize_;  // of the frame that the drawing buffer was last swapped at
    int swapsAtSize_ = 0;
    Point pointer_;
    bool isOpen_ = true;
};

// The folder of the shipped files, beside the executable.
std::string shippedFolder();
// The player's own folder, made if need be; where it cannot be made, the place where it would be.
std::string playerFolder();
void openInBrowser(const std::string& address);
// The system's box with the text and an OK button, which returns once it is closed; false where it cannot open.
bool showMessage(const std::string& title, const std::string& text);

}  // namespace platform
