#include "platform/app/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr double kStepMs = 1000.0 / kStepsPerSecond;
// After a stall the game catches up by this many steps, and lets the rest of the lost time go.
constexpr int kMostStepsAtOnce = 6;
constexpr const char* kSoftwareDrawingThreads = "4";

std::string taken(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

// By the key's place, so that A and D drive under a Russian layout too.
int keyCode(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + place - SDL_SCANCODE_A;
    switch (place) {
        case SDL_SCANCODE_BACKSPACE: return Key::BACKSPACE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::ENTER;
        case SDL_SCANCODE_END: return Key::END;
        case SDL_SCANCODE_HOME: return Key::HOME;
        case SDL_SCANCODE_LEFT: return Key::LEFT;
        case SDL_SCANCODE_UP: return Key::UP;
        case SDL_SCANCODE_RIGHT: return Key::RIGHT;
        case SDL_SCANCODE_DOWN: return Key::DOWN;
        case SDL_SCANCODE_DELETE: return Key::DELETE;
        case SDL_SCANCODE_LEFTBRACKET: return Key::LEFT_BRACKET;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::RIGHT_BRACKET;
        default: return 0;
    }
}

void handleKey(const SDL_KeyboardEvent& event, Runtime& runtime) {
    const Key key{keyCode(event.keysym.scancode), (event.keysym.mod & KMOD_SHIFT) != 0,
                  (event.keysym.mod & KMOD_CTRL) != 0};
    const bool isDown = event.type == SDL_KEYDOWN;
    runtime.keyboard(isDown ? Stage::KEY_DOWN : Stage::KEY_UP, {.key = key});
    if (isDown && key.control && key.code == 'V')
        runtime.keyboard(Stage::TEXT_INPUT, {.text = taken(SDL_GetClipboardText())});
}

// Left to itself, glibc keeps the freed buffers of decoded pictures for later, which costs over a hundred megabytes.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// The X server's way of showing a part of the drawing buffer, which is then never swapped and so keeps every pixel
// for the next frame. Nothing where the context is not the X server's or it cannot.
std::function<void(const Rect&, int)> partialShowing() {
    using Pointer = void* (*)();
    using Id = unsigned long (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using Extensions = const char* (*)(void*, int);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    constexpr int kScreenAttribute = 0x800C;
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
    const auto display = reinterpret_cast<Pointer>(find("glXGetCurrentDisplay"));
    const auto context = reinterpret_cast<Pointer>(find("glXGetCurrentContext"));
    const auto drawable = reinterpret_cast<Id>(find("glXGetCurrentDrawable"));
    const auto query = reinterpret_cast<QueryContext>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<Extensions>(find("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(find("glXCopySubBufferMESA"));
    if (!display || !context || !drawable || !query || !extensions || !copy || !display() || !context()) return {};
    int screen = 0;
    if (query(display(), context(), kScreenAttribute, &screen) != 0) return {};
    const char* names = extensions(display(), screen);
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return {};
    return [copy, on = display(), into = drawable()](const Rect& part, int height) {
        copy(on, into, toInt(part.x), height - toInt(part.bottom()), toInt(part.width), toInt(part.height));
    };
}

void startVideo() {
    // Without a graphics driver, OpenGL is drawn in software, by a thread for each processor. A game that mostly
    // redraws small places pays more for waking them all at every frame than they save: with four rather than fifteen,
    // the screens at rest took about two thirds of the time, and a whole frame of 1920 by 1080 still takes under 15 ms.
    // A number that the player has set stands.
    setenv("LP_NUM_THREADS", kSoftwareDrawingThreads, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Fatal(std::string("there is no display: ") + SDL_GetError());
    // SDL falls back to drawing into nothing, which is only of use to someone who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw Fatal("there is no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool isResizable) {
    returnLargeBlocksToTheSystem();
    startVideo();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | (isResizable ? SDL_WINDOW_RESIZABLE : 0));
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) throw Fatal(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
    if (isResizable) SDL_SetWindowMinimumSize(window_, kSmallestWindowWidth, kSmallestWindowHeight);
    SDL_GL_SetSwapInterval(1);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    showPart_ = partialShowing();
    // Drawing into nothing, the offscreen driver never swaps its one buffer, which so keeps every pixel.
    const bool isOffscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    renderer_ = std::make_unique<Renderer>(showPart_ || isOffscreen);
}

Window::~Window() {
    renderer_.reset();
    SDL_FreeCursor(hand_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(Pixels icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::run(Runtime& runtime) {
    const Clock& clock = runtime.devices.clock;
    for (double due = clock.steadyMs(); isOpen_;) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, runtime);
        const double now = clock.steadyMs();
        due = std::max(due, now - (kMostStepsAtOnce - 1) * kStepMs);
        while (due <= now) {
            runtime.step();
            due += kStepMs;
        }
        followStage(runtime.stage);
        present(runtime.stage);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - clock.steadyMs()));
    }
    runtime.dispatchEvent(Runtime::EXITING);
}

void Window::present(const Stage& stage) {
    const bool isSeen = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    if (!isSeen || !renderer_->draw(stage)) return;
    const Point size{stage.stageWidth(), stage.stageHeight()};
    if (showPart_ && size == shownSize_ && swapsAtSize_ >= kSwapsToTakeASize) {
        for (const Rect& part : renderer_->redrawn()) showPart_(part, toInt(size.y));
        return;
    }
    // The drawing buffer takes the window's new size only at a swap, and the frame drawn after the first one is still
    // placed as in a buffer of the old height; so the first frames at a size are swapped, and the next is drawn whole
    // into the buffer of that size.
    SDL_GL_SwapWindow(window_);
    if (!showPart_) return;
    swapsAtSize_ = size == shownSize_ ? swapsAtSize_ + 1 : 1;
    shownSize_ = size;
    renderer_->invalidate();
}

// SDL reports the first finger as the left mouse button, so both come through here.
void Window::handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointer_ = {1.0 * event.button.x, 1.0 * event.button.y};
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return runtime.touch({event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, pointer_});
        case SDL_MOUSEMOTION:
            pointer_ = {1.0 * event.motion.x, 1.0 * event.motion.y};
            if (event.motion.state & SDL_BUTTON_LMASK) runtime.touch({TouchPhase::Moved, pointer_});
            return;
        case SDL_MOUSEWHEEL: return runtime.wheel(pointer_, event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key, runtime);
        case SDL_TEXTINPUT: return runtime.keyboard(Stage::TEXT_INPUT, {.text = event.text.text});
        case SDL_APP_WILLENTERBACKGROUND: return runtime.setActive(false);
        case SDL_APP_DIDENTERFOREGROUND: return runtime.setActive(true);
        case SDL_WINDOWEVENT: return handleWindow(event, runtime);
        case SDL_QUIT: isOpen_ = false; return;
        default: return;
    }
}

void Window::handleWindow(const SDL_Event& event, Runtime& runtime) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return runtime.stage.resize(std::max(event.window.data1, 1), std::max(event.window.data2, 1));
        case SDL_WINDOWEVENT_EXPOSED: return renderer_->invalidate();
        case SDL_WINDOWEVENT_MINIMIZED: return runtime.setActive(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return runtime.setActive(true);
        default: return;
    }
}

// The pointer's shape and the on-screen keyboard are as the display list wants them.
void Window::followStage(Stage& stage) {
    const Node* node = stage.nodeAt(pointer_);
    while (node && !node->usesHandCursor()) node = node->parent();
    SDL_Cursor* cursor = node && hand_ ? hand_ : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
    const bool wantsText = static_cast<bool>(stage.focus);
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
}

std::string shippedFolder() { return taken(SDL_GetBasePath()) + "assets"; }

// Where the folder cannot be made, as on a read-only disk, the game still plays, and says that it cannot save.
std::string playerFolder() {
    std::string folder = taken(SDL_GetPrefPath("", "kivor"));
    if (!folder.empty()) {
        folder.pop_back();  // the closing slash
        return folder;
    }
    logLine(std::string("Cannot make the folder for the player's files: ") + SDL_GetError());
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && *data) return std::string(data) + "/kivor";
    return std::string(home && *home ? home : ".") + "/.local/share/kivor";
}

bool showMessage(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0) return true;
    logLine(std::string("Cannot show a message: ") + SDL_GetError());
    return false;
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logLine("Cannot open " + address + ": " + SDL_GetError());
}

}  // namespace platform
