// Named events and the objects that raise them.
#pragma once

#include <any>
#include <concepts>
#include <cstring>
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
    // The handler takes the event or nothing, and is called for as long as the owner lives. The same handler for the
    // same event and owner counts once, however often it is subscribed: a method of the same object, a function, or
    // a callable equal to one subscribed before (a copy of the same lambda with the same captures). A callable that
    // cannot be compared, such as a lambda holding a text or captures with padding between them, counts each time.
    template <class Handler>
    void addEventListener(std::string_view type, const Owner& owner, Handler handler) {
        if (isKnown(type, owner, handler)) return;
        Identity identity = identify(handler);
        subscribe(type, owner, adapt(std::move(handler))).identity = std::move(identity);
    }
    template <class Object, class Class, class Signature>
    void addEventListener(std::string_view type, Object& owner, Signature Class::*method) {
        if (isKnown(type, owner, method)) return;
        subscribe(type, owner, adapt(std::bind_front(method, &owner))).identity = identify(method);
    }
    void removeEventListener(std::string_view type, const Owner& owner);
    void dispatchEvent(std::string_view type, const Event& event = {});
    size_t listenerCount() const;
    bool hasEventListener(std::string_view type) const;

private:
    // What tells one handler from another: its type and a comparison with another handler's identity.
    struct Identity {
        std::any handler;
        bool (*equals)(const std::any&, const std::any&) = nullptr;
    };

    struct Listener {
        bool isOf(std::string_view name, const Owner& whose) const { return lease && owner == &whose && type == name; }

        std::string type;
        const Owner* owner;
        Lease lease;
        std::function<void(const Event&)> handler;
        Identity identity;
    };

    template <class Handler>
    struct FunctionPointer {
        using type = void;
    };
    template <class Result, class... Arguments>
    struct FunctionPointer<std::function<Result(Arguments...)>> {
        using type = Result (*)(Arguments...);
    };
    // A function held by a std::function is that function; any other callable in it is opaque.
    template <class Handler>
    static auto comparable(const Handler& handler) {
        using Pointer = typename FunctionPointer<Handler>::type;
        if constexpr (!std::is_void_v<Pointer>) {
            const auto* target = handler.template target<Pointer>();
            return target ? *target : Pointer{};
        } else {
            return handler;
        }
    }
    template <class Handler>
    static Identity identify(const Handler& handler) {
        using Key = decltype(comparable(handler));
        if constexpr (std::equality_comparable<Key> || std::has_unique_object_representations_v<Key>) {
            Key key = comparable(handler);
            if constexpr (std::is_pointer_v<Key>)
                if (!key) return {};
            return {key, [](const std::any& a, const std::any& b) {
                        const Key* x = std::any_cast<Key>(&a);
                        const Key* y = std::any_cast<Key>(&b);
                        if (!x || !y) return false;
                        if constexpr (std::equality_comparable<Key>)
                            return *x == *y;
                        else  // the same lambda's copies: the same captured values
                            return std::memcmp(static_cast<const void*>(x), static_cast<const void*>(y), sizeof(Key)) ==
                                   0;
                    }};
        } else {
            return {};
        }
    }
    template <class Handler>
    bool isKnown(std::string_view type, const Owner& owner, const Handler& handler) const {
        const Identity identity = identify(handler);
        if (!identity.equals) return false;
        for (const auto& listener : listeners_)
            if (listener->isOf(type, owner) && identity.equals(listener->identity.handler, identity.handler))
                return true;
        return false;
    }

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
