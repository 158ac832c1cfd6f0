// Named events and the objects that raise them.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"

namespace platform {

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled,  // the node was hidden under the finger; it should let go without acting
};

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point position;  // on the stage
};

// Letters and digits have the codes of their ASCII capitals, by their place on the keyboard.
struct Key {
    static constexpr int BACKSPACE = 8, ENTER = 13, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40,
                         DELETE = 46, LEFT_BRACKET = 219, RIGHT_BRACKET = 221;
    int code = 0;
    bool shift = false, control = false;
};

struct Event {
    double data = 0;
    Touch touch;
    Key key;
    std::string text;
};

class EventDispatcher : public Owner {
public:
    // The handler takes the event or nothing, and is called for as long as the owner lives.
    template <class Handler>
    void addEventListener(std::string_view type, const Owner& owner, Handler handler) {
        subscribe(type, owner, adapt(std::move(handler)));
    }
    // The same method of the same object counts once, however often it is subscribed.
    template <class Object, class Class, class Signature>
    void addEventListener(std::string_view type, Object& owner, Signature Class::*method) {
        for (const auto& listener : listeners_) {
            const auto* known = std::any_cast<Signature Class::*>(&listener->method);
            if (known && *known == method && listener->isOf(type, owner)) return;
        }
        subscribe(type, owner, adapt(std::bind_front(method, &owner))).method = method;
    }
    void removeEventListener(std::string_view type, const Owner& owner);
    void dispatchEvent(std::string_view type, const Event& event = {});
    size_t listenerCount() const;

private:
    struct Listener {
        bool isOf(std::string_view name, const Owner& whose) const { return lease && owner == &whose && type == name; }

        std::string type;
        const Owner* owner;
        Lease lease;
        std::function<void(const Event&)> handler;
        std::any method;
    };

    template <class Handler>
    static std::function<void(const Event&)> adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, const Event&>)
            return handler;
        else
            return [handler = std::move(handler)](const Event&) mutable { handler(); };
    }
    Listener& subscribe(std::string_view type, const Owner& owner, std::function<void(const Event&)> handler);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace platform
