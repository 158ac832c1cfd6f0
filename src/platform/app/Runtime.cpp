/*
 * Holds the one running world and drives it in steps. Input from the window is queued as calls and
 * delivered inside step, after timers, the frame event and network answers, so the game's nodes
 * see it at one fixed point. Dropped nodes are destroyed last, when the step's events have all
 * been sent.
 */
#include "platform/app/Runtime.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace platform {
namespace {

// Set by the constructor's body and cleared by the destructor; the free functions below may be
// called only in between.
Runtime* running = nullptr;

constexpr const char* kDeviceIdFile = "device-id";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kDeviceIdLength = 16;

}  // namespace

Runtime& runtime() { return *running; }
Stage& stage() { return running->stage; }
Scheduler& scheduler() { return running->scheduler; }

Runtime::Runtime(Devices devices, Settings settings)
    : devices(std::move(devices)),
      settings(std::move(settings)),
      stage(this->settings.window_width, this->settings.window_height) {
    running = this;
}

Runtime::~Runtime() {
    // Nodes go while the global pointer is still set, since their destructors may ask for the
    // stage or scheduler.
    stage.dropChildren();
    stage.destroyDropped();
    running = nullptr;
}

void Runtime::touch(const Touch& touch) {
    // The player aimed at the frame that is shown. Later input of the same step has to reckon with the earlier.
    if (touch.phase == TouchPhase::Began && input_.empty()) stage.aim(touch.position);
    if (touch.phase == TouchPhase::Moved) {
        // The older move is blanked and not erased, which keeps the order and the indices. After a
        // press and two moves, slot 1 is null and queuedMove_ is 2.
        if (queuedMove_) input_[*queuedMove_] = nullptr;
        queuedMove_ = input_.size();
    }
    input_.emplace_back([this, touch] { stage.touch(touch); });
}

void Runtime::wheel(Point position, double notches) {
    input_.emplace_back([this, position, notches] { stage.wheel(position, notches); });
}

void Runtime::keyboard(std::string_view type, Event event) {
    // The type is kept as a view, so its text must live until the next step.
    input_.emplace_back([this, type, event = std::move(event)] { stage.dispatchEvent(type, event); });
}

void Runtime::setActive(bool isActive) {
    if (std::exchange(isActive_, isActive) != isActive) dispatchEvent(isActive ? ACTIVATE : DEACTIVATE);
}

void Runtime::step() {
    scheduler.step();
    stage.dispatchEvent(Stage::ENTER_FRAME);
    devices.http.poll();
    queuedMove_.reset();
    // The queue is taken out whole, so input that arrives during delivery waits for the next step.
    // The index into the old queue was reset just before.
    for (const auto& deliver : std::exchange(input_, {}))
        if (deliver) deliver();
    stage.dispatchEvent(Stage::EXIT_FRAME);
    stage.destroyDropped();
}

void Runtime::openPage(const std::string& address) const {
    if (isWebAddress(address))
        devices.openBrowser(address);
    else
        logLine(address.empty() ? "No address is set for this page" : "Not a web page: " + address);
}

std::string Runtime::deviceId() const {
    std::string id = devices.storage.read(kDeviceIdFile).value_or("");
    // A missing, cut or altered id fails this test and is replaced by a new one.
    if (id.size() == kDeviceIdLength && id.find_first_not_of(kHexDigits) == std::string::npos) return id;
    id.resize(kDeviceIdLength);
    // A draw of 0.5 gives 0.5 * 16 = 8, the digit 8.
    for (char& digit : id) digit = kHexDigits[toInt(devices.random.next() * kHexDigits.size())];
    devices.storage.write(kDeviceIdFile, id);
    return id;
}

}  // namespace platform
